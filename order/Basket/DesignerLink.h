// Opening a panel file in the design program: an execute request to its
// messaging service, starting the program from the program folder when it
// does not answer.
#pragma once

#include <chrono>

#include <wx/string.h>

struct GlobalSettingsRecord;

// How long to wait for a design program that had to be started: a first
// wait, then up to `attempts` connection attempts with a pause after each
// failed one but the last (3 s + 15 s at most by default).
struct DesignerStartTiming {
    std::chrono::milliseconds firstWait{3000};
    int attempts = 31;
    std::chrono::milliseconds pause{500};
};

// Asks the design program to open the panel file. Only the absolute path of
// an existing regular file is sent, as one argument in one execute request
// (UTF-8 and a terminating zero). When the service does not answer, the
// design program "Platewright" of the settings' program folder is started
// and the connection tried again as the timing says. True when the design program
// accepted the request; false for a path that is no regular file, and when
// it cannot be reached.
bool OpenInDesigner(const wxString& path, const GlobalSettingsRecord& settings, const DesignerStartTiming& timing = {});
