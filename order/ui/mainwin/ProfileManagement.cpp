// The profile row that ends the pages "Adressen" and "Zahlungsweise": the
// profile choice, the management choice with its four operations (save as
// new, delete, rename, password) and the page buttons.
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"
#include "ui/ProfileActions.h"

#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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

void MainWin::OnProfileFieldEdited(wxCommandEvent& event)
{
    event.Skip();
    const int id = event.GetId();
    if (id == kProfileChoiceId || id == kPaymentProfileChoiceId || id == kProfileManagementId ||
        id == kPaymentProfileManagementId || !formReady_ || showingProfile_)
        return;
    // A text typed is kept with the key that typed it.
    if (event.GetEventType() == wxEVT_TEXT) {
        KeepProfileEdit();
        return;
    }
    // A choice or a box after the event's own handlers, which may change the
    // form further (a country's regions).
    if (profileEditPending_)
        return;
    profileEditPending_ = true;
    CallAfter([this] {
        profileEditPending_ = false;
        KeepProfileEdit();
    });
}

void MainWin::KeepProfileEdit()
{
    if (!formReady_ || showingProfile_)
        return;
    Expr::Context& context = *GetExprContext();
    UserProfile* current = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    if (current == nullptr || current->profileName.empty() || current->profileName != shownProfileName_)
        return;
    bool stored = false;
    for (Expr::Object* cell = context.FindValue(u"STORED-PROFILES"); Expr::IsCons(cell) && !stored;
         cell = Expr::Cdr(cell)) {
        const UserProfile* entry = AsUserProfile(Expr::Car(cell));
        stored = entry != nullptr && entry->profileName == current->profileName;
    }
    if (!stored)
        return;
    ToProfile(*current);
    if (!current->dirty)
        return;
    // The stored copy is sealed; the current profile keeps its key open for
    // the next edit.
    UserProfile copy(*current);
    StoreProfile(context, copy);
    current->dirty = false;
    KeepProfiles();
}

void MainWin::OnProfileManagementChoice(wxCommandEvent& event)
{
    auto* choice = wxDynamicCast(event.GetEventObject(), wxChoice);
    if (choice == nullptr)
        return;
    ManageProfiles(choice->GetSelection());
    choice->SetSelection(0);
}
