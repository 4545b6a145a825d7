// The names of a macro or category in several languages, as the macro
// elements hold them and hand them out as properties: "Name" (the name in
// the element's language), "Translation" + code + "/Name" and the internal
// "TranslationList" ("Translation" + code per language, line feeds
// between).
#pragma once

#include "Panel/Model/PropertyInfo.h"

#include <cstdint>
#include <map>
#include <optional>

#include <wx/string.h>

class MacroTranslations {
public:
    // The six languages with empty names; the element's language is the
    // code of the language index (the Language of the program's settings:
    // 0 "DE", 1 "EN", 2 "FR", 3 "ES", 4 "ES_MX", 5 "ZH_CN"), empty for any
    // other index.
    explicit MacroTranslations(std::int32_t language);

    // The descriptor of "Name", a translation key or "TranslationList"
    // (keys compared exactly); none for other keys and for a language the
    // map does not hold.
    std::optional<Halvorn::PWCore::PropertyInfo> GetProperty(const wxString& key) const;
    // Stores the text of "Name" or a translation key (adding its language);
    // false for any other key.
    bool SetProperty(const Halvorn::PWCore::PropertyInfo& descriptor);
    // Whether the key is "TranslationList", which is internal.
    static bool IsInternalKey(const wxString& key) { return key == "TranslationList"; }
    // Whether the key is one of those above.
    static bool IsTranslationKey(const wxString& key);

    // The name in the element's language; empty when there is none.
    wxString GetName() const;

    std::map<wxString, wxString> names;
    wxString languageCode;
};
