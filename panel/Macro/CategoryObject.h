// The name and place of a category or of a stored macro: its names in
// several languages and the category it lies in (a category's parent, a
// macro's category). Never part of a panel; the macro dialogs edit it
// through its properties and validate it.
#pragma once

#include "Macro/MacroTranslations.h"
#include "Panel/Model/Element.h"

#include <cstdint>

struct GlobalSettingsRecord;
class hvnMacroItemData;

class TCategoryObject : public Halvorn::PWCore::Element {
public:
    // Type 0 without panel, category -1, no item data, the six languages
    // with empty names, the element's language that of the program's
    // settings (Language).
    explicit TCategoryObject(const GlobalSettingsRecord& settings);

    // Takes the category, the names and the item data of another category
    // object; false, nothing changed, for any other source.
    bool CopyFrom(const Halvorn::PWCore::Element& source) override;
    void Update() override {}
    // "Bitte wählen Sie einen Namen für das Makro aus." (5) without a name in
    // the object's language; for a category's item data: 6 when the chosen
    // parent lies below the category, 7 when it is the category itself, 8
    // without parent (-1). With commit the fresh messages become the
    // committed ones.
    Halvorn::PWCore::MessageList Validate(const Halvorn::PWCore::ToolTable& tools, bool commit, bool noReset) override;
    // "Name", the translation keys and "Category". True.
    bool SetProperty(const Halvorn::PWCore::PropertyInfo& descriptor) override;
    // "Name", the translation keys, "Category" and (internal)
    // "TranslationList"; none for other keys.
    std::optional<Halvorn::PWCore::PropertyInfo> GetProperty(const wxString& key, bool includeInternal) const override;
    const Halvorn::PWCore::MessageDefs& GetMessageDefs() const override;

    MacroTranslations translations;
    std::int32_t categoryId = -1;
    // The macro-tree item the object stands for, not owned; none.
    hvnMacroItemData* itemData = nullptr;
};
