// The profile rows of the pages "Adressen" and "Zahlungsweise" and the form
// as a customer profile: the two profile choices and the two management
// choices beside them, showing a profile in the pages and reading them back,
// switching profiles with their questions, and the edits of a stored profile
// kept as they are made. It is the form the profile actions act on.
#pragma once

#include "ui/ProfileActions.h"

#include <array>
#include <cstdint>

#include <wx/string.h>

class MainWin;
class UserProfile;
class wxBoxSizer;
class wxChoice;
class wxCommandEvent;
class wxPanel;

class ProfileRows : public ProfileForm {
public:
    // Binds the two profile choices and the two management choices of the
    // window.
    explicit ProfileRows(MainWin& window);

    // The profile row of "Adressen" (row 0) and "Zahlungsweise" (row 1):
    // the profile choice, the management choice and the page's buttons.
    wxBoxSizer* MakeRow(wxPanel* parent, int row, int page);
    // Both management choices on their heading "-- Profilverwaltung --".
    void SelectManagementHeadings();
    // Every field, choice and box of the two pages reports its edits
    // (OnFieldEdited).
    void WatchEdits(wxPanel* addressPage, wxPanel* paymentPage);

    // Shows the profile in every control of the form: texts decoded, the
    // stored countries and regions selected, the payment method and, away
    // from the home site, the card data. Nothing before the window is ready.
    void FromProfile(UserProfile& profile) override;
    // Reads the form into the profile: texts escaped (not the card number,
    // which keeps its digits only, nor the check number), IBAN and BIC
    // without blanks in capitals; at the home site no card field. Marks the
    // profile dirty when that changed it (never clears the mark) and keeps
    // whether it did (FormChangedProfile). Nothing before the window is
    // ready.
    void ToProfile(UserProfile& profile) override;
    // Refills both profile choices: "Kein Profil", then the names of
    // STORED-PROFILES in order; selects the stored profile of the current
    // one's name (the last of equal names), "Kein Profil" for none. Raises
    // "Invalid STORED-PROFILES" at an element that is no profile.
    void UpdateProfileChoices() override;
    // Makes the stored profile index - 1 current (0 "Kein Profil", < 0 the
    // current one again), asking first about unsaved data when ask is set
    // and for the password of a protected profile. False when the customer
    // cancelled a question or the password prompt.
    bool ChangeToProfile(int index, bool ask) override;

    // Whether the last ToProfile changed the profile.
    bool FormChangedProfile() const { return formChangedProfile_; }
    // When the last ToProfile changed the profile: the change forgotten and
    // the profile shown again (the texts as the profile stores them).
    // Whether it did.
    bool ShowAgainIfChanged(UserProfile& profile);
    // Stores the form into CURRENT-PROFILE and, when that changed it, shows
    // the profile again (how a copied address reaches its disabled block).
    // The profile; null when there is none.
    UserProfile* SyncCurrentProfile();

    // Runs the management entry (1 to 4) over the form; others do nothing.
    void ManageProfiles(std::int32_t entry);
    // Writes the profiles file as the profiles are now (the stored ones, the
    // current one marked); a failure is logged by the writer.
    void KeepProfiles();
    // The form goes into the current profile; when that is a stored profile
    // and has changes, they are stored and the profiles file written at
    // once, so that no edit waits for a question. The form of no profile,
    // a profile not stored, and the form while a profile is being shown are
    // left as they are.
    void KeepProfileEdit();

    // The profile choice (0 on "Adressen", 1 on "Zahlungsweise") and the
    // management choice beside it.
    wxChoice* GetProfileChoice(int row) const { return profileChoices_[row]; }
    wxChoice* GetManagementChoice(int row) const { return managementChoices_[row]; }

private:
    // Either profile choice: switches to the chosen entry, asking; a
    // refused switch puts both choices back on the current profile.
    void OnProfileChoice(wxCommandEvent& event);
    // Either management choice: the entry's operation, then the heading
    // "-- Profilverwaltung --" selected again.
    void OnManagementChoice(wxCommandEvent& event);
    // A field, choice or box of the pages "Adressen" and "Zahlungsweise"
    // changed by the customer: once the event's own handlers are done, the
    // edit is kept (KeepProfileEdit). The profile choices and the
    // management choices are no edit.
    void OnFieldEdited(wxCommandEvent& event);
    // Gives the profile choice the width of its longest entry, 100 pixels at
    // least, and lays its row out again.
    void FitProfileChoice(wxChoice* choice);

    MainWin& window_;
    std::array<wxChoice*, 2> profileChoices_{};
    std::array<wxChoice*, 2> managementChoices_{};
    bool formChangedProfile_ = false;
    // While FromProfile fills the form; a kept edit waiting for its turn.
    bool showingProfile_ = false;
    bool profileEditPending_ = false;
    // The name of the profile the form shows, which ToProfile gives the
    // profile it fills.
    wxString shownProfileName_;
};
