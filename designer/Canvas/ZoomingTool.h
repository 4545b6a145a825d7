// The zoom tool: a zoom box, or a click zooming in by 2 about the point; the
// right button zooms out by 2.
#pragma once

#include "Canvas/MouseTool.h"

class hvnCanvasPlatte;

class ZoomingTool : public MouseTool {
public:
    explicit ZoomingTool(hvnCanvasPlatte& canvas) : canvas_(canvas) {}

    // Starts the zoom box at the mouse.
    void Press(const wxMouseEvent& event) override;
    // A double click starts the zoom box too, the left release ends it (a
    // box zooms to it, a click in by 2); the right button's release or
    // double click zooms out by 2 about the mouse.
    void Handle(const wxMouseEvent& event) override;
    // "Linke Maustaste vergrößern /  Rechte Maustaste verkleinern".
    wxString Hint() const override;

private:
    void BeginZoomBox();

    hvnCanvasPlatte& canvas_;
};
