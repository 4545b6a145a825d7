// The joiner's crossing cut: an open chain and the next one are cut back to
// a crossing of their lines a short way along each.
#include <algorithm>
#include <cstdlib>

#include "Figures/FigureDistances.h"
#include "Figures/FigureIntersections.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/PointRef.h"
#include "Repair/ChainJoiner.h"

namespace Halvorn::Mirel {

namespace {
// Closes open joints by shortening: the chains on both sides are searched for a crossing near the
// joint and cut back to it. PassDistInt collects lines backwards from the end of chain i into A
// and forwards from the start of the next live chain into B, about 3.5 offset distances each way.
// CollectCrossings reports crossings by their positions in these lists, and chain and index lead
// from there to the stored lines. Chains between the crossing and the joint are dropped, and the
// two that remain are linked. A lone open chain is closed on a crossing with itself instead.
constexpr std::int32_t arcKind = 3;
constexpr std::int32_t squareCornerMark = -939393;
constexpr std::int32_t endMark = -93;
constexpr std::int32_t noClearance = 99999;

// A line collected for the cut, with where it is stored.
struct Collected {
    // A copy, so the search may lengthen it without touching the chain. The index holds only until
    // lines of that chain are erased.
    FigureLine line;
    std::int32_t chain = -1;
    std::int32_t index = -1;
};

bool SquareCornerLine(const FigureLine& line)
{
    return line.start.typ == squareCornerMark || line.end.typ == squareCornerMark;
}

void FillList(AccessLineList& list, const std::vector<Collected>& lines)
{
    // The order of the vector must be kept, because PassDistInt uses a crossing's aux3 and aux2 as
    // indices into A and B. Closing the chain makes it chain 0, which CollectCrossings reads.
    list.Reset();
    for (const Collected& c : lines) {
        FigureLine copy = c.line;
        list.AddLine(copy);
    }
    list.CloseChain(false);
}
} // namespace

// Tests each pair of lines once and appends the crossings to out, with the index in A as aux3 and
// the index in B as aux2. The result is the size of out, points from before the call included; a
// missing chain gives 0.
std::int32_t ChainJoiner::CollectCrossings(const AccessLineList& A, const AccessLineList& B,
                                           std::vector<FigurePoint>& out, bool dedup)
{
    const std::vector<FigureLine>* la = A.ChainLines(0);
    const std::vector<FigureLine>* lb = B.ChainLines(0);
    if (!la || !lb)
        return 0;
    const auto na = static_cast<std::int32_t>(la->size());
    const auto nb = static_cast<std::int32_t>(lb->size());
    std::vector<FigurePoint> found;
    const auto test = [&](std::int32_t a, std::int32_t b) {
        const FigureLine& x = (*la)[static_cast<std::size_t>(a)];
        const FigureLine& y = (*lb)[static_cast<std::size_t>(b)];
        FigurePoint p;
        // SegmentsCross decides whether the lines meet; LineIntersection supplies the point, which
        // overlapping parallels do not have.
        if (!SegmentsCross(x, y) || LineIntersection(x, y, p) == parallelLines)
            return;
        FigurePoint q;
        q.x = p.x;
        q.y = p.y;
        q.typ = 0;
        q.aux2 = b;
        q.aux3 = a;
        found.push_back(q);
    };
    // Pairs without a first line come first, and the order survives into out. It decides ties in
    // PassDistInt, where the earlier of two equal crossings is taken.
    for (std::int32_t a = 1; a < na; ++a)
        for (std::int32_t b = 1; b < nb; ++b)
            test(a, b);
    if (na > 0)
        for (std::int32_t b = 0; b < nb; ++b)
            test(0, b);
    if (nb > 0)
        for (std::int32_t a = 1; a < na; ++a)
            test(a, 0);
    if (dedup && found.size() >= 2) {
        std::vector<bool> dropped(found.size(), false);
        for (std::size_t u = 0; u < found.size(); ++u)
            for (std::size_t v = 0; v < found.size(); ++v) {
                if (u == v || dropped[u] || dropped[v] || !SamePoint(found[u], found[v]))
                    continue;
                if (found[v].aux3 >= found[u].aux3 && found[v].aux2 >= found[u].aux2)
                    dropped[u] = true;
            }
        for (std::size_t u = 0; u < found.size(); ++u)
            if (!dropped[u])
                out.push_back(found[u]);
    } else {
        out.insert(out.end(), found.begin(), found.end());
    }
    return static_cast<std::int32_t>(out.size());
}

// Mode 1 searches with the two joint lines lengthened and skips joints between two arcs; other
// modes take the lines as stored. Linked and empty chains are passed over. The result is 0
// whatever was cut.
std::int32_t ChainJoiner::PassDistInt(std::int32_t mode)
{
    const std::int32_t distance = lines.distance;
    // In 64 bits: a damaged figure may give a distance of hundreds of metres.
    const std::int64_t R = std::int64_t{7} * distance / 2;
    const std::int64_t Q = std::int64_t{3} * distance / 4;
    AccessLineList listA;
    AccessLineList listB;
    std::int32_t again = 0;
    for (std::int32_t i = 0; i < ChainCount(); ++i) {
        if (successor[static_cast<std::size_t>(i)] != -1 || Lines(i).empty())
            continue;
        const std::int32_t N = ChainCount();
        const std::int32_t c = NextLive(i);
        if (c < 0) {
            // A single open chain closes on a crossing of its own lines.
            std::vector<FigureLine>& chain = Lines(i);
            const auto n = static_cast<std::int32_t>(chain.size());
            bool done = false;
            // p runs up from the start and q down from the end, so the first hit trims as little
            // as possible at the start and then at the end. q stays two lines or more ahead, since
            // neighbours share a vertex. A chain of fewer than four lines is not searched.
            for (std::int32_t p = 0; p < n - 3 && !done; ++p)
                for (std::int32_t q = n - 1; q >= p + 2 && !done; --q) {
                    if (!SegmentsCross(chain[static_cast<std::size_t>(p)], chain[static_cast<std::size_t>(q)]))
                        continue;
                    done = true;
                    FigurePoint X;
                    if (LineIntersection(chain[static_cast<std::size_t>(p)], chain[static_cast<std::size_t>(q)], X) ==
                        parallelLines)
                        break;
                    MoveTo(chain[static_cast<std::size_t>(p)].start, X);
                    MoveTo(chain[static_cast<std::size_t>(q)].end, X);
                    if (q + 1 < n)
                        EraseLines(q + 1, -1, i);
                    if (p > 0)
                        EraseLines(0, p, i);
                    Cached(i) = static_cast<std::int32_t>(Lines(i).size());
                    successor[static_cast<std::size_t>(i)] = i;
                    --openChains;
                }
            continue;
        }
        // Counted in chain indices, round the end of the list. With 12 chains 4 ahead is allowed
        // (12 > 12 fails) and 5 is not (15 > 12).
        const std::int32_t ahead = (c - i + N) % N;
        if (ahead > 3 && 3 * ahead > N)
            continue;
        const FigureLine L1 = Lines(i).back();
        const FigureLine L2 = Lines(c).front();
        if (L1.start.typ == squareCornerMark || L1.end.typ == endMark || L2.start.typ == squareCornerMark ||
            L2.end.typ == endMark)
            continue;
        if (mode == 1 && lines.TemplateIs(L1.sourcePoint, arcKind, 1) && lines.TemplateIs(L2.sourcePoint, arcKind, 1))
            continue;
        FigureLine ext1 = L1;
        FigureLine ext2 = L2;
        // The copies reach two distances past the joint, so lines that stop short of each other
        // can still cross. Lines of 3 units or less are not lengthened.
        if (mode == 1) {
            const double l1 = ext1.Length(true);
            if (l1 > 3.0)
                PointAtDistanceFrom(ext1.start, ext1.end, ext1.length + 2.0 * distance);
            const double l2 = ext2.Length(true);
            if (l2 > 3.0)
                PointAtDistanceFrom(ext2.end, ext2.start, ext2.length + 2.0 * distance);
        }

        // Back along chain i and the chains that lead into it.
        std::vector<Collected> A;
        std::int32_t sum = 0;
        std::int32_t aEnd = i;
        // The line that takes sum over R is still collected. False ends the whole walk back, not
        // just this chain; true means the chain is used up and the one before it may follow.
        const auto collectBack = [&](std::int32_t k, bool stopAtCorner) {
            const std::vector<FigureLine>& chain = Lines(k);
            for (auto n = static_cast<std::int32_t>(chain.size()) - 1; n >= 0; --n) {
                const FigureLine& line = chain[static_cast<std::size_t>(n)];
                if (stopAtCorner && SquareCornerLine(line))
                    return false;
                A.push_back({line, k, n});
                sum += RoundToInt(line.Length());
                if (sum > R)
                    return false;
            }
            return true;
        };
        bool more = collectBack(i, false);
        for (std::int32_t cur = i; more && sum < R;) {
            std::int32_t b = cur;
            std::int32_t steps = 0;
            // Steps over dead chains, for about half the list at most. The chain found counts only
            // if its successor is cur, so the walk ends at the previous open joint.
            do {
                b = (b + N - 1) % N;
            } while (!Live(b) && ++steps < N / 2);
            if (!Live(b) || b == i || successor[static_cast<std::size_t>(b)] != cur)
                break;
            aEnd = b;
            more = collectBack(b, true);
            cur = b;
        }

        // Forward along chain c and the chains it leads into.
        std::vector<Collected> B;
        sum = 0;
        bool cancelled = false;
        const std::int32_t beforeI = (i + N - 1) % N;
        std::int32_t k = c;
        // Unlike the walk back, this one also passes open joints, through NextLive. The step count
        // bounds it should the successors form a ring without aEnd.
        for (std::int32_t steps = 0; steps <= N; ++steps) {
            bool stop = false;
            const std::vector<FigureLine>& chain = Lines(k);
            for (std::size_t n = 0; n < chain.size(); ++n) {
                if (SquareCornerLine(chain[n])) {
                    // This does not give up the cut: the lines gathered so far are still searched,
                    // but without the lengthened copies.
                    cancelled = true;
                    stop = true;
                    break;
                }
                B.push_back({chain[n], k, static_cast<std::int32_t>(n)});
                sum += RoundToInt(chain[n].Length());
                if (sum > R) {
                    stop = true;
                    break;
                }
            }
            if (stop || k == aEnd)
                break;
            std::int32_t next = successor[static_cast<std::size_t>(k)];
            if (next < 0)
                next = NextLive(k);
            if (next < 0 || next == i || next == beforeI)
                break;
            k = next;
        }
        if (A.empty() || B.empty())
            continue;
        // The first entries are L1 and L2, so this swaps in the lengthened copies for the search
        // while the stored chains stay as they are.
        if (mode == 1 && !cancelled) {
            A.front().line = ext1;
            B.front().line = ext2;
        }

        FillList(listA, A);
        FillList(listB, B);
        std::vector<FigurePoint> crossings;
        CollectCrossings(listA, listB, crossings, true);
        if (crossings.empty())
            continue;
        std::vector<std::int32_t> clearance(crossings.size(), noClearance);
        std::vector<bool> rejected(crossings.size(), false);
        // A lone crossing is taken without a clearance test; the figure is consulted when there is
        // a choice.
        if (crossings.size() > 1 && figure) {
            const auto measure = [&](const std::vector<Collected>& collected) {
                for (const Collected& entry : collected) {
                    if (entry.line.start.var2 < 0)
                        continue;
                    // The low 20 bits of var2 hold the point number in the figure, so the higher
                    // bits must go before the range check.
                    const std::int32_t point = entry.line.start.var2 & 0xFFFFF;
                    if (point >= figure->currentPointCount)
                        continue;
                    const FigureLine figureLine = figure->GetLine(point);
                    for (std::size_t u = 0; u < crossings.size(); ++u) {
                        // With distance 1000 a crossing 700 from a figure line is rejected, one at
                        // 900 gets clearance -100 and one at 1150 gets 150. The smallest value
                        // over the collected lines counts.
                        const std::int32_t d = RoundToInt(std::abs(DistanceToLine(figureLine, crossings[u])));
                        clearance[u] = std::min(clearance[u], d - distance);
                        if (d < Q)
                            rejected[u] = true;
                    }
                }
            };
            measure(A);
            measure(B);
        }
        std::vector<std::size_t> left;
        for (std::size_t u = 0; u < crossings.size(); ++u)
            if (!rejected[u])
                left.push_back(u);
        std::size_t taken = 0;
        if (left.empty()) {
            continue;
        } else if (left.size() == 1) {
            taken = left[0];
        } else if (left.size() == 2) {
            const FigurePoint& x = crossings[left[0]];
            const FigurePoint& y = crossings[left[1]];
            // Two candidates are compared only when they share a line in A or in B; otherwise the
            // joint stays open, as it does with three or more.
            if (x.aux3 != y.aux3 && x.aux2 != y.aux2)
                continue;
            // A shortfall weighs double: -100 counts as 200 and loses to 150.
            const auto value = [&](std::size_t u) {
                return clearance[u] < 0 ? 2 * std::abs(clearance[u]) : clearance[u];
            };
            taken = value(left[1]) < value(left[0]) ? left[1] : left[0];
        } else {
            continue;
        }

        // Cut both sides back to the crossing.
        const FigurePoint X = crossings[taken];
        const Collected atA = A[static_cast<std::size_t>(X.aux3)];
        const Collected atB = B[static_cast<std::size_t>(X.aux2)];
        // Entries before aux3 lie between the crossing and the joint. Other chains among them go
        // whole, while lines of atA's own chain fall to the erase below. A chain can have several
        // entries, hence the Live test.
        for (std::int32_t u = 0; u < X.aux3; ++u) {
            const std::int32_t chain = A[static_cast<std::size_t>(u)].chain;
            if (chain != atA.chain && Live(chain))
                DropChain(chain, false);
        }
        if (atA.index + 1 < static_cast<std::int32_t>(Lines(atA.chain).size()))
            EraseLines(atA.index + 1, -1, atA.chain);
        for (std::int32_t u = 0; u < X.aux2; ++u) {
            const std::int32_t chain = B[static_cast<std::size_t>(u)].chain;
            if (chain != atB.chain && Live(chain))
                DropChain(chain, false);
        }
        // The crossing line is now first in its chain, as the one on the other side is last in its
        // own; front() and back() below rely on it.
        if (atB.index > 0)
            EraseLines(0, atB.index, atB.chain);
        FigureLine& a = Lines(atA.chain).back();
        MoveTo(a.end, X);
        a.end.aux1 = 0;
        a.end.turn = -99999;
        a.start.aux1 = 0;
        FigureLine& b = Lines(atB.chain).front();
        MoveTo(b.start, X);
        b.start.aux1 = 0;
        b.start.turn = -99999;
        b.end.aux1 = 0;
        // A chain can turn up in both lists, so dropping it for one side can remove the other
        // side's too. The joint is then tried again; the counter runs over the whole pass, which
        // limits the retries.
        if (!Live(atA.chain) || !Live(atB.chain)) {
            if (again++ < N)
                --i;
            continue;
        }
        // atA.chain need not be i: when the crossing lies in an earlier chain, i has been dropped,
        // and this replaces that chain's link to its dropped follower.
        successor[static_cast<std::size_t>(atA.chain)] = atB.chain;
        --openChains;
    }
    return 0;
}

} // namespace Halvorn::Mirel
