/*
 * Keeps a parent category and a set of translated names behind string-keyed properties, and checks
 * them before they are stored. The key "Category" goes to categoryId, the names to translations;
 * Validate reads the name back through GetProperty and checks the parent for items that are not
 * macros.
 */
#include "Macro/CategoryObject.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroItemData.h"
#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementMessageTables.h"

using namespace Halvorn::PWCore;

namespace {

constexpr unsigned NoNameMessage = 5;
constexpr unsigned ParentBelowMessage = 6;
constexpr unsigned ParentItselfMessage = 7;
constexpr unsigned NoParentMessage = 8;

} // namespace

TCategoryObject::TCategoryObject(const GlobalSettingsRecord& settings)
    : Element(0, std::weak_ptr<ElementPanel>(), &settings), translations(settings.Language)
{
}

bool TCategoryObject::CopyFrom(const Element& source)
{
    const auto* other = dynamic_cast<const TCategoryObject*>(&source);
    if (!other)
        return false;
    categoryId = other->categoryId;
    // The names are left alone when the object is copied onto itself.
    if (other != this)
        translations = other->translations;
    itemData = other->itemData;
    return true;
}

MessageList TCategoryObject::Validate(const ToolTable&, bool commit, bool)
{
    ResetMessages();
    const std::optional<PropertyInfo> name = GetProperty("Name", false);
    if (!name || name->GetText(false).empty())
        RaiseMessage(NoNameMessage);
    if (itemData && itemData->kind != MacroItemKindMacro) {
        // Asks whether the chosen parent has this category above it, which would close a loop in
        // the tree; without a database this test is left out. The three tests are independent, so
        // more than one message can be raised.
        if (itemData->database && itemData->database->HasAncestor(categoryId, itemData->id))
            RaiseMessage(ParentBelowMessage);
        if (categoryId == itemData->id)
            RaiseMessage(ParentItselfMessage);
        if (categoryId == -1)
            RaiseMessage(NoParentMessage);
    }
    return EndValidation(commit);
}

bool TCategoryObject::SetProperty(const PropertyInfo& descriptor)
{
    // Any other key is handed to translations, and the result is true whether or not that key is
    // known there.
    if (descriptor.key == "Category")
        categoryId = descriptor.GetInt();
    else
        translations.SetProperty(descriptor);
    return true;
}

std::optional<PropertyInfo> TCategoryObject::GetProperty(const wxString& key, bool includeInternal) const
{
    if (key == "Category")
        return AdjustProperty(key, PropertyInfo(key, PropertyKind::IntegerValue, categoryId, wxString(), wxString()),
                              includeInternal, false);
    if (MacroTranslations::IsTranslationKey(key))
        return AdjustProperty(key, translations.GetProperty(key), includeInternal,
                              MacroTranslations::IsInternalKey(key));
    return std::nullopt;
}

const MessageDefs& TCategoryObject::GetMessageDefs() const
{
    return CategoryObjectMessageDefs();
}
