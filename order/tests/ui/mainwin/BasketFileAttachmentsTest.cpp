// A basket file someone else made, whose row attaches /dev/zero, a FIFO and
// a private file of the user's outside the basket's folder, opened as a
// double click opens it and sent as a person sends it, under a window
// manager against a fake order server that counts the requests and their
// bytes: nothing it attaches goes without the customer's word; confirmed,
// the device and the FIFO are refused by name and nothing is sent; left out,
// by a click or by Enter pressed twice, the order goes without them.
#include "SendingByHand.h"

#include "ui/CheckReportDlg.h"

#include "Basket/AttachedFiles.h"
#include "Basket/Basket.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <sys/stat.h>

#include <wx/textctrl.h>

namespace {

using namespace MainWinTest::ChildWindowTest;
using SendingByHand::ClickDialogButton;
using SendingByHand::Later;

// The size of the private key beside the basket's other attachments.
constexpr std::size_t kKeyBytes = 65536;

// The basket files of the home: "received/basket.pwb", the panel a.plw with
// the three attachments, and "received/key.pwb", the panel with the key
// named from the basket file's folder.
void MakeBasketFile()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    const std::string home = wxGetCwd().utf8_string();
    window->Intake().AddPLWFile(home + "/a.plw");
    Report("attached",
           Eval("(article-set-parameter-value (nth 1 (nth 1 basket)) 'attached-files '((\"/dev/zero\" "
                "\"Zeichnung\" \"doc\") (\"" +
                home + "/pipe\" \"Daten\" \"doc\") (\"" + home + "/.ssh/id_ed25519\" \"Schlüssel\" \"doc\")))"));
    const bool saved = SaveBasketToFile(MainWinTest::AppContext(), home + "/received/basket.pwb");
    Eval("(article-set-parameter-value (nth 1 (nth 1 basket)) 'attached-files '((\"../.ssh/id_ed25519\" "
         "\"Schlüssel\" \"doc\")))");
    Report("saved",
           saved && SaveBasketToFile(MainWinTest::AppContext(), home + "/received/key.pwb") ? "saved" : "failed");
}
const bool kMakeBasketFile = TestSupport::RegisterChild("MakeAttachingBasketFile", MakeBasketFile);

// The basket file PW_FILE of "received" on the command line; the send
// answered as PW_ANSWER says:
// "send" (Mitschicken), "leave" (Weglassen) or "enter" (the Enter key at the
// attachments' question and at the question whether to send).
void SendReceivedBasket()
{
    const std::string home = std::getenv("HOME");
    wxSetWorkingDirectory(home);
    wxGetApp().UsePanelReader(MainWinTest::SmallPanelFacts);
    MainWin* window = MainWinTest::StartWindow({wxString::FromUTF8(home + "/received/" + std::getenv("PW_FILE"))});
    if (window == nullptr)
        return;
    static wxEvtHandler nowhere;
    wxGetApp().GetBasketTimer()->SetOwner(&nowhere);
    TestSupport::WindowManager::WaitForFrame(*window);
    MainWinTest::ReadyToSend(window, {});
    TestSupport::WindowManager::WaitUntilStill(*window);
    Report("loaded", Positions());
    SendingByHand::HeldServer server;
    server.Open();
    const std::string answer = std::getenv("PW_ANSWER");
    const bool send = answer == "send";
    const bool keys = answer == "enter";
    OrderApp& app = wxGetApp();
    int step = 0;
    SendingByHand::RunSteps(
        [&] {
            switch (step) {
            case 0:
                Later([window] { SendingByHand::ClickOnScreen(SendingByHand::SendButton(window)->GetScreenRect()); });
                step = 1;
                return false;
            case 1: {
                const std::string box = SendingByHand::ShownBoxText();
                if (box.find("Anhänge") == std::string::npos &&
                    box.find("Sie würden mit dem Auftrag") == std::string::npos)
                    return false;
                if (keys && !SendingByHand::ShownBoxHasKeys())
                    return false;
                Report("asked", box);
                SendingByHand::SaveBoxPicture("asked-picture", "basket-file-attachments");
                Later([send, keys] {
                    if (keys)
                        SendingByHand::PressKey(WXK_RETURN);
                    else
                        ClickDialogButton(TestSupport::ShownMessageDialog(), send ? GTK_RESPONSE_YES : GTK_RESPONSE_NO);
                });
                step = send ? 2 : 3;
                return false;
            }
            case 2:
                // Confirmed: the check names what cannot go, and the order
                // stays; with nothing to refuse, the order goes.
                if (SendingByHand::ShownBoxText().find("Bestellung jetzt abschicken?") != std::string::npos)
                    step = 3;
                for (wxWindow* open : wxTopLevelWindows)
                    if (auto* report = dynamic_cast<CheckReportDlg*>(open);
                        report != nullptr && report->IsShownOnScreen()) {
                        Report("report", report->report->GetValue());
                        Later([report] { SendingByHand::ClickOnScreen(report->ignore->GetScreenRect()); });
                        step = 4;
                    }
                return false;
            case 3:
                // Left out: the order goes; its success box answered No.
                if (SendingByHand::ShownBoxText().find("Bestellung jetzt abschicken?") != std::string::npos &&
                    (!keys || SendingByHand::ShownBoxHasKeys())) {
                    Later([keys] {
                        if (keys)
                            SendingByHand::PressKey(WXK_RETURN);
                        else
                            ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_YES);
                    });
                    step = 5;
                }
                return false;
            case 4:
                return SendingByHand::NoDialogOpen() && !app.IsSending();
            case 5:
                if (SendingByHand::ShownBoxText().find("erfolgreich") != std::string::npos) {
                    Later([] { ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_CANCEL); });
                    step = 6;
                }
                return false;
            default:
                return SendingByHand::NoDialogOpen() && !app.IsSending();
            }
        },
        [&] { return "step " + std::to_string(step) + ", box: " + SendingByHand::ShownBoxText(); });
    Report("received", server.Received());
    Report("bytes", std::to_string(server.Bytes()));
    Report("attachments", std::to_string(BasketAttachments(MainWinTest::AppContext()).size()));
}
const bool kSendReceivedBasket = TestSupport::RegisterChild("SendReceivedBasket", SendReceivedBasket);

TEST(BasketFileAttachmentsTest, NothingABasketFileAttachesGoesUnconfirmedAndDevicesAreRefused)
{
    Installation installation;
    installation.program.Write("home/a.plw", "panel\n");
    // A key of random bytes, which no archive makes smaller.
    std::mt19937 noise(11);
    std::string key(kKeyBytes, '\0');
    for (char& c : key)
        c = static_cast<char>(noise());
    installation.program.Write("home/.ssh/id_ed25519", key);
    std::filesystem::create_directories(installation.program.Folder() / "home/received");
    const std::string home = installation.program.Path() + "home";
    ASSERT_EQ(mkfifo((home + "/pipe").c_str(), 0600), 0);
    const ChildOutput made = installation.Run("MakeAttachingBasketFile");
    ASSERT_EQ(made["saved"], "saved") << made.raw;
    // Each run opens the received file alone, no basket kept from before.
    const auto forgetKeptBasket = [&] {
        std::filesystem::remove(installation.program.Folder() / "home/.Platewright/Order/baskets/open-basket.pwb");
    };

    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const std::string listed = "Der Warenkorb wurde aus einer Datei gelesen, die folgende Dateien als Anhänge nennt. "
                               "Sie würden mit dem Auftrag verschickt:\\n\\nZeile 1: /dev/zero (kann nicht "
                               "mitgeschickt werden)\\nZeile 1: " +
                               home + "/pipe (kann nicht mitgeschickt werden)\\nZeile 1: " + home +
                               "/.ssh/id_ed25519\\n\\nSollen diese Dateien mitgeschickt werden?";

    forgetKeptBasket();
    const ChildOutput sent =
        installation.Run("SendReceivedBasket", {display.Environment(), "PW_FILE=basket.pwb", "PW_ANSWER=send"});
    ASSERT_FALSE(sent.Has("stuck")) << sent["stuck"] << sent.raw;
    EXPECT_EQ(sent["loaded"], "a:1");
    EXPECT_EQ(sent["asked"], listed);
    const std::string report = sent["report"];
    const std::string refused = " kann nicht mitgeschickt werden: \"";
    EXPECT_NE(report.find("Anhang in Zeile 1" + refused + "/dev/zero\" ist keine gewöhnliche Datei"), std::string::npos)
        << report;
    EXPECT_NE(report.find("Anhang in Zeile 1" + refused + home + "/pipe\" ist keine gewöhnliche Datei"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("id_ed25519"), std::string::npos) << report;
    EXPECT_EQ(sent["received"], "0");

    forgetKeptBasket();
    const ChildOutput left =
        installation.Run("SendReceivedBasket", {display.Environment(), "PW_FILE=basket.pwb", "PW_ANSWER=leave"});
    ASSERT_FALSE(left.Has("stuck")) << left["stuck"] << left.raw;
    EXPECT_EQ(left["asked"], listed);
    EXPECT_EQ(left["received"], "1");
    EXPECT_EQ(left["attachments"], "0");
    EXPECT_LT(std::stoul(left["bytes"]), kKeyBytes) << left["bytes"];

    // The key alone, named as "../.ssh/id_ed25519" from the basket file's
    // folder: shown by its full path. Enter, and Enter again: the order
    // goes, and not the key; only "Mitschicken" sends it.
    const std::string keyListed =
        "Der Warenkorb wurde aus einer Datei gelesen, die folgende Dateien als Anhänge nennt. "
        "Sie würden mit dem Auftrag verschickt:\\n\\nZeile 1: " +
        home + "/.ssh/id_ed25519\\n\\nSollen diese Dateien mitgeschickt werden?";
    forgetKeptBasket();
    const ChildOutput keys =
        installation.Run("SendReceivedBasket", {display.Environment(), "PW_FILE=key.pwb", "PW_ANSWER=enter"});
    ASSERT_FALSE(keys.Has("stuck")) << keys["stuck"] << keys.raw;
    EXPECT_EQ(keys["asked"], keyListed);
    EXPECT_TRUE(std::filesystem::exists(keys["asked-picture"])) << keys["asked-picture"];
    std::printf("the attachments of a basket file: %s\n", keys["asked-picture"].c_str());
    EXPECT_EQ(keys["received"], "1");
    EXPECT_EQ(keys["attachments"], "0");
    EXPECT_LT(std::stoul(keys["bytes"]), kKeyBytes) << keys["bytes"];
    forgetKeptBasket();
    const ChildOutput confirmed =
        installation.Run("SendReceivedBasket", {display.Environment(), "PW_FILE=key.pwb", "PW_ANSWER=send"});
    ASSERT_FALSE(confirmed.Has("stuck")) << confirmed["stuck"] << confirmed.raw;
    EXPECT_EQ(confirmed["received"], "1");
    EXPECT_GT(std::stoul(confirmed["bytes"]), kKeyBytes) << confirmed["bytes"];
}

} // namespace
