// The canvas's keys on real canvases: the keypad origin, the arrows' nudge,
// the modifier flags and the zoom characters.
#include "Support/CanvasWindow.h"

#include "ui/UserInput.h"

#include <gtest/gtest.h>

namespace {

using CanvasTest::CanvasWindow;
using CanvasTest::MakePanel;
using CanvasTest::Pt;

// Only the key code and the two modifier flags are filled in. Pressing WXK_CONTROL through this
// helper leaves m_controlDown false unless ctrl is passed, so the canvas has to learn of the
// modifier from the key code.
wxKeyEvent Key(wxEventType type, int code, bool shift = false, bool ctrl = false)
{
    wxKeyEvent event(type);
    event.m_keyCode = code;
    event.m_shiftDown = shift;
    event.m_controlDown = ctrl;
    return event;
}

struct KeypadCase {
    int digit;
    Pt origin;
};

TEST(CanvasKeyboard, KeypadDigitsPutTheOriginOnTheOutlinesBox)
{
    // The digits lie as on the keypad, with y growing upwards: (digit - 1) % 3 counts half widths,
    // (digit - 1) / 3 half heights. For 8 that is 1 and 2, so x is 50000 and y is 50000; for 3 it
    // is 2 and 0, giving 100000 and 0.
    const KeypadCase cases[] = {
        {1, {0, 0}}, {5, {50000, 25000}}, {9, {100000, 50000}}, {3, {100000, 0}}, {8, {50000, 50000}}};
    for (const KeypadCase& c : cases) {
        SCOPED_TRACE(c.digit);
        EXPECT_EQ(hvnCanvasPlatte::KeypadOrigin(c.digit, 100000, 50000), c.origin);
    }
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    canvas.StartOriginMode();
    wxKeyEvent five = Key(wxEVT_KEY_DOWN, WXK_NUMPAD5);
    canvas.OnKeyDown(five);
    EXPECT_EQ(window.Panel().GetSettings().Origin, Pt(50000, 25000));
    // The digit also ends the origin mode, which is why the next one meets the selection tool.
    EXPECT_EQ(canvas.GetTool(), hvnCanvasPlatte::SelectionTool);
    // In the selection mode (not an administrator) the digits do nothing.
    wxKeyEvent one = Key(wxEVT_KEY_DOWN, WXK_NUMPAD1);
    canvas.OnKeyDown(one);
    EXPECT_EQ(window.Panel().GetSettings().Origin, Pt(50000, 25000));
}

TEST(CanvasKeyboard, ArrowsNudgeTheSelectionByGridSteps)
{
    CanvasWindow window(MakePanel({{20000, 10000}}));
    hvnCanvasPlatte& canvas = window.Canvas();
    Halvorn::PWCore::Platte& panel = window.Panel();
    panel.GetSettings().GridSize = Pt{500, 500};
    Halvorn::PWCore::Element* hole = panel.GetFirstElement()->GetNext();
    // Without selection the key goes on to the window.
    wxKeyEvent idle = Key(wxEVT_KEY_DOWN, WXK_RIGHT);
    canvas.OnKeyDown(idle);
    EXPECT_TRUE(idle.GetSkipped());
    panel.SelectAll(false);
    // Shift makes the step five grid units: 5 * 500 = 2500 takes x from 20000 to 22500. The plain
    // key below moves by a single 500.
    wxKeyEvent right = Key(wxEVT_KEY_DOWN, WXK_RIGHT, true);
    canvas.OnKeyDown(right);
    EXPECT_FALSE(right.GetSkipped());
    EXPECT_EQ(hole->GetPosition(), Pt(22500, 10000));
    wxKeyEvent up = Key(wxEVT_KEY_DOWN, WXK_UP);
    canvas.OnKeyDown(up);
    EXPECT_EQ(hole->GetPosition(), Pt(22500, 10500));
    // With Ctrl nothing moves.
    wxKeyEvent ctrl = Key(wxEVT_KEY_DOWN, WXK_LEFT, false, true);
    canvas.OnKeyDown(ctrl);
    EXPECT_TRUE(ctrl.GetSkipped());
    EXPECT_EQ(hole->GetPosition(), Pt(22500, 10500));
}

struct ArrowCase {
    guint key;
    GdkModifierType modifiers;
    Pt position;
};

TEST(CanvasKeyboard, PressedArrowsStepByTheGridOfTheirOwnAxis)
{
    CanvasWindow window(MakePanel({{20000, 10000}}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    // A grid that is not square: a step taken from the other axis shows.
    panel.GetSettings().GridSize = Pt{500, 2000};
    panel.SelectAll(false);
    const Halvorn::PWCore::Element* hole = panel.GetFirstElement()->GetNext();
    // Each position builds on the one before, so the order matters. Up adds 2000 to y, Right 500
    // to x; Down with Shift takes 5 * 2000 from 12000 and leaves 2000, Left with Shift takes 5 *
    // 500 from 20500 and leaves 18000. The last press, with Ctrl, repeats the position because
    // nothing may move.
    const ArrowCase presses[] = {
        {GDK_KEY_Up, GdkModifierType(0), {20000, 12000}}, {GDK_KEY_Right, GdkModifierType(0), {20500, 12000}},
        {GDK_KEY_Down, GDK_SHIFT_MASK, {20500, 2000}},    {GDK_KEY_Left, GDK_SHIFT_MASK, {18000, 2000}},
        {GDK_KEY_Up, GDK_CONTROL_MASK, {18000, 2000}},
    };
    for (const ArrowCase& press : presses) {
        TestSupport::PressKey(&window.Canvas(), press.key, press.modifiers);
        EXPECT_EQ(hole->GetPosition(), press.position) << gdk_keyval_name(press.key) << " " << press.modifiers;
    }
}

TEST(CanvasKeyboard, ModifierFlagsFollowTheKeysAndTheFocus)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    wxKeyEvent ctrlDown = Key(wxEVT_KEY_DOWN, WXK_CONTROL);
    canvas.OnKeyDown(ctrlDown);
    wxKeyEvent shiftDown = Key(wxEVT_KEY_DOWN, WXK_SHIFT);
    canvas.OnKeyDown(shiftDown);
    EXPECT_TRUE(canvas.IsCtrlHeld());
    EXPECT_TRUE(canvas.IsShiftHeld());
    wxKeyEvent ctrlUp = Key(wxEVT_KEY_UP, WXK_CONTROL);
    canvas.OnKeyUp(ctrlUp);
    EXPECT_FALSE(canvas.IsCtrlHeld());
    // Ctrl was let go just above; it is pressed again so that losing the focus has a flag to
    // clear. Otherwise the check below would pass without the focus handler.
    canvas.OnKeyDown(ctrlDown);
    // Losing the focus clears Ctrl and Alt; Shift stays.
    wxFocusEvent lost(wxEVT_KILL_FOCUS);
    canvas.ProcessWindowEvent(lost);
    EXPECT_FALSE(canvas.IsCtrlHeld());
    EXPECT_TRUE(canvas.IsShiftHeld());
}

TEST(CanvasKeyboard, AngleBracketsZoomInAndOut)
{
    CanvasWindow window(MakePanel({}));
    hvnCanvasPlatte& canvas = window.Canvas();
    const double zoom = canvas.GetZoomFactor();
    wxKeyEvent in = Key(wxEVT_CHAR, '<');
    canvas.OnChar(in);
    // A smaller factor means closer in: '<' halves it and '>' doubles it again. From 10 the first
    // gives 5 and the second 10, each within 0.1, as the tolerance is one percent of the starting
    // factor.
    EXPECT_NEAR(canvas.GetZoomFactor(), zoom / 2, zoom * 0.01);
    wxKeyEvent out = Key(wxEVT_CHAR, '>');
    canvas.OnChar(out);
    EXPECT_NEAR(canvas.GetZoomFactor(), zoom, zoom * 0.01);
}

} // namespace
