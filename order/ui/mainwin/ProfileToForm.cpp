// Showing a customer profile in the order form: its addresses, payment
// method, card and direct-debit data and its own parcel-service account. The
// profile keeps its texts escaped; the form shows them decoded.
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/ProfileRows.h"

#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"

void ProfileRows::FromProfile(UserProfile& profile)
{
    if (!window_.IsFormReady())
        return;
    // What the form shows of a profile is no edit of it.
    showingProfile_ = true;
    const struct Showing {
        bool& flag;
        ~Showing() { flag = false; }
    } showing{showingProfile_};
    shownProfileName_ = profile.profileName;

    window_.Addresses().ShowProfile(profile);
    window_.Payment().ShowProfile(profile);
    window_.Shipping().ShowProfile(profile);
}

bool ProfileRows::ShowAgainIfChanged(UserProfile& profile)
{
    if (!formChangedProfile_)
        return false;
    formChangedProfile_ = false;
    FromProfile(profile);
    return true;
}

UserProfile* ProfileRows::SyncCurrentProfile()
{
    UserProfile* profile = AsUserProfile(window_.Interpreter().FindValue(u"CURRENT-PROFILE"));
    if (profile == nullptr)
        return nullptr;
    ToProfile(*profile);
    if (formChangedProfile_) {
        FromProfile(*profile);
        formChangedProfile_ = false;
    }
    return profile;
}
