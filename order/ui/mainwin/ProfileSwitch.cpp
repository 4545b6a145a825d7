// Making a profile the form's profile: first the questions about changed
// data, then the password of a protected profile, then the switch.
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"
#include "ui/ProfileActions.h"

#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Object.h"

#include <wx/msgdlg.h>

bool MainWin::ChangeToProfile(int index, bool ask)
{
    Expr::Context& context = *GetExprContext();
    UserProfile* current = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    if (current == nullptr)
        return true;
    // The form holds no profile fields of its own yet: what it shows is the
    // current profile.
    UserProfile formProfile(*current);
    UserProfile target(formProfile);
    if (index >= 1) {
        const UserProfile* stored = AsUserProfile(GetStoredProfile(context, index - 1));
        if (stored == nullptr)
            return true;
        target = *stored;
    } else if (index == 0 && !formProfile.profileName.empty()) {
        target = UserProfile(context, wxString());
    }

    if (ask && formProfile.dirty) {
        if (!formProfile.profileName.empty()) {
            const int answer = wxMessageBox(TranslatedText("Geänderte Profildaten speichern?"),
                                            TranslatedText("Profil verändert"), wxYES_NO | wxCANCEL | wxICON_QUESTION);
            if (answer == wxCANCEL)
                return false;
            if (answer == wxYES)
                StoreProfile(context, formProfile);
            else
                formProfile = *current;
        } else {
            if (!SaveUnsavedFormData(context, formProfile))
                return false;
            formProfile.dirty = false;
        }
    }

    if (formProfile.profileName == target.profileName)
        return true;
    if (!UnpackProfileAsking(context, target))
        return false;
    if (ask && !formProfile.profileName.empty())
        StoreProfile(context, formProfile);
    context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), Expr::New<UserProfile>(target));
    UpdatePromotion(false);
    UpdateValues();
    return true;
}
