// Dimensions on the element dialogs' preview pictures: the horizontal or
// vertical distance between two points and the opening angle of a
// countersink or bevel as an arc. They draw straight onto the preview's
// device context in device pixels (y down) with its current pen, brush,
// font and text colour, and do no scaling of their own; no arrow heads.
#pragma once

#include "Geometry/Point.h"

#include <wx/dc.h>
#include <wx/string.h>

namespace PreviewPainter {

using PixelPoint = Halvorn::Point<long, 3u>;

// The horizontal distance between p1 and p2 dimensioned along row y: the
// extension lines run from each point to 3 pixels beyond the row, on the
// side away from p1; the text is centred over the middle, above the line
// when p1 lies below the row, else below it.
void DrawHorizontalDimension(wxDC& dc, const PixelPoint& p1, const PixelPoint& p2, long y, const wxString& text);

// The vertical distance between p1 and p2 dimensioned along column x: the
// extension lines run from each point to 3 pixels beyond the column. When
// the text fits between the points, the dimension line leaves a gap of the
// text's height in the middle with the text in it; otherwise the line runs
// whole and the text stands beyond p2.
void DrawVerticalDimension(wxDC& dc, const PixelPoint& p1, const PixelPoint& p2, long x, const wxString& text);

// An arc from p2 to p1 around the point on the axis midway between them
// from which the two points are seen under the angle (1/1000 degree), with
// the text centred on the axis 2 pixels beyond the arc. A negative angle
// exchanges p1 and p2, the caller's points as well. Nothing for angle 0 or
// a multiple of 180 degrees, which no point sees the two under.
void DrawAngleDimension(wxDC& dc, PixelPoint& p1, PixelPoint& p2, long angle, const wxString& text);

} // namespace PreviewPainter
