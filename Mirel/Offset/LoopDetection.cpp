#include "Offset/LoopDetection.h"

#include "Geometry/ParameterRangeSet.h"
#include "Geometry/RelativelyEqual.h"
#include "Offset/ChordMeetings.h"
#include "Offset/PiecesApart.h"
#include "Offset/SelfMeetings.h"
#include "Offset/TieSubPath.h"
#include "Regions/RegionArea.h"
#include "Regions/SymmetricDifferenceArea.h"
#include "Support/FloatMinMax.h"
#include "Support/Goof.h"
#include "Support/PartitionPoint.h"
#include "Support/ThreadRoom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <utility>
#include <variant>

namespace Halvorn {

namespace {

using TiedPiece = LoopDetection::TiePathLengthSum;

// Loop sizes and interval bounds closer than this (relative) count as equal.
constexpr double loopTolerance = 1e-10;
// Tie points closer than this (relative) are one point of the length list.
constexpr double lengthListTolerance = 1e-20;
// The tolerance of the sub-paths that rebuild the path.
constexpr double subPathTolerance = 1e-10;
// Intervals narrower than this at the ends of a parameter set are dropped
// before the test whether a loop can still be cut.
constexpr double degenerateWidth = 1e-11;
// How near a remaining interval must come to a loop's end parameter.
constexpr double reachTolerance = 1e-10;
// The cells per loop of the grid that marks the parts cut out.
constexpr std::size_t cellsPerLoop = 2;
// A parameter set of at least this many intervals is searched from where
// a value would lie in it.
constexpr std::size_t guessedSearch = 16;
// A path of up to this many pieces is searched for meetings before its
// boxes are looked at.
constexpr std::size_t fewPieces = 32;
// Up to this many loops are sorted in place, more with a buffer.
constexpr std::size_t fewLoops = 16;
// The most groups of about equal sizes that SortInSizeGroups takes, and the
// fewest loops it is tried on.
constexpr std::size_t sizeGroups = 64;
constexpr std::size_t groupedLoops = 256;
// CollectLoops looks at no more than this many of the largest loops.
constexpr int largestLoopsChecked = 6;
// Copies differ in length by less than this fraction.
constexpr double copyLengthTolerance = 0.01;
// The shrink that clears the slivers between two copies (mm).
constexpr double copyShrink = 0.0001;

constexpr LinearizeRequest fineRequest{EqualAngleMethod, FineLinearizeOptions};

std::size_t ReferencedEntry(const TiedPiece& piece, const TaggedPoint<TiedPiece>& point)
{
    const auto found = point.sources.find(&piece);
    if (found == point.sources.end() || found->second.empty())
        throw Bug("OffsetCurve: no point refernce point");
    return found->second.front();
}

// The path parameters of the two ends of the straight piece between the
// length-list entries i and j: the earlier end in path order contributes the
// parameter where the path leaves it, the later one where the path reaches
// it. The closing piece of a closed piece runs from the last entry to the
// first.
std::pair<double, double> EdgeEndParameters(const TiedPiece& piece, std::size_t i, std::size_t j)
{
    const LoopDetection::LengthEntry& a = piece.lengths[i];
    const LoopDetection::LengthEntry& b = piece.lengths[j];
    const bool iFirst = j == i + 1 || (i > j + 1);
    return iFirst ? std::pair{a.leaving, b.parameter} : std::pair{a.parameter, b.leaving};
}

// The length along the piece from entry i to entry j, round the end of the
// list when j lies before i.
double LengthBetween(const TiedPiece& piece, std::size_t i, std::size_t j)
{
    double d = piece.lengths[j].length - piece.lengths[i].length;
    if (d < 0.0)
        d += piece.TotalLength();
    return d;
}

void DropDegenerateEnds(ParameterRangeSet& set)
{
    if (!set.empty() && set.front().Upper() - set.front().Lower() < degenerateWidth)
        set.erase(set.begin());
    if (!set.empty() && set.back().Upper() - set.back().Lower() < degenerateWidth)
        set.pop_back();
}

// The part of a parameter set within [a, b], as KeepParameterRange gives it
// (each interval clipped, those left without width dropped), read in place:
// the positions of the intervals it comes from.
struct SetWindow {
    std::size_t begin = 0, end = 0;
    double a = 0.0, b = 0.0;
};

// The first interval of the set that ends after a, in a set of at least
// guessedSearch intervals: searched from where a would lie were the
// intervals spread evenly over the set's span, for the intervals of a
// path's parameter lie about evenly.
ParameterRangeSet::const_iterator GuessedFirstAfter(const ParameterRangeSet& set, double a)
{
    const double from = set.front().Lower(), to = set.back().Upper();
    double share = (a - from) / (to - from);
    if (!(share > 0.0))
        share = 0.0;
    else if (!(share < 1.0))
        share = 1.0;
    const auto guess = static_cast<std::ptrdiff_t>(share * static_cast<double>(set.size() - 1));
    return PartitionPointNear(set.begin(), set.end(), set.begin() + guess,
                              [a](const Interval& i) { return !(i.Upper() > a); });
}

// The first interval of the set that ends after a; kept inline, so that a
// small set costs no call.
[[gnu::always_inline]] inline ParameterRangeSet::const_iterator FirstAfter(const ParameterRangeSet& set, double a)
{
    if (set.size() >= guessedSearch)
        return GuessedFirstAfter(set, a);
    return PartitionPointOf(set.begin(), set.end(), [a](const Interval& i) { return !(i.Upper() > a); });
}

// The window from its first interval, as FirstAfter finds it for a.
SetWindow WindowFrom(const ParameterRangeSet& set, ParameterRangeSet::const_iterator first, double a, double b)
{
    // Most windows hold a few intervals: they are walked first, the rest
    // found by halving.
    const auto inside = [b](const Interval& i) { return i.Lower() < b; };
    auto last = first;
    for (int k = 0; k < 8 && last != set.end() && inside(*last); ++k)
        ++last;
    if (last != set.end() && inside(*last))
        last = PartitionPointOf(last, set.end(), inside);
    return {static_cast<std::size_t>(first - set.begin()), static_cast<std::size_t>(last - set.begin()), a, b};
}

SetWindow WindowOf(const ParameterRangeSet& set, double a, double b)
{
    return WindowFrom(set, FirstAfter(set, a), a, b);
}

// Whether the window [a, b] of the set, from its first interval (as
// FirstAfter finds it for a), still reaches both a and b once a narrow
// first and last interval are dropped (DropDegenerateEnds): its first value
// within the reach of a, its last within the reach of b. False for a window
// with nothing left. Most windows that fail begin too far from a, which the
// first interval tells before the window's end is looked for.
bool WindowReaches(const ParameterRangeSet& set, ParameterRangeSet::const_iterator first, double a, double b)
{
    const auto inside = [b](const Interval& i) { return i.Lower() < b; };
    const auto narrow = [a, b](const Interval& i) {
        return LesserOf(i.Upper(), b) - GreaterOf(i.Lower(), a) < degenerateWidth;
    };
    if (first == set.end() || !inside(*first))
        return false;
    const bool droppedFirst = narrow(*first);
    if (droppedFirst) {
        ++first;
        if (first == set.end() || !inside(*first))
            return false;
    }
    if (!(GreaterOf(first->Lower(), a) < a + reachTolerance))
        return false;
    // The last interval of the window (first lies inside it). A narrow one
    // is dropped, which leaves nothing where it is the one left after the
    // first was dropped (a first one kept is not narrow).
    auto last = set.begin() + static_cast<std::ptrdiff_t>(WindowFrom(set, first, a, b).end - 1);
    if ((last != first || droppedFirst) && narrow(*last)) {
        if (last == first)
            return false;
        --last;
    }
    return LesserOf(last->Upper(), b) > b - reachTolerance;
}

// The first and the last value of the windows' intervals taken in order,
// once DropDegenerateEnds has dropped a narrow first and last one; empty
// when nothing is left.
struct WindowEnds {
    bool empty = true;
    double lower = 0.0, upper = 0.0;
};

// The ends of the items first to last (past the end) once a narrow first
// and last one are dropped.
template <class Item>
WindowEnds TrimmedEnds(std::size_t first, std::size_t last, Item item)
{
    auto narrow = [](const Interval& i) { return i.Upper() - i.Lower() < degenerateWidth; };
    if (last > first && narrow(item(first)))
        ++first;
    if (last > first && narrow(item(last - 1)))
        --last;
    if (first == last)
        return {};
    return {false, item(first).Lower(), item(last - 1).Upper()};
}

WindowEnds EndsOf(const ParameterRangeSet& set, std::initializer_list<SetWindow> windows)
{
    std::size_t count = 0;
    for (const SetWindow& w : windows)
        count += w.end - w.begin;
    return TrimmedEnds(0, count, [&](std::size_t k) {
        for (const SetWindow& w : windows) {
            if (k < w.end - w.begin) {
                const Interval& i = set[w.begin + k];
                return Interval(GreaterOf(i.Lower(), w.a), LesserOf(i.Upper(), w.b));
            }
            k -= w.end - w.begin;
        }
        return Interval();
    });
}

// Whether the set still reaches both ends of the loop's interval, so that
// the loop can be cut out: the test of RemoveLoops on the parts of the set
// inside and outside the interval, without building them.
bool SetReachesLoop(const ParameterRangeSet& set, const Interval& interval)
{
    const double lo = interval.Lower(), hi = interval.Upper();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (lo < hi)
        return WindowReaches(set, FirstAfter(set, lo), lo, hi);
    if (hi - lo == 0.0)
        return false;
    if (!WindowReaches(set, FirstAfter(set, hi), hi, lo))
        return false;
    return !EndsOf(set, {WindowOf(set, -infinity, hi), WindowOf(set, lo, infinity)}).empty;
}

// The stretches of the parameter that lie clearly inside parts cut out of a
// parameter set, over a grid of equal cells: a cell is marked once it lies
// inside a range the set was cut by, a margin short of the range's upper
// end. A parameter in a marked cell is no longer in the set, and the first
// interval of the set that ends after it begins more than the reach past
// it, so that a loop whose lower end lies there cannot be cut out; the
// others are left to SetReachesLoop.
class CutCells {
public:
    // A grid of the cells over the parameters from..to, none marked; a grid
    // of no cell marks nothing. The cells' room is kept per thread.
    CutCells(double from, double to, std::size_t cells)
    {
        if (!(to > from) || cells > std::numeric_limits<std::uint32_t>::max() - 1 || cells == 0)
            return;
        from_ = from;
        perCell_ = static_cast<double>(cells) / (to - from);
        cells_ = cells;
        thread_local std::vector<std::uint32_t> room;
        room.resize(cells + 1);
        std::iota(room.begin(), room.end(), std::uint32_t{0});
        next_ = room.data();
    }

    // Marks the cells that lie wholly within (lo, hi), a margin short of hi,
    // once the set holds no parameter strictly between the two (hi may be
    // infinite).
    void Mark(double lo, double hi)
    {
        if (cells_ == 0 || !(hi > lo))
            return;
        // One cell of slack at each end keeps the rounding of the cell
        // positions on the safe side.
        const double a = (lo - from_) * perCell_ + 1.0;
        const double b = (hi - cutMargin - from_) * perCell_ - 1.0;
        if (!(a < b) || !(b > 0.0))
            return;
        const std::size_t first = a > 0.0 ? static_cast<std::size_t>(a) + 1 : 0;
        const std::size_t last = b >= static_cast<double>(cells_) ? cells_ : static_cast<std::size_t>(b);
        if (first >= last)
            return;
        // Cells [first, last) are marked; each points on to the next cell
        // not marked, so that a cell is marked only once.
        for (std::size_t k = Find(first); k < last; k = Find(k + 1))
            next_[k] = static_cast<std::uint32_t>(k + 1);
    }

    // True when the parameter lies in a marked cell.
    bool Cut(double t) const
    {
        const double at = (t - from_) * perCell_;
        if (!(at >= 0.0) || !(at < static_cast<double>(cells_)))
            return false;
        const auto k = static_cast<std::size_t>(at);
        return next_[k] != k;
    }

private:
    // The first cell from k on that is not marked (cells_ for none).
    std::size_t Find(std::size_t k)
    {
        std::size_t root = k;
        while (next_[root] != root)
            root = next_[root];
        while (next_[k] != root) {
            const std::size_t up = next_[k];
            next_[k] = static_cast<std::uint32_t>(root);
            k = up;
        }
        return root;
    }

    // How far short of a cut's upper end the marked cells stay.
    static constexpr double cutMargin = 1e-9;
    double from_ = 0.0, perCell_ = 0.0;
    std::size_t cells_ = 0;
    // Per cell the first cell from it on that is not marked; cells_ + 1
    // of them.
    std::uint32_t* next_ = nullptr;
};

// The box of the length-list entries of the loop (round the end of the
// list when it wraps), grown by its crossing point.
Rect<double, 0u> LoopBox(const TiedPiece& piece, const LoopRecord& loop)
{
    Rect<double, 0u> box(loop.crossing, loop.crossing);
    const std::size_t n = piece.lengths.size();
    if (n == 0)
        return box;
    for (std::size_t i = loop.first % n;; i = (i + 1) % n) {
        box.Extend(piece.lengths[i].point);
        if (i == loop.last % n)
            break;
    }
    return box;
}

// Whether the lower left corners and the upper right corners of the two
// boxes each lie within the tolerance of each other in x and y.
bool BoxesMatch(const Rect<double, 0u>& a, const Rect<double, 0u>& b, double tolerance)
{
    const double lower = std::max(std::fabs(a.Left() - b.Left()), std::fabs(a.Bottom() - b.Bottom()));
    const double upper = std::max(std::fabs(a.Right() - b.Right()), std::fabs(a.Top() - b.Top()));
    return lower <= tolerance && upper <= tolerance;
}

} // namespace

LoopDetection::TiePathLengthSum::TiePathLengthSum(const TiePath& tied) : TiePath(tied)
{
    MeasureLengths();
}

LoopDetection::TiePathLengthSum::TiePathLengthSum(TiePath&& tied) : TiePath(std::move(tied))
{
    MeasureLengths();
}

void LoopDetection::TiePathLengthSum::MeasureLengths()
{
    lengths.reserve(ties.size());
    for (const Tie& tie : ties) {
        if (lengths.empty()) {
            lengths.push_back({tie.point, tie.parameter, 0.0, tie.parameter});
            continue;
        }
        LengthEntry& previous = lengths.back();
        if (PointsCoincide(tie.point, previous.point, lengthListTolerance)) {
            // The path stands still here (a piece that collapsed to a point):
            // the next straight piece begins at the last copy.
            previous.leaving = tie.parameter;
            continue;
        }
        // The chord from the square root of its squared length: the exact
        // length (hypot) costs several times more, for every tie point.
        const double length = previous.length + std::sqrt(SquaredLength(tie.point - previous.point));
        lengths.push_back({tie.point, tie.parameter, length, tie.parameter});
    }
}

namespace {

// The ends of a meeting as both kinds of meetings take them: the first edge
// covers F to E (the crossings K and U there, as points or as shares along
// it), the second H to G. Along a common stretch run the same way the
// meeting counts at its start; otherwise its ends are swapped where E does
// not lie after F. True for a common stretch run the same way.
template <class At>
bool OrderMeetingEnds(double& E, double& F, double& G, double& H, At& K, At& U)
{
    const bool sameDirection = (E - F) * (G - H) > 0.0;
    if (sameDirection) {
        E = F;
        G = H;
        U = K;
    } else if (E <= F) {
        std::swap(E, F);
        std::swap(G, H);
        std::swap(U, K);
    }
    return sameDirection;
}

// The candidate loops of one meeting of the piece with itself: OffsetCurve
// on the positions and parameters of the meeting's two edges.
LoopCandidates CandidatesOf(const TiedPiece& piece, const PieceMeeting& meeting)
{
    std::size_t b1 = meeting.firstBottom, t1 = meeting.firstTop;
    std::size_t b2 = meeting.secondBottom, t2 = meeting.secondTop;
    const Interval* h1 = &meeting.firstParameters;
    const Interval* h2 = &meeting.secondParameters;
    auto point = [&](std::size_t i) { return piece.lengths[i].point; };
    auto [pb1, pt1] = EdgeEndParameters(piece, b1, t1);
    auto [pb2, pt2] = EdgeEndParameters(piece, b2, t2);

    // The first half normally lies earlier on the path.
    if (pb2 < std::max(pb1, pt1)) {
        std::swap(h1, h2);
        std::swap(b1, b2);
        std::swap(t1, t2);
        std::swap(pb1, pb2);
        std::swap(pt1, pt2);
    }

    const double c1 = h1->Lower(), e1 = h1->Upper();
    const double c2 = h2->Lower(), e2 = h2->Upper();
    double F = pb1 + c1 * (pt1 - pb1);
    double E = pb1 + e1 * (pt1 - pb1);
    double H = pb2 + c2 * (pt2 - pb2);
    double G = pb2 + e2 * (pt2 - pb2);

    LoopCandidates candidates;
    candidates.firstCovered = Interval(std::min(E, F), std::max(E, F));
    candidates.secondCovered = Interval(std::min(G, H), std::max(G, H));

    Point<double, 0u> K = point(b1) + (point(t1) - point(b1)) * c1;
    Point<double, 0u> U = point(b1) + (point(t1) - point(b1)) * e1;

    candidates.sameDirection = OrderMeetingEnds(E, F, G, H, K, U);

    // The ends of the first edge later and earlier on the path, the ends of
    // the second edge earlier and later.
    const std::size_t V1 = pt1 > pb1 ? t1 : b1, L1 = V1 == t1 ? b1 : t1;
    const std::size_t C2 = pb2 < pt2 ? b2 : t2, W2 = C2 == b2 ? t2 : b2;

    candidates.forward = {Interval(F, H), K, V1, C2,
                          LengthBetween(piece, V1, C2) + K.DistanceTo(point(V1)) + K.DistanceTo(point(C2))};
    candidates.complementary = {Interval(G, E), U, W2, L1,
                                LengthBetween(piece, W2, L1) + U.DistanceTo(point(W2)) + U.DistanceTo(point(L1))};
    return candidates;
}

// The key of a loop in SortLoops: its size, the reach of the size (within
// which two sizes count as equal), the lower end of its interval, and its
// position among the loops.
struct LoopSortKey {
    double size, reach, lower;
    std::uint32_t index;
};

// A loop as the analysis finds it, before SortLoops makes its record in
// its place: the fields of the record that its key does not carry.
struct FoundLoop {
    double upper;
    double x, y;
    std::size_t first, last;
};

// The loops found, each as its key and the rest of its record, side by
// side in their order.
struct FoundLoops {
    std::vector<LoopSortKey> keys;
    std::vector<FoundLoop> rest;

    // The fields are written where they go, so that nothing made beside
    // is read back at once in wider pieces than it was written in.
    void Add(double size, double lower, double upper, double x, double y, std::size_t first, std::size_t last)
    {
        // The reach of a size is (|size| + 1) times the tolerance: the
        // reach of the larger of two sizes is the larger reach, so
        // RelativelyEqual is the difference against the larger reach.
        LoopSortKey& key = keys.emplace_back();
        key.size = size;
        key.reach = (std::fabs(size) + 1.0) * loopTolerance;
        key.lower = lower;
        key.index = static_cast<std::uint32_t>(rest.size());
        FoundLoop& loop = rest.emplace_back();
        loop.upper = upper;
        loop.x = x;
        loop.y = y;
        loop.first = first;
        loop.last = last;
    }
};

// Appends the parameters lo..hi that a meeting of two pieces running
// against each other covers to the cuts; a crossing covers single
// parameters, which take nothing away.
void AddCut(std::vector<std::pair<double, double>>& cuts, double lo, double hi)
{
    if (hi - lo != 0.0)
        cuts.emplace_back(lo, hi);
}

// What one meeting of two chords of a chorded path (its pieces, its total
// chord length) gives the analysis, as the candidates CandidatesOf gives
// for the same meeting of the whole linearisation would: the loop chosen
// of the two (the smaller on a closed path, else the forward one unless
// its interval runs backwards), appended to the loops when its size is
// positive, and the parameters the meeting covers on each chord, appended
// to the cuts where the chords do not run the same way and the meeting
// covers more than one parameter. Only the loop chosen is built.
void TakeChordMeeting(const ChordPiece* pieces, double total, const ChordMeeting& meeting, bool closed,
                      FoundLoops& loops, std::vector<std::pair<double, double>>& cuts)
{
    const ChordPiece& a = pieces[meeting.firstPiece];
    const ChordPiece& b = pieces[meeting.secondPiece];
    const auto ka = static_cast<std::int32_t>(meeting.first - a.firstEntry);
    const auto kb = static_cast<std::int32_t>(meeting.second - b.firstEntry);
    const ChordPiece::Spot &a0 = meeting.first0, &a1 = meeting.first1;
    const ChordPiece::Spot &b0 = meeting.second0, &b1 = meeting.second1;
    const double pa0 = a.ParameterAt(ka), pa1 = a.ParameterAt(ka + 1);
    const double pb0 = b.ParameterAt(kb), pb1 = b.ParameterAt(kb + 1);
    // Each chord from its lower end to its upper end, as the meeting's
    // parameters run.
    const ChordPiece::Spot& bottom1 = meeting.reversed1 ? a1 : a0;
    const ChordPiece::Spot& top1 = meeting.reversed1 ? a0 : a1;
    const double pBottom1 = meeting.reversed1 ? pa1 : pa0, pTop1 = meeting.reversed1 ? pa0 : pa1;
    const double pBottom2 = meeting.reversed2 ? pb1 : pb0, pTop2 = meeting.reversed2 ? pb0 : pb1;
    const double c1 = meeting.along1.Lower(), e1 = meeting.along1.Upper();
    const double c2 = meeting.along2.Lower(), e2 = meeting.along2.Upper();
    double F = pBottom1 + c1 * (pTop1 - pBottom1);
    double E = pBottom1 + e1 * (pTop1 - pBottom1);
    double H = pBottom2 + c2 * (pTop2 - pBottom2);
    double G = pBottom2 + e2 * (pTop2 - pBottom2);
    if (!((E - F) * (G - H) > 0.0)) {
        AddCut(cuts, std::min(E, F), std::max(E, F));
        AddCut(cuts, std::min(G, H), std::max(G, H));
    }

    // K (the crossing of the forward loop) and U (that of the other) lie on
    // the first chord at the shares c1 and e1 from its lower end.
    double shareK = c1, shareU = e1;
    OrderMeetingEnds(E, F, G, H, shareK, shareU);
    auto along = [&](double f) {
        return ChordPiece::Spot{bottom1.x + (top1.x - bottom1.x) * f, bottom1.y + (top1.y - bottom1.y) * f};
    };
    const ChordPiece::Spot K = along(shareK), U = along(shareU);
    auto distance = [](const ChordPiece::Spot& p, const ChordPiece::Spot& q) {
        const double dx = p.x - q.x, dy = p.y - q.y;
        return std::sqrt(dx * dx + dy * dy);
    };
    // The distances along the first chord from its shares, without a root:
    // from K to the chord's later end, from U to its earlier one.
    const double chord = a.chordLength;
    const double toA1 = (meeting.reversed1 ? shareK : 1.0 - shareK) * chord;
    const double toA0 = (meeting.reversed1 ? 1.0 - shareU : shareU) * chord;
    auto between = [total](double from, double to) { return to - from < 0.0 ? to - from + total : to - from; };
    const double la0 = a.length0 + ka * a.chordLength, la1 = la0 + a.chordLength;
    const double lb0 = b.length0 + kb * b.chordLength, lb1 = lb0 + b.chordLength;
    const double forward = between(la1, lb0) + toA1 + distance(K, b0);
    const double complementary = between(lb1, la0) + distance(U, b1) + toA0;
    const bool takeForward = closed ? !(complementary <= forward) : F < H;
    const double size = takeForward ? forward : complementary;
    if (!(size > 0.0))
        return;
    if (takeForward)
        loops.Add(size, F, H, K.x, K.y, meeting.first + 1, meeting.second);
    else
        loops.Add(size, G, E, U.x, U.y, meeting.second + 1, meeting.first);
}

// Moves items[i] back past the items before it that it goes before (by
// before), which keeps the order of the others and puts it after those it
// does not go before; gives the number of places it moved.
template <class Item, class Before>
std::size_t MoveIntoPlace(Item* items, std::size_t i, Before before)
{
    const Item item = items[i];
    std::size_t j = i;
    for (; j > 0 && before(item, items[j - 1]); --j)
        items[j] = items[j - 1];
    items[j] = item;
    return i - j;
}

// Puts the n items at from into to in the stable order of before, an
// order by the items' lower ends (lowerOf) first: each item goes to the
// bucket of its lower end, of as many buckets as items evenly over their
// span, in their order, and the few items then out of order are moved in
// by insertion. Items that take too many moves that way are left to the
// stable sort.
template <class Item, class LowerOf, class Before>
void SortByLowerEnds(const Item* from, std::size_t n, Item* to, LowerOf lowerOf, Before before)
{
    if (n < 2) {
        std::copy_n(from, n, to);
        return;
    }
    double least = std::numeric_limits<double>::infinity(), most = -least;
    for (std::size_t i = 0; i < n; ++i) {
        least = std::min(least, lowerOf(from[i]));
        most = std::max(most, lowerOf(from[i]));
    }
    // Lower ends all equal, or spread over so little that the buckets
    // cannot be counted: the stable sort.
    const double perBucket = most > least ? static_cast<double>(n - 1) / (most - least) : 0.0;
    if (!(perBucket > 0.0) || !std::isfinite(perBucket)) {
        std::copy_n(from, n, to);
        std::stable_sort(to, to + n, before);
        return;
    }
    const auto bucket = [&](const Item& item) {
        return std::min(static_cast<std::size_t>((lowerOf(item) - least) * perBucket), n - 1);
    };
    thread_local std::vector<std::uint32_t> starts;
    starts.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        ++starts[bucket(from[i]) + 1];
    for (std::size_t b = 1; b < n; ++b)
        starts[b] += starts[b - 1];
    for (std::size_t i = 0; i < n; ++i)
        to[starts[bucket(from[i])]++] = from[i];
    // The items of one bucket, and those at a bucket's edge, may still be
    // out of order.
    std::size_t moves = 0;
    for (std::size_t i = 1; i < n; ++i) {
        moves += MoveIntoPlace(to, i, before);
        if (moves > 4 * n) {
            std::stable_sort(to, to + n, before);
            return;
        }
    }
}

// The length of the parameters from..to (from < to) left once the inside of
// each cut (lo < hi) is taken out one after the other by DropParameterRange,
// summed over the intervals left in order. What the cuts leave does not
// hang on their order: the stretches of positive length that no cut's
// inside covers, each between the ends of cuts or of the range. So the cuts
// are sorted and the stretches summed in one pass; the cuts themselves are
// taken out where the range or a cut is not of that kind (a bound not a
// number).
double LengthLeft(double from, double to, const std::vector<std::pair<double, double>>& cuts)
{
    bool ordered = from < to;
    for (const auto& [lo, hi] : cuts)
        ordered = ordered && lo < hi;
    double left = 0.0;
    if (!ordered) {
        ParameterRangeSet set(1, Interval(from, to));
        for (const auto& [lo, hi] : cuts)
            set = DropParameterRange(std::move(set), Interval(lo, hi));
        for (const Interval& interval : set)
            left += interval.Upper() - interval.Lower();
        return left;
    }
    thread_local std::vector<std::pair<double, double>> sorted;
    sorted.resize(cuts.size());
    SortByLowerEnds(
        cuts.data(), cuts.size(), sorted.data(), [](const std::pair<double, double>& cut) { return cut.first; },
        std::less<>());
    // The start of the stretch not yet covered.
    double at = from;
    for (const auto& [lo, hi] : sorted) {
        const double end = std::min(lo, to);
        if (end > at)
            left += end - at;
        at = std::max(at, hi);
    }
    if (to > at)
        left += to - at;
    return left;
}

// Where SortInSizeGroups finds a size's group: the groups entered by the
// cells of a grid twice as wide as the largest reach of the sizes. A size
// within its reach of a group's first size lies in that size's cell or in
// one beside it, so a group is entered under those three cells; a cell
// that two groups enter is shared.
class GroupCells {
public:
    static constexpr std::uint8_t none = 0xFF;
    static constexpr std::uint8_t shared = 0xFE;

    // No group entered yet, for sizes of at most the reach (positive).
    explicit GroupCells(double largestReach) : perCell_(0.5 / largestReach) { std::fill_n(group_, slots, none); }

    // The group entered under the size's cell: none, shared, or the one
    // group there.
    std::uint8_t At(double size) const { return group_[Slot(CellOf(size))]; }

    // Enters the group under the cell of its first size and those beside.
    void Enter(double size, std::uint8_t g)
    {
        const std::int64_t cell = CellOf(size);
        for (std::int64_t c = cell - 1; c <= cell + 1; ++c) {
            const std::size_t slot = Slot(c);
            cells_[slot] = c;
            group_[slot] = group_[slot] == none ? g : shared;
        }
    }

private:
    // Room for three cells of each of the most groups, about a fifth used.
    static constexpr std::size_t slots = 1024;

    // Cut towards zero: the cell round zero is twice as wide, which keeps
    // a near size in the cell beside.
    std::int64_t CellOf(double size) const { return static_cast<std::int64_t>(size * perCell_); }
    // The slot of the cell, or the empty one where it would go.
    std::size_t Slot(std::int64_t cell) const
    {
        std::size_t slot = static_cast<std::size_t>(static_cast<std::uint64_t>(cell) * 0x9E3779B97F4A7C15u >> 54);
        while (group_[slot] != none && cells_[slot] != cell)
            slot = (slot + 1) % slots;
        return slot;
    }

    double perCell_;
    std::int64_t cells_[slots];
    std::uint8_t group_[slots];
};

// Sorts the keys as the stable sort of SortLoops does, where the loops'
// sizes fall into a few groups clearly apart: the sizes within a group
// closer to each other than half of any one's reach, those of two groups
// apart by more than twice the larger reach. Then sizes of one group count
// as equal and those of two groups do not, whatever the rounding, and the
// order is that of the groups by size, within a group by the intervals'
// lower and upper ends, and else the loops' own: the keys are gathered by
// group and each group sorted on its own. False, and the keys left as they
// are, when the sizes do not fall so (or one of the numbers is not finite).
bool SortInSizeGroups(std::vector<LoopSortKey>& keys, const std::vector<FoundLoop>& loops)
{
    struct Group {
        double least, most, leastReach, mostReach;
        std::size_t count, at;
    };
    Group groups[sizeGroups];
    // The groups' first sizes, by which the groups are ordered.
    double firstSizes[sizeGroups];
    std::size_t count = 0;
    double largestReach = 0.0;
    for (const LoopSortKey& key : keys) {
        if (!std::isfinite(key.size) || !std::isfinite(key.lower) || !std::isfinite(loops[key.index].upper))
            return false;
        largestReach = std::max(largestReach, key.reach);
    }
    GroupCells cells(largestReach);
    thread_local std::vector<std::uint8_t> groupOf;
    groupOf.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const LoopSortKey& key = keys[i];
        // The first group whose size is near: the one of the size's cell, or
        // where the cell is shared or its group not near, the first of all.
        std::size_t g = cells.At(key.size);
        if (g == GroupCells::none) {
            g = count;
        } else if (g == GroupCells::shared || !(std::fabs(key.size - firstSizes[g]) < key.reach)) {
            g = count;
            for (std::size_t k = count; k-- > 0;)
                g = std::fabs(key.size - firstSizes[k]) < key.reach ? k : g;
        }
        if (g == count) {
            if (count == sizeGroups)
                return false;
            firstSizes[count] = key.size;
            cells.Enter(key.size, static_cast<std::uint8_t>(count));
            groups[count++] = {key.size, key.size, key.reach, key.reach, 0, 0};
        }
        Group& group = groups[g];
        group.least = std::min(group.least, key.size);
        group.most = std::max(group.most, key.size);
        group.leastReach = std::min(group.leastReach, key.reach);
        group.mostReach = std::max(group.mostReach, key.reach);
        ++group.count;
        groupOf[i] = static_cast<std::uint8_t>(g);
    }
    // The groups by size, each narrow and clearly apart from the next.
    std::uint8_t rank[sizeGroups];
    for (std::size_t g = 0; g < count; ++g)
        rank[g] = static_cast<std::uint8_t>(g);
    std::sort(rank, rank + count,
              [&firstSizes](std::uint8_t a, std::uint8_t b) { return firstSizes[a] < firstSizes[b]; });
    for (std::size_t r = 0; r < count; ++r) {
        const Group& group = groups[rank[r]];
        if (!(2.0 * (group.most - group.least) < group.leastReach))
            return false;
        if (r + 1 < count) {
            const Group& next = groups[rank[r + 1]];
            if (!(next.least - group.most > 2.0 * std::max(group.mostReach, next.mostReach)))
                return false;
        }
    }
    // Gathered by group in their order, then each group sorted.
    std::size_t at = 0;
    for (std::size_t r = 0; r < count; ++r) {
        groups[rank[r]].at = at;
        at += groups[rank[r]].count;
    }
    thread_local std::vector<LoopSortKey> gathered;
    gathered.resize(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        gathered[groups[groupOf[i]].at++] = keys[i];
    const auto before = [&loops](const LoopSortKey& a, const LoopSortKey& b) {
        return a.lower < b.lower || (a.lower == b.lower && loops[a.index].upper < loops[b.index].upper);
    };
    std::size_t from = 0;
    for (std::size_t r = 0; r < count; ++r) {
        const std::size_t to = groups[rank[r]].at;
        SortByLowerEnds(
            gathered.data() + from, to - from, keys.data() + from, [](const LoopSortKey& key) { return key.lower; },
            before);
        from = to;
    }
    return true;
}

// The records of the loops found, by size, in a stable order: loops of
// about the same size by their interval. A loop whose interval is about
// that of the one kept before it is dropped. The keys are sorted in place.
void SortLoops(FoundLoops& found, std::vector<LoopRecord>& loops)
{
    std::vector<LoopSortKey>& keys = found.keys;
    const std::vector<FoundLoop>& rest = found.rest;
    // The keys are small to move; the upper end of the interval, needed
    // only where two lower ends are equal, is looked up.
    const auto before = [&rest](const LoopSortKey& a, const LoopSortKey& b) {
        if (std::fabs(a.size - b.size) < std::max(a.reach, b.reach))
            return a.lower < b.lower || (a.lower == b.lower && rest[a.index].upper < rest[b.index].upper);
        return a.size < b.size;
    };
    if (keys.size() <= fewLoops) {
        // A few keys: each moved in after those not behind it, which keeps
        // their order and takes no buffer.
        for (std::size_t i = 1; i < keys.size(); ++i)
            MoveIntoPlace(keys.data(), i, before);
    } else if (keys.size() < groupedLoops || !SortInSizeGroups(keys, rest)) {
        std::stable_sort(keys.begin(), keys.end(), before);
    }
    // The records made once, in their order.
    loops.clear();
    loops.reserve(keys.size());
    for (const LoopSortKey& key : keys) {
        const FoundLoop& loop = rest[key.index];
        if (!loops.empty() && RelativelyEqual(loops.back().interval.Lower(), key.lower, loopTolerance) &&
            RelativelyEqual(loops.back().interval.Upper(), loop.upper, loopTolerance))
            continue;
        // Made in place: a record holds points, which are not copied as
        // plain memory.
        LoopRecord& record = loops.emplace_back();
        record.interval.x = key.lower;
        record.interval.y = loop.upper;
        record.crossing.x = loop.x;
        record.crossing.y = loop.y;
        record.first = loop.first;
        record.last = loop.last;
        record.size = key.size;
    }
}

} // namespace

LoopCandidates OffsetCurve(const TiedPiece& piece, const IntersectionRecord<TiedPiece>& record)
{
    return CandidatesOf(piece, {ReferencedEntry(piece, record.first.bottom), ReferencedEntry(piece, record.first.top),
                                record.first.parameters, ReferencedEntry(piece, record.second.bottom),
                                ReferencedEntry(piece, record.second.top), record.second.parameters});
}

namespace {

// Whether the path ends elsewhere than it starts: a closed one then needs
// the line back.
bool EndsApart(const Path& path)
{
    const Point<double, 0u> start = path.Start(), end = path.EndPoint();
    return std::max(std::fabs(end.x - start.x), std::fabs(end.y - start.y)) > 0.0;
}

} // namespace

LoopDetection::LoopDetection(const Path& path, bool closed, const LinearizeOptions& options, bool wholeLinearisation)
    : closed_(closed)
{
    // A path that has to be closed is copied at once; another only where
    // the analysis keeps it.
    if (closed && EndsApart(path))
        work_ = path;
    else
        workHeld_ = false;
    Analyse(path, options, wholeLinearisation);
}

LoopDetection::LoopDetection(Path&& path, bool closed, const LinearizeOptions& options, bool wholeLinearisation)
    : work_(std::move(path)), closed_(closed)
{
    Analyse(work_, options, wholeLinearisation);
}

void LoopDetection::LeaveRoom()
{
    // The loops' room goes to the next analysis on the thread.
    ThreadRoom<LoopRecord>::Leave(loops_);
}

void LoopDetection::Analyse(const Path& source, const LinearizeOptions& options, bool wholeLinearisation)
{
    const bool closed = closed_;
    if (workHeld_ && closed && EndsApart(work_))
        work_.LineTo(work_.Start());
    const Path& path = workHeld_ ? work_ : source;
    // The path kept where the route needs it.
    auto hold = [&] {
        if (!workHeld_) {
            work_ = path;
            workHeld_ = true;
        }
    };
    options_ = options;
    // The meetings found from the pieces where they can tell, else from the
    // sweep over the whole linearisation. When the pieces lie apart
    // (LinearisedPiecesApart) nothing can meet: no intersection records, no
    // loops, not degenerate. A convex outline (two pieces will do where one
    // is cut into chords) is told at once; a path of
    // few pieces is searched for meetings before its boxes are looked at,
    // for one whose chords meet cannot lie apart, and the search of so few
    // pieces costs about what the look at their boxes does.
    thread_local std::vector<ChordMeeting> chordMeetings;
    bool onPieces = false;
    if (!wholeLinearisation) {
        if (closed && LinearisedOutlineConvex(path, options.tolerance)) {
            route_ = Route::apart;
            hold();
            return;
        }
        ChordSearch search = ChordSearch::untold;
        auto searchPieces = [&] {
            search = SearchChordMeetings(chorded_, closed, chordMeetings);
            return search == ChordSearch::told;
        };
        // A path of few pieces is cut in the walk that counts them.
        const ChordedPath::Cut cut = chorded_.BuildFew(path, options, fewPieces);
        const bool searchFirst = cut != ChordedPath::Cut::tooMany;
        if (cut == ChordedPath::Cut::built)
            onPieces = searchPieces();
        if (!(onPieces && !chordMeetings.empty()) && PieceBoxesApart(path, closed)) {
            chorded_ = ChordedPath();
            route_ = Route::apart;
            hold();
            return;
        }
        if (!searchFirst && chorded_.Build(path, options))
            onPieces = searchPieces();
        // Where the pieces tell only whether chords meet, the meetings are
        // those of the sweep over the whole linearisation, whose loops and
        // parts stand; but a path whose chords meet nowhere needs no sweep:
        // it has no loop, and its part is rebuilt as the sweep's route
        // rebuilds it.
        if (search == ChordSearch::alongCircles && chordMeetings.empty()) {
            route_ = Route::clear;
            degenerate_ = false;
            return;
        }
    }
    // The stretches that run back over themselves, taken out of the path's
    // parameters once all are known (LengthLeft), in a room kept per thread
    // from path to path.
    thread_local std::vector<std::pair<double, double>> cuts;
    cuts.clear();
    // The loops as found, in a room kept per thread; their records are
    // made once they are sorted.
    thread_local FoundLoops found;
    found.keys.clear();
    found.rest.clear();
    const double from = path.StartParameter(), to = path.EndParameter();
    auto take = [&](const LoopCandidates& candidates) {
        const LoopRecord chosen = ChooseLoop(candidates);
        if (chosen.size > 0.0)
            found.Add(chosen.size, chosen.interval.Lower(), chosen.interval.Upper(), chosen.crossing.x,
                      chosen.crossing.y, chosen.first, chosen.last);
        if (!candidates.sameDirection) {
            for (const Interval* covered : {&candidates.firstCovered, &candidates.secondCovered})
                AddCut(cuts, covered->Lower(), covered->Upper());
        }
    };
    if (onPieces) {
        route_ = Route::pieces;
        found.keys.reserve(chordMeetings.size());
        found.rest.reserve(chordMeetings.size());
        // The pieces and the total length read once for all meetings.
        const ChordPiece* const pieces = chorded_.Pieces().data();
        const double total = chorded_.TotalLength();
        for (const ChordMeeting& meeting : chordMeetings)
            TakeChordMeeting(pieces, total, meeting, closed, found, cuts);
    } else {
        chorded_ = ChordedPath();
        route_ = Route::whole;
        pieces_.emplace_back(TiePath(workHeld_ ? std::move(work_) : Path(path), {EqualAngleMethod, options}));
        work_ = Path();
        workHeld_ = true;
        const TiedPiece& piece = pieces_.front();
        for (const PieceMeeting& meeting : FindSelfMeetings(piece, closed))
            take(CandidatesOf(piece, meeting));
    }
    const Path& analysed = route_ == Route::pieces ? path : pieces_.front().path;
    const Interval whole(analysed.StartParameter(), analysed.EndParameter());
    const double left = LengthLeft(from, to, cuts);
    const double range = whole.Upper() - whole.Lower();
    degenerate_ = std::fabs(left) < (range + std::fabs(left)) * options.minStepFraction;
    if (!found.keys.empty()) {
        ThreadRoom<LoopRecord>::Take(loops_);
        SortLoops(found, loops_);
    }
}

LoopRecord LoopDetection::ChooseLoop(const LoopCandidates& candidates) const
{
    if (closed_)
        return candidates.complementary.size <= candidates.forward.size ? candidates.complementary : candidates.forward;
    const Interval& forward = candidates.forward.interval;
    return forward.Lower() < forward.Upper() ? candidates.forward : candidates.complementary;
}

const LoopDetection::TiePathLengthSum& LoopDetection::Piece() const
{
    if (pieces_.empty())
        pieces_.emplace_back(TiePath(Work(), {EqualAngleMethod, options_}));
    return pieces_.front();
}

const Path& LoopDetection::Work() const
{
    if (!workHeld_) {
        work_ = chorded_.Whole();
        workHeld_ = true;
    }
    return work_;
}

bool LoopDetection::CutsNothing(double size) const
{
    return route_ == Route::apart || route_ == Route::clear || loops_.empty() || loops_.front().size > size;
}

Path LoopDetection::RemoveLoops(double size, std::vector<Path>* removed) &&
{
    if (CutsNothing(size)) {
        if (route_ == Route::whole)
            return std::move(pieces_.front().path);
        if (!workHeld_)
            return chorded_.Whole();
        return std::move(work_);
    }
    return static_cast<const LoopDetection&>(*this).RemoveLoops(size, removed);
}

Path LoopDetection::RemoveLoops(double size, std::vector<Path>* removed) const&
{
    // Without a loop to cut out the path is the part between its first and
    // its last tie point, which are its ends: the work path itself.
    if (CutsNothing(size)) {
        if (route_ == Route::whole)
            return pieces_.front().path;
        return workHeld_ ? work_ : chorded_.Whole();
    }
    // The parameters and start of the work path, read from its pieces when
    // it was analysed on them.
    const bool onPieces = route_ == Route::pieces;
    const double first = 0.0;
    const double last = onPieces ? static_cast<double>(chorded_.SegmentCount()) : Piece().path.EndParameter();
    const Point<double, 0u> startPoint = onPieces ? chorded_.Start() : Piece().path.Start();
    auto part = [&](const ParameterRangeSet& intervals) {
        return route_ == Route::pieces ? chorded_.JoinSubPaths(intervals, subPathTolerance)
                                       : JoinTieSubPaths(Piece(), intervals, subPathTolerance);
    };
    // The set in a room kept per thread, so that cutting it allocates
    // nothing once the room is large enough.
    thread_local ParameterRangeSet room;
    ParameterRangeSet set = std::move(room);
    set.assign(1, Interval(first, last));
    // Most loops have their lower end (the upper one when they wrap) in a
    // part cut out before: the marked cells tell them at once. A few loops
    // go without cells.
    CutCells cutOut(first, last, loops_.size() >= fewLoops ? cellsPerLoop * loops_.size() : 0);
    for (const LoopRecord& loop : loops_) {
        if (loop.size > size)
            break;
        const double lo = loop.interval.Lower(), hi = loop.interval.Upper();
        if (cutOut.Cut(lo < hi ? lo : hi))
            continue;
        // Cut only where the set still reaches both ends of the loop.
        if (!SetReachesLoop(set, loop.interval))
            continue;
        if (removed) {
            ParameterRangeSet inside = KeepParameterRange(set, loop.interval);
            DropDegenerateEnds(inside);
            removed->push_back(part(inside));
        }
        if (lo < hi) {
            cutOut.Mark(lo, hi);
        } else if (!set.empty()) {
            // What a wrapping cut leaves: nothing between the set's first
            // value and hi, nothing after lo.
            if (hi > set.front().Lower())
                cutOut.Mark(set.front().Lower(), hi);
            cutOut.Mark(lo, std::numeric_limits<double>::infinity());
        }
        DropParameterRangeIn(set, loop.interval);
    }
    Path result = set.empty() ? Path(startPoint) : part(set);
    room = std::move(set);
    return result;
}

bool LoopDetection::HasLoop(double size) const
{
    return degenerate_ || (!loops_.empty() && loops_.back().size > size);
}

std::pair<bool, Path> LoopDetection::CollectLoops(const LoopLimits& limits) const
{
    if (!closed_ || degenerate_)
        return {false, Path()};
    // Pieces apart or found clear: one copy, no loop.
    if (route_ == Route::apart || route_ == Route::clear)
        return {false, RemoveLoops(0.0)};
    const TiedPiece& piece = Piece();
    int checked = 0;
    for (auto it = loops_.rbegin(); it != loops_.rend() && checked < largestLoopsChecked; ++it, ++checked) {
        if (it->size <= limits.minimumSize)
            break;
        if (!BoxesMatch(LoopBox(piece, *it), piece.Bounds(), limits.boxTolerance))
            return {false, Path()};
    }

    std::vector<Path> collected;
    Path main = RemoveLoops(piece.TotalLength(), &collected);
    std::vector<Path> copies;
    for (Path& loop : collected) {
        if (loop.Length() <= limits.minimumSize)
            continue;
        if (loop.Length() > main.Length())
            std::swap(loop, main);
        copies.push_back(std::move(loop));
    }
    if (copies.empty())
        return {false, main};
    const bool areCopies = AreCopies(main, copies, limits.minimumArea, limits.boxTolerance);
    return {areCopies, std::move(main)};
}

std::vector<Point<double, 0u>> LoopDetection::LoopPoints(double size) const
{
    std::vector<Point<double, 0u>> points;
    for (auto it = loops_.rbegin(); it != loops_.rend() && it->size > size; ++it)
        points.push_back(it->crossing);
    return points;
}

bool AreCopies(const Path& main, const std::vector<Path>& others, double minimumArea, double boxTolerance)
{
    if (RegionArea(main, fineRequest) < minimumArea)
        return false;
    const double mainLength = main.Length();
    const Rect<double, 0u> mainBox = main.BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
    for (const Path& other : others) {
        const double length = other.Length();
        if (std::fabs(length - mainLength) >= (1.0 + std::max(length, mainLength)) * copyLengthTolerance)
            return false;
        if (!BoxesMatch(mainBox, other.BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod), boxTolerance))
            return false;
        if (SymmetricDifferenceArea(main, other, copyShrink, fineRequest) > minimumArea)
            return false;
    }
    return true;
}

} // namespace Halvorn
