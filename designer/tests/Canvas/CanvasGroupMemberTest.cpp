// A member of a turned group chosen on the canvas with Ctrl and a click and
// moved with the arrow keys: the group, chosen by a click and turned
// through the turn dialog, shows the member where the keys put it, as the
// same group read back from its panel-file form and turned alike shows it.
#include "Support/CanvasWindow.h"

#include "Support/DialogAnswer.h"
#include "ui/UserInput.h"

#include "Other/SpinCtrlDbl.h"
#include "dlgOther/Tools/EditKoordDlg.h"

#include "Panel/Elements/Group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using CanvasTest::CanvasWindow;
using CanvasTest::MakePanel;
using CanvasTest::Pt;

// A click at the panel point, with Ctrl pressed before and let go after
// when asked, as the user's keys deliver it.
void Click(hvnCanvasPlatte& canvas, const Pt& point, bool ctrl)
{
    const auto control = [&](wxEventType type) {
        wxKeyEvent key(type);
        key.m_keyCode = WXK_CONTROL;
        key.m_controlDown = type == wxEVT_KEY_DOWN;
        type == wxEVT_KEY_DOWN ? canvas.OnKeyDown(key) : canvas.OnKeyUp(key);
    };
    if (ctrl)
        control(wxEVT_KEY_DOWN);
    const Pt pixel = canvas.GetPanel()->ToScreen(point);
    const wxPoint client = canvas.CalcScrolledPosition(wxPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent event(type);
        event.m_x = client.x;
        event.m_y = client.y;
        event.m_controlDown = ctrl;
        event.m_leftDown = type == wxEVT_LEFT_DOWN;
        canvas.OnMouseEvent(event);
    }
    if (ctrl)
        control(wxEVT_KEY_UP);
}

// Answers the turn dialog with the centre (millimetres) and the angle
// (degrees) typed in.
class TypedTurn : public TestSupport::DialogAnswer {
public:
    TypedTurn(double x, double y, double degrees) : DialogAnswer(wxID_OK), x_(x), y_(y), degrees_(degrees) {}

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* coordinates = dynamic_cast<hvnEditKoordDlg*>(dialog)) {
            coordinates->TransferDataToWindow();
            for (auto [field, value] : {std::pair{coordinates->GetXField(), x_},
                                        {coordinates->GetYField(), y_},
                                        {coordinates->GetAngleField(), degrees_}}) {
                field->SetValue(value);
                field->SendChangeEvent();
            }
        }
        return DialogAnswer::Enter(dialog);
    }

private:
    double x_, y_, degrees_;
};

// Three holes grouped and the group turned by 27.3 degrees.
Halvorn::PWCore::Group* TurnedGroup(Halvorn::PWCore::Platte& panel)
{
    std::vector<Halvorn::PWCore::Element*> holes;
    for (Halvorn::PWCore::Element* e = panel.GetFirstElement()->GetNext(); e; e = e->GetNext())
        holes.push_back(e);
    panel.SetSelection(holes);
    panel.GroupSelection(true);
    auto* group = dynamic_cast<Halvorn::PWCore::Group*>(panel.GetSelection().front());
    panel.RotateSelection({45000, 25000}, 27300, false);
    panel.ClearSelection(0);
    return group;
}

TEST(CanvasGroupMember, AMemberNudgedInsideATurnedGroupStaysWhereTheKeysPutItWhenTheGroupTurns)
{
    CanvasWindow window(MakePanel({{31700, 21300}, {52900, 27400}, {44100, 33800}}));
    hvnCanvasPlatte& canvas = window.Canvas();
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.GetSettings().GridSize = Pt{700, 1900};
    Halvorn::PWCore::Group* group = TurnedGroup(panel);
    ASSERT_NE(group, nullptr);
    const std::vector<Halvorn::PWCore::Element*> members = group->GetLeafMembers();
    Halvorn::PWCore::Element* member = members[0];
    const Pt start = member->GetPosition();

    Click(canvas, start, true);
    ASSERT_EQ(panel.GetSelection(), std::vector<Halvorn::PWCore::Element*>{member});
    TestSupport::PressKey(&canvas, GDK_KEY_Right);
    TestSupport::PressKey(&canvas, GDK_KEY_Up);
    CanvasWindow::Settle();
    const Pt nudged = member->GetPosition();
    ASSERT_EQ(nudged, Pt(start.x + 700, start.y + 1900));

    // The group chosen by a click on another member, and read back as it
    // stands now on a panel of its own.
    Click(canvas, members[1]->GetPosition(), false);
    ASSERT_EQ(panel.GetSelection(), std::vector<Halvorn::PWCore::Element*>{group});
    std::vector<std::uint8_t> image(static_cast<std::size_t>(panel.GetSaveSize()));
    image.resize(panel.SaveToMemory(image.data(), image.size(), nullptr, false) + 8);
    CanvasWindow copy(MakePanel({}));
    copy.Panel().GetSettings().GridSize = panel.GetSettings().GridSize;
    bool help = false, skipped = false;
    copy.Panel().PasteClipboard(image.data(), image.size(), nullptr, help, skipped);
    copy.Panel().ClearSelection(0);
    // Chosen there by a click on the same place (where the canvas draws its
    // cross-hair too).
    Click(copy.Canvas(), members[1]->GetPosition(), false);
    ASSERT_EQ(copy.Panel().GetSelectionCount(), 1);

    for (CanvasWindow* shown : {&window, &copy}) {
        TypedTurn typed(41.3, 22.9, 14.6);
        shown->Canvas().RotateSelectionDialog();
        ASSERT_EQ(typed.dialogIds.size(), 1u);
    }
    // The member turned with the group about the typed centre.
    const double a = 14.6 * std::numbers::pi / 180.0;
    const double dx = static_cast<double>(nudged.x - 41300), dy = static_cast<double>(nudged.y - 22900);
    EXPECT_NEAR(member->GetPosition().x, 41300 + std::cos(a) * dx - std::sin(a) * dy, 3);
    EXPECT_NEAR(member->GetPosition().y, 22900 + std::sin(a) * dx + std::cos(a) * dy, 3);
    // And both canvases show the same.
    const wxImage shown = window.Paint(), readBack = copy.Paint();
    EXPECT_TRUE(CanvasTest::Differences(shown, readBack).empty());
}

} // namespace
