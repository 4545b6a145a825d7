// The macro being stored: a group of elements with its stored panel data,
// its category and its names in several languages. Never part of a panel's
// element list; the element dialogs edit it through its properties
// (MacroTranslations, "Category") and validate it.
#pragma once

#include "Macro/MacroTranslations.h"
#include "Panel/Elements/Group.h"

#include <cstdint>

struct GlobalSettingsRecord;

class TMacroObject : public Halvorn::PWCore::Group {
public:
    // An empty group (type 1) without panel, no data, category -1, the six
    // languages with empty names, the object's language that of the
    // program's settings (Language).
    explicit TMacroObject(const GlobalSettingsRecord& settings);

    // The messages "Bitte wählen Sie eine Kategorie aus." (5, no category)
    // and "Bitte wählen Sie einen Namen für das Makro aus." (6, no name in
    // the object's language); the members are not checked. With commit the
    // fresh messages become the committed ones.
    Halvorn::PWCore::MessageList Validate(const Halvorn::PWCore::ToolTable& tools, bool commit, bool noReset) override;
    // "Name", the keys beginning with "Translation" (true, also for those
    // that name no language) and "Category" (true); other keys as the
    // group.
    bool SetProperty(const Halvorn::PWCore::PropertyInfo& descriptor) override;
    // "Name", the translation keys, "Category" and (internal)
    // "TranslationList"; other keys the group's, internal ones left out.
    std::optional<Halvorn::PWCore::PropertyInfo> GetProperty(const wxString& key, bool includeInternal) const override;
    const Halvorn::PWCore::MessageDefs& GetMessageDefs() const override;

    MacroTranslations translations;
    // The panel data of the macro's element (memory form), not owned: the
    // code that fills it keeps the bytes alive until the macro is stored.
    const std::uint8_t* objectData = nullptr;
    std::int32_t objectDataSize = 0;
    std::int32_t categoryId = -1;
};
