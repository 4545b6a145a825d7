/*
 * Holds the building steps that small dialogs share; a dialog's own Create passes itself and a
 * callback that adds its controls.
 */
#include "ui/DialogLayout.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/sizer.h>

bool BuildDialog(wxDialog* dialog, wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                 const wxSize& size, long style, const std::function<void()>& createControls)
{
    dialog->SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The qualified call runs the toolkit's Create and not a derived one, which may itself have
    // called this function.
    if (!dialog->wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    createControls();
    if (dialog->GetSizer() != nullptr)
        dialog->GetSizer()->SetSizeHints(dialog);
    dialog->Centre(wxBOTH);
    return true;
}

wxStdDialogButtonSizer* OkCancelRow(wxDialog* dialog, bool okIsDefault)
{
    auto* row = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(dialog, wxID_OK, _("&OK"));
    if (okIsDefault)
        ok->SetDefault();
    row->AddButton(ok);
    row->AddButton(new wxButton(dialog, wxID_CANCEL, _("&Cancel")));
    // Arranges the buttons in the platform's order, so it must follow the last AddButton.
    row->Realize();
    return row;
}
