// The dimensioned picture of a rectangular cut-out that the cut-out dialog
// shows: where the shapes go in the preview window and where its
// dimensions of height, width and opposite edge stand, for a window of some
// size and a height text of some extent.
//
// The view maps panel millimetres p to device pixels s * p + offset on both
// axes alike (no flip: larger panel y lies lower), the box of the nominal
// outline and the work copy centred in the window.
#pragma once

#include "Geometry/Point.h"

#include <optional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

namespace Halvorn::PWCore {
class Element;
class RectHole;
} // namespace Halvorn::PWCore

struct RectHoleDimensions {
    using Path = std::vector<wxPoint>;

    double scale = 1.0;                // pixels per millimetre
    Halvorn::Point<double, 0u> offset; // device pixels of the panel origin
    bool dimensioned = false;          // whether the texts fit and the dimensions are drawn
    wxString heightText;
    wxString widthText;
    wxString oppositeText;  // empty unless the cut-out is slanted
    double heightLineX = 0; // micrometres from the reference point
    // The reference cross: two lines.
    std::vector<Path> cross;
    // The dimension and extension lines, the two brackets included.
    std::vector<Path> lines;
    // The texts' anchors: the height text's centre, the width and the
    // opposite text's top centre.
    wxPoint heightTextCentre;
    wxPoint widthTextTop;
    std::optional<wxPoint> oppositeTextTop;

    // The device point of a point in panel millimetres.
    wxPoint ToDevice(const Halvorn::Point<double, 0u>& millimetres) const;
};

// The three texts of the nominal outline (lengths in its unit, no unit
// text): height, width and, for a slanted outline, the opposite edge.
void FormatRectHoleTexts(const Halvorn::PWCore::RectHole& nominal, RectHoleDimensions& dimensions);

// The picture for a window of the size, the height text measuring
// textSize; none when the box of the nominal outline and the work copy has
// no width or height, or the window is 4 pixels or less in either
// direction.
std::optional<RectHoleDimensions> LayOutRectHolePreview(const Halvorn::PWCore::RectHole& nominal,
                                                        const Halvorn::PWCore::Element& work, const wxSize& window,
                                                        const wxSize& textSize);
