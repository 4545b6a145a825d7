// The program's dialog host: the dialogs' view of the main window and its
// active canvas, which the context owns and the main window hands to the
// dialogs, panes and canvases it makes.
#pragma once

#include <memory>

class DialogHost;
class HelpController;
class MainFrame;
struct GlobalSettingsRecord;
template <class T>
class wxWeakRef;

// The host on the main window the reference holds (which must outlive the
// host) and its active canvas; what needs the window does nothing (or
// gives nothing) while the reference holds none. Its settings record is
// the program's (which must outlive the host too), its help the one the
// pointer holds (the context's, which the pointer outlives; none while it
// holds none).
std::unique_ptr<DialogHost> MakeProgramDialogHost(const wxWeakRef<MainFrame>& frame,
                                                  const GlobalSettingsRecord& settings,
                                                  const std::unique_ptr<HelpController>& help);
