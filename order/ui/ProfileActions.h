// The main window's profile commands: the sequences that create, save,
// delete, rename and protect customer profiles through the profile dialogs,
// and the password query of a protected profile. The window offers its
// order form through ProfileForm and calls these from its profile choice
// ("-- Profilverwaltung --" and the actions 1 to 4) and from its change of
// profile.
#pragma once

#include "ui/DialogPrompts.h"

#include <wx/arrstr.h>

namespace Expr {
class Context;
}
class UserProfile;

// What the sequences need of the order form.
class ProfileForm {
public:
    // Copies the form into the profile.
    virtual void ToProfile(UserProfile& profile) = 0;
    // Shows the profile in the form.
    virtual void FromProfile(UserProfile& profile) = 0;
    // Makes the stored profile index - 1 current, asking first about
    // unsaved data when ask is set; false when the user cancels.
    virtual bool ChangeToProfile(int index, bool ask) = 0;
    // Refills the profile choice from STORED-PROFILES.
    virtual void UpdateProfileChoices() = 0;

protected:
    ~ProfileForm() = default;
};

// The entries of the profile choice, translated; entry 0 is the title.
wxArrayString ProfileChoiceEntries();

// Runs action 1 to 4 of the profile choice (other numbers do nothing).
void RunProfileAction(Expr::Context& context, ProfileForm& form, int action,
                      const DialogPrompts& prompts = DialogPrompts());

// Action 1: the form's data as a new profile under a name (suggested by
// NewProfileName), optionally with a password; stored and made current.
// The same dialog comes again after an empty name or a password mismatch.
void CreateProfileFromForm(Expr::Context& context, ProfileForm& form, const DialogPrompts& prompts = DialogPrompts());

// When a change of profile leaves unnamed changed data: asks whether to
// save it; Yes names it (a new dialog after every error) and stores it.
// False only for Cancel, which stops the change.
bool SaveUnsavedFormData(Expr::Context& context, UserProfile& profile, const DialogPrompts& prompts = DialogPrompts());

// Action 2: deletes the selected stored profiles; the form and the choice
// are refreshed after OK and Cancel alike.
void DeleteProfiles(Expr::Context& context, ProfileForm& form, const DialogPrompts& prompts = DialogPrompts());

// Action 3: stores the form's data under a new name (a non-empty one that
// differs from the old), dropping the stored profile of the old name.
void RenameCurrentProfile(Expr::Context& context, ProfileForm& form, const DialogPrompts& prompts = DialogPrompts());

// Action 4: sets, changes or (with an empty new password) removes the
// password of the current profile, after checking the old one.
void ChangeProfilePassword(Expr::Context& context, const DialogPrompts& prompts = DialogPrompts());

// Unpacks the profile, asking for its password while an empty one (or the
// one typed) does not open it; false when the user cancels. A profile of
// the sealed form is not tried with the empty password first (no password
// of that form is empty, and each try costs the key's derivation); after a
// try that fails the prompt says "Das Passwort ist falsch oder das Profil
// wurde verändert". A stored profile of the Blowfish form that opens is
// stored again in the sealed form at once, and the user is told so.
bool UnpackProfileAsking(Expr::Context& context, UserProfile& profile, const DialogPrompts& prompts = DialogPrompts());
