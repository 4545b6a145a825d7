#include "ui/ProfileActions.h"

#include "ui/ProfileDialogs.h"

#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

UserProfile* CurrentProfile(Expr::Context& context)
{
    return AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
}

void Tell(const DialogPrompts& prompts, const char* message, const wxString& caption)
{
    prompts.messageBox(TranslatedText(message), caption, wxOK);
}

void TellEmptyName(const DialogPrompts& prompts)
{
    Tell(prompts, "Bitte geben Sie einen Profilnamen an.", TranslatedText("Profilname fehlt"));
}

void TellPasswordMismatch(const DialogPrompts& prompts)
{
    Tell(prompts, "Paßwörter stimmen nicht überein, bitte nochmal eingeben.",
         TranslatedText("Paßwörter stimmen nicht überein"));
}

// Whether a stored profile bears the name.
bool IsStored(Expr::Context& context, const wxString& name)
{
    for (int index = 0;; ++index) {
        const UserProfile* stored = AsUserProfile(GetStoredProfile(context, index));
        if (stored == nullptr)
            return false;
        if (stored->profileName == name)
            return true;
    }
}

// Whether the box is checked and the two fields differ.
bool PasswordsDiffer(const ProfileDlg_SaveAs& dialog)
{
    return dialog.encrypt->IsChecked() && dialog.password->GetValue() != dialog.repeat->GetValue();
}

// The password that protects the saved profile, empty for none.
wxString ChosenPassword(const ProfileDlg_SaveAs& dialog)
{
    return dialog.encrypt->IsChecked() ? dialog.password->GetValue() : wxString();
}

// The profile just stored, in the open form it had before it was packed
// (its key open), becomes the current one and is shown: the customer who
// has just typed its password is not asked for it again.
void MakeCurrent(Expr::Context& context, ProfileForm& form, const UserProfile& open)
{
    UserProfile* current = NewUserProfile(context, wxString());
    *current = open;
    current->dirty = false;
    current->initstring.clear();
    current->keystring.clear();
    current->ivstring.clear();
    context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), current);
    form.FromProfile(*current);
    form.UpdateProfileChoices();
}

} // namespace

wxArrayString ProfileChoiceEntries()
{
    wxArrayString entries;
    for (const char* text : {"-- Profilverwaltung --", "Daten als neues Profil speichern", "Profile löschen",
                             "Aktuelles Profil umbenennen", "Passwort setzen oder ändern"})
        entries.Add(TranslatedText(text));
    return entries;
}

void RunProfileAction(Expr::Context& context, ProfileForm& form, int action, const DialogPrompts& prompts)
{
    switch (action) {
    case 1:
        CreateProfileFromForm(context, form, prompts);
        break;
    case 2:
        DeleteProfiles(context, form, prompts);
        break;
    case 3:
        RenameCurrentProfile(context, form, prompts);
        break;
    case 4:
        ChangeProfilePassword(context, prompts);
        break;
    default:
        break;
    }
}

void CreateProfileFromForm(Expr::Context& context, ProfileForm& form, const DialogPrompts& prompts)
{
    ProfileDlg_SaveAs dialog(prompts.parent, wxID_ANY, TranslatedText("Profil anlegen"));
    dialog.name->SetValue(NewProfileName(context));
    dialog.name->SetFocus();
    dialog.heading->SetLabel(TranslatedText("Profil unter folgendem Namen anlegen\n(existiert bereits ein Profil mit "
                                            "diesem Namen, wird es ersetzt)."));
    dialog.GetSizer()->SetSizeHints(&dialog);
    for (;;) {
        if (prompts.showModal(dialog) != wxID_OK)
            return;
        const bool differ = PasswordsDiffer(dialog);
        if (differ)
            TellPasswordMismatch(prompts);
        if (dialog.name->GetValue().empty()) {
            TellEmptyName(prompts);
            continue;
        }
        if (!differ)
            break;
    }
    UserProfile profile(context, wxString());
    form.ToProfile(profile);
    profile.profileName = dialog.name->GetValue();
    const wxString password = ChosenPassword(dialog);
    if (!password.empty())
        profile.SetPassword(context, password);
    const UserProfile open(profile);
    StoreProfile(context, profile);
    MakeCurrent(context, form, open);
}

bool SaveUnsavedFormData(Expr::Context& context, UserProfile& profile, const DialogPrompts& prompts)
{
    const int answer = prompts.messageBox(TranslatedText("Möchten Sie die eingegebenen Daten als Profil speichern?"),
                                          TranslatedText("Eingegebene Daten speichern"), wxYES_NO | wxCANCEL);
    if (answer == wxCANCEL)
        return false;
    if (answer != wxYES)
        return true;
    wxString password;
    for (;;) {
        ProfileDlg_SaveAs dialog(prompts.parent, ProfileDlg_SaveAs::ID_SAVE_UNSAVED,
                                 TranslatedText("Profildaten speichern"));
        dialog.name->SetValue(NewProfileName(context));
        dialog.name->SetFocus();
        if (prompts.showModal(dialog) != wxID_OK)
            return true;
        if (dialog.name->GetValue().empty()) {
            TellEmptyName(prompts);
            continue;
        }
        profile.profileName = dialog.name->GetValue();
        if (!PasswordsDiffer(dialog)) {
            password = ChosenPassword(dialog);
            break;
        }
        TellPasswordMismatch(prompts);
    }
    if (!password.empty())
        profile.SetPassword(context, password);
    StoreProfile(context, profile);
    return true;
}

void DeleteProfiles(Expr::Context& context, ProfileForm& form, const DialogPrompts& prompts)
{
    ProfileDlg_Delete dialog(prompts.parent, ProfileDlg_Delete::ID_DIALOG, TranslatedText("Profil löschen"));
    for (int index = 0;; ++index) {
        const UserProfile* stored = AsUserProfile(GetStoredProfile(context, index));
        if (stored == nullptr)
            break;
        dialog.profiles->Append(stored->profileName);
    }
    if (prompts.showModal(dialog) == wxID_OK) {
        wxArrayInt selected;
        dialog.profiles->GetSelections(selected);
        for (int index : selected)
            DeleteStoredProfile(context, dialog.profiles->GetString(index));
    }
    form.FromProfile(*CurrentProfile(context));
    form.UpdateProfileChoices();
}

void RenameCurrentProfile(Expr::Context& context, ProfileForm& form, const DialogPrompts& prompts)
{
    UserProfile copy(*CurrentProfile(context));
    const wxString oldName = copy.profileName;
    ProfileDlg_Rename dialog(prompts.parent, ProfileDlg_Rename::ID_DIALOG, TranslatedText("Profil umbenennen"));
    dialog.name->SetValue(oldName);
    if (prompts.showModal(dialog) != wxID_OK)
        return;
    const wxString newName = dialog.name->GetValue();
    if (newName.empty() || newName == oldName)
        return;
    form.ToProfile(copy);
    if (!oldName.empty())
        DeleteStoredProfile(context, oldName);
    copy.profileName = newName;
    const UserProfile open(copy);
    StoreProfile(context, copy);
    MakeCurrent(context, form, open);
}

void ChangeProfilePassword(Expr::Context& context, const DialogPrompts& prompts)
{
    UserProfile copy(*CurrentProfile(context));
    if (copy.profileName.empty()) {
        Tell(prompts, "Bitte speichern Sie die Daten zuerst als Profil.", "Message");
        return;
    }
    ProfileDlg_ChangePass dialog(prompts.parent, ProfileDlg_ChangePass::ID_DIALOG,
                                 TranslatedText("Passwort setzen/ändern"));
    dialog.oldLabel->Enable(copy.has_key);
    dialog.oldPassword->Enable(copy.has_key);
    (copy.has_key ? dialog.oldPassword : dialog.newPassword)->SetFocus();
    while (prompts.showModal(dialog) == wxID_OK) {
        if (copy.has_key && !copy.CheckPassword(dialog.oldPassword->GetValue())) {
            prompts.messageBox(wxString::Format(TranslatedText("Falsches Passwort für Profil %s,\nbitte versuchen Sie "
                                                               "es erneut oder brechen Sie ab."),
                                                copy.profileName),
                               TranslatedText("Passwortfehler"), wxOK);
            dialog.oldPassword->SetFocus();
            continue;
        }
        dialog.oldPassword->Disable();
        if (dialog.newPassword->GetValue() == dialog.repeat->GetValue()) {
            copy.SetPassword(context, dialog.newPassword->GetValue());
            // The current profile keeps its new key open: what is changed
            // later is sealed under it when it is stored.
            const UserProfile open(copy);
            StoreProfile(context, copy);
            UserProfile* current = NewUserProfile(context, wxString());
            *current = open;
            current->dirty = false;
            context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), current);
            return;
        }
        Tell(prompts, "Neues Passwort stimmt nicht mit Wiederholung überein.", "Message");
        dialog.newPassword->SetFocus();
    }
}

bool UnpackProfileAsking(Expr::Context& context, UserProfile& profile, const DialogPrompts& prompts)
{
    const bool sealed = profile.has_key && !profile.key_decrypted && profile.passwordForm == UserProfile::kSealedForm;
    wxString tried;
    bool opened = !sealed && profile.Unpack(context, tried);
    while (!opened) {
        ProfileDlg_QueryPasswd dialog(prompts.parent, ProfileDlg_QueryPasswd::ID_DIALOG,
                                      TranslatedText("Passwort für Profildaten eingeben"));
        const char* message = tried.empty() ? "Profil '%s' ist verschlüsselt,\nbitte Passwort eingeben:"
                                            : "Profil '%s': Das Passwort ist falsch oder das Profil wurde "
                                              "verändert.\nVersuchen Sie es erneut oder brechen Sie ab.";
        dialog.message->SetLabel(wxString::Format(TranslatedText(message), profile.profileName));
        dialog.GetSizer()->SetSizeHints(&dialog);
        dialog.Layout();
        dialog.password->SetFocus();
        // In front of every window, with the keyboard focus in its field,
        // also when it opens as the program starts.
        dialog.Bind(wxEVT_SHOW, [&dialog](wxShowEvent& event) {
            event.Skip();
            if (event.IsShown())
                dialog.CallAfter([&dialog] {
                    dialog.Raise();
                    dialog.password->SetFocus();
                });
        });
        if (prompts.showModal(dialog) != wxID_OK)
            return false;
        tried = dialog.password->GetValue();
        opened = profile.Unpack(context, tried);
    }
    if (profile.has_key && profile.passwordForm == UserProfile::kBlowfishForm &&
        IsStored(context, profile.profileName)) {
        UserProfile resealed(profile);
        StoreProfile(context, resealed);
        prompts.messageBox(wxString::Format(TranslatedText("Das Profil '%s' ist in der Form früherer Versionen "
                                                           "gespeichert, die sein Passwort und seine Daten nur schwach "
                                                           "schützt. Es wird von nun an in einer neuen, sicheren Form "
                                                           "gespeichert, die frühere Versionen des Programms nicht "
                                                           "öffnen können."),
                                            profile.profileName),
                           TranslatedText("Profilschutz"), wxOK | wxICON_INFORMATION);
    }
    return true;
}
