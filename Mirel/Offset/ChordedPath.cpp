#include "Offset/ChordedPath.h"

#include "Curves/Arc.h"
#include "Curves/ArcStep.h"
#include "Offset/ArcBend.h"
#include "Offset/TieSubPath.h"
#include "Support/FloatMinMax.h"
#include "Support/Goof.h"
#include "Support/PartitionPoint.h"
#include "Support/RecentResults.h"
#include "Support/ThreadRoom.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <list>
#include <numbers>
#include <utility>
#include <variant>

namespace Halvorn {

namespace {

using Spot = ChordPiece::Spot;

constexpr double pi = std::numbers::pi;
// Below this sweep an arc is linearised as its chord.
constexpr double noSweep = 1e-10;
// Below this radius an arc has no interior samples.
constexpr double tinyRadius = 1e-10;
// Ends closer than this in x and y make an arc's centre its start, as Arc
// takes it.
constexpr double coincidence = 1e-12;
// The boxes are widened by this share of the coordinates' size, so that the
// rounding of the chord points cannot take one outside.
constexpr double boxMargin = 1e-9;

// The tangent of half a sweep's size, which an arc's centre takes its
// distance from the chord from. The tangent is odd, and libm rounds it
// alike on either side of 0, so that of a sweep's opposite is its negation
// to the bit: the arcs of a path that turn alike one way or the other share
// it.
struct HalfTangent {
    double operator()(double size) const { return std::tan(size / 2.0); }
};

Point<double, 0u> ToPoint(const Spot& s)
{
    return {s.x, s.y};
}

// The distance from the root of its square: hypot guards against an
// overflow no coordinate in millimetres comes near, and costs several times
// more.
double PlainDistance(const Point<double, 0u>& a, const Point<double, 0u>& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

void Widen(ChordPiece& piece, double x, double y)
{
    piece.lower = {std::min(piece.lower.x, x), std::min(piece.lower.y, y)};
    piece.upper = {std::max(piece.upper.x, x), std::max(piece.upper.y, y)};
}

// The box of an arc cut into chords: its ends and the points where it
// passes an axis direction. Taken counter-clockwise (from its end where it
// runs clockwise), an arc of at most a half turn passes the directions
// that lie on the left of its first radius and on the right of its last;
// a longer one those that lie on one of the two sides. The sides of an
// axis direction are the signs of the radii's coordinates across it.
void ArcBox(ChordPiece& piece)
{
    const bool counter = piece.sweep > 0.0;
    const Spot& first = counter ? piece.start : piece.end;
    const Spot& last = counter ? piece.end : piece.start;
    const double fx = first.x - piece.centre.x, fy = first.y - piece.centre.y;
    const double lx = last.x - piece.centre.x, ly = last.y - piece.centre.y;
    const bool large = std::fabs(piece.sweep) > pi;
    const double r = piece.radius;
    auto pass = [&](bool afterFirst, bool beforeLast, double x, double y) {
        if (large ? afterFirst || beforeLast : afterFirst && beforeLast)
            Widen(piece, x, y);
    };
    pass(fy <= 0.0, ly >= 0.0, piece.centre.x + r, piece.centre.y);
    pass(fx >= 0.0, lx <= 0.0, piece.centre.x, piece.centre.y + r);
    pass(fy >= 0.0, ly <= 0.0, piece.centre.x - r, piece.centre.y);
    pass(fx <= 0.0, lx >= 0.0, piece.centre.x, piece.centre.y - r);
}

// The wedges of the chords at the ends of a bent arc of less than three
// quarters of a turn. The tangent into the arc at an end, as long as the
// radius, is the radius there turned by a right angle in the sense of the
// sweep at the start, the other way at the end; the direction of the far
// end is the difference of the ends, which from the end is the one from
// the start turned round.
void ArcWedges(ChordPiece& piece)
{
    const double r = piece.radius, length = piece.span;
    if (!(std::fabs(piece.sweep) < 1.5 * pi) || !(r > 0.0) || !(length > 0.0))
        return;
    const double fx = (piece.end.x - piece.start.x) * r, fy = (piece.end.y - piece.start.y) * r;
    const double sx = piece.start.x - piece.centre.x, sy = piece.start.y - piece.centre.y;
    const double ex = piece.end.x - piece.centre.x, ey = piece.end.y - piece.centre.y;
    const bool counter = piece.sweep > 0.0;
    const double scale = length * r, least = 0.25 * scale * scale;
    piece.startWedge = {(counter ? -sy : sy) * length + fx, (counter ? sx : -sx) * length + fy};
    piece.endWedge = {(counter ? ey : -ey) * length - fx, (counter ? -ex : ex) * length - fy};
    auto clear = [least](const Spot& m) { return m.x * m.x + m.y * m.y > least; };
    piece.startWedgeClear = clear(piece.startWedge);
    piece.endWedgeClear = clear(piece.endWedge);
}

// The largest magnitude of a coordinate of the box from lower to upper.
double BoxReach(const Spot& lower, const Spot& upper)
{
    return std::max(std::max(std::fabs(lower.x), std::fabs(lower.y)), std::max(std::fabs(upper.x), std::fabs(upper.y)));
}

// The margin of the box of a straight piece between the points, as Grow
// takes it.
double BoxMargin(const Spot& a, const Point<double, 0u>& b)
{
    const Spot lower{std::min(a.x, b.x), std::min(a.y, b.y)}, upper{std::max(a.x, b.x), std::max(a.y, b.y)};
    return boxMargin * (1.0 + BoxReach(lower, upper));
}

void Grow(ChordPiece& piece)
{
    const double margin = boxMargin * (1.0 + BoxReach(piece.lower, piece.upper));
    piece.lower = {piece.lower.x - margin, piece.lower.y - margin};
    piece.upper = {piece.upper.x + margin, piece.upper.y + margin};
}

} // namespace

ChordPiece::Spot ChordPiece::PointAt(std::int32_t k) const
{
    if (k <= 0)
        return start;
    if (k >= chords)
        return end;
    const double angle = k * step;
    const double c = std::cos(angle), s = std::sin(angle);
    const double x = start.x - centre.x, y = start.y - centre.y;
    return {centre.x + x * c - y * s, centre.y + x * s + y * c};
}

void ChordedPath::LeaveRoom()
{
    // The pieces' room goes to the next path cut on the thread.
    ThreadRoom<ChordPiece>::Leave(pieces_);
}

bool ChordedPath::Build(const Path& path, const LinearizeOptions& options)
{
    ThreadRoom<ChordPiece>::Take(pieces_);
    pieces_.clear();
    // The room for the pieces; a segment of another kind, which is
    // refused, counts as one.
    std::size_t count = 0;
    for (const Path::Segment& segment : path.Segments()) {
        const auto* run = std::get_if<Path::SeqPolyline>(&segment);
        count += run ? run->points.size() : 1;
    }
    pieces_.reserve(count);
    return CutInto(path, options, count) == Cut::built;
}

ChordedPath::Cut ChordedPath::BuildFew(const Path& path, const LinearizeOptions& options, std::size_t most)
{
    ThreadRoom<ChordPiece>::Take(pieces_);
    pieces_.clear();
    pieces_.reserve(most);
    return CutInto(path, options, most);
}

ChordedPath::Cut ChordedPath::CutInto(const Path& path, const LinearizeOptions& options, std::size_t most)
{
    tieCount_ = entryCount_ = 0;
    reach_ = 0.0;
    const std::size_t segmentCount = path.SegmentCount();
    segmentCount_ = segmentCount;
    startPoint_ = {path.Start().x, path.Start().y};
    auto refuse = [this] {
        pieces_.clear();
        return Cut::refused;
    };
    auto tooMany = [this] {
        pieces_.clear();
        return Cut::tooMany;
    };
    if (segmentCount == 0)
        return Cut::refused;

    // The parameters as the path's linearisation labels its segments.
    const double n = static_cast<double>(segmentCount);
    const double w = n / n;
    Spot current = startPoint_;
    double parameter = 0.0;
    std::size_t index = 0;
    // The positions of the arcs among the pieces, so that the passes over
    // the arcs read no straight piece.
    thread_local std::vector<std::size_t> arcsAt;
    arcsAt.clear();
    double reach = 0.0;
    // The pieces in order: the straight ones whole, with their reach, the
    // arcs with their ends, parameters, sweep and the box of their ends.
    for (const Path::Segment& segment : path.Segments()) {
        const double i = static_cast<double>(index);
        const double first = i * w, last = (i + 1.0) * w;
        if (const auto* run = std::get_if<Path::SeqPolyline>(&segment)) {
            const std::size_t m = run->points.size();
            if (m == 0)
                return refuse();
            if (m > most - pieces_.size())
                return tooMany();
            // The parameter step of the run's points, divided out once.
            const double per = (last - first) / static_cast<double>(m);
            for (std::size_t k = 1; k <= m; ++k) {
                const Point<double, 0u>& p = run->points[k - 1];
                // Each field written once, an arc's left at their defaults.
                const double dx = p.x - current.x, dy = p.y - current.y;
                const double length = std::sqrt(dx * dx + dy * dy);
                const double margin = BoxMargin(current, p);
                const ChordPiece& piece = pieces_.emplace_back(
                    ChordPiece{.start = current,
                               .end = {p.x, p.y},
                               .p0 = parameter,
                               .p1 = first + per * static_cast<double>(k),
                               .centre = {},
                               .chordLength = length,
                               .span = length,
                               .lower = {std::min(current.x, p.x) - margin, std::min(current.y, p.y) - margin},
                               .upper = {std::max(current.x, p.x) + margin, std::max(current.y, p.y) + margin},
                               .startWedge = {},
                               .endWedge = {},
                               .empty = p.x == current.x && p.y == current.y,
                               .runStart = k == 1});
                reach = std::max(reach, BoxReach(piece.lower, piece.upper));
                parameter = piece.p1;
                current = piece.end;
            }
        } else if (const auto* arcSegment = std::get_if<Path::SeqArc>(&segment)) {
            const Point<double, 0u>& to = arcSegment->end;
            if (pieces_.size() == most)
                return tooMany();
            if (to == ToPoint(current))
                return refuse();
            // The parameter of the segment's start kept as the base until
            // the arc is known to be bent.
            arcsAt.push_back(pieces_.size());
            pieces_.emplace_back(ChordPiece{.start = current,
                                            .end = {to.x, to.y},
                                            .p0 = parameter,
                                            .p1 = last,
                                            .centre = {},
                                            .base = first,
                                            .scale = (last - first) / arcSegment->sweep,
                                            .sweep = arcSegment->sweep,
                                            .lower = {std::min(current.x, to.x), std::min(current.y, to.y)},
                                            .upper = {std::max(current.x, to.x), std::max(current.y, to.y)},
                                            .startWedge = {},
                                            .endWedge = {},
                                            .arc = true});
            parameter = last;
            current = {to.x, to.y};
        } else {
            return refuse();
        }
        ++index;
    }
    // The arcs worked out one step over all of them at a time: the roots
    // and arc functions of one arc need not wait for those of the arc
    // before. First the centre and radius of each arc higher than the
    // tolerance over its chord.
    if (!arcsAt.empty()) {
        ChordPiece* const pieces = pieces_.data();
        try {
            RecentResults<HalfTangent> halfTangents;
            for (const std::size_t at : arcsAt) {
                ChordPiece& piece = pieces[at];
                const Point<double, 0u> from = ToPoint(piece.start), to = ToPoint(piece.end);
                const double dx = to.x - from.x, dy = to.y - from.y;
                piece.span = std::sqrt(dx * dx + dy * dy);
                // Refused as Arc refuses it.
                if (std::fabs(piece.sweep) >= 2.0 * pi)
                    return refuse();
                // Surely bent as SurelyBent tells it, from the span; the
                // centre by the rule of Arc::Center, without an Arc.
                if (!(std::fabs(piece.sweep) <= noSweep) &&
                    (ArcHeightBound(piece.sweep, piece.span) > options.tolerance * (1.0 + 1e-9) ||
                     !Arc(piece.sweep, from, to).IsFlat(options.tolerance))) {
                    const Point<double, 0u> centre = std::fabs(dx) <= coincidence && std::fabs(dy) <= coincidence
                                                         ? from
                                                         : ArcCenterFromChord(from, to, piece.sweep, [&](double sweep) {
                                                               const double t = halfTangents.Of(std::fabs(sweep));
                                                               return sweep < 0.0 ? -t : t;
                                                           });
                    piece.centre = {centre.x, centre.y};
                    piece.radius = PlainDistance(centre, to);
                }
            }
        } catch (const Error&) {
            return refuse();
        }
        // The chords of each: an arc of a radius too small, or of fewer
        // than two chords, is taken as its chord.
        for (const std::size_t at : arcsAt) {
            ChordPiece& piece = pieces[at];
            const double radius = piece.radius;
            const ArcStep rule = radius != 0.0 && !(std::fabs(radius) < tinyRadius)
                                     ? ArcStep(ProjectionBasedMethod, options, radius, piece.sweep)
                                     : ArcStep();
            if (rule.count >= 2) {
                piece.step = rule.step;
                piece.perRadian = rule.count / std::fabs(piece.sweep);
                piece.chords = rule.count;
            } else {
                piece.centre = {};
                piece.radius = 0.0;
                piece.base = piece.scale = 0.0;
            }
        }
        // The heights, turns, chords and boxes of the arcs.
        for (const std::size_t at : arcsAt) {
            ChordPiece& piece = pieces[at];
            if (piece.Bent()) {
                const double quarter = std::sin(piece.step / 4.0);
                piece.sag = 2.0 * piece.radius * quarter * quarter;
                // The sine of the half step from the sine and cosine of the
                // quarter step (a small angle, whose cosine the root of one
                // less the squared sine gives), and the turn by the step
                // from the sines of its half and its quarter.
                const double half = 2.0 * quarter * std::sqrt(1.0 - quarter * quarter);
                piece.stepCos = 1.0 - 2.0 * half * half;
                piece.stepSin = 2.0 * half * (1.0 - 2.0 * quarter * quarter);
                piece.chordLength = 2.0 * piece.radius * std::fabs(half);
                ArcBox(piece);
                ArcWedges(piece);
            } else {
                piece.chordLength = piece.span;
            }
            Grow(piece);
            reach = std::max(reach, BoxReach(piece.lower, piece.upper));
        }
    }
    reach_ = reach;
    // The positions of every piece in the tie and length lists and the
    // lengths up to it; a piece of no length has no entry.
    double length = 0.0;
    std::size_t tie = 0, entry = 0;
    for (ChordPiece& piece : pieces_) {
        piece.firstTie = tie;
        piece.firstEntry = entry;
        piece.length0 = length;
        const auto chords = static_cast<std::size_t>(piece.chords);
        tie += chords;
        entry += piece.empty ? 0 : chords;
        length += piece.empty ? 0.0 : piece.chords * piece.chordLength;
    }
    tieCount_ = tie + 1;
    entryCount_ = entry + 1;
    return Cut::built;
}

Path ChordedPath::Whole() const
{
    if (pieces_.empty())
        return Path();
    Path path(ToPoint(startPoint_));
    Path::SegmentList& segments = path.Segments();
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        if (it->arc) {
            segments.emplace_back(std::in_place_type<Path::SeqArc>, ToPoint(it->end), it->sweep);
            ++it;
            continue;
        }
        // A run: its first piece and those that follow it until the next
        // run or arc.
        auto end = std::next(it);
        while (end != pieces_.end() && !end->arc && !end->runStart)
            ++end;
        Path::RunPoints points;
        points.reserve(static_cast<std::size_t>(end - it));
        for (; it != end; ++it)
            points.push_back(ToPoint(it->end));
        segments.emplace_back(std::in_place_type<Path::SeqPolyline>, std::move(points));
    }
    return path;
}

std::size_t ChordedPath::PieceOfTie(std::size_t g) const
{
    const auto after =
        PartitionPointOf(pieces_.begin(), pieces_.end(), [g](const ChordPiece& p) { return !(g < p.firstTie); });
    return static_cast<std::size_t>(std::prev(after) - pieces_.begin());
}

Tie ChordedPath::TieAt(std::size_t g) const
{
    // The ties at the path's ends, which the parts ask for most, need no
    // search.
    const ChordPiece& piece = g == 0 ? pieces_.front() : g + 1 == tieCount_ ? pieces_.back() : pieces_[PieceOfTie(g)];
    const auto k = static_cast<std::int32_t>(g - piece.firstTie);
    return {ToPoint(piece.PointAt(k)), piece.ParameterAt(k)};
}

std::pair<Tie, Tie> ChordedPath::TiesUpTo(const PlacedTie& g, bool laterExact) const
{
    const ChordPiece& piece = pieces_[g.piece];
    const auto k = static_cast<std::int32_t>(g.tie - piece.firstTie);
    if (k > 0) {
        // Both inside the arc: one point from its angle, the other turned.
        if (k > 1 && k < piece.chords) {
            if (laterExact) {
                const Spot at = piece.PointAt(k);
                return {{ToPoint(piece.TurnedBack(at)), piece.ParameterAt(k - 1)}, {ToPoint(at), piece.ParameterAt(k)}};
            }
            const Spot before = piece.PointAt(k - 1);
            return {{ToPoint(before), piece.ParameterAt(k - 1)}, {ToPoint(piece.Turned(before)), piece.ParameterAt(k)}};
        }
        return {{ToPoint(piece.PointAt(k - 1)), piece.ParameterAt(k - 1)},
                {ToPoint(piece.PointAt(k)), piece.ParameterAt(k)}};
    }
    const Tie at{ToPoint(piece.PointAt(k)), piece.ParameterAt(k)};
    // Tie g starts its piece: the tie before it ends the piece before.
    const ChordPiece& previous = pieces_[g.piece - 1];
    const auto kb = static_cast<std::int32_t>(g.tie - 1 - previous.firstTie);
    return {{ToPoint(previous.PointAt(kb)), previous.ParameterAt(kb)}, at};
}

std::pair<Tie, Tie> ChordedPath::TiesUpTo(const PlacedTie& g, const Tie& before) const
{
    const ChordPiece& piece = pieces_[g.piece];
    const auto k = static_cast<std::int32_t>(g.tie - piece.firstTie);
    // Inside the arc tie g is turned on from tie g - 1, as without it.
    if (k > 1 && k < piece.chords)
        return {before, {ToPoint(piece.Turned({before.point.x, before.point.y})), piece.ParameterAt(k)}};
    return {before, {ToPoint(piece.PointAt(k)), piece.ParameterAt(k)}};
}

// Kept inline, as StartOfPart is: what they give stays in registers
// instead of being read back from memory at once after it was stored.
template <class Passes>
[[gnu::always_inline]] inline ChordedPath::PlacedTie ChordedPath::FirstTie(Passes passes, double value,
                                                                           std::size_t from) const
{
    // The ties sought one after the other along the path lie close to each
    // other: the search starts at the piece from.
    const auto start = pieces_.begin() + static_cast<std::ptrdiff_t>(from);
    const auto it = PartitionPointNear(start, pieces_.end(), start, [&](const ChordPiece& p) { return !passes(p.p1); });
    const auto p = static_cast<std::size_t>(it - pieces_.begin());
    if (it == pieces_.end())
        return {tieCount_, p, p};
    const ChordPiece& piece = *it;
    if (passes(piece.p0))
        return {piece.firstTie, p, p};
    // The smallest k in [1, chords] whose tie passes; the end tie does. The
    // parameters of the ties ascend at an even step: the search walks from
    // the tie where the value would lie to the first that passes after one
    // that does not. The end tie of a piece that is not the last starts the
    // next one.
    std::int32_t k = 1;
    if (piece.chords > 1) {
        // The tie at or after the value's place: its place rounded up,
        // which lies within the chords' count when it is below it.
        const double at = (value - piece.base) / (piece.step * piece.scale);
        if (at >= static_cast<double>(piece.chords)) {
            k = piece.chords;
        } else if (at > 1.0) {
            k = static_cast<std::int32_t>(at);
            k += static_cast<double>(k) < at ? 1 : 0;
        }
        while (k > 1 && passes(piece.ParameterAt(k - 1)))
            --k;
        while (k < piece.chords && !passes(piece.ParameterAt(k)))
            ++k;
    }
    const bool next = k == piece.chords && p + 1 < pieces_.size();
    return {piece.firstTie + static_cast<std::size_t>(k), next ? p + 1 : p, p};
}

// The points of a straight run go straight into the run that ends the
// part, which a first point after an arc or the start begins: what LineTo
// and AppendArc build, without a buffer to copy from.
class ChordedPath::PartBuilder {
public:
    explicit PartBuilder(const Point<double, 0u>& start) : result_(start), end_(start) {}

    // A straight piece to p.
    void LineTo(const Point<double, 0u>& p)
    {
        if (!run_)
            run_ = &std::get<Path::SeqPolyline>(result_.Segments().emplace_back(std::in_place_type<Path::SeqPolyline>))
                        .points;
        run_->push_back(p);
        end_ = p;
    }
    // An arc of the sweep to the point.
    void ArcTo(const Point<double, 0u>& to, double sweep)
    {
        run_ = nullptr;
        result_.Segments().emplace_back(std::in_place_type<Path::SeqArc>, to, sweep);
        end_ = to;
    }
    // Where the path ends so far.
    const Point<double, 0u>& End() const { return end_; }
    // The path built.
    Path Finish() && { return std::move(result_); }

private:
    Path result_;
    Point<double, 0u> end_;
    // The points of the run that ends the part, none after an arc.
    Path::RunPoints* run_ = nullptr;
};

bool ChordedPath::AppendExact(PartBuilder& part, const PlacedTie& a, std::size_t b, const Point<double, 0u>* atB) const
{
    // The pieces before the one that reaches tie b go in to their ends,
    // the first from tie a; b < the tie count, so the last piece reaches it.
    std::size_t p = a.piece;
    auto ka = static_cast<std::int32_t>(a.tie - pieces_[p].firstTie);
    for (bool appended = false;; ++p, ka = 0, appended = true) {
        const ChordPiece& piece = pieces_[p];
        if (piece.firstTie + static_cast<std::size_t>(piece.chords) >= b) {
            const auto kb = static_cast<std::int32_t>(b - piece.firstTie);
            if (kb <= ka)
                return appended;
            if (!piece.arc)
                part.LineTo(ToPoint(piece.end));
            else if (ka == 0 && kb == piece.chords)
                part.ArcTo(ToPoint(piece.end), piece.sweep);
            else
                part.ArcTo(atB && kb < piece.chords ? *atB : ToPoint(piece.PointAt(kb)), (kb - ka) * piece.step);
            return true;
        }
        if (!piece.arc)
            part.LineTo(ToPoint(piece.end));
        else
            part.ArcTo(ToPoint(piece.end), ka == 0 ? piece.sweep : (piece.chords - ka) * piece.step);
    }
}

[[gnu::always_inline]] inline ChordedPath::PartStart ChordedPath::StartOfPart(const PlacedTie& first, double lo) const
{
    if (first.tie == tieCount_)
        return {TieAt(tieCount_ - 1).point, {}};
    if (first.tie == 0) {
        const Tie tie = TieAt(0);
        return {tie.point, tie};
    }
    // Tie first is a point of the part, the one before it only places the
    // part's start.
    const auto [before, tie] = TiesUpTo(first, true);
    return {PointBetweenTies(before, tie, lo), tie};
}

Path ChordedPath::SubPath(const Interval& parameters, double tolerance) const
{
    if (pieces_.empty())
        return Path(ToPoint(startPoint_));
    const PlacedTie first = FirstTie([lo = parameters.Lower()](double p) { return p >= lo; }, parameters.Lower());
    const PartStart start = StartOfPart(first, parameters.Lower());
    PartBuilder part(start.point);
    AppendPart(part, first, start, parameters, tolerance);
    return std::move(part).Finish();
}

std::size_t ChordedPath::AppendPart(PartBuilder& part, const PlacedTie& first, const PartStart& start,
                                    const Interval& parameters, double tolerance) const
{
    const double hi = parameters.Upper();
    // No piece before the one found for the lower end reaches past hi.
    const std::size_t from = parameters.Lower() <= hi ? first.found : 0;
    const PlacedTie last = FirstTie([hi](double p) { return p > hi; }, hi, from);
    if (last.tie == 0)
        return last.found;
    // Where the part ends so far: its start until something is appended.
    // Each point is compared with it, as on the part built alone.
    Point<double, 0u> end = start.point;
    auto lineTo = [&](const Point<double, 0u>& p) {
        if (!PointsCoincide(end, p, tolerance)) {
            part.LineTo(p);
            end = p;
        }
    };
    const std::size_t before = last.tie - 1;
    // The ties about the part's end: the one before it is a point of the
    // part, the one after only places the end.
    const bool inside = last.tie != tieCount_;
    // With one tie inside, the tie before the end is the part's first,
    // whose point the start has worked out already.
    const std::pair<Tie, Tie> ties = !inside               ? std::pair<Tie, Tie>{}
                                     : before == first.tie ? TiesUpTo(last, start.first)
                                                           : TiesUpTo(last, false);
    if (first.tie != last.tie) {
        // The exact path between the tie points inside the part; with one
        // tie inside, that point is passed, so that the part does not cut
        // the corner there.
        lineTo(start.first.point);
        if (before != first.tie && AppendExact(part, first, before, inside ? &ties.first.point : nullptr))
            end = part.End();
    }
    // Without a tie point inside, the part is the straight piece of the
    // linearisation between its ends: it must not vanish from a contour.
    if (!inside)
        lineTo(before == first.tie ? start.first.point : TieAt(before).point);
    else
        lineTo(PointBetweenTies(ties.first, ties.second, hi));
    return last.found;
}

Path ChordedPath::JoinSubPaths(const std::vector<Interval>& intervals, double tolerance) const
{
    if (intervals.empty() || pieces_.empty())
        return Path(ToPoint(startPoint_));
    // Each part goes straight onto the result, as AppendPartSegments would
    // put it there: without its start point, its first straight run going
    // on with the run the result ends with.
    // No piece before the one found for a lower end reaches a later one.
    auto firstOf = [this](const Interval& interval, std::size_t from) {
        return FirstTie([lo = interval.Lower()](double p) { return p >= lo; }, interval.Lower(), from);
    };
    PlacedTie first = firstOf(intervals.front(), 0);
    PartStart start = StartOfPart(first, intervals.front().Lower());
    PartBuilder part(start.point);
    // No piece before the one found for an upper end reaches a lower end
    // past it.
    std::size_t endFound = 0;
    for (auto it = intervals.begin(); it != intervals.end(); ++it) {
        if (it != intervals.begin()) {
            const Interval& previous = *std::prev(it);
            const bool later = it->Lower() >= previous.Lower();
            first = firstOf(*it, it->Lower() > previous.Upper() ? endFound : later ? first.found : 0);
            start = StartOfPart(first, it->Lower());
        }
        endFound = AppendPart(part, first, start, *it, tolerance);
    }
    return std::move(part).Finish();
}

} // namespace Halvorn
