// Pen drawings in integer micrometres (y up): a list of strokes, each a start
// point followed by pen parts. Fonts, contour and HPGL files and bolt shapes
// keep their drawings in this form; Paths/PenConversion.h turns them into
// paths.
#pragma once

#include "Geometry/Point.h"
#include "Paths/PenPart.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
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
    // The drawn length in micrometres and the enclosed area in square
    // millimetres, kept by its owner like the box; zero when created.
    double length = 0.0;
    double area = 0.0;

    // The point of the last part; the start without parts.
    Point<long, 3u> EndPoint() const { return parts.empty() ? start : parts.back().point; }
    // True when the end point is the start exactly.
    bool IsClosed() const { return EndPoint() == start; }

    // Editing in integer micrometres (Paths/PenStrokeEditing.cpp). Sums wrap
    // round in 32 bits; no operation reports an error.

    // The same start and, pairwise, parts of equal type, point and
    // parameters; spline data and boxes are not compared.
    bool operator==(const PenStroke& other) const;
    // Where the stroke comes nearest p. An open stroke: the squared distance
    // of p from its start with position 0 when the end lies farther, else
    // from its end with the position after the last part. A closed stroke:
    // the smallest squared distance of p from the chord of a line or
    // radius-arc part, with that part (the first of equals). -1 with the
    // position after the last part when there are no parts, or on a closed
    // stroke no such part.
    std::pair<double, std::size_t> NearestPart(const Point<long, 3u>& p) const;
    // The same drawing run the other way: the parts in reverse order, each
    // running from its old end to its old start (arcs and splines turned
    // round, cubic control points exchanged). Nothing changes without parts.
    void Reverse();
    // Moves start, box, points, control points and centres by v.
    void Translate(const Point<long, 3u>& v);
    // Mirrors about the vertical line x = a: every x becomes 2a - x (the box
    // corners exchange their x values), arcs change their direction.
    void MirrorX(std::int32_t a);
    // Lets the stroke begin near p at the part at position k: an open stroke
    // is reversed unless k is 0; a closed one is rotated to begin at the end
    // of part k when p projects onto the second half of its chord, else at
    // its start. The drawing traced does not change. Nothing happens for a
    // position past the parts of a closed stroke.
    void RestartNear(const Point<long, 3u>& p, std::size_t k);
};

// Appends copies of the parts [first, last), in order (spline data shared).
void AppendPenParts(std::vector<PenPart>& parts, std::vector<PenPart>::const_iterator first,
                    std::vector<PenPart>::const_iterator last);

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

    // Editing in integer micrometres (Paths/PenListEditing.cpp).

    // The same number of strokes, the same flag and equal strokes in order.
    bool operator==(const PenPartList& other) const;
    // By sortKey.
    bool operator<(const PenPartList& other) const { return sortKey < other.sortKey; }
    // Marks the crossing of a drawing of two straight lines, one vertical
    // and one horizontal (one stroke of two lines, or two strokes of one
    // each): crossMarked and crossPoint. crossMarked is false otherwise.
    void DetectCrossMark();
    // Every coordinate and length of the strokes, boxes and cross point
    // times the factor, rounded half away from zero (beyond the 32-bit range
    // the nearest bound); directions, weights and knots are kept.
    void Scale(double factor);
    // Every stroke moved by v, then the boxes and the cross point.
    void Translate(const Point<long, 3u>& v);
    // Every stroke mirrored about x = a, then the boxes and the cross point.
    void MirrorX(std::int32_t a);
    // Shortens the pen-up travel: from the box's lower corner each next
    // stroke is the nearest, begun at its nearest end (or part, when
    // closed); strokes that then continue each other are joined. Finally
    // the order and every stroke are reversed, so the drawing ends near the
    // box's lower corner.
    void OptimiseOrder();
};

} // namespace Halvorn
