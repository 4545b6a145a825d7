// The 3D export dialog under Xvfb: a successful GLB export that shows
// nothing, two exports side by side, a result ready at the first tick, a
// cancelled export that writes nothing, and the engravings of the front in
// a GLB export's texture as the 3D view shows them.
#include "View3D/DeferredRelease.h"
#include "View3D/ExportDialogList.h"
#include "View3D/StepExports.h"

#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Platte.h"
#include "RecordedNotices.h"

#include "GlbContainer.h"
#include "TestSettings.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>

using namespace Halvorn::PWCore;

namespace {

// Lengths are in thousandths of a millimetre, so the outline is 100 x 50 x 2 mm. Without an
// outline and with 0 holes the panel is empty, which the failing export relies on.
std::shared_ptr<Platte> Panel(bool withOutline, int holes)
{
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    if (withOutline) {
        auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
        outline->SetSize(100000, 50000);
        outline->SetThickness(2000);
        outline->Update();
    }
    for (int i = 0; i < holes; ++i) {
        Element* hole = panel->AppendElement(std::make_unique<Hole>(panel));
        // Rows of 30 holes, 2 mm apart in both directions. Hole 31 lies at x = 20000 + 1 * 2000 =
        // 22000 and y = 15000 + 1 * 2000 = 17000. With 400 holes the last row is at y = 41000,
        // still inside the 50 mm high outline.
        hole->SetPosition(Halvorn::Point<long, 3u>{20000 + (i % 30) * 2000, 15000 + (i / 30) * 2000});
        hole->Update();
    }
    return panel;
}

// Returns false when the time runs out, so the caller must check the result. The condition is
// tested before the deadline, so one that already holds succeeds without handling an event.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 120000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // Events are handled here because the test runs no main loop of its own; without this the
        // export dialogs could not move on while the test waits.
        wxTheApp->ProcessPendingEvents();
        TestSupport::Settle();
        wxMilliSleep(5);
    }
    return true;
}

// Removes a file left by an earlier run, so a file found there later was written by this test. A
// missing file is no error for remove.
std::filesystem::path Target(const std::string& name)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("pw-export-" + name);
    std::filesystem::remove(path);
    return path;
}

class ExportDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = new wxFrame(nullptr, wxID_ANY, "main");
        parent->Show();
    }
    void TearDown() override
    {
        // The exports end before their parent window goes, so no running dialog is left with a
        // destroyed parent.
        exports.JoinAll();
        parent->Destroy();
        // Destroying a frame is deferred in wxWidgets, so the events are handled once more to
        // carry it out.
        TestSupport::Settle();
    }
    struct Box {
        wxString text, caption, label;
    };
    // The message boxes with the label of the oldest export's dialog when
    // each was shown.
    class LabelledBoxes : public PanelTest::RecordedNotices {
    public:
        LabelledBoxes(ExportDialogList& exports, std::vector<ExportDialogTest::Box>& boxes)
            : exports_(exports), boxes_(boxes)
        {
        }

    protected:
        // The label is read while the box is being reported, because the dialog may be gone by the
        // time the test looks at it. With no export in the list the label stays empty.
        void ShowMessageBox(const wxString& text, const wxString& caption, long style) override
        {
            wxString label;
            if (!exports_.Empty())
                label = exports_.Oldest()->FindWindow(5105)->GetLabel();
            boxes_.push_back({text, caption, label});
            RecordedNotices::ShowMessageBox(text, caption, style);
        }

    private:
        ExportDialogList& exports_;
        std::vector<ExportDialogTest::Box>& boxes_;
    };
    std::vector<Box> boxes;
    wxFrame* parent = nullptr;
    ExportDialogList exports;
    // Declared after the list and the vector it refers to, so it is constructed after them and
    // destroyed before them.
    LabelledBoxes notices{exports, boxes};
};

TEST_F(ExportDialogTest, TwoGlbExportsRunSideBySideAndShowNothing)
{
    const auto first = Target("first.glb"), second = Target("second.glb");
    StepExportHelper::Launch(&exports, parent, Panel(true, 4), wxString::FromUTF8(first.string()), false);
    StepExportHelper::Launch(&exports, parent, Panel(true, 6), wxString::FromUTF8(second.string()), false);
    // No events have been handled since the two launches, so both exports must still be listed.
    EXPECT_EQ(exports.Size(), 2u);
    EXPECT_EQ(exports.Oldest()->GetTitle(), "3D-Export");
    EXPECT_TRUE(WaitFor([this] { return exports.Empty(); }));
    EXPECT_TRUE(boxes.empty());
    // This form of file_size throws when the file is missing, so a missing export fails the test
    // as well.
    EXPECT_GT(std::filesystem::file_size(first), 0u);
    EXPECT_GT(std::filesystem::file_size(second), 0u);
}

TEST_F(ExportDialogTest, AResultReadyAtTheFirstTickIsReportedAtOnce)
{
    StepExportHelper::Launch(&exports, parent, Panel(false, 0), wxString::FromUTF8(Target("none.stp").string()), true);
    EXPECT_TRUE(WaitFor([this] { return exports.Empty(); }, 10000));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, wxString::FromUTF8("Konnte Daten für 3D Export nicht erzeugen"));
    EXPECT_EQ(boxes[0].caption, "Fehler");
    // The label recorded with the box shows which stage the dialog was displaying when the failure
    // was reported.
    EXPECT_EQ(boxes[0].label, "Hole Daten...");
}

TEST_F(ExportDialogTest, CancellingClosesSilentlyAndWritesNothing)
{
    // The first pass presses the dialog's button, the second closes its window; both must end the
    // same way.
    for (bool closeBox : {false, true}) {
        const auto target = Target(closeBox ? "closed.glb" : "cancelled.glb");
        StepExportHelper::Launch(&exports, parent, Panel(true, 40), wxString::FromUTF8(target.string()), false);
        StepExportHelper* dialog = exports.Newest();
        if (closeBox) {
            dialog->Close();
        } else {
            wxCommandEvent press(wxEVT_BUTTON, 10402);
            press.SetEventObject(dialog->FindWindow(10402));
            // ProcessEvent runs the handlers before it returns, so the press has been dealt with
            // when the waiting starts.
            dialog->FindWindow(10402)->GetEventHandler()->ProcessEvent(press);
        }
        EXPECT_TRUE(WaitFor([this] { return exports.Empty(); }, 5000));
        // The list can be empty while builders are still being released, so these are joined
        // before the check that no file was written.
        exports.Releases()->JoinAll();
        EXPECT_TRUE(boxes.empty());
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

// The exit's join: a running export, even one without a parent window,
// is cancelled and its dialog destroyed, and it writes nothing.
TEST_F(ExportDialogTest, JoiningEndsTheRunningExportsWithoutAParent)
{
    const auto target = Target("joined.glb");
    StepExportHelper::Launch(&exports, nullptr, Panel(true, 400), wxString::FromUTF8(target.string()), false);
    ASSERT_EQ(exports.Size(), 1u);
    // The id is kept instead of the pointer, which must not be used once JoinAll has destroyed the
    // dialog.
    const wxWindowID id = exports.Oldest()->GetId();
    ASSERT_NE(wxWindow::FindWindowById(id), nullptr);
    exports.JoinAll();
    EXPECT_TRUE(exports.Empty());
    EXPECT_EQ(wxWindow::FindWindowById(id), nullptr);
    EXPECT_EQ(exports.Releases()->Pending(), 0u);
    EXPECT_FALSE(std::filesystem::exists(target));
}

// The pictures a GLB file embeds, decoded: the JSON chunk's images, each
// read from the binary chunk through its buffer view.
std::vector<wxImage> GlbImages(const std::filesystem::path& file)
{
    const TestSupport::GlbContainer glb = TestSupport::ReadGlbFile(file);
    std::vector<wxImage> images;
    const rapidjson::Document& json = glb.json;
    // An unreadable file or one without images gives an empty list, which the caller reports as a
    // missing texture.
    if (!glb.problem.empty() || !json.HasMember("images") || !json.HasMember("bufferViews"))
        return images;
    for (const auto& image : json["images"].GetArray()) {
        if (!image.HasMember("bufferView"))
            continue;
        const auto& view = json["bufferViews"][image["bufferView"].GetUint()];
        // glTF lets a buffer view omit its byteOffset, which then counts as 0.
        const std::size_t offset = view.HasMember("byteOffset") ? view["byteOffset"].GetUint() : 0;
        const std::size_t length = view["byteLength"].GetUint();
        // A view reaching past the binary chunk is skipped, so the stream below never reads
        // outside the data.
        if (offset + length > glb.binary.size())
            continue;
        wxMemoryInputStream picture(glb.binary.data() + offset, length);
        wxImage decoded;
        if (decoded.LoadFile(picture, wxBITMAP_TYPE_PNG))
            images.push_back(decoded);
    }
    return images;
}

// The share of the pixels of the picture that are dark (an engraving's black
// infill on the natural aluminium of the front).
double DarkShare(const wxImage& image)
{
    const unsigned char* pixel = image.GetData();
    const std::size_t count = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    std::size_t dark = 0;
    for (std::size_t i = 0; i < count; ++i, pixel += 3)
        if (pixel[0] < 80 && pixel[1] < 80 && pixel[2] < 80)
            ++dark;
    return count == 0 ? 0 : static_cast<double>(dark) / count;
}

TEST_F(ExportDialogTest, AGlbExportCarriesTheFrontsEngravingsInItsTexture)
{
    // Indexed by the loop's flag: 0 holds the plain panel's result, 1 the engraved one's. The
    // plain export is the control, showing that dark pixels come from the engraving.
    double darkest[2] = {0, 0};
    for (const bool engraved : {false, true}) {
        SCOPED_TRACE(engraved ? "engraved" : "plain");
        const std::shared_ptr<Platte> panel = Panel(true, 0);
        if (engraved) {
            // A rectangle of 40 x 20 mm engraved in black in the middle.
            auto* item = static_cast<GravurItem*>(panel->AppendElement(std::make_unique<GravurItem>(panel)));
            item->SetGravurShape(GravurShape::Rectangle);
            item->SetProperty(PropertyInfo(L"Width", 40000, wxString()));
            item->SetProperty(PropertyInfo(L"Height", 20000, wxString()));
            // The position is the rectangle's corner: 30000 + 40000 / 2 = 50000 and 15000 + 20000
            // / 2 = 25000, the centre of the 100 x 50 mm outline.
            item->SetPosition(Halvorn::Point<long, 3u>{30000, 15000});
            item->Update();
        }
        const auto target = Target(engraved ? "engraved.glb" : "plain.glb");
        StepExportHelper::Launch(&exports, parent, panel, wxString::FromUTF8(target.string()), false);
        ASSERT_TRUE(WaitFor([this] { return exports.Empty(); }));
        EXPECT_TRUE(boxes.empty());
        const std::vector<wxImage> images = GlbImages(target);
        ASSERT_FALSE(images.empty()) << "no texture in the GLB file";
        // The highest share of all embedded pictures is kept, so it does not matter which of them
        // carries the front.
        for (const wxImage& image : images)
            darkest[engraved] = std::max(darkest[engraved], DarkShare(image));
    }
    // Comparing with exactly 0.0 is sound, since no dark pixel means 0 divided by the count; a
    // single dark one fails it.
    EXPECT_EQ(darkest[0], 0.0);
    EXPECT_GT(darkest[1], 0.0);
}

} // namespace
