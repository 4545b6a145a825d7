// The DXF import from the file to the finished panel, with the real wizard
// on the test display driven from inside its modal run: a new document from
// the main window's import command, elements into the open panel, the
// outline of the outline dialog; the unit recognition, the scale fields,
// the recognition run with its failures and cancellation, the page order,
// the previews' fitting, frames and error marks.
#include "DxfImportSteps.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/ModalRuns.h"
#include "Support/WindowLayout.h"
#include "TestSettings.h"
#include "UserInput.h"

#include "Canvas/CanvasPlatte.h"
#include "DxfImport/DxfImportController.h"
#include "DxfText.h"
#include "MainWin/MainWin.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Elements/EditBorder.h"
#include "dlgOther/Import/DxfImportOptionsPanel.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"
#include "dlgOther/Import/ImportLists.h"
#include "dlgOther/Import/PathCanvas.h"
#include "dlgOther/Panes/ElementTreeCtrl.h"
#include "dlgOther/Panes/ElementTreeDataModel.h"
#include "dlgOther/Panes/ElementTreePanel.h"

#include "Import/ElementTree.h"
#include "Other/LengthUnits.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Objects/FreeFormFiles.h"
#include "Panel/Platte.h"
#include "RecordedNotices.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/progdlg.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace {

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;
namespace Types = Halvorn::PWCore::ElementTypeNumber;
using Controller = DxfImportController;
using namespace ImportRuns;

void Press(wxWindow* window, wxWindowID id)
{
    wxWindow* button = window->FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void Next(DxfImportWizard& wizard)
{
    Press(&wizard, wxID_FORWARD);
    TestSupport::Settle();
}

// The shown progress dialog of a run; null without.
wxGenericProgressDialog* ShownProgress()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* progress = dynamic_cast<wxGenericProgressDialog*>(window); progress && progress->IsShown())
            return progress;
    return nullptr;
}

// Calls the step every 20 ms while an event loop runs (that of the wizard,
// or of a run), until it says it is done or the scope ends.
class Repeating : public wxTimer {
public:
    explicit Repeating(std::function<bool()> step) : step_(std::move(step)) { Start(20); }
    ~Repeating() override { Stop(); }
    void Notify() override
    {
        if (done_)
            return;
        done_ = step_();
        if (done_)
            Stop();
    }

private:
    std::function<bool()> step_;
    bool done_ = false;
};

// Type and position of each element (group members too), the outline left
// out.
std::vector<std::tuple<std::uint32_t, long, long>> Layout(const Platte& panel)
{
    std::vector<std::tuple<std::uint32_t, long, long>> layout;
    for (const Element* element : Halvorn::PWCore::CollectElements(&panel, false, true))
        if (element->GetType() != Types::Border)
            layout.emplace_back(element->GetType(), element->GetPosition().x, element->GetPosition().y);
    std::sort(layout.begin(), layout.end());
    return layout;
}

// The holes, in groups or not.
std::vector<const Halvorn::PWCore::Hole*> Holes(const Platte& panel)
{
    std::vector<const Halvorn::PWCore::Hole*> holes;
    for (const Element* element : Halvorn::PWCore::CollectElements(&panel, false, false))
        if (const auto* hole = dynamic_cast<const Halvorn::PWCore::Hole*>(element))
            holes.push_back(hole);
    return holes;
}

// The node of the tree whose subtree holds every hole: the group of the
// equal holes.
Halvorn::ElementTree::Node* HoleGroup(Halvorn::ElementTree& tree)
{
    for (Halvorn::ElementTree::Node* node : Halvorn::ElementTree::CollectSubtree(tree.Root()))
        if (node->value.kind == Halvorn::DescriptionGroupKind && !node->children.empty() &&
            node->children.front()->value.element != nullptr &&
            node->children.front()->value.element->GetType() == Types::Hole)
            return node;
    return nullptr;
}

// The main window's import command on the fixture: a new document with the
// drawing's outline and elements; the folder remembered; pictures of the
// pages. Unticking the holes' group leaves them out.
TEST(DxfImport, TheImportCommandMakesANewDocumentOfTheWholePanel)
{
    for (const bool untickHoles : {false, true}) {
        TestSupport::ShownMainFrame frame;
        ChosenFile file(Panel160);
        int wizards = 0;
        TestSupport::ModalRuns runs(Dispatch(
            {[&](DxfImportWizard& wizard) {
                 ++wizards;
                 EXPECT_EQ(wizard.GetTitle(), "DXF-Importassistent - " + Panel160);
                 if (!untickHoles) {
                     EXPECT_TRUE(
                         TestSupport::SaveWindowPicture(&wizard, PictureFolder() + "dxf-import-run-options.png"));
                 }
                 Next(wizard);
                 ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
                 EXPECT_EQ(wizard.m_recognitionPage->GetNext(), nullptr);
                 if (untickHoles) {
                     auto* model = static_cast<ElementTreeDataModel*>(
                         wizard.m_recognitionPage->m_elementTreePanel->GetTreeCtrl()->GetModel());
                     Halvorn::ElementTree::Node* holes = HoleGroup(*model->GetTree());
                     ASSERT_NE(holes, nullptr);
                     EXPECT_TRUE(model->ChangeValue(wxVariant(false), model->ItemOf(holes), 0));
                     EXPECT_FALSE(holes->children.front()->value.checked);
                 } else {
                     TestSupport::WaitForLayout(wizard.m_recognitionPage);
                     EXPECT_TRUE(
                         TestSupport::SaveWindowPicture(&wizard, PictureFolder() + "dxf-import-run-recognition.png"));
                 }
                 Next(wizard);
             },
             {}}));
        wxCommandEvent command(wxEVT_MENU, Cmd::Import);
        frame->ProcessWindowEvent(command);
        TestSupport::Settle();
        EXPECT_EQ(wizards, 1);
        EXPECT_EQ(frame->RememberedFolders()[2], wxString::FromUTF8(FixtureFolder.substr(0, FixtureFolder.size() - 1)));
        hvnCanvasPlatte* canvas = SelectedCanvas(*frame.get());
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(frame->GetNotebook()
                          ->GetPageText(frame->GetNotebook()->GetSelection())
                          .utf8_string()
                          .find("panel-160x100.plw") != std::string::npos,
                  true);
        const std::shared_ptr<Platte> panel = canvas->GetPanel();
        auto* outline = panel->GetBorder();
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->GetBorderShape(), 0);
        EXPECT_EQ(outline->GetWidth(), 160000);
        EXPECT_EQ(outline->GetHeight(), 100000);
        EXPECT_EQ(outline->GetCornerR(), 3000);
        EXPECT_TRUE(panel->IsModified());

        const std::vector<const Halvorn::PWCore::Hole*> holes = Holes(*panel);
        if (untickHoles) {
            EXPECT_TRUE(holes.empty());
            continue;
        }
        ASSERT_EQ(holes.size(), 4u);
        std::vector<std::pair<long, long>> at;
        // The model truncates the diameter to micrometres: the circle's
        // radius, taken from its centre and a point, may lie a little
        // below 1.6 mm.
        for (const auto* hole : holes) {
            EXPECT_NEAR(hole->GetDiameter(), 3200, 1);
            at.emplace_back(hole->GetPosition().x, hole->GetPosition().y);
        }
        std::sort(at.begin(), at.end());
        EXPECT_EQ(at,
                  (std::vector<std::pair<long, long>>{{5000, 5000}, {5000, 95000}, {155000, 5000}, {155000, 95000}}));
        int cutOuts = 0;
        for (const Element* element : Halvorn::PWCore::CollectElements(panel.get(), false, false))
            if (const auto* cutOut = dynamic_cast<const Halvorn::PWCore::RectHole*>(element);
                cutOut != nullptr && cutOut->GetWidth() == 40000 && cutOut->GetHeight() == 20000)
                ++cutOuts;
        EXPECT_EQ(cutOuts, 1);

        // The rest as the model derives it from the same file on its own.
        Halvorn::DxfImportModel alone(frame->Settings(), Halvorn::DefaultImportOptions(), frame->NewPanelPresets(),
                                      false);
        alone.LoadFile(wxString::FromUTF8(Panel160));
        alone.Run();
        alone.Elements.GroupByDescription();
        alone.ApplySelection(true);
        EXPECT_EQ(Layout(*panel), Layout(*alone.PreviewPanel));
    }
}

// Cancelling the file choice shows no wizard and keeps the folder.
TEST(DxfImport, ACancelledFileChoiceShowsNoWizard)
{
    TestSupport::ShownMainFrame frame;
    frame->RememberedFolders()[2] = "/somewhere";
    ChosenFile file("");
    TestSupport::ModalRuns runs;
    wxCommandEvent command(wxEVT_MENU, Cmd::ToolDxfImport);
    frame->ProcessWindowEvent(command);
    EXPECT_EQ(file.asked, 1);
    EXPECT_EQ(file.folder, "/somewhere");
    EXPECT_TRUE(runs.dialogs.empty());
    EXPECT_EQ(frame->RememberedFolders()[2], "/somewhere");
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 0u);
}

// Elements into the open panel at a click, placed by their lower left
// corner, as one undo step.
TEST(DxfImport, InnerContoursGoIntoTheOpenPanelAtTheClickAsOneUndoStep)
{
    TestSupport::ShownMainFrame frame;
    const std::shared_ptr<Platte> panel = TestSupport::PanelWithHoles({{10000, 10000}});
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("open.plw", false, panel);
    ASSERT_NE(canvas, nullptr);
    panel->ClearModified(true);
    const std::size_t before = TopLevel(*panel).size();
    TestSupport::ModalRuns runs(Dispatch({[&](DxfImportWizard& wizard) {
                                              Next(wizard);
                                              ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
                                              EXPECT_EQ(wizard.m_recognitionPage->GetNext(), wizard.m_referencePage);
                                              Next(wizard);
                                              ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_referencePage);
                                              ReferencePointPanel& choice = *wizard.m_referencePage->m_referencePanel;
                                              EXPECT_FALSE(choice.m_referenceCross->IsEnabled());
                                              choice.m_lowerLeft->SetValue(true);
                                              wxCommandEvent radio(wxEVT_RADIOBUTTON, ReferencePointIds::LowerLeft);
                                              radio.SetEventObject(choice.m_lowerLeft);
                                              choice.m_lowerLeft->GetEventHandler()->ProcessEvent(radio);
                                              TestSupport::WaitForLayout(wizard.m_referencePage);
                                              EXPECT_TRUE(TestSupport::SaveWindowPicture(
                                                  &wizard, PictureFolder() + "dxf-import-run-reference-point.png"));
                                              Next(wizard);
                                          },
                                          {}}));
    {
        Controller import(frame->Dialogs(), frame.get(), {Controller::FreeContourIntoPanel, nullptr}, {50000, 30000});
        EXPECT_EQ(import.Model().Options.FromCanvasTool, true);
        import.Run(wxString::FromUTF8(Panel160));
        EXPECT_EQ(import.GetPositionType(), 0);
    }
    const std::vector<Element*> inserted = panel->GetSelection();
    ASSERT_FALSE(inserted.empty());
    EXPECT_EQ(TopLevel(*panel).size(), before + inserted.size());
    Halvorn::Point<long, 3u> a, b;
    panel->GetSelectionBounds(a, b, false);
    EXPECT_NEAR(std::min(a.x, b.x), 50000, 1);
    EXPECT_NEAR(std::min(a.y, b.y), 30000, 1);
    EXPECT_TRUE(panel->IsModified());
    panel->Undo();
    EXPECT_EQ(TopLevel(*panel).size(), before);
}

// Whether every corner of the box (millimetres) lies in the canvas as its
// view shows it: nothing of the drawing cut off.
bool ShowsWhole(const Halvorn::UI::PathCanvas& canvas, const Halvorn::Rect<double, 0u>& box)
{
    const wxSize size = canvas.GetClientSize();
    for (const Halvorn::Point<double, 0u>& corner :
         {box.first, box.second, Halvorn::Point<double, 0u>(box.first.x, box.second.y),
          Halvorn::Point<double, 0u>(box.second.x, box.first.y)}) {
        const Halvorn::Point<double, 0u> pixel = canvas.GetTransformation().Apply(corner);
        if (pixel.x < 0 || pixel.y < 0 || pixel.x > size.x || pixel.y > size.y)
            return false;
    }
    return true;
}

// Every page's preview is as wide as the others, so that the view handed
// from page to page shows the whole drawing there too: a narrower preview
// on the recognition page cut off the right of the panel, with no scroll
// bar to reach it.
TEST(DxfImport, EveryPageShowsTheWholeDrawing)
{
    TestSupport::ShownMainFrame frame;
    const std::shared_ptr<Platte> panel = TestSupport::PanelWithHoles({});
    frame->AddCanvasPage("open.plw", false, panel);
    const Halvorn::Rect<double, 0u> drawing({0.0, 0.0}, {160.0, 100.0});
    TestSupport::ModalRuns runs(Dispatch({[&](DxfImportWizard& wizard) {
                                              const int width = wizard.m_optionsPage->m_canvas->GetClientSize().x;
                                              EXPECT_TRUE(ShowsWhole(*wizard.m_optionsPage->m_canvas, drawing));
                                              ASSERT_TRUE(TestSupport::ClickOn(wizard.FindWindow(wxID_FORWARD)));
                                              ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
                                              EXPECT_EQ(wizard.m_recognitionPage->m_canvas->GetClientSize().x, width);
                                              EXPECT_TRUE(ShowsWhole(*wizard.m_recognitionPage->m_canvas, drawing));
                                              ASSERT_TRUE(TestSupport::ClickOn(wizard.FindWindow(wxID_FORWARD)));
                                              ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_referencePage);
                                              EXPECT_EQ(wizard.m_referencePage->m_canvas->GetClientSize().x, width);
                                              EXPECT_TRUE(ShowsWhole(*wizard.m_referencePage->m_canvas, drawing));
                                              ASSERT_TRUE(TestSupport::ClickOn(wizard.FindWindow(wxID_CANCEL)));
                                          },
                                          {}}));
    Controller import(frame->Dialogs(), frame.get(), {Controller::FreeContourIntoPanel, nullptr}, {50000, 30000});
    import.Run(wxString::FromUTF8(Panel160));
    EXPECT_EQ(runs.dialogs.size(), 1u);
}

// The outline dialog's import: the outline's shape and size in the dialog;
// with the outline unticked the dialog and the open panel stay as they are.
TEST(DxfImport, TheOutlineDialogTakesTheRecognisedOutline)
{
    // The outline's dialog on a host of its own, which outlives the windows.
    DialogHost host(PanelTest::TestSettings(), nullptr);
    for (const bool untick : {false, true}) {
        TestSupport::ShownMainFrame frame;
        const std::shared_ptr<Platte> panel = TestSupport::PanelWithHoles({});
        hvnCanvasPlatte* canvas = frame->AddCanvasPage("open.plw", false, panel);
        ASSERT_NE(canvas, nullptr);
        panel->ClearModified(true);
        Halvorn::PWCore::Border& border = *panel->GetBorder();
        int checked = 0;
        TestSupport::ModalRuns runs(Dispatch(
            {[&](DxfImportWizard& wizard) {
                 DxfImportOptionsPanel& options = *wizard.m_optionsPage->m_optionsPanel;
                 EXPECT_EQ(options.m_contentRadio->GetSelection(), 1);
                 EXPECT_FALSE(options.m_contentRadio->IsItemEnabled(0));
                 EXPECT_FALSE(options.m_contentRadio->IsItemEnabled(2));
                 EXPECT_EQ(options.m_openContoursRadio->GetSelection(), 1);
                 EXPECT_FALSE(options.m_referenceCrossesCheck->IsShown());
                 Next(wizard);
                 ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
                 EXPECT_EQ(wizard.m_recognitionPage->GetNext(), nullptr);
                 if (untick) {
                     auto* model = static_cast<ElementTreeDataModel*>(
                         wizard.m_recognitionPage->m_elementTreePanel->GetTreeCtrl()->GetModel());
                     for (Halvorn::ElementTree::Node* node :
                          Halvorn::ElementTree::CollectSubtree(model->GetTree()->Root()))
                         if (node->value.element != nullptr && node->value.element->GetType() == Types::Border)
                             model->ChangeValue(wxVariant(false), model->ItemOf(node), 0);
                 }
                 Next(wizard);
             },
             [&](hvnEditBorder& dialog) {
                 auto& work = *dynamic_cast<Halvorn::PWCore::Border*>(dialog.GetWorkElement());
                 const auto before =
                     std::make_tuple(work.GetBorderShape(), work.GetCornerR(), work.GetWidth(), work.GetHeight());
                 {
                     Controller import(frame->Dialogs(), frame.get(), {Controller::OutlineOfDialog, &dialog}, {0, 0});
                     import.Run(wxString::FromUTF8(Panel160));
                 }
                 ++checked;
                 if (untick) {
                     EXPECT_EQ(
                         std::make_tuple(work.GetBorderShape(), work.GetCornerR(), work.GetWidth(), work.GetHeight()),
                         before);
                 } else {
                     EXPECT_EQ(work.GetBorderShape(), 0);
                     EXPECT_EQ(work.GetCornerR(), 3000);
                     EXPECT_EQ(work.GetWidth(), 160000);
                     EXPECT_EQ(work.GetHeight(), 100000);
                 }
                 dialog.EndModal(wxID_CANCEL);
             }}));
        ShowElementDialog(host, border);
        EXPECT_EQ(checked, 1);
        EXPECT_FALSE(panel->IsModified());
        EXPECT_EQ(panel->GetUndoHistory().GetLastUndoStep(), nullptr);
        EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 1u);
    }
}

// The unit of the file: whatever unit its header names is recognised and
// marked (inch by its name, a unit other than millimetre and inch as a
// third entry), $INSUNITS over an imperial $MEASUREMENT; without a unit the
// user is told in a box. The size shows the drawing's numbers in the unit.
TEST(DxfImport, TheUnitOfTheFileIsRecognisedOrTheUserIsTold)
{
    const struct {
        const char* file;
        int selection;
        const char* label;
        bool box;
        const char* size;
        double millimetres; // per drawing unit
    } cases[] = {
        {"unit-inch.dxf", 1, "Zoll (erkannt)", false, "4.00 Zoll x 2.00 Zoll", 25.4},
        {"unit-centimetre.dxf", 2, "Zentimeter (erkannt)", false, "4.00 Zentimeter x 2.00 Zentimeter", 10.0},
        {"unit-metre.dxf", 2, "Meter (erkannt)", false, "0.12 Meter x 0.08 Meter", 1000.0},
        {"unit-millimetre-imperial.dxf", 0, "mm (erkannt)", false, "60.00 Millimeter x 35.00 Millimeter", 1.0},
        {"unit-none.dxf", wxNOT_FOUND, "", true, "4.00 Millimeter x 2.00 Millimeter", 1.0},
        {"panel-160x100.dxf", 0, "mm (erkannt)", false, "160.00 Millimeter x 100.00 Millimeter", 1.0},
    };
    for (const auto& c : cases) {
        TestSupport::ModalRuns runs;
        DialogHost dialogs(PanelTest::TestSettings(), nullptr);
        Controller import(dialogs, nullptr, {}, {0, 0});
        ASSERT_TRUE(import.LoadDxfFile(wxString::FromUTF8(FixtureFolder + c.file))) << c.file;
        wxChoice& units = *import.Wizard()->m_optionsPage->m_optionsPanel->m_unitChoice;
        EXPECT_EQ(units.GetSelection(), c.selection) << c.file;
        EXPECT_EQ(units.GetCount(), c.selection == 2 ? 3u : 2u) << c.file;
        if (c.selection != wxNOT_FOUND) {
            EXPECT_EQ(units.GetString(static_cast<unsigned>(c.selection)), wxString::FromUTF8(c.label)) << c.file;
        }
        EXPECT_EQ(import.GetDrawingSizeText(), wxString::FromUTF8(c.size)) << c.file;
        EXPECT_DOUBLE_EQ(import.Model().ComputeScale().Factor, c.millimetres) << c.file;
        ASSERT_EQ(runs.boxes.size(), c.box ? 1u : 0u) << c.file;
        if (c.box) {
            EXPECT_EQ(runs.boxes[0].message,
                      wxString::FromUTF8("Maßeinheit der DXF-Datei wurde nicht erkannt. Bitte wählen Sie manuell."));
            EXPECT_EQ(runs.boxes[0].caption, "Laden der DXF-Datei");
            EXPECT_EQ(import.Model().Options.DrawingUnit, 0);
        }
    }
    // A file that cannot be read: no wizard.
    TestSupport::ModalRuns runs;
    wxLogNull quiet;
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    Controller import(dialogs, nullptr, {}, {0, 0});
    EXPECT_FALSE(import.LoadDxfFile(wxString::FromUTF8(FixtureFolder + "missing.dxf")));
}

// What the drawing holds that the import leaves out is told below its size,
// one line per reason with its count: the frame and the title block's line
// in paper space, the polyface mesh, the circle in a tilted plane; a spline
// above the degree limit, named, and one that describes no curve. The panel
// is made of the model space alone: the outline of 120 x 70 with its hole,
// not the paper's frame of 297 x 210 nor a mesh's face records at the
// origin. A drawing with nothing left out shows no note.
TEST(DxfImport, TheOptionsPageTellsWhatTheDrawingHoldsThatIsNotTakenIn)
{
    const struct {
        std::string file;
        const char* note;
        long width, height;
        std::size_t holes;
    } cases[] = {
        {FixtureFolder + "left-out-entities.dxf",
         "Nicht übernommen, da nur der Modellbereich gelesen wird – Objekte des Papierbereichs (Zeichnungsrahmen, "
         "Schriftfeld): 2\nNicht übernommen – Polygon- und Polyflächennetze (3D-Flächen ohne Kontur): 1\nNicht "
         "übernommen – Objekte in einer zur Zeichenebene geneigten Ebene: 1",
         120000, 70000, 1},
        {FixtureFolder + "left-out-splines.dxf",
         "Nicht übernommen – Splines eines Grades über 25: 1\nNicht übernommen – Splines, die keine Kurve "
         "beschreiben: 1",
         90000, 50000, 1},
        {Panel160, "", 160000, 100000, 4},
    };
    for (const auto& c : cases) {
        TestSupport::ShownMainFrame frame;
        ChosenFile file(c.file);
        wxString shown;
        bool visible = false;
        TestSupport::ModalRuns runs(Dispatch({[&](DxfImportWizard& wizard) {
                                                  const wxStaticText& note = *wizard.m_optionsPage->m_leftOutLabel;
                                                  shown = note.GetLabel();
                                                  visible = note.IsShownOnScreen();
                                                  if (visible) {
                                                      EXPECT_TRUE(TestSupport::SaveWindowPicture(
                                                          &wizard, PictureFolder() + "dxf-import-" +
                                                                       std::filesystem::path(c.file).stem().string() +
                                                                       ".png"));
                                                  }
                                                  ASSERT_TRUE(TestSupport::ClickOn(wizard.FindWindow(wxID_FORWARD)));
                                                  ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
                                                  ASSERT_TRUE(TestSupport::ClickOn(wizard.FindWindow(wxID_FORWARD)));
                                              },
                                              {}}));
        wxCommandEvent command(wxEVT_MENU, Cmd::Import);
        frame->ProcessWindowEvent(command);
        TestSupport::Settle();
        EXPECT_EQ(shown.utf8_string(), c.note) << c.file;
        EXPECT_EQ(visible, c.note[0] != '\0') << c.file;
        hvnCanvasPlatte* canvas = SelectedCanvas(*frame.get());
        ASSERT_NE(canvas, nullptr) << c.file;
        const std::shared_ptr<Platte> panel = canvas->GetPanel();
        ASSERT_NE(panel->GetBorder(), nullptr) << c.file;
        EXPECT_EQ(panel->GetBorder()->GetWidth(), c.width) << c.file;
        EXPECT_EQ(panel->GetBorder()->GetHeight(), c.height) << c.file;
        EXPECT_EQ(Holes(*panel).size(), c.holes) << c.file;
    }
}

// Switching the unit changes only the unit name of the size text and
// restarts the timer once per change.
TEST(DxfImport, TheUnitChangesOnlyTheUnitNameOfTheSize)
{
    TestSupport::ModalRuns runs;
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    Controller import(dialogs, nullptr, {}, {0, 0});
    ASSERT_TRUE(import.LoadDxfFile(wxString::FromUTF8(Panel160)));
    DxfImportOptionsPanel& options = *import.Wizard()->m_optionsPage->m_optionsPanel;
    const wxString millimetres = import.GetDrawingSizeText();
    EXPECT_EQ(millimetres, "160.00 " + GetUnitName(0, false) + " x 100.00 " + GetUnitName(0, false));
    import.OnUnitChoice(1);
    EXPECT_EQ(import.GetDrawingSizeText(), "160.00 " + GetUnitName(1, false) + " x 100.00 " + GetUnitName(1, false));
    EXPECT_EQ(import.Wizard()->m_optionsPage->m_sizeLabel->GetLabel(), import.GetDrawingSizeText());
    EXPECT_TRUE(options.m_updateTimer.IsRunning());
    options.m_updateTimer.Stop();
    import.OnUnitChoice(1);
    EXPECT_FALSE(options.m_updateTimer.IsRunning());
    import.OnUnitChoice(0);
    EXPECT_EQ(import.GetDrawingSizeText(), millimetres);
    EXPECT_TRUE(options.m_updateTimer.IsRunning());
    options.m_updateTimer.Stop();
}

// The size shown follows the scale typed into its fields: the drawing of
// 160 x 100 mm at 1 : 2 gives 320 x 200, at 4 : 1 40 x 25; one of
// 0.12 x 0.08 m at 1000 : 1 is shown with the decimals its small size needs.
TEST(DxfImport, TheSizeFollowsTheScaleTyped)
{
    const wxString mm = GetUnitName(0, false);
    const struct {
        std::string file;
        const char* first;
        const char* second;
        wxString size;
    } cases[] = {
        {Panel160, "1", "2", "320.00 " + mm + " x 200.00 " + mm},
        {Panel160, "4", "1", "40.00 " + mm + " x 25.00 " + mm},
        {FixtureFolder + "unit-metre.dxf", "1000", "1", "0.00012 Meter x 0.000080 Meter"},
        {FixtureFolder + "unit-metre.dxf", "1", "1000", "120.00 Meter x 80.00 Meter"},
    };
    for (const auto& c : cases) {
        TestSupport::ModalRuns runs;
        DialogHost dialogs(PanelTest::TestSettings(), nullptr);
        Controller import(dialogs, nullptr, {}, {0, 0});
        ASSERT_TRUE(import.LoadDxfFile(wxString::FromUTF8(c.file)));
        DxfImportOptionsPanel& options = *import.Wizard()->m_optionsPage->m_optionsPanel;
        // As typed: each field's text event.
        options.m_scaleFirst->SetValue(c.first);
        options.m_scaleSecond->SetValue(c.second);
        EXPECT_EQ(import.Wizard()->m_optionsPage->m_sizeLabel->GetLabel(), c.size) << c.first << " : " << c.second;
        options.m_updateTimer.Stop();
    }
}

// A scale field with "0" or nothing keeps the model's value without the
// timer; "2" is taken with it.
TEST(DxfImport, ScaleFieldsWithoutANumberKeepTheValue)
{
    TestSupport::ModalRuns runs;
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    Controller import(dialogs, nullptr, {}, {0, 0});
    DxfImportOptionsPanel& options = *import.Wizard()->m_optionsPage->m_optionsPanel;
    for (const char* text : {"0", "", "x"}) {
        options.m_scaleFirst->ChangeValue(text);
        EXPECT_FALSE(import.ApplyScaleFields(true)) << text;
        EXPECT_EQ(import.Model().Options.ScaleDrawing, 1.0) << text;
        EXPECT_FALSE(options.m_updateTimer.IsRunning()) << text;
    }
    options.m_scaleFirst->ChangeValue("2");
    EXPECT_TRUE(import.ApplyScaleFields(true));
    EXPECT_EQ(import.Model().Options.ScaleDrawing, 2.0);
    EXPECT_TRUE(options.m_updateTimer.IsRunning());
    options.m_updateTimer.Stop();
}

// Scale 1 : 2 then Next: a drawing point is on the recognition canvas where
// it was on the options canvas.
TEST(DxfImport, AChangedScaleKeepsTheDrawingInPlace)
{
    TestSupport::ModalRuns runs(Dispatch({[](DxfImportWizard& wizard) {
                                              wizard.m_optionsPage->m_optionsPanel->m_scaleSecond->ChangeValue("2");
                                              Next(wizard);
                                              Press(&wizard, wxID_CANCEL);
                                          },
                                          {}}));
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    Controller import(dialogs, nullptr, {}, {0, 0});
    Halvorn::Point<double, 0u> onOptions, onRecognition;
    const Halvorn::Point<double, 0u> drawingPoint{120.0, 30.0};
    import.OptionsView().Changed.connect([&](const Halvorn::Transformation& view) {
        onOptions = view.Apply(Halvorn::DxfImportModel::MakeScaling(import.Model().ComputeScale()).Apply(drawingPoint));
});
    import.RecognitionView().Changed.connect([&](const Halvorn::Transformation& view) {
        onRecognition =
            view.Apply(Halvorn::DxfImportModel::MakeScaling(import.Model().ComputeScale()).Apply(drawingPoint));
    } // namespace
);
import.Run(wxString::FromUTF8(Panel160));
EXPECT_EQ(import.Model().Options.ScaleReal, 2.0);
EXPECT_NEAR(onRecognition.x, onOptions.x, 1e-6);
EXPECT_NEAR(onRecognition.y, onOptions.y, 1e-6);
}

// The run's refusals and failures keep the options page: an invalid
// tolerance runs nothing; a cancelled run says "Abbruch" and Next runs
// again; a failing model shows its texts. The run reports from a thread of
// its own: for the cancel it waits at its first report until the window
// thread has pressed the progress dialog's Cancel.
TEST(DxfImport, AFailedOrCancelledRunKeepsTheOptionsPage)
{
    ImportTest::DxfText large(4);
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 20; ++j)
            large.Circle(5.0 + 5.0 * i, 5.0 + 5.0 * j, 1.0);
    DrawingFile drawing("dxf-import-large.dxf", large.Text());

    enum class Kind {
        InvalidTolerance,
        Cancel,
        Failure
    };
    for (const Kind kind : {Kind::InvalidTolerance, Kind::Cancel, Kind::Failure}) {
        std::atomic<int> reports{0};
        std::atomic<bool> ran{false};
        bool cancelled = false;
        std::promise<void> pressed;
        TestSupport::ModalRuns runs(
            Dispatch({[&](DxfImportWizard& wizard) {
                          if (kind == Kind::InvalidTolerance) {
                              wizard.m_optionsPage->m_optionsPanel->m_toleranceText->SetValue("abc");
                              Next(wizard);
                              EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_optionsPage);
                              EXPECT_FALSE(ran);
                          } else {
                              Repeating press([&] {
                                  wxGenericProgressDialog* progress = ShownProgress();
                                  if (kind != Kind::Cancel || reports < 1 || progress == nullptr)
                                      return false;
                                  cancelled = TestSupport::ClickOn(progress->FindWindow(wxID_CANCEL));
                                  pressed.set_value();
                                  return true;
                              });
                              Next(wizard);
                              EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_optionsPage);
                              if (kind == Kind::Cancel) {
                                  reports = 0;
                                  Next(wizard);
                                  EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage);
                              }
                          }
                          Press(&wizard, wxID_CANCEL);
                      },
                      {}}));
        DialogHost dialogs(PanelTest::TestSettings(), nullptr);
        Controller import(dialogs, nullptr, {}, {0, 0});
        std::future<void> cancel = pressed.get_future();
        boost::signals2::scoped_connection first =
            import.Model().Progress.ProgressSignal.connect([&](const wxString&, int) {
                ran = true;
                if (++reports != 1)
                    return;
                if (kind == Kind::Failure)
                    throw Halvorn::Error("the recognition failed");
                if (kind == Kind::Cancel && cancel.valid())
                    cancel.wait_for(std::chrono::seconds(60));
            });
        import.Run(wxString::FromUTF8(drawing.path));
        ASSERT_FALSE(runs.boxes.empty());
        const TestSupport::ModalRuns::Box& box = runs.boxes.front();
        switch (kind) {
        case Kind::InvalidTolerance:
            EXPECT_EQ(box.message, wxString::FromUTF8("Bitte beheben Sie zunächst die ungültigen Eingaben."));
            break;
        case Kind::Cancel:
            EXPECT_EQ(box.message, "Der Import wurde abgebrochen.\n");
            EXPECT_EQ(box.caption, "Abbruch");
            EXPECT_TRUE(cancelled);
            break;
        case Kind::Failure:
            EXPECT_EQ(box.message, "Der Import ist fehlgeschlagen.\nGrund: the recognition failed");
            EXPECT_EQ(box.caption, "Fehler");
            EXPECT_NE(box.style & wxICON_ERROR, 0);
            break;
        }
    }
}

// A long closed-contour search (40,000 loose lines of one array insert,
// a few hundred bytes) runs beside the window: its progress dialog counts
// the lines it has settled, a click on its "Abbrechen" ends the run at
// once (within a bound many times what it takes), the box says so, and the
// wizard is usable again: a click ticks a box of its options page, and Next
// runs anew.
TEST(DxfImport, AbbrechenEndsALongSearchAtOnceAndTheWizardStaysUsable)
{
    std::ostringstream lines;
    lines << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
             "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nL\n70\n0\n10\n0\n20\n0\n30\n0\n3\nL\n"
             "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0.25\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
             "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nL\n10\n0\n20\n0\n30\n0\n70\n200\n71\n200\n"
             "44\n2\n45\n1.5\n0\nENDSEC\n0\nEOF\n";
    DrawingFile drawing("dxf-import-40000-lines.dxf", lines.str());

    wxString counted;
    bool clicked = false;
    double endedAfter = -1.0;
    int secondRuns = 0;
    TestSupport::ModalRuns runs(Dispatch(
        {[&](DxfImportWizard& wizard) {
             std::chrono::steady_clock::time_point clickedAt;
             Repeating press([&] {
                 wxGenericProgressDialog* progress = ShownProgress();
                 if (progress == nullptr)
                     return false;
                 // Once the search has settled some of the lines.
                 const wxString message = progress->GetMessage();
                 if (!message.StartsWith("Suche geschlossene Konturen... ") ||
                     message.StartsWith("Suche geschlossene Konturen... 0 /"))
                     return false;
                 counted = message;
                 EXPECT_TRUE(
                     TestSupport::SaveWindowPicture(progress, PictureFolder() + "dxf-import-long-search-progress.png"));
                 clickedAt = std::chrono::steady_clock::now();
                 clicked = TestSupport::ClickOn(progress->FindWindow(wxID_CANCEL));
                 return true;
             });
             // The run is over once its progress dialog is gone.
             Repeating ended([&] {
                 if (!clicked || ShownProgress() != nullptr)
                     return false;
                 endedAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - clickedAt).count();
                 return true;
             });
             Next(wizard);
             EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_optionsPage);
             EXPECT_TRUE(wizard.IsEnabled());
             EXPECT_EQ(ShownProgress(), nullptr);
             // The options page takes a user's click.
             wxCheckBox* crosses = wizard.m_optionsPage->m_optionsPanel->m_referenceCrossesCheck;
             const bool before = crosses->GetValue();
             EXPECT_TRUE(TestSupport::ClickOn(crosses));
             EXPECT_NE(crosses->GetValue(), before);
             // And Next runs again: cancelled too, at its first report.
             Repeating again([&] {
                 wxGenericProgressDialog* progress = ShownProgress();
                 if (progress == nullptr)
                     return false;
                 ++secondRuns;
                 return TestSupport::ClickOn(progress->FindWindow(wxID_CANCEL));
             });
             Next(wizard);
             EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_optionsPage);
             EXPECT_EQ(crosses->GetValue(), !before);
             EXPECT_TRUE(
                 TestSupport::SaveWindowPicture(&wizard, PictureFolder() + "dxf-import-long-search-cancelled.png"));
             Press(&wizard, wxID_CANCEL);
         },
         {}}));
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    Controller import(dialogs, nullptr, {}, {0, 0});
    import.Run(wxString::FromUTF8(drawing.path));
    ASSERT_TRUE(clicked);
    EXPECT_TRUE(counted.EndsWith(" / 40000")) << counted;
    EXPECT_GE(endedAfter, 0.0);
    EXPECT_LT(endedAfter, 5.0);
    EXPECT_EQ(secondRuns, 1);
    ASSERT_EQ(runs.boxes.size(), 2u);
    for (const TestSupport::ModalRuns::Box& box : runs.boxes) {
        EXPECT_EQ(box.message, "Der Import wurde abgebrochen.\n");
        EXPECT_EQ(box.caption, "Abbruch");
    }
}

// "Referenzkreuze erkennen", put aside for an outline-only import, is
// remembered by the dialogs' host: the next import on that host brings it
// back, an import on another host (another program) its own.
TEST(DxfImport, TheRememberedCrossRecognitionIsTheHostsOwn)
{
    DialogHost first(PanelTest::TestSettings(), nullptr);
    DialogHost second(PanelTest::TestSettings(), nullptr);
    const auto crossesOf = [](const Controller& import) {
        return import.Wizard()->m_optionsPage->m_optionsPanel->m_referenceCrossesCheck;
    };
    {
        Controller import(first, nullptr, {}, {0, 0});
        crossesOf(import)->SetValue(true);
        import.OnContentChoice(1);
        EXPECT_FALSE(crossesOf(import)->GetValue());
    }
    const struct {
        DialogHost* host;
        bool crosses;
    } cases[] = {{&first, true}, {&second, false}};
    for (const auto& c : cases) {
        Controller import(*c.host, nullptr, {}, {0, 0});
        import.OnContentChoice(0);
        EXPECT_EQ(crossesOf(import)->GetValue(), c.crosses) << (c.host == &first ? "first" : "second");
    }
}

// The page order after a run, by mode, content and crosses.
TEST(DxfImport, TheReferencePageFollowsByModeAndCrosses)
{
    const struct {
        int mode;
        int content;
        bool crosses;
        bool follows;
    } cases[] = {
        {Controller::NewPanel, 0, false, false},        {Controller::NewPanel, 0, true, true},
        {Controller::NewPanel, 1, true, false},         {Controller::NewPanel, 2, false, true},
        {Controller::OutlineOfDialog, 1, false, false}, {Controller::FreeContourIntoPanel, 2, false, true},
    };
    for (const auto& c : cases) {
        TestSupport::ModalRuns runs;
        DialogHost dialogs(PanelTest::TestSettings(), nullptr);
        Controller import(dialogs, nullptr, {c.mode, nullptr}, {0, 0});
        ASSERT_TRUE(import.LoadDxfFile(wxString::FromUTF8(Panel160)));
        import.ApplyEntryMode();
        import.Model().Options.ImportMode = c.content;
        import.Model().Options.RecogniseCrosses = c.crosses;
        ASSERT_TRUE(import.LeaveOptionsPage()) << c.mode << c.content;
        DxfImportWizard& wizard = *import.Wizard();
        EXPECT_EQ(wizard.m_recognitionPage->GetNext() == wizard.m_referencePage, c.follows) << c.mode << c.content;
        EXPECT_EQ(import.Model().Options.UseCrossReference, c.crosses) << c.mode << c.content;
        ReferenceCrossListCtrl& list = *wizard.m_referencePage->m_referencePanel->m_crossList;
        EXPECT_EQ(list.GetItemCount() > 0, c.crosses) << c.mode << c.content;
    }
}

// Fitting: 200 x 100 mm into 420 x 220 pixels at scale 2, centred; an
// empty drawing at scale 1 with a finite view; the frames' margins.
TEST(DxfImport, TheDrawingIsFittedIntoTheCanvas)
{
    DrawingFile wide("dxf-import-200x100.dxf",
                     ImportTest::DxfText(4).Polyline(ImportTest::RoundedRectangle(0, 0, 200, 100, 0), true).Text());
    DrawingFile empty("dxf-import-empty.dxf", ImportTest::DxfText(4).Text());
    TestSupport::ModalRuns runs;
    {
        DialogHost dialogs(PanelTest::TestSettings(), nullptr);
        Controller import(dialogs, nullptr, {}, {0, 0});
        ASSERT_TRUE(import.LoadDxfFile(wxString::FromUTF8(wide.path)));
        Halvorn::UI::PathCanvas& canvas = *import.Wizard()->m_optionsPage->m_canvas;
        canvas.SetSize(420, 220);
        import.MaximizeGraphics(import.Wizard()->m_optionsPage);
        const Halvorn::Transformation& view = import.OptionsView().GetTransformation();
        const Halvorn::DeformationInfo scale = view.GetDeformation().ToDeformationInfo();
        EXPECT_DOUBLE_EQ(scale.ScaleX(), 2.0);
        EXPECT_DOUBLE_EQ(scale.ScaleY(), 2.0);
        EXPECT_NEAR(view.Apply({100.0, 50.0}).x, 210.0, 1e-9);
        EXPECT_NEAR(view.Apply({100.0, 50.0}).y, 110.0, 1e-9);
        EXPECT_DOUBLE_EQ(import.GetDrawingExtent(), 200.0);

        // A frame 0.1 % of the extent wide gets 0.8 % of it on each side,
        // one 10 % wide 0.4 %.
        for (const auto& [width, margin] : {std::pair{0.2, 1.6}, std::pair{20.0, 0.8}}) {
            canvas.ClearLayer(9);
            import.AddHighlightBox({{10.0, 10.0}, { 10.0 + width, 10.0 + width }}, &canvas, 9, "SelectionRect", false);
            const auto& entries = canvas.Layers().at(9);
            ASSERT_EQ(entries.size(), 1u);
            const Halvorn::Rect<double, 0u> box =
                std::get<Halvorn::FancyPath>(entries[0].drawing.items[0]).GetBoundingBox();
            EXPECT_NEAR(box.Width(), width + 2 * margin, 1e-9) << width;
        }
    }
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    Controller import(dialogs, nullptr, {}, {0, 0});
    ASSERT_TRUE(import.LoadDxfFile(wxString::FromUTF8(empty.path)));
    import.Wizard()->m_optionsPage->m_canvas->SetSize(420, 220);
    import.MaximizeGraphics(import.Wizard()->m_optionsPage);
    const Halvorn::Transformation& view = import.OptionsView().GetTransformation();
    EXPECT_TRUE(std::isfinite(view.Translation().x) && std::isfinite(view.Translation().y));
    EXPECT_DOUBLE_EQ(view.GetDeformation().ToDeformationInfo().ScaleX(), 1.0);
    EXPECT_DOUBLE_EQ(import.GetDrawingExtent(), 0.1);
}

// A self-intersection with three points: its path, its frame and three
// crosses that keep their size; an index outside the list changes nothing.
TEST(DxfImport, ASelectedErrorIsMarkedOnTheRecognitionCanvas)
{
    TestSupport::ModalRuns runs;
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    Controller import(dialogs, nullptr, {}, {0, 0});
    Halvorn::Path contour(Halvorn::Rect<double, 0u>({0.0, 0.0}, {10.0, 10.0}));
    import.Model().Problems.emplace_back(Halvorn::SelfIntersectionError("crosses itself", contour,
                                                                        {{1.0, 1.0},
                                                                         {2.0, 2.0},
                                                                         { 3.0,
                                                                           3.0 }}));
    import.Model().Problems.emplace_back(Halvorn::Error("plain"));
    Halvorn::UI::PathCanvas& canvas = *import.Wizard()->m_recognitionPage->m_canvas;
    import.ShowImportError(0);
    ASSERT_EQ(canvas.Layers().count(Controller::ErrorLayer), 1u);
    const auto& entries = canvas.Layers().at(Controller::ErrorLayer);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].flags, Halvorn::UI::PathCanvas::FixedSize);
    ASSERT_EQ(entries[2].drawing.items.size(), 3u);
    const auto& cross = std::get<Halvorn::FancyPath>(entries[2].drawing.items[1]);
    EXPECT_EQ(cross.style.LineColor, 0xFF0000FFu);
    EXPECT_NEAR(cross.GetBoundingBox(Halvorn::Transformation()).Width(), 10.0, 1e-9);
    EXPECT_EQ(cross.transformation.Translation().x, 2.0);
    // An index outside the list changes nothing.
    import.ShowImportError(5);
    EXPECT_EQ(canvas.Layers().at(Controller::ErrorLayer).size(), 3u);
    import.ShowImportError(1);
    EXPECT_EQ(canvas.Layers().count(Controller::ErrorLayer), 0u);
}

// Recognition errors fill the error list and bring up hint 10014; a run
// without errors hides the list and shows no hint.
TEST(DxfImport, RecognitionErrorsAreListedWithTheirHint)
{
    ImportTest::DxfText crossed(4);
    crossed.Polyline(ImportTest::RoundedRectangle(0, 0, 100, 60, 0), true)
        .Polyline({{10, 10}, {30, 30}, {30, 10}, {10, 30}}, true);
    DrawingFile withError("dxf-import-crossed.dxf", crossed.Text());
    DrawingFile clean("dxf-import-clean.dxf",
                      ImportTest::DxfText(4).Polyline(ImportTest::RoundedRectangle(0, 0, 100, 60, 0), true).Text());
    PanelTest::RecordedNotices notices;
    for (const auto& [path, errors] : {std::pair{withError.path, true}, std::pair{clean.path, false}}) {
        notices.hints.clear();
        TestSupport::ModalRuns runs;
        DialogHost dialogs(PanelTest::TestSettings(), nullptr);
        Controller import(dialogs, nullptr, {}, {0, 0});
        ASSERT_TRUE(import.LoadDxfFile(wxString::FromUTF8(path)));
        ASSERT_TRUE(import.LeaveOptionsPage()) << path;
        DXFImportErrorListCtrl& list = *import.Wizard()->m_recognitionPage->m_errorList;
        EXPECT_EQ(list.GetItemCount() > 0, errors) << path;
        EXPECT_EQ(static_cast<std::size_t>(list.GetItemCount()), import.Model().Problems.size()) << path;
        EXPECT_EQ(list.IsShown(), errors) << path;
        EXPECT_EQ(notices.HintNumbers(), errors ? std::vector<std::int32_t>{10014} : std::vector<std::int32_t>{})
            << path;
    }
}

// A tick carried through the tree: unticking the holes' group leaves them
// out of the chosen elements; selecting the outline's row highlights only
// the outline (layer 1), a hole's group its holes (layer 3).
TEST(DxfImport, TicksAndTheSelectedRowReachTheRecognitionCanvas)
{
    TestSupport::ModalRuns runs(
        Dispatch({[](DxfImportWizard& wizard) {
                      Next(wizard);
                      ElementTreeCtrl& tree = *wizard.m_recognitionPage->m_elementTreePanel->GetTreeCtrl();
                      auto* model = static_cast<ElementTreeDataModel*>(tree.GetModel());
                      Halvorn::ElementTree& elements = *model->GetTree();
                      Halvorn::UI::PathCanvas& canvas = *wizard.m_recognitionPage->m_canvas;
                      const auto count = [&canvas](std::uint32_t layer) {
                          const auto found = canvas.Layers().find(layer);
                          return found == canvas.Layers().end() ? std::size_t{0} : found->second.size();
                      };
                      const std::size_t chosen = count(Controller::ChosenLayer);
                      Halvorn::ElementTree::Node* holes = HoleGroup(elements);
                      ASSERT_NE(holes, nullptr);
                      ASSERT_TRUE(model->ChangeValue(wxVariant(false), model->ItemOf(holes), 0));
                      for (const auto* hole : holes->children)
                          EXPECT_FALSE(hole->value.checked);
                      EXPECT_LT(count(Controller::ChosenLayer), chosen);
                      ASSERT_TRUE(model->ChangeValue(wxVariant(true), model->ItemOf(holes), 0));
                      EXPECT_EQ(count(Controller::ChosenLayer), chosen);

                      Halvorn::ElementTree::Node* outline = nullptr;
                      for (auto* node : Halvorn::ElementTree::CollectSubtree(elements.Root()))
                          if (node->value.element != nullptr && node->value.element->GetType() == Types::Border)
                              outline = node;
                      ASSERT_NE(outline, nullptr);
                      tree.Select(model->ItemOf(outline));
                      wxDataViewEvent selected(wxEVT_DATAVIEW_SELECTION_CHANGED, &tree, model->ItemOf(outline));
                      tree.ProcessWindowEvent(selected);
                      EXPECT_GT(count(Controller::HighlightOutlineLayer), 0u);
                      EXPECT_EQ(count(Controller::HighlightLayer), 0u);
                      tree.UnselectAll();
                      tree.Select(model->ItemOf(holes));
                      wxDataViewEvent group(wxEVT_DATAVIEW_SELECTION_CHANGED, &tree, model->ItemOf(holes));
                      tree.ProcessWindowEvent(group);
                      EXPECT_EQ(count(Controller::HighlightOutlineLayer), 0u);
                      EXPECT_GT(count(Controller::HighlightLayer), 0u);
                      Press(&wizard, wxID_CANCEL);
                  },
                  {}}));
    DialogHost dialogs(PanelTest::TestSettings(), nullptr);
    Controller import(dialogs, nullptr, {}, {0, 0});
    import.Run(wxString::FromUTF8(Panel160));
}

} // namespace
