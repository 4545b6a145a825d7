// The program's dialog host: the dialogs' view of the current canvas and
// the main window.
#pragma once

// Installs the program's host as the dialogs' host, and the current canvas
// as the canvas the macro side bar drags onto (once; later calls change
// nothing).
void InstallProgramDialogHost();
