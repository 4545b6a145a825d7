// Pen drawings in integer micrometres (y up): a list of strokes, each a start
// point followed by pen parts. Fonts, contour and HPGL files and bolt shapes
// keep their drawings in this form; Paths/PenConversion.h turns them into
// paths.
#pragma once

#include "Geometry/Point.h"
#include "Paths/PenPart.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <wx/string.h>

namespace Halvorn {

struct PenStroke {
    // The commands in drawing order.
    std::vector<PenPart> parts;
    Point<long, 3u> start;
    // The stroke's box, kept by its owner; zero when the parser creates it.
    Point<long, 3u> boxMin;
    Point<long, 3u> boxMax;

    // The point of the last part; the start without parts.
    Point<long, 3u> EndPoint() const { return parts.empty() ? start : parts.back().point; }
    // True when the end point is the start exactly.
    bool IsClosed() const { return EndPoint() == start; }
};

struct PenPartList {
    std::vector<PenStroke> strokes;
    // The drawing's box, kept by its owner.
    Point<long, 3u> boxMin{2147483647, 2147483647};
    Point<long, 3u> boxMax{-2147483647, -2147483647};
    // A length in micrometres that the owner sets.
    double measure = 0.0;
    // Two values set and read by the owner.
    std::array<std::int32_t, 2> ownerValues{};
    // The ordering key of the lists of a drawing.
    std::int16_t sortKey = 0;
    bool crossMarked = false;
    bool flag = false;
    Point<long, 3u> crossPoint;

    // Appends the strokes of SVG path data, every number times scale (in
    // micrometres) and the y axis turned over. Numbers are separated by tab,
    // line feed, space or comma; a sign does not start a new number ("10-20"
    // is the one expression 10 - 20); between two "$" any text is one
    // expression over the variables (none when null). M, L and C truncate
    // toward zero, H and V round; a lower-case letter is relative, except the
    // first moveto of a call. Z closes the subpath with a line to its start
    // (none when already there); Q and T give quadratic, C and S cubic parts
    // (T and S reflecting the previous control point); a circular A (rx = ry)
    // an arc around its centre, an A with a zero radius a line.
    // True when the whole text was read; false for an unknown character,
    // numbers before the first command or after Z, a group with too few or
    // numbers left over, a drawing command before the first moveto, an
    // elliptical arc (rx != ry) and a coordinate outside the 32-bit range.
    // What was appended before a failure stays. Errors of the expression
    // evaluator (Halvorn::FormatError) pass through.
    bool ParseSvgPathData(const wxString& text, double scale, const std::map<wxString, double>* variables);
};

} // namespace Halvorn
