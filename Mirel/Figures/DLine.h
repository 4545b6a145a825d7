// The double-precision twin of the engine line, with its direction in
// degrees and the milling engine's further fields.
#pragma once

#include <array>
#include <cstdint>

#include "Figures/DPoint.h"

namespace Halvorn::Mirel {

struct FigureLine;

struct DLine {
    DPoint start;
    DPoint end;
    double dir = -9999.0;    // degrees
    double value1 = -9999.0; // two values of the users
    double value2 = -9999.0;
    double length = -1.0;
    // Further fields of the milling engine, at their unset values.
    std::array<double, 4> engineValues{-1.0, 0.0, 0.0, 9999.0};
    std::array<std::int32_t, 3> engineRefs{-1, -1, -1};
    std::array<std::int32_t, 10> engineFlags{0, -1, -1, 0, 0, -1, 0, 0, -1, -1};

    DLine() = default;
    // The two points copied whole; the line fields unset.
    DLine(const DPoint& s, const DPoint& e) : start(s), end(e) {}

    // Both ends' x, y; each point with angle 9999.0, var2 -1, mark 0, typ -1.
    static DLine FromFigureLine(const FigureLine& line);
    // Both ends by RoundToInt, var2 kept, the rest unset; length =
    // RoundToInt of the line's length.
    FigureLine ToFigureLine() const;
    // From p to p + (end - start) of the line; points otherwise unset.
    static DLine MovedTo(double px, double py, const DLine& line);
    // Start and end swapped, each with its own fields; line fields unset.
    DLine Reversed() const;
    // (start + end) / 2; angle 9999.0, var2, mark and typ -1.
    DPoint Midpoint() const;

    // Directions (FigureAngles.cpp).
    // Direction in degrees, -180 < a <= 180; -9999999.0 for a zero-length
    // line (then never stored); with store set written to `dir`.
    double AngleDegrees(bool store);
    // Direction in radians, -pi < a <= pi; -9999999.0 for a zero-length line.
    double AngleRadians() const;

    // Intersections (FigureIntersections.cpp).
    // The parameter t along b where the lines of a and b cross, out = that
    // point (unrounded); -1.0 with out = the start of a degenerate line;
    // -9999.0 for parallel lines (out untouched).
    static double Intersect(const DLine& a, const DLine& b, DPoint& out);
    // Whether the segments meet (touching and collinear overlap included).
    static bool Crosses(const DLine& a, const DLine& b);

    // Measures and points (FigureDistances.cpp).
    // sqrt(dx * dx + dy * dy); with store set written to `length`.
    double Length(bool store);
    double Length() const;
    // With segment false the distance of p from the infinite line; with
    // segment true the signed distance when the foot of the perpendicular
    // lies on the segment (its ends included), else the distance to the
    // nearer end. For a degenerate line the distance to its start.
    double DistanceToPoint(const DPoint& p, bool segment) const;
    // out = start + (end - start) * d / length from the stored length; with
    // store set the end moves there. Returns the distance from start to out;
    // -1.0 with out = UnsetDPoint when the stored length is 0.
    double PointAtDistance(DPoint& out, double d, bool store);
    // out1 = midpoint + d along the line, out2 = midpoint - d (x and y only);
    // 0, or -2 with both UnsetDPoint when the squared length is below 0.001.
    std::int32_t PointsBesideMidpoint(double d, DPoint& out1, DPoint& out2) const;

    // Perpendiculars and splits (FigurePerpendiculars.cpp).
    // From p + (dy, -dx) to p - (dy, -dx): twice the length, centred on p,
    // along the left normal; points and line fields unset.
    DLine Perpendicular(const DPoint& p) const;
    // Moves the start by a and the end by b along the left normal; -1 with
    // nothing moved when the stored length is at most 1e-4, else 0.
    std::int32_t OffsetEnds(double a, double b);
    // The end becomes start - (end - start).
    void MirrorEnd();
    // Cuts the line at d1 and d1 + d2 from its start into out1, out2, out3
    // (x, y, length and mark written; the outer ends keep the line's marks,
    // the inner ends get -1). 1, or -1 with nothing written when d1 or d2
    // exceeds the stored length or that length is not positive.
    std::int32_t Split(std::int32_t d1, std::int32_t d2, DLine& out1, DLine& out2, DLine& out3) const;
};

// Moves the end of a back by d and the start of the following line b forward
// by d. 0 when a is shorter than 1 (nothing moved); 2 when b's stored length
// is not positive (only a moved); -1 when b has no length; else 1. a's and
// b's `length` become their new lengths.
std::int32_t ShortenDLineEnd(double d, DLine& a, DLine& b);

} // namespace Halvorn::Mirel
