// The settings record of a program: the installation and user folders, the
// language, the administrator flags, the production site and the header of
// the price base, the user's display options and the web-shop addresses and
// login. Each program's context owns one; its start fills it in three steps,
// in this order: SetupPaths (Other/InstallationFolders.h), LoadGlobalOptions
// (below), InitLanguage (Other/Language.h). Documents, elements, script
// sessions, windows and functions are handed it (what was made for none
// reads the constant DefaultSettings, Other/DefaultSettings.h).
#pragma once

#include "Other/DecimalText.h"
#include "Other/ServiceSettings.h"

#include <cstdint>
#include <memory>

#include <wx/datetime.h>
#include <wx/string.h>

class UserNotices;
class wxConfigBase;
namespace Halvorn::PWCore {
class LibraryEntryLoader;
}

// The fields of the settings record in their declaration order. A plain value:
// the options dialog edits a whole copy of it.
struct GlobalSettingsRecord {
    wxString ProgramDir;    // folder of the running program, ending in "/"
    wxString IniPath;       // configuration folder
    wxString DataPath;      // data folder
    wxString LocalePath;    // message-catalogue folder
    wxString LocalDataPath; // second data folder, equal to DataPath
    wxString OrderProgram;  // the ordering program's executable between double quotes; empty when missing
    wxString LibPath;       // element-library folder
    wxString FontPath;      // font folder
    wxString SpecialPath;   // system folder
    wxString MacroPath;     // macro folder
    wxString UserDataPath;  // the user's own data folder, ending in "/"
    wxString AppScriptPath; // scripts that come with the program
    wxString UserScriptPath;
    wxString ExternalDataPath;     // base of externally stored graphics files
    wxString ExternalDataTestPath; // the same for orders of the test system
    wxString OrderInfoScript;      // address of the order-information service
    wxString PrintInfoScript;      // address of the program-information service
    wxString UploadScript;         // address of the order-file upload
    // The running program's version, as every panel file it saves names it
    // ("Version=" of its system description); empty in a program that sets
    // none.
    wxString ProgramVersion;
    std::int32_t UndoLevel = -1;
    std::int32_t Language = -1; // 0 German, 1 English, 2 French, 3 Spanish, 4 Latin-American Spanish, 5 Chinese
    wxString LanguageCode;      // "DE", "EN", "FR", "ES", "ES_MX", "ZH_CN"
    std::int32_t AdminFlags = 0;
    wxString Site;    // production site of the price base, e.g. "DE01"
    wxString Country; // the first two characters of Site
    double PriceFactor = 1.0;
    bool PricesOutdated = false;
    bool CheckUpdates = true;
    bool AntiAlias = true;
    wxDateTime PriceDate;       // date of the installed price base; invalid when unknown
    wxDateTime ActualPriceDate; // newest price date known to the program; invalid when unknown
    std::int32_t MouseWheelMode = 0;
    bool StandardView = false;
    std::int32_t ProductionHelper = 0;
    wxString ShopUser; // web-shop login e-mail
    wxString ShopPass; // web-shop password (the stored text when it came from the old settings keys)
    bool UseWebshop = false;
    bool UseWebshopLogin = false;
    wxString ShopURL; // host and path of the web-shop pages, without scheme
    wxString WAF;     // host and path of the web-shop service interface, without scheme
    wxString InfoURL; // address of the version information, without scheme
    // The connection settings and the makers' sites of "Storage.ini".
    ServiceSettingsRecord Services;
    // The program's notices (Other/UserNotices.h), which its context owns
    // and sets before its first window; not owned. Null: nothing is shown.
    UserNotices* Notices = nullptr;
    // What gives the library elements of older panel files their entries of
    // the element library (Panel/Elements/LibElement.h), which the
    // program's context owns and sets; not owned. Null: no entry is found.
    const Halvorn::PWCore::LibraryEntryLoader* LibraryEntries = nullptr;
};

// The text put in front of every settings key: empty, so a key reads
// "/GlobalOptions/Language".
extern const wxString SettingsRoot;

// The bits of AdminFlags that switch administrator mode on.
inline constexpr std::int32_t AdminModeMask = 0x4d;
// The bit that keeps the XML commands of the file menu.
inline constexpr std::int32_t AdminXmlCommandsMask = 0x02;
// The bits that show each control's property key in the element dialogs.
inline constexpr std::int32_t AdminPropertyKeysMask = 0x30;

// Whether the flags switch administrator mode on: any bit of AdminModeMask.
inline bool IsAdminMode(std::int32_t flags)
{
    return (flags & AdminModeMask) != 0;
}

// The text with " " and the extra text appended in the record's
// administrator mode; the text unchanged otherwise.
wxString AppendAdminInfo(const GlobalSettingsRecord& settings, const wxString& text, const wxString& extra);

// The date of a text of the form "%Y-%m-%d" (the whole text); an invalid date
// for any other text.
wxDateTime ParseSettingsDate(const wxString& text);

// The address of the version information when the price base names none.
extern const wxString DefaultInfoURL;

// Creates the user settings store (vendor "Halvorn AG", application
// "Platewright", the user's own file in its subfolder), fills the record from
// it as the overload below does and gives the store, which the caller owns.
std::unique_ptr<wxConfigBase> LoadGlobalOptions(GlobalSettingsRecord& settings, std::int32_t adminFlagsOverride = 0);

// Fills the options part of the settings record from the store: the
// language, the price dates, the view and wheel options, the web-shop login
// (the protected credential store first, the old settings keys when it holds
// none or cannot be reached), the administrator flags, the price-base header
// of "Preise.ini" in IniPath and the web-shop switches. A non-zero override
// becomes AdminFlags; otherwise flags that SetupPaths left at 0 come from the
// variable HVN_PLATEWRIGHT_ADMIN when it exists, else from
// "/GlobalOptions/Admin". Missing settings, files, sections and keys give
// their defaults, which are never written back; a price base that exists but
// cannot be read throws the INI reader's Halvorn::IOError or
// Halvorn::FormatError.
void LoadGlobalOptions(GlobalSettingsRecord& settings, wxConfigBase& store, std::int32_t adminFlagsOverride = 0);
