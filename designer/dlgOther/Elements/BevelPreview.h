// The edge profile that the edge-machining dialog shows: a cross-section
// through the panel at the machined edge, the material as a grey band on
// the left of a vertical cut face with the opening (or a pocket's floor) on
// its right, the front edge's shape cut into the top corner and the rear
// edge's into the bottom one, with the dimensions of the thickness, the
// depths and the chamfer widths, laid out for a window of some client size.
//
// Drawing coordinates are micrometres: x from 0 to the drawing width, y
// from 0 at the rear surface to the thickness at the front surface (at the
// top of the window).
#pragma once

#include "Geometry/Point.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

class TDrawArea;
class wxDC;

namespace Halvorn::PWCore {
class Bevel;
class Element;
} // namespace Halvorn::PWCore

struct BevelProfile {
    using PixelPoint = Halvorn::Point<long, 3u>;

    struct Dimension {
        bool vertical = true; // a height along a column, else a width along a row
        PixelPoint first;
        PixelPoint second;
        long line = 0; // the column or the row
        wxString text;
    };

    std::int32_t thickness = 0;   // T
    std::int32_t width = 0;       // W
    std::int32_t cutFace = 0;     // K: the x of the cut face
    std::int32_t frontShape = 0;  // Sf
    std::int32_t frontDepth = 0;  // Df
    std::int32_t frontWidth = 0;  // Wf
    std::int32_t rearShape = 0;   // Sr
    std::int32_t rearDepth = 0;   // Dr
    std::int32_t rearWidth = 0;   // Wr
    std::int32_t ownerDepth = -1; // d: -1 through the panel
    bool surfaceLines = false;    // the owner is no outline: the surfaces run across the opening
    double scale = 1.0;           // micrometres per pixel
    long offsetY = 0;
    int deviceHeight = 0;
    std::vector<Dimension> dimensions;

    // The device pixel of a drawing point.
    wxPoint ToDevice(double x, double y) const;
    PixelPoint ToPixel(double x, double y) const;
};

// The profile of the work copy's edge machining in a panel of the
// thickness (shown in the panel's unit) for a window of the client size;
// the owner (that of the edge machining, null for none) decides the kind of
// opening. None for a window of 4 pixels or less on either side, which
// leaves no room to draw.
std::optional<BevelProfile> LayOutBevelProfile(const Halvorn::PWCore::Bevel& work,
                                               const Halvorn::PWCore::Element* owner, std::int32_t thickness,
                                               std::int32_t panelUnit, const wxSize& client);

// The outline of the material: the front surface, the front edge, the cut
// face, the rear edge (or a blind owner's floor) and the rear surface, as
// moves, lines and arcs on the area.
void TraceBevelProfile(TDrawArea& area, const BevelProfile& profile);

// The profile on the context: the material filled in light grey without
// outline, its outline stroked, the surface lines and the dimensions.
void DrawBevelProfile(wxDC& dc, const BevelProfile& profile);
