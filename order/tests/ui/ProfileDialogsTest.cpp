// The profile dialogs and the main window's profile sequences over a real
// interpreter with stored profiles: naming, saving unsaved data, deleting,
// renaming, password changes and the password query.
#include "ui/ProfileActions.h"
#include "ui/ProfileDialogs.h"

#include "Basket/BasketProgram.h"
#include "Basket/ProfileSeal.h"
#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"

#include "PWOrder/Crypto.h"

#include "DialogScript.h"
#include "GuiTestSupport.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using TestSupport::DialogScript;

const std::string kMismatch =
    "Paßwörter stimmen nicht überein: Paßwörter stimmen nicht überein, bitte nochmal eingeben.";
const std::string kNoName = "Profilname fehlt: Bitte geben Sie einen Profilnamen an.";

// The order form of the sequences: one field (the shipping method) and a
// record of the calls.
class RecordingForm : public ProfileForm {
public:
    // Writes the one field, so a stored profile that carries the method set by a test shows that
    // the form's data was taken over.
    void ToProfile(UserProfile& profile) override { profile.shippingMethod = method; }
    void FromProfile(UserProfile& profile) override { calls.push_back("from " + profile.profileName.utf8_string()); }
    // Records the request and reports success without switching anything. None of the expected
    // call lists holds a "change" entry, so the tests would notice an unwanted switch of profile.
    bool ChangeToProfile(int index, bool ask) override
    {
        calls.push_back("change " + std::to_string(index) + (ask ? " ask" : ""));
        return true;
    }
    void UpdateProfileChoices() override { calls.push_back("choice"); }

    // Tests set another method before an action, to tell data taken from the form at that moment
    // from this default.
    wxString method = "DHL";
    std::vector<std::string> calls;
};

class ProfileDialogsTest : public ::testing::Test {
protected:
    // The order of these members matters, as they are initialised in the order of declaration: the
    // interpreter is built over the program, and the context is a reference into the interpreter.
    BasketProgram program;
    TestSupport::Interpreter in{TestSupport::BasketHost(), program};
    Expr::Context& context = in.Context();
    RecordingForm form;
    // Stands in for the user: Then() queues what is done in the next dialog, "answer" is the reply
    // to questions, and "messages" collects the texts shown. Its prompts are handed to the
    // functions under test.
    DialogScript script;

    ProfileDialogsTest()
    {
        // Comes first, before a password is set and a key derived from it.
        InitCrypto();
        // Cheap keys: each password tried derives one.
        program.profileWorkFactor.Set(1024);
        // No start-up scripts run here, so the variables the profile code works with are defined
        // by hand. The list of stored profiles starts empty.
        in.Run("(defvar available-payments '((cc))) (defvar available-credit-cards '((visa)))"
               "(defvar site 'durnat) (defvar stored-profiles nil)");
        // The current profile starts without a name, which stands for data not yet saved as a
        // profile; PasswordChanges relies on that in its first step.
        context.DefineVariable(u"CURRENT-PROFILE", NewUserProfile(context, ""), 1);
    }

    // Stores a profile of that name (and password) and gives its index.
    int Store(const wxString& name, const wxString& password = wxString())
    {
        // The password is set before storing, so the stored entry is protected from the start. An
        // empty password means none is set, and the profile stays open.
        UserProfile profile(context, name);
        if (!password.empty())
            profile.SetPassword(context, password);
        return StoreProfile(context, profile);
    }
    std::vector<std::string> StoredNames()
    {
        // Walks the indexes from 0 until an entry is no profile, which marks the end of the list.
        // The names keep the order of storage in the list: after storing C, B and A the result is
        // A, B, C.
        std::vector<std::string> names;
        for (int i = 0; AsUserProfile(GetStoredProfile(context, i)) != nullptr; ++i)
            names.push_back(AsUserProfile(GetStoredProfile(context, i))->profileName.utf8_string());
        return names;
    }
    // Gives the first entry of that name, or null when there is none. The pointer is to the stored
    // entry itself, so a test that wants to leave the entry as it is opens a copy.
    UserProfile* StoredNamed(const wxString& name)
    {
        for (int i = 0; AsUserProfile(GetStoredProfile(context, i)) != nullptr; ++i)
            if (AsUserProfile(GetStoredProfile(context, i))->profileName == name)
                return AsUserProfile(GetStoredProfile(context, i));
        return nullptr;
    }
    UserProfile* Current() { return AsUserProfile(context.FindValue(u"CURRENT-PROFILE")); }
    // Makes a copy of a stored profile the current one, opened with the password, while the stored
    // entry stays as it was. The profile must have been stored before, since the result of the
    // search is dereferenced unchecked.
    void MakeCurrent(const wxString& name, const wxString& password = wxString())
    {
        UserProfile* current = NewUserProfile(context, name);
        *current = *StoredNamed(name);
        // A failed assertion leaves just this helper: the current profile is then not replaced,
        // and the calling test goes on.
        ASSERT_TRUE(current->Unpack(context, password));
        context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), current);
    }
};

TEST_F(ProfileDialogsTest, CreatingKeepsTheDialogUntilNameAndPasswordsAreRight)
{
    Store("Werkstatt");
    wxString suggested;
    script
        .Then<ProfileDlg_SaveAs>([&](ProfileDlg_SaveAs& d) {
            suggested = d.name->GetValue();
            EXPECT_TRUE(d.heading->GetLabel().StartsWith("Profil unter folgendem Namen anlegen"));
            // The name is empty and the passwords differ at the same time. One press of OK reports
            // both, the passwords first and then the name, which is why two messages are expected
            // from two steps of which the second is right.
            d.name->SetValue("");
            d.encrypt->SetValue(true);
            d.password->SetValue("a");
            d.repeat->SetValue("b");
            return wxID_OK;
        })
        .Then<ProfileDlg_SaveAs>([&](ProfileDlg_SaveAs& d) {
            EXPECT_EQ(d.password->GetValue(), "a"); // the same dialog, entries kept
            // This name is taken already. The profile is expected to be replaced without a
            // question, so one entry remains and not two.
            d.name->SetValue("Werkstatt");
            d.repeat->SetValue("a");
            return wxID_OK;
        });
    // Set before the call, because the form is asked for its data during it.
    form.method = "UPS";
    CreateProfileFromForm(context, form, script.prompts);
    EXPECT_EQ(suggested, "Profil 1");
    EXPECT_EQ(script.messages, (std::vector<std::string>{kMismatch, kNoName}));
    // The stored profile of that name was replaced, protected by the password.
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Werkstatt"});
    UserProfile* stored = StoredNamed("Werkstatt");
    EXPECT_TRUE(stored->has_key);
    // The failed attempt must leave the entry usable: the right password opens the same object on
    // the next line.
    EXPECT_FALSE(stored->Unpack(context, ""));
    ASSERT_TRUE(stored->Unpack(context, "a"));
    EXPECT_EQ(stored->shippingMethod, "UPS");
    // It is the current profile at once, its key open: no password asked
    // again, the form shows it and its choice.
    const UserProfile* current = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    EXPECT_EQ(current->profileName, "Werkstatt");
    // The current profile has its key at hand, whereas the stored entry had to be unpacked with
    // the password first.
    EXPECT_TRUE(current->has_key && current->key_decrypted);
    EXPECT_FALSE(current->dirty);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"from Werkstatt", "choice"}));
}

TEST_F(ProfileDialogsTest, CreatingWithoutAUsablePassword)
{
    // Two ways to end up without protection: the box is checked but both passwords are empty, or
    // the box is not checked and the passwords, though different, are ignored. Neither brings up a
    // message.
    const struct {
        bool checked;
        const char* password;
        const char* repeat;
    } cases[] = {{true, "", ""}, {false, "x", "y"}};
    for (const auto& c : cases) {
        // The step refers to the case of this round by reference, which holds because the call
        // below uses it up within the same round.
        script.Then<ProfileDlg_SaveAs>([&](ProfileDlg_SaveAs& d) {
            d.name->SetValue("Plain");
            d.encrypt->SetValue(c.checked);
            d.password->SetValue(c.password);
            d.repeat->SetValue(c.repeat);
            return wxID_OK;
        });
        CreateProfileFromForm(context, form, script.prompts);
        EXPECT_TRUE(script.messages.empty());
        ASSERT_NE(StoredNamed("Plain"), nullptr);
        EXPECT_FALSE(StoredNamed("Plain")->has_key) << c.checked;
    }
    script.Then<ProfileDlg_SaveAs>([](ProfileDlg_SaveAs&) { return wxID_CANCEL; });
    CreateProfileFromForm(context, form, script.prompts);
    // Still one entry: the second round replaced the profile of the first, and the cancelled
    // dialog stored nothing.
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Plain"});
}

TEST_F(ProfileDialogsTest, SavingUnsavedDataAsksAndNamesInNewDialogs)
{
    UserProfile data(context, wxString());
    data.shippingMethod = "FedEx";
    // The result tells the caller whether to go on: cancelling gives false, while "no" gives true
    // although nothing is stored.
    script.answer = wxCANCEL;
    EXPECT_FALSE(SaveUnsavedFormData(context, data, script.prompts));
    script.answer = wxNO;
    EXPECT_TRUE(SaveUnsavedFormData(context, data, script.prompts));
    EXPECT_TRUE(StoredNames().empty());

    // The two calls above have recorded their question as well; without this the list compared
    // below would begin with them.
    script.messages.clear();
    script.answer = wxYES;
    script
        .Then<ProfileDlg_SaveAs>([](ProfileDlg_SaveAs& d) {
            EXPECT_EQ(d.GetId(), ProfileDlg_SaveAs::ID_SAVE_UNSAVED);
            // The repeat stays empty, so the passwords differ here too, yet only the lacking name
            // is reported. Unlike in CreateProfileFromForm(), the name is checked first and one
            // message is given per dialog.
            d.name->SetValue("");
            d.encrypt->SetValue(true);
            d.password->SetValue("a");
            return wxID_OK;
        })
        .Then<ProfileDlg_SaveAs>([](ProfileDlg_SaveAs& d) {
            EXPECT_EQ(d.name->GetValue(), "Profil 1"); // a new dialog with the suggestion
            EXPECT_EQ(d.password->GetValue(), "");
            // Since the dialog is a new one, each step has to fill in everything again. This time
            // the name is there and "a" against an empty repeat brings the mismatch.
            d.name->SetValue("Lager");
            d.encrypt->SetValue(true);
            d.password->SetValue("a");
            return wxID_OK;
        })
        .Then<ProfileDlg_SaveAs>([](ProfileDlg_SaveAs& d) {
            d.name->SetValue("Lager");
            d.encrypt->SetValue(true);
            d.password->SetValue("pw");
            d.repeat->SetValue("pw");
            return wxID_OK;
        });
    EXPECT_TRUE(SaveUnsavedFormData(context, data, script.prompts));
    const std::string question =
        "Eingegebene Daten speichern: Möchten Sie die eingegebenen Daten als Profil speichern?";
    // The question comes once, before the first dialog; the two messages belong to the first and
    // second dialog, and the third is accepted.
    EXPECT_EQ(script.messages, (std::vector<std::string>{question, kNoName, kMismatch}));
    ASSERT_NE(StoredNamed("Lager"), nullptr);
    EXPECT_TRUE(StoredNamed("Lager")->Unpack(context, "pw"));
    EXPECT_EQ(StoredNamed("Lager")->shippingMethod, "FedEx");
}

TEST_F(ProfileDialogsTest, DeletingSelectedProfiles)
{
    // The list then reads A, B, C, so index 0 is A and the indexes 1 and 2 selected below are B
    // and C.
    Store("C");
    Store("B");
    Store("A");
    MakeCurrent("B");
    script
        .Then<ProfileDlg_Delete>([](ProfileDlg_Delete& d) {
            // A selection that is cancelled must delete nothing.
            d.profiles->SetSelection(0);
            return wxID_CANCEL;
        })
        .Then<ProfileDlg_Delete>([](ProfileDlg_Delete& d) {
            EXPECT_EQ(d.profiles->GetCount(), 3u);
            d.profiles->SetSelection(1);
            // The list box allows several selections, so this adds C to B and does not replace it.
            d.profiles->SetSelection(2);
            return wxID_OK;
        });
    DeleteProfiles(context, form, script.prompts);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "B", "C"}));
    DeleteProfiles(context, form, script.prompts);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"A"});
    // The current profile was deleted: an empty one is shown.
    EXPECT_EQ(Current()->profileName, "");
    // The form is refreshed after the cancelled dialog too, which gives the first pair with B
    // still current. The second pair has an empty name, since B was among the deleted.
    EXPECT_EQ(form.calls, (std::vector<std::string>{"from B", "choice", "from ", "choice"}));
}

TEST_F(ProfileDialogsTest, Renaming)
{
    Store("Alt");
    MakeCurrent("Alt");
    // Three ways to change nothing: the same name confirmed, an empty name confirmed, and a new
    // name that is cancelled.
    const struct {
        const char* name;
        int end;
    } unchanged[] = {{"Alt", wxID_OK}, {"", wxID_OK}, {"Neu", wxID_CANCEL}};
    // The steps are queued first and run later. Their reference to the case stays valid because it
    // leads into the array, which outlives the loop.
    for (const auto& c : unchanged)
        script.Then<ProfileDlg_Rename>([&](ProfileDlg_Rename& d) {
            EXPECT_EQ(d.name->GetValue(), "Alt");
            d.name->SetValue(c.name);
            return c.end;
        });
    // One call uses up one of the queued steps, and the field must show "Alt" each time, as the
    // calls before it changed nothing.
    for (std::size_t i = 0; i < std::size(unchanged); ++i)
        RenameCurrentProfile(context, form, script.prompts);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Alt"});
    EXPECT_TRUE(form.calls.empty());

    script.Then<ProfileDlg_Rename>([](ProfileDlg_Rename& d) {
        d.name->SetValue("Neu");
        return wxID_OK;
    });
    // Renaming also stores what the form holds at that moment, so the new entry is expected to
    // carry this method.
    form.method = "TNT";
    RenameCurrentProfile(context, form, script.prompts);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Neu"});
    ASSERT_TRUE(StoredNamed("Neu")->Unpack(context, ""));
    EXPECT_EQ(StoredNamed("Neu")->shippingMethod, "TNT");
    // The renamed profile is the current one, shown without a switch.
    EXPECT_EQ(AsUserProfile(context.FindValue(u"CURRENT-PROFILE"))->profileName, "Neu");
    // The list begins with this renaming, because the three calls before it left it empty.
    EXPECT_EQ(form.calls, (std::vector<std::string>{"from Neu", "choice"}));
}

TEST_F(ProfileDialogsTest, PasswordChanges)
{
    // The current profile has no name yet, so there is just a message and no dialog is opened.
    ChangeProfilePassword(context, script.prompts);
    EXPECT_EQ(script.messages, std::vector<std::string>{"Message: Bitte speichern Sie die Daten zuerst als Profil."});
    script.messages.clear();

    Store("Safe", "old");
    MakeCurrent("Safe", "old");
    ASSERT_TRUE(Current()->has_key);
    // One call goes through all three dialogs: the wrong old password brings the error, "x"
    // against "y" the mismatch, and the two empty fields finally end it.
    script
        .Then<ProfileDlg_ChangePass>([](ProfileDlg_ChangePass& d) {
            EXPECT_TRUE(d.oldPassword->IsEnabled());
            d.oldPassword->SetValue("wrong");
            return wxID_OK;
        })
        .Then<ProfileDlg_ChangePass>([](ProfileDlg_ChangePass& d) {
            d.oldPassword->SetValue("old");
            d.newPassword->SetValue("x");
            d.repeat->SetValue("y");
            return wxID_OK;
        })
        .Then<ProfileDlg_ChangePass>([](ProfileDlg_ChangePass& d) {
            // The accepted old password is not asked again.
            EXPECT_FALSE(d.oldPassword->IsEnabled());
            // An empty new password with an empty repeat is accepted and takes the protection
            // away.
            d.newPassword->SetValue("");
            d.repeat->SetValue("");
            return wxID_OK;
        });
    ChangeProfilePassword(context, script.prompts);
    EXPECT_EQ(
        script.messages,
        (std::vector<std::string>{
            "Passwortfehler: Falsches Passwort für Profil Safe,\nbitte versuchen Sie es erneut oder brechen Sie ab.",
            "Message: Neues Passwort stimmt nicht mit Wiederholung überein."}));
    // The change reaches both the current profile and its stored entry, so they agree on having no
    // key.
    EXPECT_FALSE(Current()->has_key);
    EXPECT_FALSE(StoredNamed("Safe")->has_key);

    // Without a password the old one is never asked for.
    script.messages.clear();
    script.Then<ProfileDlg_ChangePass>([](ProfileDlg_ChangePass& d) {
        EXPECT_FALSE(d.oldLabel->IsEnabled());
        EXPECT_FALSE(d.oldPassword->IsEnabled());
        // The entry in the disabled field must be ignored: the change below succeeds without a
        // message.
        d.oldPassword->SetValue("anything");
        d.newPassword->SetValue("neu");
        d.repeat->SetValue("neu");
        return wxID_OK;
    });
    ChangeProfilePassword(context, script.prompts);
    EXPECT_TRUE(script.messages.empty());
    EXPECT_TRUE(StoredNamed("Safe")->has_key);
    EXPECT_FALSE(StoredNamed("Safe")->Unpack(context, ""));
    EXPECT_TRUE(StoredNamed("Safe")->Unpack(context, "neu"));
}

TEST_F(ProfileDialogsTest, AProtectedProfileAsksForItsPassword)
{
    Store("Open");
    Store("Locked", "pw");
    // A copy, so that opening it leaves the stored entry as it is.
    UserProfile open(*StoredNamed("Open"));
    EXPECT_TRUE(UnpackProfileAsking(context, open, script.prompts));
    EXPECT_TRUE(script.dialogs.empty());

    std::vector<wxString> labels;
    // Builds a step that notes the label shown, types the password and ends the dialog with the
    // given code. Password and code are captured by value, since the step runs after this lambda
    // has returned.
    const auto answer = [&labels](const char* password, int end) {
        return [&labels, password, end](ProfileDlg_QueryPasswd& d) {
            labels.push_back(d.message->GetLabel());
            d.password->SetValue(password);
            return end;
        };
    };
    const wxString first = wxString::FromUTF8("Profil 'Locked' ist verschlüsselt,\nbitte Passwort eingeben:");
    const wxString wrong = wxString::FromUTF8("Profil 'Locked': Das Passwort ist falsch oder das Profil wurde "
                                              "verändert.\nVersuchen Sie es erneut oder brechen Sie ab.");
    UserProfile locked(*StoredNamed("Locked"));
    script.Then<ProfileDlg_QueryPasswd>(answer("", wxID_OK))
        .Then<ProfileDlg_QueryPasswd>(answer("nope", wxID_OK))
        .Then<ProfileDlg_QueryPasswd>(answer("x", wxID_CANCEL));
    // Cancelling gives false. The first two labels are the same because an empty password counts
    // as no attempt and the plain question is repeated; only "nope" leads to the text about a
    // wrong password.
    EXPECT_FALSE(UnpackProfileAsking(context, locked, script.prompts));
    EXPECT_EQ(labels, (std::vector<wxString>{first, first, wrong}));

    script.Then<ProfileDlg_QueryPasswd>(answer("pw", wxID_OK));
    // The same object as before: the failed and cancelled attempts have not spoilt it, and the
    // right password still opens it.
    EXPECT_TRUE(UnpackProfileAsking(context, locked, script.prompts));
    EXPECT_TRUE(locked.initstring.empty());
}

TEST_F(ProfileDialogsTest, AProfileOfTheBlowfishFormIsSealedAnewOnceItOpens)
{
    // A profiles file as earlier versions wrote it, of a profile that pays
    // by direct debit.
    in.Run("(set available-payments '((cc) (be)))");
    int current = 0;
    // Replaces the empty list of the fixture with the entries of the file.
    context.SetGlobalValue(
        context.Intern(u"STORED-PROFILES"),
        ReadProfilesFile(context, current, PW_SOURCE_DIR "/order/tests/Basket/data/blowfish-form.profiles"));
    const wxString name = wxString::FromUTF8("Büro");
    const wxString password = wxString::FromUTF8("Grün-Paß7");
    // Makes sure the entry starts in the old form; otherwise the change of form checked below
    // would prove nothing.
    ASSERT_EQ(StoredNamed(name)->passwordForm, UserProfile::kBlowfishForm);
    std::vector<wxString> labels;
    const auto typing = [&labels](const wxString& typed) {
        return [&labels, typed](ProfileDlg_QueryPasswd& d) {
            labels.push_back(d.message->GetLabel());
            d.password->SetValue(typed);
            return int(wxID_OK);
        };
    };
    // What is opened is a copy, yet the stored entry of that name is expected to change its form
    // as well.
    UserProfile first(*StoredNamed(name));
    script.Then<ProfileDlg_QueryPasswd>(typing("falsch")).Then<ProfileDlg_QueryPasswd>(typing(password));
    ASSERT_TRUE(UnpackProfileAsking(context, first, script.prompts));
    EXPECT_EQ(first.DD_iban, "DE89370400440532013000");
    // Asserted before the second label is read by its index.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1], wxString::FromUTF8("Profil 'Büro': Das Passwort ist falsch oder das Profil wurde verändert.\n"
                                            "Versuchen Sie es erneut oder brechen Sie ab."));
    // The notice comes once, after the right password; the wrong one before it brings no message
    // of its own, just the changed label.
    EXPECT_EQ(script.messages, std::vector<std::string>{
                                   "Profilschutz: Das Profil 'Büro' ist in der Form früherer Versionen gespeichert, "
                                   "die sein Passwort und seine Daten nur schwach schützt. Es wird von nun an in "
                                   "einer neuen, sicheren Form gespeichert, die frühere Versionen des Programms "
                                   "nicht öffnen können."});
    // The stored entry is sealed now; the entry without a password is
    // untouched.
    EXPECT_EQ(StoredNamed(name)->passwordForm, UserProfile::kSealedForm);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Büro", "Lager"}));
    EXPECT_FALSE(StoredNamed("Lager")->has_key);

    // So it is said once: the next opening is of the sealed form, asked for
    // at once and told nothing.
    script.messages.clear();
    labels.clear();
    // Copied again from the list, so that it has the new form; the first copy was taken before the
    // change.
    UserProfile second(*StoredNamed(name));
    script.Then<ProfileDlg_QueryPasswd>(typing(password));
    ASSERT_TRUE(UnpackProfileAsking(context, second, script.prompts));
    EXPECT_EQ(second.DD_iban, "DE89370400440532013000");
    EXPECT_EQ(labels,
              std::vector<wxString>{wxString::FromUTF8("Profil 'Büro' ist verschlüsselt,\nbitte Passwort eingeben:")});
    EXPECT_TRUE(script.messages.empty());
}

// The real dialogs: made by class name, and the save dialog's check box
// enabling its password panel on the screen.
TEST(ProfileDialogWindowsTest, MadeByNameAndShown)
{
    // An unknown class name gives a null object here, the cast of which is null too, so a dialog
    // not registered under its name fails the expectation.
    for (const char* name : {"ProfileDlg_SaveAs", "ProfileDlg_Rename", "ProfileDlg_Delete", "ProfileDlg_ChangePass",
                             "ProfileDlg_QueryPasswd"}) {
        wxObject* object = wxCreateDynamicObject(name);
        EXPECT_NE(dynamic_cast<wxDialog*>(object), nullptr) << name;
        delete object;
    }
    ProfileDlg_SaveAs dialog(nullptr, ProfileDlg_SaveAs::ID_SAVE_UNSAVED, "Profildaten speichern");
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_TRUE(dialog.HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    // Each flag starts with the value the test does not want, so the expectations fail as well if
    // the step below never runs.
    bool enabledBefore = true, enabledAfter = false, pictureSaved = false;
    const auto answer =
        TestSupport::WhenShown([&dialog]() -> wxWindow* { return dialog.IsModal() ? &dialog : nullptr; },
                               [&](wxWindow*) {
                                   enabledBefore = dialog.passwordPanel->IsEnabled();
                                   dialog.encrypt->SetValue(true);
                                   // Setting the check box from code sends no event, so the click
                                   // is sent by hand. The 1 is the state the event carries for a
                                   // checked box.
                                   wxCommandEvent click(wxEVT_CHECKBOX, ProfileDlg_SaveAs::ID_ENCRYPT);
                                   click.SetInt(1);
                                   click.SetEventObject(dialog.encrypt);
                                   dialog.encrypt->GetEventHandler()->ProcessEvent(click);
                                   enabledAfter = dialog.passwordPanel->IsEnabled();
                                   pictureSaved = TestSupport::SaveWindowPicture(&dialog, "ProfileDlg_SaveAs.png");
                                   // Closing the dialog ends the modal loop as Cancel does;
                                   // without it ShowModal() would not return.
                                   dialog.Close();
                               });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_FALSE(enabledBefore);
    EXPECT_TRUE(enabledAfter);
    EXPECT_TRUE(pictureSaved);
}

} // namespace
