// A plain chain of straight segments: a start point followed by further
// points. It is itself a curve, parameterised from 0 (the start point) to n
// (the last of its n further points); parameter k is point k and values in
// between interpolate along the segment. Closedness is not stored: a closed
// polyline ends at its start point.
#pragma once

#include "Geometry/Curve2D.h"
#include "Geometry/Interval.h"

#include <cstddef>
#include <iosfwd>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Halvorn {

class Polyline : public Curve2D {
    template <bool ReadOnly>
    class BasicPointIterator;

public:
    // Walks the start point and then the further points as one sequence.
    using PointIterator = BasicPointIterator<false>;
    // The same walk with read-only access to the points.
    using ConstPointIterator = BasicPointIterator<true>;

    // A polyline of the start point alone.
    Polyline() = default;
    Polyline(const Point<double, 0u>& start, std::vector<Point<double, 0u>> points);

    // The first point (point 0).
    const Point<double, 0u>& Start() const { return start_; }
    // The further points, point 1 first; may be empty.
    const std::vector<Point<double, 0u>>& Points() const { return points_; }

    // Point k at an integer k, linear in between; before 0 it extrapolates
    // along the first segment, beyond n along the last. The start point when
    // there are no further points.
    Point<double, 0u> PointAt(double t) const override;
    // The last point; the start point when there are no further points.
    Point<double, 0u> EndPoint() const override;
    // 0.
    double StartParameter() const override;
    // n, the number of further points.
    double EndParameter() const override;
    // A copy of the polyline; options and method are ignored.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // All n + 1 points, labelled evenly from the range's first to its last
    // value; the polyline is not cut to the range.
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // The sum of the segment lengths: LengthWithOptions(-1).
    double Length() const override;
    // True when ChordDeviation (tolerance, fine set with that tolerance and
    // shortChord at most the tolerance, stop early) is below the tolerance.
    bool IsFlat(double tolerance) const override;
    // The largest distance of the points from the segment start-end, also
    // counting how far the chain runs back along the chord; 0 with fewer than
    // three points in all. With stopEarly it returns the running value as
    // soon as it exceeds the tolerance. The request is not used.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // The sum of the segment lengths; with a positive limit the running sum as
    // soon as it exceeds the limit.
    double LengthWithOptions(double limit) const override;
    // The rectangle spanning all points. The first corner starts at the start
    // point, the second at point 1; the corners are not reordered.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;

    // An iterator on the start point.
    PointIterator begin();
    ConstPointIterator begin() const;
    // An iterator past the last point.
    PointIterator end();
    ConstPointIterator end() const;

    // Removes the point the iterator stands on and gives an iterator on the
    // point that followed it (end() after the last point). Erasing the start
    // point makes point 1 the new start point and gives begin(). A polyline
    // always keeps its start point: erasing the start point of a polyline
    // without further points, or erasing at end(), changes nothing and gives
    // end(). The iterator must belong to this polyline; other iterators on it
    // become invalid.
    PointIterator Erase(PointIterator it);

    // Removes, in place, every further point that lies within 1e-12 in x and
    // in y of the last point kept before it, as long as more than two points
    // remain; the start point always stays. A polyline of at most two points
    // is left alone. Gives the polyline itself.
    Polyline& RemoveDuplicatePoints();

    // The part between the two polyline parameters of the interval, in
    // either order: from the point at the first parameter through every
    // corner strictly between them to the point at the second, without a
    // doubled point where a parameter falls on a corner. Two parameters on
    // one segment give a two-point polyline (also when they are equal).
    // Parameters outside [0, n] extend the first or last segment.
    Polyline SubPolyline(const Interval& parameters) const;

    // The signed area of the polygon closed by a straight edge from the last
    // point back to the start point: positive when it runs counter-clockwise,
    // 0 with fewer than two further points (Curves/PolylineArea.h).
    double SignedArea() const;

    // True when the closed polygon runs clockwise: SignedArea() < 0. False for
    // polylines of fewer than three points and for collinear ones.
    bool IsClockwise() const;

    friend bool operator==(const Polyline& a, const Polyline& b)
    {
        return a.start_ == b.start_ && a.points_ == b.points_;
    }

private:
    Point<double, 0u> start_;
    std::vector<Point<double, 0u>> points_;
};

// One position in the sequence start point, point 1, ..., point n: either on
// the start point or at an element of the further points (their end being
// the position past the last point). A bidirectional iterator.
template <bool ReadOnly>
class Polyline::BasicPointIterator {
    using Owner = std::conditional_t<ReadOnly, const Polyline, Polyline>;
    using Inner = std::conditional_t<ReadOnly, std::vector<Point<double, 0u>>::const_iterator,
                                     std::vector<Point<double, 0u>>::iterator>;

public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = Point<double, 0u>;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<ReadOnly, const value_type*, value_type*>;
    using reference = std::conditional_t<ReadOnly, const value_type&, value_type&>;

    // An iterator of no polyline; only assignment and comparison are allowed.
    BasicPointIterator() = default;

    // A read-only iterator at the same position as a mutable one.
    template <bool R = ReadOnly, std::enable_if_t<R, int> = 0>
    BasicPointIterator(const BasicPointIterator<false>& other)
        : polyline_(other.polyline_), current_(other.current_), atStart_(other.atStart_)
    {
    }

    // The start point on the start position, else the current further point.
    reference operator*() const { return atStart_ ? polyline_->start_ : *current_; }
    pointer operator->() const { return &**this; }

    // From the start point to point 1, else on to the next point.
    BasicPointIterator& operator++()
    {
        if (atStart_)
            atStart_ = false;
        else
            ++current_;
        return *this;
    }
    BasicPointIterator operator++(int)
    {
        BasicPointIterator old = *this;
        ++*this;
        return old;
    }

    // From point 1 (or from end() when there are no further points) back to
    // the start point, else back by one point. On the start point it stays.
    BasicPointIterator& operator--()
    {
        if (current_ == polyline_->points_.begin())
            atStart_ = true;
        else
            --current_;
        return *this;
    }
    BasicPointIterator operator--(int)
    {
        BasicPointIterator old = *this;
        --*this;
        return old;
    }

    // Equal when both walk the same polyline and stand on the same position:
    // both on the start point, or neither and at the same further point.
    friend bool operator==(const BasicPointIterator& a, const BasicPointIterator& b)
    {
        if (a.polyline_ != b.polyline_)
            return false;
        if (a.atStart_ || b.atStart_)
            return a.atStart_ && b.atStart_;
        return a.current_ == b.current_;
    }

private:
    friend class Polyline;
    friend class BasicPointIterator<true>;

    BasicPointIterator(Owner* polyline, Inner current, bool atStart)
        : polyline_(polyline), current_(current), atStart_(atStart)
    {
    }

    Owner* polyline_ = nullptr;
    // The current further point when not on the start point; on the start
    // point it is the first further point.
    Inner current_{};
    bool atStart_ = false;
};

// Writes "\nPolyline(\n {" and the start point, then ",\n " and each further
// point, then "})\n"; points as "{ x, y }" in the stream's number format.
std::ostream& operator<<(std::ostream& out, const Polyline& polyline);

} // namespace Halvorn
