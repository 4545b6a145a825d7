// What the tests that talk to a design program share: its folders in
// GlobalSettings, the wait for its service, and the design program itself,
// served by a child process of the test program.
#pragma once

#include "Support/TempFolder.h"

#include "Messaging/InstanceIPC.h"
#include "Other/GlobalSettings.h"

#include <chrono>
#include <thread>

#include <unistd.h>

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/string.h>

namespace TestSupport {

// The folders in GlobalSettings while it lives: the user data folder (where
// the messaging service's socket and the single-instance lock lie) and the
// program folder.
class DesignerFolders {
public:
    DesignerFolders() : savedData_(GlobalSettings.UserDataPath), savedProgram_(GlobalSettings.ProgramDir)
    {
        GlobalSettings.UserDataPath = wxString::FromUTF8(data.Path().string()) + "/";
        GlobalSettings.ProgramDir = wxString::FromUTF8(program.Path().string()) + "/";
    }
    ~DesignerFolders()
    {
        GlobalSettings.UserDataPath = savedData_;
        GlobalSettings.ProgramDir = savedProgram_;
    }
    DesignerFolders(const DesignerFolders&) = delete;
    DesignerFolders& operator=(const DesignerFolders&) = delete;

    TempFolder data;
    TempFolder program;

private:
    wxString savedData_;
    wxString savedProgram_;
};

// Waits up to ten seconds for the file (a service's socket) to appear.
inline void WaitForFile(const wxString& path)
{
    for (int i = 0; i < 500 && !wxFileName::Exists(path, wxFILE_EXISTS_ANY); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// In the child process: serves the design program's messaging service from
// the user data folder with the handler until the handler ends the event
// loop; the process ends by itself after 30 s.
inline void ServeAsDesigner(const char* userDataFolder, hvnPLWServerInterface& handler)
{
    const wxInitializer toolkit;
    GlobalSettings.UserDataPath = wxString::FromUTF8(userDataFolder) + "/";
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        _exit(3);
    }).detach();
    InstanceIPC designer(DesignServiceName, DesignServiceName, &handler);
    designer.ProcessCmdLine({});
    wxConsoleEventLoop loop;
    loop.Run();
}

} // namespace TestSupport
