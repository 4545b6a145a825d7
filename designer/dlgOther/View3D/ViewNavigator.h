// The camera navigation of one 3D canvas: the mouse's turn, pan and zoom
// (a small state machine), the keyboard commands and the standard views.
#pragma once

#include <V3d_View.hxx>

class wxKeyEvent;
class wxMouseEvent;

namespace Halvorn {

class OciCanvas;

class ViewNavigator {
public:
    // Idle, with all points 0 and no standard view active, for the canvas
    // that owns it.
    explicit ViewNavigator(OciCanvas* canvas);

    // Runs the handler of the current state; its result becomes the state.
    // When the handler throws, the state stays as it was (the exception
    // passes). Wheel: zoom about the pointer by the rotation clamped to ±8;
    // middle drag or Ctrl + right drag: pan; right drag: turn (6 times
    // OpenCASCADE's scale); Ctrl + Alt + right drag: zoom.
    void OnMouse(wxMouseEvent& event);

    // The keyboard commands (F7, the arrows with and without Ctrl, Ctrl +
    // "+" and "-", Shift + A, N, R, X, Y, Z); true when the key was one.
    bool OnKey(wxKeyEvent& event);

    // The camera of the 3D window's first picture, fitted with a margin of
    // 0.1, and with draw the picture drawn once.
    void InitialView(bool draw = true);
    // Resets the view's orientation and mapping; errors are swallowed.
    void ResetView();

    // The state: 0 idle, 1 rotating, 2 panning, 3 zooming.
    int State() const { return state_; }
    // The standard view last shown (1 to 6) and whether it is still the
    // one the next Shift + X, Y or Z toggles from.
    int LastStandardView() const { return lastStandardView_; }
    bool StandardViewActive() const { return standardViewActive_; }

    // Fits the view to what it shows with the margin; draws the picture
    // only when draw is set, also while the view updates at once (where
    // OpenCASCADE's fit draws all the same).
    static void FitView(const opencascade::handle<V3d_View>& view, double margin, bool draw);
    // Standard view n, 1 to 6 (right, left, top, bottom end; front, rear),
    // then fitted with a margin of 0.1; any other n only fits.
    static void SetStandardView(const opencascade::handle<V3d_View>& view, int n);
    // Kind 0 and 1: rolls the up direction by +π/40 and −π/40 about the view
    // direction; kind 2 and 3: turns the view direction by +π/40 and −π/40
    // about the up direction.
    static void RotateViewStep(const opencascade::handle<V3d_View>& view, int kind);
    // Rolls the up direction a quarter turn about the view direction.
    static void RollViewQuarter(const opencascade::handle<V3d_View>& view);
    // Makes the view and up directions the nearest coordinate axes.
    static void SnapViewToAxis(const opencascade::handle<V3d_View>& view);

private:
    using Handler = int (ViewNavigator::*)(wxMouseEvent&, bool);

    int Idle(wxMouseEvent& event, bool start);
    int Rotate(wxMouseEvent& event, bool start);
    int Pan(wxMouseEvent& event, bool start);
    int Zoom(wxMouseEvent& event, bool start);
    void ShowStandardView(int first);
    opencascade::handle<V3d_View> View() const;

    int state_ = 0;
    int lastPanX_ = 0, lastPanY_ = 0;
    int zoomStartX_ = 0, zoomStartY_ = 0;
    int lastZoomX_ = 0, lastZoomY_ = 0;
    Handler handlers_[4];
    int lastStandardView_ = 1;
    bool standardViewActive_ = false;
    OciCanvas* canvas_;
};

} // namespace Halvorn
