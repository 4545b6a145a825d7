// The point count and axis-parallel box of one chain, kept up to date as
// points arrive, and the relations between two such boxes.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn::Mirel {

struct ChainPoint;
struct FigureLine;
struct FigurePoint;

struct ChainBounds {
    std::int32_t count = 0; // points added
    std::int32_t xmin = 0;
    std::int32_t xmax = 0;
    std::int32_t ymin = 0;
    std::int32_t ymax = 0;
    // Seven one-byte flags; the relation tests set the named ones.
    std::uint8_t flag0 = 0;
    std::uint8_t isEqual = 0;
    std::uint8_t isApart = 0;
    std::uint8_t isInside = 0; // this box inside the other
    std::uint8_t isAround = 0; // the other box inside this one
    std::uint8_t flag5 = 0;
    std::uint8_t isPartial = 0;

    // Zeroes everything.
    void Clear();

    // The first point (count 0) sets the box and count 1 and gives 0; every
    // further point widens the box and gives the new count.
    std::int32_t Add(const FigurePoint& p);
    std::int32_t Add(const ChainPoint& p);

    // 0 apart (boxes that only touch count as apart), 1 this inside the other
    // or equal, 2 the other inside this, 3 overlapping otherwise; sets
    // isEqual, isApart, isInside and isAround.
    std::int32_t Contains(const ChainBounds& other);
    // The same relation, also writing a box into out: for 0 out.count = 0,
    // for 1 this box, for 2 the other box, for 3 the larger of the two
    // minima and the maximum of the box with the smaller minimum (this box's
    // when the minima are equal), on each axis. Sets isPartial for 3.
    std::int32_t Overlap(const ChainBounds& other, ChainBounds& out);

    // p within the box widened by 5 units on every side (inclusive).
    bool ContainsPoint(const FigurePoint& p) const;
    // How many of the line's two end points ContainsPoint accepts.
    std::int32_t CountLineEnds(const FigureLine& line) const;
    // The same four edges (count ignored).
    bool SameBox(const ChainBounds& other) const;
    // Writes the centre (integer division toward zero) into out.x, out.y;
    // 1 when the box holds 3 or more points, else -1.
    std::int32_t Center(FigurePoint& out) const;
    // x edges RoundToInt(value * fx), y edges RoundToInt(value * fy).
    void Scale(double fx, double fy);
    // (xmax - xmin) - (ymax - ymin).
    std::int32_t WidthMinusHeight() const;

private:
    template <class P>
    std::int32_t AddXY(const P& p);
    void Relate(const ChainBounds& other);
};

// The extremes over boxes[0 .. end - 1] that hold points: the first such box
// sets all four, the others widen them; untouched when none holds a point.
void BoxExtents(const std::vector<ChainBounds>& boxes, std::size_t end, std::int32_t& xmax, std::int32_t& xmin,
                std::int32_t& ymax, std::int32_t& ymin);

// A box moved and scaled by ScaledBox.
struct ScaledBoxValues {
    double xmin = 0.0;
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;
    double width = 0.0;
    double height = 0.0;
    double larger = 0.0; // the larger of width and height
};

// The box moved by (dx, dy) and divided by scale, with its width, height and
// the larger of the two.
ScaledBoxValues ScaledBox(const ChainBounds& bounds, double scale, double dx, double dy);

} // namespace Halvorn::Mirel
