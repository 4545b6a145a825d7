// The profile row that ends the pages "Adressen" and "Zahlungsweise": the
// profile choice, the management choice with its four operations (save as
// new, delete, rename, password) and the page buttons; and the edits of a
// stored profile, kept as they are made.
#include "ui/mainwin/ProfileRows.h"
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"
#include "ui/ProfileActions.h"

#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

ProfileRows::ProfileRows(MainWin& window) : window_(window)
{
    for (const int id : {MainWinIds::kProfileChoiceId, MainWinIds::kPaymentProfileChoiceId})
        window_.Bind(wxEVT_CHOICE, &ProfileRows::OnProfileChoice, this, id);
    for (const int id : {MainWinIds::kProfileManagementId, MainWinIds::kPaymentProfileManagementId})
        window_.Bind(wxEVT_CHOICE, &ProfileRows::OnManagementChoice, this, id);
}

wxBoxSizer* ProfileRows::MakeRow(wxPanel* parent, int row, int page)
{
    const int border = window_.FromDIP(5);
    const int flags = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(new wxStaticText(parent, wxID_STATIC, TranslatedText("Ausgewähltes Benutzerprofil:")), 0, flags, border);
    profileChoices_[row] =
        new wxChoice(parent, row == 0 ? MainWinIds::kProfileChoiceId : MainWinIds::kPaymentProfileChoiceId,
                     wxDefaultPosition, window_.FromDIP(wxSize(100, -1)));
    sizer->Add(profileChoices_[row], 0, flags, border);
    sizer->Add(window_.FromDIP(5), window_.FromDIP(5), 0, flags, border);
    managementChoices_[row] =
        new wxChoice(parent, row == 0 ? MainWinIds::kProfileManagementId : MainWinIds::kPaymentProfileManagementId,
                     wxDefaultPosition, wxDefaultSize, ProfileChoiceEntries());
    managementChoices_[row]->SetSelection(0);
    sizer->Add(managementChoices_[row], 0, flags, border);
    sizer->Add(window_.FromDIP(row == 0 ? 10 : 5), window_.FromDIP(5), 1, flags, border);
    sizer->Add(window_.MakePageButtons(parent, page), 0, flags, border);
    return sizer;
}

void ProfileRows::SelectManagementHeadings()
{
    for (wxChoice* choice : managementChoices_)
        choice->SetSelection(0);
}

void ProfileRows::WatchEdits(wxPanel* addressPage, wxPanel* paymentPage)
{
    for (wxPanel* page : {addressPage, paymentPage}) {
        page->Bind(wxEVT_TEXT, &ProfileRows::OnFieldEdited, this);
        page->Bind(wxEVT_CHOICE, &ProfileRows::OnFieldEdited, this);
        page->Bind(wxEVT_CHECKBOX, &ProfileRows::OnFieldEdited, this);
        page->Bind(wxEVT_COMBOBOX, &ProfileRows::OnFieldEdited, this);
    }
}

void ProfileRows::ManageProfiles(std::int32_t entry)
{
    RunProfileAction(window_.Interpreter(), *this, entry, window_.GetPrompts());
    // Made, deleted, renamed or protected: on disk at once.
    if (entry >= 1 && entry <= 4)
        KeepProfiles();
}

void ProfileRows::KeepProfiles()
{
    WriteProfilesFile(window_.Interpreter());
}

void ProfileRows::OnFieldEdited(wxCommandEvent& event)
{
    event.Skip();
    const int id = event.GetId();
    if (id == MainWinIds::kProfileChoiceId || id == MainWinIds::kPaymentProfileChoiceId ||
        id == MainWinIds::kProfileManagementId || id == MainWinIds::kPaymentProfileManagementId ||
        !window_.IsFormReady() || showingProfile_)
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
    window_.CallAfter([this] {
        profileEditPending_ = false;
        KeepProfileEdit();
    });
}

void ProfileRows::KeepProfileEdit()
{
    if (!window_.IsFormReady() || showingProfile_)
        return;
    Expr::Context& context = window_.Interpreter();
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

void ProfileRows::OnManagementChoice(wxCommandEvent& event)
{
    auto* choice = wxDynamicCast(event.GetEventObject(), wxChoice);
    if (choice == nullptr)
        return;
    ManageProfiles(choice->GetSelection());
    choice->SetSelection(0);
}
