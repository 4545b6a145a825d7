// A rubber band: a line, a rectangle or an ellipse dragged from the press
// point to the mouse, with the purpose it is dragged for, its constraints,
// whether it moved far enough to count as a drag, and whether it is drawn.
#pragma once

#include "Geometry/Point.h"

#include <wx/gdicmn.h>

class RubberBand {
public:
    // The shape of a rubber band.
    enum BoxShape {
        LineBox = 0,
        RectangleBox = 1,
        EllipseBox = 2,
    };
    // What a box drag is for.
    enum BoxKind {
        NoBox = 0,
        SelectBox = 1,    // selects what it encloses (left to right) or touches
        ZoomBox = 2,      // zooms to the box, a click zooms in by 2
        PlaceElement = 3, // the tool's element spanning the box, or at a click
        MeasureLine = 4,
    };

    // Starts a band of the kind and shape at the panel point and the
    // virtual pixel, not moved and not drawn; constrain keeps the sides
    // equal (a drill hole) through the whole drag.
    void Begin(int kind, int shape, const Halvorn::Point<long, 3u>& start, const wxPoint& startPixel, bool constrain);
    // Moves the end to the panel point at the virtual pixel: with constrain
    // (or the band's own constraint) ConstrainEnd, with centred the start
    // becomes the centre. The band counts as moved, and from then on is
    // drawn, once the pixel is more than 4 pixels from the start and the
    // band has an extent.
    void MoveEnd(const Halvorn::Point<long, 3u>& end, const wxPoint& pixel, bool centred, bool constrain);
    // Ends the band (no longer active or drawn, its kind NoBox): whether it
    // moved (a drag, not a click), and the corners it spanned.
    bool Finish(Halvorn::Point<long, 3u>& first, Halvorn::Point<long, 3u>& second);

    bool IsActive() const { return active_; }
    bool IsDrawn() const { return drawn_; }
    // The purpose; NoBox after Finish and for a band begun without one.
    int GetKind() const { return kind_; }
    int GetShape() const { return shape_; }
    // The press point, and the corners as drawn: the first (the start, or
    // its mirror about the start for a centred band) and the constrained
    // end.
    const Halvorn::Point<long, 3u>& GetStart() const { return start_; }
    const Halvorn::Point<long, 3u>& GetDrawnFirst() const { return drawnFirst_; }
    const Halvorn::Point<long, 3u>& GetEnd() const { return end_; }
    // The end as the mouse gave it last, before any constraint, and its
    // virtual pixel.
    const Halvorn::Point<long, 3u>& GetRawEnd() const { return rawEnd_; }
    const wxPoint& GetPixel() const { return pixel_; }

    // The band's end under the constraint: a line turned to the nearest
    // multiple of 15 degrees and kept within the box the mouse spans; a
    // rectangle or ellipse with equal sides (the longer extent becomes the
    // negated shorter one).
    static Halvorn::Point<long, 3u> ConstrainEnd(int shape, const Halvorn::Point<long, 3u>& start,
                                                 const Halvorn::Point<long, 3u>& end);

private:
    int shape_ = RectangleBox;
    int kind_ = NoBox;
    bool active_ = false;
    bool constrained_ = false;
    bool moved_ = false;
    bool drawn_ = false;
    Halvorn::Point<long, 3u> start_;
    wxPoint startPixel_;
    Halvorn::Point<long, 3u> drawnFirst_;
    Halvorn::Point<long, 3u> end_;
    Halvorn::Point<long, 3u> rawEnd_;
    wxPoint pixel_;
};
