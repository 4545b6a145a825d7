// The passes of the input figure over its current chain: simplification,
// reversal with what depends on the direction, radius ranges and matching.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "Figures/AccessPointVector.h"
#include "Figures/EngineLog.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

using Detail::WrapAdd;
using Detail::WrapSub;

namespace {
// The two typs keep the arc's sense differently: FlipArcDirections treats var1 of arcCentre as a
// 0/1 flag and var1 of arcCentreSigned as a signed value. Callers of this test that read var1 must
// allow for both.
bool IsArcCentre(const ChainPoint& p)
{
    return p.typ == PointKind::arcCentre || p.typ == PointKind::arcCentreSigned;
}

bool IsCurveRunPoint(const ChainPoint& p)
{
    return p.typ == PointKind::nurbsControl || p.typ == PointKind::nurbsKnot;
}

FigureLine LineBetween(const ChainPoint& a, const ChainPoint& b)
{
    return FigureLine(FigurePointAt(a), FigurePointAt(b));
}

// The direction from a to b in 1/100 degree.
std::int32_t Direction(const ChainPoint& a, const ChainPoint& b)
{
    return LineBetween(a, b).AngleCentideg();
}

// The largest turn (1/100 degree) at which a vertex after an incoming line
// of length u still counts as negligible.
std::int32_t NegligibleTurn(std::int32_t u)
{
    // The shorter the incoming line, the larger the turn that is tolerated, since coordinates on a
    // whole-unit grid make short directions coarse. With u = 20 a turn of 3.5 degrees (350) passes
    // the limit of 399; with u = 40 the limit is 4, or 0.04 degrees. From 800 units on, just an
    // exact continuation counts.
    if (u <= 5)
        return 2499;
    if (u <= 14)
        return 1499;
    if (u <= 29)
        return 399;
    if (u <= 799)
        return 4;
    return 0;
}
} // namespace

std::int32_t AccessPointVector::EraseMarked(std::vector<std::int32_t>& marked)
{
    // Passes that found nothing return here before current_ is used, so a figure without a current
    // chain is harmless at this point.
    if (marked.empty())
        return 0;
    const auto count = static_cast<std::int32_t>(marked.size());
    // Sorting and erasing from the highest index down keeps the lower marks valid: with marks 2
    // and 5, erasing 5 leaves point 2 in place. A repeated mark has to go first, or its second
    // erase would take the neighbour that moved into the slot.
    std::sort(marked.begin(), marked.end());
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        if (*it >= 0 && static_cast<std::size_t>(*it) < current_->size())
            current_->erase(current_->begin() + *it);
    Recount();
    return count;
}

// Changes the point order alone. The arc senses are left to FlipArcDirections and the knot values
// to ReverseKnotRuns, so a caller that needs a consistent reversed chain must run those too.
std::int32_t AccessPointVector::ReverseChain()
{
    if (!current_ || current_->empty())
        return -1;
    Chain& c = *current_;
    std::reverse(c.begin(), c.end());
    if (c.size() > 1) {
        // Brings the last point to the front until a line point leads. P0 P1 C, with C the centre
        // of the closing arc, reverses to C P1 P0 and becomes P0 C P1, so C again stands between
        // its two end points. The bound on moves ends the loop for a chain that has no line point.
        for (std::size_t moves = 0; c.front().typ != PointKind::line && moves <= c.size(); ++moves)
            std::rotate(c.begin(), c.end() - 1, c.end());
    }
    AlignWrappedCurveRun();
    return 0;
}

// Rejoins a curve run that is split between the end and the start of the chain. It acts just when
// the first and last points are both curve points with the same aux3; after the rotation in
// ReverseChain that means a chain without line points.
void AccessPointVector::AlignWrappedCurveRun()
{
    Chain& c = *current_;
    const std::size_t n = c.size();
    if (n < 3)
        return;
    const ChainPoint first = c.front();
    const ChainPoint last = c.back();
    if (!IsCurveRunPoint(first) || !IsCurveRunPoint(last) || first.aux3 != last.aux3)
        return;
    auto inRun = [&](const ChainPoint& p) { return IsCurveRunPoint(p) && p.aux3 == first.aux3; };
    std::size_t lead = 0;
    while (lead < n && inRun(c[lead]))
        ++lead;
    // True when some point lies outside the run, so that the run has two separate ends to join.
    // Otherwise the whole chain is one run and the split is looked for between controls and knots
    // below.
    const bool mixed = lead < n;
    std::size_t trail = 0;
    while (trail < n && inRun(c[n - 1 - trail]))
        ++trail;
    if (mixed) {
        // Moves the shorter part to the longer one. For R R X R, lead is 2 and trail is 1, so the
        // last point goes to the front and gives R R R X; on a tie the leading part goes to the
        // back.
        if (trail < lead)
            std::rotate(c.begin(), c.end() - static_cast<std::ptrdiff_t>(trail), c.end());
        else
            std::rotate(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(lead), c.end());
        return;
    }
    // Within a single run the same is done by typ: knot, control, control, control, knot gives
    // leadSame 1 and trailSame 1, and the first knot moves to the back to join the other. If all
    // points share one typ, leadSame equals n and the modulo turns the rotation into none.
    std::size_t leadSame = 0;
    while (leadSame < n && c[leadSame].typ == first.typ)
        ++leadSame;
    std::size_t trailSame = 0;
    while (trailSame < n && c[n - 1 - trailSame].typ == last.typ)
        ++trailSame;
    if (trailSame < leadSame)
        std::rotate(c.begin(), c.end() - static_cast<std::ptrdiff_t>(trailSame), c.end());
    else
        std::rotate(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(leadSame % n), c.end());
}

std::int32_t AccessPointVector::FlipArcDirections()
{
    const std::int32_t n = Selected();
    for (std::int32_t i = 0; i < n; ++i) {
        ChainPoint& p = (*current_)[static_cast<std::size_t>(i)];
        // Values at or below 0 become 1 and positive ones 0, so the flag stays 0 or 1. The signed
        // typ just changes sign, and a var1 of 0 stays 0 there.
        if (p.typ == PointKind::arcCentre)
            p.var1 = p.var1 <= 0 ? 1 : 0;
        else if (p.typ == PointKind::arcCentreSigned)
            p.var1 = -p.var1;
    }
    return 0;
}

// The points, the arc senses and the type have to change together, because other passes such as
// ArcRadiusRanges read var1 relative to the type. Types 2 and 3 are folded into the plain pair, so
// two calls turn 2 into 1 and then 0, not back into 2. Types outside 0 to 3 are returned
// unchanged.
std::int32_t AccessPointVector::ReverseAndFlip()
{
    ReverseChain();
    FlipArcDirections();
    if (currentIndex_ < 0 || static_cast<std::size_t>(currentIndex_) >= type.size())
        return -1;
    std::int32_t& t = type[static_cast<std::size_t>(currentIndex_)];
    if (t == 0 || t == 2)
        t = 1;
    else if (t == 1 || t == 3)
        t = 0;
    return t;
}

// Meant for knots whose order has been reversed: each var3 becomes first + last - var3. A reversed
// run 10, 5, 0, 0 has the sum 10 and turns into 0, 5, 10, 10, rising again with the spacing
// mirrored. The positions of the points do not change.
std::int32_t AccessPointVector::ReverseKnotRuns()
{
    const std::int32_t n = Selected();
    Chain& c = *current_;
    struct Run {
        std::int32_t begin, end;
    };
    std::vector<Run> runs;
    for (std::int32_t b = 0; b < n - 1; ++b) {
        if (c[static_cast<std::size_t>(b)].typ != PointKind::nurbsKnot)
            continue;
        std::int32_t e = b + 1;
        while (e < n && c[static_cast<std::size_t>(e)].typ == PointKind::nurbsKnot)
            ++e;
        if (e == n)
            break; // a run still open at the last point stays as it is
        runs.push_back({b, e});
        // The point at e is known not to be a knot, so the loop's increment may step over it.
        b = e;
    }
    // Every run is checked before any is rewritten, so that a refused chain
    // stays whole.
    for (const Run& r : runs)
        for (std::int32_t k = r.begin; k < r.end; ++k)
            if (c[static_cast<std::size_t>(k)].var2 != c[static_cast<std::size_t>(r.begin)].var2)
                return -3;
    for (const Run& r : runs) {
        // Both end values are read before the loop, which overwrites the first of them in its
        // first step.
        const std::int32_t g = c[static_cast<std::size_t>(r.begin)].var3;
        const std::int32_t f = c[static_cast<std::size_t>(r.end - 1)].var3;
        for (std::int32_t k = r.begin; k < r.end; ++k) {
            ChainPoint& p = c[static_cast<std::size_t>(k)];
            p.var3 = WrapSub(WrapAdd(g, f), p.var3);
        }
    }
    return static_cast<std::int32_t>(runs.size());
}

std::int32_t AccessPointVector::MarkLinePoints()
{
    const std::int32_t n = Selected();
    for (std::int32_t i = 0; i < n; ++i)
        if ((*current_)[static_cast<std::size_t>(i)].typ == PointKind::line)
            (*current_)[static_cast<std::size_t>(i)].var1 = -2000;
    return 0;
}

std::int32_t AccessPointVector::RemoveCollinearPoints()
{
    if (!current_)
        return 0;
    Chain& c = *current_;
    std::int32_t total = 0;
    // Removing a point changes the chords of its neighbours, so the sweep is repeated until one
    // removes nothing, at most 20 times. Each sweep starts at the last but one point; the last
    // point is never a candidate itself and serves as the predecessor of point 0.
    for (int sweep = 0; sweep < 20; ++sweep) {
        std::int32_t removed = 0;
        for (std::int32_t i = Selected() - 2; i >= 0;) {
            const std::int32_t count = Selected();
            const ChainPoint& prev = c[static_cast<std::size_t>(i == 0 ? count - 1 : i - 1)];
            const ChainPoint& mid = c[static_cast<std::size_t>(i)];
            const ChainPoint& next = c[static_cast<std::size_t>(i + 1)];
            if (prev.typ == PointKind::line && mid.typ == PointKind::line && next.typ == PointKind::line) {
                const FigureLine chord = LineBetween(prev, next);
                const double l = chord.Length();
                const auto d = static_cast<std::int64_t>(std::trunc(chord.SignedDistance(FigurePointAt(mid))));
                // The distance was truncated, so 0 means less than one unit off the chord, 1 less
                // than two and 4 less than five. A point 1.8 units off goes on a chord of 250 but
                // stays on one of 400.
                if (d == 0 || (std::abs(d) == 1 && l < 300.0) || (std::abs(d) <= 4 && l < 70.0)) {
                    c.erase(c.begin() + i);
                    // Selected() is read again at each step to find the predecessor of point 0, so
                    // the count must follow every erase at once.
                    --selectedCount_;
                    ++removed;
                    // Skips the point before the removed one, whose successor has just changed. It
                    // is judged again in the next sweep, which keeps two adjacent points from
                    // going in the same one.
                    i -= 2;
                    continue;
                }
            }
            --i;
        }
        if (removed == 0)
            break;
        selectedCount_ = static_cast<std::int32_t>(c.size());
        total += removed;
    }
    return total;
}

std::int32_t AccessPointVector::RemoveNegligibleKinks(bool openChain)
{
    if (!current_)
        return 0;
    Chain& c = *current_;
    selectedCount_ = static_cast<std::int32_t>(c.size());
    // The limit drops along with the count on each removal, so in an open chain the last point
    // stays outside it: six points give 5, and after one removal five points give 4.
    std::int32_t limit = openChain ? selectedCount_ - 1 : selectedCount_;
    std::int32_t removed = 0;
    bool skipNext = false;
    for (std::int32_t j = 0; j < limit;) {
        const std::int32_t n = selectedCount_;
        const ChainPoint& cur = c[static_cast<std::size_t>(j)];
        const ChainPoint& prev = c[static_cast<std::size_t>(j == 0 ? n - 1 : j - 1)];
        const ChainPoint& next = c[static_cast<std::size_t>(j + 1 == n ? 0 : j + 1)];
        // The point that slid into a removed vertex's place is passed over once, because its
        // incoming line now starts at a different point. Vertices beside an arc or curve point are
        // left alone, as the straight lines computed here would not describe the outline there.
        if (cur.typ > 0 || prev.typ > 0 || next.typ > 0 || skipNext) {
            skipNext = false;
            ++j;
            continue;
        }
        FigureLine a = LineBetween(prev, cur);
        FigureLine b = LineBetween(cur, next);
        a.Length(true);
        b.Length(true);
        const std::int32_t u = a.length;
        // A zero-length line has no direction, which makes t negative here.
        std::int64_t t = std::abs(static_cast<std::int64_t>(AngleDiffCentideg(a.AngleCentideg(), b.AngleCentideg())));
        // Folds the difference into the smaller angle, so directions 35990 and 0 count as a turn
        // of 10 and not of 35990.
        if (t > 18000)
            t = 36000 - t;
        if (t <= 0 || u <= 0 || t <= NegligibleTurn(u)) {
            c.erase(c.begin() + j);
            --selectedCount_;
            // The entry is lowered just when the index really names the chain being edited, so
            // that another slot's count is not touched.
            if (currentIndex_ >= 0 && static_cast<std::size_t>(currentIndex_) < pointCount.size() &&
                current_ == SlotAt(currentIndex_))
                --pointCount[static_cast<std::size_t>(currentIndex_)];
            --limit;
            skipNext = true;
            ++removed;
        } else {
            ++j;
        }
    }
    return removed;
}

// All points are measured against their neighbours as they stand before anything is removed, so
// adjacent points can both go in one call, unlike in RemoveCollinearPoints. The comparison is
// strict: with limit 5, a point 0.42 units off gives 4 and is marked, one 0.52 off gives 5 and
// stays.
std::int32_t AccessPointVector::RemoveFlatPoints(std::int32_t limit)
{
    const std::int32_t n = Selected();
    std::vector<std::int32_t> marked;
    for (std::int32_t i = n - 1; i >= 0; --i) {
        const ChainPoint& cur = (*current_)[static_cast<std::size_t>(i)];
        const ChainPoint& prev = (*current_)[static_cast<std::size_t>(i == 0 ? n - 1 : i - 1)];
        const ChainPoint& next = (*current_)[static_cast<std::size_t>(i == n - 1 ? 0 : i + 1)];
        if (cur.typ != PointKind::line || prev.typ != PointKind::line || next.typ != PointKind::line)
            continue;
        const std::int32_t d = RoundToInt(10.0 * LineBetween(prev, next).SignedDistance(FigurePointAt(cur)));
        if (std::abs(static_cast<std::int64_t>(d)) < limit)
            marked.push_back(i);
    }
    return EraseMarked(marked);
}

std::int32_t AccessPointVector::SimplifyShortArcs()
{
    const std::int32_t n = Selected();
    if (n <= 1)
        return 0;
    std::vector<std::int32_t> marked;
    for (std::int32_t i = 0; i < n; ++i) {
        const ChainPoint& m = (*current_)[static_cast<std::size_t>(i)];
        if (!IsArcCentre(m))
            continue;
        const ChainPoint p = PreviousPoint(i);
        const ChainPoint q = NextPoint(i);
        if (PointDistance(p, q) > 50)
            continue;
        // The angle between the arc's ends as seen from its centre. Together with the chord limit
        // it bounds the change: for an arc taken the short way, 50 units at 20 degrees rise 25 *
        // tan(5 degrees), about 2.2 units, above the line that replaces them.
        const std::int32_t t = AngleDiffCentideg(Direction(m, p), Direction(m, q));
        if (t >= -1999 && t <= 1999)
            marked.push_back(i);
    }
    return EraseMarked(marked);
}

std::int32_t AccessPointVector::SimplifyArcTransitions()
{
    const std::int32_t n = Selected();
    bool haveReference = false;
    ChainPoint reference;
    std::int32_t b = -1;
    std::vector<std::int32_t> marked;
    std::int32_t merges = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const ChainPoint m = (*current_)[static_cast<std::size_t>(i)];
        if (!IsArcCentre(m))
            continue;
        // The first centre becomes the reference, so a merge never happens at index 0 and i - 1
        // below is valid. The reference is not moved by a merge; since erasing waits until the
        // end, b and i remain comparable.
        if (!haveReference || i - b > 3 ||
            (m.DistanceTo(reference) > 4.0 && std::abs(static_cast<std::int64_t>(m.var2) - reference.var2) <= 3)) {
            reference = m;
            b = i;
            haveReference = true;
            continue;
        }
        const ChainPoint p = PreviousPoint(i);
        const ChainPoint q = NextPoint(i);
        if (PointDistance(p, q) > 300)
            continue;
        const std::int32_t t = AngleDiffCentideg(Direction(m, p), Direction(m, q));
        if ((t > 0 && m.var1 == 1) || (t < 0 && m.var1 != 1)) {
            // Drops the second centre and the point joining the two arcs: P0 C1 P1 C2 P2 marks
            // indices 2 and 3 and leaves P0 C1 P2. A further centre at index 5 is then more than 3
            // from b = 1 and becomes the new reference.
            marked.push_back(i - 1);
            marked.push_back(i);
            ++merges;
        }
    }
    EraseMarked(marked);
    return merges;
}

std::int32_t AccessPointVector::TrimRepeatedCycle()
{
    EngineLog("Possible Cycle in InputVector 1");
    if (currentIndex_ >= 0 && static_cast<std::size_t>(currentIndex_) < type.size() &&
        type[static_cast<std::size_t>(currentIndex_)] == 4)
        return 0;
    EngineLog("Possible Cycle in InputVector 2");
    EngineLog("Possible Cycle loop");
    const std::int32_t n = Selected();
    if (n <= 1)
        return 0;
    const Chain& c = *current_;
    const ChainPoint p0 = c[0];
    for (std::int32_t i = 1; i < n; ++i) {
        const ChainPoint& pi = c[static_cast<std::size_t>(i)];
        if (pi.x != p0.x || pi.y != p0.y || pi.typ != p0.typ)
            continue;
        EngineLog("Possible Cycle in InputVector");
        bool repeats = true;
        // Compares the points after the return to the start with those after the start itself,
        // allowing 2 units of difference per coordinate. A B C A B C meets A at i = 3, finds B
        // equal and is cut to three points. With fewer than three points from i on there is
        // nothing to compare, so A B C D A simply loses its closing repeat.
        for (std::int32_t j = 1; n - i >= 3 && j <= n - i - 2; ++j) {
            const ChainPoint& a = c[static_cast<std::size_t>(i + j)];
            const ChainPoint& b = c[static_cast<std::size_t>(j)];
            EngineLog("No Cycle in InputVector");
            if (std::abs(static_cast<std::int64_t>(a.x) - b.x) >= 3 ||
                std::abs(static_cast<std::int64_t>(a.y) - b.y) >= 3 || a.typ != b.typ) {
                repeats = false;
                break;
            }
        }
        if (!repeats)
            continue;
        current_->resize(static_cast<std::size_t>(i));
        Recount();
        return i;
    }
    return 0;
}

// Both arrays are rebuilt in chain order, so entry i belongs to closed chain i, with -1 where a
// sense has no radius. The walk goes through SelectChain and therefore replaces the selection and
// currentAttributes; the earlier chain is selected again if it was a closed one.
std::int32_t AccessPointVector::ArcRadiusRanges()
{
    minRadiusA.clear();
    minRadiusB.clear();
    const std::int32_t remembered = currentIndex_;
    for (std::int32_t i = 0; i < count_; ++i) {
        SelectChain(i);
        std::int32_t rPos = -1;
        std::int32_t rNeg = -1;
        const std::int32_t n = Selected();
        for (std::int32_t k = 0; k < n; ++k) {
            const ChainPoint& p = (*current_)[static_cast<std::size_t>(k)];
            if (p.typ != PointKind::arcCentreSigned || p.var2 <= 0)
                continue;
            // A var1 of 0 binds r to rNeg too, but the test below keeps it from being stored.
            std::int32_t& r = p.var1 > 0 ? rPos : rNeg;
            if (p.var1 != 0 && (r < 0 || p.var2 < r))
                r = p.var2;
        }
        const std::int32_t t = type[static_cast<std::size_t>(i)];
        const bool outer = t == 0 || t == 2;
        // The senses are assigned relative to the chain's type. For type 0 with var1 1 at radii
        // 120 and 80 and var1 -1 at radius 200, A gets 200 and B gets 80; for type 1 the two are
        // exchanged.
        minRadiusA.push_back(outer ? rNeg : rPos);
        minRadiusB.push_back(outer ? rPos : rNeg);
    }
    if (remembered >= 0 && remembered < count_)
        SelectChain(remembered);
    return 0;
}

std::int32_t AccessPointVector::CircleRadius() const
{
    const std::int32_t n = Selected();
    const Chain& c = *current_;
    const ChainPoint* centre = nullptr;
    for (std::int32_t i = 0; i < n; ++i) {
        const ChainPoint& p = c[static_cast<std::size_t>(i)];
        if (!IsArcCentre(p))
            continue;
        if (!centre)
            centre = &p;
        else if (std::abs(static_cast<std::int64_t>(p.x) - centre->x) > 1 ||
                 std::abs(static_cast<std::int64_t>(p.y) - centre->y) > 1)
            return -1;
    }
    // Also covers an empty chain, for which the index n - 1 below would be out of range.
    if (!centre)
        return -1;
    std::int32_t radius = -1;
    // Starting with the last point includes the closing edge. A half circle of radius 100 closed
    // by its diameter fails there, as the middle of that edge lies on the centre, 100 off the
    // radius.
    const ChainPoint* previous = &c[static_cast<std::size_t>(n - 1)];
    for (std::int32_t i = 0; i < n; ++i) {
        const ChainPoint& p = c[static_cast<std::size_t>(i)];
        if (!IsArcCentre(p)) {
            const std::int32_t r = PointDistance(p, *centre);
            if (radius < 0)
                radius = r;
            else if (std::abs(static_cast<std::int64_t>(r) - radius) > 4)
                return -1;
            // Between two line points the chord's middle must stay near the
            // circle too; next to an arc centre the arc itself runs there.
            if (p.typ == PointKind::line && previous->typ == PointKind::line) {
                ChainPoint m;
                m.x = static_cast<std::int32_t>((static_cast<std::int64_t>(p.x) + previous->x) / 2);
                m.y = static_cast<std::int32_t>((static_cast<std::int64_t>(p.y) + previous->y) / 2);
                // Limits how coarse a polygon may be: at radius 1000 the middle may lie 10 units
                // inside, which allows edges of about 282 units.
                if (std::abs(static_cast<std::int64_t>(PointDistance(m, *centre)) - radius) > 10)
                    return -1;
            }
        }
        previous = &p;
    }
    return radius;
}

std::int32_t AccessPointVector::MatchChainPoints(AccessPointVector& other, std::int32_t k, std::int32_t distance)
{
    // A k that is no closed chain of other leaves its current selection in use. If other is this
    // same figure, the selection also decides which chain is matched, since Selected() is read
    // after it.
    if (k >= 0 && k < other.count_)
        other.SelectChain(k);
    std::int32_t identical = 0;
    const std::int32_t n = Selected();
    for (std::int32_t i = 0; i < n; ++i) {
        ChainPoint& p = (*current_)[static_cast<std::size_t>(i)];
        if (p.typ != PointKind::line)
            continue;
        // Stays as the value of a line point for which no partner is found; the former var1 is
        // overwritten in any case.
        p.var1 = -3000;
        std::int64_t best = static_cast<std::int64_t>(distance) + 1;
        const std::int32_t m = other.Selected();
        for (std::int32_t j = 0; j < m; ++j) {
            const ChainPoint& q = (*other.current_)[static_cast<std::size_t>(j)];
            if (q.typ != PointKind::line)
                continue;
            // Compares addresses, not coordinates, so this can be true just when a figure is
            // matched with itself. Equal coordinates in another figure are an ordinary match at
            // distance 0.
            if (&q == &p) {
                ++identical;
                break;
            }
            const std::int64_t dx = static_cast<std::int64_t>(p.x) - q.x;
            const std::int64_t dy = static_cast<std::int64_t>(p.y) - q.y;
            // The sum test narrows the search to a diamond: with distance 10, an offset of 6 and 5
            // is rejected as 11 although the points are just 7.8 apart.
            if (std::abs(dx) >= distance || std::abs(dy) >= distance || std::abs(dx) + std::abs(dy) >= distance)
                continue;
            const auto h = static_cast<std::int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
            if (h < std::min<std::int64_t>(best, distance)) {
                p.var1 = q.var1;
                // A partner within 3 units ends the search, even if a later point would be closer
                // still.
                if (h <= 3)
                    break;
                best = h;
            }
        }
    }
    return identical;
}

std::int32_t AccessPointVector::MatchChains(AccessPointVector& other, std::int32_t distance)
{
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i < count_; ++i) {
        // Clearing bit 2 joins type 2 with 0 and type 3 with 1. Type 7, the default of a slot,
        // becomes 5 and is passed over, as is type 4.
        const std::int32_t o = type[static_cast<std::size_t>(i)] & ~2;
        if (o != 0 && o != 1)
            continue;
        // Neither figure's selection is restored afterwards, so callers must select again the
        // chain they want to go on with.
        SelectChain(i);
        for (std::int32_t j = 0; j < other.count_; ++j) {
            if ((other.type[static_cast<std::size_t>(j)] & ~2) != o)
                continue;
            const std::int32_t r = MatchChainPoints(other, j, distance);
            sum += r;
            if (r > 0)
                break;
        }
    }
    return sum;
}

} // namespace Halvorn::Mirel
