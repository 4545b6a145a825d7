// The measuring tool: it owns the measurement (whether a line runs, the
// measured pair). The first click starts a line at the snap point, the
// second ends it and hands the pair to the pane "MeasureValues"; the right
// button toggles the snapping.
#pragma once

#include "Canvas/Measurement.h"
#include "Canvas/MouseTool.h"

class hvnCanvasPlatte;

class MeasuringTool : public MouseTool {
public:
    explicit MeasuringTool(hvnCanvasPlatte& canvas) : canvas_(canvas) {}

    const Measurement& GetMeasurement() const { return measurement_; }
    // Both measured points back to (0, 0).
    void ClearPoints() { measurement_.Clear(); }
    // The canvas's measuring line started at the point, or its end moved
    // to it: the measured pair follows.
    void LineStarted(const Halvorn::Point<long, 3u>& start) { measurement_.Start(start); }
    void LineMoved(const Halvorn::Point<long, 3u>& end) { measurement_.SetEnd(end); }

    // While a line runs its end is the second point: the line stops and
    // the host shows the pane "MeasureValues" (docked beside the property
    // pane when that is docked) with the pair in the current canvas's
    // unit. Otherwise a line shown ends and a new one starts at the mouse.
    void Press(const wxMouseEvent& event) override;
    // A double click does what a press does; the right button's release or
    // double click toggles between snapping (relative to the snap point)
    // and mouse input.
    void Handle(const wxMouseEvent& event) override;
    // The line shown ends and none runs any more.
    void Leave() override;
    // "Abstand: %s   Winkel: %.1f°" of the pair with the snapping's hint
    // (hvnCanvasPlatte::MeasureHint).
    wxString Hint() const override;

private:
    void Click();

    hvnCanvasPlatte& canvas_;
    Measurement measurement_;
};
