// An order sent as a person sends it, under a window manager, with the
// clicks and keys of the X server, against a fake order server on
// 127.0.0.1 that counts the requests and answers when the test lets it: a
// panel that the design program hands over during the send stays for the
// next order while exactly the sent rows leave; Enter and Space pressed
// while the order is on its way leave it going, Escape stops it; Enter
// pressed again and again after the send does not end it; the window's
// close button, Alt+F4 and the window manager's close each bring the
// question whether to wait.
#include "SendingByHand.h"

#include "ui/UploadDlg.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    // A null window ends the scenario before its first report. The same guard opens the other
    // scenarios.
    MainWin* window = ReadyWindow({"a.plw", "b.plw"});
    if (window == nullptr)
        return;
    SendingByHand::HeldServer server;
    OrderApp& app = wxGetApp();
    SendClick send(window);
    const std::string home = wxGetCwd().utf8_string();
    // Declared outside the steps because the program started in step 1 must still be reachable
    // after the last step, where its exit code is fetched.
    TestSupport::StartedProgram second;
    int step = 0;
    // The first function is called again and again: false asks for another call, true ends the
    // run. It must not wait for the user interface by itself for long, so each wait is a step that
    // returns false until its condition holds. The second function only puts the current state
    // into words.
    SendingByHand::RunSteps(
        [&] {
            switch (step) {
            case 0:
                // Received is looked at only once Step has returned true. One request received and
                // no Open yet means the order is on its way, so the hand-over that follows falls
                // inside the send.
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
                // Moving on in the same call as the start keeps the program from being started
                // again on the next pass.
                step = 2;
                return false;
            case 2:
                // The server must not be opened before p9 is in the basket. With an earlier answer
                // the panel could arrive after the send, and the test would no longer cover a
                // basket that grows during it.
                if (MainWinTest::Positions().find("p9") == std::string::npos)
                    return false;
                // Reported before the server is opened, while the order cannot have been answered:
                // "sending" here proves that the panel came in during the transfer.
                Report("during", MainWinTest::Positions() + " | " + (app.IsSending() ? "sending" : "not sending"));
                server.Open();
                step = 3;
                return false;
            case 3: {
                const std::string box = ShownBoxText();
                if (box.find("erfolgreich") == std::string::npos)
                    return false;
                Report("box", box);
                // The dialog is looked up when the deferred function runs, not now.
                // GTK_RESPONSE_NO declines the saving of the sent rows that the box offers.
                Later([] { ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_NO); });
                step = 4;
                return false;
            }
            default:
                // Both conditions are needed: the box announces that the rows are about to leave,
                // so the basket is read only after the box has been answered and the send is over.
                return !app.IsSending() && TestSupport::ShownMessageDialog() == nullptr;
            }
        },
        [&] { return "step " + std::to_string(step) + ", " + Positions(); });
    Report("after", Positions());
    Report("received", server.Received());
    Report("second", TestSupport::FinishProgram(second).exitCode);
}
// Initialising this constant registers the function before the tests run. The name must be the
// same as the one given to installation.Run, which is how the test below reaches the scenario.
const bool kHandedOver = TestSupport::RegisterChild("HandedOverDuringTheSend", HandedOverDuringTheSend);

TEST(SendingByHandTest, APanelHandedOverDuringTheSendStaysAndOnlyTheSentRowsLeave)
{
    Installation installation;
    // All three files exist before the child starts, but the child opens its window with a and b
    // only; p9 is left for the second program.
    for (const char* name : {"a.plw", "b.plw", "p9.plw"})
        installation.program.Write(std::string("home/") + name, "panel\n");
    const MainWinTest::OwnDisplay display;
    // Each scenario needs a display of its own for its clicks and keys. An empty entry ends the
    // test here, before a child is run.
    ASSERT_FALSE(display.Environment().empty());
    // Declared after the display and therefore destroyed before it, so the window manager never
    // outlives the display it works on.
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput out = installation.Run("HandedOverDuringTheSend", {display.Environment()});
    // Checked first and fatally, since the values of a scenario that stopped halfway would only
    // add misleading failures.
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"] << out.raw;
    EXPECT_EQ(out["during"], "a:1 b:1 p9:1 | sending") << out.raw;
    // The doubled backslashes stand for a literal backslash followed by n: line breaks in a
    // reported text arrive escaped, which keeps a report on one line.
    EXPECT_EQ(out["box"], "Ihr Auftrag wurde erfolgreich übermittelt.\\nReferenznummer: 4711\\n\\nDie abgeschickten "
                          "Positionen werden nun aus dem Warenkorb genommen; was während der Übertragung hinzukam, "
                          "bleibt für den nächsten Auftrag. Möchten Sie die abgeschickten Positionen vorher "
                          "speichern?");
    // From "a:1 b:1 p9:1" the two rows that were in the order are gone, and the row added during
    // the send is left.
    EXPECT_EQ(out["after"], "p9:1");
    // Still one request: the panel that came in during the send did not set off an order of its
    // own.
    EXPECT_EQ(out["received"], "1");
    EXPECT_EQ(out["second"], "0");
}

// --- Keys pressed while the order is on its way --------------------------------

// The server holds the request before it reads the order, which is too
// large for the connection's buffers: the order stays on its way. Enter
// answers the question; Enter and Space pressed then land in the progress
// dialog and leave the transfer going; Escape stops it.
void KeysDuringTheTransfer()
{
    MainWin* window = ReadyWindow({"big.plw"});
    if (window == nullptr)
        return;
    SendingByHand::HeldServer server;
    OrderApp& app = wxGetApp();
    // The dialog is tested for null before it is asked anything. "on its way" means that the order
    // itself is still being transferred; "awaiting the answer" would mean that it had gone out
    // completely and the keys had come too late for this test.
    const auto onItsWay = [&] {
        return std::string(app.IsSending() ? "sending" : "not sending") + " | " +
               (app.GetUploadDialog() == nullptr            ? "no dialog"
                : app.GetUploadDialog()->IsAwaitingAnswer() ? "awaiting the answer"
                                                            : "on its way");
    };
    int step = 0;
    int presses = 0;
    auto last = std::chrono::steady_clock::now();
    SendingByHand::RunSteps(
        [&] {
            const auto now = std::chrono::steady_clock::now();
            switch (step) {
            case 0:
                Later([window] { ClickOnScreen(SendButton(window)->GetScreenRect()); });
                step = 1;
                return false;
            case 1:
                // Enter is held back until the question is on the screen, as it would otherwise go
                // to whatever has the focus at that moment.
                if (ShownBoxText().find("Bestellung jetzt abschicken?") == std::string::npos)
                    return false;
                Later([] { SendingByHand::PressKey(WXK_RETURN); });
                step = 2;
                return false;
            case 2:
                // The request has reached the server, which holds it.
                if (server.Received() < 1 || app.GetUploadDialog() == nullptr ||
                    !app.GetUploadDialog()->IsShownOnScreen())
                    return false;
                TestSupport::WindowManager::WaitUntilStill(*app.GetUploadDialog());
                // In front, with the keyboard focus, as the window manager
                // gives it.
                TestSupport::WindowManager::WaitFor([&] { return app.GetUploadDialog()->IsActive(); });
                // Keys go to the window with the focus. Without this report, a transfer that goes
                // on could simply mean that the dialog never got the keys.
                Report("dialog", app.GetUploadDialog()->IsActive() ? "active" : "not active");
                last = now;
                step = 3;
                return false;
            case 3: {
                // Enter, Space and Enter, 200 ms apart, into the dialog.
                if (now - last < std::chrono::milliseconds(200))
                    return false;
                const int keys[] = {WXK_RETURN, WXK_SPACE, WXK_RETURN};
                // Copied into a local and captured by value, because the deferred function runs
                // when this step's variables may be gone.
                const int key = keys[presses];
                Later([key] { SendingByHand::PressKey(key); });
                last = now;
                // The count is raised after the key was picked: the passes use index 0, 1 and 2,
                // and the third raises it to 3 and leaves the step, so index 3 is never read.
                if (++presses == 3)
                    step = 4;
                return false;
            }
            case 4:
                // Gives the last key time to take effect. A dialog that wrongly took Enter or
                // Space as a cancel would have ended the send by the time the state is reported.
                if (now - last < std::chrono::milliseconds(1500))
                    return false;
                Report("after-keys", onItsWay());
                Later([] { SendingByHand::PressKey(WXK_ESCAPE); });
                step = 5;
                return false;
            case 5: {
                const std::string box = ShownBoxText();
                // A box alone is not enough: the outcome is read only when the send has ended as
                // well.
                if (box.empty() || app.IsSending())
                    return false;
                // Only the first line is kept. For a text without a line break find returns npos,
                // and substr then gives the whole text.
                Report("box", box.substr(0, box.find('\n')));
                Later([] {
                    GtkDialog* shown = TestSupport::ShownMessageDialog();
                    // The result of the first click decides whether the second is tried, so the
                    // box is closed whether it offers Cancel or only OK.
                    if (!ClickDialogButton(shown, GTK_RESPONSE_CANCEL))
                        ClickDialogButton(shown, GTK_RESPONSE_OK);
                });
                step = 6;
                return false;
            }
            default:
                return TestSupport::ShownMessageDialog() == nullptr;
            }
        },
        [&] { return "step " + std::to_string(step) + ", " + onItsWay() + ", box: " + ShownBoxText(); });
    Report("received", server.Received());
    Report("after", Positions());
}
const bool kKeysDuringTheTransfer = TestSupport::RegisterChild("KeysDuringTheTransfer", KeysDuringTheTransfer);

TEST(SendingByHandTest, EnterAndSpaceLeaveTheTransferGoingAndEscapeStopsIt)
{
    Installation installation;
    // Noise, which no packing makes smaller: more than the connection holds.
    std::string noise(24 * 1024 * 1024, '\0');
    // The start value must not be zero: shifting and xoring zero gives zero again, and the file
    // would be 24 MiB of equal bytes that pack to almost nothing. Being fixed, it gives the same
    // file on every run.
    std::uint32_t state = 2463534242u;
    for (char& byte : noise) {
        // An xorshift step on an unsigned 32-bit value: bits shifted out on the left are dropped,
        // which is well defined. The cast below keeps the lowest eight bits as the next byte.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    installation.program.Write("home/big.plw", noise);
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput out = installation.Run("KeysDuringTheTransfer", {display.Environment()});
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"] << out.raw;
    EXPECT_EQ(out["dialog"], "active") << out.raw;
    // Both halves matter: the send was not cancelled, and the order was still being transferred
    // when the keys arrived.
    EXPECT_EQ(out["after-keys"], "sending | on its way") << out.raw;
    EXPECT_EQ(out["box"], "Die Übermittlung Ihres Auftrags ist fehlgeschlagen.");
    EXPECT_EQ(out["received"], "1");
    // The stopped order leaves the basket as it was.
    EXPECT_EQ(out["after"], "big:1");
}

// --- Enter pressed again and again -------------------------------------------

void EnterPressedAgain()
{
    MainWin* window = ReadyWindow({"a.plw"});
    if (window == nullptr)
        return;
    SendingByHand::HeldServer server;
    OrderApp& app = wxGetApp();
    int step = 0;
    int presses = 0;
    // The 200 ms before the first Enter count from here. When the question takes longer than that
    // to appear, the first Enter follows on the next pass, and the pause only separates the later
    // ones.
    auto last = std::chrono::steady_clock::now();
    SendingByHand::RunSteps(
        [&] {
            const auto now = std::chrono::steady_clock::now();
            switch (step) {
            case 0:
                Later([window] { ClickOnScreen(SendButton(window)->GetScreenRect()); });
                step = 1;
                return false;
            case 1:
                if (ShownBoxText().find("Bestellung jetzt abschicken?") == std::string::npos)
                    return false;
                step = 2;
                return false;
            case 2:
                // Enter, three times 200 ms apart: the first answers the
                // question, the others land where the focus then is.
                if (now - last < std::chrono::milliseconds(200))
                    return false;
                Later([] { SendingByHand::PressKey(WXK_RETURN); });
                last = now;
                if (++presses == 3)
                    step = 3;
                return false;
            case 3:
                // Leaves time for the second and third Enter to do harm before the state is
                // reported; the server is opened only after that.
                if (now - last < std::chrono::milliseconds(1500))
                    return false;
                Report("waiting", std::string(app.IsSending() ? "sending" : "not sending") + " | " +
                                      (app.GetUploadDialog() != nullptr && app.GetUploadDialog()->IsAwaitingAnswer()
                                           ? "awaiting the answer"
                                           : "not awaiting"));
                server.Open();
                step = 4;
                return false;
            case 4: {
                const std::string box = ShownBoxText();
                if (box.empty() || app.IsSending())
                    return false;
                Report("box", box.substr(0, box.find('\n')));
                // "Nein" to saving the sent basket; a box of a failure has OK.
                Later([] {
                    GtkDialog* shown = TestSupport::ShownMessageDialog();
                    if (!ClickDialogButton(shown, GTK_RESPONSE_NO))
                        ClickDialogButton(shown, GTK_RESPONSE_OK);
                });
                step = 5;
                return false;
            }
            default:
                return TestSupport::ShownMessageDialog() == nullptr;
            }
        },
        [&] { return "step " + std::to_string(step) + ", box: " + ShownBoxText(); });
    Report("received", server.Received());
    Report("after", Positions());
}
const bool kEnterPressedAgain = TestSupport::RegisterChild("EnterPressedAgain", EnterPressedAgain);

TEST(SendingByHandTest, EnterPressedAgainAndAgainDoesNotEndTheSend)
{
    Installation installation;
    installation.program.Write("home/a.plw", "panel\n");
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput out = installation.Run("EnterPressedAgain", {display.Environment()});
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"] << out.raw;
    // Unlike the large file of the test before, this small order goes out at once, so the dialog
    // has reached the wait for the answer although the server still holds the request.
    EXPECT_EQ(out["waiting"], "sending | awaiting the answer") << out.raw;
    EXPECT_EQ(out["box"], "Ihr Auftrag wurde erfolgreich übermittelt.");
    EXPECT_EQ(out["received"], "1");
    EXPECT_EQ(out["after"], "");
}

// --- Closing during the send -------------------------------------------------

void ClosedDuringTheSend()
{
    MainWin* window = ReadyWindow({"a.plw"});
    if (window == nullptr)
        return;
    // Open is not called in this scenario, so no answer can end the send between one way of
    // closing and the next.
    SendingByHand::HeldServer server;
    OrderApp& app = wxGetApp();
    SendClick send(window);
    int step = 0;
    std::string asked;
    // Returns false until the question is shown, then notes the way of closing and answers once;
    // the caller moves on when it returns true. After two rounds the list reads "close button,
    // Alt+F4". The response is captured by value because the click runs after this function has
    // returned.
    const auto askedToWait = [&](int response, const char* how) {
        const std::string box = ShownBoxText();
        if (box.find("Möchten Sie auf die Antwort des Servers warten?") == std::string::npos)
            return false;
        asked += std::string(asked.empty() ? "" : ", ") + how;
        Later([response] { ClickDialogButton(TestSupport::ShownMessageDialog(), response); });
        return true;
    };
    const auto noBox = [] { return TestSupport::ShownMessageDialog() == nullptr; };
    SendingByHand::RunSteps(
        [&] {
            switch (step) {
            case 0:
                // The null check comes before IsAwaitingAnswer, as Step may be through before the
                // dialog exists.
                if (send.Step() && app.GetUploadDialog() != nullptr && app.GetUploadDialog()->IsAwaitingAnswer())
                    step = 1;
                return false;
            case 1: {
                // The close button at the right end of the frame's title bar.
                TestSupport::WindowManager::WaitForFrame(*app.GetUploadDialog());
                const wxRect frame = TestSupport::WindowManager::FrameRect(*window);
                const wxRect client = TestSupport::WindowManager::ClientRect(*window);
                // The height above the client area, which is the title bar: with the frame's top
                // at 100 and the client's at 124 it is 24, and the click is given 12.
                const int title = client.y - frame.y;
                Later([window, title] {
                    TestSupport::WindowManager::ClickAt(TestSupport::WindowManager::TitleBarPoint(*window, title / 2));
                });
                step = 2;
                return false;
            }
            case 2:
                // Yes means to go on waiting. It keeps the order and the window alive, so that the
                // next way of closing meets the same send.
                if (askedToWait(GTK_RESPONSE_YES, "close button"))
                    step = 3;
                return false;
            case 3:
                // The answered question must be gone first. Otherwise the next step could find the
                // old box and count it for a close that has not happened yet.
                if (!noBox())
                    return false;
                // Alt+F4 where the focus is, the progress dialog in front.
                Later([] { SendingByHand::PressKey(WXK_F4, wxMOD_ALT); });
                step = 4;
                return false;
            case 4:
                if (askedToWait(GTK_RESPONSE_YES, "Alt+F4"))
                    step = 5;
                return false;
            case 5:
                if (!noBox())
                    return false;
                Later([window] { SendingByHand::AskWindowManagerToClose(window); });
                step = 6;
                return false;
            case 6:
                // "Schließen" this time.
                if (askedToWait(GTK_RESPONSE_NO, "window manager"))
                    step = 7;
                return false;
            case 7:
                // The addresses typed without a profile are not to be kept.
                if (ShownBoxText().find("als Profil speichern?") != std::string::npos) {
                    Later([] { ClickDialogButton(TestSupport::ShownMessageDialog(), GTK_RESPONSE_NO); });
                    step = 8;
                }
                return false;
            default:
                // The run ends only when the profile question has been answered and the progress
                // dialog has gone too.
                return noBox() && app.GetUploadDialog() == nullptr;
            }
        },
        [&] { return "step " + std::to_string(step) + ", asked: " + asked + ", box: " + ShownBoxText(); });
    Report("asked", asked);
    // The window may already be destroyed, so its pointer is only compared and never followed. A
    // wxWidgets top-level window that was closed can stay in wxPendingDelete until the loop is
    // idle; being listed there counts as closed.
    Report("closing", app.GetMainWin() == nullptr || wxPendingDelete.Member(window) ? "closed" : "open");
    Report("received", server.Received());
}
const bool kClosedDuringTheSend = TestSupport::RegisterChild("ClosedDuringTheSend", ClosedDuringTheSend);

TEST(SendingByHandTest, EveryCloseDuringTheSendAsksWhetherToWait)
{
    Installation installation;
    installation.program.Write("home/a.plw", "panel\n");
    const MainWinTest::OwnDisplay display;
    ASSERT_FALSE(display.Environment().empty());
    const TestSupport::WindowManager manager(display.Name());
    const ChildOutput out = installation.Run("ClosedDuringTheSend", {display.Environment()});
    ASSERT_FALSE(out.Has("stuck")) << out["stuck"] << out.raw;
    // One entry for each way, in the order tried: a close that brought no question would have left
    // the scenario waiting in its step.
    EXPECT_EQ(out["asked"], "close button, Alt+F4, window manager") << out.raw;
    EXPECT_EQ(out["closing"], "closed");
    // Neither the two answers to wait nor the final close sent the order again.
    EXPECT_EQ(out["received"], "1");
}

} // namespace
