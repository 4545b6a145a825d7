// The program's dialog host: the dialogs' view of the current canvas and
// the main window.
#pragma once

#include <memory>

class DialogHost;
class MainFrame;
template <class T>
class wxWeakRef;

// The host on the current canvas and on the main window the reference holds
// (which must outlive the host); what needs the window does nothing (or
// gives nothing) while the reference holds none.
std::unique_ptr<DialogHost> MakeProgramDialogHost(const wxWeakRef<MainFrame>& frame);
// Installs the host as the dialogs' host, and the current canvas as the
// canvas the macro side bar drags onto; gives the dialogs' host installed
// before (null for none).
DialogHost* InstallProgramDialogHost(DialogHost& host);
