// Step 1: the program starts with a fresh home folder, and a new panel of
// 160 x 100 mm in 2 mm aluminium is made through "&Neu" and the outline
// dialog every new panel starts in.
#include "Tour.h"
#include "TourCommands.h"
#include "TourProgram.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"

#include "Support/ElementDialogSteps.h"
#include "dlgOther/Elements/EditBorder.h"

#include "Panel/Elements/Border.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <wx/aui/auibook.h>

namespace Bd = BorderDialogId;

namespace {

// The person fills the outline dialog: the material first (it decides the
// thicknesses offered), its colour, the thickness, then the size.
void FillOutline(Tour::Road& road, wxDialog& dialog)
{
    ASSERT_NE(dynamic_cast<hvnEditBorder*>(&dialog), nullptr) << "\"&Neu\" opened " << dialog.GetTitle().utf8_string();
    ASSERT_TRUE(Tour::ChooseEntry(dialog, Bd::Material, "Aluminium eloxiert"));
    ASSERT_TRUE(Tour::ChooseEntry(dialog, Bd::MatColor, "natur"));
    ASSERT_TRUE(Tour::ChooseEntry(dialog, Bd::Thickness, "2,00 mm"));
    TestSupport::EnterNumber(dialog, Bd::Width, 160);
    TestSupport::EnterNumber(dialog, Bd::Height, 100);
    Tour::Picture(road, 1, "new-panel-dialog", &dialog);
    Tour::PressButton(dialog, ElementDialogId::Ok);
}

} // namespace

void Tour::StartWithNewPanel(Road& road)
{
    StartProgram(road);
    if (::testing::Test::HasFatalFailure())
        return;
    // The start-up asked its one question of a first start: whether to order
    // through the web shop from now on.
    EXPECT_EQ(FirstStartQuestions().size(), 1u);
    // The tool server listens on the port the system gave it, which it
    // names in the user's data folder.
    const std::filesystem::path portFile = ToolServerPortFile();
    EXPECT_TRUE(WaitFor([&portFile] { return std::filesystem::exists(portFile); }, std::chrono::seconds(20)))
        << "no " << portFile;
    EXPECT_EQ(portFile.parent_path().parent_path(), road.home) << "the user's data are not in the fresh home";

    DialogSteps runs([&road](wxDialog& dialog) { FillOutline(road, dialog); });
    MenuCommand(*road.frame, wxID_NEW);
    ASSERT_EQ(runs.dialogs.size(), 1u) << "\"&Neu\" showed no outline dialog";
    ASSERT_TRUE(runs.boxes.empty()) << runs.boxes.front().utf8_string();
    ASSERT_EQ(road.frame->GetNotebook()->GetPageCount(), 1u) << "no page for the new panel";
    road.canvas = road.frame->GetSelectedCanvas();
    ASSERT_NE(road.canvas, nullptr);
    const Halvorn::PWCore::Border* outline = road.canvas->GetPanel()->GetBorder();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->GetWidth(), 160000);
    EXPECT_EQ(outline->GetHeight(), 100000);
    EXPECT_EQ(outline->GetThickness(), 2000);
    EXPECT_TRUE(outline->GetMaterialName().StartsWith("Aluminium")) << outline->GetMaterialName().utf8_string();
    Picture(road, 1, "new-panel");
}
