// The button row that the element dialogs and the options dialog end with.
#pragma once

class wxStdDialogButtonSizer;
class wxWindow;

// The realised row of "&OK" (wxID_OK, 5100, the default button), "&Cancel"
// (wxID_CANCEL, 5101) and "&Help" (wxID_HELP, 5009), translated, with the
// dialog as their parent; the caller adds it to its sizer.
wxStdDialogButtonSizer* CreateOkCancelHelpButtons(wxWindow* dialog);
