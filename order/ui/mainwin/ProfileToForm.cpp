// Showing a customer profile in the order form: its addresses, payment
// method, card and direct-debit data and its own parcel-service account. The
// profile keeps its texts escaped; the form shows them decoded.
#include "ui/mainwin/MainWin.h"

#include "ui/OrderApp.h"

#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"

void MainWin::FromProfile(UserProfile& profile)
{
    if (!formReady_)
        return;
    // What the form shows of a profile is no edit of it.
    showingProfile_ = true;
    const struct Showing {
        bool& flag;
        ~Showing() { flag = false; }
    } showing{showingProfile_};
    shownProfileName_ = profile.profileName;

    addresses_.ShowProfile(profile);
    payment_.ShowProfile(profile);
    shipping_.ShowProfile(profile);
}

UserProfile* MainWin::SyncCurrentProfile()
{
    UserProfile* profile = AsUserProfile(wxGetApp().GetContext()->FindValue(u"CURRENT-PROFILE"));
    if (profile == nullptr)
        return nullptr;
    ToProfile(*profile);
    if (formChangedProfile_) {
        FromProfile(*profile);
        formChangedProfile_ = false;
    }
    return profile;
}
