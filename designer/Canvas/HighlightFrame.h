// The marks the canvas draws where the mouse works: the frame round the
// highlighted candidate of a choice among stacked elements, whether it is
// drawn, and the crosshair's pixel.
#pragma once

#include <wx/gdicmn.h>

class HighlightFrame {
public:
    // Whether the frame is drawn (shown by every paint while it is).
    bool IsDrawn() const { return drawn_; }
    void SetDrawn(bool drawn) { drawn_ = drawn; }
    // The frame in virtual pixels: top-left corner and size (sizes may be
    // negative); what Place last gave, empty before.
    const wxRect& GetFrame() const { return frame_; }
    // Takes the frame of a candidate; drawn or not stays as it was.
    void Place(const wxRect& frame) { frame_ = frame; }
    // The area the drawn frame covers (virtual pixels): the frame with
    // positive sizes, three pixels wider on each side.
    wxRect GetArea() const;

    // The crosshair's virtual pixel; (-1, -1) for none.
    const wxPoint& GetCrosshair() const { return crosshair_; }
    // Whether a crosshair is placed (its x is not negative).
    bool HasCrosshair() const { return crosshair_.x >= 0; }
    // Places the crosshair at the virtual pixel, (-1, -1) for none; the
    // pixel it had.
    wxPoint MoveCrosshair(const wxPoint& virtualPixel);

private:
    bool drawn_ = false;
    wxRect frame_;
    wxPoint crosshair_{-1, -1};
};
