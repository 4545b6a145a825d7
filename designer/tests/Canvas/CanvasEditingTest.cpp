// The canvas's clipboard and editing commands on real canvases: copy and
// paste in the program's format (the system clipboard of the test
// display), foreign clipboard content, the remembered dialog settings and
// the commands that need a selection.
#include "Support/CanvasWindow.h"

#include "LogRecorder.h"
#include "Support/DialogAnswer.h"

#include "Other/SpinCtrlDbl.h"
#include "dlgOther/Tools/EditKoordDlg.h"
#include "dlgOther/Tools/SelectTypeDlg.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/Hole.h"
#include "Panel/PanelClipboardFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace {

using CanvasTest::CanvasWindow;
using CanvasTest::MakePanel;
using CanvasTest::Pt;

// Starts after the first element, which in these tests is the panel's outline, and follows the
// element list, so the expected vectors depend on order as well as position. The panel must have a
// first element.
std::vector<Pt> PositionsAfterOutline(const Halvorn::PWCore::Platte& panel)
{
    std::vector<Pt> positions;
    for (const Halvorn::PWCore::Element* e = panel.GetFirstElement()->GetNext(); e != nullptr; e = e->GetNext())
        positions.push_back(e->GetPosition());
    return positions;
}

// Positions are in thousandths of a millimetre. The content is copied once and pasted twice, so
// the distance grows with each paste: the hole at (20000, 10000) comes to (30000, 20000) and then
// to (40000, 30000).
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

// Nothing is selected when copying, so the whole panel is taken. On the other panel the element
// lands at its old position without the shift seen above, and the target keeps a single outline of
// its own.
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
    // The clipboard takes ownership of the data object, so the test does not delete it.
    wxTheClipboard->SetData(new wxTextDataObject("some text"));
    wxTheClipboard->Close();
    {
        // The recorder lives for this block only, so the two pastes are judged by separate lists
        // of errors.
        PanelTest::LogRecorder log;
        window.Canvas().ClipboardPaste();
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unknown clipboard data format"});
    }
    ASSERT_TRUE(wxTheClipboard->Open());
    // The right format with just three bytes of content: it gets past the check of the format and
    // must fail while being read.
    auto* damaged = new wxCustomDataObject(PanelClipboardFormat());
    damaged->SetData(3, "PT6");
    wxTheClipboard->SetData(damaged);
    wxTheClipboard->Close();
    {
        PanelTest::LogRecorder log;
        window.Canvas().ClipboardPaste();
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0], "Die Datei '' ist defekt!");
    }
    // Neither failed paste may leave an element behind; the one from the start is still alone.
    EXPECT_EQ(PositionsAfterOutline(window.Panel()).size(), 1u);
}

// Answers the coordinate dialog with the angle and the copy box.
class RotateAnswer : public TestSupport::DialogAnswer {
public:
    RotateAnswer(double angle, bool copy) : DialogAnswer(wxID_OK), angle_(angle), copy_(copy) {}
    // What the dialog showed when it opened. The tests read these two to see which settings were
    // remembered.
    double shownAngle = 0;
    bool shownCopy = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        // The shown values must be read before the new ones are written, or the test would see its
        // own input. Any other dialog goes straight to the base class, which answers it with OK.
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

// A turn by 0 must not add an undo step, and a turn with a copy must add exactly one. The second
// half shows that the remembered values belong to the dialogs' host and not to the canvas.
TEST(CanvasEditing, RotationByNothingChangesNothingAndTheAngleIsRemembered)
{
    CanvasWindow window(MakePanel({{20000, 10000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.SelectAll(false);
    const std::int32_t steps = panel.GetUndoCount();
    {
        RotateAnswer answer(0, false);
        window.Canvas().RotateSelectionDialog();
        // Exactly one dialog appeared and it was the expected one; without this check a command
        // that opened nothing would pass the undo comparison below.
        ASSERT_EQ(answer.dialogIds, std::vector<wxWindowID>{10092});
    }
    EXPECT_EQ(panel.GetUndoCount(), steps);
    {
        RotateAnswer answer(12.5, true);
        window.Canvas().RotateSelectionDialog();
    }
    EXPECT_EQ(panel.GetUndoCount(), steps + 1);
    // A canvas on a dialogs' host of its own starts from none; another canvas
    // on the same host from the last angle and copy flag.
    {
        CanvasWindow apart(MakePanel({{20000, 10000}}));
        apart.Panel().SelectAll(false);
        RotateAnswer answer(0, false);
        apart.Canvas().RotateSelectionDialog();
        EXPECT_EQ(answer.shownAngle, 0);
        EXPECT_FALSE(answer.shownCopy);
    }
    // Shares the first window's host, which is why the values 12.5 and copy turn up here though
    // this canvas has never opened the dialog.
    CanvasWindow other(MakePanel({{20000, 10000}}), wxString(), nullptr, &window.Dialogs());
    other.Panel().SelectAll(false);
    // The answer enters 0 and no copy, but the shown values are taken before that, so they are
    // those of the earlier dialog.
    RotateAnswer answer(0, false);
    other.Canvas().RotateSelectionDialog();
    EXPECT_EQ(answer.shownAngle, 12.5);
    EXPECT_TRUE(answer.shownCopy);
}

// The steps are multiplied by the grid: 5 times 500 moves x from 20000 to 22500, and -1 times 500
// moves y from 10000 to 9500. The first call has no selection and must move nothing.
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
    // Without a selection a cut does nothing, unlike the copy, which then takes the whole panel.
    window.Canvas().ClipboardCut();
    EXPECT_EQ(PositionsAfterOutline(panel).size(), 1u);
    panel.SelectAll(false);
    window.Canvas().ClipboardCut();
    EXPECT_TRUE(PositionsAfterOutline(panel).empty());
    // A single undo is enough to bring the element back at its old place.
    window.Canvas().Undo();
    EXPECT_EQ(PositionsAfterOutline(panel), (std::vector<Pt>{{20000, 10000}}));
}

// The refusal comes as a message box, which the answer object confirms and records; one message
// means the command stopped there.
TEST(CanvasEditing, ContourOutlineCannotBeResized)
{
    CanvasWindow window(MakePanel({}));
    window.Panel().GetBorder()->SetBorderShape(Halvorn::PWCore::BorderShape::Contour);
    TestSupport::DialogAnswer answer(wxID_OK);
    window.Canvas().ResizeBorder();
    ASSERT_EQ(answer.messages.size(), 1u);
    EXPECT_EQ(
        answer.messages[0],
        wxString::FromUTF8("Das Ändern der Größe von Freikontur-basierten Frontplatten ist leider nicht möglich"));
    window.Panel().GetBorder()->SetBorderShape(Halvorn::PWCore::BorderShape::Rectangle);
}

// Ticks the type's box in the type dialog and presses OK, and records the
// boxes it found ticked.
class TypeAnswer : public TestSupport::DialogAnswer {
public:
    explicit TypeAnswer(std::uint32_t type) : DialogAnswer(wxID_OK), type_(type) {}
    // A set, so the comparison does not depend on the order of the rows.
    std::set<std::uint32_t> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* types = dynamic_cast<hvnSelectTypeDlg*>(dialog)) {
            // The table of rows ends with an entry whose id is -1, which has no box of its own.
            for (const SelectTypeRow* row = hvnSelectTypeDlg::TypeRows(); row->id != -1; ++row)
                if (types->GetTypeBox(row->type)->GetValue())
                    shown.insert(row->type);
            // Type 0 ticks nothing, so OK confirms the boxes as the dialog opened them.
            if (type_ != 0)
                types->GetTypeBox(type_)->SetValue(true);
            // Sends the event that a click on the button would send, with the button as its
            // source, so that the handlers bound to OK run before the dialog is left.
            wxWindow* ok = types->FindWindow(wxID_OK);
            wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
            press.SetEventObject(ok);
            ok->GetEventHandler()->ProcessEvent(press);
        }
        return DialogAnswer::Enter(dialog);
    }

private:
    std::uint32_t type_;
};

// The first round selects both holes. The second changes nothing and records what is ticked on
// opening, which must be the type from the first round.
TEST(CanvasEditing, SelectByTypeReopensWithItsLastChoice)
{
    CanvasWindow window(MakePanel({{20000, 10000}, {30000, 10000}}));
    {
        TypeAnswer answer(Halvorn::PWCore::ElementTypeNumber::Hole);
        window.Canvas().SelectByTypeDialog();
        EXPECT_EQ(answer.dialogIds, std::vector<wxWindowID>{10319});
    }
    EXPECT_EQ(window.Panel().GetSelectionCount(), 2);
    {
        TypeAnswer again(0);
        window.Canvas().SelectByTypeDialog();
        EXPECT_EQ(again.shown, std::set<std::uint32_t>{Halvorn::PWCore::ElementTypeNumber::Hole});
    }
    // A canvas on another dialogs' host (another program's) starts from its
    // own host's choice: none.
    CanvasWindow other(MakePanel({{20000, 10000}}));
    // Nothing is remembered on this host, so OK is pressed with no type ticked and the selection
    // stays empty.
    TypeAnswer fresh(0);
    other.Canvas().SelectByTypeDialog();
    EXPECT_TRUE(fresh.shown.empty());
    EXPECT_EQ(other.Panel().GetSelectionCount(), 0);
}

// The panel holds three holes and one D-hole at three depths. Without the groups box just the hole
// at the top is found, which makes 1; with it the hole at 40000, the D-hole at 60000 and the hole
// at 70000 join it, which makes 4.
TEST(CanvasEditing, SelectByTypeReachesIntoNestedGroupsOnlyWhenAsked)
{
    // A hole at the top, a group of a hole and a group of a D-hole and a
    // hole.
    auto panel = MakePanel({{20000, 10000}});
    // Makes a hole that belongs to no list yet; the caller moves it into a group's members.
    const auto hole = [&panel](std::int32_t x) {
        auto made = std::make_unique<Halvorn::PWCore::Hole>(panel);
        made->SetPosition({x, 30000});
        made->Update();
        return made;
    };
    std::vector<std::unique_ptr<Halvorn::PWCore::Element>> inner;
    auto dHole = std::make_unique<Halvorn::PWCore::DHole>(panel);
    dHole->SetPosition({60000, 30000});
    dHole->Update();
    // Kept before the pointer is moved away. The element itself stays where it is while its
    // ownership passes to the inner group, the outer group and then the panel, so the address can
    // be compared later.
    Halvorn::PWCore::Element* nestedDHole = dHole.get();
    inner.push_back(std::move(dHole));
    inner.push_back(hole(70000));
    auto innerGroup = std::make_unique<Halvorn::PWCore::Group>(panel);
    // Groups are built from the inside out, since a group takes over its members when they are
    // set.
    innerGroup->SetMembers(std::move(inner));
    std::vector<std::unique_ptr<Halvorn::PWCore::Element>> outer;
    outer.push_back(hole(40000));
    outer.push_back(std::move(innerGroup));
    auto outerGroup = std::make_unique<Halvorn::PWCore::Group>(panel);
    outerGroup->SetMembers(std::move(outer));
    panel->AppendElement(std::move(outerGroup));
    CanvasWindow window(panel);
    const struct {
        bool insideGroups;
        int selected;
    } cases[] = {{false, 1}, {true, 4}};
    // Both cases run on the same window, so the second also shows that the hole selected by the
    // first is counted once.
    for (const auto& c : cases) {
        // Both boxes ticked in the dialog, the groups box as the case says,
        // OK pressed.
        class Boxes : public TestSupport::DialogAnswer {
        public:
            explicit Boxes(bool groups) : DialogAnswer(wxID_OK), groups_(groups) {}

        protected:
            int Enter(wxDialog* dialog) override
            {
                if (auto* types = dynamic_cast<hvnSelectTypeDlg*>(dialog)) {
                    types->GetTypeBox(Halvorn::PWCore::ElementTypeNumber::Hole)->SetValue(true);
                    types->GetTypeBox(Halvorn::PWCore::ElementTypeNumber::DHole)->SetValue(true);
                    // Set explicitly in both cases, so the result does not depend on what the
                    // dialog remembers from the round before.
                    types->GetInsideGroupsBox()->SetValue(groups_);
                    wxWindow* ok = types->FindWindow(wxID_OK);
                    wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
                    press.SetEventObject(ok);
                    ok->GetEventHandler()->ProcessEvent(press);
                }
                return DialogAnswer::Enter(dialog);
            }

        private:
            bool groups_;
        } answer(c.insideGroups);
        window.Canvas().SelectByTypeDialog();
        const std::vector<Halvorn::PWCore::Element*>& selection = window.Panel().GetSelection();
        // The flag is printed on failure to tell which case broke. A mismatch ends the test here,
        // before the elements are looked at.
        ASSERT_EQ(static_cast<int>(selection.size()), c.selected) << c.insideGroups;
        for (const Halvorn::PWCore::Element* element : selection)
            EXPECT_NE(element->GetType(), Halvorn::PWCore::ElementTypeNumber::Group);
        // The count alone could be right with the wrong elements; this makes sure the D-hole two
        // groups deep is among them once, or not at all when groups are left out.
        EXPECT_EQ(std::count(selection.begin(), selection.end(), nestedDHole), c.insideGroups ? 1 : 0);
    }
    // Groups cannot be chosen as a type.
    for (const SelectTypeRow* row = hvnSelectTypeDlg::TypeRows(); row->id != -1; ++row)
        EXPECT_NE(row->type, Halvorn::PWCore::ElementTypeNumber::Group);
}

// No macro has been chosen on this canvas, so the insertion must report one error that tells the
// user where to choose, and leave the panel with nothing but its outline.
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
