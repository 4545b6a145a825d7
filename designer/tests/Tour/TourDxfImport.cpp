// The road's sixth step: a DXF drawing of an outline with three holes
// (data/outline-three-holes.dxf, 120 x 80 mm with holes of 4, 5 and 6 mm)
// imported through the import command and its wizard into a second panel,
// a new document of its own, 2 mm thick as chosen in its panel dialog.
#include "Tour.h"

#include "PanelMeasures.h"
#include "TourCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"
#include "Support/WindowLayout.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Elements/EditBorder.h"
#include "dlgOther/Import/DxfImportOptionsPanel.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"

#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/radiobox.h>

namespace {

// The drawing's holes: diameter and centre, in micrometres.
const std::vector<std::tuple<long, long, long>> DrawnHoles = {
    {4000, 20000, 20000}, {5000, 60000, 40000}, {6000, 100000, 60000}};

void PressForward(DxfImportWizard& wizard)
{
    Tour::PressButton(wizard, wxID_FORWARD);
    TestSupport::Settle();
}

// The wizard as a person goes through it: the drawing's unit chosen on the
// options page, then the recognised elements looked at and the import
// finished.
void GoThroughTheWizard(Tour::Road& road, DxfImportWizard& wizard)
{
    TestSupport::WaitForLayout(wizard.m_optionsPage);
    DxfImportOptionsPanel& options = *wizard.m_optionsPage->m_optionsPanel;
    // The drawing says it is in millimetres: the choice marks that unit.
    const int millimetres = 0;
    EXPECT_EQ(options.m_unitChoice->GetSelection(), millimetres);
    EXPECT_EQ(options.m_unitChoice->GetString(millimetres), "mm (erkannt)");
    options.m_unitChoice->SetSelection(millimetres);
    wxCommandEvent unit(wxEVT_CHOICE, options.m_unitChoice->GetId());
    unit.SetEventObject(options.m_unitChoice);
    unit.SetInt(millimetres);
    options.m_unitChoice->GetEventHandler()->ProcessEvent(unit);
    Tour::Picture(road, 6, "import-wizard-options", static_cast<wxWindow*>(&wizard));

    PressForward(wizard);
    ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_recognitionPage) << "the wizard did not go on to the recognition";
    TestSupport::WaitForLayout(wizard.m_recognitionPage);
    Tour::Picture(road, 6, "import-wizard-recognition", static_cast<wxWindow*>(&wizard));
    // A new panel is made of the drawing as it is: no reference point to
    // choose, the recognition page is the last.
    EXPECT_EQ(wizard.m_recognitionPage->GetNext(), nullptr);
    PressForward(wizard);
}

} // namespace

void Tour::ImportDxfDrawing(Road& road)
{
    ASSERT_NE(road.frame, nullptr) << "the program is not running";
    const std::filesystem::path drawing = road.files / "outline-three-holes.dxf";
    std::filesystem::copy_file(std::filesystem::path(PW_TEST_DATA_DIR) / "outline-three-holes.dxf", drawing,
                               std::filesystem::copy_options::overwrite_existing);
    wxAuiNotebook* pages = road.frame->GetNotebook();
    const std::size_t pagesBefore = pages->GetPageCount();

    int fileDialogs = 0;
    int wizards = 0;
    int outlineDialogs = 0;
    DialogSteps steps([&](wxDialog& dialog) {
        if (dynamic_cast<wxFileDialog*>(&dialog) != nullptr) {
            ++fileDialogs;
            EXPECT_TRUE(AnswerFileDialog(dialog, drawing)) << "the import's file dialog did not take " << drawing;
        } else if (auto* wizard = dynamic_cast<DxfImportWizard*>(&dialog)) {
            ++wizards;
            GoThroughTheWizard(road, *wizard);
        } else if (auto* outline = dynamic_cast<hvnEditBorder*>(&dialog)) {
            // The new panel's properties: its size taken from the drawing,
            // the thickness chosen, confirmed.
            ++outlineDialogs;
            ChooseEntry(*outline, BorderDialogId::Thickness, "2,0");
            Picture(road, 6, "import-panel-properties", static_cast<wxWindow*>(outline));
            PressButton(*outline, wxID_OK);
        } else {
            ADD_FAILURE() << "an unexpected dialog: " << dialog.GetTitle().utf8_string();
        }
    });
    MenuCommand(*road.frame, Cmd::Import);
    EXPECT_EQ(fileDialogs, 1);
    ASSERT_EQ(wizards, 1) << "the import showed no wizard";
    EXPECT_EQ(outlineDialogs, 1) << "the new panel's properties were not asked";
    EXPECT_TRUE(steps.boxes.empty()) << steps.boxes.front().utf8_string();

    ASSERT_EQ(pages->GetPageCount(), pagesBefore + 1) << "the import made no new document";
    auto* canvas = dynamic_cast<hvnCanvasPlatte*>(pages->GetPage(static_cast<std::size_t>(pages->GetSelection())));
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas, road.canvas);
    road.importedCanvas = canvas;
    EXPECT_NE(pages->GetPageText(static_cast<std::size_t>(pages->GetSelection())).Find("outline-three-holes"),
              wxNOT_FOUND);

    const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas->GetPanel();
    const Halvorn::PWCore::Border* outline = panel->GetBorder();
    ASSERT_NE(outline, nullptr) << "the imported panel has no outline";
    EXPECT_EQ(outline->GetWidth(), 120000);
    EXPECT_EQ(outline->GetHeight(), 80000);
    EXPECT_EQ(outline->GetThickness(), 2000);
    const std::vector<std::tuple<long, long, long>> holes = RoundHoles(*panel);
    ASSERT_EQ(holes.size(), DrawnHoles.size()) << "the imported panel's holes";
    for (std::size_t i = 0; i < holes.size(); ++i) {
        // The model may truncate a diameter taken from centre and radius to
        // the micrometre below.
        EXPECT_NEAR(std::get<0>(holes[i]), std::get<0>(DrawnHoles[i]), 1) << "hole " << i;
        EXPECT_EQ(std::get<1>(holes[i]), std::get<1>(DrawnHoles[i])) << "hole " << i;
        EXPECT_EQ(std::get<2>(holes[i]), std::get<2>(DrawnHoles[i])) << "hole " << i;
    }
    // Advice (the material's print options) may stand in the error pane,
    // but no error.
    EXPECT_FALSE(canvas->CollectMessages().HasSeverity(Halvorn::PWCore::MessageSeverity::AdminError))
        << "the imported panel has errors";
    Picture(road, 6, "import-result");
}
