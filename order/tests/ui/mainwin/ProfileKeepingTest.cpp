// Profiles kept from the moment they are made, as a person makes them
// under a window manager with the clicks and keys of the X server: a
// profile made with a password asks for no password right after, is in the
// profiles file at once and there after the program was ended by SIGTERM;
// the next start asks for its password in front of the window, with the
// keyboard focus in it; and a close with nothing changed asks nothing.
#include "SendingByHand.h"

#include "ui/ProfileDialogs.h"

#include "Articles/Paths.h"
#include "Basket/UserProfile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace {

using namespace MainWinTest::ChildWindowTest;
using MainWinTest::Current;
using SendingByHand::ClickOnScreen;
using SendingByHand::Later;

// The shown dialog of that class, or null.
template <class Dialog>
Dialog* Shown()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog != nullptr && dialog->IsShownOnScreen())
            return dialog;
    return nullptr;
}

// The title of a modal dialog or the text of a native box that is open;
// empty when none is.
std::string OpenQuestion()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal())
            return dialog->GetTitle().utf8_string();
    return SendingByHand::ShownBoxText();
}

// Clicks into the field and types the text there, through the X server.
void TypeInto(wxWindow* field, const char* text)
{
    ClickOnScreen(field->GetScreenRect());
    wxUIActionSimulator keys;
    keys.Text(text);
    TestSupport::Settle();
}

std::string ProfilesFileText()
{
    std::ifstream in(UserFilePath(MainWinTest::AppContext(), "profiles").utf8_string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The customer types a last name, makes a profile of it with a password in
// the management choice's first entry, and the program is ended by SIGTERM.
void MadeThenTerminated()
{
    MainWin* window = SendingByHand::OpenFramedWindow();
    if (window == nullptr)
        return;
    window->GetNotebook()->SetSelection(2);
    TestSupport::WindowManager::WaitUntilStill(*window);
    int step = 0;
    auto since = std::chrono::steady_clock::now();
    std::string asked;
    SendingByHand::RunSteps(
        [&] {
            switch (step) {
            case 0:
                Later(
                    [window] { TypeInto(window->Addresses().GetAddressBlock(0).texts[MainWin::kLastname], "Werner"); });
                step = 1;
                return false;
            case 1:
                if (window->Addresses().GetAddressBlock(0).texts[MainWin::kLastname]->GetValue() != "Werner")
                    return false;
                Later([window] { MainWinTest::Choose(window->Profiles().GetManagementChoice(0), 1); });
                step = 2;
                return false;
            case 2: {
                ProfileDlg_SaveAs* dialog = Shown<ProfileDlg_SaveAs>();
                if (dialog == nullptr)
                    return false;
                TestSupport::WindowManager::WaitUntilStill(*dialog);
                Later([dialog] {
                    ClickOnScreen(dialog->encrypt->GetScreenRect());
                    TypeInto(dialog->password, "geheim9");
                    TypeInto(dialog->repeat, "geheim9");
                    Report("typed",
                           dialog->name->GetValue() + " " + (dialog->encrypt->IsChecked() ? "protected" : "open"));
                    ClickOnScreen(dialog->FindWindow(wxID_OK)->GetScreenRect());
                });
                step = 3;
                return false;
            }
            case 3:
                if (Shown<ProfileDlg_SaveAs>() != nullptr)
                    return false;
                since = std::chrono::steady_clock::now();
                step = 4;
                return false;
            default:
                // Whatever comes within a second and a half is asked, and
                // then cancelled.
                if (asked.empty())
                    asked = OpenQuestion();
                if (std::chrono::steady_clock::now() - since < std::chrono::milliseconds(1500))
                    return false;
                for (wxWindow* open : wxTopLevelWindows)
                    if (auto* dialog = dynamic_cast<wxDialog*>(open); dialog != nullptr && dialog->IsModal())
                        dialog->EndModal(wxID_CANCEL);
                return OpenQuestion().empty();
            }
        },
        [&] { return "step " + std::to_string(step) + ", open: " + OpenQuestion(); });
    Report("asked", asked.empty() ? "nothing" : asked);
    Report("current", Current()->profileName + " " +
                          window->Addresses().GetAddressBlock(0).texts[MainWin::kLastname]->GetValue() + " " +
                          window->Profiles().GetProfileChoice(0)->GetStringSelection());
    Report("file", ProfilesFileText().find("\"Profil 1\"") != std::string::npos ? "has it" : "lacks it");
    std::fflush(stdout);
    kill(getpid(), SIGTERM);
}
const bool kMadeThenTerminated = TestSupport::RegisterChild("ProfileMadeThenTerminated", MadeThenTerminated);

// The next start: the password typed where the keyboard focus is, once the
// prompt is shown; then the window closed with its close button.
void StartedAgain()
{
    std::string prompt = "none";
    bool typed = false;
    wxTimer answering;
    answering.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ProfileDlg_QueryPasswd* dialog = Shown<ProfileDlg_QueryPasswd>();
        if (dialog == nullptr || typed)
            return;
        typed = true;
        Later([dialog, &prompt] {
            // In front with the keyboard focus, as the window manager gives
            // it; the keys typed then go to it.
            TestSupport::WindowManager::WaitUntilStill(*dialog);
            TestSupport::WindowManager::WaitFor([dialog] { return dialog->IsActive(); });
            const std::string picture = std::string(PW_SCREENSHOT_DIR) + "/main-start-password.png";
            Report("picture", TestSupport::WindowManager::SaveScreenPicture(
                                  TestSupport::WindowManager::FrameRect(*wxGetApp().GetMainWin()->GetFrame()), picture)
                                  ? picture
                                  : "not saved");
            prompt = std::string(dialog->IsActive() ? "active" : "not active") + ", " +
                     (dialog->password->HasFocus() ? "focus in the field" : "no focus in the field");
            wxUIActionSimulator keys;
            keys.Text("geheim9");
            keys.Char(WXK_RETURN);
        });
    });
    answering.Start(100);
    MainWin* window = SendingByHand::OpenFramedWindow();
    answering.Stop();
    if (window == nullptr)
        return;
    Report("prompt", prompt);
    Report("current",
           Current()->profileName + " " + window->Addresses().GetAddressBlock(0).texts[MainWin::kLastname]->GetValue());
    OrderApp& app = wxGetApp();
    std::string asked;
    int step = 0;
    SendingByHand::RunSteps(
        [&] {
            switch (step) {
            case 0: {
                const wxRect frame = TestSupport::WindowManager::FrameRect(*window);
                const wxRect client = TestSupport::WindowManager::ClientRect(*window);
                const int title = client.y - frame.y;
                Later([window, title] {
                    TestSupport::WindowManager::ClickAt(TestSupport::WindowManager::TitleBarPoint(*window, title / 2));
                });
                step = 1;
                return false;
            }
            default: {
                // A question would be answered Cancel, the window kept.
                const std::string open = OpenQuestion();
                if (!open.empty() && asked.empty()) {
                    asked = open;
                    Later([] {
                        if (GtkDialog* box = TestSupport::ShownMessageDialog())
                            SendingByHand::ClickDialogButton(box, GTK_RESPONSE_CANCEL);
                    });
                }
                return app.GetMainWin() == nullptr || wxPendingDelete.Member(window);
            }
            }
        },
        [&] { return "step " + std::to_string(step) + ", asked: " + asked; }, 20);
    Report("close", asked.empty() ? "asked nothing" : asked);
}
const bool kStartedAgain = TestSupport::RegisterChild("ProfileStartedAgain", StartedAgain);

TEST(ProfileKeepingTest, AProfileMadeIsKeptAtOnceAndItsPasswordAskedInFront)
{
    Installation installation;
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput made = installation.Run("ProfileMadeThenTerminated", {display.Environment()});
    ASSERT_FALSE(made.Has("stuck")) << made["stuck"] << made.raw;
    ASSERT_EQ(made["typed"], "Profil 1 protected") << made.raw;
    EXPECT_EQ(made["asked"], "nothing");
    EXPECT_EQ(made["current"], "Profil 1 Werner Profil 1");
    EXPECT_EQ(made["file"], "has it");

    const ChildOutput again = installation.Run("ProfileStartedAgain", {display.Environment()});
    ASSERT_FALSE(again.Has("stuck")) << again["stuck"] << again.raw;
    EXPECT_EQ(again["prompt"], "active, focus in the field") << again.raw;
    EXPECT_EQ(again["current"], "Profil 1 Werner");
    EXPECT_EQ(again["close"], "asked nothing");
    std::printf("the password asked at the start: %s\n", again["picture"].c_str());
}

} // namespace
