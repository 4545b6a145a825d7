/*
 * Asks for a name and saves the current search under it. The constructor and two-step creation
 * both go through Create, whose callback fills the window once BuildDialog runs it. RememberSearch
 * reads the name field after the modal loop, while the dialog is still alive on its stack.
 */
#include "ui/MemoSearchDlg.h"

#include "ui/OrderApp.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Creation by class name uses the default constructor, so name stays null until Create has run.
wxIMPLEMENT_DYNAMIC_CLASS(MemoSearchDlg, wxDialog);

MemoSearchDlg::MemoSearchDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool MemoSearchDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void MemoSearchDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    auto* label = new wxStaticText(this, wxID_STATIC,
                                   TranslatedText("Diese Suche unter folgendem Namen oder Beschreibung merken:"));
    label->Wrap(400);
    sizer->Add(label, 0, wxALL, 5);
    name = new wxTextCtrl(this, ID_NAME, wxString());
    sizer->Add(name, 0, wxGROW | wxALL, 5);
    // The spacer has proportion 1 and takes up extra height, which keeps the button row at the
    // bottom.
    sizer->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(OkCancelRow(this), 0, wxGROW | wxALL, 5);
}

bool RememberSearch(OrderApp& app, const wxString& searchFieldText, const DialogPrompts& prompts)
{
    MemoSearchDlg dialog(nullptr, MemoSearchDlg::ID_DIALOG, TranslatedText("Diese Suche merken"));
    if (prompts.showModal(dialog) != wxID_OK)
        return false;
    app.CurrentSearch().SetText(searchFieldText);
    const wxString name = dialog.name->GetValue();
    if (name.empty())
        return false;
    app.MemoSearch(name);
    return true;
}
