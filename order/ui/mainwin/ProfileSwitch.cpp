// Making a profile the form's profile: first the questions about changed
// data, then the password of a protected profile, then the switch; and the
// two profile choices that offer the stored profiles.
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/ProfileRows.h"

#include "ui/DialogPrompts.h"
#include "ui/ProfileActions.h"

#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Object.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/msgdlg.h>

void ProfileRows::UpdateProfileChoices()
{
    Expr::Context& context = window_.Interpreter();
    const UserProfile* current = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    const std::array<wxChoice*, 2> choices = {profileChoices_[0], profileChoices_[1]};
    for (wxChoice* choice : choices)
        if (choice != nullptr) {
            choice->Clear();
            choice->Append(TranslatedText("Kein Profil"));
        }
    int selection = 0;
    int position = 1;
    for (Expr::Object* rest = context.FindValue(u"STORED-PROFILES"); Expr::IsCons(rest);
         rest = Expr::Cdr(rest), ++position) {
        const UserProfile* stored = AsUserProfile(Expr::Car(rest));
        if (stored == nullptr)
            throw Expr::EvalError(u"Invalid STORED-PROFILES");
        for (wxChoice* choice : choices)
            if (choice != nullptr)
                choice->Append(stored->profileName);
        if (current != nullptr && stored->profileName == current->profileName)
            selection = position;
    }
    for (wxChoice* choice : choices)
        if (choice != nullptr) {
            choice->SetSelection(selection);
            FitProfileChoice(choice);
        }
}

void ProfileRows::FitProfileChoice(wxChoice* choice)
{
    // At least its 100 pixels, wider where a profile's name needs it.
    choice->InvalidateBestSize();
    const int width = std::max(window_.FromDIP(100), choice->GetBestSize().x);
    if (choice->GetMinSize().x == width)
        return;
    choice->SetMinSize(wxSize(width, -1));
    choice->SetSize(wxSize(width, choice->GetSize().y));
    choice->GetParent()->Layout();
}

void ProfileRows::OnProfileChoice(wxCommandEvent& event)
{
    auto* choice = wxDynamicCast(event.GetEventObject(), wxChoice);
    const int selection = choice != nullptr ? choice->GetSelection() : event.GetInt();
    if (selection == wxNOT_FOUND)
        return;
    if (!ChangeToProfile(selection, true))
        UpdateProfileChoices();
}

bool ProfileRows::ChangeToProfile(int index, bool ask)
{
    Expr::Context& context = window_.Interpreter();
    const DialogPrompts& prompts = window_.GetPrompts();
    UserProfile* current = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    if (current == nullptr)
        return true;
    // The form's data in a copy: it carries the shown profile's name and is
    // dirty when the form differs from the current profile.
    UserProfile formProfile(*current);
    ToProfile(formProfile);
    UserProfile target(formProfile);
    if (index >= 1) {
        // Indices past the list come from no choice of the window: nothing
        // to switch to.
        const UserProfile* stored = AsUserProfile(GetStoredProfile(context, index - 1));
        if (stored == nullptr)
            return true;
        target = *stored;
    } else if (index == 0 && !formProfile.profileName.empty()) {
        target = UserProfile(context, wxString());
    }

    // What is stored reaches the disk at once, not only when the window
    // closes.
    bool stored = false;
    if (ask && formProfile.dirty) {
        if (!formProfile.profileName.empty()) {
            const int answer =
                prompts.messageBox(TranslatedText("Geänderte Profildaten speichern?"),
                                   TranslatedText("Profil verändert"), wxYES_NO | wxCANCEL | wxICON_QUESTION);
            if (answer == wxCANCEL)
                return false;
            if (answer == wxYES) {
                StoreProfile(context, formProfile);
                stored = true;
            } else {
                formProfile = *AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
            }
        } else {
            if (!SaveUnsavedFormData(context, formProfile, prompts))
                return false;
            stored = true;
            formProfile.dirty = false;
        }
    }

    // Staying (the close among others): the form's profile, under the name a
    // question may just have given it.
    if (index < 0)
        target = formProfile;
    if (formProfile.profileName == target.profileName) {
        if (stored) {
            // A profile the questions made is the current one from now on,
            // and so the one the next start opens.
            const UserProfile* now = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
            if (now == nullptr || now->profileName != formProfile.profileName) {
                context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), Expr::New<UserProfile>(formProfile));
                UpdateProfileChoices();
            }
            KeepProfiles();
        }
        return true;
    }
    if (!UnpackProfileAsking(context, target, prompts)) {
        if (stored)
            KeepProfiles();
        return false;
    }
    if (ask && !formProfile.profileName.empty())
        StoreProfile(context, formProfile);
    context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), Expr::New<UserProfile>(target));
    FromProfile(target);
    window_.Basket().UpdatePromotion(false);
    // The shipping choice shows the new profile's method, so that the next
    // reading of the form keeps it.
    window_.UpdateShippingTypes();
    UpdateProfileChoices();
    window_.UpdateValues();
    window_.Check().ResetFieldColours();
    KeepProfiles();
    return true;
}
