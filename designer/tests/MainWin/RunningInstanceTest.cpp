// The running instance: what it opens of the arguments it is handed (links,
// order references, whole orders from a fake order server on 127.0.0.1,
// an unreachable server), the queue of pending opens after a failing open,
// a second process asking whether an open file has unsaved changes, the
// status hint, and a picture of the window with two pages.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"

#include "App/platewright.h"
#include "Canvas/CanvasPlatte.h"
#include "Canvas/StatusHint.h"
#include "MainWin/MainFrameInterface.h"
#include "MainWin/OpenRequest.h"
#include "MainWin/StatusBar.h"

#include "IO/Orders/OrderInfo.h"
#include "Messaging/InstanceIPC.h"
#include "Other/ServiceSettings.h"
#include "Support/Goof.h"
#include "TestSettings.h"

#include "FakeServer.h"
#include "LogRecorder.h"
#include "SelfProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <wx/aui/auibook.h>
#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::CannedReply;
using TestSupport::FakeServer;
using TestSupport::RecordedRequest;
using TestSupport::ShownMainFrame;
using TestSupport::TemporaryFolder;
using TestSupport::TestSettingsStore;

namespace {

// Drives a shown main window mainly through CmdOpenFile and compares three things: the references
// it tried to open, the errors a recorder caught, and the number of notebook pages. Tests that
// need orders first point the shared test settings at a local address, and only then build the
// window. The two-process test starts this same program again with a filter and two environment
// variables, and keeps the event loop turning while the child asks its questions. Locals are
// destroyed in reverse order, so the window goes before the admin level, the settings store and
// any server it depends on.
constexpr const char* AskVariable = "PW_ASK_CHANGED";
// Both variables have to be set for the asking test to run. An ordinary run of the whole program
// has neither and skips it.
constexpr const char* FolderVariable = "PW_ASK_FOLDER";

// The order server's address and short time-outs for the test's lifetime;
// each main window holds the orders it fetches.
class OrderServerSettings {
public:
    // The initializer list copies the settings before the body overwrites them. Copying in the
    // body after the assignments would save the test's own values.
    explicit OrderServerSettings(const wxString& address)
        : savedService_(PanelTest::TestSettings().Services), savedAddress_(PanelTest::TestSettings().OrderInfoScript)
    {
        PanelTest::TestSettings().Services.ConnectTimeout = 1;
        PanelTest::TestSettings().Services.LowSpeedTime = 1;
        PanelTest::TestSettings().Services.OrderInfoTimeout = 1;
        PanelTest::TestSettings().OrderInfoScript = address;
    }
    // Runs also when an ASSERT returns early or an exception leaves the test, so later tests in
    // the same process find the settings as they were.
    ~OrderServerSettings()
    {
        PanelTest::TestSettings().Services = savedService_;
        PanelTest::TestSettings().OrderInfoScript = savedAddress_;
    }
    // A copy would write the saved values back a second time at the end of its own life, perhaps
    // while the first object is still in use.
    OrderServerSettings(const OrderServerSettings&) = delete;
    OrderServerSettings& operator=(const OrderServerSettings&) = delete;

private:
    // The whole record is kept, so the three changed time-outs come back in one assignment.
    ServiceSettingsRecord savedService_;
    wxString savedAddress_;
};

// A port of 127.0.0.1 on which nothing listens.
int ClosedPort()
{
    // The socket is bound but never set to listen, so a connection to its port is refused.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The braces set every field to zero. A sin_port of 0 asks the system to pick a free port in
    // bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    // Writes the port the system picked into address; without this call sin_port would still be 0.
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    close(socket);
    // The port is kept in network byte order. Port 8080 is stored as the bytes 1F 90, which a
    // little-endian machine would read as 36895 without ntohs.
    return ntohs(address.sin_port);
}

TEST(OpenRequest, LinksAndOrderPositionsAreSpelledAsTheServiceExpects)
{
    const struct {
        const char* text;
        const char* stripped;
    } links[] = {{"plw://PLW:12345/7/", "PLW:12345/7"},
                 {"PLW://PLW:12345/7", "PLW:12345/7"},
                 {"Plw://12345/7/", "12345/7"},
                 {"PLW:12345", "PLW:12345"},
                 {"plw:/x", "plw:/x"},
                 {"plw://", ""}};
    for (const auto& link : links)
        EXPECT_EQ(StripOrderAddress(link.text), link.stripped) << link.text;
    // A first argument of 1 writes the "T[1]" mark and 0 leaves it out. A last argument of 3 adds
    // "#3", while -1 and 0 both add nothing.
    EXPECT_EQ(OrderPositionReference(1, 4711, 10, -1), "PLW:T[1]4711/10");
    EXPECT_EQ(OrderPositionReference(0, 4711, 20, 3), "PLW:4711/20#3");
    EXPECT_EQ(OrderPositionReference(0, 123456, 7, 0), "PLW:123456/7");
}

TEST(RunningInstance, ALinkOpensItsOrderPositionOrItsFile)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const PanelTest::LogRecorder log;
    // The order reference keeps its "PLW:" and the bare number gets none added. The empty argument
    // leaves no entry in the list and causes no message.
    frame->CmdOpenFile("plw://PLW:12345/7/");
    frame->CmdOpenFile("plw://12345/7/");
    frame->CmdOpenFile(wxString());
    // The list holds what the window tried to open, not what it loaded: two entries here, although
    // the notebook stays without a page.
    EXPECT_EQ(frame->opened, (std::vector<std::string>{"PLW:12345/7", "12345/7"}));
    // Neither could be loaded: no order server gives the order's line, the
    // file does not exist.
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 0u);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Kann die Datei 'PLW:12345/7' nicht finden.",
                                                      "Kann die Datei '12345/7' nicht finden."}));
}

TEST(RunningInstance, AWholeOrderOpensEveryPositionOfIt)
{
    // The answer depends on the order number in the request: 4712 gets the heading line alone, any
    // other order gets three lines.
    FakeServer server([](const RecordedRequest& request) {
        if (request.target.find("order_no=4712") != std::string::npos)
            return CannedReply{200, "line_no|is_plw\n"};
        return CannedReply{200, "line_no|is_plw\n10|1\n20|1\n30|0"};
    });
    // The server has to exist before its address can be put into the settings, and being declared
    // first it also outlives the window.
    const OrderServerSettings settings(wxString::FromUTF8("http://" + server.HostAndPath("/info")));
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const PanelTest::LogRecorder log;
    frame->CmdOpenFile("PLW:T4711");
    // One request is enough for both positions. The T order shows up as test=1 in that request and
    // as T[1] in each reference.
    EXPECT_EQ(frame->opened, (std::vector<std::string>{"PLW:T[1]4711/10", "PLW:T[1]4711/20"}));
    // ASSERT stops the test here if there is no request; reading element 0 of an empty list would
    // be undefined.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/info?order_no=4711&test=1");

    // An order without panel lines: nothing is opened, the user is told.
    frame->opened.clear();
    frame->CmdOpenFile("PLW:4712");
    EXPECT_TRUE(frame->opened.empty());
    // The recorder has been collecting since before the first order, so the newest entry is the
    // one compared.
    EXPECT_EQ(log.Errors().back(), "Keine Dateien für Auftrag 4712 gefunden.");
}

TEST(RunningInstance, APositionKeyOpensThePositionOrTheNextOneOfTheCurrentDocument)
{
    FakeServer server([](const RecordedRequest&) { return CannedReply{200, "line_no|is_plw\n10|1\n110|1\n210|1"}; });
    const OrderServerSettings settings(wxString::FromUTF8("http://" + server.HostAndPath("/info")));
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const PanelTest::LogRecorder log;
    hvnCanvasPlatte* canvas = AddPage(*frame.get(), "a.plw", false);
    // No lines held: no key opens anything.
    frame->OpenPositionByKey(1);
    EXPECT_TRUE(frame->opened.empty());

    ASSERT_TRUE(frame->OrderLines()->Retrieve(4711, 0, PanelTest::TestSettings().OrderInfoScript,
                                              PanelTest::TestSettings().Services));
    // Key 1 walks through the held lines and wraps at the end: 10 leads to 110, 110 to 210, and
    // 210 back to 10. A plain file has no current line and gets the first one, 10. Key 2 opens
    // nothing, with or without a current line.
    const struct {
        int currentLine; // -1: a plain file
        int key;
        const char* opened; // nullptr: nothing
    } cases[] = {{210, 1, "PLW:4711/10"}, {110, 1, "PLW:4711/210"}, {10, 1, "PLW:4711/110"},
                 {-1, 1, "PLW:4711/10"},  {-1, 2, nullptr},         {110, 2, nullptr}};
    for (const auto& c : cases) {
        // A current line of -1 is turned into an empty reference and an order number of -1, which
        // makes the page a plain file again after the order positions before it.
        canvas->SetOrderIdentity(c.currentLine < 0 ? wxString() : wxString::Format("PLW:4711/%d", c.currentLine),
                                 c.currentLine < 0 ? -1 : 4711, c.currentLine, -1, 0);
        // Cleared in each round, so a case sees only what its own key opened.
        frame->opened.clear();
        frame->OpenPositionByKey(c.key);
        // A nullptr in the table becomes an empty list here, so "nothing opened" goes through the
        // same comparison.
        EXPECT_EQ(frame->opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{})
            << c.currentLine << " " << c.key;
    }
}

TEST(RunningInstance, AnUnreachableOrderServerIsReportedAndTheProgramGoesOn)
{
    // ClosedPort has already closed its socket when the address is built, so the connection is
    // refused rather than left waiting for an answer.
    const OrderServerSettings settings(wxString::Format("http://127.0.0.1:%d/info", ClosedPort()));
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // This page is there for the last check: the failed fetch must leave it in place.
    AddPage(*frame.get(), "work.plw", true);
    const PanelTest::LogRecorder log;
    EXPECT_NO_THROW(frame->CmdOpenFile("PLW:4711"));
    EXPECT_TRUE(frame->opened.empty());
    // Exactly one message, and ASSERT because element 0 is read next. The rfind below starts at
    // position 0 and so can match only at the very beginning; whatever libcurl adds after its
    // standard words does not matter.
    ASSERT_EQ(log.Errors().size(), 1u);
    // The reason in the user's language, libcurl's words after it.
    EXPECT_EQ(log.Errors()[0].rfind("Keine Verbindung zum Server. (Couldn't connect to server", 0), 0u)
        << log.Errors()[0];
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
}

TEST(RunningInstance, AFailingOpenLeavesTheQueueOpenForTheNext)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    const PanelTest::LogRecorder log;
    frame->failingOpen = "broken.plw";
    // The harness notes the name before it throws, which is why "broken.plw" still appears in the
    // list at the end.
    EXPECT_THROW(frame->CmdOpenFile("broken.plw"), Halvorn::Error);
    // The exception leaves CmdOpenFile, yet the entry must be gone from the queue by then. The
    // next call opens only its own file, and "broken.plw" is listed once.
    EXPECT_TRUE(frame->GetPendingOpens().empty());
    frame->CmdOpenFile("next.plw");
    EXPECT_EQ(frame->opened, (std::vector<std::string>{"broken.plw", "next.plw"}));
}

// The second process: asks the running instance of the parent about the
// file and prints the answers.
TEST(RunningInstance, AskAsSecondProcess)
{
    const char* path = std::getenv(AskVariable);
    const char* folder = std::getenv(FolderVariable);
    if (path == nullptr || folder == nullptr)
        GTEST_SKIP() << "runs only as the asking child";
    // The child has to use the parent's data folder: folder and service names are all that both
    // sides give to InstanceIPC to find each other.
    PanelTest::TestSettings().UserDataPath = wxString::FromUTF8(folder) + "/";
    // No handler is passed, since this side only asks and answers nothing.
    InstanceIPC second(PanelTest::TestSettings().UserDataPath, DesignServiceName, DesignServiceName, nullptr);
    ASSERT_TRUE(second.IsAnotherRunning());
    // The parent compares these lines as one piece of text, so their order and spelling must match
    // what it looks for.
    std::printf("changed:%d\n", second.IsFileChanged(wxString::FromUTF8(path)) ? 1 : 0);
    std::printf("other:%d\n", second.IsFileChanged("elsewhere.plw") ? 1 : 0);
    std::size_t size = 0;
    const void* reply = second.GetConnection()->Request("GETSCREENCOORDS:", &size, wxIPC_TEXT);
    // A null reply is printed as "none", because passing a null pointer to %s is undefined.
    std::printf("coords:%s\n", reply != nullptr ? static_cast<const char*>(reply) : "none");
    // Output that does not go to a terminal is buffered in blocks; the flush hands the answers
    // over at once.
    std::fflush(stdout);
}

TEST(RunningInstance, ASecondProcessLearnsThatAnOpenFileIsModified)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "docs");
    std::filesystem::create_directories(folder.path() / "data");
    const std::filesystem::path file = folder.path() / "docs" / "Frontplatte.plw";
    // A real panel file, because the open has to succeed this time: the test needs a canvas with a
    // panel.
    ASSERT_TRUE(TestSupport::WritePanelFile(*TestSupport::PanelWithHoles({{20000, 20000}}), file));
    const wxString savedData = PanelTest::TestSettings().UserDataPath;
    PanelTest::TestSettings().UserDataPath = wxString::FromUTF8((folder.path() / "data").string() + "/");
    const wxString savedCwd = wxGetCwd();
    // The child asks for docs/../docs/Frontplatte.plw, a relative path, while the window opens the
    // file through the folder's own path. Only from this working directory do both lead to the
    // same file.
    wxSetWorkingDirectory(wxString::FromUTF8(folder.path().string()));

    {
        // The inner block ends the window, the handler and the instance before the working
        // directory and the data path are put back.
        const ShownMainFrame frame(store);
        frame->CmdOpenFile(wxString::FromUTF8(file.string()));
        ASSERT_NE(frame->ActiveCanvas(), nullptr);
        frame->ActiveCanvas()->GetPanel()->SetModified();
        // A weak reference turns null when the window is destroyed, so it does not keep a dangling
        // pointer.
        const wxWeakRef<MainFrame> main(frame.get());
        hvnMainFrameInterface handler(main);
        InstanceIPC first(PanelTest::TestSettings().UserDataPath, DesignServiceName, DesignServiceName, &handler);
        // The first instance has to be in place before the child starts; if another one already
        // held the name, the child's answers would not come from this window.
        ASSERT_FALSE(first.IsAnotherRunning());
        first.ProcessCmdLine({});

        TestSupport::ChildResult child;
        // Written by the asking thread and read by the loop below, hence atomic.
        std::atomic<bool> done{false};
        // RunProgram is called on a second thread so that this one stays free to process events.
        // If this thread waited for the child itself, the child's questions would find nobody to
        // answer them.
        std::thread asking([&] {
            child =
                TestSupport::RunProgram(TestSupport::SelfPath(), {"--gtest_filter=RunningInstance.AskAsSecondProcess"},
                                        {std::string(AskVariable) + "=docs/../docs/Frontplatte.plw",
                                         std::string(FolderVariable) + "=" + (folder.path() / "data").string()});
            done = true;
        });
        // Handles events until the child is done, for at most 3000 rounds. With 5 ms of sleep in
        // each that is at least 15 seconds.
        for (int i = 0; i < 3000 && !done; ++i) {
            wxTheApp->Yield(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The thread writes child, so it may be read only after the join, even when the loop gave
        // up first.
        asking.join();
        EXPECT_EQ(child.exitCode, 0) << child.output;
        EXPECT_NE(child.output.find("changed:1\nother:0\ncoords:[ 0, 0, 0, 0 ]\n"), std::string::npos) << child.output;
        // Saved, the same file has no unsaved changes.
        frame->ActiveCanvas()->GetPanel()->ClearModified(true);
        // Asks the handler directly. The file is still open here, so the answer comes from the
        // cleared flag and not from a missing page.
        EXPECT_FALSE(handler.IsFileChanged("docs/Frontplatte.plw"));
    }
    wxSetWorkingDirectory(savedCwd);
    PanelTest::TestSettings().UserDataPath = savedData;
}

TEST(RunningInstance, TheStatusHintShowsItsTextAsItIs)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    SetStatusHint(frame.get(), "Bohrung & Senkung setzen", *wxRED);
    wxStaticText* hint = frame->GetStatusBarOfFrame()->GetHintLabel();
    // GetLabelText drops the marks of keyboard mnemonics. An unescaped "&" in the label would be
    // lost here, so getting it back shows that the hint was set as plain text.
    EXPECT_EQ(hint->GetLabelText(), "Bohrung & Senkung setzen");
    EXPECT_EQ(hint->GetForegroundColour(), *wxRED);
}

TEST(RunningInstance, APictureOfTheWindowWithTwoPages)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // FromUTF8 makes the umlaut independent of the locale in which the test runs.
    AddPage(*frame.get(), wxString::FromUTF8("Gehäuse vorn.plw"), false);
    AddPage(*frame.get(), wxString::FromUTF8("Gehäuse hinten.plw"), true);
    SetStatusHint(frame.get(), "Datei wurde gespeichert.", *wxBLACK);
    // Makes missing parent folders too and is no error when the folder is already there.
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    EXPECT_TRUE(
        TestSupport::SaveWindowPicture(frame.get(), std::string(PW_SCREENSHOT_DIR) + "/designer-two-pages.png"));
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 2u);
}

} // namespace
