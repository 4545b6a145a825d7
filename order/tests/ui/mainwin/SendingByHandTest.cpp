// An order sent as a person sends it, under a window manager, with the
// clicks and keys of the X server, against a fake order server on
// 127.0.0.1 that counts the requests and answers when the test lets it: a
// panel that the design program hands over during the send stays for the
// next order while exactly the sent rows leave.
#include "SendingByHand.h"

#include "ui/UploadDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include <signal.h>

namespace {

using namespace MainWinTest::ChildWindowTest;
using SendingByHand::ClickDialogButton;
using SendingByHand::ClickOnScreen;
using SendingByHand::Later;
using SendingByHand::ReadyWindow;
using SendingByHand::SendButton;
using SendingByHand::SendClick;
using SendingByHand::ShownBoxText;

// --- A panel handed over during the send ------------------------------------

void HandedOverDuringTheSend()
{
    MainWin* window = ReadyWindow({"a.plw", "b.plw"});
    if (window == nullptr)
        return;
    SendingByHand::HeldServer server;
    OrderApp& app = wxGetApp();
    SendClick send(window);
    const std::string home = wxGetCwd().utf8_string();
    TestSupport::StartedProgram second;
    int step = 0;
    SendingByHand::RunSteps(
        [&] {
            switch (step) {
            case 0:
                if (send.Step() && server.Received() == 1)
                    step = 1;
                return false;
            case 1:
                // The design program's "Bestellen" starts the program with
                // the panel file; that start hands it to this one.
                second = TestSupport::StartProgram(PW_ORDER_PROGRAM, {home + "/p9.plw"},
                                                   {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                                    std::string("DISPLAY=") + std::getenv("DISPLAY"),
                                                    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus",
                                                    "ASAN_OPTIONS=detect_leaks=0"});
                step = 2;
                return false;
            case 2:
                if (MainWinTest::Positions().find("p9") == std::string::npos)
                    return false;
                Report("during", MainWinTest::Positions() + " | " + (app.IsSending() ? "sending" : "not sending"));
                server.Open();
                step = 3;
                return false;
            case 3: {
                const std::string box = ShownBoxText();
                if (box.find("erfolgreich") == std::string::npos)
                    return false;
                Report("box", box);
                Later([] { ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_NO); });
                step = 4;
                return false;
            }
            default:
                return !app.IsSending() && TestSupport::ShownMessageDialog() == nullptr;
            }
        },
        [&] { return "step " + std::to_string(step) + ", " + Positions(); });
    Report("after", Positions());
    Report("received", server.Received());
    Report("second", TestSupport::FinishProgram(second).exitCode);
}
const bool kHandedOver = TestSupport::RegisterChild("HandedOverDuringTheSend", HandedOverDuringTheSend);

TEST(SendingByHandTest, APanelHandedOverDuringTheSendStaysAndOnlyTheSentRowsLeave)
{
    Installation installation;
    for (const char* name : {"a.plw", "b.plw", "p9.plw"})
        installation.program.Write(std::string("home/") + name, "panel\n");
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Environment().substr(std::string("DISPLAY=").size()));
    const ChildOutput out = installation.Run("HandedOverDuringTheSend", {display.Environment()});
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"] << out.raw;
    EXPECT_EQ(out["during"], "a:1 b:1 p9:1 | sending") << out.raw;
    EXPECT_EQ(out["box"], "Ihr Auftrag wurde erfolgreich übermittelt.\\nReferenznummer: 4711\\n\\nDie abgeschickten "
                          "Positionen werden nun aus dem Warenkorb genommen; was während der Übertragung hinzukam, "
                          "bleibt für den nächsten Auftrag. Möchten Sie die abgeschickten Positionen vorher "
                          "speichern?");
    EXPECT_EQ(out["after"], "p9:1");
    EXPECT_EQ(out["received"], "1");
    EXPECT_EQ(out["second"], "0");
}

} // namespace
