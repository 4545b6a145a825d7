// Where each program's files lie: the program folder, the configuration
// folder with the INI files, the data folder and its subfolders, the message
// catalogues, the user's own data folder and the ordering program. Every
// folder has a default relative to the program folder, so a program without
// installation settings runs from its own folder. Folder texts are joined to
// names as they are: nothing adds a separator.
#pragma once

#include <memory>

#include <wx/string.h>

class wxConfigBase;
class wxFileConfig;
struct GlobalSettingsRecord;

// What a start hands SetupPaths in place of the installation settings: the
// design program fills it from its command line; each text is empty when not
// given.
struct PathOverrides {
    // A folder that replaces the program folder as the base of all folder
    // defaults (the folder settings are then ignored).
    wxString ConfigFolder{};
    // The administrator flags as a decimal text.
    wxString AdminLevel{};
};

// The file name of the ordering program beside the design program.
extern const wxString OrderProgramName;

// The user's data folder of the application, without a trailing separator:
// the toolkit's answer for that application name (the application object's
// name is set for the question and restored), or without an application
// object the same folder by the toolkit's rule, "." + the name in the home
// folder.
wxString UserDataFolderOf(const wxString& applicationName);

// The installation settings "Frontpanel" of the vendor: the user's file, then
// the machine-wide one.
std::unique_ptr<wxFileConfig> OpenInstallationSettings(const wxString& vendorName);

// The text stored under the key (the default when the key is absent) when
// settings are consulted; the default without reading otherwise.
wxString ReadPathSetting(const wxConfigBase& settings, const wxString& key, const wxString& defaultValue,
                         bool consultSettings);

// Fills the folders of the settings record, the installation's administrator
// flags and the order-service addresses of "Storage.ini":
// - ProgramDir: the folder of the running executable, ending in "/";
// - OrderProgram: the quoted path of OrderProgramName in that folder when
//   that file exists, else empty;
// - UserDataPath: the user's data folder of the application, ending in "/";
//   created (one level, for the user alone) when missing;
// - from the installation settings (application "Frontpanel" of the vendor,
//   user file before machine-wide file, keys root + "/IniPath" or
//   "/ConfPath", "/DataPath", "/LocalePath", "/FontPath", "/LibPath",
//   "/SpecialPath", "/MacroPath", "/AppScriptPath", "/UserScriptPath"), each
//   defaulting to the base (overrides.ConfigFolder or ProgramDir) or DataPath
//   or UserDataPath joined with "Config/", "Locales", "Font/", "PTLib/",
//   "System/", "Makros/", "Scripts/"; with overrides.ConfigFolder no folder
//   setting is read;
// - AdminFlags: the decimal value of overrides.AdminLevel when given, else
//   root + "/Admin";
// - the five addresses of section "Storage" of "Storage.ini" in IniPath,
//   and from the same file the connection settings and site addresses,
//   Services (Other/ServiceSettings.h).
// LocalDataPath reads "/DataPath" again when asked, else copies DataPath.
// Missing settings and files give the defaults; a storage file that exists
// but cannot be read throws the INI reader's error.
void SetupPaths(GlobalSettingsRecord& record, const wxString& settingsRoot, const wxString& applicationName,
                const wxString& vendorName, bool readLocalDataFolder, const PathOverrides& overrides = {});
