/*
 * Opens the help, the FAQ page or the about box, using the dialog host and the settings of the
 * frame.
 */
#include "MainWin/HelpCommands.h"

#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/MainWin.h"
#include "dlgOther/Common/DialogHost.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/InfoDlg.h"

#include "Other/GlobalSettings.h"
#include "UI/HelpController.h"

#include <wx/intl.h>

void HelpCommands::BindActions(ActionBindings& bindings)
{
    bindings.Bind(Cmd::Help, *this, &HelpCommands::OnHelp);
    bindings.Bind(Cmd::Faq, *this, &HelpCommands::OnFaq);
    bindings.Bind(wxID_ABOUT, *this, &HelpCommands::OnAbout);
}

void HelpCommands::OnHelp(wxCommandEvent&)
{
    // Without a help controller the command does nothing.
    if (const HelpController* help = frame_.Dialogs().Help())
        help->OpenContext("plw_welcome");
}

void HelpCommands::OnFaq(wxCommandEvent&)
{
    OpenSupportPage(frame_.Settings(), SupportFaq);
}

void HelpCommands::OnAbout(wxCommandEvent&)
{
    // FromUTF8 keeps the umlaut intact whatever the locale; a garbled key would find no
    // translation. The dialog can live on the stack because ShowModal returns only once it is
    // closed.
    hvnInfoDlg about(frame_.Dialogs(), frame_.Settings(), &frame_, InfoDialogId::Dialog,
                     wxGetTranslation(wxString::FromUTF8("Info über Platewright")), wxDefaultPosition, wxDefaultSize,
                     wxSIMPLE_BORDER | wxTAB_TRAVERSAL);
    about.ShowModal();
}
