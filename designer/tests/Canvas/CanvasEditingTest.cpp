// The canvas's clipboard and editing commands on real canvases: copy and
// paste in the program's format (the system clipboard of the test
// display), foreign clipboard content, the remembered dialog settings and
// the commands that need a selection.
#include "CanvasWindow.h"

#include "LogRecorder.h"
#include "MainWin/DialogAnswer.h"

#include "Other/SpinCtrlDbl.h"
#include "dlgOther/EditKoordDlg.h"
#include "dlgOther/SelectTypeDlg.h"

#include "Panel/Elements/Border.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace {

using CanvasTest::CanvasWindow;
using CanvasTest::MakePanel;
using CanvasTest::Pt;

std::vector<Pt> PositionsAfterOutline(const Halvorn::PWCore::Platte& panel)
{
    std::vector<Pt> positions;
    for (const Halvorn::PWCore::Element* e = panel.GetFirstElement()->GetNext(); e != nullptr; e = e->GetNext())
        positions.push_back(e->GetPosition());
    return positions;
}

TEST(CanvasClipboard, PastesLandTenThenTwentyMillimetresAway)
{
    CanvasWindow window(MakePanel({{20000, 10000}, {30000, 15000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.SelectAll(false);
    window.Canvas().ClipboardCopy();
    window.Canvas().ClipboardPaste();
    window.Canvas().ClipboardPaste();
    EXPECT_EQ(PositionsAfterOutline(panel),
              (std::vector<Pt>{
                  {20000, 10000}, {30000, 15000}, {30000, 20000}, {40000, 25000}, {40000, 30000}, {50000, 35000}}));
    // The last paste is the selection.
    EXPECT_EQ(panel.GetSelectionCount(), 2);
}

TEST(CanvasClipboard, WholePanelPastesWithoutItsOutline)
{
    CanvasWindow source(MakePanel({{20000, 10000}}));
    source.Canvas().ClipboardCopy();
    CanvasWindow target(MakePanel({}));
    target.Canvas().ClipboardPaste();
    EXPECT_EQ(PositionsAfterOutline(target.Panel()), (std::vector<Pt>{{20000, 10000}}));
    EXPECT_EQ(target.Panel().GetFirstElement()->GetType(), Halvorn::PWCore::ElementTypeNumber::Border);
}

TEST(CanvasClipboard, ForeignOrDamagedContentIsReported)
{
    CanvasWindow window(MakePanel({{20000, 10000}}));
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("some text"));
    wxTheClipboard->Close();
    {
        PanelTest::LogRecorder log;
        window.Canvas().ClipboardPaste();
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unknown clipboard data format"});
    }
    ASSERT_TRUE(wxTheClipboard->Open());
    auto* damaged = new wxCustomDataObject(wxDataFormat(PanelClipboardFormat()));
    damaged->SetData(3, "PT6");
    wxTheClipboard->SetData(damaged);
    wxTheClipboard->Close();
    {
        PanelTest::LogRecorder log;
        window.Canvas().ClipboardPaste();
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0], "Die Datei '' ist defekt!");
    }
    EXPECT_EQ(PositionsAfterOutline(window.Panel()).size(), 1u);
}

// Answers the coordinate dialog with the angle and the copy box.
class RotateAnswer : public TestSupport::DialogAnswer {
public:
    RotateAnswer(double angle, bool copy) : DialogAnswer(wxID_OK), angle_(angle), copy_(copy) {}
    double shownAngle = 0;
    bool shownCopy = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* coordinates = dynamic_cast<hvnEditKoordDlg*>(dialog)) {
            shownAngle = coordinates->GetAngleField()->GetValue();
            shownCopy = coordinates->GetCopyBox()->GetValue();
            coordinates->GetAngleField()->SetValue(angle_);
            coordinates->GetCopyBox()->SetValue(copy_);
        }
        return DialogAnswer::Enter(dialog);
    }

private:
    double angle_;
    bool copy_;
};

TEST(CanvasEditing, RotationByNothingChangesNothingAndTheAngleIsRemembered)
{
    CanvasWindow window(MakePanel({{20000, 10000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.SelectAll(false);
    const std::int32_t steps = panel.GetUndoCount();
    {
        RotateAnswer answer(0, false);
        window.Canvas().RotateSelectionDialog();
        ASSERT_EQ(answer.dialogIds, std::vector<wxWindowID>{10092});
    }
    EXPECT_EQ(panel.GetUndoCount(), steps);
    {
        RotateAnswer answer(12.5, true);
        window.Canvas().RotateSelectionDialog();
    }
    EXPECT_EQ(panel.GetUndoCount(), steps + 1);
    // Another canvas's dialog starts from the last angle and copy flag.
    CanvasWindow other(MakePanel({{20000, 10000}}));
    other.Panel().SelectAll(false);
    RotateAnswer answer(0, false);
    other.Canvas().RotateSelectionDialog();
    EXPECT_EQ(answer.shownAngle, 12.5);
    EXPECT_TRUE(answer.shownCopy);
}

TEST(CanvasEditing, NudgeMovesByGridStepsAndNeedsASelection)
{
    CanvasWindow window(MakePanel({{20000, 10000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.GetSettings().GridSize = Pt{500, 500};
    window.Canvas().NudgeSelection(5, 0);
    EXPECT_EQ(PositionsAfterOutline(panel), (std::vector<Pt>{{20000, 10000}}));
    panel.SelectAll(false);
    window.Canvas().NudgeSelection(5, -1);
    EXPECT_EQ(PositionsAfterOutline(panel), (std::vector<Pt>{{22500, 9500}}));
}

TEST(CanvasEditing, CutDeletesAndUndoBringsItBack)
{
    CanvasWindow window(MakePanel({{20000, 10000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    window.Canvas().ClipboardCut();
    EXPECT_EQ(PositionsAfterOutline(panel).size(), 1u);
    panel.SelectAll(false);
    window.Canvas().ClipboardCut();
    EXPECT_TRUE(PositionsAfterOutline(panel).empty());
    window.Canvas().Undo();
    EXPECT_EQ(PositionsAfterOutline(panel), (std::vector<Pt>{{20000, 10000}}));
}

TEST(CanvasEditing, ContourOutlineCannotBeResized)
{
    CanvasWindow window(MakePanel({}));
    window.Panel().GetBorder()->Shape = Halvorn::PWCore::BorderShape::Contour;
    TestSupport::DialogAnswer answer(wxID_OK);
    window.Canvas().ResizeBorder();
    ASSERT_EQ(answer.messages.size(), 1u);
    EXPECT_EQ(
        answer.messages[0],
        wxString::FromUTF8("Das Ändern der Größe von Freikontur-basierten Frontplatten ist leider nicht möglich"));
    window.Panel().GetBorder()->Shape = Halvorn::PWCore::BorderShape::Rectangle;
}

// Ticks the type's box in the type dialog, and records the boxes it found
// ticked.
class TypeAnswer : public TestSupport::DialogAnswer {
public:
    explicit TypeAnswer(std::uint32_t type) : DialogAnswer(wxID_OK), type_(type) {}
    std::set<std::uint32_t> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* types = dynamic_cast<hvnSelectTypeDlg*>(dialog)) {
            shown = types->GetChosenTypes();
            if (type_ != 0)
                types->GetTypeBox(type_)->SetValue(true);
        }
        return DialogAnswer::Enter(dialog);
    }

private:
    std::uint32_t type_;
};

TEST(CanvasEditing, SelectByTypeReopensWithItsLastChoice)
{
    CanvasWindow window(MakePanel({{20000, 10000}, {30000, 10000}}));
    {
        TypeAnswer answer(Halvorn::PWCore::ElementTypeNumber::Hole);
        window.Canvas().SelectByTypeDialog();
        EXPECT_EQ(answer.dialogIds, std::vector<wxWindowID>{10319});
    }
    EXPECT_EQ(window.Panel().GetSelectionCount(), 2);
    TypeAnswer again(0);
    window.Canvas().SelectByTypeDialog();
    EXPECT_EQ(again.shown, std::set<std::uint32_t>{Halvorn::PWCore::ElementTypeNumber::Hole});
}

TEST(CanvasEditing, MacroWithoutChoiceIsRefused)
{
    CanvasWindow window(MakePanel({}));
    PanelTest::LogRecorder log;
    window.Canvas().InsertSelectedMacro({20000, 10000});
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0],
              "Bitte wählen Sie das Makroelement das Sie einfügen möchten in der Makro-Seitenleiste aus.");
    EXPECT_TRUE(PositionsAfterOutline(window.Panel()).empty());
}

} // namespace
