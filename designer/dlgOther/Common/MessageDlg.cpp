/*
 * The message dialog behind the hints. Create builds all controls with placeholder texts;
 * SetMessage then fills in a hint by number, and SetHelpTopic optionally brings up the help link.
 * Both fit the window again, as their texts change its size. On OK the ticked box is stored under
 * the hint's key, the same one MakeHintDialog tests before the next showing.
 */
#include "dlgOther/Common/MessageDlg.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Common/HintTable.h"
#include "dlgOther/Common/MessageSuppression.h"

#include "UI/HelpController.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Greatest width of a text line in pixels.
constexpr int WrapWidth = 500;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(hvnMessageDlg, wxDialog);

hvnMessageDlg::hvnMessageDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style)
    : host_(&host)
{
    Create(parent, id, caption, pos, size, style);
}

bool hvnMessageDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // Gives OnLinkLeave a valid cursor to restore even before the first OnLinkEnter.
    savedCursor_ = GetCursor();
    return true;
}

void hvnMessageDlg::CreateControls()
{
    auto* box = new wxBoxSizer(wxVERTICAL);
    SetSizer(box);

    messageText_ = new wxStaticText(this, wxID_STATIC, _("Meldung"));
    messageText_->Wrap(WrapWidth);
    box->Add(messageText_, 0, wxLEFT | wxRIGHT | wxTOP, 10);

    linkText_ = new wxStaticText(this, wxID_STATIC, _("Meldung"));
    linkText_->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true, "Tahoma"));
    linkText_->Wrap(WrapWidth);
    box->Add(linkText_, 0, wxLEFT | wxRIGHT | wxTOP, 10);

    checkBox_ =
        new wxCheckBox(this, WinId::HintCheckBox, _(wxString::FromUTF8("Diese Meldung künftig nicht mehr anzeigen.")));
    checkBox_->SetValue(false);
    box->Add(checkBox_, 0, wxLEFT | wxRIGHT | wxTOP, 10);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    buttons->AddButton(ok);
    buttons->Realize();
    box->Add(buttons, 0, wxEXPAND | wxALL, 5);

    // A static text sends no click command, so the link is made from plain mouse events.
    linkText_->Bind(wxEVT_LEFT_DOWN, &hvnMessageDlg::OnLinkClick, this, wxID_STATIC);
    linkText_->Bind(wxEVT_ENTER_WINDOW, &hvnMessageDlg::OnLinkEnter, this, wxID_STATIC);
    linkText_->Bind(wxEVT_LEAVE_WINDOW, &hvnMessageDlg::OnLinkLeave, this, wxID_STATIC);

    // Stays hidden until SetHelpTopic supplies a topic to open.
    linkText_->Hide();
    ok->SetDefault();
    ok->SetFocus();
}

void hvnMessageDlg::SetMessage(std::int32_t hint)
{
    // Kept for OnOk, which needs the number to find the key.
    hint_ = hint;
    wxString title;
    wxString text;
    GetHintTexts(hint, title, text);
    SetTitle(title);
    messageText_->SetLabel(text);
    // SetLabel replaces the text together with the line breaks of the earlier Wrap, so the new
    // text has to be wrapped again, and before the size is taken.
    messageText_->Wrap(WrapWidth);
    Layout();
    SetSize(GetBestSize());
}

void hvnMessageDlg::SetHelpTopic(const wxString& topic)
{
    helpTopic_ = topic;
    linkText_->SetLabel(_("Weitere Informationen finden Sie in unserer Online-Hilfe"));
    linkText_->Show();
    Layout();
    SetSize(GetBestSize());
}

void hvnMessageDlg::OnOk(wxCommandEvent& event)
{
    if (checkBox_->GetValue())
        WriteMsgNoShow(host_->ProgramSettingsStore(), HintKeyName(hint_), 1);
    // Lets the standard handling of wxDialog see the button and close the dialog; without it OK
    // would only store the tick.
    event.Skip();
}

void hvnMessageDlg::OnLinkClick(wxMouseEvent& event)
{
    // Without a help controller the click has no effect.
    if (const HelpController* help = host_->Help())
        help->OpenContext(helpTopic_);
    event.Skip();
}

void hvnMessageDlg::OnLinkEnter(wxMouseEvent& event)
{
    // Taken anew on each entry, so a cursor set in the meantime comes back on leaving.
    savedCursor_ = GetCursor();
    SetCursor(wxCursor(wxCURSOR_HAND));
    event.Skip();
}

void hvnMessageDlg::OnLinkLeave(wxMouseEvent& event)
{
    SetCursor(savedCursor_);
    event.Skip();
}

// clang-format off
wxBEGIN_EVENT_TABLE(hvnMessageDlg, wxDialog)
    EVT_BUTTON(wxID_OK, hvnMessageDlg::OnOk)
wxEND_EVENT_TABLE()
