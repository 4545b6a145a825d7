// Making a stored profile current through the profile choices of the
// window on the shipped scripts: the choices' entries, the password prompt
// of a protected profile, the change question and a cancelled switch.
#include "MainWinHarness.h"

#include "DialogScript.h"

#include "Basket/ProfileSeal.h"
#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"
#include "Shipping/OrderContext.h"
#include "ui/ProfileDialogs.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using MainWinTest::AppContext;
using MainWinTest::Choose;
using MainWinTest::Current;
using MainWinTest::Installation;
using TestSupport::ChildOutput;
using TestSupport::DialogScript;
using TestSupport::Report;

// Stores the form's data with that billing last name, as saving would.
void StoreNamed(MainWin* window, const wxString& name, const wxString& lastname, const wxString& password = wxString())
{
    wxTextCtrl* field = window->Addresses().GetAddressBlock(0).texts[MainWin::kLastname];
    field->ChangeValue(lastname);
    UserProfile profile(AppContext(), wxString());
    window->Profiles().ToProfile(profile);
    field->ChangeValue("");
    profile.profileName = name;
    if (!password.empty())
        profile.SetPassword(AppContext(), password);
    StoreProfile(AppContext(), profile);
}

std::string Entries(wxChoice* choice)
{
    std::string text;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        text += (i > 0 ? "|" : "") + choice->GetString(i).utf8_string();
    return text;
}

// The current profile's name, the billing last name shown and the
// selection of both choices.
std::string State(MainWin* window)
{
    return "[" + Current()->profileName.utf8_string() + "] " +
           window->Addresses().GetAddressBlock(0).texts[MainWin::kLastname]->GetValue().utf8_string() + " " +
           std::to_string(window->Profiles().GetProfileChoice(0)->GetSelection()) + "/" +
           std::to_string(window->Profiles().GetProfileChoice(1)->GetSelection());
}

// A step of the password prompt: notes its text, types the password.
std::function<int(ProfileDlg_QueryPasswd&)> Password(std::vector<std::string>& prompts, const char* password,
                                                     int answer = wxID_OK)
{
    return [&prompts, password, answer](ProfileDlg_QueryPasswd& dialog) {
        prompts.push_back(dialog.message->GetLabel().utf8_string());
        dialog.password->SetValue(password);
        return answer;
    };
}

void Switching()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    DialogScript script;
    window->SetPrompts(script.prompts);
    // Cheap keys: each password tried derives one.
    wxGetApp().GetProgram()->profileWorkFactor.Set(1024);
    StoreNamed(window, "A", "Ah");
    StoreNamed(window, "P", "Pe", "geheim");
    window->Profiles().UpdateProfileChoices();
    Report("entries",
           Entries(window->Profiles().GetProfileChoice(0)) + " " + Entries(window->Profiles().GetProfileChoice(1)));
    Report("start", State(window));

    // An untouched form asks nothing; a profile without password opens.
    Choose(window->Profiles().GetProfileChoice(0), 2);
    Report("to-a", State(window));

    // Cancelling the prompt keeps the profile and the choices.
    std::vector<std::string> prompts;
    script.Then<ProfileDlg_QueryPasswd>(Password(prompts, "", wxID_CANCEL));
    Choose(window->Profiles().GetProfileChoice(1), 1);
    Report("cancelled", State(window));

    // A wrong password changes the prompt; the right one shows P.
    script.Then<ProfileDlg_QueryPasswd>(Password(prompts, "falsch"))
        .Then<ProfileDlg_QueryPasswd>(Password(prompts, "geheim"));
    Choose(window->Profiles().GetProfileChoice(0), 1);
    Report("to-p", State(window));
    for (std::size_t i = 0; i < prompts.size(); ++i)
        Report("prompt" + std::to_string(i), prompts[i]);

    // Changed data of a named profile: Cancel stays, Yes stores them.
    window->Addresses().GetAddressBlock(0).texts[MainWin::kLastname]->ChangeValue("Neu");
    script.answer = wxCANCEL;
    Choose(window->Profiles().GetProfileChoice(0), 2);
    Report("change-cancelled", State(window));
    script.answer = wxYES;
    Choose(window->Profiles().GetProfileChoice(0), 2);
    Report("change-stored", State(window));
    UserProfile storedP(*AsUserProfile(GetStoredProfile(AppContext(), 0)));
    const bool unpacked = storedP.Unpack(AppContext(), "geheim");
    Report("stored-p", storedP.profileName + (unpacked ? " " : " locked ") + storedP.billingAddr.lastname);
    std::string messages;
    for (const std::string& message : script.messages)
        messages += message + "|";
    Report("messages", messages);

    // An element that is no profile is refused.
    AppContext().SetGlobalValue(AppContext().Intern(u"STORED-PROFILES"), Expr::NewCons(Expr::NewInteger(1), Expr::NIL));
    try {
        window->Profiles().UpdateProfileChoices();
        Report("invalid", "no error");
    } catch (const Expr::Exn& error) {
        Report("invalid", Expr::ToUtf8(error.Message()) + " " + Entries(window->Profiles().GetProfileChoice(0)));
    }
}
const bool kSwitching = TestSupport::RegisterChild("ProfileSwitching", Switching);

// Two stored profiles of one German address, one collecting, one sent a
// parcel: each chosen shows its own method on the shipping page and keeps
// it through the next changes of page.
void ShippingMethodFollows()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    DialogScript script;
    window->SetPrompts(script.prompts);
    script.answer = wxNO;
    MainWinTest::Eval("(set basket '(1))");
    MainWinTest::FillCompleteProfile(window);
    UserProfile profile(*Current());
    for (const auto& [name, method] : {std::pair{"Abholer", "PICKUP"}, std::pair{"Paketkunde", "DPSTD"}}) {
        profile.profileName = name;
        profile.shippingMethod = method;
        StoreProfile(AppContext(), profile);
    }
    window->Profiles().UpdateProfileChoices();
    wxChoice* methods = window->Shipping().GetShippingMethodChoice();
    std::string shown;
    for (const char* name : {"Paketkunde", "Abholer", "Paketkunde"}) {
        Choose(window->Profiles().GetProfileChoice(0), window->Profiles().GetProfileChoice(0)->FindString(name));
        window->ChangePage(2);
        window->ChangePage(4);
        const int entry = methods->GetSelection();
        window->ChangePage(3);
        shown += std::string(shown.empty() ? "" : ", ") + name + ": " +
                 (entry == wxNOT_FOUND ? std::string("none") : methods->GetString(entry).utf8_string()) + " " +
                 Current()->shippingMethod.utf8_string();
    }
    Report("shown", shown);
}
const bool kShippingMethodFollows = TestSupport::RegisterChild("ProfileShippingMethod", ShippingMethodFollows);

TEST(ProfileSwitchTest, TheChosenProfilesShippingMethodIsShownAndKept)
{
    Installation installation;
    const ChildOutput out = installation.Run("ProfileShippingMethod");
    EXPECT_EQ(out["shown"], "Paketkunde: Paket DPSTD, Abholer: Selbstabholung PICKUP, Paketkunde: Paket DPSTD")
        << out.raw;
}

TEST(ProfileSwitchTest, ChoicesPasswordPromptChangeQuestionAndCancel)
{
    Installation installation;
    const ChildOutput out = installation.Run("ProfileSwitching");
    ASSERT_EQ(out["entries"], "Kein Profil|P|A Kein Profil|P|A") << out.raw;
    EXPECT_EQ(out["start"], "[]  0/0");
    EXPECT_EQ(out["to-a"], "[A] Ah 2/2");
    EXPECT_EQ(out["cancelled"], "[A] Ah 2/2");
    EXPECT_EQ(out["to-p"], "[P] Pe 1/1");
    EXPECT_EQ(out["prompt0"], "Profil 'P' ist verschlüsselt,\\nbitte Passwort eingeben:");
    EXPECT_EQ(out["prompt1"], "Profil 'P' ist verschlüsselt,\\nbitte Passwort eingeben:");
    EXPECT_EQ(out["prompt2"], "Profil 'P': Das Passwort ist falsch oder das Profil wurde verändert.\\nVersuchen Sie es "
                              "erneut oder brechen Sie ab.");
    EXPECT_EQ(out["change-cancelled"], "[P] Neu 1/1");
    EXPECT_EQ(out["change-stored"], "[A] Ah 2/2");
    EXPECT_EQ(out["stored-p"], "P Neu");
    EXPECT_EQ(out["messages"], "Profil verändert: Geänderte Profildaten speichern?|Profil verändert: "
                               "Geänderte Profildaten speichern?|");
    EXPECT_EQ(out["invalid"], "Invalid STORED-PROFILES Kein Profil");
}

} // namespace
