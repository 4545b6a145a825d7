// The profile row that ends the pages "Adressen" and "Zahlungsweise": the
// profile choice, the management choice with its four operations (save as
// new, delete, rename, password) and the page buttons.
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"
#include "ui/ProfileActions.h"

#include "Basket/ProfilesFile.h"

#include "Interpreter/Core/Application.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxBoxSizer* MainWin::MakeProfileRow(wxPanel* parent, int row, int page)
{
    const int border = FromDIP(5);
    const int flags = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(new wxStaticText(parent, wxID_STATIC, TranslatedText("Ausgewähltes Benutzerprofil:")), 0, flags, border);
    profileChoices_[row] = new wxChoice(parent, row == 0 ? kProfileChoiceId : kPaymentProfileChoiceId,
                                        wxDefaultPosition, FromDIP(wxSize(100, -1)));
    sizer->Add(profileChoices_[row], 0, flags, border);
    sizer->Add(FromDIP(5), FromDIP(5), 0, flags, border);
    managementChoices_[row] = new wxChoice(parent, row == 0 ? kProfileManagementId : kPaymentProfileManagementId,
                                           wxDefaultPosition, wxDefaultSize, ProfileChoiceEntries());
    managementChoices_[row]->SetSelection(0);
    sizer->Add(managementChoices_[row], 0, flags, border);
    sizer->Add(FromDIP(row == 0 ? 10 : 5), FromDIP(5), 1, flags, border);
    sizer->Add(MakePageButtons(parent, page), 0, flags, border);
    return sizer;
}

void MainWin::ManageProfiles(std::int32_t entry)
{
    RunProfileAction(*GetExprContext(), *this, entry, prompts_);
    // Made, deleted, renamed or protected: on disk at once.
    if (entry >= 1 && entry <= 4)
        KeepProfiles();
}

void MainWin::KeepProfiles()
{
    WriteProfilesFile(*GetExprContext());
}

void MainWin::OnProfileManagementChoice(wxCommandEvent& event)
{
    auto* choice = wxDynamicCast(event.GetEventObject(), wxChoice);
    if (choice == nullptr)
        return;
    ManageProfiles(choice->GetSelection());
    choice->SetSelection(0);
}
