// Points and vectors: one polymorphic value template over the coordinate type
// and the number of decimal places of the stored unit.
//   Point<double, 0u>  millimetres (all curve code)
//   Point<long, 0u>    whole pixels, two 32-bit integers
//   Point<long, 3u>    1/1000 mm, two 32-bit integers
// The integer instantiations store std::int32_t whatever the width of long,
// and do their arithmetic with 32-bit wrap-around.
#pragma once

#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <type_traits>

namespace Halvorn {

namespace Detail {
template <class T>
struct CoordinateStorage {
    using type = T;
};
template <>
struct CoordinateStorage<long> {
    using type = std::int32_t;
};

// 32-bit wrap-around without signed overflow.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The integer nearest to v, halves away from zero. Outside the 32-bit range
// (or NaN) errno is set to ERANGE and the nearest 32-bit bound (0 for NaN)
// is returned.
std::int32_t RoundToInt32(double v);
// v truncated toward zero, with the same out-of-range rule.
std::int32_t TruncateToInt32(double v);
} // namespace Detail

template <class T, unsigned N>
class PointBase {
public:
    using Coord = typename Detail::CoordinateStorage<T>::type;
    static constexpr bool isInteger = std::is_integral_v<T>;

    Coord x{};
    Coord y{};

    constexpr PointBase() = default;
    constexpr PointBase(Coord px, Coord py) : x(px), y(py) {}
    PointBase(const PointBase&) = default;
    PointBase& operator=(const PointBase&) = default;
    virtual ~PointBase() = default;

    // Euclidean distance in the stored unit.
    virtual double DistanceTo(const PointBase& other) const
    {
        if constexpr (!isInteger) {
            return std::hypot(other.x - x, other.y - y);
        } else if constexpr (N == 3u) {
            // Scaled to mm before squaring so that the squares stay small.
            const double dx = Detail::WrapSub(other.x, x);
            const double dy = Detail::WrapSub(other.y, y);
            const double sum = dx / 1000.0 * dx / 1000.0 + dy / 1000.0 * dy / 1000.0;
            return std::sqrt(sum * 1000.0 * 1000.0);
        } else {
            const double dx = Detail::WrapSub(other.x, x);
            const double dy = Detail::WrapSub(other.y, y);
            return std::sqrt(dx * dx + dy * dy);
        }
    }

    // Both coordinates times the factor. Integer pixels round halves away
    // from zero; a PointBase<long, 3u> object of its own truncates.
    virtual PointBase& operator*=(double factor)
    {
        if constexpr (!isInteger) {
            x *= factor;
            y *= factor;
        } else if constexpr (N == 3u) {
            x = Detail::TruncateToInt32(x * factor);
            y = Detail::TruncateToInt32(y * factor);
        } else {
            x = Detail::RoundToInt32(x * factor);
            y = Detail::RoundToInt32(y * factor);
        }
        return *this;
    }

    virtual PointBase& operator-=(const PointBase& other)
    {
        if constexpr (isInteger) {
            x = Detail::WrapSub(x, other.x);
            y = Detail::WrapSub(y, other.y);
        } else {
            x -= other.x;
            y -= other.y;
        }
        return *this;
    }

    virtual PointBase& operator+=(const PointBase& other)
    {
        if constexpr (isInteger) {
            x = Detail::WrapAdd(x, other.x);
            y = Detail::WrapAdd(y, other.y);
        } else {
            x += other.x;
            y += other.y;
        }
        return *this;
    }

    friend bool operator==(const PointBase& a, const PointBase& b) { return a.x == b.x && a.y == b.y; }
};

template <class T, unsigned N>
class Point : public PointBase<T, N> {
public:
    using Base = PointBase<T, N>;
    using Base::Base;
    using typename Base::Coord;
    constexpr Point() = default;
    constexpr Point(const Base& b) : Base(b.x, b.y) {}
};

// The projection of a point onto the line through a chord: the chord
// parameter (0 at the chord's first end, 1 at its second) and the squared
// distance.
struct ChordProjection {
    double parameter = 0.0;
    double squaredDistance = 0.0;
};

// The direction change between two vectors as 1 - cos(angle); not valid (and
// the largest double) when either vector counts as zero.
struct VectorTurn {
    bool valid = false;
    double turn = 0.0;
};

// Millimetres: a point or vector of the curve code, with the helpers that
// measure points against chords and directions against each other.
template <>
class Point<double, 0u> : public PointBase<double, 0u> {
public:
    using Base = PointBase<double, 0u>;
    using Base::Base;
    constexpr Point() = default;
    constexpr Point(const Base& b) : Base(b.x, b.y) {}

    // Projects p onto the line through the chord a-b. A chord with
    // |ab|^2 < 1e-10 is degenerate: parameter 0 and the squared distance of p
    // from a (0 when |p - a| < 1e-10). Otherwise the squared perpendicular
    // distance from the line; with clampToSegment the squared distance from a
    // (parameter < 0) or b (parameter > 1) instead; with clampParameter the
    // parameter is then clamped to [0, 1].
    static ChordProjection ProjectOntoChord(const Point& a, const Point& b, const Point& p, bool clampParameter,
                                            bool clampToSegment);
    // ProjectOntoChord under the name the path code uses for it.
    static ChordProjection ProjectOntoSegment(const Point& a, const Point& b, const Point& p, bool clampParameter,
                                              bool clampToSegment)
    {
        return ProjectOntoChord(a, b, p, clampParameter, clampToSegment);
    }

    // The squared distance of p from the line through a-b, or the largest
    // double when p projects farther than limit from the chord's middle
    // (|parameter - 0.5| > limit). A degenerate chord counts as parameter 0.5
    // and gives the squared distance from a.
    static double SquaredDistanceToChord(const Point& a, const Point& b, const Point& p, double limit);

    // 1 - cos of the angle from u to v. A vector counts as zero when both its
    // coordinates are below 1e-7 in magnitude; then the turn is not valid.
    static VectorTurn TurnTo(const Point& u, const Point& v);

    // The direction of -v as an angle in [0, 2 pi): arccos(-v.x / |v|),
    // replaced by 2 pi minus that when v.y > 0; 0 for the zero vector.
    static double OppositeAngle(const Point& v);

    // The counter-clockwise angle that turns the direction of u onto that of
    // v, in [0, 2 pi): atan2 of v minus atan2 of u, plus 2 pi when negative.
    // 0 when u and v agree within 1e-12 in both coordinates.
    static double AngleTo(const Point& u, const Point& v);

    // The direction from `from` to `to` in degrees, counter-clockwise from
    // the positive x axis, in (-180, 180]: exactly 90 or -90 when the x
    // difference is 0, 0 or 180 when the y difference is 0, and -9999999
    // when the points coincide.
    static double DirectionDegrees(const Point& from, const Point& to);
};

// Thousandths of a millimetre: scaling rounds halves away from zero.
template <>
class Point<long, 3u> : public PointBase<long, 3u> {
public:
    using Base = PointBase<long, 3u>;
    using Base::Base;
    constexpr Point() = default;
    constexpr Point(const Base& b) : Base(b.x, b.y) {}

    Point& operator*=(double factor) override
    {
        x = Detail::RoundToInt32(x * factor);
        y = Detail::RoundToInt32(y * factor);
        return *this;
    }

    // The centre of the rectangle of two corners: ((x1 + x2) / 2, (y1 + y2) /
    // 2), each rounded half away from zero (the sums taken without overflow).
    static Point CentreOf(const Point& a, const Point& b)
    {
        return {Detail::RoundToInt32((static_cast<double>(a.x) + b.x) * 0.5),
                Detail::RoundToInt32((static_cast<double>(a.y) + b.y) * 0.5)};
    }
};

using Vector = Point<double, 0u>;

// Arithmetic on millimetre points and vectors.
inline Point<double, 0u> operator+(Point<double, 0u> a, const Point<double, 0u>& b)
{
    a += b;
    return a;
}
inline Point<double, 0u> operator-(Point<double, 0u> a, const Point<double, 0u>& b)
{
    a -= b;
    return a;
}
inline Point<double, 0u> operator-(const Point<double, 0u>& a)
{
    return {-a.x, -a.y};
}
inline Point<double, 0u> operator*(const Point<double, 0u>& a, double f)
{
    return {a.x * f, a.y * f};
}
inline Point<double, 0u> operator*(double f, const Point<double, 0u>& a)
{
    return {a.x * f, a.y * f};
}
inline Point<double, 0u> operator/(const Point<double, 0u>& a, double f)
{
    return {a.x / f, a.y / f};
}

// Scalar product, the z component of the cross product, lengths.
inline double Dot(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return a.x * b.x + a.y * b.y;
}
inline double Cross(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    return a.x * b.y - a.y * b.x;
}
inline double SquaredLength(const Point<double, 0u>& a)
{
    return a.x * a.x + a.y * a.y;
}
inline double Length(const Point<double, 0u>& a)
{
    return std::hypot(a.x, a.y);
}

// |a.x - b.x| <= d, |a.y - b.y| <= d and the distance strictly below d: the
// two points touch within the tolerance d.
bool PointsNear(const Point<double, 0u>& a, const Point<double, 0u>& b, double d);

namespace Detail {
// ProjectOntoChord for a chord too short to give a direction.
ChordProjection ProjectOntoChordEnd(const Point<double, 0u>& a, const Point<double, 0u>& p);
} // namespace Detail

// Inline: the samplers measure every point they keep or drop against chords.
inline ChordProjection Point<double, 0u>::ProjectOntoChord(const Point& a, const Point& b, const Point& p,
                                                           bool clampParameter, bool clampToSegment)
{
    const Point ab = b - a;
    const double length2 = SquaredLength(ab);
    if (length2 < 1e-10)
        return Detail::ProjectOntoChordEnd(a, p);

    const Point ap = p - a;
    ChordProjection result;
    result.parameter = Dot(ap, ab) / length2;
    const double cross = Cross(ap, ab);
    result.squaredDistance = cross * cross / length2;
    if (clampToSegment) {
        if (result.parameter < 0.0)
            result.squaredDistance = SquaredLength(ap);
        else if (result.parameter > 1.0)
            result.squaredDistance = SquaredLength(p - b);
    }
    if (clampParameter)
        result.parameter = result.parameter < 0.0 ? 0.0 : result.parameter > 1.0 ? 1.0 : result.parameter;
    return result;
}

// Writes "{ x, y }" in the stream's current number format.
std::ostream& operator<<(std::ostream& out, const Point<double, 0u>& p);

extern template class PointBase<double, 0u>;
extern template class PointBase<long, 0u>;
extern template class PointBase<long, 3u>;

} // namespace Halvorn
