// An order whose outcome is not known (the server's answer cannot be read),
// sent as a person sends it, with the X server's clicks and keys under a
// window manager against a fake order server that counts the requests: the
// next send of its rows says when it went and what it carried, and Enter
// does not send it; a start after it keeps the note and asks the same; only
// "Trotzdem abschicken" sends it once more, and a send that is known not to
// have gone out leaves the earlier sending noted.
#include "MainWinHarness.h"
#include "SendingByHand.h"

#include "LogRecorder.h"

#include "Basket/KeptBasket.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include <wx/filename.h>

namespace {

using MainWinTest::Installation;
using SendingByHand::ClickDialogButton;
using SendingByHand::Later;
using TestSupport::ChildOutput;
using TestSupport::Report;

const char* const kQuestion = "Trotzdem noch einmal abschicken?";

// Clicks the send button, then waits for the question of an earlier sending
// and answers it: with Enter (once the box has the keyboard), or with a
// click on "Trotzdem abschicken". True once no box is open and nothing is
// on its way; what the question said goes to the key.
class AskedSend {
public:
    AskedSend(MainWin* window, const std::string& key, bool enter) : window_(window), key_(key), enter_(enter) {}
    bool Step()
    {
        switch (state_) {
        case 0:
            Later([this] { SendingByHand::ClickOnScreen(SendingByHand::SendButton(window_)->GetScreenRect()); });
            state_ = 1;
            return false;
        case 1:
            if (SendingByHand::ShownBoxText().find(kQuestion) == std::string::npos ||
                (enter_ && !SendingByHand::ShownBoxHasKeys()))
                return false;
            Report(key_, SendingByHand::ShownBoxText());
            SendingByHand::SaveBoxPicture(key_ + "-picture", "send-" + key_);
            Later([this] {
                if (enter_)
                    SendingByHand::PressKey(WXK_RETURN);
                else
                    ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_YES);
            });
            state_ = 2;
            return false;
        default:
            return SendingByHand::NoDialogOpen() && !wxGetApp().IsSending();
        }
    }

private:
    MainWin* window_;
    std::string key_;
    bool enter_;
    int state_ = 0;
};

// The note beside the kept basket, its time left out.
std::string Note()
{
    const wxString path = KeptBasketSendingPath(MainWinTest::AppContext());
    if (!wxFileName::FileExists(path))
        return "none";
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::regex_replace(text, std::regex("\nat [0-9]+\n"), "\nat <time>\n");
}

// An order of a and b whose answer is garbage, then a send of them again
// answered with Enter.
void SendWithUnknownOutcome()
{
    MainWin* window = SendingByHand::ReadyWindow({"a.plw", "b.plw"});
    if (window == nullptr)
        return;
    SendingByHand::HeldServer server([](const TestSupport::RecordedRequest&) {
        return TestSupport::CannedReply{200, "<html>busy</html>"};
    });
    server.Open();
    SendingByHand::SendClick first(window);
    AskedSend again(window, "asked", true);
    int step = 0;
    SendingByHand::RunSteps(
        [&] {
            switch (step) {
            case 0:
                step = first.Step() ? 1 : 0;
                return false;
            case 1:
                if (SendingByHand::ShownBoxText().find("nicht gelesen werden") == std::string::npos)
                    return false;
                Later([] { ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_OK); });
                step = 2;
                return false;
            case 2:
                if (!SendingByHand::NoDialogOpen() || wxGetApp().IsSending())
                    return false;
                Report("after-first", std::to_string(server.Received()) + " | " + Note());
                step = 3;
                return false;
            default:
                return again.Step();
            }
        },
        [&] { return "step " + std::to_string(step) + ", box: " + SendingByHand::ShownBoxText(); });
    Report("received", server.Received());
    Report("basket", MainWinTest::Positions());
}
const bool kSendWithUnknownOutcome = TestSupport::RegisterChild("SendWithUnknownOutcome", SendWithUnknownOutcome);

// The start after it: the same question, Enter sends nothing; sent all the
// same to a server that cannot be reached, the order is known not to have
// gone out and the earlier sending stays noted; sent all the same again, the
// server confirms.
void SendAfterRestart()
{
    PanelTest::LogRecorder log;
    MainWin* window = SendingByHand::ReadyWindow({});
    if (window == nullptr)
        return;
    std::string told;
    for (const auto& [level, text] : log.Entries())
        if (level <= wxLOG_Warning)
            told += text.utf8_string();
    Report("told", told);
    Report("note", Note());
    MainWinTest::Eval("(set upload-url \"https://127.0.0.1:1/upload\")");
    AskedSend enter(window, "asked", true);
    AskedSend unreachable(window, "asked-unreachable", false);
    std::unique_ptr<SendingByHand::HeldServer> server;
    AskedSend anyway(window, "asked-again", false);
    int step = 0;
    SendingByHand::RunSteps(
        [&] {
            switch (step) {
            case 0:
                step = enter.Step() ? 1 : 0;
                return false;
            case 1:
                if (!unreachable.Step() && SendingByHand::ShownBoxText().find("fehlgeschlagen") == std::string::npos)
                    return false;
                if (SendingByHand::ShownBoxText().find("fehlgeschlagen") != std::string::npos)
                    Later([] { ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_CANCEL); });
                step = 5;
                return false;
            case 5:
                if (!SendingByHand::NoDialogOpen() || wxGetApp().IsSending())
                    return false;
                Report("note-unreachable", Note());
                server = std::make_unique<SendingByHand::HeldServer>();
                server->Open();
                step = 6;
                return false;
            case 6:
                if (anyway.Step() || wxGetApp().IsSending())
                    step = 2;
                return false;
            case 2:
                // Confirmed: the rows go, nothing is saved.
                if (SendingByHand::ShownBoxText().find("erfolgreich") == std::string::npos)
                    return false;
                Later([] { ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_NO); });
                step = 3;
                return false;
            default:
                return SendingByHand::NoDialogOpen() && !wxGetApp().IsSending();
            }
        },
        [&] { return "step " + std::to_string(step) + ", box: " + SendingByHand::ShownBoxText(); });
    Report("received", server->Received());
    Report("note-after", Note());
}
const bool kSendAfterRestart = TestSupport::RegisterChild("SendAfterRestart", SendAfterRestart);

TEST(UnknownOutcomeTest, TheNextSendOfTheRowsSaysSoAndDoesNotSendOnEnterAlsoAfterARestart)
{
    Installation installation;
    installation.program.Write("home/a.plw", "17.2\n");
    installation.program.Write("home/b.plw", "3.5\n");
    const std::string home = installation.program.Path() + "home/";
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());

    const ChildOutput first = installation.Run("SendWithUnknownOutcome", {display.Environment()});
    ASSERT_FALSE(first.Has("stuck")) << first["stuck"] << first.raw;
    const std::string note =
        "sending\\nat <time>\\nrow 1 plw " + home + "a.plw\ta.plw\\nrow 1 plw " + home + "b.plw\tb.plw\\n";
    EXPECT_EQ(first["after-first"], "1 | " + note);
    // When it went, what it carried, and that it may be placed twice.
    const std::regex question(
        "Ein Auftrag mit diesen Positionen wurde am [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} um [0-9]{2}:[0-9]{2} Uhr "
        "abgeschickt, und ob er angekommen ist, ist nicht bekannt\\. Er enthielt:\\\\n\\\\nZeile 1: 1 x a\\.plw\\\\n"
        "Zeile 2: 1 x b\\.plw\\\\n\\\\nWenn Sie ihn noch einmal abschicken, wird er möglicherweise zweimal "
        "aufgegeben\\. Bitte setzen Sie sich mit uns in Verbindung, um seinen Status zu prüfen\\.\\\\n\\\\n"
        "Trotzdem noch einmal abschicken\\?");
    EXPECT_TRUE(std::regex_match(first["asked"], question)) << first["asked"];
    EXPECT_TRUE(std::filesystem::exists(first["asked-picture"])) << first["asked-picture"];
    std::printf("the send of an order of unknown outcome: %s\n", first["asked-picture"].c_str());
    EXPECT_EQ(first["received"], "1");
    EXPECT_EQ(first["basket"], "a:1 b:1");

    const ChildOutput again = installation.Run("SendAfterRestart", {display.Environment()});
    ASSERT_FALSE(again.Has("stuck")) << again["stuck"] << again.raw;
    EXPECT_NE(again["told"].find("möglicherweise schon als Auftrag abgeschickt"), std::string::npos) << again["told"];
    EXPECT_EQ(again["note"], note);
    EXPECT_TRUE(std::regex_match(again["asked"], question)) << again["asked"];
    EXPECT_TRUE(std::regex_match(again["asked-unreachable"], question)) << again["asked-unreachable"];
    EXPECT_EQ(again["note-unreachable"], note);
    EXPECT_TRUE(std::regex_match(again["asked-again"], question)) << again["asked-again"];
    EXPECT_EQ(again["received"], "1");
    EXPECT_EQ(again["note-after"], "none");
}

} // namespace
