/*
 * Creates the buttons as children of the dialog and gathers them in a standard button sizer.
 */
#include "dlgOther/Common/DialogButtons.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

wxStdDialogButtonSizer* CreateOkCancelHelpButtons(wxWindow* dialog)
{
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(dialog, wxID_OK, wxGetTranslation("&OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(dialog, wxID_CANCEL, wxGetTranslation("&Cancel")));
    buttons->AddButton(new wxButton(dialog, wxID_HELP, wxGetTranslation("&Help")));
    // Realize arranges the buttons added so far in the platform's order, so it has to follow the
    // last AddButton.
    buttons->Realize();
    return buttons;
}
