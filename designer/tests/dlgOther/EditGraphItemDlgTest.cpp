// The printed graphic dialog on a panel: a graphics file read in through
// "&Einlesen..." (the file chooser answered), the proportional scales, OK
// through the edit hook with its picture (dialog-graphic.png in the
// screenshot folder), the PDF export with its save dialog and message
// box answered: the name completed with ".pdf", a target replaced only by
// complete data, a folder in the way reported; and a PDF whose reading
// takes its whole deadline, cancelled from its progress window at once.
#include "App/DesignerNotices.h"
#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/ProgressDisplay.h"
#include "dlgOther/Common/ProgressDlg.h"
#include "dlgOther/Elements/EditGraphItemDlg.h"

#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/GraphItem.h"

#include "FileChooserSpy.h"
#include "LogRecorder.h"
#include "RecordedNotices.h"
#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"
#include "TestSettings.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/mstream.h>

namespace Gi = GraphItemDialogId;
namespace Id = ElementDialogId;
namespace fs = std::filesystem;
using Halvorn::PWCore::GraphItem;

namespace {

// A folder of its own for the test's files, removed at the end.
struct TestFolder {
    TestFolder()
        : path(fs::temp_directory_path() / ("pw-graphic-dialog-" + std::to_string(getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TestFolder() { fs::remove_all(path); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path path;
};

// A small picture saved as PNG in the folder; its path.
wxString WritePicture(const fs::path& folder, const char* name)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(40, 20);
    image.SetRGB(wxRect(0, 0, 40, 20), 0, 128, 255);
    const wxString path = wxString::FromUTF8((folder / name).string());
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Answers the save dialog with a path and every message box with OK,
// keeping what they were asked.
class ExportAnswers : public wxModalDialogHook {
public:
    explicit ExportAnswers(wxString answer) : answer_(std::move(answer)) { Register(); }
    ~ExportAnswers() override { Unregister(); }

    wxString folder;
    wxString defaultName;
    wxString message;
    std::vector<wxString> boxes;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            boxes.push_back(box->GetMessage());
            return wxID_OK;
        }
        if (auto* save = dynamic_cast<wxFileDialog*>(dialog)) {
            folder = save->GetDirectory();
            defaultName = save->GetFilename();
            message = save->GetMessage();
            save->SetPath(answer_);
            return wxID_OK;
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    wxString answer_;
};

// The panel of the hole tests with a printed graphic without file, and the
// graphic's dialog on it.
struct GraphicDialog : testing::Test, TestSupport::HolePanel {
    GraphicDialog() : dialog(host, nullptr, 10052, "dialog", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
    {
        host.panel = panel;
        auto made = std::make_unique<GraphItem>(panel);
        made->SetUnitSystem(0);
        made->SetPosition({50000, 25000});
        made->Update();
        graphic = static_cast<GraphItem*>(panel->AppendElement(std::move(made)));
        dialog.SetElement(graphic);
        dialog.TransferDataToWindow();
    }
    ~GraphicDialog() override { dialog.Destroy(); }

    // Reads the picture through "&Einlesen...".
    void ReadIn(const wxString& path)
    {
        PanelTest::FileChooserSpy chooser;
        chooser.chosen.Add(path);
        TestSupport::Press(dialog, Gi::ReadFile);
    }
    // The bytes the work copy's file exports.
    std::string FileBytes()
    {
        wxMemoryOutputStream bytes;
        dynamic_cast<GraphItem&>(*dialog.GetWorkElement()).GetGraphFile()->WriteDataTo(&bytes);
        std::string data(bytes.GetSize(), '\0');
        bytes.CopyTo(data.data(), data.size());
        return data;
    }

    TestSupport::TestDialogHost host;
    TestFolder folder;
    hvnEditGraphItemDlg dialog;
    GraphItem* graphic = nullptr;
};

} // namespace

TEST_F(GraphicDialog, AFileReadInIsChosenAndRemembered)
{
    EXPECT_FALSE(dialog.FindWindow(Gi::ExportPdf)->IsEnabled()) << "no file yet";
    EXPECT_EQ(TestSupport::ControlOf<wxComboBox>(dialog, Gi::File).GetSelection(), wxNOT_FOUND);
    {
        PanelTest::FileChooserSpy cancelled;
        TestSupport::Press(dialog, Gi::ReadFile);
    }
    EXPECT_FALSE(dialog.IsModified());
    EXPECT_TRUE(host.folders[Gi::GraphicsFolder].empty());
    ReadIn(WritePicture(folder.path, "logo.png"));
    const auto& files = TestSupport::ControlOf<wxComboBox>(dialog, Gi::File);
    ASSERT_EQ(files.GetCount(), 1u);
    EXPECT_EQ(files.GetSelection(), 0);
    EXPECT_EQ(files.GetString(0), "logo.png");
    EXPECT_TRUE(dialog.FindWindow(Gi::ExportPdf)->IsEnabled());
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(host.folders[Gi::GraphicsFolder], wxString::FromUTF8(folder.path.string()));
    EXPECT_EQ(panel->GetGraphFiles().GetCount(), 1) << "the file is the document's at once";
}

TEST_F(GraphicDialog, ProportionalScalingFollowsTheXScale)
{
    ReadIn(WritePicture(folder.path, "logo.png"));
    TestSupport::EnterNumber(dialog, Gi::ScaleY, 50);
    TestSupport::Tick(dialog, Gi::ScalePP, true);
    auto& y = TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Gi::ScaleY);
    EXPECT_DOUBLE_EQ(y.GetValue(), 100.0);
    EXPECT_FALSE(y.IsEnabled());
    TestSupport::EnterNumber(dialog, Gi::ScaleX, 80);
    EXPECT_DOUBLE_EQ(y.GetValue(), 80.0);
    TestSupport::Tick(dialog, Gi::ScalePP, false);
    EXPECT_TRUE(y.IsEnabled());
    EXPECT_DOUBLE_EQ(y.GetValue(), 80.0);
}

TEST_F(GraphicDialog, TheExportCompletesTheNameAndWritesTheFilesBytes)
{
    ReadIn(WritePicture(folder.path, "logo.png"));
    // The save dialog starts in the remembered folder, which the export
    // leaves as it was although it writes elsewhere.
    const fs::path start = folder.path / "start";
    fs::create_directory(start);
    host.folders[Gi::GraphicsFolder] = wxString::FromUTF8(start.string());
    ExportAnswers answers(wxString::FromUTF8((folder.path / "a").string()));
    TestSupport::Press(dialog, Gi::ExportPdf);
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_EQ(answers.folder, wxString::FromUTF8(start.string()));
    EXPECT_EQ(answers.defaultName, "logo");
    EXPECT_EQ(answers.message, " PDF Export");
    EXPECT_EQ(Contents(folder.path / "a.pdf"), FileBytes());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.pdf", "logo.png", "start"}));
    EXPECT_EQ(host.folders[Gi::GraphicsFolder], wxString::FromUTF8(start.string())) << "left alone";
}

TEST_F(GraphicDialog, AnExportOverAFileReplacesItsBytes)
{
    ReadIn(WritePicture(folder.path, "logo.png"));
    std::ofstream(folder.path / "old.pdf") << "old contents";
    ExportAnswers answers(wxString::FromUTF8((folder.path / "old.pdf").string()));
    TestSupport::Press(dialog, Gi::ExportPdf);
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_EQ(Contents(folder.path / "old.pdf"), FileBytes());
}

TEST_F(GraphicDialog, AFolderInTheWayIsReportedAndLeavesNothingBehind)
{
    ReadIn(WritePicture(folder.path, "logo.png"));
    fs::create_directories(folder.path / "taken.pdf");
    ExportAnswers answers(wxString::FromUTF8((folder.path / "taken.pdf").string()));
    TestSupport::Press(dialog, Gi::ExportPdf);
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0], "Datei konnte nicht exportiert werden");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"logo.png", "taken.pdf"})) << "no temporary file";
    EXPECT_TRUE(fs::is_directory(folder.path / "taken.pdf"));
}

// A PDF whose reading runs to its deadline (2,000 clipping triangles, each
// slowing every one of the 2,000 fills after it) shows its progress after a
// moment; "Abbrechen" clicked there stops the reading at once: the dialog
// answers long before the deadline, without a file, the cancel logged.
TEST_F(GraphicDialog, ASlowReadingIsCancelledFromItsProgressAtOnce)
{
    ProgressDisplay progress;
    DesignerNotices notices(progress, PanelTest::TestSettings());
    notices.ShowHintsAndProgress(host);
    std::optional<PanelTest::NoticesOnRecord> onRecord(std::in_place, PanelTest::TestSettings(), &notices);
    // Its own bytes, so that no refusal of the same file before answers.
    std::string bytes = Contents(
        PW_SOURCE_DIR "/panel/tests/Panel/Objects/data/graphics/bounds/clip-stack-2000-triangles-2000-fills.pdf");
    ASSERT_FALSE(bytes.empty());
    bytes += "\n% " + std::to_string(getpid()) + " " +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "\n";
    std::ofstream(folder.path / "slow.pdf", std::ios::binary) << bytes;

    // Clicks the progress window's button as soon as it is on the screen.
    struct Clicker {
        ProgressDisplay& progress;
        bool clicked = false;
        wxString title;
        std::chrono::steady_clock::time_point at;
    } clicker{progress};
    const guint source = g_timeout_add(
        50,
        [](gpointer data) -> gboolean {
            auto* self = static_cast<Clicker*>(data);
            hvnProgressDlg* window = self->progress.Window();
            if (window == nullptr || !window->GetCancelButton()->IsShownOnScreen())
                return G_SOURCE_CONTINUE;
            self->title = window->GetTitle();
            self->at = std::chrono::steady_clock::now();
            self->clicked = TestSupport::ClickOn(window->GetCancelButton());
            return self->clicked ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
        },
        &clicker);
    const PanelTest::LogRecorder log;
    ReadIn(wxString::FromUTF8((folder.path / "slow.pdf").string()));
    const auto answered = std::chrono::steady_clock::now();
    if (!clicker.clicked)
        g_source_remove(source);
    onRecord.reset();
    ASSERT_TRUE(clicker.clicked) << "no progress to cancel";
    EXPECT_EQ(clicker.title, "Grafikdatei wird gelesen");
    // Half the deadline: many times what the cancel takes.
    EXPECT_LT(answered - clicker.at, Halvorn::PdfWorkBoundsFor(Halvorn::MaxPdfDrawingSteps, 0).deadline / 2);
    EXPECT_EQ(progress.Window(), nullptr);
    EXPECT_EQ(panel->GetGraphFiles().GetCount(), 0);
    EXPECT_EQ(TestSupport::ControlOf<wxComboBox>(dialog, Gi::File).GetCount(), 0u);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Abbruch durch Benutzer!"});
    EXPECT_TRUE(dialog.IsEnabled()) << "the dialog is usable again";
}

// Through the edit hook: a file read in and the graphic mirrored reach the
// graphic on OK.
TEST(GraphicDialogOnThePanel, OkStoresTheFileAndTheValues)
{
    TestSupport::HolePanel panel;
    TestFolder folder;
    TestSupport::TestDialogHost host;
    host.panel = panel.panel;
    auto made = std::make_unique<GraphItem>(panel.panel);
    made->SetUnitSystem(0);
    made->SetPosition({50000, 25000});
    made->Update();
    auto* graphic = static_cast<GraphItem*>(panel.panel->AppendElement(std::move(made)));
    const wxString picture = WritePicture(folder.path, "logo.png");
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        ASSERT_NE(dynamic_cast<hvnEditGraphItemDlg*>(&dialog), nullptr);
        EXPECT_EQ(TestSupport::ElementDialog(dialog).GetHelpTopic(), "plw_Elements_Special_Graphics");
        {
            PanelTest::FileChooserSpy chooser;
            chooser.chosen.Add(picture);
            TestSupport::Press(dialog, Gi::ReadFile);
        }
        TestSupport::Tick(dialog, Gi::Mirror, true);
        TestSupport::EnterNumber(dialog, Gi::CropTop, 1);
        TestSupport::Settle();
        dialog.Refresh();
        fs::create_directories(PW_SCREENSHOT_DIR);
        const std::string path = std::string(PW_SCREENSHOT_DIR) + "/dialog-graphic.png";
        EXPECT_TRUE(TestSupport::SaveWindowPicture(&dialog, path)) << path;
        TestSupport::Press(dialog, Id::Ok);
    });
    panel.panel->EditHook = [&h = host](Halvorn::PWCore::Element& element) { return ShowElementDialog(h, element); };
    EXPECT_EQ(ShowElementDialog(host, *graphic), 1);
    ASSERT_NE(graphic->GetGraphFile(), nullptr);
    EXPECT_EQ(graphic->GetGraphFile(), panel.panel->GetGraphFiles().GetFile(0));
    EXPECT_TRUE(graphic->IsMirrored());
    EXPECT_EQ(graphic->GetCropTop(), 1000);
    // The dialog goes before the panel whose files its work copy shows.
    TestSupport::Settle();
}
