// The folders of a test that talks to a design program in GlobalSettings
// while it lives: the user data folder (where the messaging service's socket
// and the single-instance lock lie) and the program folder.
#pragma once

#include "Support/TempFolder.h"

#include "Other/GlobalSettings.h"

#include <chrono>
#include <thread>

#include <wx/filename.h>
#include <wx/string.h>

namespace TestSupport {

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

} // namespace TestSupport
