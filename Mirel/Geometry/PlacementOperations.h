// Placements built from others: scaling about a point, and the zoom of the
// DXF import preview, which scales the preview's placement about the point
// under the cursor.
#pragma once

#include "Geometry/Point.h"
#include "Geometry/Transformation.h"

namespace Halvorn {

// The placement that maps q to p + s (q - p): a translation by -p, the
// scaling [[s, 0], [0, s]] and a translation by +p, composed in that order.
Placement ScaleAboutPoint(double s, const Point<double, 0u>& p);

// Zooms a preview by the factor s about p: its placement becomes
// ScaleAboutPoint(s, p) applied after it, always held as a
// CompositeDeformation (tolerance 1e-10).
void DxfPreviewZoom(Placement& viewPlacement, double s, const Point<double, 0u>& p);

} // namespace Halvorn
