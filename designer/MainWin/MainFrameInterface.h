// The design program's side of the messaging service: the running instance
// receives the arguments of its own command line and of every later start,
// one at a time, and answers the ordering program's questions.
#pragma once

#include "Messaging/InstanceIPC.h"

#include <wx/string.h>

class MainFrame;
template <class T>
class wxWeakRef;

class hvnMainFrameInterface : public hvnPLWServerInterface {
public:
    // The handler on the main window the reference holds (which must
    // outlive the handler); while it holds none, an argument is only traced
    // and no file counts as changed.
    explicit hvnMainFrameInterface(const wxWeakRef<MainFrame>& frame) : frame_(frame) {}

    // Restores a minimised main window, then hands the argument to
    // MainFrame::CmdOpenFile. An empty argument (the end of a second start's
    // arguments) therefore only restores the window. Each argument is traced
    // under CommandLineTraceMask.
    void ProcessCmdLine(const wxString& argument) override;
    // Whether an open document shows the file (however the path spells it;
    // a relative one counts from the working folder) and has unsaved
    // changes; false while no document shows it.
    bool IsFileChanged(const wxString& path) override;
    // (0, 0, 0, 0) in the design program.
    hvnScreenRect GetScreenCoords(const wxString& argument) override;

private:
    const wxWeakRef<MainFrame>& frame_;
};

// The trace mask of the arguments the running instance receives (for
// example WXTRACE=Platewright.CommandLine).
inline constexpr const char* CommandLineTraceMask = "Platewright.CommandLine";
