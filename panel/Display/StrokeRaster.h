// Strokes of a round pen (round caps and joins, solid) rasterised by the
// program itself onto a picture of premultiplied colours: each stroke's
// pixels covered by how near their centres lie to its lines, with a ramp of
// one pixel at the edge, as an anti-aliased stroke of such a pen shows; the
// lines of one stroke cover a pixel once (their union), and each stroke goes
// over the picture as a graphics context paints it. Lines shorter than a
// quarter pixel are merged with the next, so that a drawing of more points
// than pixels costs what its pixels cost.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>
#include <wx/image.h>

namespace Halvorn {

// A picture of premultiplied colours (red, green, blue, alpha from 0 to 1)
// over the pixels of the area; pixel (x, y) covers [x, x + 1) x [y, y + 1).
class StrokePicture {
public:
    // Transparent, over the area (empty for an area without pixels).
    explicit StrokePicture(const wxRect& area);

    // Paints the polylines (pixel coordinates) as one stroke of the width
    // (pixels) in the colour over the picture; nothing outside the area.
    // Once the stop flag (when given) is set, the lines left are skipped.
    void Stroke(std::span<const std::vector<wxPoint2DDouble>> polylines, double width, const wxColour& colour,
                const std::atomic<bool>* stop = nullptr);

    const wxRect& Area() const { return area_; }
    // The picture as an image with alpha of the area's size.
    wxImage ToImage() const;

private:
    wxRect area_;
    std::vector<float> pixels_;
    // The coverage of the stroke being painted and the rows it touched.
    std::vector<float> coverage_;
};

} // namespace Halvorn
