// Every window and dialog of the program on a screen of 1024 x 768 with a
// desktop panel at its top, under a window manager, in German and in
// English: the main window restored from its first maximised start, every
// element dialog, the dialogs of the menu commands and the program's other
// windows, each on the screen as the window manager placed it, checked to
// lie in the work area with every control it shows inside its window.
// Pictures "screen-<language>-<window>.png".
#include "Support/ModalRuns.h"

#include "Canvas/CanvasPlatte.h"
#include "Price/PriceFrame.h"
#include "View3D/DeferredRelease.h"
#include "View3D/Display3DWin.h"
#include "View3D/ExportDialogList.h"
#include "View3D/OCC3DFrame.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Elements/EditElementDlg.h"
#include "dlgOther/Elements/ElementDialogTable.h"

#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include "FileChooserSpy.h"
#include "UserInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/toplevel.h>

// Last: the X library's names clash with those of the headers above.
#include "ProgramWindow.h"

using TestSupport::ProgramWindow;
using TestSupport::WindowManager;

namespace {

std::string RectText(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

// The shown controls of the window (not those a scrolled window scrolls
// over) that do not lie whole inside the area of the screen, as "class
// 'label' (name in parent class) at rect". A control that the windows
// between it and the top-level window hide whole (clip) is not seen.
void Outside(wxWindow* window, const wxRect& area, const wxRect& clip, std::string& cut)
{
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShownOnScreen() || child->IsTopLevel())
            continue;
        const wxRect rect = child->GetScreenRect();
        const wxRect seen = rect.Intersect(clip);
        if (seen.IsEmpty())
            continue;
        if (!area.Contains(rect))
            cut += wxString(child->GetClassInfo()->GetClassName()).utf8_string() + " '" +
                   child->GetLabel().utf8_string() + "' (" + child->GetName().utf8_string() + " in " +
                   wxString(window->GetClassInfo()->GetClassName()).utf8_string() + ") at " + RectText(rect) + "; ";
        else if (dynamic_cast<wxScrolledWindow*>(child) == nullptr)
            Outside(child, area, seen, cut);
    }
}

// Why the shown window does not fit the screen's work area: its frame
// outside it, or a control outside the window; empty when it fits. Keeps a
// picture of the screen under the name.
std::string Misfit(wxTopLevelWindow& window, const std::string& picture)
{
    WindowManager::WaitForFrame(window);
    WindowManager::WaitUntilStill(window);
    const wxRect frame = WindowManager::FrameRect(window);
    const wxRect work = wxGetClientDisplayRect();
    WindowManager::SaveScreenPicture(wxRect(0, 0, TestSupport::SmallScreenWidth, TestSupport::SmallScreenHeight),
                                     PW_SCREENSHOT_DIR "/screen-" + picture + ".png");
    std::string misfit;
    if (!work.Contains(frame))
        misfit += "frame " + RectText(frame) + " outside the work area " + RectText(work) + "; ";
    std::string cut;
    Outside(&window, WindowManager::ClientRect(window), wxRect(-100000, -100000, 200000, 200000), cut);
    if (!cut.empty())
        misfit += "outside the window " + RectText(WindowManager::ClientRect(window)) + ": " + cut;
    return misfit;
}

const char* LanguageName(bool english)
{
    return english ? "en" : "de";
}

// Runs what opens dialogs and checks each modal one as it is shown, then
// runs the step on it (which may open the next) and cancels it; the titles
// of those checked.
std::vector<std::string> CheckDialogs(const std::string& name, const std::function<void()>& open, bool english,
                                      const std::function<void(wxDialog&)>& then = {})
{
    std::vector<std::string> checked;
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        const std::string title = dialog.GetTitle().utf8_string();
        checked.push_back(title);
        EXPECT_EQ(
            Misfit(dialog, std::string(LanguageName(english)) + "-" + name + "-" + std::to_string(checked.size())), "")
            << name << ": " << title;
        if (then)
            then(dialog);
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    open();
    for (const auto& box : runs.boxes)
        ADD_FAILURE() << name << ": a message box " << box.message.utf8_string();
    return checked;
}

} // namespace

TEST(WindowsFit, TheMainWindowRestoredFromItsFirstMaximisedStart)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(LanguageName(english));
        ProgramWindow program(english);
        EXPECT_EQ(Misfit(program.Frame(), std::string(LanguageName(english)) + "-main-maximised"), "");
        // A double click on the title bar, as a person restores a window.
        WindowManager::ClickAt(WindowManager::TitleBarPoint(program.Frame(), 300), true);
        ASSERT_TRUE(WindowManager::WaitFor([&] { return !program.Frame().IsMaximized(); })) << "not restored";
        EXPECT_EQ(Misfit(program.Frame(), std::string(LanguageName(english)) + "-main-restored"), "");
        const wxRect restored = WindowManager::FrameRect(program.Frame());
        EXPECT_GE(restored.width, 800);
        EXPECT_GE(restored.height, 500);
    }
}

TEST(WindowsFit, EveryElementDialog)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(LanguageName(english));
        ProgramWindow program(english);
        for (const ElementDialogRow& row : ElementDialogRows()) {
            const std::string name = "element-" + std::to_string(row.type);
            // As a new element placed on the panel asks for its properties;
            // the edge machining through the button of a cut-out's dialog.
            const bool edge = row.type == Halvorn::PWCore::ElementTypeNumber::Bevel;
            const std::vector<std::string> checked = CheckDialogs(
                name,
                [&] {
                    program.Panel().CreateElement(edge ? 4 : row.type, 0, {30000, 20000}, true);
                },
                english,
                [&](wxDialog& dialog) {
                    if (edge && dialog.FindWindow(ElementDialogId::EdgeMachining) != nullptr)
                        EXPECT_TRUE(TestSupport::ClickOn(dialog.FindWindow(ElementDialogId::EdgeMachining)));
                });
            EXPECT_EQ(checked.size(), edge ? 2u : 1u) << name;
        }
    }
}

TEST(WindowsFit, TheDialogsOfTheMenuCommands)
{
    const int commands[] = {
        Cmd::PanelProperties,    Cmd::PanelSize,         Cmd::HpglFiles,       Cmd::DxfFiles,
        Cmd::SpecialProcessings, Cmd::Options,           Cmd::SelectByType,    Cmd::MoveSelection,
        Cmd::ResizeSelection,    Cmd::RotateSelection,   Cmd::MirrorSelection, Cmd::AlignDistribute,
        Cmd::CreateMacroElement, Cmd::InsertSystemHoles, wxID_PRINT,           wxID_ABOUT,
    };
    for (const bool english : {false, true}) {
        SCOPED_TRACE(LanguageName(english));
        ProgramWindow program(english);
        for (const int command : commands) {
            const std::string name = "command-" + std::to_string(command);
            program.Panel().SetSelection({program.Panel().GetFirstElement()->GetNext()});
            const std::vector<std::string> checked = CheckDialogs(
                name, [&] { program.Command(command); }, english);
            EXPECT_FALSE(checked.empty()) << name << " showed no dialog";
        }
    }
}

TEST(WindowsFit, ThePriceWindow)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(LanguageName(english));
        ProgramWindow program(english);
        const TestSupport::StartUpPriceWindow priceWindow(program);
        EXPECT_EQ(CheckDialogs(
                      "price", [&] { program.Command(Cmd::CalculatePrice); }, english)
                      .size(),
                  1u);
    }
}

TEST(WindowsFit, TheScriptManagerAnd3DViewAndTheWebshopQuestion)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(LanguageName(english));
        ProgramWindow program(english);
        const std::string language = LanguageName(english);

        program.Command(Cmd::Scripts);
        auto* scripts = dynamic_cast<wxTopLevelWindow*>(wxWindow::FindWindowById(WinId::ScriptManager));
        ASSERT_NE(scripts, nullptr);
        EXPECT_EQ(Misfit(*scripts, language + "-script-manager"), "");
        scripts->Close(true);
        TestSupport::Settle();

        program.Command(Cmd::View3D);
        ASSERT_FALSE(program.Frame().OpenViews3D()->empty());
        EXPECT_EQ(Misfit(*program.Frame().OpenViews3D()->back().view->Frame(), language + "-3d-view"), "");
        program.Frame().OpenViews3D()->back().view->Frame()->Close(true);
        TestSupport::Settle();
        program.Frame().ExportDialogs().Releases()->JoinAll();

        program.Frame().OfferWebshopMode();
        wxTopLevelWindow* question = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (window->GetId() == 10000 && window->IsShown())
                question = dynamic_cast<wxTopLevelWindow*>(window);
        ASSERT_NE(question, nullptr) << "no web-shop question";
        EXPECT_EQ(Misfit(*question, language + "-webshop-question"), "");
        question->Close(true);
        TestSupport::Settle();
    }
}

TEST(WindowsFit, TheDxfImportWizard)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(LanguageName(english));
        ProgramWindow program(english);
        PanelTest::FileChooserSpy chooser;
        chooser.chosen.Add(PW_DXF_FIXTURES "panel-160x100.dxf");
        const std::vector<std::string> checked = CheckDialogs(
            "dxf-import", [&] { program.Command(Cmd::Import); }, english);
        EXPECT_EQ(checked.size(), 1u);
    }
}
