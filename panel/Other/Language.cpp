/*
 * Turns a language index and the system's language into the wxLocale the program runs with, and
 * hangs the message catalogues on it. ChooseLanguage only decides and touches no state;
 * InitLanguage applies the decision to the settings record and the toolkit, trying the variants of
 * Substitutes when the system lacks the language. AddProgramCatalogues and InitLocale work on the
 * locale that InitLanguage returns, so they come after it. LocalePath and UserDataPath of the
 * record must be filled before they are used here.
 */
#include "Other/Language.h"

#include "Other/GlobalSettings.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include <wx/arrstr.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace {

// Compares exact toolkit numbers: a regional variant counts as part of a language only when its
// group below lists it.
bool IsOneOf(int language, std::initializer_list<int> group)
{
    return std::find(group.begin(), group.end(), language) != group.end();
}

bool IsChinese(int s)
{
    return IsOneOf(s, {wxLANGUAGE_CHINESE, wxLANGUAGE_CHINESE_CHINA, wxLANGUAGE_CHINESE_HONGKONG,
                       wxLANGUAGE_CHINESE_MACAO, wxLANGUAGE_CHINESE_SINGAPORE, wxLANGUAGE_CHINESE_TAIWAN});
}

bool IsFrench(int s)
{
    return IsOneOf(s,
                   {wxLANGUAGE_FRENCH, wxLANGUAGE_FRENCH_BELGIAN, wxLANGUAGE_FRENCH_CANADIAN, wxLANGUAGE_FRENCH_FRANCE,
                    wxLANGUAGE_FRENCH_LUXEMBOURG, wxLANGUAGE_FRENCH_MONACO, wxLANGUAGE_FRENCH_SWISS});
}

bool IsGerman(int s)
{
    return IsOneOf(s,
                   {wxLANGUAGE_GERMAN, wxLANGUAGE_GERMAN_AUSTRIAN, wxLANGUAGE_GERMAN_BELGIUM, wxLANGUAGE_GERMAN_GERMANY,
                    wxLANGUAGE_GERMAN_LIECHTENSTEIN, wxLANGUAGE_GERMAN_LUXEMBOURG, wxLANGUAGE_GERMAN_SWISS});
}

// Shares no member with IsSpanish, so the order in which ChooseLanguage asks the two does not
// matter. The two are kept apart because they lead to different catalogues, "ES_MX" and "ES".
bool IsLatinAmericanSpanish(int s)
{
    return IsOneOf(s, {wxLANGUAGE_SPANISH_ARGENTINA, wxLANGUAGE_SPANISH_BOLIVIA, wxLANGUAGE_SPANISH_CHILE,
                       wxLANGUAGE_SPANISH_COLOMBIA, wxLANGUAGE_SPANISH_COSTA_RICA,
                       wxLANGUAGE_SPANISH_DOMINICAN_REPUBLIC, wxLANGUAGE_SPANISH_ECUADOR,
                       wxLANGUAGE_SPANISH_EL_SALVADOR, wxLANGUAGE_SPANISH_GUATEMALA, wxLANGUAGE_SPANISH_HONDURAS,
                       wxLANGUAGE_SPANISH_MEXICAN, wxLANGUAGE_SPANISH_NICARAGUA, wxLANGUAGE_SPANISH_PANAMA,
                       wxLANGUAGE_SPANISH_PARAGUAY, wxLANGUAGE_SPANISH_PERU, wxLANGUAGE_SPANISH_PUERTO_RICO,
                       wxLANGUAGE_SPANISH_URUGUAY, wxLANGUAGE_SPANISH_US, wxLANGUAGE_SPANISH_VENEZUELA});
}

bool IsSpanish(int s)
{
    return IsOneOf(s, {wxLANGUAGE_SPANISH, wxLANGUAGE_SPANISH_SPAIN});
}

// The regional variants tried, in order, when a language is not available.
std::vector<int> Substitutes(int language)
{
    // The first available entry wins, so the order inside each list is a preference. The language
    // itself is not repeated, since InitLanguage has already tried it.
    switch (language) {
    case wxLANGUAGE_GERMAN:
        return {wxLANGUAGE_GERMAN_AUSTRIAN, wxLANGUAGE_GERMAN_BELGIUM, wxLANGUAGE_GERMAN_LIECHTENSTEIN,
                wxLANGUAGE_GERMAN_LUXEMBOURG, wxLANGUAGE_GERMAN_SWISS};
    case wxLANGUAGE_FRENCH:
        return {wxLANGUAGE_FRENCH_BELGIAN, wxLANGUAGE_FRENCH_CANADIAN, wxLANGUAGE_FRENCH_LUXEMBOURG,
                wxLANGUAGE_FRENCH_MONACO, wxLANGUAGE_FRENCH_SWISS};
    case wxLANGUAGE_SPANISH_MEXICAN:
        return {wxLANGUAGE_SPANISH_ARGENTINA,   wxLANGUAGE_SPANISH_BOLIVIA,     wxLANGUAGE_SPANISH_CHILE,
                wxLANGUAGE_SPANISH_COLOMBIA,    wxLANGUAGE_SPANISH_COSTA_RICA,  wxLANGUAGE_SPANISH_DOMINICAN_REPUBLIC,
                wxLANGUAGE_SPANISH_ECUADOR,     wxLANGUAGE_SPANISH_EL_SALVADOR, wxLANGUAGE_SPANISH_GUATEMALA,
                wxLANGUAGE_SPANISH_HONDURAS,    wxLANGUAGE_SPANISH_US,          wxLANGUAGE_SPANISH_NICARAGUA,
                wxLANGUAGE_SPANISH_PANAMA,      wxLANGUAGE_SPANISH_PARAGUAY,    wxLANGUAGE_SPANISH_PERU,
                wxLANGUAGE_SPANISH_PUERTO_RICO, wxLANGUAGE_SPANISH_URUGUAY,     wxLANGUAGE_SPANISH_VENEZUELA};
    default:
        return {};
    }
}

} // namespace

LanguageChoice ChooseLanguage(std::int32_t index, int s)
{
    // An index from 0 to 5 is the user's own choice: the system's language is ignored, and the -1
    // in the result leaves the stored index alone.
    switch (index) {
    case 0:
        return {"DE", wxLANGUAGE_GERMAN, -1};
    case 1:
        return {"EN", wxLANGUAGE_ENGLISH_US, -1};
    case 2:
        return {"FR", wxLANGUAGE_FRENCH, -1};
    case 3:
        return {"ES", wxLANGUAGE_SPANISH, -1};
    case 4:
        return {"ES_MX", wxLANGUAGE_SPANISH_MEXICAN, -1};
    case 5:
        return {"ZH_CN", wxLANGUAGE_CHINESE_CHINA, -1};
    default:
        break;
    }
    // Only the Chinese and the two Spanish branches look at this; French and German systems get
    // their own catalogue for -2 as well.
    const bool englishFirst = index == -2;
    if (IsChinese(s))
        return englishFirst ? LanguageChoice{"EN", wxLANGUAGE_ENGLISH_US, 1}
                            : LanguageChoice{"ZH_CN", wxLANGUAGE_CHINESE_CHINA, 5};
    if (IsFrench(s))
        return {"FR", wxLANGUAGE_FRENCH, 2};
    if (IsGerman(s))
        return {"DE", wxLANGUAGE_GERMAN, 0};
    if (IsLatinAmericanSpanish(s))
        return englishFirst ? LanguageChoice{"EN", wxLANGUAGE_ENGLISH_US, 1}
                            : LanguageChoice{"ES_MX", wxLANGUAGE_SPANISH_MEXICAN, 4};
    if (IsSpanish(s))
        return englishFirst ? LanguageChoice{"EN", wxLANGUAGE_ENGLISH, 1} : LanguageChoice{"ES", wxLANGUAGE_SPANISH, 3};
    // Reached only when the system's language is in none of the groups above. On an Italian system
    // -3 gives the code "EN" with the toolkit language Italian and leaves the stored index, while
    // -1 gives "EN" with English of the United States and stores index 1.
    if (index == -3) {
        // A system language the toolkit does not know leaves it English.
        const bool known = s != wxLANGUAGE_UNKNOWN && s != wxLANGUAGE_DEFAULT;
        return {"EN", known ? s : wxLANGUAGE_ENGLISH_US, -1};
    }
    return {"EN", wxLANGUAGE_ENGLISH_US, 1};
}

std::unique_ptr<wxLocale> InitLanguage(GlobalSettingsRecord& settings, std::int32_t index)
{
    const LanguageChoice choice = ChooseLanguage(index, wxLocale::GetSystemLanguage());
    settings.LanguageCode = choice.code;
    // An automatic choice replaces the stored index: -1 on a Swiss German system stores 0, with
    // the code "DE".
    if (choice.index >= 0)
        settings.Language = choice.index;

    auto locale = std::make_unique<wxLocale>();
    // Registered before Init, because Init with wxLOCALE_LOAD_DEFAULT already searches the
    // catalogue folders for the toolkit's own texts.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(settings.LocalePath);

    int language = choice.toolkitLanguage;
    // When no variant is available either, language keeps its value and the second test below
    // takes the fallback. With only the Austrian and Swiss variants installed, German becomes
    // Austrian, the earlier in the list.
    if (!wxLocale::IsAvailable(language)) {
        for (int substitute : Substitutes(language)) {
            if (wxLocale::IsAvailable(substitute)) {
                language = substitute;
                break;
            }
        }
    }
    if (wxLocale::IsAvailable(language)) {
        locale->Init(language, wxLOCALE_LOAD_DEFAULT);
    } else {
        // Init logs a message for a language the system lacks; the silence lasts to the end of
        // this block only.
        const wxLogNull quiet;
        // Mexican Spanish is not kept: without any of its variants the locale becomes English of
        // the United States, although LanguageCode stays "ES_MX".
        const bool keep =
            language == wxLANGUAGE_GERMAN || language == wxLANGUAGE_FRENCH || language == wxLANGUAGE_SPANISH;
        locale->Init(keep ? language : wxLANGUAGE_ENGLISH_US, wxLOCALE_LOAD_DEFAULT);
    }
    // A LANGUAGE of the user's environment would keep the toolkit's own
    // texts in another language than the program's.
    wxSetEnv("LANGUAGE", locale->GetCanonicalName());
    return locale;
}

void AddProgramCatalogues(wxLocale* locale, std::initializer_list<const char*> domains)
{
    if (locale == nullptr)
        return;
    // The second argument names the language of the keys, not the one wanted. The file is looked
    // for in the folders registered so far, so InitLanguage has to run first.
    for (const char* domain : domains)
        locale->AddCatalog(domain, wxLANGUAGE_GERMAN);
}

std::vector<wxString> FindUserCatalogs(const wxString& folder)
{
    std::vector<wxString> names;
    if (!wxDir::Exists(folder))
        return names;
    wxArrayString files;
    {
        const wxLogNull quiet;
        // wxDIR_DIRS makes the walk enter subfolders, and the absence of wxDIR_HIDDEN skips hidden
        // entries. The extension is tested afterwards by hand, so that "MO" counts as well.
        wxDir::GetAllFiles(folder, &files, wxString(), wxDIR_FILES | wxDIR_DIRS);
    }
    for (const wxString& file : files) {
        const wxFileName name(file);
        // Only the last extension is cut off: "extra.de.mo" gives the name "extra.de".
        if (name.GetExt().IsSameAs("mo", false))
            names.push_back(name.GetName());
    }
    // The walk yields files in whatever order the file system has them; sorting makes the order of
    // adding the same on each start.
    std::sort(names.begin(), names.end());
    return names;
}

void InitLocale(wxLocale* locale, const GlobalSettingsRecord& settings)
{
    const wxString folder = settings.UserDataPath + "locale";
    const std::vector<wxString> names = FindUserCatalogs(folder);
    // Without catalogues the folder is not registered either, so the toolkit's search path stays
    // as it was.
    if (locale == nullptr || names.empty())
        return;
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(folder);
    // A name shows only that a file for some language exists; AddCatalog itself looks for the one
    // that fits the locale.
    for (const wxString& name : names)
        locale->AddCatalog(name, wxLANGUAGE_ENGLISH_US, wxString());
}
