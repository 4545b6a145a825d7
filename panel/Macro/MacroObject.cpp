/*
 * Lets the element dialogs edit a macro like any other element. Category and names are intercepted
 * in the property methods, and other keys go on to the group. Validation reads the name back
 * through the same property path, so it judges what a dialog would show.
 */
#include "Macro/MacroObject.h"

#include "Other/GlobalSettings.h"
#include "Panel/Model/ElementMessageTables.h"

using namespace Halvorn::PWCore;

namespace {

// These numbers must match the entries of the table that GetMessageDefs returns.
constexpr unsigned NoCategoryMessage = 5;
constexpr unsigned NoNameMessage = 6;

} // namespace

TMacroObject::TMacroObject(const GlobalSettingsRecord& settings)
    : Group(std::weak_ptr<ElementPanel>()), translations(settings.Language)
{
    SetProgramSettings(settings);
}

MessageList TMacroObject::Validate(const ToolTable&, bool commit, bool)
{
    ResetMessages();
    if (categoryId == -1)
        RaiseMessage(NoCategoryMessage);
    // Only the name in the object's own language counts: with "EN" set, a filled German name alone
    // still raises the message, as does a language index outside 0 to 5.
    const std::optional<PropertyInfo> name = GetProperty("Name", false);
    if (!name || name->GetText(false).empty())
        RaiseMessage(NoNameMessage);
    return EndValidation(commit);
}

bool TMacroObject::SetProperty(const PropertyInfo& descriptor)
{
    if (descriptor.key == "Category")
        categoryId = descriptor.GetInt();
    else if (descriptor.key == "Name" || descriptor.key.StartsWith("Translation"))
        translations.SetProperty(descriptor);
    else
        return Group::SetProperty(descriptor);
    return true;
}

std::optional<PropertyInfo> TMacroObject::GetProperty(const wxString& key, bool includeInternal) const
{
    if (key == "Category")
        return AdjustProperty(key, PropertyInfo(key, PropertyKind::IntegerValue, categoryId, wxString(), wxString()),
                              includeInternal, false);
    if (MacroTranslations::IsTranslationKey(key))
        return AdjustProperty(key, translations.GetProperty(key), includeInternal,
                              MacroTranslations::IsInternalKey(key));
    return Group::GetProperty(key, false);
}

const MessageDefs& TMacroObject::GetMessageDefs() const
{
    return MacroObjectMessageDefs();
}
