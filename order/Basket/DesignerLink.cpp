#include "Basket/DesignerLink.h"

#include "Messaging/InstanceIPC.h"
#include "Other/GlobalSettings.h"

#include <memory>
#include <thread>

#include <sys/stat.h>

#include <wx/filename.h>
#include <wx/ipc.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

// A connection to the design program's service in the user data folder, or
// null; logging is off while it is tried.
std::unique_ptr<wxConnectionBase> ConnectToDesigner(wxClient& client, const wxString& userDataFolder)
{
    const wxLogNull quiet;
    return std::unique_ptr<wxConnectionBase>(
        client.MakeConnection("localhost", GetIpcServicePath(userDataFolder, DesignServiceName), DesignServiceName));
}

// Starts the design program of the program folder without waiting for it;
// whether it starts is not checked.
void StartDesigner(const wxString& programFolder)
{
    wxFileName program(programFolder, "Platewright");
    program.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    const wxString path = program.GetFullPath();
    // The program path is the whole argument vector: no shell and no
    // splitting of the command line.
    const wchar_t* const argv[] = {path.wc_str(), nullptr};
    const wxLogNull quiet;
    wxExecute(argv, wxEXEC_ASYNC);
}

// The absolute path of the panel file; empty when it is no regular file.
wxString PanelFileArgument(const wxString& path)
{
    if (path.empty())
        return wxString();
    wxFileName file(path);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    const wxString absolute = file.GetFullPath();
    struct stat info {};
    if (stat(absolute.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return wxString();
    return absolute;
}

} // namespace

bool OpenInDesigner(const wxString& path, const GlobalSettingsRecord& settings, const DesignerStartTiming& timing)
{
    const wxString argument = PanelFileArgument(path);
    if (argument.empty())
        return false;

    wxClient client;
    std::unique_ptr<wxConnectionBase> connection = ConnectToDesigner(client, settings.UserDataPath);
    if (!connection) {
        StartDesigner(settings.ProgramDir);
        std::this_thread::sleep_for(timing.firstWait);
        for (int attempt = 0; attempt < timing.attempts && !connection; ++attempt) {
            connection = ConnectToDesigner(client, settings.UserDataPath);
            if (!connection && attempt + 1 < timing.attempts)
                std::this_thread::sleep_for(timing.pause);
        }
        if (!connection)
            return false;
    }

    const wxScopedCharBuffer bytes = argument.utf8_str();
    const bool accepted = connection->Execute(bytes.data(), bytes.length() + 1, wxIPC_UTF8TEXT);
    connection->Disconnect();
    return accepted;
}
