/*
 * Builds and runs the modal dialog that lists why elements refused a change. The constructor goes
 * through Create to CreateControls, which leaves picture, text and list empty; ShowErrors then
 * fills them, picks the layout and blocks until the dialog is closed. While it runs, selecting a
 * row in the list marks that message's elements in the panel view below. The flag messagesOnly_
 * ties the two together: when it is set, the panel view gets no panel and selections are ignored.
 */
#include "dlgOther/Panes/ElementErrorDlg.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/Panes/PlatteViewPanel.h"

#include "Panel/Model/ElementMessage.h"
#include "Panel/Platte.h"
#include "UI/HelpController.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

const wxString HelpTopic = "plw_Elements_MainPlate_Geometries";

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(ElementErrorDlg, wxDialog);

ElementErrorDlg::ElementErrorDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style)
    : host_(&host)
{
    // The wxDialog base is default-constructed here, so no window exists before this call.
    Create(parent, id, caption, pos, size, style);
}

bool ElementErrorDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    // Fits the dialog to its sizer and makes that the smallest size, so the user cannot shrink it
    // until controls are cut off.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void ElementErrorDlg::CreateControls()
{
    const int border = FromDIP(5);
    auto* box = new wxBoxSizer(wxVERTICAL);
    SetSizer(box);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    box->Add(top, 0, wxEXPAND, 0);
    auto* pictureBox = new wxBoxSizer(wxVERTICAL);
    top->Add(pictureBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    // Starts without a bitmap; ShowErrors sets the warning picture.
    picture_ = new wxStaticBitmap(this, wxID_STATIC, wxNullBitmap, wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
    pictureBox->Add(picture_, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, border);
    pictureBox->Add(FromDIP(5), FromDIP(5), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, border);
    messageText_ =
        new wxStaticText(this, wxID_STATIC, wxString(), wxDefaultPosition, wxSize(FromDIP(350), -1), 0, "staticText");
    top->Add(messageText_, 1, wxEXPAND | wxALL, border);

    messagePane_ = new wxCollapsiblePane(this, WinId::ElementErrorPane, _("Liste der Meldungen"), wxDefaultPosition,
                                         wxDefaultSize, wxCP_DEFAULT_STYLE, wxDefaultValidator, "collapsiblePane");
    box->Add(messagePane_, 1, wxEXPAND | wxALL, border);

    // What is to fold away must be a child of the inner window that GetPane gives, not of the
    // collapsible pane itself.
    wxWindow* pane = messagePane_->GetPane();
    auto* paneBox = new wxBoxSizer(wxVERTICAL);
    pane->SetSizer(paneBox);
    paneBox->Add(
        new wxStaticText(pane, wxID_STATIC, _("Meldungen:"), wxDefaultPosition, wxDefaultSize, 0, "staticText"), 0,
        wxLEFT | wxRIGHT | wxTOP, border);
    splitter_ = new wxSplitterWindow(pane, WinId::ElementErrorSplitter, wxDefaultPosition, wxDefaultSize,
                                     wxSP_3DBORDER | wxSP_3DSASH | wxNO_BORDER, "splitter");
    // With a minimum above 0 the user cannot drag the sash so far that one half disappears.
    splitter_->SetMinimumPaneSize(50);
    errorList_ = new ErrorListCtrl(splitter_, WinId::ElementErrorList, wxDefaultPosition, wxDefaultSize,
                                   wxLC_REPORT | wxLC_SINGLE_SEL);
    panelView_ = new hvnPlatteViewPanel(splitter_, wxID_PREVIEW, wxDefaultPosition, wxDefaultSize,
                                        wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE);
    splitter_->SplitHorizontally(errorList_, panelView_, FromDIP(100));
    paneBox->Add(splitter_, 1, wxEXPAND | wxALL, border);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("&OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    buttons->AddButton(ok);
    buttons->AddButton(
        new wxButton(this, wxID_HELP, _("&Help"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button"));
    // Puts the buttons in the platform's usual order; it has to follow the last AddButton.
    buttons->Realize();
    box->Add(buttons, 0, wxEXPAND | wxALL, border);

    ok->SetDefault();
    ok->SetFocus();
}

int ElementErrorDlg::ShowErrors(Halvorn::PWCore::MessageList& messages, Halvorn::PWCore::Platte& panel,
                                bool wholeRefused, bool messagesOnly)
{
    messagesOnly_ = messagesOnly;
    // Runs before the other changes to the window because it may throw.
    errorList_->SetMessages(messages, panel.GetUnitSystem(), messagesOnly);
    int height = 600;
    if (messagesOnly) {
        // Unsplit only hides the panel view and does not delete it, so panelView_ stays valid.
        splitter_->Unsplit(panelView_);
        height = 400;
    } else {
        panelView_->SetPlatte(&panel);
    }
    SetSize(FromDIP(wxSize(800, height)));
    Centre(wxBOTH);
    SetTitle(_("Achtung"));
    // FromUTF8 decodes the umlauts the same way under every locale, so that the text looked up for
    // translation does not vary.
    messageText_->SetLabel(
        wholeRefused
            ? _(wxString::FromUTF8("Die Änderungen führen zu Fehlern bei den unten aufgeführten Elementen und konnten "
                                   "daher nicht durchgeführt werden."))
            : _(wxString::FromUTF8("Die Änderungen führen zu Fehlern bei den unten aufgeführten Elementen und konnten "
                                   "daher bei diesen nicht durchgeführt werden.")));
    // Breaks the label just set into lines, so it has to follow SetLabel; 350 is the width the
    // text was created with.
    messageText_->Wrap(FromDIP(350));
    picture_->SetBitmap(wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX));
    Layout();
    Fit();
    return ShowModal();
}

void ElementErrorDlg::OnPaneChanged(wxCollapsiblePaneEvent& event)
{
    // Only opening sets a size, and it is 800 x 600 even where ShowErrors chose the height 400.
    if (!event.GetCollapsed())
        SetSize(FromDIP(wxSize(800, 600)));
    event.Skip();
}

void ElementErrorDlg::OnMessageSelected(wxListEvent& event)
{
    if (messagesOnly_)
        return;
    Halvorn::PWCore::MessageList* messages = errorList_->GetMessages();
    if (messages == nullptr)
        return;
    // The row number serves as the position in the message list, so the rows must keep the order
    // of the messages.
    const auto message = messages->At(event.GetIndex());
    // A position without a message gives end(), which must not be dereferenced; the marks then
    // stay as they are.
    if (message != messages->end())
        panelView_->SetMarkedElements(message->GetElements());
}

void ElementErrorDlg::OnOk(wxCommandEvent& event)
{
    // Passes the press on to wxDialog's own handling of wxID_OK, which ends the modal loop with
    // that id; without it the button would not close the dialog.
    event.Skip();
}

void ElementErrorDlg::OnHelp(wxCommandEvent&)
{
    // Without a help controller the button does nothing.
    if (const HelpController* help = host_->Help())
        help->OpenContext(HelpTopic);
}

// clang-format off
wxBEGIN_EVENT_TABLE(ElementErrorDlg, wxDialog)
    EVT_COLLAPSIBLEPANE_CHANGED(WinId::ElementErrorPane, ElementErrorDlg::OnPaneChanged)
    EVT_LIST_ITEM_SELECTED(WinId::ElementErrorList, ElementErrorDlg::OnMessageSelected)
    EVT_BUTTON(wxID_OK, ElementErrorDlg::OnOk)
    EVT_BUTTON(wxID_HELP, ElementErrorDlg::OnHelp)
wxEND_EVENT_TABLE()
