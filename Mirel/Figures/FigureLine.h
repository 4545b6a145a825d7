// The engine line: two engine points and the per-line fields of the lists
// that hold it (line lists, searches, tool paths).
#pragma once

#include <cstdint>

#include "Figures/FigurePoint.h"
#include "Geometry/Point.h"

namespace Halvorn::Mirel {

struct FigureLine {
    FigurePoint start; // its turn holds the turn from the previous line of a line list
    FigurePoint end;
    std::int32_t dir = 9999;            // direction start to end, 1/100 degree (AngleCentidegStored)
    std::int32_t mark = -1;             // per-line mark of the line lists; the crossing searches keep
                                        // the index of the chain line crossed here
    std::int32_t length = -1;           // rounded length (Length with the store flag)
    std::int32_t chainRef = -1;         // a chain index set by the users
    std::int32_t startRef = -1;         // user reference of the start (event position or linked line)
    std::int32_t endRef = -1;           // the same for the end
    std::int32_t extra = -1;            // free for the users
    std::int32_t sourcePoint = -1;      // index of the input-figure point the line was made from
    std::int32_t nosePosition = -1;     // a nose line's position along the contour perimeter
    std::int32_t noseKind = -1;         // a nose line's kind, carried to the tool path
    FigurePoint ref = UnsetFigurePoint; // reference point carried with the line

    // Both end points unset, the line's own fields unset.
    FigureLine() = default;
    // The two points copied whole; the line's own fields unset.
    FigureLine(const FigurePoint& s, const FigurePoint& e) : start(s), end(e) {}

    // Each coordinate plus 0.5, truncated (-2.7 gives -2); the points
    // otherwise unset.
    static FigureLine FromDoubles(const Point<double, 0u>& a, const Point<double, 0u>& b);
    // From p to p + (end - start) of the line; fresh line points.
    static FigureLine ParallelFrom(const FigurePoint& p, const FigureLine& line);
    // From p - h to p + h with h = (end - start) / 2 (integer division toward
    // zero); fresh line points.
    static FigureLine CenteredAt(const FigurePoint& p, const FigureLine& line);

    // Start and end have equal x and y.
    bool IsPoint() const;

    // Measures (IntegerGeometry.cpp).
    // The exact length, the differences in 32-bit integers and squared in
    // double; with store set, `length` becomes it plus 0.5, truncated.
    double Length(bool store);
    double Length() const;
    // Distance of p from the infinite line, positive on the left of start ->
    // end; for a degenerate line the plain distance from its end point.
    double SignedDistance(const FigurePoint& p) const;

    // Directions (FigureAngles.cpp).
    // Direction start -> end in 1/100 degree, 0 .. 35999; -9999999 for a
    // zero-length line.
    std::int32_t AngleCentideg() const;
    // The same; with store set it is also written to `dir` (the sentinel
    // included).
    std::int32_t AngleCentidegStored(bool store);

    // Points along the line (FigureDistances.cpp).
    // out.x, out.y = start + RoundToInt((end - start) * d / length), from the
    // stored `length`; with store set the line's end moves there. Returns the
    // stored length; -1 with out = UnsetFigurePoint when that length is 0 or
    // unset.
    std::int32_t PointAtDistance(FigurePoint& out, double d, bool store);

    // Corners and circles (FigureCorners.cpp).
    // The inner bisector out1 (corner -> chord midpoint) and outer bisector
    // out2 of the corner where a ends and b starts (or where their lines
    // cross); 1, or -1 when there is no corner point.
    static std::int32_t CornerBisectors(const FigureLine& a, const FigureLine& b, FigureLine& out1, FigureLine& out2);
    // The inner bisector from a's end, scaled to len when len > 0; a line of
    // unset points (mark and length -99999) when there is no corner point.
    static FigureLine CornerBisector(const FigureLine& a, const FigureLine& b, std::int32_t len);
    // Where the circle of radius r about z meets the line through this line:
    // out1 on the side of the start, out2 on the side of the end (the foot of
    // the perpendicular twice when the circle misses the line). 1, or -1 for a
    // line shorter than 1.
    std::int32_t CircleCrossings(const FigurePoint& z, double r, FigurePoint& out1, FigurePoint& out2) const;
    // The same with the direction taken from start to end: out1 on the side of
    // the end, out2 on the side of the start.
    std::int32_t CircleCrossingsFromStart(const FigurePoint& z, double r, FigurePoint& out1, FigurePoint& out2) const;

    bool operator==(const FigureLine&) const = default;
};

} // namespace Halvorn::Mirel
