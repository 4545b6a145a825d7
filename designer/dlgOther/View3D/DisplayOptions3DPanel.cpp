/*
 * Stacks a 3D options window above a row of OK, Cancel and Help buttons and opens the help topic
 * on request. The constructor stores the host before it calls Create, because CreateControls takes
 * the program settings from it and OnHelp the help controller. Create makes the native dialog
 * first, then its controls, and sizes it last.
 */
#include "dlgOther/View3D/DisplayOptions3DPanel.h"

#include "UI/HelpController.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/View3D/DisplayOptions3D.h"
#include "dlgOther/View3D/OciCanvas.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace Halvorn::PWCore {

wxIMPLEMENT_DYNAMIC_CLASS(DisplayOptions3DPanel, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(DisplayOptions3DPanel, wxDialog)
    EVT_BUTTON(wxID_HELP, DisplayOptions3DPanel::OnHelp)
wxEND_EVENT_TABLE()
// clang-format on

DisplayOptions3DPanel::DisplayOptions3DPanel(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style)
    : host_(&host)
{
    Create(parent, id, title, pos, size, style);
}

bool DisplayOptions3DPanel::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    // Centring works from the current size, so it has to follow the fit to the sizer.
    Centre(wxBOTH);
    return true;
}

void DisplayOptions3DPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    options_ = new DisplayOptions3D(this, 18501, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    // The canvas keeps only a pointer to this record, so the record must outlive it; without one,
    // a failed paint reaches the log but no message box.
    if (options_->Preview() != nullptr)
        options_->Preview()->SetProgramSettings(host_->ProgramSettings());
    top->Add(options_, 1, wxEXPAND | wxALL | wxFIXED_MINSIZE, 0);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 0);
    // wxDialog itself handles the OK and Cancel ids, so only Help needs an entry in the event
    // table.
    for (auto [id, label] : {std::pair{wxID_OK, _(L"&OK")}, {wxID_CANCEL, _(L"&Cancel")}, {wxID_HELP, _(L"&Help")}})
        buttons->Add(new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button"),
                     0, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    options_->ShowItem(Options3DId::ForAllPanels, false);
    options_->SetLabel(Options3DId::AsDefault, _(L"Diese Einstellungen als Standard übernehmen"));
    options_->ShowItem(Options3DId::AsDefault, true);
}

void DisplayOptions3DPanel::OnHelp(wxCommandEvent& event)
{
    if (const HelpController* help = host_->Help())
        help->OpenContext(wxGetTranslation("plw_Tools_Assistance_3Dview"));
    event.Skip();
}

} // namespace Halvorn::PWCore
