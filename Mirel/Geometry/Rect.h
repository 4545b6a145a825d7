// Axis-aligned rectangles of two corner points, kept in any order.
#pragma once

#include "Geometry/Point.h"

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

    // The common part of a and b, with ordered corners; the empty rectangle
    // when they do not overlap (rectangles that only touch do not overlap).
    static Rect Intersection(const Rect& a, const Rect& b)
    {
        const double ax = a.Left(), ay = a.Bottom(), aw = a.Width(), ah = a.Height();
        const double bx = b.Left(), by = b.Bottom(), bw = b.Width(), bh = b.Height();
        if (bx >= ax + aw || by >= ay + ah || ax >= bx + bw || ay >= by + bh)
            return Rect();
        return Rect({std::fmax(ax, bx), std::fmax(ay, by)},
                    {std::fmin(a.Right(), b.Right()), std::fmin(a.Top(), b.Top())});
    }

private:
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

} // namespace Halvorn
