/*
 * Compares, searches and edits pen strokes in place. A part stores only its end point, so it
 * starts at the point of the part before it or at the stroke's start; Reverse and RestartNear rely
 * on this when they reorder parts. NearestPart gives a position that RestartNear can take as k.
 * Control points in params and in spline data have to follow each change of the geometry, and
 * spline data is detached before it is written.
 */
#include "Paths/PenPartList.h"
#include "Paths/PenSplineData.h"
#include "Paths/PenStrokeArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace Halvorn {

namespace {

using IntPoint = Point<long, 3u>;

// first + last - k over the denominator d, when that holds all three
// exactly and the numerator fits 32 bits.
bool MirroredOver(const PenSplineKnot& first, const PenSplineKnot& last, const PenSplineKnot& k, std::int64_t d,
                  PenSplineKnot& out)
{
    // Gives up on overflow or a remainder, and writes out only on success. With d = 1000, first
    // 0/1, last 1/1 and k 250/1000 the sum is 0 + 1000 - 250, so out is 750/1000.
    std::int64_t sum = 0;
    for (const auto& [q, sign] : {std::pair{first, 1}, std::pair{last, 1}, std::pair{k, -1}}) {
        // numerator * d / denominator, when that is a whole number.
        std::int64_t scaled = 0;
        if (q.denominator == 0 || __builtin_mul_overflow(static_cast<std::int64_t>(q.numerator), d, &scaled) ||
            scaled % q.denominator != 0 || __builtin_add_overflow(sum, sign * (scaled / q.denominator), &sum))
            return false;
    }
    if (sum < INT32_MIN || sum > INT32_MAX || d > INT32_MAX)
        return false;
    out = {static_cast<std::int32_t>(sum), static_cast<std::int32_t>(d)};
    return true;
}

// The knot first + last - k as a fraction: over k's own denominator where
// it can be (so that a spline turned round twice has its knots back as they
// were), else over the smallest denominator of the three, else in
// thousandths.
PenSplineKnot MirroredKnot(const PenSplineKnot& first, const PenSplineKnot& last, const PenSplineKnot& k)
{
    PenSplineKnot out;
    if (k.denominator > 0 && MirroredOver(first, last, k, k.denominator, out))
        return out;
    if (first.denominator > 0 && last.denominator > 0 && k.denominator > 0) {
        const std::int64_t ends = std::lcm(std::int64_t{first.denominator}, std::int64_t{last.denominator});
        // The check on ends keeps the second lcm within 64 bits. For first 0/1, last 1/3 and k
        // 1/4, the denominator 4 fails because 4/3 is not whole; 12 works and gives 0 + 4 - 3, so
        // 1/12.
        if (ends <= INT32_MAX && MirroredOver(first, last, k, std::lcm(ends, std::int64_t{k.denominator}), out))
            return out;
    }
    const auto value = [](const PenSplineKnot& q) { return static_cast<double>(q.numerator) / q.denominator; };
    const double v = value(first) + value(last) - value(k);
    return {Detail::TruncateToInt32(v * 1000.0), 1000};
}

// The spline run backwards: control points with their weights in reverse
// order, the knots mirrored in reverse order.
void ReverseSpline(PenSplineData& spline)
{
    std::reverse(spline.controls.begin(), spline.controls.end());
    if (spline.knots.empty())
        return;
    const PenSplineKnot first = spline.knots.front();
    const PenSplineKnot last = spline.knots.back();
    std::vector<PenSplineKnot> mirrored;
    mirrored.reserve(spline.knots.size());
    // Walking backwards keeps ascending knots ascending: 0, 0, 1, 3, 3 becomes 0, 0, 2, 3, 3, over
    // the same range.
    for (auto it = spline.knots.rbegin(); it != spline.knots.rend(); ++it)
        mirrored.push_back(MirroredKnot(first, last, *it));
    spline.knots = std::move(mirrored);
}

// Applies f to every control point of the part's spline, after giving the
// part its own copy.
template <class F>
void ForSplineControls(PenPart& part, F f)
{
    if (!part.data)
        return;
    // Without this, f would also move the control points of other parts that share the record.
    part.Detach();
    for (PenSplineControl& control : part.data->controls)
        f(control.point);
}

} // namespace

bool PenStroke::operator==(const PenStroke& other) const
{
    if (!(start == other.start) || parts.size() != other.parts.size())
        return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PenPart& a = parts[i];
        const PenPart& b = other.parts[i];
        if (a.type != b.type || !(a.point == b.point) || a.params != b.params)
            return false;
    }
    return true;
}

std::pair<double, std::size_t> PenStroke::NearestPart(const IntPoint& p) const
{
    if (parts.empty())
        return {-1.0, parts.size()};
    if (!IsClosed()) {
        const double ds = SquaredPenDistance(p, start);
        const double de = SquaredPenDistance(p, EndPoint());
        // On a tie the end wins. Both positions suit RestartNear, which reverses an open stroke
        // for a k other than 0.
        if (de > ds)
            return {ds, 0};
        return {de, parts.size()};
    }
    double best = -1.0;
    std::size_t position = parts.size();
    IntPoint from = start;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PenPart& part = parts[i];
        if (part.type == PenLine || part.type == PenArcRadius) {
            const double d = SquaredChordDistance(p, from, part.point);
            // While position is still parts.size(), no candidate has been found, so the first one
            // is taken although best is -1.
            if (position == parts.size() || d < best) {
                best = d;
                position = i;
            }
        }
        // Moves on past skipped part types too, as the next chord begins where this part ends.
        from = part.point;
    }
    return {best, position};
}

void PenStroke::Reverse()
{
    if (parts.empty())
        return;
    const IntPoint oldStart = start;
    start = EndPoint();
    std::reverse(parts.begin(), parts.end());
    // After the reversal parts[i + 1] holds the old start of part i, and going upwards reads it
    // before it is overwritten. A stroke from A over B to C gets the start C and parts ending at B
    // and A.
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i].point = i + 1 < parts.size() ? parts[i + 1].point : oldStart;
    for (PenPart& part : parts) {
        switch (part.type) {
        case PenArcRadius:
            part.params[0] = WrapNegate(part.params[0]);
            break;
        case PenArcCentre:
            part.params[2] = WrapNegate(part.params[2]);
            break;
        case PenBezier3:
            std::swap(part.params[0], part.params[2]);
            std::swap(part.params[1], part.params[3]);
            break;
        case PenSpline:
            if (part.data) {
                part.Detach();
                ReverseSpline(*part.data);
            }
            break;
        default:
            break;
        }
    }
}

void PenStroke::Translate(const IntPoint& v)
{
    start += v;
    boxMin += v;
    boxMax += v;
    for (PenPart& part : parts) {
        part.point += v;
        // Only coordinates move: params[2] of PenArcCentre, the params of PenArcRadius and the
        // spline weights stay as they are.
        switch (part.type) {
        case PenArcCentre:
        case PenBezier2:
            part.params[0] = Detail::WrapAdd(part.params[0], v.x);
            part.params[1] = Detail::WrapAdd(part.params[1], v.y);
            break;
        case PenBezier3:
            part.params[0] = Detail::WrapAdd(part.params[0], v.x);
            part.params[1] = Detail::WrapAdd(part.params[1], v.y);
            part.params[2] = Detail::WrapAdd(part.params[2], v.x);
            part.params[3] = Detail::WrapAdd(part.params[3], v.y);
            break;
        case PenSpline:
            ForSplineControls(part, [&](IntPoint& q) { q += v; });
            break;
        default:
            break;
        }
    }
}

void PenStroke::MirrorX(std::int32_t a)
{
    start.x = MirrorCoordinate(a, start.x);
    // Saved because the next line overwrites it. A box from 10 to 30 mirrored about a = 100 runs
    // from 170 to 190, its lower bound coming from the old upper one.
    const std::int32_t oldMinX = boxMin.x;
    boxMin.x = MirrorCoordinate(a, boxMax.x);
    boxMax.x = MirrorCoordinate(a, oldMinX);
    for (PenPart& part : parts) {
        part.point.x = MirrorCoordinate(a, part.point.x);
        switch (part.type) {
        case PenArcRadius:
            part.params[0] = WrapNegate(part.params[0]);
            break;
        case PenArcCentre:
            part.params[0] = MirrorCoordinate(a, part.params[0]);
            part.params[2] = WrapNegate(part.params[2]);
            break;
        case PenBezier2:
            part.params[0] = MirrorCoordinate(a, part.params[0]);
            break;
        case PenBezier3:
            part.params[0] = MirrorCoordinate(a, part.params[0]);
            part.params[2] = MirrorCoordinate(a, part.params[2]);
            break;
        case PenSpline:
            ForSplineControls(part, [&](IntPoint& q) { q.x = MirrorCoordinate(a, q.x); });
            break;
        default:
            break;
        }
    }
}

void PenStroke::RestartNear(const IntPoint& p, std::size_t k)
{
    if (!IsClosed()) {
        if (k != 0)
            Reverse();
        return;
    }
    // Catches the position after the last part, with which NearestPart reports that a closed
    // stroke has no line or radius arc.
    if (k >= parts.size())
        return;
    const IntPoint a = k == 0 ? start : parts[k - 1].point;
    const IntPoint b = parts[k].point;
    std::size_t first = k;
    IntPoint newStart = a;
    if (!(a == b)) {
        const double bx = static_cast<double>(b.x) - a.x;
        const double by = static_cast<double>(b.y) - a.y;
        const double t = (static_cast<double>(p.x) - a.x) * bx + (static_cast<double>(p.y) - a.y) * by;
        // The quotient places p along the chord, 0 at a and 1 at b. For a = (0,0), b = (10,0) and
        // p = (7,2) it is 70 / 100 = 0.7, so the stroke begins at b.
        if (std::max(0.0, t) / (bx * bx + by * by) >= 0.5) {
            first = k + 1;
            newStart = b;
        }
    }
    // When first equals parts.size(), b is the end of the last part and so already the start of
    // the closed stroke, and the order can stay.
    if (first < parts.size())
        std::rotate(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(first), parts.end());
    start = newStart;
}

// The range must not lie in parts itself, which insert does not allow.
void AppendPenParts(std::vector<PenPart>& parts, std::vector<PenPart>::const_iterator first,
                    std::vector<PenPart>::const_iterator last)
{
    parts.insert(parts.end(), first, last);
}

} // namespace Halvorn
