// The program's dialog host: the dialogs' view of the current canvas and
// the main window.
#pragma once

// Installs the program's host as the dialogs' host (once; later calls
// change nothing).
void InstallProgramDialogHost();
