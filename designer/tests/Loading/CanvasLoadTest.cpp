// Loading into real canvases: the load errors' messages, files without
// elements or outline, and order references against a fake order server.
#include "LoadingFixtures.h"

#include "FakeServer.h"

#include "IO/Orders/OrderInfo.h"
#include "Other/ServiceSettings.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Hole.h"
#include "RecordedNotices.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace LoadingTest;
using TestSupport::CannedReply;
using TestSupport::FakeServer;
using TestSupport::RecordedRequest;

// A row of the load error table. The file is made by a function because its path depends on the
// test's temporary folder.
struct LoadErrorCase {
    const char* what;
    // Writes the file into the folder; its path.
    std::function<std::string(const std::filesystem::path&)> make;
    // The message, "%s" the name.
    const char* message;
};

TEST(CanvasLoad, LoadErrorsAreReportedAndFail)
{
    TempFolder folder;
    const std::string saved = WritePanel(MakePanel({{30000, 20000}}), folder.path / "saved.plw");
    // The bytes of a valid file, from which the newer and the truncated file are derived.
    const std::string bytes = ReadBytes(saved);
    // The stream is a temporary that closes at the end of its statement, so the content is on disk
    // before the path is handed on.
    const auto write = [](const std::filesystem::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    };
    // Some of the functions refer to bytes and write by reference, so both have to outlive this
    // table.
    const LoadErrorCase cases[] = {
        {"missing", [](const std::filesystem::path& f) { return (f / "missing.plw").string(); },
         "Kann die Datei '%s' nicht finden."},
        {"text", [&](const std::filesystem::path& f) { return write(f / "text.plw", "just some text\n"); },
         "Die Datei '%s' ist keine Frontplatte."},
        {"PT65",
         [&](const std::filesystem::path& f) {
             // Only the third and fourth characters change, behind the leading "PT"; the rest
             // stays a valid panel, so the refusal comes from these two digits.
             std::string newer = bytes;
             newer[2] = '6';
             newer[3] = '5';
             return write(f / "newer.plw", newer);
         },
         "Die Datei '%s' wurde mit einer neueren Version des Platewrights erzeugt.\nBitte besorgen Sie sich eine "
         "aktuellere Version über die in der Infobox angegebenen Quellen."},
        {"truncated", [&](const std::filesystem::path& f) { return write(f / "cut.plw", bytes.substr(0, 40)); },
         "Die Datei '%s' ist defekt!"},
    };
    for (const LoadErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.make(folder.path);
        LoadResult result = LoadInCanvas(path);
        EXPECT_FALSE(result.loaded);
        // Exactly one message per failure. The assertion also guards the access to the first entry
        // below.
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0], wxString::Format(wxString::FromUTF8(c.message), wxString::FromUTF8(path)));
    }
}

TEST(CanvasLoad, StoppedReadIsReportedAsAborted)
{
    TempFolder folder;
    const std::string saved = WritePanel(MakePanel({{30000, 20000}}), folder.path / "saved.plw");
    PanelTest::RecordedNotices notices;
    // Says yes whenever the reader asks whether to stop, so an intact file ends in the abort
    // message instead of a loaded panel.
    notices.stopAsked = [](int, int, const wxString&) { return true; };
    LoadResult result = LoadInCanvas(saved, false);
    EXPECT_FALSE(result.loaded);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], "Abbruch durch Benutzer!");
}

TEST(CanvasLoad, FileWithoutOutlineIsDamaged)
{
    TempFolder folder;
    // A panel of one hole and no outline, as a foreign writer could leave it.
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    // The panel takes over the hole; the returned pointer only serves to place it afterwards.
    Halvorn::PWCore::Element* hole = panel->AppendElement(std::make_unique<Halvorn::PWCore::Hole>(panel));
    hole->SetPosition({10000, 10000});
    hole->Update();
    std::string path;
    try {
        path = WritePanel(panel, folder.path / "nooutline.plw");
    } catch (const Halvorn::Error&) {
        // Without a written file there is nothing to load, so the writer's refusal skips the test
        // instead of failing it.
        GTEST_SKIP() << "the writer refuses a panel without outline";
    }
    LoadResult result = LoadInCanvas(path);
    EXPECT_FALSE(result.loaded);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], wxString::Format("Die Datei '%s' ist defekt!", wxString::FromUTF8(path)));
}

TEST(CanvasLoad, PlainFileLoadsWithoutOrderIdentity)
{
    TempFolder folder;
    const std::string path = WritePanel(MakePanel({{30000, 20000}}), folder.path / "plain.plw");
    // The canvas starts on an empty panel of its own. The test keeps the window, unlike those
    // using LoadInCanvas, because it looks at the canvas and panel after the load.
    CanvasWindow window(std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()));
    PanelTest::LogRecorder log;
    ASSERT_TRUE(window.Canvas().Load(wxString::FromUTF8(path), true));
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(window.Canvas().GetTitlePrefix().empty());
    EXPECT_TRUE(window.Canvas().GetOrderReference().empty());
    EXPECT_EQ(window.Canvas().GetDisplayName(), "plain.plw");
    // Filling the panel from the file must not count as a change by the user.
    EXPECT_FALSE(window.Panel().IsModified());
    EXPECT_FALSE(window.Canvas().IsUntitled());
}

// The order server's lines of order 4711 for the test's lifetime.
class OrderServer {
public:
    // The reply is captured by value, since the handler goes on answering after the constructor's
    // argument is gone. The old settings are copied in the initialisers, before the body
    // overwrites them.
    explicit OrderServer(const std::string& lines)
        : server_([lines](const RecordedRequest&) {
              return CannedReply{200, lines};
          }),
          savedService_(PanelTest::TestSettings().Services), savedAddress_(PanelTest::TestSettings().OrderInfoScript)
    {
        PanelTest::TestSettings().Services.ConnectTimeout = 1;
        PanelTest::TestSettings().Services.LowSpeedTime = 1;
        PanelTest::TestSettings().Services.OrderInfoTimeout = 1;
        PanelTest::TestSettings().OrderInfoScript = wxString::FromUTF8("http://" + server_.HostAndPath("/orderinfo"));
    }
    // The test settings are shared by the tests of this executable, so both values are put back.
    // The server itself is destroyed after this body, when the settings no longer point to it.
    ~OrderServer()
    {
        PanelTest::TestSettings().Services = savedService_;
        PanelTest::TestSettings().OrderInfoScript = savedAddress_;
    }
    FakeServer& Server() { return server_; }

private:
    FakeServer server_;
    ServiceSettingsRecord savedService_;
    wxString savedAddress_;
};

TEST(CanvasLoad, OrderReferencesReadTheLinesFile)
{
    TempFolder folder;
    // The name pads the order to six digits and the line to three; a revision follows '#' with two
    // digits. PLW:4711/2#3 therefore belongs to 004711_002#03.plw.
    const std::string file = WritePanel(MakePanel({{30000, 20000}}), folder.path / "004711_002.plw");
    // The revision has its hole at 40000 instead of 30000, which shows later which of the two
    // files was loaded.
    WritePanel(MakePanel({{40000, 20000}}), folder.path / "004711_002#03.plw");
    OrderServer server("line_no|is_plw|filename_win|externaldir_win\n2|1|" + file + "|" + folder.path.string() + "/\n");

    {
        CanvasWindow window(std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()));
        PanelTest::LogRecorder log;
        ASSERT_TRUE(window.Canvas().Load("PLW:4711/2", true)) << testing::PrintToString(log.Errors());
        EXPECT_EQ(window.Canvas().GetTitlePrefix(), "004711_002");
        EXPECT_EQ(window.Canvas().GetOrderReference(), "PLW:4711/2");
        EXPECT_EQ(window.Canvas().GetFileName(), wxString::FromUTF8(file));
        EXPECT_EQ(window.Canvas().GetOrderNumber(), 4711);
        EXPECT_EQ(window.Canvas().GetOrderLine(), 2);
    }
    {
        CanvasWindow window(std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()));
        // The server's row names only the file without a revision; the canvas has to arrive at the
        // revision's file in the same folder.
        ASSERT_TRUE(window.Canvas().Load("PLW:4711/2#3", true));
        EXPECT_EQ(window.Canvas().GetTitlePrefix(), "004711_002#03");
        EXPECT_EQ(window.Canvas().GetFileName(), wxString::FromUTF8((folder.path / "004711_002#03.plw").string()));
        // The hole is the second element of the fixture's panel, after the first one.
        EXPECT_EQ(window.Panel().GetFirstElement()->GetNext()->GetPosition().x, 40000);
    }
    // A line the order does not have is not found.
    LoadResult missing = LoadInCanvas("PLW:4711/9");
    EXPECT_FALSE(missing.loaded);
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors[0], "Kann die Datei 'PLW:4711/9' nicht finden.");
}

TEST(CanvasLoad, OrderServerDownIsAFileNotFound)
{
    std::string address;
    {
        // Started only to obtain an address; at the end of the block the server is gone and the
        // address no longer answers.
        FakeServer stopped([](const RecordedRequest&) { return CannedReply{200, ""}; });
        address = "http://" + stopped.HostAndPath("/orderinfo");
    }
    const ServiceSettingsRecord savedService = PanelTest::TestSettings().Services;
    const wxString savedAddress = PanelTest::TestSettings().OrderInfoScript;
    PanelTest::TestSettings().Services.ConnectTimeout = 1;
    PanelTest::TestSettings().Services.OrderInfoTimeout = 1;
    PanelTest::TestSettings().OrderInfoScript = wxString::FromUTF8(address);
    LoadResult result = LoadInCanvas("PLW:4711/2");
    // Restored before the checks, because a failing ASSERT leaves the test at once and would pass
    // the changed settings on to the next one.
    PanelTest::TestSettings().Services = savedService;
    PanelTest::TestSettings().OrderInfoScript = savedAddress;
    EXPECT_FALSE(result.loaded);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], "Kann die Datei 'PLW:4711/2' nicht finden.");
}

TEST(CanvasLoad, LoadClearsTheEscapeWarningFlag)
{
    TempFolder folder;
    const std::string path = WritePanel(MakePanel({}), folder.path / "flag.plw");
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    const auto other = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    // Both flags are set first, so a cleared one afterwards can only come from the load.
    panel->GetEscapeWarning().Give();
    other->GetEscapeWarning().Give();
    // The window shares the panel with the test, which is why the flag can be read through the old
    // pointer after loading.
    CanvasWindow window(panel);
    ASSERT_TRUE(window.Canvas().Load(wxString::FromUTF8(path), true));
    EXPECT_FALSE(panel->GetEscapeWarning().WasShown());
    // Another document keeps its own.
    EXPECT_TRUE(other->GetEscapeWarning().WasShown());
}

} // namespace
