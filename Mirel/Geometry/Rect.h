// Axis-aligned rectangles of two corner points, kept in any order.
#pragma once

#include "Geometry/Point.h"

#include <iosfwd>

namespace Halvorn {

template <class T, unsigned N>
class Rect {
public:
    Point<T, N> first;
    Point<T, N> second;

    Rect() = default;
    Rect(const Point<T, N>& a, const Point<T, N>& b) : first(a), second(b) {}

    // Per axis: the smaller corner coordinate, the larger, and their difference.
    double Left() const { return std::fmin(first.x, second.x); }
    double Right() const { return std::fmax(first.x, second.x); }
    double Bottom() const { return std::fmin(first.y, second.y); }
    double Top() const { return std::fmax(first.y, second.y); }
    double Width() const { return std::fabs(second.x - first.x); }
    double Height() const { return std::fabs(second.y - first.y); }

    // Widens the rectangle to take in p, per axis: when p lies below the
    // smaller corner coordinate, that corner moves to p; otherwise, when it
    // lies above the larger one, that one moves. With equal corner
    // coordinates the first corner takes a smaller value, the second a larger.
    void Extend(const Point<T, N>& p)
    {
        ExtendAxis(first.x, second.x, p.x);
        ExtendAxis(first.y, second.y, p.y);
    }

    // True when all four coordinates are 0.
    bool IsEmpty() const { return first.x == 0 && first.y == 0 && second.x == 0 && second.y == 0; }

    // The common part of a and b, with ordered corners: when on each axis the
    // smaller coordinate of each lies strictly below the larger coordinate of
    // the other. Otherwise the zero rectangle: rectangles that only touch do
    // not intersect. Integer rectangles stay in their own coordinates.
    static Rect Intersection(const Rect& a, const Rect& b)
    {
        const Coord ax0 = Lo(a.first.x, a.second.x), ax1 = Hi(a.first.x, a.second.x);
        const Coord ay0 = Lo(a.first.y, a.second.y), ay1 = Hi(a.first.y, a.second.y);
        const Coord bx0 = Lo(b.first.x, b.second.x), bx1 = Hi(b.first.x, b.second.x);
        const Coord by0 = Lo(b.first.y, b.second.y), by1 = Hi(b.first.y, b.second.y);
        if (!(ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1))
            return Rect();
        return Rect({Hi(ax0, bx0), Hi(ay0, by0)}, {Lo(ax1, bx1), Lo(ay1, by1)});
    }
    // The common part of this rectangle and other, as above.
    Rect Intersection(const Rect& other) const { return Intersection(*this, other); }

    // True when the closed coordinate ranges of the two rectangles meet on
    // both axes: rectangles that touch at an edge or a corner overlap.
    bool Overlaps(const Rect& other) const
    {
        return Lo(first.x, second.x) <= Hi(other.first.x, other.second.x) &&
               Lo(other.first.x, other.second.x) <= Hi(first.x, second.x) &&
               Lo(first.y, second.y) <= Hi(other.first.y, other.second.y) &&
               Lo(other.first.y, other.second.y) <= Hi(first.y, second.y);
    }

    // How other lies to this rectangle, both taken with ordered corners: 0
    // apart (on some axis the closed ranges do not meet; touching ranges
    // meet), 2 other inside this one (equal rectangles included), 3 this one
    // inside other, 1 overlapping otherwise.
    int Relation(const Rect& other) const
    {
        if (!Overlaps(other))
            return 0;
        if (Contains(*this, other))
            return 2;
        if (Contains(other, *this))
            return 3;
        return 1;
    }

private:
    using Coord = typename Point<T, N>::Coord;

    static Coord Lo(Coord a, Coord b)
    {
        if constexpr (Point<T, N>::isInteger)
            return a < b ? a : b;
        else
            return std::fmin(a, b);
    }
    static Coord Hi(Coord a, Coord b)
    {
        if constexpr (Point<T, N>::isInteger)
            return a < b ? b : a;
        else
            return std::fmax(a, b);
    }

    // True when inner lies within outer, borders included.
    static bool Contains(const Rect& outer, const Rect& inner)
    {
        return Lo(inner.first.x, inner.second.x) >= Lo(outer.first.x, outer.second.x) &&
               Hi(inner.first.x, inner.second.x) <= Hi(outer.first.x, outer.second.x) &&
               Lo(inner.first.y, inner.second.y) >= Lo(outer.first.y, outer.second.y) &&
               Hi(inner.first.y, inner.second.y) <= Hi(outer.first.y, outer.second.y);
    }

    template <class C, class V>
    static void ExtendAxis(C& a, C& b, V v)
    {
        if (v < a && v < b) {
            (a <= b ? a : b) = v;
        } else if (v > a && v > b) {
            (a > b ? a : b) = v;
        }
    }
};

using Box = Rect<double, 0u>;

// Writes the rectangle as "\nRect<d,0>(\n { x, y },\n { x, y })\n": the
// coordinate type's run-time name and the second template parameter, then
// the lower corner and the upper corner, each taken per coordinate from the
// second corner where it is strictly smaller (greater), else from the first
// (so of 0 and -0 the first's). The numbers in the stream's own format,
// which stays as it was. Gives the stream.
std::ostream& operator<<(std::ostream& out, const Rect<double, 0u>& rect);

} // namespace Halvorn
