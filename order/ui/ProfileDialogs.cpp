/*
 * Builds the profile dialogs and leaves their controls in public members for the calling code to
 * fill and read. Each constructor with arguments forwards to Create, which hands BuildDialog a
 * callback that runs the class's own CreateControls. A default-constructed dialog has null control
 * pointers until Create is called. The helpers below give the dialogs the same label, field and
 * button layout, and the only behaviour added here is the password panel of the save dialog and an
 * OK handler in the password query.
 */
#include "ui/ProfileDialogs.h"

#include "ui/DialogPrompts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The text is translated here, so callers pass the German source text. The parent must be the
// window that the sizer lays out: the dialog itself, or passwordPanel for the fields inside the
// panel. The parent window owns the label, and the returned pointer only gives access to it.
wxStaticText* AddLabel(wxWindow* parent, wxSizer* sizer, const char* text)
{
    auto* label = new wxStaticText(parent, wxID_STATIC, TranslatedText(text));
    sizer->Add(label, 0, wxALL, 5);
    return label;
}

// The field starts empty and grows to the full width, since wxGROW in a vertical sizer stretches
// across it. A style of wxTE_PASSWORD masks the input, while 0 gives a plain field.
wxTextCtrl* AddField(wxWindow* parent, wxSizer* sizer, wxWindowID id, long style = 0)
{
    auto* field = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, style);
    sizer->Add(field, 0, wxGROW | wxALL, 5);
    return field;
}

// The spacer above the button row and the row itself.
void AddButtonRow(wxDialog* dialog, wxSizer* sizer, int spacerWidth, int spacerHeight, int proportion)
{
    // A proportion of 1 lets the spacer take the extra height when the dialog is enlarged, which
    // keeps the buttons at the bottom. With 0 the spacer keeps its size, and the height goes to
    // another stretching item if there is one, such as the list of the delete dialog.
    sizer->Add(spacerWidth, spacerHeight, proportion, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(OkCancelRow(dialog), 0, wxGROW | wxALL, 5);
}

} // namespace

// --- Save as ---------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(ProfileDlg_SaveAs, wxDialog);

// The result of Create is dropped here. Code that has to know whether the dialog was built uses
// the default constructor and calls Create itself.
ProfileDlg_SaveAs::ProfileDlg_SaveAs(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool ProfileDlg_SaveAs::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ProfileDlg_SaveAs::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // Unlike the other labels of this dialog the heading is kept in a member, so the code that
    // opens the dialog can change its text.
    heading = AddLabel(this, sizer,
                       "Profildaten unter folgendem Namen speichern\n(existiert der Name bereits, wird das alte "
                       "Profil ersetzt):");
    name = AddField(this, sizer, ID_NAME);
    sizer->Add(new wxStaticLine(this, wxID_STATIC), 0, wxGROW | wxALL, 5);
    encrypt = new wxCheckBox(this, ID_ENCRYPT, TranslatedText("Profil mit Passwort verschlüsseln"));
    sizer->Add(encrypt, 0, wxALL, 5);
    passwordPanel =
        new wxPanel(this, ID_PASSWORD_PANEL, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    // Matches the check box, which starts unchecked. Code that later sets the box with SetValue
    // must enable the panel itself, because that call sends no check box event and OnEncrypt does
    // not run.
    passwordPanel->Disable();
    sizer->Add(passwordPanel, 0, wxGROW | wxALL, 5);
    // The password controls are children of the panel, not of the dialog, so that disabling the
    // panel disables them all in one call.
    auto* inner = new wxBoxSizer(wxVERTICAL);
    passwordPanel->SetSizer(inner);
    AddLabel(passwordPanel, inner, "Passwort:");
    password = AddField(passwordPanel, inner, ID_PASSWORD, wxTE_PASSWORD);
    AddLabel(passwordPanel, inner, "Passwort wiederholen:");
    repeat = AddField(passwordPanel, inner, ID_REPEAT, wxTE_PASSWORD);
    AddButtonRow(this, sizer, 5, 5, 1);
    // The event comes from the check box and travels up to the dialog as a command event, where
    // the id picks out this box.
    Bind(wxEVT_CHECKBOX, &ProfileDlg_SaveAs::OnEncrypt, this, ID_ENCRYPT);
}

// Unchecking the box disables the password fields but leaves their text in place. A reader
// therefore has to go by encrypt, not by whether password is empty.
void ProfileDlg_SaveAs::OnEncrypt(wxCommandEvent&)
{
    passwordPanel->Enable(encrypt->IsChecked());
    // Refresh only marks the panel as needing a repaint; Update then paints it without waiting for
    // the event loop.
    passwordPanel->Refresh();
    passwordPanel->Update();
}

// --- Rename ----------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(ProfileDlg_Rename, wxDialog);

ProfileDlg_Rename::ProfileDlg_Rename(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool ProfileDlg_Rename::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ProfileDlg_Rename::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    AddLabel(this, sizer, "Profilname:");
    // The field is empty at first; a name to start from has to be put in after Create.
    name = AddField(this, sizer, ID_NAME);
    AddButtonRow(this, sizer, 5, 5, 1);
}

// --- Delete ----------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(ProfileDlg_Delete, wxDialog);

ProfileDlg_Delete::ProfileDlg_Delete(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool ProfileDlg_Delete::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ProfileDlg_Delete::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    AddLabel(this, sizer, "Zu löschende Profile auswählen:");
    // The list starts without entries (0, nullptr). With wxLB_EXTENDED several rows can be chosen
    // with Shift and Ctrl, so the choice is read with GetSelections, not GetSelection.
    profiles = new wxListBox(this, ID_LIST, wxDefaultPosition, wxSize(300, 187), 0, nullptr, wxLB_EXTENDED);
    // The list takes the extra height of an enlarged dialog, which is why the spacer below it has
    // a proportion of 0.
    sizer->Add(profiles, 1, wxGROW | wxALL, 5);
    AddButtonRow(this, sizer, 4, 3, 0);
}

// --- Password change -------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(ProfileDlg_ChangePass, wxDialog);

ProfileDlg_ChangePass::ProfileDlg_ChangePass(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool ProfileDlg_ChangePass::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ProfileDlg_ChangePass::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // Label and field of the old password are both kept in members, so the calling code can treat
    // them as a pair.
    oldLabel = AddLabel(this, sizer, "Altes Passwort:");
    oldPassword = AddField(this, sizer, ID_OLD, wxTE_PASSWORD);
    sizer->Add(new wxStaticLine(this, wxID_STATIC), 0, wxGROW | wxALL, 5);
    // An empty new password is a valid answer with a meaning of its own, so it must not be treated
    // as missing input.
    AddLabel(this, sizer, "Neues Passwort (oder leer, um den Passwortschutz\ndieses Profils aufzuheben):");
    newPassword = AddField(this, sizer, ID_NEW, wxTE_PASSWORD);
    AddLabel(this, sizer, "Passwort wiederholen:");
    repeat = AddField(this, sizer, ID_REPEAT, wxTE_PASSWORD);
    AddButtonRow(this, sizer, 5, 5, 0);
}

// --- Password query --------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(ProfileDlg_QueryPasswd, wxDialog);

ProfileDlg_QueryPasswd::ProfileDlg_QueryPasswd(wxWindow* parent, wxWindowID id, const wxString& caption,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool ProfileDlg_QueryPasswd::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    return BuildDialog(this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ProfileDlg_QueryPasswd::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // The X is no message for the user: the text naming the profile has to be set through message
    // before the dialog is shown.
    message = AddLabel(this, sizer, "X");
    password = AddField(this, sizer, ID_PASSWORD, wxTE_PASSWORD);
    AddButtonRow(this, sizer, 5, 5, 1);
    Bind(wxEVT_BUTTON, &ProfileDlg_QueryPasswd::OnOk, this, wxID_OK);
}

// Skip passes the click on to wxDialog's own OK handling, which ends the modal loop with wxID_OK.
// Without it this handler would consume the event and the button would not close the dialog.
void ProfileDlg_QueryPasswd::OnOk(wxCommandEvent& event)
{
    event.Skip();
}
