// Making a profile the form's profile, with the question about unsaved
// changes of a named profile first.
#include "ui/mainwin/MainWin.h"

#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Object.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

// The element of STORED-PROFILES at the position (from 0); null when the
// list is shorter or the element is no profile.
UserProfile* StoredProfileAt(Expr::Context& context, int position)
{
    Expr::Object* cell = context.FindValue(u"STORED-PROFILES");
    for (int i = 0; i < position && Expr::IsCons(cell); ++i)
        cell = Expr::Cdr(cell);
    return Expr::IsCons(cell) ? AsUserProfile(Expr::Car(cell)) : nullptr;
}

} // namespace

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
        UserProfile* stored = StoredProfileAt(context, index - 1);
        if (stored == nullptr)
            return true;
        target = *stored;
    } else if (index == 0 && !formProfile.profileName.empty()) {
        target = UserProfile(context, wxString());
    }

    if (ask && formProfile.dirty && !formProfile.profileName.empty()) {
        const int answer = wxMessageBox(wxGetTranslation(wxString::FromUTF8("Geänderte Profildaten speichern?")),
                                        wxGetTranslation(wxString::FromUTF8("Profil verändert")),
                                        wxYES_NO | wxCANCEL | wxICON_QUESTION);
        if (answer == wxCANCEL)
            return false;
        if (answer == wxYES)
            StoreProfile(context, formProfile);
        else
            formProfile = *current;
    }

    if (formProfile.profileName == target.profileName)
        return true;
    // A profile protected by a password stays closed until it can be asked
    // for; switching to it is refused like a cancelled prompt.
    if (!target.Unpack(context, wxString()))
        return false;
    if (ask && !formProfile.profileName.empty())
        StoreProfile(context, formProfile);
    context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), Expr::New<UserProfile>(target));
    UpdatePromotion(false);
    UpdateValues();
    return true;
}
