// The cross-section of a drill hole through its panel as the hole dialog's
// preview shows it: the strip of panel material beside the hole in light
// grey, the bore, the countersink profile or the thread, and the dimensions
// of the main measures, laid out for a window of some client size.
//
// Drawing coordinates are micrometres: x from 0 to the drawing width across
// the strip, y from 0 at the face opposite the entry to the thickness at the
// entry face. The entry face is at the top for a front-side hole and at the
// bottom for a reverse-side one; the band of material is centred vertically
// in a height budget of 1.5 thicknesses.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

namespace Halvorn::PWCore {
class Hole;
}

struct HoleSection {
    using PixelPoint = Halvorn::Point<long, 3u>;

    enum DimensionKind {
        Horizontal = 0, // a width along a row
        Vertical = 1,   // a height along a column
        Angle = 2,      // the cone's opening over two points
    };
    struct Dimension {
        DimensionKind kind;
        PixelPoint first;
        PixelPoint second;
        long line = 0; // the row or the column; the angle (1/1000 degree) for an angle
        wxString text;
    };

    std::int32_t thickness = 0;          // T
    std::int32_t sideMargin = 0;         // M: material drawn beside the hole
    std::int32_t outerDiameter = 0;      // the nominal or cone diameter
    std::int32_t coneBottomDiameter = 0; // countersunk: the cone's diameter at its visible end
    std::int32_t coneHeightShown = 0;    // countersunk: the visible part of the cone
    std::int32_t width = 0;              // W
    std::int32_t height = 0;             // the height budget, 1.5 T
    double scale = 1.0;                  // micrometres per pixel
    int side = 1;                        // -1 on the reverse side
    bool blind = false;                  // a blind hole less deep than the panel
    long offsetY = 0;
    int deviceHeight = 0;

    // The closed outlines of material in device pixels: two for a through
    // hole, one for a blind hole.
    std::vector<std::vector<wxPoint>> material;
    // The thread's dotted lines in device pixels.
    std::vector<std::pair<wxPoint, wxPoint>> threadLines;
    std::vector<Dimension> dimensions;

    // The device pixel of a drawing point.
    wxPoint ToDevice(double x, double y) const;
    PixelPoint ToPixel(double x, double y) const;
};

// The section of the hole in a panel of the thickness for a window of the
// client size; none for a window of 4 pixels or less on either side, which
// leaves no room to draw.
std::optional<HoleSection> LayOutHoleSection(const Halvorn::PWCore::Hole& hole, std::int32_t thickness,
                                             const wxSize& client);
