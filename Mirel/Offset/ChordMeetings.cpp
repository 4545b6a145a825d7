#include "Offset/ChordMeetings.h"

#include "Offset/Edge.h"
#include "Offset/EdgeMeeting.h"
#include "Support/FloatMinMax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

namespace Halvorn {

namespace {

using Spot = ChordPiece::Spot;

constexpr double pi = std::numbers::pi;
// The distance bands are widened by this share of the coordinates' size,
// and the angle ranges by this angle, against the rounding of the chord
// points and of the arc cosines.
constexpr double bandMargin = 1e-9;
constexpr double angleMargin = 1e-7;
// The largest error of FastAngle, with room to spare.
constexpr double fastAngleError = 1e-5;
// The largest error of FastArcCos, with room to spare.
constexpr double fastArcCosError = 1e-7;
// Up to this many pieces are paired without sorting them by their boxes.
constexpr std::size_t fewPieces = 32;
// More chord pairs than this for two pieces: the pieces cannot tell.
constexpr std::size_t pairLimit = 4096;
// The ties of an arc worked out from their angle are this many apart; the
// ties between are turned on from the one before, so few that the rounding
// of the turns cannot add up.
constexpr std::int32_t turnsPerAngle = 16;

// A range of chords of one piece, k0 to k1.
struct ChordRange {
    std::int32_t k0 = 0, k1 = -1;
};

// Up to four ranges of one piece, sorted and merged.
struct Window {
    std::array<ChordRange, 4> ranges;
    std::size_t count = 0;

    void Add(std::int32_t k0, std::int32_t k1)
    {
        if (k0 > k1 || count == ranges.size())
            return;
        ranges[count++] = {k0, k1};
    }

    // Sorts the ranges and joins those that overlap or follow each other.
    void Merge()
    {
        for (std::size_t i = 1; i < count; ++i)
            for (std::size_t j = i; j > 0 && ranges[j].k0 < ranges[j - 1].k0; --j)
                std::swap(ranges[j], ranges[j - 1]);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (kept > 0 && ranges[i].k0 <= ranges[kept - 1].k1 + 1)
                ranges[kept - 1].k1 = std::max(ranges[kept - 1].k1, ranges[i].k1);
            else
                ranges[kept++] = ranges[i];
        }
        count = kept;
    }

    std::size_t Chords() const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < count; ++i)
            n += static_cast<std::size_t>(ranges[i].k1 - ranges[i].k0 + 1);
        return n;
    }
};

// The window of all the chords of the piece.
Window AllChords(const ChordPiece& piece)
{
    Window window;
    window.Add(0, piece.chords - 1);
    return window;
}

// The polar angle of (x, y) in [-pi, pi], within fastAngleError of atan2.
[[gnu::always_inline]] inline double FastAngle(double y, double x)
{
    const double ax = std::fabs(x), ay = std::fabs(y);
    const double lo = std::min(ax, ay), hi = std::max(ax, ay);
    if (hi == 0.0)
        return 0.0;
    const double t = lo / hi, t2 = t * t;
    double a = t * (0.99997726 +
                    t2 * (-0.33262347 + t2 * (0.19354346 + t2 * (-0.11643287 + t2 * (0.05265332 + t2 * -0.01172120)))));
    a = ay > ax ? pi / 2.0 - a : a;
    a = x < 0.0 ? pi - a : a;
    return y < 0.0 ? -a : a;
}

// Adds to the window the chords of the bent piece that reach the polar
// angles around its centre in [alpha, beta] (beta - alpha below 2 pi). The
// angle of the piece's start is known within fastAngleError, by which the
// range is widened.
void AddAngles(const ChordPiece& piece, double alpha, double beta, Window& window)
{
    alpha -= angleMargin + fastAngleError;
    beta += angleMargin + fastAngleError;
    const double turn = std::fabs(piece.sweep), perRadian = piece.perRadian;
    const double angle0 = FastAngle(piece.start.y - piece.centre.y, piece.start.x - piece.centre.x);
    double u = piece.sweep > 0.0 ? alpha - angle0 : angle0 - beta;
    const double width = beta - alpha;
    u = RemainderOf(u, 2.0 * pi);
    if (u < 0.0)
        u += 2.0 * pi;
    const std::int32_t last = piece.chords - 1;
    auto add = [&](double from, double to) {
        from = std::max(from, 0.0);
        to = std::min(to, turn);
        if (from > to)
            return;
        // Both are at least 0: the whole part is the truncation.
        const auto k0 = static_cast<std::int32_t>(std::min(from * perRadian, static_cast<double>(last)));
        const auto k1 = static_cast<std::int32_t>(std::min(to * perRadian, static_cast<double>(last)));
        window.Add(std::max(k0, 0), std::max(k1, 0));
    };
    add(u, u + width);
    if (u + width > 2.0 * pi)
        add(u - 2.0 * pi, u + width - 2.0 * pi);
}

// The arc cosine of x in [-1, 1], within fastArcCosError of acos.
[[gnu::always_inline]] inline double FastArcCos(double x)
{
    const double ax = std::fabs(x);
    const double a =
        std::sqrt(1.0 - ax) *
        (1.5707963050 +
         ax * (-0.2145988016 +
               ax * (0.0889789874 +
                     ax * (-0.0501743046 +
                           ax * (0.0308918810 + ax * (-0.0170881256 + ax * (0.0066700901 + ax * -0.0012624911)))))));
    return x < 0.0 ? pi - a : a;
}

// Adds the chords of the bent piece at whose polar angle phi the cosine
// cos(phi - psi) lies in [cLo, cHi], psi being known within the slack.
void AddCosineBand(const ChordPiece& piece, double psi, double cLo, double cHi, double slack, Window& window)
{
    if (cLo > 1.0 || cHi < -1.0 || cLo > cHi)
        return;
    slack += fastArcCosError;
    // A band that reaches a cosine of 1 or -1 is one range of angles round
    // psi or round its opposite.
    if (cHi >= 1.0 && cLo <= -1.0) {
        window.Add(0, piece.chords - 1);
    } else if (cHi >= 1.0 || cLo <= -1.0) {
        // The range of width 2 w round the direction, all the angles where
        // it comes within the margins of a whole turn.
        const double w = cHi >= 1.0 ? FastArcCos(cLo) : pi - FastArcCos(cHi);
        const double middle = cHi >= 1.0 ? psi : psi + pi;
        if (w + slack + angleMargin < pi - angleMargin)
            AddAngles(piece, middle - w - slack, middle + w + slack, window);
        else
            window.Add(0, piece.chords - 1);
    } else {
        const double a = FastArcCos(cHi), b = FastArcCos(cLo);
        AddAngles(piece, psi + a - slack, psi + b + slack, window);
        AddAngles(piece, psi - b - slack, psi - a + slack, window);
    }
}

// The half width of the polar angles round the centre of the bent piece p
// around a point of its circle where another curve, bending by at most
// bending, crosses it at an angle of the given sine: beyond it the band of
// the chords' heights (band) is narrow enough that the other curve stays
// out of it. False where the band is too wide there to tell.
bool CrossingHalfWidth(const ChordPiece& p, double sine, double band, double bending, double& half)
{
    if (!(sine > 0.0))
        return false;
    half = 2.0 * band / (p.radius * sine);
    return !(half * half * bending > band || half > 0.5);
}

// Adds the chords of the bent piece p around the point (x, y) of its
// circle, where the other curve crosses it at an angle of the given sine:
// the polar angles within the half width, and true; false and nothing
// where the band cannot tell (CrossingHalfWidth).
bool AddCrossing(const ChordPiece& p, double x, double y, double sine, double band, double bending, Window& window)
{
    double half = 0.0;
    if (!CrossingHalfWidth(p, sine, band, bending, half))
        return false;
    const double phi = FastAngle(y - p.centre.y, x - p.centre.x);
    AddAngles(p, phi - half - fastAngleError, phi + half + fastAngleError, window);
    return true;
}

// Where the circle of the bent piece p crosses the circle of the bent piece
// q, or the line of the straight piece q.
struct CircleCrossing {
    // Set when the two come nowhere within the band of each other.
    bool apart = false;
    // Set when they cross at two points, given with the sine of the angle
    // between them there times the radius for a line (half the distance of
    // the crossings) and times both radii for two circles (the distance of
    // their centres times half the distance of the crossings).
    bool crosses = false;
    Spot at[2];
    double spread = 0.0;
};

// The circles' crossings: along the line of centres a from p's centre, h
// off it to either side. None for centres within the margin.
[[gnu::always_inline]] inline CircleCrossing CrossCircles(const ChordPiece& p, const ChordPiece& q, double band,
                                                          double margin)
{
    CircleCrossing result;
    const double r = p.radius;
    const double dx = q.centre.x - p.centre.x, dy = q.centre.y - p.centre.y;
    const double d2 = dx * dx + dy * dy;
    // Told on the squares, before any root.
    const double outer = r + q.radius + band, inner = std::fabs(r - q.radius) - band;
    result.apart = d2 > outer * outer || (inner > 0.0 && d2 < inner * inner);
    if (result.apart || !(d2 > margin * margin))
        return result;
    // a and h as shares of d, with one division and one root.
    const double inverse = 1.0 / d2;
    const double a = 0.5 * (d2 + r * r - q.radius * q.radius) * inverse;
    const double h2 = r * r * inverse - a * a;
    if (!(h2 > 0.0))
        return result;
    const double h = std::sqrt(h2);
    const double fx = p.centre.x + a * dx, fy = p.centre.y + a * dy;
    result.crosses = true;
    result.at[0] = {fx - h * dy, fy + h * dx};
    result.at[1] = {fx + h * dy, fy - h * dx};
    result.spread = d2 * h;
    return result;
}

// The crossings of p's circle with q's line: from the foot of the centre
// w along the line either way.
[[gnu::always_inline]] inline CircleCrossing CrossLine(const ChordPiece& p, const ChordPiece& q, double band)
{
    CircleCrossing result;
    const double r = p.radius;
    const double ex = q.end.x - q.start.x, ey = q.end.y - q.start.y;
    const double length = q.span;
    const double mx = ex / length, my = ey / length;
    const double nx = -my, ny = mx;
    const double h = nx * (p.centre.x - q.start.x) + ny * (p.centre.y - q.start.y);
    result.apart = std::fabs(h) > r + band;
    const double w2 = r * r - h * h;
    if (result.apart || !(w2 > 0.0))
        return result;
    const double w = std::sqrt(w2);
    const double fx = p.centre.x - h * nx, fy = p.centre.y - h * ny;
    result.crosses = true;
    result.at[0] = {fx + w * mx, fy + w * my};
    result.at[1] = {fx - w * mx, fy - w * my};
    result.spread = w;
    return result;
}

// The chords of the bent piece p that reach the polar angles round its
// centre that the chords of the bent piece q sweep round q's centre, the
// two centres lying within the margin of each other: a chord lies within
// the sector between its ends, and seen from p's centre q's chords turn by
// less than twice the margin over their least distance from q's centre.
// False, and nothing added, where q comes too near its centre or sweeps
// nearly round it.
bool AddSweptAngles(const ChordPiece& p, const ChordPiece& q, double margin, Window& window)
{
    const double nearest = q.radius - q.sag;
    if (!(nearest > 4.0 * margin))
        return false;
    // q's start angle known within fastAngleError, p's as AddAngles takes
    // it.
    const double slack = 2.0 * margin / nearest + 3.0 * fastAngleError;
    const double angle0 = FastAngle(q.start.y - q.centre.y, q.start.x - q.centre.x);
    const double from = q.sweep > 0.0 ? angle0 : angle0 + q.sweep;
    if (!(std::fabs(q.sweep) + 2.0 * slack < 2.0 * pi - 4.0 * angleMargin))
        return false;
    AddAngles(p, from - slack, from + std::fabs(q.sweep) + slack, window);
    return true;
}

// The chords of the bent piece p that can meet the chords of the piece q.
// Where the two curves cross at a clear angle, the chords near the
// crossings; where they come near each other without, or cross at a small
// angle, the angles where the band of the chords' heights holds both. Two
// arcs of about one circle give all of p's chords; swept is set when only
// those that reach the angles q sweeps round the common centre were taken
// (AddSweptAngles), all of them being the others.
Window WindowOn(const ChordPiece& p, const ChordPiece& q, double margin, bool& swept)
{
    swept = false;
    Window window;
    const double band = p.sag + q.sag + margin;
    const double r = p.radius;
    const CircleCrossing crossing = q.Bent() ? CrossCircles(p, q, band, margin) : CrossLine(p, q, band);
    if (crossing.apart)
        return window;
    if (crossing.crosses) {
        const double bending = q.Bent() ? r * (1.0 + r / q.radius) : r;
        const double sine = crossing.spread / (q.Bent() ? r * q.radius : r);
        Window crossings;
        if (AddCrossing(p, crossing.at[0].x, crossing.at[0].y, sine, band, bending, crossings) &&
            AddCrossing(p, crossing.at[1].x, crossing.at[1].y, sine, band, bending, crossings)) {
            crossings.Merge();
            return crossings;
        }
    }
    if (q.Bent()) {
        // p's points Y on its circle whose distance from q's centre lies
        // within [rq - sag q - band, rq + band]: q's chords lie between its
        // circle and the one lower by their height, p's within its height
        // of Y.
        const double dx = q.centre.x - p.centre.x, dy = q.centre.y - p.centre.y;
        const double d2 = dx * dx + dy * dy, d = std::sqrt(d2);
        const double lo = std::max(q.radius - band, 0.0), hi = q.radius + band;
        if (d <= margin) {
            if (r >= lo && r <= hi) {
                swept = AddSweptAngles(p, q, margin, window);
                if (!swept)
                    window.Add(0, p.chords - 1);
                window.Merge();
            }
            return window;
        }
        const double twice = 2.0 * r * d;
        const double inverse = 1.0 / twice;
        AddCosineBand(p, FastAngle(dy, dx), (r * r + d2 - hi * hi) * inverse, (r * r + d2 - lo * lo) * inverse,
                      fastAngleError, window);
    } else {
        // p's points Y whose distance from q's line is at most the band.
        const double ex = q.end.x - q.start.x, ey = q.end.y - q.start.y;
        const double length = q.span;
        const double nx = -ey / length, ny = ex / length;
        const double h = nx * (p.centre.x - q.start.x) + ny * (p.centre.y - q.start.y);
        AddCosineBand(p, FastAngle(ny, nx), (-band - h) / r, (band - h) / r, fastAngleError, window);
    }
    window.Merge();
    return window;
}

// Where two chords meet, as MeetEdges gives it: the ends of the stretch along
// each chord as parameters, and whether each chord runs against the path (its
// parameters then run from its later end). Plain numbers, written only for a
// meeting, so that a test of two chords that do not meet writes nothing.
struct Contact {
    double a0, a1, b0, b1;
    bool reversedA, reversedB;
};

// A chord as the intersection tables cut it: bottom end first, a
// horizontal one from its end with the larger x; its slope as SlopeOf
// gives it. An edge kind for MeetEdgeEnds.
struct Cut {
    Spot bottom, top;
    double slope = HorizontalSlope;
    bool reversed = false;

    bool IsHorizontal() const { return slope == HorizontalSlope; }
    double XAt(double y) const { return EdgeXAt(bottom, top, slope, y); }
};

Cut CutOf(const Spot& from, const Spot& to)
{
    Cut cut{from, to};
    if (cut.bottom.y > cut.top.y) {
        std::swap(cut.bottom, cut.top);
        cut.reversed = true;
    }
    cut.slope = SlopeOf(cut.top.x - cut.bottom.x, cut.top.y - cut.bottom.y);
    if (cut.IsHorizontal() && cut.bottom.x < cut.top.x) {
        std::swap(cut.bottom, cut.top);
        cut.reversed = !cut.reversed;
    }
    return cut;
}

// MeetChords for chords that neither clearly cross nor lie clearly apart:
// MeetEdgeEnds on the chords as the sweep takes them. Out of line, so that
// the test of every pair of chords does not carry the room of the few that
// come here.
[[gnu::noinline]] bool MeetTouching(const Spot& a0, const Spot& a1, const Spot& b0, const Spot& b1, bool adjacent,
                                    Contact& contact)
{
    const Cut ca = CutOf(a0, a1), cb = CutOf(b0, b1);
    const bool bEnters = cb.bottom.y >= ca.bottom.y;
    const Cut& entering = bEnters ? cb : ca;
    const Cut& active = bEnters ? ca : cb;
    const double t = entering.bottom.y;
    if (t > active.top.y)
        return false;
    double y = 0.0;
    Interval onActive, onEntering;
    if (!MeetEdgeEnds(entering, entering.bottom.x, active, active.XAt(t), t, adjacent, y, onActive, onEntering))
        return false;
    const Interval& onA = bEnters ? onActive : onEntering;
    const Interval& onB = bEnters ? onEntering : onActive;
    contact = {onA.Lower(), onA.Upper(), onB.Lower(), onB.Upper(), ca.reversed, cb.reversed};
    return true;
}

// The sides of the ends of the chord b0-b1 of the line through a0-a1 (the
// cross products), and the least magnitude that is clearly off the line.
struct Sides {
    double first, second, limit;

    bool OneSide() const { return (first > limit && second > limit) || (first < -limit && second < -limit); }
    bool BothSides() const { return (first > limit && second < -limit) || (first < -limit && second > limit); }
};

Sides SidesOf(const Spot& a0, const Spot& a1, const Spot& b0, const Spot& b1, double margin)
{
    const double dx = a1.x - a0.x, dy = a1.y - a0.y;
    return {dx * (b0.y - a0.y) - dy * (b0.x - a0.x), dx * (b1.y - a0.y) - dy * (b1.x - a0.x),
            margin * (std::fabs(dx) + std::fabs(dy))};
}

// Whether the chords a and b that follow each other clearly turn at their
// joint: then they do not meet.
[[gnu::always_inline]] inline bool ClearlyTurning(const Spot& a0, const Spot& a1, const Spot& b0, const Spot& b1,
                                                  double margin)
{
    const double d1x = a1.x - a0.x, d1y = a1.y - a0.y, d2x = b1.x - b0.x, d2y = b1.y - b0.y;
    const double turn = d1x * d2y - d1y * d2x;
    return std::fabs(turn) > margin * (std::fabs(d1x) + std::fabs(d1y) + std::fabs(d2x) + std::fabs(d2y));
}

// How the sweep of the intersection tables finds the chords a (earlier on
// the path) and b to meet: the one whose bottom lies higher enters the
// sweep at its bottom level and is tested against the other, which is
// active there, by MeetEdges. neighbours tells that one follows the other
// on the path. Built into the test of each pair of chords, which runs for
// every pair whose pieces' boxes meet. True, with the contact, where they
// meet; false, and the contact untouched, where not.
[[gnu::always_inline]] inline bool MeetChords(const Spot& a0, const Spot& a1, const Spot& b0, const Spot& b1,
                                              bool neighbours, double margin, Contact& contact)
{
    // Neighbours meet only along a stretch: not when they clearly turn. Told
    // first, as nothing below finds them to meet otherwise: they share an
    // end, which lies on both lines, so neither crosses the other clearly.
    if (neighbours && ClearlyTurning(a0, a1, b0, b1, margin))
        return false;
    if (std::max(a0.x, a1.x) < std::min(b0.x, b1.x) || std::max(b0.x, b1.x) < std::min(a0.x, a1.x) ||
        std::max(a0.y, a1.y) < std::min(b0.y, b1.y) || std::max(b0.y, b1.y) < std::min(a0.y, a1.y))
        return false;
    // Clearly apart: then the sweep's arithmetic cannot find them to meet.
    const Sides ofB = SidesOf(a0, a1, b0, b1, margin);
    if (ofB.OneSide())
        return false;
    const Sides ofA = SidesOf(b0, b1, a0, a1, margin);
    if (ofA.OneSide())
        return false;
    // Clearly crossing: the sweep finds them to cross at this point, up to
    // rounding; the fractions are along each chord in path order.
    if (ofB.BothSides() && ofA.BothSides()) {
        const double s = ofA.first / (ofA.first - ofA.second), t = ofB.first / (ofB.first - ofB.second);
        contact = {s, s, t, t, false, false};
        return true;
    }
    return MeetTouching(a0, a1, b0, b1, neighbours, contact);
}

// The chords of the bent piece within the half width of the polar angle of
// the point round its centre, as AddAngles takes them; none where the angle
// lies outside the piece's sweep by more than the half width. The sweep and
// twice the half width stay below a whole turn.
ChordRange ChordsAround(const ChordPiece& piece, const Spot& point, double half)
{
    half += fastAngleError + angleMargin;
    const double sx = piece.start.x - piece.centre.x, sy = piece.start.y - piece.centre.y;
    const double vx = point.x - piece.centre.x, vy = point.y - piece.centre.y;
    const double cross = sx * vy - sy * vx, dot = sx * vx + sy * vy;
    // From the start in the sense of the sweep, in [-half, 2 pi - half).
    double u = FastAngle(piece.sweep < 0.0 ? -cross : cross, dot);
    if (u < -half)
        u += 2.0 * pi;
    const double turn = std::fabs(piece.sweep), perRadian = piece.perRadian;
    if (u - half > turn)
        return {};
    const double last = static_cast<double>(piece.chords - 1);
    // Both ends are at least 0 (u + half is): the whole parts are the
    // truncations.
    return {static_cast<std::int32_t>(std::min(std::max(u - half, 0.0) * perRadian, last)),
            static_cast<std::int32_t>(std::min(std::min(u + half, turn) * perRadian, last))};
}

// Whether the point lies off the box of the bent piece by more than its
// radius times the angle: then it lies more than that angle round the
// centre from every point of the arc, as a chord is never longer than its
// arc.
bool BeyondBox(const ChordPiece& piece, const Spot& point, double angle)
{
    const double reach = piece.radius * angle;
    return (point.x < piece.lower.x - reach) | (point.x > piece.upper.x + reach) | (point.y < piece.lower.y - reach) |
           (point.y > piece.upper.y + reach);
}

// Whether the point, where a curve crosses the line of the straight piece,
// lies off the piece by more than the reach along the line of the band round
// the crossing (the band over the sine of the angle they cross at, twice).
bool OffStraight(const ChordPiece& piece, const Spot& point, double bandReach, double margin)
{
    const double ex = piece.end.x - piece.start.x, ey = piece.end.y - piece.start.y;
    const double length2 = ex * ex + ey * ey;
    const double along = (point.x - piece.start.x) * ex + (point.y - piece.start.y) * ey;
    const double reach = (bandReach + margin) * piece.span;
    return along < -reach || along > length2 + reach;
}

// Whether the box of the piece lies inside the circle of the bent piece
// lowered by the band, or outside it by more than the band: then none of
// its chords meets a chord of the bent piece, which lies between its circle
// and the circle lowered by the chords' height.
bool BoxClearOfCircle(const ChordPiece& bent, const ChordPiece& piece, double band)
{
    const double cx = bent.centre.x, cy = bent.centre.y;
    // The box's corner farthest from the centre, and its point nearest.
    const double fx = std::max(std::fabs(piece.lower.x - cx), std::fabs(piece.upper.x - cx));
    const double fy = std::max(std::fabs(piece.lower.y - cy), std::fabs(piece.upper.y - cy));
    const double nx = std::max(std::max(piece.lower.x - cx, cx - piece.upper.x), 0.0);
    const double ny = std::max(std::max(piece.lower.y - cy, cy - piece.upper.y), 0.0);
    const double inner = bent.radius - band, outer = bent.radius + band;
    return (inner > 0.0 && fx * fx + fy * fy < inner * inner) || nx * nx + ny * ny > outer * outer;
}

// A piece by the left side of its box.
struct LeftSide {
    double x;
    std::size_t piece;
};

class Finder {
public:
    Finder(const ChordedPath& path, bool closed, std::vector<ChordMeeting>& meetings, std::vector<Spot>& ties,
           std::vector<unsigned char>& worked)
        : pieces_(path.Pieces()), ties_(ties), worked_(worked), closed_(closed), lastChord_(path.EntryCount() - 2),
          meetings_(meetings)
    {
        margin_ = bandMargin * (1.0 + path.Reach());
    }

    // Whether two arcs of one circle were compared only where their sweeps
    // meet (Run then ends at the first meeting).
    bool AlongCircles() const { return alongCircles_; }

    bool Run()
    {
        const std::size_t n = pieces_.size();
        if (n <= fewPieces)
            return RunOverAllPairs();
        // The pieces by the left side of their boxes, each with that side
        // beside it, so that the sort reads no piece.
        thread_local std::vector<LeftSide> order;
        thread_local std::vector<std::size_t> open;
        if (order.size() < n) {
            order.resize(n);
            open.resize(n);
        }
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (!pieces_[i].empty)
                order[count++] = {pieces_[i].lower.x, i};
        std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                  [](const LeftSide& a, const LeftSide& b) { return a.x < b.x; });
        // The pieces open at the left side of the one looked at: the first
        // openCount of open.
        std::size_t openCount = 0;
        for (std::size_t o = 0; o < count; ++o) {
            const std::size_t i = order[o].piece;
            const ChordPiece& piece = pieces_[i];
            std::size_t kept = 0;
            for (std::size_t k = 0; k < openCount; ++k) {
                const std::size_t j = open[k];
                const ChordPiece& other = pieces_[j];
                if (other.upper.x < piece.lower.x)
                    continue;
                open[kept++] = j;
                if (other.upper.y < piece.lower.y || piece.upper.y < other.lower.y)
                    continue;
                if (!(i < j ? Pair(i, j) : Pair(j, i)))
                    return false;
                // Told along circles, the first meeting is all there is
                // to tell.
                if (alongCircles_ && !meetings_.empty())
                    return true;
            }
            open[kept] = i;
            openCount = kept + 1;
        }
        return true;
    }

private:
    // Run for a few pieces: every two whose boxes meet, in the order of the
    // pieces, which costs less than sorting them. The boxes are read from a
    // list of their own, that of an empty piece turned inside out so that it
    // meets none.
    bool RunOverAllPairs()
    {
        struct Box {
            double left, bottom, right, top;
        };
        constexpr double infinity = std::numeric_limits<double>::infinity();
        const std::size_t n = pieces_.size();
        Box boxes[fewPieces];
        for (std::size_t i = 0; i < n; ++i) {
            const ChordPiece& piece = pieces_[i];
            boxes[i] = piece.empty ? Box{infinity, infinity, -infinity, -infinity}
                                   : Box{piece.lower.x, piece.lower.y, piece.upper.x, piece.upper.y};
        }
        for (std::size_t i = 0; i < n; ++i) {
            const Box a = boxes[i];
            std::size_t j = i + 1;
            // The boxes of two pieces that follow each other hold their
            // joint: they meet unless one is empty (turned inside out).
            if (j < n && n > 2 && a.left <= a.right && boxes[j].left <= boxes[j].right) {
                if (!FollowingPair(i))
                    return false;
                if (alongCircles_ && !meetings_.empty())
                    return true;
                ++j;
            }
            for (; j < n; ++j) {
                const Box& b = boxes[j];
                // All four sides compared, with one branch on the outcome,
                // which follows no pattern the processor could foretell.
                if ((b.right < a.left) | (a.right < b.left) | (b.top < a.bottom) | (a.top < b.bottom))
                    continue;
                if (!Pair(i, j))
                    return false;
                if (alongCircles_ && !meetings_.empty())
                    return true;
            }
        }
        return true;
    }

    // The chords of the pieces p (earlier) and q near each other, tested
    // against each other.
    bool Pair(std::size_t pk, std::size_t qk)
    {
        const ChordPiece& p = pieces_[pk];
        const ChordPiece& q = pieces_[qk];
        // Whether either is bent, told with one branch.
        const bool pBent = p.Bent(), qBent = q.Bent();
        if (!(pBent | qBent)) {
            TestFollowing(p.start, p.end, p.firstEntry, pk, q.start, q.end, q.firstEntry, qk);
            return true;
        }
        return BentPair(pk, qk);
    }

    // Pair for pieces of which at least one is bent.
    bool BentPair(std::size_t pk, std::size_t qk)
    {
        const ChordPiece& p = pieces_[pk];
        const ChordPiece& q = pieces_[qk];
        const bool follows = qk == pk + 1, wraps = closed_ && pk == 0 && qk + 1 == pieces_.size();
        const bool neighbours = follows || wraps;
        if (!neighbours && Crossings(pk, qk))
            return true;
        if (follows != wraps && JointOnly(follows ? p : q, follows ? q : p))
            return true;
        if (follows != wraps && ShortStraightAtJoint(follows ? p : q, follows ? q : p)) {
            // Only the two chords at the joint can meet.
            if (follows)
                TestFollowing(BeforeEnd(p), p.end, p.firstEntry + static_cast<std::size_t>(p.chords - 1), pk, q.start,
                              AfterStart(q), q.firstEntry, qk);
            else
                TestFollowing(p.start, AfterStart(p), p.firstEntry, pk, BeforeEnd(q), q.end,
                              q.firstEntry + static_cast<std::size_t>(q.chords - 1), qk);
            return true;
        }
        return WindowPair(pk, qk);
    }

    // Pair for the piece pk and the one that follows it, neither the last
    // piece nor the first of a path of two.
    bool FollowingPair(std::size_t pk)
    {
        const std::size_t qk = pk + 1;
        const ChordPiece& p = pieces_[pk];
        const ChordPiece& q = pieces_[qk];
        // Whether either is bent, told with one branch.
        const bool pBent = p.Bent(), qBent = q.Bent();
        if (!(pBent | qBent)) {
            TestFollowing(p.start, p.end, p.firstEntry, pk, q.start, q.end, q.firstEntry, qk);
            return true;
        }
        if (JointOnly(p, q))
            return true;
        if (ShortStraightAtJoint(p, q)) {
            TestFollowing(BeforeEnd(p), p.end, p.firstEntry + static_cast<std::size_t>(p.chords - 1), pk, q.start,
                          AfterStart(q), q.firstEntry, qk);
            return true;
        }
        // An arc and a straight piece turning sharply at their joint are
        // tested near the crossings of the circle and the line, one of them
        // the joint, as pieces apart are, and in windows where those cannot
        // tell.
        if (p.Bent() != q.Bent() && Crossings(pk, qk))
            return true;
        return WindowPair(pk, qk);
    }

    // The chords of the pieces p (earlier) and q (at least one of them
    // bent) in windows round where each can come near the other, tested
    // against each other.
    bool WindowPair(std::size_t pk, std::size_t qk)
    {
        const ChordPiece& p = pieces_[pk];
        const ChordPiece& q = pieces_[qk];
        Window onP, onQ;
        bool sweptP = false, sweptQ = false;
        if (p.Bent())
            onP = WindowOn(p, q, margin_, sweptP);
        else
            onP.Add(0, 0);
        if (onP.count == 0 && !sweptP)
            return true;
        if (q.Bent())
            onQ = WindowOn(q, p, margin_, sweptQ);
        else
            onQ.Add(0, 0);
        if (sweptP || sweptQ) {
            // Arcs of one circle: all their chords are compared while they
            // are few enough; else those where their sweeps meet, and the
            // search tells no more than whether chords meet.
            const std::size_t allP = sweptP ? static_cast<std::size_t>(p.chords) : onP.Chords();
            const std::size_t allQ = sweptQ ? static_cast<std::size_t>(q.chords) : onQ.Chords();
            if (allP * allQ > pairLimit) {
                alongCircles_ = true;
            } else {
                if (sweptP)
                    onP = AllChords(p);
                if (sweptQ)
                    onQ = AllChords(q);
            }
            if (onP.count == 0)
                return true;
        }
        if (onQ.count == 0)
            return true;
        if (onP.Chords() * onQ.Chords() > pairLimit)
            return false;

        // The points of q's ranges, each range's from its first chord's
        // start to its last chord's end.
        thread_local std::vector<Spot> qPoints;
        qPoints.clear();
        for (std::size_t wq = 0; wq < onQ.count; ++wq) {
            const ChordRange& rq = onQ.ranges[wq];
            for (std::int32_t k = rq.k0; k <= rq.k1 + 1; ++k)
                qPoints.push_back(Point(q, k));
        }
        for (std::size_t wp = 0; wp < onP.count; ++wp) {
            const ChordRange& rp = onP.ranges[wp];
            Spot a0 = Point(p, rp.k0);
            for (std::int32_t kp = rp.k0; kp <= rp.k1; ++kp) {
                const Spot a1 = Point(p, kp + 1);
                const std::size_t ep = p.firstEntry + static_cast<std::size_t>(kp);
                std::size_t at = 0;
                for (std::size_t wq = 0; wq < onQ.count; ++wq) {
                    const ChordRange& rq = onQ.ranges[wq];
                    for (std::int32_t kq = rq.k0; kq <= rq.k1; ++kq, ++at)
                        Test(a0, a1, ep, pk, qPoints[at], qPoints[at + 1], q.firstEntry + static_cast<std::size_t>(kq),
                             qk);
                    ++at;
                }
                a0 = a1;
            }
        }
        return true;
    }

    // Whether the chords of the piece a and of the piece b that follows it
    // (at least one of them bent) lie in two wedges from their joint so far
    // apart that they come together only at the joint: the chords of an arc
    // lie in the wedge from the joint between its tangent there and the
    // direction of its far end, as wide as half its sweep. Then none meet:
    // the two chords at the joint leave it at least the wedges' gap apart,
    // so they share the joint alone, and neighbours meet only along a
    // stretch.
    bool JointOnly(const ChordPiece& a, const ChordPiece& b) const
    {
        const Spot& joint = a.end;
        if (!(joint.x == b.start.x && joint.y == b.start.y))
            return false;
        // A wedge by a vector along its middle, of any length, and its half
        // width: the angles come from FastAngle, which reads only the
        // directions of its vectors, so none is made a unit vector.
        struct Wedge {
            double x = 0.0, y = 0.0, half = 0.0;
        };
        // The wedge of a piece from the joint: towards its far end, and for
        // an arc from its tangent at the joint (pointing into the piece) on,
        // as the chorded path holds it.
        auto wedge = [&joint](const ChordPiece& piece, const Spot& far, bool atEnd, Wedge& w) {
            // The far end apart from the joint: the distance between the
            // piece's ends, taken from the same differences, is not 0.
            if (!(piece.span > 0.0))
                return false;
            if (!piece.Bent()) {
                w.x = far.x - joint.x;
                w.y = far.y - joint.y;
                return true;
            }
            if (!(atEnd ? piece.endWedgeClear : piece.startWedgeClear))
                return false;
            // The chord of an arc leaves its end at half the sweep from the
            // tangent there: the wedge is half as wide each way.
            const Spot& middle = atEnd ? piece.endWedge : piece.startWedge;
            w.half = 0.25 * std::fabs(piece.sweep) + fastAngleError;
            w.x = middle.x;
            w.y = middle.y;
            return true;
        };
        Wedge wa, wb;
        if (!wedge(a, a.start, true, wa) || !wedge(b, b.end, false, wb))
            return false;
        // The wedges' gap, wide enough that the chords away from the joint
        // lie clearly apart from the other piece's chords.
        const double shortest = std::min(a.chordLength, b.chordLength);
        if (!(shortest > 0.0))
            return false;
        const double gap = 1e-4 + 64.0 * margin_ / shortest;
        const double needed = wa.half + wb.half + gap + fastAngleError;
        const double dot = wa.x * wb.x + wa.y * wb.y;
        // Middles more than a right angle apart (the usual joint, where the
        // pieces leave it about opposite ways) clear wedges narrow enough
        // without their angle.
        if (dot < 0.0 && needed < pi / 2.0 - 1e-3)
            return true;
        return FastAngle(std::fabs(wa.x * wb.y - wa.y * wb.x), dot) > needed;
    }

    // Whether of the piece a and the piece b that follows it, one is an arc
    // of at most a half turn cut into several chords and the other a
    // straight piece so short that only the two chords at their joint can
    // meet, such as the piece of a rounding's length that a corner join
    // leaves between two arcs: every other chord of an arc of at most a
    // half turn keeps its line at least its chord length times the sine of
    // its step from the joint, with the joint on its inner side, so the
    // straight piece lies clearly on one side of all of them.
    bool ShortStraightAtJoint(const ChordPiece& a, const ChordPiece& b) const
    {
        const Spot& joint = a.end;
        if (a.Bent() == b.Bent() || !(joint.x == b.start.x && joint.y == b.start.y))
            return false;
        const ChordPiece& arc = a.Bent() ? a : b;
        if (!(std::fabs(arc.sweep) <= pi))
            return false;
        // The straight piece's length.
        const double length = (a.Bent() ? b : a).span;
        const double clear = arc.chordLength * std::sin(std::fabs(arc.step));
        return length + 4.0 * margin_ < 0.25 * clear;
    }

    // The chords of the pieces p (earlier, at pk) and q (at qk), at least
    // one of them bent, tested only near the crossings of their curves,
    // found in closed form: true, with the meetings added, where the curves
    // cross at angles that tell where all the chords' meetings lie; else
    // false and nothing added.
    bool Crossings(std::size_t pk, std::size_t qk)
    {
        const ChordPiece& p = pieces_[pk];
        const ChordPiece& q = pieces_[qk];
        const double band = p.sag + q.sag + margin_;
        const ChordPiece& arc = p.Bent() ? p : q;
        const ChordPiece& other = p.Bent() ? q : p;
        // A straight piece clear of the arc's circle is told before their
        // crossings are worked out.
        if (!other.Bent() && BoxClearOfCircle(arc, other, band))
            return true;
        const CircleCrossing crossing = other.Bent() ? CrossCircles(p, q, band, margin_) : CrossLine(arc, other, band);
        if (crossing.apart)
            return true;
        if (!crossing.crosses)
            return false;
        // CrossingHalfWidth with one division: the half widths are
        // 2 band / (r sine), which is t for the arc that crosses a line and t
        // times the other radius for two circles, whose tests of bending
        // come to one.
        if (!(crossing.spread > 0.0))
            return false;
        const double t = 2.0 * band / crossing.spread;
        double halfP = 0.0, halfQ = 0.0;
        if (other.Bent()) {
            halfP = t * q.radius;
            halfQ = t * p.radius;
            if (t * t * p.radius * q.radius * (p.radius + q.radius) > band || halfP > 0.5 || halfQ > 0.5)
                return false;
        } else {
            if (t * t * arc.radius > band || t > 0.5)
                return false;
            (p.Bent() ? halfP : halfQ) = t;
        }
        // A window round the end of a piece that nearly closes its circle
        // would hold chords at both its ends.
        const double whole = 2.0 * pi - 4.0 * (fastAngleError + angleMargin);
        if ((p.Bent() && std::fabs(p.sweep) + 2.0 * halfP >= whole) ||
            (q.Bent() && std::fabs(q.sweep) + 2.0 * halfQ >= whole))
            return false;
        // The chords near each crossing on either piece (a straight piece
        // is its one chord, unless the crossing lies clearly off it).
        auto around = [&](const ChordPiece& piece, const Spot& at, double half) {
            if (piece.Bent())
                return ChordsAround(piece, at, half);
            return OffStraight(piece, at, t * arc.radius, margin_) ? ChordRange{} : ChordRange{0, 0};
        };
        // A crossing off a bent piece's box by more than the reach of its
        // window has no chords near it: that is settled before the angles
        // round the centre are. One with no chords near it on one piece
        // needs none of the other's.
        auto off = [&](const ChordPiece& piece, const Spot& at, double half) {
            return piece.Bent() && BeyondBox(piece, at, half + 2.0 * fastAngleError + angleMargin);
        };
        // A straight piece's test is the cheapest: it goes first, before
        // the arc's box.
        ChordRange onP[2], onQ[2];
        for (int c = 0; c < 2; ++c) {
            const Spot& at = crossing.at[c];
            if (!q.Bent()) {
                onQ[c] = around(q, at, halfQ);
                if (onQ[c].k0 <= onQ[c].k1 && !off(p, at, halfP))
                    onP[c] = around(p, at, halfP);
            } else if (!p.Bent()) {
                onP[c] = around(p, at, halfP);
                if (onP[c].k0 <= onP[c].k1 && !off(q, at, halfQ))
                    onQ[c] = around(q, at, halfQ);
            } else if (!off(p, at, halfP) && !off(q, at, halfQ)) {
                onP[c] = around(p, at, halfP);
                if (onP[c].k0 <= onP[c].k1)
                    onQ[c] = around(q, at, halfQ);
            }
        }
        // Windows of the two crossings that touch on a piece would let a
        // chord near one meet a chord near the other: the windows tell.
        auto apart = [](const ChordRange& a, const ChordRange& b) {
            return a.k0 > a.k1 || b.k0 > b.k1 || a.k1 + 1 < b.k0 || b.k1 + 1 < a.k0;
        };
        const bool meet0 = onP[0].k0 <= onP[0].k1 && onQ[0].k0 <= onQ[0].k1;
        const bool meet1 = onP[1].k0 <= onP[1].k1 && onQ[1].k0 <= onQ[1].k1;
        if (meet0 && meet1 && (!apart(onP[0], onP[1]) || !apart(onQ[0], onQ[1])))
            return false;
        for (int c = 0; c < 2; ++c) {
            if (!(c == 0 ? meet0 : meet1))
                continue;
            // Each chord's second tie is the next one's first.
            Spot a0 = Point(p, onP[c].k0);
            for (std::int32_t kp = onP[c].k0; kp <= onP[c].k1; ++kp) {
                const Spot a1 = Point(p, kp + 1);
                const std::size_t ep = p.firstEntry + static_cast<std::size_t>(kp);
                Spot b0 = Point(q, onQ[c].k0);
                for (std::int32_t kq = onQ[c].k0; kq <= onQ[c].k1; ++kq) {
                    const Spot b1 = Point(q, kq + 1);
                    Test(a0, a1, ep, pk, b0, b1, q.firstEntry + static_cast<std::size_t>(kq), qk);
                    b0 = b1;
                }
                a0 = a1;
            }
        }
        return true;
    }

    // Tests the chord ep of the piece pk against the chord eq of the later
    // piece qk (so ep < eq), each from its first point to its second in path
    // order.
    void Test(const Spot& p0, const Spot& p1, std::size_t ep, std::size_t pk, const Spot& q0, const Spot& q1,
              std::size_t eq, std::size_t qk)
    {
        const bool neighbours = eq == ep + 1 || (closed_ && ep == 0 && eq == lastChord_);
        Contact meet;
        if (MeetChords(p0, p1, q0, q1, neighbours, margin_, meet))
            meetings_.push_back({ep, Interval(meet.a0, meet.a1), meet.reversedA, eq, Interval(meet.b0, meet.b1),
                                 meet.reversedB, pk, qk, p0, p1, q0, q1});
    }

    // Test for chords that mostly follow each other: those that clearly turn
    // are told without a call.
    [[gnu::always_inline]] void TestFollowing(const Spot& p0, const Spot& p1, std::size_t ep, std::size_t pk,
                                              const Spot& q0, const Spot& q1, std::size_t eq, std::size_t qk)
    {
        const bool neighbours = eq == ep + 1 || (closed_ && ep == 0 && eq == lastChord_);
        if (neighbours && ClearlyTurning(p0, p1, q0, q1, margin_))
            return;
        Test(p0, p1, ep, pk, q0, q1, eq, qk);
    }

    // Tie k of the piece. The inner ties of an arc are worked out at their
    // first use, with those between it and the nearest tie known before it
    // (WorkOutTies), so that the few chords round a crossing cost no more
    // than the turns to them, and kept.
    Spot Point(const ChordPiece& piece, std::int32_t k)
    {
        if (k <= 0)
            return piece.start;
        if (k >= piece.chords)
            return piece.end;
        // More than one chord: the piece is bent.
        const std::size_t g = piece.firstTie + static_cast<std::size_t>(k);
        if (!worked_[g])
            WorkOutTies(piece, k);
        return ties_[g];
    }

    // Tie 1 and the tie before the end of the piece, as Point gives them,
    // without looking them up: the start turned on once, the end turned
    // back once (for two chords, the start turned on once).
    static Spot AfterStart(const ChordPiece& piece)
    {
        return piece.chords <= 1 ? piece.end : piece.Turned(piece.start);
    }
    static Spot BeforeEnd(const ChordPiece& piece)
    {
        if (piece.chords <= 1)
            return piece.start;
        return piece.chords == 2 ? piece.Turned(piece.start) : piece.TurnedBack(piece.end);
    }

    // The ties 1 ... (this less 1) of a bent piece of n chords that are
    // turned on from its start.
    static std::int32_t NearStartTies(std::int32_t n)
    {
        // The first k from 1 on that reaches turnsPerAngle or passes n - k.
        return std::min(turnsPerAngle, std::max(n, std::int32_t{0}) / 2 + 1);
    }

    // Works out tie k of the bent piece, and the ties between it and the
    // nearest one worked out before it in its run, and marks them worked
    // out. A tie fewer than turnsPerAngle ties from an end (the start when
    // both are) is that end turned on tie by tie; the others lie in blocks
    // of the ties from a multiple of turnsPerAngle on, the first from its
    // angle and the others each turned on from the one before. So the ties
    // near the ends cost no angle, the rounding of the turns cannot add up,
    // and each tie comes out the same whichever tie is asked for first: a
    // tie is always the same turns of the same point. The ties of a run are
    // worked out in order from its first (tie 1, a block's first, or the
    // one before the end), so the run's first holds how many of them are
    // worked out instead of a flag, and the nearest known needs no scan.
    void WorkOutTies(const ChordPiece& piece, std::int32_t k)
    {
        Spot* tie = ties_.data() + piece.firstTie;
        unsigned char* worked = worked_.data() + piece.firstTie;
        const std::int32_t n = piece.chords, lastMiddle = n - turnsPerAngle, fromStart = NearStartTies(n);
        if (k > lastMiddle && k >= fromStart) {
            // Turned back from the end, from the nearest tie after k known.
            const std::int32_t known = worked[n - 1];
            std::int32_t h = n - 1 - known;
            Spot point = known == 0 ? piece.end : tie[h + 1];
            for (; h >= k; --h) {
                tie[h] = point = piece.TurnedBack(point);
                worked[h] = 1;
            }
            worked[n - 1] = static_cast<unsigned char>(n - k);
            return;
        }
        // Turned on from the start, or from the first tie of a middle block
        // (from turnsPerAngle ties past fromStart on up to lastMiddle), from
        // the nearest tie before k known.
        const std::int32_t from = k < fromStart ? 1 : fromStart + (k - fromStart) / turnsPerAngle * turnsPerAngle;
        const std::int32_t known = worked[from];
        std::int32_t h = from + known;
        Spot point;
        if (known > 0) {
            point = piece.Turned(tie[h - 1]);
        } else {
            point = k < fromStart ? piece.Turned(piece.start) : piece.PointAt(from);
        }
        for (;; ++h) {
            tie[h] = point;
            worked[h] = 1;
            if (h == k)
                break;
            point = piece.Turned(point);
        }
        worked[from] = static_cast<unsigned char>(k - from + 1);
    }

    const std::vector<ChordPiece>& pieces_;
    // The points of the ties, and by tie whether it is worked out (at the
    // first tie of a run, how many of the run are).
    std::vector<Spot>& ties_;
    std::vector<unsigned char>& worked_;
    bool closed_;
    bool alongCircles_ = false;
    std::size_t lastChord_;
    std::vector<ChordMeeting>& meetings_;
    double margin_ = 0.0;
};

} // namespace

ChordSearch SearchChordMeetings(const ChordedPath& path, bool closed, std::vector<ChordMeeting>& meetings)
{
    meetings.clear();
    if (path.Pieces().empty() || path.EntryCount() < 2)
        return ChordSearch::untold;
    if (closed) {
        const ChordPiece& first = path.Pieces().front();
        const ChordPiece& last = path.Pieces().back();
        if (!(first.start.x == last.end.x && first.start.y == last.end.y))
            return ChordSearch::untold;
    }
    // The room of the ties' points, kept per thread; none is worked out
    // yet.
    thread_local std::vector<Spot> ties;
    thread_local std::vector<unsigned char> worked;
    if (ties.size() < path.TieCount())
        ties.resize(path.TieCount());
    worked.assign(path.TieCount(), 0);
    Finder finder(path, closed, meetings, ties, worked);
    if (!finder.Run())
        return ChordSearch::untold;
    return finder.AlongCircles() ? ChordSearch::alongCircles : ChordSearch::told;
}

bool FindChordMeetings(const ChordedPath& path, bool closed, std::vector<ChordMeeting>& meetings)
{
    return SearchChordMeetings(path, closed, meetings) == ChordSearch::told;
}

} // namespace Halvorn
