// The integer points of the milling engine's figures, in units of 1/1000 mm:
// the working-figure point FigurePoint and the input-figure point ChainPoint,
// with their constructors, conversions and comparisons.
//
// Unset is a field value, never a flag: a default-built point has every
// field at its unset value.
#pragma once

#include <cstdint>

namespace Halvorn::Mirel {

struct DPoint;

// Point kinds (`typ`) shared by FigurePoint and ChainPoint.
namespace PointKind {
inline constexpr std::int32_t line = 0;              // vertex; a segment ends here
inline constexpr std::int32_t bezierControl = 2;     // one makes a quadratic, two a cubic segment
inline constexpr std::int32_t arcCentre = 3;         // var1 the turning sense (1 or 0)
inline constexpr std::int32_t fullCircle = 5;        // var1 radius, var2 1 when given negative
inline constexpr std::int32_t nurbsControl = 20;     // var1 order, var2 1000, var3 weight x 1000
inline constexpr std::int32_t nurbsKnot = 23;        // var2 1000, var3 knot x 1000
inline constexpr std::int32_t chainEnd = 64;         // last point of a chain
inline constexpr std::int32_t chainStart = 128;      // first point of a chain
inline constexpr std::int32_t arcCentreSigned = 300; // var1 -1 ccw, +1 cw; var2 a radius
inline constexpr std::int32_t cubicInOne = 310;      // (x, y) and (var1, var2) the two controls
inline constexpr std::int32_t none = -1;
} // namespace PointKind

// A point of a working figure, a line list or a tool path.
struct FigurePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t typ = -1;
    std::int32_t var1 = -1;     // first parameter of the kind, or a marker of the passes
    std::int32_t var2 = -1;     // second parameter
    std::int32_t var3 = -1;     // third parameter; the working figure keeps the chain index here
    std::int32_t turn = -99999; // turn at the point, 1/100 degree
    std::int32_t dir = -99999;  // direction of the line leaving the point, 1/100 degree
    std::int32_t aux1 = -1;     // a caller's index (for example of a curve record)
    std::int32_t aux2 = -1;     // rounded length of an adjacent line
    std::int32_t aux3 = -1;     // running distance / 100, or a curve parameter x 1000000

    // dx * dx + dy * dy in double, the differences taken in 32-bit integers.
    double SquaredDistance(const FigurePoint& other) const;

    bool operator==(const FigurePoint&) const = default;
};

// The point with every field unset: what every operation gives when it has
// no point to give.
inline constexpr FigurePoint UnsetFigurePoint{};

// A point of an input figure.
struct ChainPoint {
    std::int32_t x = -9999;
    std::int32_t y = -99992;
    std::int32_t typ = -9999;
    std::int32_t var1 = -99999;
    std::int32_t var2 = -99999;
    std::int32_t var3 = -99999;
    std::int32_t aux1 = -99999;
    std::int32_t aux2 = -99999;
    std::int32_t aux3 = -99999;

    // Euclidean distance, the differences taken in 32-bit integers.
    double DistanceTo(const ChainPoint& other) const;

    // Whether a and b describe the same segment end: same position, kind and
    // a.var1 == b.var2; a line point then always does, an arc centre when
    // a.var1 == a.var2, any other kind when also var1, var3 and aux1 agree.
    static bool SameSegment(const ChainPoint& a, const ChainPoint& b);

    bool operator==(const ChainPoint&) const = default;
};

// The input figure's unset point (x -9999, y -99992, every other field
// -99999 but typ -9999).
inline constexpr ChainPoint UnsetChainPoint{};

// x, y and typ of a caller's four-field record (x, y, an ignored field, typ);
// var1..var3 and turn -99999, dir -1, the rest unset.
template <class XYRecord>
FigurePoint FigurePointFromXY(const XYRecord& r)
{
    FigurePoint p;
    p.x = r.x;
    p.y = r.y;
    p.typ = r.typ;
    p.var1 = p.var2 = p.var3 = p.turn = -99999;
    p.dir = -1;
    return p;
}

// A point at (x, y) with every other field unset.
inline FigurePoint FigurePointXY(std::int32_t x, std::int32_t y)
{
    FigurePoint p;
    p.x = x;
    p.y = y;
    return p;
}

// x and y truncated toward zero; typ 0, var1..var3 and turn -99999, dir -1.
FigurePoint FigurePointFromDoubles(double x, double y);

// A fresh line point at p's position; every other field unset.
FigurePoint FigurePointAt(const FigurePoint& p);
// The same for an input-figure point.
FigurePoint FigurePointAt(const ChainPoint& p);

// x, y truncated toward zero; typ and var2 copied, turn = angle x 100
// truncated; the rest unset.
FigurePoint ToFigurePoint(const DPoint& p);

// The midpoint: each coordinate RoundToInt(0.5 * (a + b)), the 32-bit sum
// first taken to single precision; typ 0, var1 0, the rest unset.
FigurePoint Midpoint(const FigurePoint& a, const FigurePoint& b);

// Same x and y.
bool SamePoint(const FigurePoint& a, const FigurePoint& b);
bool SamePoint(const ChainPoint& a, const ChainPoint& b);

// |a.x - b.x| <= tol and |a.y - b.y| <= tol.
bool PointsWithin(const FigurePoint& a, const FigurePoint& b, std::int32_t tol);
bool PointsWithin(const ChainPoint& a, const ChainPoint& b, std::int32_t tol);

} // namespace Halvorn::Mirel
