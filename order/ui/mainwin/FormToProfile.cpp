// Reading the order form back into a customer profile, and whether that
// changed it. Texts are stored escaped, except the profile's name, the card
// number (its digits only), the card's check number and the shipping
// method's code.
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/ProfileRows.h"

#include "Basket/UserProfile.h"

void ProfileRows::ToProfile(UserProfile& profile)
{
    if (!window_.IsFormReady())
        return;
    const UserProfile before(profile);
    profile.profileName = shownProfileName_;

    window_.Addresses().ReadProfile(profile);
    window_.Payment().ReadProfile(profile);
    // The shipping method's code, and the own parcel-service account. A
    // choice without a selection (not filled yet for this profile) leaves
    // the profile's method as it is: the shipping page selects it, or
    // clears it where the method is not on offer.
    window_.Shipping().ReadProfile(profile);

    formChangedProfile_ = profile != before;
    if (formChangedProfile_)
        profile.dirty = true;
}
