// The selection tool: a press hit-tests the panel, chooses among the
// candidates under the mouse and then moves the selection or starts a
// selection box; the release drops the move or ends the box; a double click
// edits the selection; the key "M" opens the move dialog.
#pragma once

#include "Canvas/MouseTool.h"

class hvnCanvasPlatte;

class SelectingTool : public MouseTool {
public:
    explicit SelectingTool(hvnCanvasPlatte& canvas) : canvas_(canvas) {}

    // The hit test (Alt the smallest element, Ctrl inside groups) and the
    // choice among its candidates (with Shift or off the selection); then,
    // without a choice, a move drag on the selection or a selection box.
    void Press(const wxMouseEvent& event) override;
    // The right button's press hit-tests and chooses as a left press does,
    // without a drag; a left release drops a move drag or ends the box; a
    // double click edits the selection.
    void Handle(const wxMouseEvent& event) override;
    // The move dialog of the selection.
    void ManualKey() override;

private:
    void HitAndChoose(const wxMouseEvent& event);

    hvnCanvasPlatte& canvas_;
};
