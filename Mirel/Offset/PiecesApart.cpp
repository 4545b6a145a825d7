#include "Offset/PiecesApart.h"

#include "Offset/ArcBend.h"

#include "Curves/Arc.h"
#include "Support/FloatMinMax.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <variant>
#include <vector>

namespace Halvorn {

namespace {

// Pieces shorter than this (mm) are not judged by their boxes.
constexpr double shortestPiece = 1e-6;
// The boxes are widened by this share of the coordinates' size, so that the
// rounding of the linearisation's points cannot take a point outside them.
constexpr double boxMargin = 1e-9;
// Arcs of a smaller sweep are taken as their chord.
constexpr double chordSweep = 1e-9;

// A point as two plain numbers: the pieces are copied and compared many
// times and need nothing more.
struct Spot {
    double x = 0.0, y = 0.0;

    Spot() = default;
    Spot(double px, double py) : x(px), y(py) {}
    Spot(const Point<double, 0u>& p) : x(p.x), y(p.y) {}

    friend bool operator==(const Spot& a, const Spot& b) { return a.x == b.x && a.y == b.y; }
};

struct Piece {
    Spot lower, upper;
    Spot start, end;
};

void Widen(Piece& piece, const Spot& p)
{
    piece.lower = {LesserOf(piece.lower.x, p.x), LesserOf(piece.lower.y, p.y)};
    piece.upper = {GreaterOf(piece.upper.x, p.x), GreaterOf(piece.upper.y, p.y)};
}

Piece StraightPiece(const Spot& a, const Spot& b)
{
    Piece piece{a, a, a, b};
    Widen(piece, b);
    return piece;
}

// The position of the direction (x, y) round the circle, from 0 (along +x)
// up to 4, rising with the angle: a cheap stand-in for the angle, exact at
// the four axis directions.
double Diamond(double x, double y)
{
    if (y >= 0.0)
        return x >= 0.0 ? y / (x + y) : 1.0 - x / (y - x);
    return x < 0.0 ? 2.0 - y / (-x - y) : 3.0 + x / (x - y);
}

// The arc's box: its ends and the points where it passes an axis direction
// (taken as centre +- radius, so that a passing at an end adds nothing but
// rounding).
Piece ArcPiece(const Point<double, 0u>& start, const Point<double, 0u>& end, double sweep)
{
    const Arc arc(sweep, start, end);
    const Point<double, 0u> centre = arc.Center();
    const double r = centre.DistanceTo(end);
    Piece piece = StraightPiece(start, end);
    const Spot extremes[4] = {
        {centre.x + r, centre.y}, {centre.x, centre.y + r}, {centre.x - r, centre.y}, {centre.x, centre.y - r}};
    const double ax = start.x - centre.x, ay = start.y - centre.y;
    const double ex = end.x - centre.x, ey = end.y - centre.y;
    if (std::fabs(sweep) <= 1.5 * std::numbers::pi && (ax != 0.0 || ay != 0.0) && (ex != 0.0 || ey != 0.0)) {
        // The axis directions that lie between the ends in the sweep's sense,
        // by their positions round the circle; one at an end may be passed
        // over, which takes nothing but rounding from the box.
        const double from = Diamond(ax, ay), to = Diamond(ex, ey);
        // How far round from the start in the sweep's sense, in [0, 4).
        auto round = [&](double position) {
            const double d = sweep > 0.0 ? position - from : from - position;
            return d < 0.0 ? d + 4.0 : d;
        };
        const double reach = round(to);
        for (int k = 0; k < 4; ++k)
            if (round(k) <= reach)
                Widen(piece, extremes[k]);
        return piece;
    }
    constexpr double quarter = std::numbers::pi / 2.0;
    const double a0 = std::atan2(ay, ax);
    const double lo = std::fmin(a0, a0 + sweep), hi = std::fmax(a0, a0 + sweep);
    for (double k = std::floor(lo / quarter); k * quarter <= hi + 1e-12; k += 1.0) {
        if (k * quarter < lo - 1e-12)
            continue;
        Widen(piece, extremes[static_cast<int>(std::fmod(std::fmod(k, 4.0) + 4.0, 4.0))]);
    }
    return piece;
}

bool BoxesMeet(const Piece& a, const Piece& b)
{
    return !(a.upper.x < b.lower.x || b.upper.x < a.lower.x || a.upper.y < b.lower.y || b.upper.y < a.lower.y);
}

bool ShortPiece(const Piece& piece)
{
    return std::max(piece.upper.x - piece.lower.x, piece.upper.y - piece.lower.y) < shortestPiece;
}

// The pieces of the path in order, or false when one of its segments is of
// a kind the test does not judge. Also false, the pieces left unfinished,
// as soon as a piece is too short to be judged by its box, or the box of a
// piece meets the box of the piece two before it, which cannot follow it
// (on a closed path from the fourth piece on, so that there are at least
// four): the sweep over the boxes would refuse that pair.
bool CollectPieces(const Path& path, std::vector<Piece>& pieces, bool& loneCircle, bool closed)
{
    loneCircle = false;
    const std::size_t firstChecked = closed ? 3 : 2;
    auto add = [&](const Piece& piece) {
        if (ShortPiece(piece))
            return false;
        pieces.push_back(piece);
        const std::size_t k = pieces.size() - 1;
        return !(k >= firstChecked && BoxesMeet(pieces[k - 2], pieces[k]));
    };
    Point<double, 0u> current = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        if (const auto* run = std::get_if<Path::SeqPolyline>(&segment)) {
            for (const Point<double, 0u>& p : run->points) {
                if (p == current)
                    continue;
                if (!add(StraightPiece(current, p)))
                    return false;
                current = p;
            }
        } else if (const auto* arc = std::get_if<Path::SeqArc>(&segment)) {
            if (arc->end == current)
                continue;
            try {
                if (!add(std::fabs(arc->sweep) < chordSweep ? StraightPiece(current, arc->end)
                                                            : ArcPiece(current, arc->end, arc->sweep)))
                    return false;
            } catch (const Error&) {
                return false;
            }
            current = arc->end;
        } else if (const auto* circle = std::get_if<Path::SeqCircle>(&segment)) {
            // A circle is judged only alone: it passes its start point twice.
            if (loneCircle || !pieces.empty() || !(circle->point == current))
                return false;
            loneCircle = true;
        } else {
            return false;
        }
    }
    return !loneCircle || pieces.empty();
}

// Whether a straight piece of the path of straight runs and arcs is too
// short to be judged by its box, the arcs passed over: then CollectPieces
// fails, and that is told before any arc's box is worked out. False as
// soon as another kind of segment comes.
bool ShortStraightPiece(const Path& path)
{
    Point<double, 0u> current = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        if (const auto* run = std::get_if<Path::SeqPolyline>(&segment)) {
            for (const Point<double, 0u>& p : run->points) {
                if (p == current)
                    continue;
                if (ShortPiece(StraightPiece(current, p)))
                    return true;
                current = p;
            }
        } else if (const auto* arc = std::get_if<Path::SeqArc>(&segment)) {
            current = arc->end;
        } else {
            return false;
        }
    }
    return false;
}

double Along(const Spot& p, int axis)
{
    return axis == 0 ? p.x : p.y;
}

// Whether the piece, which has an end at p, lies on the low (high) side of
// the line through p across the axis, or on the line itself.
bool OnLowSide(const Piece& piece, int axis, const Spot& p, double margin)
{
    return Along(piece.upper, axis) <= Along(p, axis) + margin;
}

bool OnHighSide(const Piece& piece, int axis, const Spot& p, double margin)
{
    return Along(piece.lower, axis) >= Along(p, axis) - margin;
}

// Whether the piece's other end lies clearly off that line: then the piece
// (a straight piece or an arc, and any chord between its points) reaches
// the line only at p.
bool LeavesTheLine(const Spot& otherEnd, int axis, const Spot& p, double margin)
{
    return std::fabs(Along(otherEnd, axis) - Along(p, axis)) > margin;
}

// Whether the pieces a and then b, which join at a's end p, lie on the two
// sides of a line through p along one axis, at least one of them reaching
// the line only at p: then they meet only at p.
bool JoinOnly(const Piece& a, const Piece& b, double margin)
{
    if (!(a.end == b.start))
        return false;
    const Spot& p = a.end;
    for (int axis = 0; axis < 2; ++axis) {
        const bool sides = (OnLowSide(a, axis, p, margin) && OnHighSide(b, axis, p, margin)) ||
                           (OnHighSide(a, axis, p, margin) && OnLowSide(b, axis, p, margin));
        if (sides && (LeavesTheLine(a.start, axis, p, margin) || LeavesTheLine(b.end, axis, p, margin)))
            return true;
    }
    return false;
}

// std::remainder(x, 2 pi), exactly: x itself within half a turn of 0 (a
// tie at half a turn going to the even multiple 0); x less a turn, or plus
// one, when that lies strictly within half a turn of 0 (the difference is
// exact, x lying within a factor two of the turn; a zero remainder takes
// the sign of x); else the library's.
double HalfTurnRemainder(double x)
{
    constexpr double turn = 2.0 * std::numbers::pi, half = 0.5 * turn;
    const double size = std::fabs(x);
    if (size <= half)
        return x;
    if (size <= 2.0 * turn) {
        const double nearer = x > 0.0 ? x - turn : x + turn;
        if (std::fabs(nearer) < half)
            return nearer == 0.0 ? std::copysign(0.0, x) : nearer;
    }
    return std::remainder(x, turn);
}

// Whether a path of straight runs alone turns so that it cannot be a
// convex outline, told from the positions of its pieces' directions round
// the circle (Diamond, 4 a whole turn) without an angle: the turns so far
// pass a turn and an eighth in one sense, or some turn clearly one way and
// another clearly the other. An outline that turns one way only and once
// round does neither, each of its turns at a joint lying in [0, 2) (or
// (-2, 0]) and their sum up to a joint being at most a whole turn. False
// when it cannot tell: other segments, a turn near a half turn.
bool StraightRunsTurnTooFar(const Path& path)
{
    constexpr double beyond = 4.5, clear = 1e-3;
    Point<double, 0u> current = path.Start();
    double last = 0.0, sum = 0.0;
    bool started = false, left = false, right = false;
    for (const Path::Segment& segment : path.Segments()) {
        const auto* run = std::get_if<Path::SeqPolyline>(&segment);
        if (!run)
            return false;
        for (const Point<double, 0u>& p : run->points) {
            if (p == current)
                continue;
            const double heading = Diamond(p.x - current.x, p.y - current.y);
            current = p;
            if (started) {
                double turn = heading - last;
                if (turn > 2.0)
                    turn -= 4.0;
                else if (turn <= -2.0)
                    turn += 4.0;
                if (!(std::fabs(turn) < 2.0 - clear))
                    return false;
                sum += turn;
                left = left || turn > clear;
                right = right || turn < -clear;
                if (std::fabs(sum) > beyond || (left && right))
                    return true;
            }
            last = heading;
            started = true;
        }
    }
    return false;
}

// Whether the arcs of the path alone rule out both senses of turning: one
// arc turns by less than the least sweep counter-clockwise and one (or the
// same) by less than it clockwise. Told from the sweeps, before any
// direction is worked out.
bool ArcsTurnBothWays(const Path& path, double leastSweep)
{
    bool positiveOut = false, negativeOut = false;
    for (const Path::Segment& segment : path.Segments()) {
        if (const auto* arc = std::get_if<Path::SeqArc>(&segment)) {
            positiveOut = positiveOut || arc->sweep < leastSweep;
            negativeOut = negativeOut || arc->sweep > -leastSweep;
            if (positiveOut && negativeOut)
                return true;
        }
    }
    return false;
}

// What the turn test of an outline finds: whether the closed path turns one
// way only and once round, whatever its number of pieces; the number of
// pieces; and whether one of its arcs is higher over its chord than twice
// the tolerance given.
struct OutlineTurn {
    bool once = false;
    std::size_t pieces = 0;
    bool bent = false;
};

// Whether the closed path of straight runs and arcs turns one way only, and
// once round in all: then it is the outline of a convex region, and so is
// every linearisation of it with points on its arcs, whose chords turn the
// same way; none meets itself. Each arc must turn that way by more than
// leastSweep; two straight pieces may also join without a turn (in line),
// and a joint at an arc may turn the other way by rounding (tinyTurn), which
// the arc's first or last chord outweighs. No turn at a joint may come near
// a half turn (a spike), and every piece is at least shortestPiece long.
OutlineTurn TurnOfOutline(const Path& path, double tolerance)
{
    constexpr double leastSweep = 1e-6, tinyTurn = 1e-12, spike = std::numbers::pi - 1e-6, wholeTurn = 1e-9;
    // A circle is told by the boxes at once.
    OutlineTurn found;
    if (path.Segments().empty() || std::holds_alternative<Path::SeqCircle>(path.Segments().front()))
        return found;
    const Point<double, 0u> start = path.Start();
    // The arcs' senses first: they cost least to read.
    if (!(path.EndPoint() == start) || ArcsTurnBothWays(path, leastSweep) || StraightRunsTurnTooFar(path))
        return found;
    Point<double, 0u> current = start;
    double total = 0.0, firstHeading = 0.0, lastHeading = 0.0;
    bool firstArc = false, lastArc = false;
    std::size_t pieces = 0;
    // Whether a turn or an arc rules out the positive sense (a turn at a
    // joint between straight pieces below 0, at a joint at an arc below
    // -tinyTurn, an arc's sweep below leastSweep), and the negative one the
    // other way round.
    bool positiveOut = false, negativeOut = false;
    bool spikes = false;
    // A turn against the sense of the outline is at most tinyTurn, so the
    // running turn of an outline that passes never goes beyond its total by
    // more than a tiny share of this margin, rounding included; beyond it
    // the outline turns more than once round or both ways.
    constexpr double beyondOnce = 2.0 * std::numbers::pi + 1e-3;
    auto join = [&](double heading, bool arc, double previous, bool previousArc) {
        const double turn = HalfTurnRemainder(heading - previous);
        spikes = spikes || !(std::fabs(turn) < spike);
        total += turn;
        const double against = arc || previousArc ? tinyTurn : 0.0;
        positiveOut = positiveOut || turn < -against;
        negativeOut = negativeOut || turn > against;
    };
    // A piece from current to the end, turning by the sweep (0 for a straight
    // piece); false where it is too short to tell its heading, or once the
    // turns so far rule the outline out.
    auto piece = [&](const Point<double, 0u>& end, double sweep, bool arc) {
        const double dx = end.x - current.x, dy = end.y - current.y;
        const double chordLength = std::sqrt(dx * dx + dy * dy);
        if (!(chordLength >= shortestPiece))
            return false;
        found.bent = found.bent || (arc && ArcHeightBound(sweep, chordLength) > 2.0 * tolerance);
        const double chord = std::atan2(dy, dx);
        const double from = chord - 0.5 * sweep, to = chord + 0.5 * sweep;
        if (pieces == 0) {
            firstHeading = from;
            firstArc = arc;
        } else {
            join(from, arc, lastHeading, lastArc);
        }
        if (arc) {
            total += sweep;
            positiveOut = positiveOut || sweep < leastSweep;
            negativeOut = negativeOut || sweep > -leastSweep;
        }
        lastHeading = to;
        lastArc = arc;
        current = end;
        ++pieces;
        return !(std::fabs(total) > beyondOnce) && !spikes && !(positiveOut && negativeOut);
    };
    for (const Path::Segment& segment : path.Segments()) {
        if (const auto* run = std::get_if<Path::SeqPolyline>(&segment)) {
            for (const Point<double, 0u>& p : run->points)
                if (!(p == current) && !piece(p, 0.0, false))
                    return found;
        } else if (const auto* arc = std::get_if<Path::SeqArc>(&segment)) {
            if (!piece(arc->end, arc->sweep, true))
                return found;
        } else {
            return found;
        }
    }
    found.pieces = pieces;
    if (pieces < 2)
        return found;
    join(firstHeading, firstArc, lastHeading, lastArc);
    if (spikes || !(std::fabs(std::fabs(total) - 2.0 * std::numbers::pi) <= wholeTurn))
        return found;
    found.once = total > 0.0 ? !positiveOut : !negativeOut;
    return found;
}

} // namespace

bool OutlineTurnsOnceOneWay(const Path& path)
{
    const OutlineTurn turn = TurnOfOutline(path, std::numeric_limits<double>::infinity());
    return turn.once && turn.pieces >= 3;
}

bool LinearisedOutlineConvex(const Path& path, double tolerance)
{
    // Two pieces of which one is cut into chords are linearised with at
    // least three corners, all on the outline and in its order round it.
    const OutlineTurn turn = TurnOfOutline(path, tolerance);
    return turn.once && (turn.pieces >= 3 || (turn.pieces == 2 && turn.bent));
}

bool LinearisedPiecesApart(const Path& path, bool closed)
{
    // A convex outline needs no look at the boxes.
    return (closed && OutlineTurnsOnceOneWay(path)) || PieceBoxesApart(path, closed);
}

bool PieceBoxesApart(const Path& path, bool closed)
{
    // Room kept per thread from test to test.
    thread_local std::vector<Piece> pieces;
    // The pieces by the left side of their boxes, each with that side
    // beside it, so that the sort reads no piece.
    struct LeftSide {
        double x;
        std::size_t piece;
    };
    thread_local std::vector<LeftSide> order;
    thread_local std::vector<std::size_t> open;
    pieces.clear();
    bool loneCircle = false;
    if (ShortStraightPiece(path) || !CollectPieces(path, pieces, loneCircle, closed))
        return false;
    // A circle alone is a convex outline; open, its two ends meet.
    if (loneCircle)
        return closed;
    const std::size_t n = pieces.size();
    if (n == 0 || (closed && n < 3))
        return false;

    double size = 0.0;
    for (const Piece& piece : pieces) {
        size = std::max({size, std::fabs(piece.lower.x), std::fabs(piece.lower.y), std::fabs(piece.upper.x),
                         std::fabs(piece.upper.y)});
    }
    const double margin = boxMargin * (1.0 + size);

    auto follows = [&](std::size_t i, std::size_t j) { return j == i + 1 || (closed && i == n - 1 && j == 0); };
    // Sweep over the boxes by their left side: each box against the boxes
    // still open at its left side.
    order.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = {pieces[i].lower.x, i};
    std::sort(order.begin(), order.end(), [](const LeftSide& a, const LeftSide& b) { return a.x < b.x; });
    open.clear();
    for (const auto& [left, i] : order) {
        const Piece& piece = pieces[i];
        std::size_t kept = 0;
        for (std::size_t j : open) {
            const Piece& other = pieces[j];
            if (other.upper.x + margin < piece.lower.x - margin)
                continue;
            open[kept++] = j;
            if (other.upper.y + margin < piece.lower.y - margin || piece.upper.y + margin < other.lower.y - margin)
                continue;
            if (follows(i, j)) {
                if (!JoinOnly(piece, other, margin))
                    return false;
            } else if (follows(j, i)) {
                if (!JoinOnly(other, piece, margin))
                    return false;
            } else {
                return false;
            }
        }
        open.resize(kept);
        open.push_back(i);
    }
    return true;
}

} // namespace Halvorn
