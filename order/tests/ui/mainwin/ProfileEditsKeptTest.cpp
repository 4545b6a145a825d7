// Every change to the profiles reaches the profiles file when it is made,
// as a person makes it under a window manager: a profile made, a stored
// profile's phone number typed anew, a profile deleted, renamed, given a
// password, its shipping method chosen, and the data typed without a
// profile kept as one when another profile is chosen or the window is
// closed. Right after each the program is killed (SIGKILL, and
// SIGTERM, which the program does not catch); a fresh start reads the change
// from the file, and no temporary file of a write is left beside it, nor
// one that an earlier run killed while it wrote left.
#include "SendingByHand.h"

#include "ui/ProfileDialogs.h"

#include "Articles/Paths.h"
#include "Basket/ProfilesFile.h"
#include "Basket/UserProfile.h"
#include "Shipping/OrderContext.h"

#include "Interpreter/Core/Heap.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace {

using namespace MainWinTest::ChildWindowTest;
using SendingByHand::ClickOnScreen;
using SendingByHand::Later;

template <class Dialog>
Dialog* Shown()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog != nullptr && dialog->IsShownOnScreen())
            return dialog;
    return nullptr;
}

// Clicks into the field, selects what it holds and types the text over it,
// through the X server.
void TypeOver(wxWindow* field, const char* text)
{
    ClickOnScreen(field->GetScreenRect());
    wxUIActionSimulator keys;
    keys.Char('a', wxMOD_CONTROL);
    keys.Text(text);
    TestSupport::Settle();
}

std::string Case()
{
    return std::getenv("PW_CASE");
}

// The stored profiles "Werner" (phone 0711 1, the current one unless the
// case starts without a profile) and "Alt", written as the program writes
// them (none where the case makes the first), and beside the file what a
// run killed while it wrote would have left.
void SetUp()
{
    if (!MainWinTest::StartUp({}))
        return;
    Expr::Context& context = MainWinTest::AppContext();
    const std::string leftover =
        (UserFilePath(context, ".profiles.") + wxString::Format("%d-7-0.tmp", getpid())).utf8_string();
    std::ofstream(leftover) << "(\"Halb\" \"";
    if (Case() == "made") {
        Report("set-up", WriteProfilesFile(context) ? "written" : "not written");
        return;
    }
    UserProfile old(context, "Alt");
    old.billingAddr.lastname = "Alt";
    StoreProfile(context, old);
    UserProfile werner(context, "Werner");
    werner.billingAddr.lastname = "Werner";
    werner.billingAddr.phone = "0711 1";
    werner.billingAddr.postcode = "10115";
    werner.billingAddr.city = "Berlin";
    werner.billingAddr.country = "DE";
    StoreProfile(context, werner);
    if (Case() != "switch" && Case() != "closed")
        context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), Expr::New<UserProfile>(werner));
    Report("set-up", WriteProfilesFile(context) ? "written" : "not written");
}
const bool kSetUp = TestSupport::RegisterChild("ProfileEditsSetUp", SetUp);

// The case's change made with the keys and clicks of the X server, then the
// program killed with the case's signal.
void ChangeThenKill()
{
    MainWin* window = SendingByHand::OpenFramedWindow();
    if (window == nullptr)
        return;
    window->GetNotebook()->SetSelection(2);
    TestSupport::WindowManager::WaitUntilStill(*window);
    const std::string change = Case();
    const MainWin::AddressControls& billing = window->Addresses().GetAddressBlock(0);
    int step = 0;
    const auto dialogDone = [&](auto* dialog, auto fill) {
        if (dialog == nullptr)
            return false;
        TestSupport::WindowManager::WaitUntilStill(*dialog);
        Later([dialog, fill] {
            fill(dialog);
            ClickOnScreen(dialog->FindWindow(wxID_OK)->GetScreenRect());
        });
        return true;
    };
    SendingByHand::RunSteps(
        [&] {
            if (step == 0) {
                if (change == "shipping")
                    Later([window] {
                        window->ChangePage(4);
                        wxChoice* methods = window->Shipping().GetShippingMethodChoice();
                        MainWinTest::Choose(methods, methods->FindString("Paket"));
                    });
                else if (change == "changed")
                    Later([&] { TypeOver(billing.texts[MainWin::kPhone], "0711 98765"); });
                else if (change == "made" || change == "switch" || change == "closed")
                    Later([&] { TypeOver(billing.texts[MainWin::kLastname], "Neumann"); });
                else
                    Later([window, change] {
                        MainWinTest::Choose(window->Profiles().GetManagementChoice(0), change == "deleted"   ? 2
                                                                                       : change == "renamed" ? 3
                                                                                                             : 4);
                    });
                step = 1;
                return false;
            }
            if (change == "changed")
                return billing.texts[MainWin::kPhone]->GetValue() == "0711 98765";
            if (change == "shipping")
                return MainWinTest::Current()->shippingMethod == "DPSTD";
            if (change == "made" || change == "switch" || change == "closed") {
                if (step == 1) {
                    if (billing.texts[MainWin::kLastname]->GetValue() != "Neumann")
                        return false;
                    Later([window, change] {
                        if (change == "made")
                            MainWinTest::Choose(window->Profiles().GetManagementChoice(0), 1);
                        else if (change == "switch")
                            MainWinTest::Choose(window->Profiles().GetProfileChoice(0),
                                                window->Profiles().GetProfileChoice(0)->FindString("Alt"));
                        else
                            SendingByHand::AskWindowManagerToClose(window);
                    });
                    step = 2;
                    return false;
                }
                // The question whether the data become a profile.
                if (step == 2 && change != "made") {
                    GtkDialog* box = TestSupport::ShownMessageDialog();
                    if (box == nullptr)
                        return false;
                    Later([box] { SendingByHand::ClickDialogButton(box, GTK_RESPONSE_YES); });
                    step = 3;
                    return false;
                }
                if (step <= 3) {
                    if (dialogDone(Shown<ProfileDlg_SaveAs>(),
                                   [](ProfileDlg_SaveAs* d) { TypeOver(d->name, "Neumann"); }))
                        step = 4;
                    return false;
                }
                if (change == "closed")
                    return wxGetApp().GetMainWin() == nullptr || wxPendingDelete.Member(window);
                return Shown<ProfileDlg_SaveAs>() == nullptr && SendingByHand::NoDialogOpen() &&
                       (change == "made" || MainWinTest::Current()->profileName == "Alt");
            }
            if (step == 1) {
                bool shown = false;
                if (change == "deleted")
                    shown = dialogDone(Shown<ProfileDlg_Delete>(), [](ProfileDlg_Delete* d) {
                        d->profiles->SetSelection(d->profiles->FindString("Alt"));
                    });
                else if (change == "renamed")
                    shown = dialogDone(Shown<ProfileDlg_Rename>(),
                                       [](ProfileDlg_Rename* d) { TypeOver(d->name, "Werner GmbH"); });
                else
                    shown = dialogDone(Shown<ProfileDlg_ChangePass>(), [](ProfileDlg_ChangePass* d) {
                        TypeOver(d->newPassword, "geheim9");
                        TypeOver(d->repeat, "geheim9");
                    });
                if (shown)
                    step = 2;
                return false;
            }
            return SendingByHand::NoDialogOpen();
        },
        [&] { return change + " step " + std::to_string(step); });
    Report("changed", "done");
    std::fflush(stdout);
    kill(getpid(), std::string(std::getenv("PW_SIGNAL")) == "TERM" ? SIGTERM : SIGKILL);
}
const bool kChangeThenKill = TestSupport::RegisterChild("ProfileEditThenKilled", ChangeThenKill);

// A fresh start: the stored profiles as the profiles file gives them, each
// "name:lastname:phone" (or "name:protected"), and what lies beside the file.
void StartedAgain()
{
    if (!MainWinTest::StartUp({}))
        return;
    Expr::Context& context = MainWinTest::AppContext();
    std::string stored;
    for (int index = 0; const UserProfile* profile = AsUserProfile(GetStoredProfile(context, index)); ++index) {
        UserProfile open(*profile);
        stored += (stored.empty() ? "" : "|") + open.profileName.utf8_string();
        if (open.has_key)
            stored += ":protected";
        else if (open.Unpack(context, wxString()))
            stored += ":" + open.billingAddr.lastname.utf8_string() + ":" + open.billingAddr.phone.utf8_string() +
                      (open.shippingMethod.empty() ? "" : ":" + open.shippingMethod.utf8_string());
    }
    Report("stored", stored);
    const UserProfile* current =
        AsUserProfile(GetStoredProfile(context, wxGetApp().GetProgram()->startupProfileIndex - 1));
    Report("current", current != nullptr ? current->profileName.utf8_string() : std::string("none"));
    std::string beside;
    const std::filesystem::path folder =
        std::filesystem::path(UserFilePath(context, "profiles").utf8_string()).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".profiles.", 0) == 0)
            beside += entry.path().filename().string() + " ";
    Report("beside", beside.empty() ? "nothing" : beside);
}
const bool kStartedAgain = TestSupport::RegisterChild("ProfileEditsStartedAgain", StartedAgain);

struct EditCase {
    const char* name;
    const char* signal;
    const char* stored;
    // The profile the fresh start opens.
    const char* current;
};

class ProfileEditsKeptTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(ProfileEditsKeptTest, TheChangeIsInTheFileWhenTheProgramIsKilledRightAfter)
{
    const EditCase& c = GetParam();
    Installation installation;
    const std::vector<std::string> environment = {std::string("PW_CASE=") + c.name,
                                                  std::string("PW_SIGNAL=") + c.signal};
    const ChildOutput setUp = installation.Run("ProfileEditsSetUp", environment);
    ASSERT_EQ(setUp["set-up"], "written") << setUp.raw;
    {
        const MainWinTest::OwnDisplay display;
        ASSERT_FALSE(display.Environment().empty());
        const TestSupport::WindowManager manager(display.Name());
        std::vector<std::string> withDisplay = environment;
        withDisplay.push_back(display.Environment());
        const ChildOutput changed = installation.Run("ProfileEditThenKilled", withDisplay);
        ASSERT_FALSE(changed.Has("stuck")) << changed["stuck"] << changed.raw;
        ASSERT_EQ(changed["changed"], "done") << changed.raw;
    }
    const ChildOutput again = installation.Run("ProfileEditsStartedAgain", environment);
    EXPECT_EQ(again["stored"], c.stored) << again.raw;
    EXPECT_EQ(again["current"], c.current);
    EXPECT_EQ(again["beside"], "nothing");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ProfileEditsKeptTest,
    ::testing::Values(EditCase{"made", "KILL", "Neumann:Neumann:", "Neumann"},
                      EditCase{"made", "TERM", "Neumann:Neumann:", "Neumann"},
                      EditCase{"changed", "KILL", "Werner:Werner:0711 98765|Alt:Alt:", "Werner"},
                      EditCase{"changed", "TERM", "Werner:Werner:0711 98765|Alt:Alt:", "Werner"},
                      EditCase{"deleted", "KILL", "Werner:Werner:0711 1", "Werner"},
                      EditCase{"deleted", "TERM", "Werner:Werner:0711 1", "Werner"},
                      EditCase{"renamed", "KILL", "Werner GmbH:Werner:0711 1|Alt:Alt:", "Werner GmbH"},
                      EditCase{"renamed", "TERM", "Werner GmbH:Werner:0711 1|Alt:Alt:", "Werner GmbH"},
                      EditCase{"password", "KILL", "Werner:protected|Alt:Alt:", "Werner"},
                      EditCase{"password", "TERM", "Werner:protected|Alt:Alt:", "Werner"},
                      EditCase{"switch", "KILL", "Neumann:Neumann:|Werner:Werner:0711 1|Alt:Alt:", "Alt"},
                      EditCase{"switch", "TERM", "Neumann:Neumann:|Werner:Werner:0711 1|Alt:Alt:", "Alt"},
                      EditCase{"shipping", "KILL", "Werner:Werner:0711 1:DPSTD|Alt:Alt:", "Werner"},
                      // Saved through the question of the close: the next
                      // start opens it.
                      EditCase{"closed", "KILL", "Neumann:Neumann:|Werner:Werner:0711 1|Alt:Alt:", "Neumann"}),
    [](const ::testing::TestParamInfo<EditCase>& info) {
        return std::string(info.param.name) + "_" + info.param.signal;
    });

} // namespace
