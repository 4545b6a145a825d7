/*
 * Turns mouse and key events of one canvas into changes of its V3d_View and that view's camera. A
 * mouse event goes to the handler picked by the current state, and the handler's result is the
 * next state; the idle handler recognises a gesture from buttons and modifiers and passes it on
 * with a start flag. Drags work by differences, so the start call must store the reference point
 * before the following calls use it. Key commands mostly go to static helpers that need nothing
 * but a view, while the navigator itself remembers which standard view was shown last, so that a
 * repeated key can flip to the opposite one.
 */
#include "dlgOther/View3D/ViewNavigator.h"

#include "dlgOther/View3D/OciCanvas.h"

#include <Graphic3d_Camera.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>

#include <wx/event.h>

namespace Halvorn {

namespace {

// One key step is 4.5 degrees, so 80 steps make a full turn.
constexpr double Step = M_PI / 40;

// Limits a single zoom step: a wheel rotation of 120 becomes 8, a drag that jumped 30 pixels to
// the left becomes -8, and 3 stays 3.
int Clamped(int value)
{
    return std::clamp(value, -8, 8);
}

// Sets direction and up together and redraws once, after both. The camera is the view's own
// object, so the setters act on the view directly.
void Orient(const opencascade::handle<V3d_View>& view, const gp_Dir& direction, const gp_Dir& up)
{
    const opencascade::handle<Graphic3d_Camera>& camera = view->Camera();
    camera->SetDirection(direction);
    camera->SetUp(up);
    view->Invalidate();
    view->Redraw();
}

// The axis is placed at the origin, but a direction has no position, so nothing except the axis's
// orientation counts. Positive angles follow the right-hand rule: (1, 0, 0) about (0, 0, 1) by π/2
// gives (0, 1, 0).
gp_Dir Rotated(const gp_Dir& direction, const gp_Dir& axis, double angle)
{
    gp_Trsf rotation;
    rotation.SetRotation(gp_Ax1(gp::Origin(), axis), angle);
    return direction.Transformed(rotation);
}

// The signed unit axis of the component.
gp_Dir Axis(int index, double component)
{
    // A component of exactly 0 counts as negative. The index must be 0, 1 or 2; any other would
    // leave three zeros, which form no direction.
    const double sign = component > 0 ? 1.0 : -1.0;
    return gp_Dir(index == 0 ? sign : 0.0, index == 1 ? sign : 0.0, index == 2 ? sign : 0.0);
}

// Tells the press of a modifier itself from a real command. Without it, pressing Shift alone would
// reach the default case in OnKey and end the standard view's toggle before the letter arrives.
bool IsModifierKey(int code)
{
    return code == WXK_SHIFT || code == WXK_CONTROL || code == WXK_ALT || code == WXK_RAW_CONTROL ||
           code == WXK_WINDOWS_LEFT || code == WXK_WINDOWS_RIGHT || code == WXK_CAPITAL;
}

} // namespace

// The order of the handlers is the numbering of the states: the value a handler returns is used as
// an index into this array, so the two must change together.
ViewNavigator::ViewNavigator(OciCanvas* canvas)
    : handlers_{&ViewNavigator::Idle, &ViewNavigator::Rotate, &ViewNavigator::Pan, &ViewNavigator::Zoom},
      canvas_(canvas)
{
}

// Gives a null handle when there is no canvas. The public entry points test for that, and the
// mouse handlers rely on the test in OnMouse and use the view unchecked.
opencascade::handle<V3d_View> ViewNavigator::View() const
{
    return canvas_ != nullptr ? canvas_->View() : opencascade::handle<V3d_View>();
}

void ViewNavigator::OnMouse(wxMouseEvent& event)
{
    if (View().IsNull())
        return;
    // The clamp keeps the index inside the array. Start is false here because a gesture is begun
    // by Idle, which calls the handler directly with true.
    state_ = (this->*handlers_[std::clamp(state_, 0, 3)])(event, false);
}

// Chooses the gesture and returns the chosen handler's result, so that handler decides whether the
// next event comes back here.
int ViewNavigator::Idle(wxMouseEvent& event, bool)
{
    if (event.GetWheelRotation() != 0)
        return Zoom(event, false);
    // The press must be tested before the held button: a press stores the pan's reference point,
    // while the held case would pan by the distance from wherever the previous pan ended.
    if (event.GetEventType() == wxEVT_MIDDLE_DOWN)
        return Pan(event, true);
    if (event.MiddleIsDown())
        return Pan(event, false);
    if (!event.ControlDown()) {
        // A turn starts with the first movement rather than with the press, so a plain right click
        // changes nothing.
        if (event.Dragging() && event.RightIsDown())
            return Rotate(event, true);
        return 0;
    }
    const bool rightDown = event.GetEventType() == wxEVT_RIGHT_DOWN;
    // With Ctrl held, Alt decides between zoom and pan. A zoom begun here stays a zoom when the
    // keys are let go, since state 3 looks at the right button alone; a pan comes through here
    // again for each event and needs Ctrl throughout.
    if (event.AltDown()) {
        if (rightDown)
            return Zoom(event, true);
        if (event.RightIsDown())
            return Zoom(event, false);
        return 0;
    }
    if (rightDown)
        return Pan(event, true);
    if (event.RightIsDown())
        return Pan(event, false);
    return 0;
}

// A start just stores the pointer. It returns 0 in both cases, so Idle sees the next event and
// recognises the continuing drag by the button still held.
int ViewNavigator::Pan(wxMouseEvent& event, bool start)
{
    const opencascade::handle<V3d_View> view = View();
    // Moves by the distance since the last event. Window y grows downwards and the view's y
    // upwards, hence the swapped order: from (100, 100) to (110, 95) pans by 10 and 5.
    if (!start)
        view->Pan(event.GetX() - lastPanX_, lastPanY_ - event.GetY(), 1.0, true);
    lastPanX_ = event.GetX();
    lastPanY_ = event.GetY();
    view->Invalidate();
    return 0;
}

// Stays in state 1 while motion events with a button held arrive. Anything else, such as the
// release or a wheel turn, ends the turn; if the right button is still down, the next drag starts
// a new one through Idle.
int ViewNavigator::Rotate(wxMouseEvent& event, bool start)
{
    if (event.GetEventType() != wxEVT_MOTION)
        return 0;
    // Catches a release that happened where no event reached this canvas: the first motion without
    // a button returns to idle.
    if (!event.ButtonIsDown(wxMOUSE_BTN_ANY))
        return 0;
    const opencascade::handle<V3d_View> view = View();
    // Start and continuation must scale by the same factor, or the view would jump at the second
    // event. The 0.0 is the threshold for rolling about the screen's Z axis and switches that roll
    // off.
    if (start)
        view->StartRotation(6 * event.GetX(), 6 * event.GetY(), 0.0);
    else
        view->Rotation(6 * event.GetX(), 6 * event.GetY());
    return 1;
}

// Serves the right drag and the wheel, told apart by whether the right button is down.
int ViewNavigator::Zoom(wxMouseEvent& event, bool start)
{
    const opencascade::handle<V3d_View> view = View();
    if (event.RightIsDown()) {
        // Fixes the point under the pointer as the centre of the whole drag; the later steps
        // change the scale about it without setting it again.
        if (start) {
            zoomStartX_ = lastZoomX_ = event.GetX();
            zoomStartY_ = lastZoomY_ = event.GetY();
            view->StartZoomAtPoint(event.GetX(), event.GetY());
        } else {
            // Horizontal movement alone counts, to the right zooming in. ZoomAtPoint takes two
            // points and uses the distance between them, so (0, 0) to (d, d) passes a bare step.
            const int d = Clamped(event.GetX() - lastZoomX_);
            view->ZoomAtPoint(0, 0, d, d);
            lastZoomX_ = event.GetX();
            lastZoomY_ = event.GetY();
        }
        return 3;
    }
    // For the wheel the centre is set anew at each event. The release that ends a zoom drag also
    // arrives here, with a rotation of 0, so d is 0 and the scale stays.
    if (!start) {
        view->StartZoomAtPoint(event.GetX(), event.GetY());
        const int d = Clamped(event.GetWheelRotation());
        view->ZoomAtPoint(0, 0, d, d);
    }
    return 0;
}

// The tests run from the special keys down to the Shift letters, and the first match wins. True
// means the key was used up; false leaves it to the caller.
bool ViewNavigator::OnKey(wxKeyEvent& event)
{
    const opencascade::handle<V3d_View> view = View();
    if (view.IsNull())
        return false;
    const int code = event.GetKeyCode();
    const bool ctrl = event.ControlDown();
    const bool shift = event.ShiftDown();

    if (code == WXK_F7) {
        const opencascade::handle<Graphic3d_Camera>& camera = view->Camera();
        // Any projection other than orthographic turns into orthographic, so repeated presses swap
        // between two types.
        camera->SetProjectionType(camera->ProjectionType() == Graphic3d_Camera::Projection_Orthographic
                                      ? Graphic3d_Camera::Projection_Perspective
                                      : Graphic3d_Camera::Projection_Orthographic);
        view->Redraw();
        return true;
    }

    const bool arrow = code == WXK_LEFT || code == WXK_RIGHT || code == WXK_UP || code == WXK_DOWN;
    if (arrow && ctrl) {
        // Down and Up roll the picture by kinds 0 and 1, Left and Right turn the view direction by
        // kinds 2 and 3.
        RotateViewStep(view, code == WXK_DOWN ? 0 : code == WXK_UP ? 1 : code == WXK_LEFT ? 2 : 3);
        return true;
    }
    if (arrow) {
        double w = 0, h = 0;
        view->Size(w, h);
        // The step is a fifth of the size times the scale. A width of 1000 at scale 1 and one of
        // 500 at scale 2 both give 200, so the step does not shrink as the zoom grows.
        const double scale = view->Scale();
        const int dx = static_cast<int>(w * scale / 5);
        const int dy = static_cast<int>(h * scale / 5);
        if ((code == WXK_LEFT || code == WXK_RIGHT) && w > 0)
            view->Pan(code == WXK_LEFT ? dx : -dx, 0, 1.0, true);
        if ((code == WXK_UP || code == WXK_DOWN) && h > 0)
            view->Pan(0, code == WXK_DOWN ? dy : -dy, 1.0, true);
        if (shift)
            standardViewActive_ = false;
        return true;
    }
    if (ctrl && (code == '+' || code == '-')) {
        double w = 0, h = 0;
        view->Size(w, h);
        view->StartZoomAtPoint(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
        const int d = code == '+' ? 6 : -6;
        view->ZoomAtPoint(0, 0, d, d);
        if (shift)
            standardViewActive_ = false;
        return true;
    }
    // Letters without Shift are not commands here and go back to the caller untouched.
    if (!shift || IsModifierKey(code))
        return false;
    switch (code) {
    case 'A':
        SnapViewToAxis(view);
        standardViewActive_ = false;
        return true;
    case 'N':
        ResetView();
        standardViewActive_ = false;
        return true;
    case 'R':
        RollViewQuarter(view);
        standardViewActive_ = false;
        return true;
    case 'X':
        ShowStandardView(1);
        return true;
    case 'Y':
        ShowStandardView(3);
        return true;
    case 'Z':
        ShowStandardView(5);
        return true;
    default:
        // Any other Shift key ends the toggle although it is reported as not handled.
        standardViewActive_ = false;
        return false;
    }
}

void ViewNavigator::ShowStandardView(int first)
{
    // With first 1, the presses show 1, 2, 1 and so on: the second finds 1 active and adds one,
    // the third finds 2 and starts over. First has to be 1, 3 or 5, the odd half of a pair. The
    // active flag keeps the initial stored 1 from making the very first press show 2.
    const int n = standardViewActive_ && lastStandardView_ == first ? first + 1 : first;
    SetStandardView(View(), n);
    lastStandardView_ = n;
    standardViewActive_ = true;
}

void ViewNavigator::SetStandardView(const opencascade::handle<V3d_View>& view, int n)
{
    struct Camera {
        gp_Dir direction, up;
    };
    // Entries 1 and 2, 3 and 4, 5 and 6 look in opposite directions, which the toggle in
    // ShowStandardView builds on. In every entry the up direction is perpendicular to the view
    // direction.
    static const Camera cameras[] = {
        {gp_Dir(-1, 0, 0), gp_Dir(0, 1, 0)}, {gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)},  {gp_Dir(0, -1, 0), gp_Dir(0, 0, -1)},
        {gp_Dir(0, 1, 0), gp_Dir(0, 0, 1)},  {gp_Dir(0, 0, -1), gp_Dir(0, 1, 0)}, {gp_Dir(0, 0, 1), gp_Dir(0, 1, 0)},
    };
    if (n >= 1 && n <= 6)
        Orient(view, cameras[n - 1].direction, cameras[n - 1].up);
    view->FitAll(0.1, true);
}

void ViewNavigator::RotateViewStep(const opencascade::handle<V3d_View>& view, int kind)
{
    const opencascade::handle<Graphic3d_Camera>& camera = view->Camera();
    // Copies, so that both still hold the values from before the turn while Orient changes the
    // camera.
    const gp_Dir direction = camera->Direction();
    const gp_Dir up = camera->Up();
    const double angle = kind % 2 == 0 ? Step : -Step;
    // One of the two directions is the axis and stays, the other turns about it, so the angle
    // between them is kept however often a step is repeated.
    if (kind < 2)
        Orient(view, direction, Rotated(up, direction, angle));
    else
        Orient(view, Rotated(direction, up, angle), up);
}

// The view direction is the axis and does not change; four calls bring the picture back.
void ViewNavigator::RollViewQuarter(const opencascade::handle<V3d_View>& view)
{
    const opencascade::handle<Graphic3d_Camera>& camera = view->Camera();
    camera->SetUp(Rotated(camera->Up(), camera->Direction(), M_PI / 2));
    view->Invalidate();
    view->Redraw();
}

// The largest component of the view direction picks its axis, and up is chosen from the other two
// axes, so the two can never be parallel. Direction (-0.8, 0.3, -0.5) with up (-0.3, 0.5, 0.8)
// becomes (-1, 0, 0) with (0, 0, 1).
void ViewNavigator::SnapViewToAxis(const opencascade::handle<V3d_View>& view)
{
    const opencascade::handle<Graphic3d_Camera>& camera = view->Camera();
    const gp_Dir d = camera->Direction();
    const gp_Dir u = camera->Up();
    const double dx = std::abs(d.X()), dy = std::abs(d.Y()), dz = std::abs(d.Z());
    const double ux = std::abs(u.X()), uy = std::abs(u.Y()), uz = std::abs(u.Z());
    gp_Dir direction, up;
    if (dx > dy && dx > dz) {
        direction = Axis(0, d.X());
        // When two components are equal, the later axis wins, here as in the choice of the
        // direction: (0.7, 0.7, 0.1) snaps to Y.
        up = uy > uz ? Axis(1, u.Y()) : Axis(2, u.Z());
    } else if (dy >= dx && dy > dz) {
        direction = Axis(1, d.Y());
        up = ux > uz ? Axis(0, u.X()) : Axis(2, u.Z());
    } else {
        direction = Axis(2, d.Z());
        up = ux > uy ? Axis(0, u.X()) : Axis(1, u.Y());
    }
    Orient(view, direction, up);
}

// Sets direction and up and then fits; the projection type is left as it is.
void ViewNavigator::InitialView(bool draw)
{
    const opencascade::handle<V3d_View> view = View();
    if (view.IsNull())
        return;
    const opencascade::handle<Graphic3d_Camera>& camera = view->Camera();
    camera->SetDirection(gp_Dir(-0.8163751778223151, 0.33849702495071604, -0.4679223580201074));
    camera->SetUp(gp_Dir(-0.3105906839834604, 0.5109717704244027, 0.8015243457637689));
    // The fit draws the picture; a redraw after it would draw it again.
    // Without draw it draws nothing: a window being resized would draw the
    // model at the old size and again at the new one.
    FitView(view, 0.1, draw);
}

void ViewNavigator::FitView(const opencascade::handle<V3d_View>& view, double margin, bool draw)
{
    // The former mode is returned by the setter and put back after the fit, so the caller's view
    // keeps its own setting.
    const bool immediate = view->SetImmediateUpdate(false);
    view->FitAll(margin, draw);
    view->SetImmediateUpdate(immediate);
}

// A failure part-way keeps the steps already done, and Shift + N still counts as handled.
void ViewNavigator::ResetView()
{
    try {
        const opencascade::handle<V3d_View> view = View();
        if (view.IsNull())
            return;
        view->ResetViewOrientation();
        view->ResetViewMapping();
        view->Invalidate();
        view->Redraw();
    } catch (...) {
    }
}

} // namespace Halvorn
