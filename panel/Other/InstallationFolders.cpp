/*
 * Finds where a program's files lie and writes the answers into the settings record. SetupPaths
 * drives the work: it locates the executable, asks UserDataFolderOf for the user's folder, opens
 * the installation settings, reads the folders through ReadPathSetting and last reads the storage
 * INI file from the folder just settled. The order of its steps is binding, because later defaults
 * are built from fields filled earlier: ProgramDir feeds the base, the base feeds DataPath, and
 * DataPath feeds the font, library and script folders.
 */
#include "Other/InstallationFolders.h"

#include "Other/DecimalText.h"
#include "Other/GlobalSettings.h"
#include "Support/IniFile.h"

#include <climits>

#include <unistd.h>

#include <wx/app.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

const wxString OrderProgramName = "Platewright-Order";

namespace {

// The path made absolute against the current folder, with "." and ".."
// resolved and a leading "~" expanded.
wxFileName Normalized(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return name;
}

// The running executable: the toolkit's answer when an application object
// exists, else the kernel's (which the toolkit reads as well).
wxString ExecutablePath()
{
    if (wxAppConsole::GetInstance() != nullptr)
        return wxStandardPaths::Get().GetExecutablePath();
    // readlink writes no terminating zero, so the text is built from the returned length and not
    // from the buffer alone.
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return wxString();
    return wxString::FromUTF8(path, static_cast<std::size_t>(length));
}

} // namespace

wxString UserDataFolderOf(const wxString& applicationName)
{
    if (wxAppConsole* app = wxAppConsole::GetInstance()) {
        // GetUserDataDir derives the folder from the application object's name, so the name is
        // swapped for just this one question. Nothing may return between the two SetAppName calls,
        // or the program would keep the foreign name.
        const wxString remembered = app->GetAppName();
        app->SetAppName(applicationName);
        const wxString folder = wxStandardPaths::Get().GetUserDataDir();
        app->SetAppName(remembered);
        return folder;
    }
    return wxGetHomeDir() + "/." + applicationName;
}

std::unique_ptr<wxFileConfig> OpenInstallationSettings(const wxString& vendorName)
{
    const long style = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE;
    // With an application object the toolkit works out both file names itself. Without one they
    // are spelled out here, so both ways must keep naming the same two files.
    if (wxAppConsole::GetInstance() != nullptr)
        return std::make_unique<wxFileConfig>("Frontpanel", vendorName, wxString(), wxString(), style);
    return std::make_unique<wxFileConfig>("Frontpanel", vendorName, wxGetHomeDir() + "/.Frontpanel",
                                          "/etc/Frontpanel.conf", style);
}

wxString ReadPathSetting(const wxConfigBase& settings, const wxString& key, const wxString& defaultValue,
                         bool consultSettings)
{
    return consultSettings ? settings.Read(key, defaultValue) : defaultValue;
}

void SetupPaths(GlobalSettingsRecord& record, const wxString& root, const wxString& applicationName,
                const wxString& vendorName, bool readLocalDataFolder, const PathOverrides& overrides)
{
    GlobalSettingsRecord& s = record;

    s.ProgramDir = Normalized(ExecutablePath()).GetPathWithSep();

    // Needs ProgramDir from the step above. The quotes are part of the stored text, so code that
    // wants the bare path has to remove them.
    const wxFileName orderProgram = Normalized(s.ProgramDir + OrderProgramName);
    s.OrderProgram = orderProgram.FileExists() ? "\"" + orderProgram.GetFullPath() + "\"" : wxString();

    // The folder will hold the instance lock and the messaging socket: it is
    // the user's alone.
    s.UserDataPath = UserDataFolderOf(applicationName) + "/";
    if (!wxFileName::DirExists(s.UserDataPath))
        wxFileName::Mkdir(s.UserDataPath, 0700);

    const std::unique_ptr<wxFileConfig> settings = OpenInstallationSettings(vendorName);

    // A given ConfigFolder switches off the reading of folder settings only; the administrator
    // flags below are still read from the installation settings. The folder must end in a
    // separator: "/srv/fp/" gives "/srv/fp/Config/", but "/srv/fp" would give "/srv/fpConfig/".
    const bool consult = overrides.ConfigFolder.empty();
    const wxString base = consult ? s.ProgramDir : overrides.ConfigFolder;

    // "IniPath" wins over "ConfPath" as soon as it exists, as an entry or as a group; "ConfPath"
    // is then not looked at.
    const wxString iniKey = settings->HasGroup(root + "/IniPath") || settings->HasEntry(root + "/IniPath")
                                ? root + "/IniPath"
                                : root + "/ConfPath";
    s.IniPath = ReadPathSetting(*settings, iniKey, base + "Config/", consult);
    s.DataPath = ReadPathSetting(*settings, root + "/DataPath", base, consult);
    s.LocalDataPath = readLocalDataFolder ? ReadPathSetting(*settings, root + "/DataPath", base, consult) : s.DataPath;
    s.LocalePath = ReadPathSetting(*settings, root + "/LocalePath", base + "Locales", consult);
    // The defaults from here to AppScriptPath follow DataPath, not the base: a stored DataPath of
    // "/data/" moves the font folder to "/data/Font/" unless FontPath is stored too.
    s.FontPath = ReadPathSetting(*settings, root + "/FontPath", s.DataPath + "Font/", consult);
    s.LibPath = ReadPathSetting(*settings, root + "/LibPath", s.DataPath + "PTLib/", consult);
    s.SpecialPath = ReadPathSetting(*settings, root + "/SpecialPath", s.DataPath + "System/", consult);
    s.MacroPath = ReadPathSetting(*settings, root + "/MacroPath", s.DataPath + "Makros/", consult);
    s.AppScriptPath = ReadPathSetting(*settings, root + "/AppScriptPath", s.DataPath + "Scripts/", consult);
    s.UserScriptPath = ReadPathSetting(*settings, root + "/UserScriptPath", s.UserDataPath + "Scripts/", consult);

    if (!overrides.AdminLevel.empty()) {
        s.AdminFlags = LeadingDecimalValue(overrides.AdminLevel);
    } else {
        long flags = 0;
        settings->Read(root + "/Admin", &flags, 0L);
        s.AdminFlags = static_cast<std::int32_t>(flags);
    }

    // The added separator serves a stored IniPath that lacks one; after the default, which ends in
    // "/", the doubled slash names the same folder.
    const Halvorn::IniFile storage(s.IniPath + "/", "Storage");
    s.ExternalDataPath = storage.GetString("Storage", "ExternalDataPathW", "./");
    s.ExternalDataTestPath = storage.GetString("Storage", "ExternalDataTestPathW", "./");
    s.OrderInfoScript = storage.GetString("Storage", "OrderInfoPHP", wxString());
    s.PrintInfoScript = storage.GetString("Storage", "MCRPrintInfoPHP", wxString());
    s.UploadScript = storage.GetString("Storage", "UploadSaveOrderFilePHP", wxString());
    s.Services = LoadServiceSettings(storage);
}
