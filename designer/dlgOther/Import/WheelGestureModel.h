// Turns the mouse events a preview canvas reports (device pixels) into view
// requests: a wheel notch zooms about the pointer (with Ctrl it asks for a
// rotation, with Alt for an Alt-wheel step), a drag with the middle button
// pans.
#pragma once

#include "Geometry/Point.h"

#include <boost/signals2/signal.hpp>

class wxMouseEvent;

namespace Halvorn::UI {

class WheelGestureModel {
public:
    // The zoom factor of a forward and of a backward wheel event.
    static constexpr double ZoomIn = 1.25;
    static constexpr double ZoomOut = 0.75;
    // 7.5 degrees in radians: the rotation of one Ctrl-wheel event.
    static constexpr double RotateStep = 0.1308996938995747;
    // The step of one Alt-wheel event.
    static constexpr double AltWheelStep = 0.1;

    // For an event with a wheel rotation exactly one request, whatever the
    // number of notches: with Alt held AltWheelSignal (±0.1, the pointer's
    // y), else with Ctrl RotateSignal (±7.5°, the pointer), else ZoomSignal
    // (1.25 forward, 0.75 backward, about the pointer). A motion with the
    // middle button held emits PanSignal with the pointer minus the last
    // position. The pointer becomes the last position for every event.
    void OnMouse(const Point<double, 0u>& device, const wxMouseEvent& event);

    const Point<double, 0u>& LastPosition() const { return lastPosition_; }

    boost::signals2::signal<void(double, const Point<double, 0u>&)> ZoomSignal;
    boost::signals2::signal<void(double, const Point<double, 0u>&)> RotateSignal;
    boost::signals2::signal<void(const Point<double, 0u>&)> PanSignal;
    boost::signals2::signal<void(double, double)> AltWheelSignal;

private:
    Point<double, 0u> lastPosition_{0.0, 0.0};
};

} // namespace Halvorn::UI
