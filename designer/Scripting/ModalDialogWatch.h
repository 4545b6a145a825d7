// Whether a modal dialog is open: the toolkit's modal dialogs (its own and
// the native ones, message boxes and file dialogs among them) are counted as
// they open and close, so that another thread can ask.
#pragma once

// Starts counting the modal dialogs, once per process; later calls do
// nothing. On the user-interface thread, before the dialogs to be counted
// open.
void WatchModalDialogs();

// Whether a counted modal dialog is open now; false before
// WatchModalDialogs. Any thread.
bool IsModalDialogOpen();
