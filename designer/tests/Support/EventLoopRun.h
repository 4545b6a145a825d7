// Work run inside a running event loop, as a script's run is: the loop
// serves the user interface while the work waits on it.
#pragma once

#include <functional>

#include <wx/app.h>
#include <wx/evtloop.h>

namespace TestSupport {

// Runs the work once inside a new event loop and returns when it is done
// (and the loop has ended).
inline void InEventLoop(const std::function<void()>& work)
{
    wxGUIEventLoop loop;
    wxTheApp->CallAfter([&] {
        work();
        loop.Exit();
    });
    loop.Run();
}

} // namespace TestSupport
