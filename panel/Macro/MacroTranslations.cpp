/*
 * Keeps names in a map from language code to text and translates property keys into those codes.
 * "Name" is an alias for the entry of the object's own language, so both keys read and write the
 * same text.
 */
#include "Macro/MacroTranslations.h"

#include "Panel/Model/PropertyList.h"

using Halvorn::PWCore::PropertyInfo;
namespace PropertyKind = Halvorn::PWCore::PropertyKind;

namespace {

const wxString TranslationPattern = "^Translation([A-Z][A-Z])(_[A-Z][A-Z])?/(.*)$";
// The position is the language index of the settings, so the order must stay, and the
// constructor's upper bound has to follow the length.
const wchar_t* const Languages[] = {L"DE", L"EN", L"FR", L"ES", L"ES_MX", L"ZH_CN"};

// The language code of a translation key; empty for any other key.
wxString LanguageOfKey(const wxString& key)
{
    wxString code;
    wxString rest;
    if (!Halvorn::PWCore::SplitByRegex(key, TranslationPattern, &code, &rest) || rest != "Name")
        return wxString();
    return code;
}

} // namespace

MacroTranslations::MacroTranslations(std::int32_t language)
{
    // Indexing creates the empty entries, so GetProperty finds all six languages and the list
    // names them before any text is set.
    for (const wchar_t* code : Languages)
        names[code];
    if (language >= 0 && language < 6)
        languageCode = Languages[language];
}

bool MacroTranslations::IsTranslationKey(const wxString& key)
{
    return key == "Name" || key == "TranslationList" || !LanguageOfKey(key).empty();
}

std::optional<PropertyInfo> MacroTranslations::GetProperty(const wxString& key) const
{
    if (key == "TranslationList") {
        wxString list;
        // The map iterates in code order, so ES and ES_MX come before FR, unlike in the array
        // above.
        for (const auto& [code, name] : names) {
            if (!list.empty())
                list << "\n";
            list << "Translation" << code;
        }
        return PropertyInfo(key, PropertyKind::IndexChoice, wxString(), list);
    }
    const wxString code = key == "Name" ? languageCode : LanguageOfKey(key);
    const auto found = code.empty() ? names.end() : names.find(code);
    if (found == names.end())
        return std::nullopt;
    return PropertyInfo(key, PropertyKind::TextValue, found->second, wxString());
}

bool MacroTranslations::SetProperty(const PropertyInfo& descriptor)
{
    // "TranslationList" yields no code and is therefore refused: the list follows from the map and
    // cannot be set.
    const wxString code = descriptor.key == "Name" ? languageCode : LanguageOfKey(descriptor.key);
    if (code.empty())
        return false;
    names[code] = descriptor.GetText(false);
    return true;
}

wxString MacroTranslations::GetName() const
{
    const auto found = names.find(languageCode);
    return found != names.end() ? found->second : wxString();
}
