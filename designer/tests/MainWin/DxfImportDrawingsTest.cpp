// The import wizard on the drawings a new user brought, driven through the
// main window's import command with the wizard's buttons clicked: a map's
// large outline with a small closed loop inside becomes a panel of that
// outline; a contour that crosses itself, and a file of a single point,
// are refused with a box and change no document; the program's own export
// of a text engraving comes back without a cut-out in its letters. Pictures
// of the pages where a person would look.
#include "DxfImportSteps.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/MainWinConfiguration.h"
#include "UserInput.h"

#include "DxfText.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Import/DxfImportOptionsPanel.h"
#include "dlgOther/Import/ImportLists.h"
#include "dlgOther/Import/PathCanvas.h"
#include "dlgOther/Panes/ElementTreeCtrl.h"
#include "dlgOther/Panes/ElementTreeDataModel.h"
#include "dlgOther/Panes/ElementTreePanel.h"

#include "Import/DxfImportModel.h"
#include "Import/ElementTree.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementHelpers.h"
#include "RecordedNotices.h"
#include "Surfaces/SurfaceVar.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

using namespace ImportRuns;
using Halvorn::PWCore::Border;
namespace Types = Halvorn::PWCore::ElementTypeNumber;

// The wizard's own buttons, clicked.
void ClickNext(DxfImportWizard& wizard)
{
    ASSERT_TRUE(TestSupport::ClickOn(wizard.FindWindow(wxID_FORWARD)));
}

void ClickCancel(DxfImportWizard& wizard)
{
    ASSERT_TRUE(TestSupport::ClickOn(wizard.FindWindow(wxID_CANCEL)));
}

// The rows of the recognition page's error list.
std::vector<wxString> ErrorRows(DxfImportWizard& wizard)
{
    DXFImportErrorListCtrl& list = *wizard.m_recognitionPage->m_errorList;
    std::vector<wxString> rows;
    for (int row = 0; row < list.GetItemCount(); ++row)
        rows.push_back(list.GetTextValue(static_cast<unsigned>(row), 0));
    return rows;
}

// The elements the recognition page offers, by the category of their node.
std::map<Halvorn::ElementCategory, int> Offered(DxfImportWizard& wizard)
{
    auto* model =
        static_cast<ElementTreeDataModel*>(wizard.m_recognitionPage->m_elementTreePanel->GetTreeCtrl()->GetModel());
    std::map<Halvorn::ElementCategory, int> offered;
    for (const Halvorn::ElementTree::Node* node : Halvorn::ElementTree::CollectSubtree(model->GetTree()->Root()))
        if (node->value.kind == Halvorn::ElementNodeKind && node->value.element != nullptr)
            ++offered[node->value.category];
    return offered;
}

// An open document of its own: a 100 x 50 mm panel with a hole, saved as
// it is, so that a change shows in its mark, its elements or its undo.
struct OpenDocument {
    explicit OpenDocument(MainFrame& frame) : panel(TestSupport::PanelWithHoles({{30000, 20000}}))
    {
        frame.AddCanvasPage("open.plw", false, panel);
        panel->ClearModified(true);
        elements = TopLevel(*panel).size();
    }
    // Nothing of the import reached it.
    void ExpectUnchanged() const
    {
        EXPECT_EQ(TopLevel(*panel).size(), elements);
        EXPECT_FALSE(panel->IsModified());
        EXPECT_EQ(panel->GetUndoHistory().GetLastUndoStep(), nullptr);
    }
    std::shared_ptr<Platte> panel;
    std::size_t elements = 0;
};

// A map's outer contour, 17.304 by 10.81 drawing units without a unit,
// whose right side is a coastline of 750 short lines, each end up to 0.02
// units off the side (drawn by a standard random engine of a fixed seed),
// and a small closed triangle near its upper left corner: at 1 : 10 the
// panel of 173.04 x 108.1 mm that the user saw turn into a speck of a few
// millimetres, the milling of such a coastline being what the engine gives
// up on.
std::string MapDrawing()
{
    constexpr double width = 17.304, height = 10.81;
    constexpr int coast = 750;
    std::minstd_rand random(4);
    std::vector<std::pair<double, double>> points{{0.0, 0.0}};
    for (int i = 0; i < coast; ++i)
        points.emplace_back(width - static_cast<double>(random() % 2001) / 100000.0, height * i / coast);
    points.emplace_back(width, height);
    points.emplace_back(0.0, height);
    ImportTest::DxfText drawing(-1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [x0, y0] = points[i];
        const auto& [x1, y1] = points[(i + 1) % points.size()];
        drawing.Line(x0, y0, x1, y1);
    }
    drawing.Line(0.5, 10.3, 0.8, 10.3).Line(0.8, 10.3, 0.8, 10.5).Line(0.8, 10.5, 0.5, 10.3);
    return drawing.Text();
}

TEST(DxfImportDrawings, AMapsLargeOutlineBecomesThePanelWithTheSmallLoopInside)
{
    TestSupport::ShownMainFrame frame;
    DrawingFile map("dxf-import-map.dxf", MapDrawing());
    ChosenFile file(map.path);
    int wizards = 0;
    TestSupport::ModalRuns runs(Dispatch({[&](DxfImportWizard& wizard) {
                                              ++wizards;
                                              // The user's 1 : 10, typed into the right field; the preview
                                              // follows the typing before Next is clicked.
                                              DxfImportOptionsPanel& options = *wizard.m_optionsPage->m_optionsPanel;
                                              options.m_scaleSecond->SetValue("10");
                                              for (int i = 0; i < 300 && options.m_updateTimer.IsRunning(); ++i) {
                                                  TestSupport::Settle();
                                                  wxMilliSleep(10);
                                              }
                                              EXPECT_FALSE(options.m_updateTimer.IsRunning());
                                              ClickNext(wizard);
                                              ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
                                              EXPECT_TRUE(ErrorRows(wizard).empty());
                                              TestSupport::WaitForLayout(wizard.m_recognitionPage);
                                              EXPECT_TRUE(TestSupport::SaveWindowPicture(
                                                  &wizard, PictureFolder() + "dxf-import-map-recognition.png"));
                                              ClickNext(wizard);
                                          },
                                          {}}));
    wxCommandEvent command(wxEVT_MENU, Cmd::Import);
    frame->ProcessWindowEvent(command);
    TestSupport::Settle();
    EXPECT_EQ(wizards, 1);
    // The drawing names no unit: the user was told once.
    ASSERT_EQ(runs.boxes.size(), 1u);
    EXPECT_EQ(runs.boxes[0].caption, "Laden der DXF-Datei");

    hvnCanvasPlatte* canvas = SelectedCanvas(*frame.get());
    ASSERT_NE(canvas, nullptr);
    const std::shared_ptr<Platte> panel = canvas->GetPanel();
    Border* outline = panel->GetBorder();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->GetBorderShape(), Halvorn::PWCore::BorderShape::Contour);
    EXPECT_NEAR(outline->GetWidth(), 173040, 30);
    EXPECT_NEAR(outline->GetHeight(), 108100, 30);
    // What the panel shows is that whole outline, not a speck of
    // a few millimetres.
    const std::vector<Halvorn::SurfaceUnion> blank = outline->GetSurfaces();
    ASSERT_EQ(blank.size(), 1u);
    const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(blank.front()).BoundingBox();
    EXPECT_NEAR(box.Width(), 173.04, 0.05);
    EXPECT_NEAR(box.Height(), 108.1, 0.05);
    // The loop is an element inside it, at the upper left.
    std::vector<Element*> inside;
    for (Element* element : Halvorn::PWCore::CollectElements(panel.get(), false, false))
        if (element->GetType() != Types::Border)
            inside.push_back(element);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_NEAR(inside.front()->GetPosition().x, 6500, 100);
    EXPECT_NEAR(inside.front()->GetPosition().y, 104000, 100);
    TestSupport::WaitForLayout(canvas);
    EXPECT_TRUE(TestSupport::SaveWindowPicture(frame.get(), PictureFolder() + "dxf-import-map-panel.png"));
}

// A contour that crosses itself gives no panel: Finish is refused with a
// box that says why, the wizard stays, and Cancel leaves the open document
// and the notebook as they were.
TEST(DxfImportDrawings, ASelfCrossingContourIsRefusedAndChangesNoDocument)
{
    TestSupport::ShownMainFrame frame;
    OpenDocument open(*frame.get());
    DrawingFile crossed("dxf-import-crossed-only.dxf",
                        ImportTest::DxfText(4).Polyline({{10, 10}, {70, 45}, {70, 10}, {10, 45}}, true).Text());
    std::optional<PanelTest::RecordedNotices> notices(std::in_place);
    notices->chosenFiles.Add(wxString::FromUTF8(crossed.path));
    std::size_t boxesBeforeFinish = 0;
    TestSupport::ModalRuns* modal = nullptr;
    TestSupport::ModalRuns runs(Dispatch(
        {[&](DxfImportWizard& wizard) {
             ClickNext(wizard);
             ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
             const std::vector<wxString> rows = ErrorRows(wizard);
             ASSERT_EQ(rows.size(), 1u);
             EXPECT_EQ(rows[0], wxString::FromUTF8("Fehler: Geschlossener Pfad mit Selbstüberschneidung."));
             boxesBeforeFinish = modal->boxes.size();
             ClickNext(wizard);
             EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
             EXPECT_TRUE(TestSupport::SaveWindowPicture(&wizard, PictureFolder() + "dxf-import-crossed-refused.png"));
             ClickCancel(wizard);
         },
         {}}));
    modal = &runs;
    wxCommandEvent command(wxEVT_MENU, Cmd::Import);
    frame->ProcessWindowEvent(command);
    TestSupport::Settle();
    const std::vector<std::int32_t> hints = notices->HintNumbers();
    notices.reset();

    EXPECT_EQ(hints, std::vector<std::int32_t>{10014});
    ASSERT_EQ(runs.boxes.size(), boxesBeforeFinish + 1);
    const TestSupport::ModalRuns::Box& refusal = runs.boxes.back();
    EXPECT_EQ(refusal.message,
              wxString::FromUTF8("In der Zeichnung wurde keine geschlossene Außenkontur gefunden, die die Frontplatte "
                                 "umreißt. Ohne sie kann keine Plattenkontur übernommen werden.\nDie Fehlerliste "
                                 "zeigt, was dabei verworfen wurde."));
    EXPECT_NE(refusal.style & wxICON_WARNING, 0);
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
    open.ExpectUnchanged();
}

// A file of a single point shows the box that nothing can be taken from it
// when Next is clicked, and stays on the options page.
TEST(DxfImportDrawings, AFileOfASinglePointSaysThatNothingCanBeTaken)
{
    TestSupport::ShownMainFrame frame;
    OpenDocument open(*frame.get());
    DrawingFile point("dxf-import-point.dxf", "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
                                              "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n0\n10\n12.5\n20\n7.25\n30\n0\n"
                                              "0\nENDSEC\n0\nEOF\n");
    ChosenFile file(point.path);
    TestSupport::ModalRuns runs(Dispatch({[&](DxfImportWizard& wizard) {
                                              ClickNext(wizard);
                                              EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_optionsPage);
                                              ClickCancel(wizard);
                                          },
                                          {}}));
    wxCommandEvent command(wxEVT_MENU, Cmd::Import);
    frame->ProcessWindowEvent(command);
    TestSupport::Settle();

    ASSERT_EQ(runs.boxes.size(), 1u);
    EXPECT_EQ(runs.boxes[0].message,
              wxString::FromUTF8("Aus der DXF-Datei konnte nichts übernommen werden: Sie "
                                 "enthält keine Kontur, aus der sich ein Element machen lässt."));
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
    open.ExpectUnchanged();
}

// The program's fonts and their configuration for a text engraving, for
// the test's lifetime.
class ShippedFonts {
public:
    ShippedFonts() : path_(PanelTest::TestSettings().FontPath)
    {
        std::filesystem::copy_file(std::filesystem::path(PW_SOURCE_DIR "/data/Config/Schrift.ini"),
                                   TestSupport::MainWinConfiguration::Folder() / "Schrift.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        PanelTest::TestSettings().FontPath = wxString::FromUTF8(PW_BUILT_FONT_DIR "/");
    }
    ~ShippedFonts()
    {
        PanelTest::TestSettings().FontPath = path_;
        std::filesystem::remove(TestSupport::MainWinConfiguration::Folder() / "Schrift.ini");
    }
    ShippedFonts(const ShippedFonts&) = delete;
    ShippedFonts& operator=(const ShippedFonts&) = delete;

private:
    wxString path_;
};

// The program's own DXF export of a panel with the text "POWER", imported
// again: the letters are one help element that is never milled, not a
// cut-out in the "O"; the hole and the outline come back.
TEST(DxfImportDrawings, ATextsExportComesBackWithoutACutOutInItsLetters)
{
    ShippedFonts fonts;
    TestSupport::ShownMainFrame frame;
    const std::shared_ptr<Platte> exported = TestSupport::PanelWithHoles({{12000, 9000}});
    auto* text = static_cast<Halvorn::PWCore::TextGravur*>(
        exported->AppendElement(std::make_unique<Halvorn::PWCore::TextGravur>(exported)));
    text->SetLines({"POWER"});
    text->SetPosition({55000, 30000});
    text->Update();
    hvnCanvasPlatte* source = frame->AddCanvasPage("power.plw", false, exported);
    ASSERT_NE(source, nullptr);
    DrawingFile export_("dxf-import-power.dxf", "");
    ASSERT_TRUE(source->ExportTo(wxString::FromUTF8(export_.path), hvnCanvasPlatte::ExportDxf, {}));

    ChosenFile file(export_.path);
    TestSupport::ModalRuns runs(Dispatch({[&](DxfImportWizard& wizard) {
                                              ClickNext(wizard);
                                              ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
                                              std::map<Halvorn::ElementCategory, int> offered = Offered(wizard);
                                              EXPECT_EQ(offered[1], 1); // the hole
                                              EXPECT_EQ(offered[5], 0); // no free contour
                                              EXPECT_EQ(offered[6], 1); // the letters
                                              EXPECT_EQ(offered[7], 0); // no open contours
                                              TestSupport::WaitForLayout(wizard.m_recognitionPage);
                                              EXPECT_TRUE(TestSupport::SaveWindowPicture(
                                                  &wizard, PictureFolder() + "dxf-import-power-recognition.png"));
                                              ClickNext(wizard);
                                          },
                                          {}}));
    wxCommandEvent command(wxEVT_MENU, Cmd::Import);
    frame->ProcessWindowEvent(command);
    TestSupport::Settle();

    hvnCanvasPlatte* canvas = SelectedCanvas(*frame.get());
    ASSERT_NE(canvas, nullptr);
    const std::shared_ptr<Platte> panel = canvas->GetPanel();
    ASSERT_NE(panel, exported);
    ASSERT_NE(panel->GetBorder(), nullptr);
    EXPECT_EQ(panel->GetBorder()->GetWidth(), 100000);
    EXPECT_EQ(panel->GetBorder()->GetHeight(), 50000);
    std::map<std::uint32_t, int> types;
    const Element* letters = nullptr;
    for (const Element* element : Halvorn::PWCore::CollectElements(panel.get(), false, false)) {
        ++types[element->GetType()];
        if (element->GetType() == Types::HPGLGravur)
            letters = element;
    }
    EXPECT_EQ(types[Types::DXFContour], 0);
    EXPECT_EQ(types[Types::Hole], 1);
    ASSERT_EQ(types[Types::HPGLGravur], 1);
    EXPECT_NE(letters->GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement, 0);
}

} // namespace
