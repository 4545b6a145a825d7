// Saving real canvases: the backup, write protection, failures after the
// write that must keep both the old document and the new content, and order
// documents saved back to a fake order server.
#include "LoadingFixtures.h"

#include "FakeServer.h"
#include "Support/DialogAnswer.h"
#include "Support/StoreDialogHost.h"

#include "Other/ServiceSettings.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/frame.h>

namespace {

using namespace LoadingTest;
using TestSupport::CannedReply;
using TestSupport::FakeServer;
using TestSupport::RecordedRequest;

// A canvas on a panel with a hole, its document the path (not untitled).
struct Document {
    // Nothing is written here: the path is only the canvas's file name until a test saves.
    explicit Document(const std::filesystem::path& path, long holeX = 30000)
        : window(MakePanel({{static_cast<std::int32_t>(holeX), 20000}}), wxString::FromUTF8(path.string()))
    {
        window.Canvas().SetUntitled(false);
    }
    // Moves the hole, so that the next save writes other content.
    void Change(long x)
    {
        // The hole follows the panel's first element. The modified flag is set by hand below, so a
        // test can tell whether the save cleared it.
        window.Panel().GetFirstElement()->GetNext()->SetPosition({static_cast<std::int32_t>(x), 20000});
        window.Panel().SetModified();
    }
    CanvasWindow window;
};

TEST(CanvasSave, SecondSaveKeepsTheFirstInTheBackup)
{
    TempFolder folder;
    const std::filesystem::path path = folder.path / "panel.plw";
    Document document(path);
    ASSERT_TRUE(document.window.Canvas().Save(false));
    // Read now, because the next save moves on to other content under the same name.
    const std::string first = ReadBytes(path);
    document.Change(60000);
    ASSERT_TRUE(document.window.Canvas().Save(false));
    EXPECT_EQ(ReadBytes(folder.path / "panel.bak"), first);
    EXPECT_NE(ReadBytes(path), first);
    // The name under which new content is written before it replaces the document; after a
    // successful save it must be gone.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "panel.$$$"));
    EXPECT_FALSE(document.window.Panel().IsModified());
    // Nothing but the document and its backup is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);
}

TEST(CanvasSave, WriteProtectedFileIsLeftAlone)
{
    TempFolder folder;
    const std::filesystem::path path = folder.path / "locked.plw";
    Document document(path);
    ASSERT_TRUE(document.window.Canvas().Save(false));
    const std::string before = ReadBytes(path);
    // Takes away write permission from the owner too. Root is not bound by it, hence the check
    // that follows.
    chmod(path.c_str(), 0444);
    if (wxFileName::IsFileWritable(wxString::FromUTF8(path.string())))
        GTEST_SKIP() << "as root every file is writable";
    document.Change(60000);
    PanelTest::LogRecorder log;
    EXPECT_FALSE(document.window.Canvas().Save(false));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              "Die Datei '" + path.string() + "' konnte nicht gespeichert werden: Datei ist schreibgeschützt.");
    // Together with the modified flag below, this shows that a refused save loses neither side:
    // the old file is unchanged and the panel still counts as unsaved.
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(document.window.Panel().IsModified());
}

TEST(CanvasSave, FailedFinalRenameKeepsTheNewContentAndTheModifiedFlag)
{
    TempFolder folder;
    // Where the document should be lies a folder with something in it: the
    // new content cannot take its name.
    const std::filesystem::path path = folder.path / "blocked.plw";
    // Creates the folder blocked.plw and one inside it. A file cannot be renamed over a folder, so
    // writing succeeds and only the last step fails.
    std::filesystem::create_directories(path / "inside");
    Document document(path);
    document.window.Panel().SetModified();
    PanelTest::LogRecorder log;
    EXPECT_FALSE(document.window.Canvas().Save(false));
    const std::filesystem::path temporary = folder.path / "blocked.$$$";
    ASSERT_EQ(log.Errors().size(), 1u);
    // The end of the message is the system's own text for the failed rename. The path of the
    // temporary file is part of it because that file is where the new content can be found.
    EXPECT_EQ(log.Errors()[0], "Die Datei '" + path.string() +
                                   "' konnte nicht gespeichert werden: Der neue Inhalt steht in '" +
                                   temporary.string() + "', er konnte die Datei nicht ersetzen: Is a directory");
    // The temporary file must survive this failure, since it is the only copy of the new content
    // on disk.
    EXPECT_TRUE(std::filesystem::exists(temporary));
    EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
    EXPECT_TRUE(document.window.Panel().IsModified());
}

// A document whose folder takes no file: the message names the document
// and why, the panel stays modified and nothing is left behind.
TEST(CanvasSave, AFolderThatTakesNoFileIsNamedWithTheReason)
{
    // One way to make a folder unusable, and the reason the message must give for it.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& folder)> spoil;
        const char* reason; // "%s" for the folder
    };
    const std::vector<Case> cases = {
        {"write protected", [](const std::filesystem::path& folder) { chmod(folder.c_str(), 0555); },
         "Der Ordner '%s' ist schreibgeschützt."},
        {"gone", [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder); },
         "Der Ordner '%s' existiert nicht."},
    };
    for (const Case& c : cases) {
        TempFolder outer;
        const std::filesystem::path folder = outer.path / "panels";
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / "front.plw";
        Document document(path);
        document.window.Panel().SetModified();
        // Done after the document is set up, so that the save is the first to meet the spoiled
        // folder.
        c.spoil(folder);
        // True only where the permissions have no effect, as for root. The loop goes on instead of
        // skipping the test, because the case of the missing folder works for root as well.
        if (std::filesystem::exists(folder) && access(folder.c_str(), W_OK) == 0) {
            chmod(folder.c_str(), 0755);
            std::printf("%s: skipped, as root every folder is writable\n", c.what);
            continue;
        }
        PanelTest::LogRecorder log;
        EXPECT_FALSE(document.window.Canvas().Save(false)) << c.what;
        ASSERT_EQ(log.Errors().size(), 1u) << c.what;
        EXPECT_EQ(log.Errors()[0], "Die Datei '" + path.string() + "' konnte nicht gespeichert werden: " +
                                       wxString::Format(wxString::FromUTF8(c.reason), folder.string()).utf8_string())
            << c.what;
        EXPECT_TRUE(document.window.Panel().IsModified()) << c.what;
        // The removed folder has nothing to look into; the protected one can still be listed, as
        // 0555 leaves reading allowed.
        if (std::filesystem::exists(folder)) {
            EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.what;
            chmod(folder.c_str(), 0755);
        }
    }
}

TEST(CanvasSave, BackupThatCannotBeReplacedOnlyWarns)
{
    TempFolder folder;
    const std::filesystem::path path = folder.path / "panel.plw";
    Document document(path);
    ASSERT_TRUE(document.window.Canvas().Save(false));
    // A folder with something in it takes the backup's name, so the backup cannot be put there by
    // a rename.
    std::filesystem::create_directories(folder.path / "panel.bak" / "inside");
    document.Change(60000);
    PanelTest::LogRecorder log;
    // Saving still counts as done: the backup is the lesser loss, so its failure is logged as a
    // warning and not as an error.
    ASSERT_TRUE(document.window.Canvas().Save(false));
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(log.At(wxLOG_Warning).size(), 1u);
    EXPECT_TRUE(log.At(wxLOG_Warning)[0].StartsWith("Die Datei wurde gespeichert. Allerdings"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / "panel.bak" / "inside"));
    // The document holds the new content; no stray backup copy is left.
    CanvasWindow reloaded(std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()));
    // Read back through a second canvas, which shows what is on disk and not what the first one
    // holds in memory.
    ASSERT_TRUE(reloaded.Canvas().Load(wxString::FromUTF8(path.string()), true));
    EXPECT_EQ(reloaded.Panel().GetFirstElement()->GetNext()->GetPosition().x, 60000);
    // The two entries are panel.plw and the folder panel.bak; the count does not go into
    // subfolders.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);
}

// The order server's upload address for the test's lifetime.
class UploadServer {
public:
    // Answers each request with the same status and text, both captured by value because the
    // handler outlives the arguments. The settings are copied before the body changes them, as the
    // members are initialised first.
    UploadServer(int status, const std::string& reply)
        : server_([status, reply](const RecordedRequest&) {
              return CannedReply{status, reply};
          }),
          savedService_(PanelTest::TestSettings().Services), savedAddress_(PanelTest::TestSettings().UploadScript)
    {
        PanelTest::TestSettings().Services.ConnectTimeout = 2;
        PanelTest::TestSettings().Services.LowSpeedTime = 2;
        PanelTest::TestSettings().UploadScript = wxString::FromUTF8("http://" + server_.HostAndPath("/upload"));
    }
    // Puts the shared settings back for later tests while the server is still alive; the members
    // are destroyed only after this body.
    ~UploadServer()
    {
        PanelTest::TestSettings().Services = savedService_;
        PanelTest::TestSettings().UploadScript = savedAddress_;
    }
    FakeServer& Server() { return server_; }

private:
    FakeServer server_;
    ServiceSettingsRecord savedService_;
    wxString savedAddress_;
};

// A server status and what the save must make of it.
struct UploadCase {
    int status;
    bool saved;
    // The start of the error; none for a save.
    const char* error;
};

// The temporary files of order saves in the temporary folder.
std::size_t OrderTemporaries()
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
        const std::string name = entry.path().filename().string();
        // A search starting at position 0 from the right can only match at the start, so this
        // tests for a prefix.
        if (name.rfind("PLWSave", 0) == 0 || name.rfind("GraphFiles", 0) == 0)
            ++count;
    }
    return count;
}

TEST(CanvasSave, OrderDocumentGoesToTheOrderServer)
{
    // Counted beforehand and compared at the end, because the temporary folder is shared and may
    // already hold such files.
    const std::size_t temporaries = OrderTemporaries();
    // The upload tells success from the transfer: a refusing server answers
    // with an error status.
    const UploadCase cases[] = {{200, true, nullptr},
                                {500, false, "Fehler beim Speichern: Konnte die Datei nicht hochladen:\n"}};
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.status);
        TempFolder folder;
        // The reply says OK in both cases, so a save that judged by the text instead of the status
        // would fail the second one.
        UploadServer server(c.status, "OK\r\n");
        Document document(folder.path / "004711_002.plw");
        // The fourth value is the revision: -1 for a reference without one, 3 for PLW:4711/2#3 in
        // the last test.
        document.window.Canvas().SetOrderIdentity("PLW:4711/2", 4711, 2, -1, 0);
        document.window.Panel().SetModified();
        PanelTest::LogRecorder log;
        // Stands in for the user and closes the save's dialog with OK; it also records which
        // dialogs appeared.
        TestSupport::DialogAnswer answer(wxID_OK);
        EXPECT_EQ(document.window.Canvas().Save(false), c.saved);
        EXPECT_EQ(answer.dialogIds, std::vector<wxWindowID>{10241});
        // One request in both cases: a refused upload is not tried again.
        ASSERT_EQ(server.Server().Requests().size(), 1u);
        const RecordedRequest request = server.Server().Requests()[0];
        EXPECT_EQ(request.Part("plw_order_name").content, "PLW:4711/2");
        EXPECT_EQ(request.Part("user_name").content, wxGetUserId().utf8_string());
        // The uploaded part is the panel file itself, recognised by its first two characters.
        EXPECT_EQ(request.Part("file1").content.substr(0, 2), "PT");
        // After a refusal the panel must stay modified, since its content has not been stored
        // anywhere.
        EXPECT_EQ(document.window.Panel().IsModified(), !c.saved);
        EXPECT_EQ(document.window.Canvas().GetTitlePrefix(), "004711_002");
        if (c.error != nullptr) {
            ASSERT_EQ(log.Errors().size(), 1u);
            // Only the start is compared; what follows it is left open.
            EXPECT_EQ(log.Errors()[0].rfind(c.error, 0), 0u) << log.Errors()[0];
        } else {
            EXPECT_TRUE(log.Errors().empty());
        }
        // Nothing is written beside the document, and nothing is left behind.
        EXPECT_FALSE(std::filesystem::exists(folder.path / "004711_002.plw"));
        EXPECT_EQ(OrderTemporaries(), temporaries);
    }
}

// A canvas whose save dialog answers with the path.
class NamedCanvas : public hvnCanvasPlatte {
public:
    NamedCanvas(wxWindow* parent, std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> view, wxString path,
                DialogHost& dialogs)
        : hvnCanvasPlatte(parent, wxDefaultPosition, wxSize(300, 200), std::move(view), dialogs), path_(std::move(path))
    {
    }
    // Replaces the question for a file name, so SaveAs runs through without a user.
    wxString AskSaveFileName() override { return path_; }

private:
    wxString path_;
};

TEST(CanvasSave, SaveAsTurnsAnOrderDocumentIntoAPlainFile)
{
    TempFolder folder;
    const std::filesystem::path path = folder.path / "copy.plw";
    // Created with new and never deleted here: the frame destroys itself and its child canvas
    // after Destroy.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "save as");
    TestSupport::StoreDialogHost dialogs(nullptr);
    auto* canvas = new NamedCanvas(
        frame, Halvorn::PWCore::PanelDisplayManager::Create(MakePanel({{30000, 20000}}), "004711_002.plw"),
        wxString::FromUTF8(path.string()), dialogs);
    canvas->SetUntitled(false);
    // Gives the canvas an order identity first, so the empty prefix and reference after SaveAs
    // show that it was dropped and not merely never set.
    canvas->SetOrderIdentity("PLW:4711/2", 4711, 2, -1, 0);
    ASSERT_TRUE(canvas->SaveAs());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(canvas->GetTitlePrefix().empty());
    EXPECT_TRUE(canvas->GetOrderReference().empty());
    EXPECT_EQ(canvas->GetDisplayName(), "copy.plw");
    // Destroying a frame is put off until the event loop is idle. Settle follows at once, while
    // the dialog host on the stack still exists for the canvas.
    frame->Destroy();
    CanvasWindow::Settle();
}

TEST(CanvasSave, OlderOrderRevisionIsRefused)
{
    TempFolder folder;
    Document document(folder.path / "004711_002#03.plw");
    // With revision 3 the save must stop by itself; no upload server is set up here, and the
    // single error is the refusal.
    document.window.Canvas().SetOrderIdentity("PLW:4711/2#3", 4711, 2, 3, 0);
    PanelTest::LogRecorder log;
    EXPECT_FALSE(document.window.Canvas().Save(false));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Ältere Versionen einer Auftragsdatei können nicht gespeichert werden!");
}

} // namespace
