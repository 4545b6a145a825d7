/*
 * Expands repaired chains into plain segments to find how they nest, and writes them out as figure
 * chains or as points in the input's own kinds. A chain line whose sourcePoint is 0 or more stands
 * for a curve: that index finds its polyline in arcLines and its original point in points.
 * MergeChain puts the polylines in place of such lines, and RepairFigure derives depth and
 * container from the result. The emitting methods instead write the curve's original point after
 * the start of its line, and hand its values to the line points that follow through a carried
 * record.
 */
#include "Repair/ContourRepair.h"
#include "Repair/NestingMatrix.h"

#include <cstdlib>
#include <vector>

#include "Figures/EngineSpline.h"
#include "Figures/FigurePoint.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
// Input point kinds beside those of Figures/FigurePoint.h.
constexpr std::int32_t fullCircle = 12;
constexpr std::int32_t spline = 400;

// An end point of typ 1 marks a line that runs along its source curve backwards.
bool Reversed(const FigureLine& line)
{
    return line.end.typ == 1;
}

// A line point of the written chains with the carried values.
ChainPoint LinePoint(const FigurePoint& p, const ChainPoint& carried, std::int32_t count)
{
    // The callers take count before the point is added, so aux2 is the point's index, from 0, in
    // the chain under construction.
    ChainPoint q;
    q.x = p.x;
    q.y = p.y;
    q.typ = 0;
    q.var1 = -2000;
    q.var2 = carried.var2;
    q.var3 = carried.var3;
    q.aux1 = carried.aux1;
    q.aux2 = count;
    q.aux3 = carried.aux3;
    return q;
}

// The values line points carry until a first source curve has been emitted.
ChainPoint Carried()
{
    ChainPoint c;
    c.var2 = c.var3 = c.aux1 = -99999;
    c.aux3 = -1;
    return c;
}

void Carry(ChainPoint& carried, const ChainPoint& source)
{
    carried.var2 = source.var2;
    carried.var3 = source.var3;
    carried.aux1 = source.aux1;
    carried.aux3 = source.aux3;
}

// The end points of a spline take fixed values: nothing is carried into them and aux2 holds no
// running index.
ChainPoint SplineLinePoint(const FigurePoint& p)
{
    ChainPoint q;
    q.x = p.x;
    q.y = p.y;
    q.typ = 0;
    q.var1 = -2000;
    q.var2 = q.var3 = -1;
    q.aux1 = q.aux2 = -99999;
    q.aux3 = -1;
    return q;
}
} // namespace

RepairLineList::RepairLineList()
    : arcLines(std::make_unique<AccessLineList>()), points(std::make_unique<AccessPointVector>())
{
    lines.Reset();
    arcLines->Reset();
    points->Reset();
}

std::int32_t RepairLineList::AddLineToChain(const FigureLine& line, std::int32_t i)
{
    return lines.AddLineToChain(line, i);
}

std::int32_t RepairLineList::BuildChainEvents(FigurePoint* out)
{
    return lines.BuildYEvents(out);
}

bool RepairLineList::ChainContainsPoint(const FigureLine& line) const
{
    return lines.CurrentChainContainsLineEnd(line) != 0;
}

// Appends chain i of source to this list as one chain, its curves as segments. The result is this
// list's chain count, so a chain that adds nothing shows only as an unchanged count; -1 means a
// curve line had no polyline. The call can change source: a chain of at most one plain line is
// marked dropped there.
std::int32_t RepairLineList::MergeChain(RepairLineList& source, std::int32_t i)
{
    if (source.lines.SelectChain(i) < 0)
        return lines.top;
    const std::int32_t n = source.lines.SelectedLineCount();
    for (std::int32_t m = 0; m < n; ++m) {
        const FigureLine line = source.lines.GetLine(m);
        if (line.sourcePoint < 0) {
            FigureLine copy = line;
            lines.AddLine(copy);
            continue;
        }
        const std::vector<FigureLine>* arc =
            line.sourcePoint < source.arcLines->top ? source.arcLines->ChainLines(line.sourcePoint) : nullptr;
        if (!arc)
            return -1;
        const auto append = [&](FigureLine piece, bool swap) {
            if (swap)
                std::swap(piece.start, piece.end);
            // The segments keep the curve's index, which tells them from plain lines in the
            // single-line test below and in RepairFigure.
            piece.sourcePoint = line.sourcePoint;
            lines.AddLine(piece);
        };
        // Backwards means last segment first and each with its ends swapped: A-B, B-C becomes C-B,
        // B-A, so the segments still meet end to start.
        if (Reversed(line))
            for (auto k = arc->rbegin(); k != arc->rend(); ++k)
                append(*k, true);
        else
            for (const FigureLine& piece : *arc)
                append(piece, false);
    }
    const std::int32_t built = lines.BuildLineCount();
    const std::vector<FigureLine>* chain = lines.ChainLines(-1);
    if (built > 1 || (built == 1 && chain->back().sourcePoint >= 0)) {
        lines.CloseChain(false);
    } else {
        // A single plain line is no outline.
        source.lines.type[static_cast<std::size_t>(i)] = RepairState::dropped;
        if (built == 1) {
            // The line is closed into a chain of its own before it is dropped, so that it does not
            // stay under construction and run into the next chain merged.
            lines.CloseChain(false);
            lines.DropLastChain();
        }
    }
    return lines.top;
}

ContourRepair::ContourRepair()
    : chains(std::make_unique<RepairLineList>()), joiner(std::make_unique<ChainJoiner>(nullptr))
{
}

ContourRepair::~ContourRepair()
{
    Reset();
}

void ContourRepair::Reset()
{
    chains->lines.Reset();
    chains->arcLines->Reset();
    chains->points->Reset();
    lines.Reset();
    arcLines->Reset();
    points->Reset();
    linkTolerance = 200;
    chainCount = 0;
}

// Merges the live chains into M, counts for each how many others enclose it, picks its direct
// container, and appends the outlines to figure when there is one. The result is 0 in every case.
std::int32_t ContourRepair::RepairFigure(AccessPPList* figure)
{
    NestingMatrix encloses(std::max(chainCount, 0), 0);
    AccessLineList& working = chains->lines;
    RepairLineList M;
    for (std::int32_t k = 0; k < working.top; ++k)
        if (working.type[static_cast<std::size_t>(k)] != RepairState::dropped)
            M.MergeChain(*chains, k);

    // Chain k of M is the k-th merged chain; its depth and container go to
    // index k of both lists.
    const std::int32_t m = M.lines.top;
    // probe[k] is the point that stands for chain k in the containment test. All are filled before
    // any pair is compared, since chain j is tested against chains after it too.
    std::vector<FigurePoint> probe(static_cast<std::size_t>(m));
    const auto setDepth = [&](std::int32_t k, std::int32_t depth) {
        M.lines.level[static_cast<std::size_t>(k)] = depth;
        if (static_cast<std::size_t>(k) < working.level.size())
            working.level[static_cast<std::size_t>(k)] = depth;
    };
    const auto setContainer = [&](std::int32_t k, std::int32_t container) {
        M.lines.parent[static_cast<std::size_t>(k)] = container;
        if (static_cast<std::size_t>(k) < working.parent.size())
            working.parent[static_cast<std::size_t>(k)] = container;
    };
    for (std::int32_t k = 0; k < m; ++k) {
        M.lines.SelectChain(k);
        M.lines.type[static_cast<std::size_t>(k)] = RepairState::unset;
        M.BuildChainEvents(&probe[static_cast<std::size_t>(k)]);
        setDepth(k, 0);
        M.lines.parent[static_cast<std::size_t>(k)] = -1;
    }
    for (std::int32_t j = 0; j < m; ++j) {
        for (std::int32_t k = 0; k < m; ++k) {
            if (j == k)
                continue;
            encloses.Set(j, k, 0);
            ChainBounds inner = M.lines.bounds[static_cast<std::size_t>(k)];
            if (inner.Contains(M.lines.bounds[static_cast<std::size_t>(j)]) != 1)
                continue;
            // The test reads the selected chain and the end point of the line it is given, hence
            // the selection of j and the probe stored in end.
            M.lines.SelectChain(j);
            FigureLine test;
            test.end = probe[static_cast<std::size_t>(k)];
            if (!M.ChainContainsPoint(test))
                continue;
            encloses.Set(j, k, 1);
            // Each encloser adds 1, so of three nested chains the outer gets 0, the middle 1 and
            // the inner 2, in whatever order the pairs come. The container set here is the last
            // encloser found, which is final only at depth 1.
            setDepth(k, M.lines.level[static_cast<std::size_t>(k)] + 1);
            setContainer(k, j);
        }
    }
    // The direct container of a deeper chain is its deepest encloser.
    for (std::int32_t k = 0; k < m; ++k) {
        if (M.lines.level[static_cast<std::size_t>(k)] <= 1)
            continue;
        std::int32_t best = -1;
        for (std::int32_t l = 0; l < m; ++l) {
            if (l == k || encloses.Get(l, k) != 1)
                continue;
            // The inner chain of three has enclosers of depth 0 and 1 and takes the one of depth
            // 1. On equal depths the lower index stays.
            if (best < 0 || M.lines.level[static_cast<std::size_t>(l)] > M.lines.level[static_cast<std::size_t>(best)])
                best = l;
        }
        if (best >= 0)
            setContainer(k, best);
    }
    if (figure && m > 0) {
        for (std::int32_t k = 0; k < m; ++k) {
            for (const FigureLine& line : *M.lines.ChainLines(k)) {
                FigurePoint p = line.start;
                p.typ = 0;
                p.var1 = 0;
                // aux1 is 1 where a segment of a curve starts and 0 where a plain line does.
                p.aux1 = line.sourcePoint >= 0 ? 1 : 0;
                figure->AddPointMerged(p);
            }
            figure->CloseChain(false);
            const auto c = static_cast<std::size_t>(figure->chainCount - 1);
            figure->chainType[c] = 7;
            figure->parentChain[c] = M.lines.parent[static_cast<std::size_t>(k)];
            figure->level[c] = M.lines.level[static_cast<std::size_t>(k)];
            figure->linkedChain[c] = -1;
        }
    }
    return 0;
}

// Writes the source curve of line behind the line start the caller has just added. True means the
// line has a source, even when its kind adds no point; EmitChain relies on this to keep short
// chains with a curve.
bool ContourRepair::EmitSource(AccessPointVector& out, const FigureLine& line, ChainPoint& carried, bool withCircles)
{
    if (line.sourcePoint < 0)
        return false;
    const ChainPoint source = points->GetPoint(line.sourcePoint);
    switch (source.typ) {
    case PointKind::arcCentre: {
        ChainPoint p = source;
        p.typ = PointKind::arcCentreSigned;
        // A backwards line turns the sense round: a negative var1 becomes 1, and 0 or more becomes
        // -1.
        if (Reversed(line))
            p.var1 = p.var1 < 0 ? 1 : -1;
        out.AddPoint(p);
        Carry(carried, source);
        break;
    }
    case PointKind::arcCentreSigned:
        out.AddPoint(source);
        Carry(carried, source);
        break;
    case PointKind::cubicInOne: {
        ChainPoint first = source;
        first.typ = 2;
        ChainPoint second = first;
        second.x = source.var1;
        second.y = source.var2;
        // The two points differ only in x and y, so swapping them whole just exchanges their
        // order.
        if (source.var3 < 0)
            std::swap(first, second);
        out.AddPoint(first);
        out.AddPoint(second);
        Carry(carried, source);
        break;
    }
    case spline:
        EmitSpline(source.var3, out);
        Carry(carried, source);
        break;
    case fullCircle:
        if (withCircles) {
            out.AddPoint(source);
            Carry(carried, source);
        }
        break;
    default:
        break;
    }
    return true;
}

// Writes chain i into the chain under construction of out and leaves closing it to the caller. A
// one-line chain gives only its curve, without a line start, and nothing when the line is plain.
void ContourRepair::EmitChain(AccessPointVector& out, std::int32_t i)
{
    AccessLineList& working = chains->lines;
    if (i < 0 || i >= working.top || working.type[static_cast<std::size_t>(i)] == RepairState::dropped)
        return;
    working.SelectChain(i);
    const std::int32_t n = working.SelectedLineCount();
    if (n == 1) {
        const FigureLine line = working.GetLine(0);
        if (line.sourcePoint < 0)
            return;
        const ChainPoint source = points->GetPoint(line.sourcePoint);
        if (source.typ == spline)
            EmitSpline(source.var3, out);
        else
            out.AddPoint(source);
        return;
    }
    ChainPoint carried = Carried();
    bool seen = false;
    for (std::int32_t k = 0; k < n; ++k) {
        const FigureLine line = working.GetLine(k);
        out.AddPoint(LinePoint(line.start, carried, out.BuildCount()));
        seen = EmitSource(out, line, carried, false) || seen;
    }
    // Each line adds its start, so two plain lines give two points and enclose nothing; they are
    // discarded unless one of the lines had a source.
    if (out.BuildCount() <= 2 && !seen)
        out.EmptyBuildChain();
}

// Differs from EmitChain in that it writes full circles, does not discard short chains, and splits
// an open chain at its gaps.
void ContourRepair::EmitChainFiltered(AccessPointVector& out, std::int32_t i)
{
    AccessLineList& working = chains->lines;
    if (i < 0 || i >= working.top)
        return;
    const std::uint32_t state = working.type[static_cast<std::size_t>(i)];
    if (state == RepairState::dropped)
        return;
    working.SelectChain(i);
    const std::int32_t n = working.SelectedLineCount();
    ChainPoint carried = Carried();
    for (std::int32_t k = 0; k < n; ++k) {
        const FigureLine line = working.GetLine(k);
        // The last line is compared with the first, so the closing joint counts as a gap like the
        // others.
        const FigureLine next = working.GetLine(k + 1 < n ? k + 1 : 0);
        out.AddPoint(LinePoint(line.start, carried, out.BuildCount()));
        EmitSource(out, line, carried, true);
        // A step of up to 2 units on each axis still counts as meeting: from x = 100 to 102 there
        // is no gap, to 103 there is.
        const bool gap = std::abs(line.end.x - next.start.x) > 2 || std::abs(line.end.y - next.start.y) > 2;
        if (gap && state == RepairState::open) {
            out.AddPoint(LinePoint(line.end, carried, out.BuildCount()));
            // Count() is the slot the chain under construction takes when closed, so the type is
            // set before CloseChain.
            out.type[static_cast<std::size_t>(out.Count())] = static_cast<std::int32_t>(state);
            out.CloseChain();
        }
    }
    // After a gap behind the last line its end is already written and that chain closed. The end
    // is added here only when points are still under construction.
    if (state == RepairState::open && n > 0 && out.BuildCount() > 0)
        out.AddPoint(LinePoint(working.GetLine(n - 1).end, carried, out.BuildCount()));
}

// Writes spline s as its start, its control points, its knots and, unless it is closed, its end.
// The result counts control points and knots only, and is 0 when there is no such spline.
std::int32_t ContourRepair::EmitSpline(std::int32_t s, AccessPointVector& out)
{
    EngineSpline* curve = EngineSplines().GetSpline(s);
    if (!curve)
        return 0;
    const ChainPoint last = out.LastAddedPoint();
    // When the point written last is the curve's end, the curve is turned to run on from there.
    // The turn stays in the shared spline table, so the flag lets a later call turn it back.
    if (curve->endRecord.x == last.x && curve->endRecord.y == last.y) {
        curve->Reverse();
        curve->reversed = 1;
    } else if (curve->reversed) {
        curve->Reverse();
        curve->reversed = 0;
    }
    out.AddPoint(SplineLinePoint(curve->startRecord));
    const auto n = static_cast<std::int32_t>(curve->controlPoints.size());
    // One record serves both loops: the knots keep x, y and var1 of the last control point.
    ChainPoint record;
    for (std::int32_t c = 0; c < n; ++c) {
        const SplineControlPoint& p = curve->controlPoints[static_cast<std::size_t>(c)];
        record.x = RoundToInt(p.x);
        record.y = RoundToInt(p.y);
        record.typ = 20;
        record.var1 = curve->order;
        record.var2 = 1000;
        record.var3 = RoundToInt(p.weight * 1000.0);
        record.aux1 = n;
        record.aux2 = c;
        record.aux3 = s;
        out.AddPoint(record);
    }
    // The knot list keeps a leading entry before the knots proper.
    const std::int32_t m = std::max(static_cast<std::int32_t>(curve->knots.size()) - 1, 0);
    // With 9 entries m is 8, and t = 1 to 7 writes entries 2 to 8, that is m - 1 = 7 records.
    for (std::int32_t t = 1; t < m; ++t) {
        record.typ = 23;
        record.var2 = 1000;
        record.var3 = RoundToInt(curve->knots[static_cast<std::size_t>(t + 1)] * 1000.0);
        record.aux1 = m;
        record.aux2 = t;
        record.aux3 = s;
        out.AddPoint(record);
    }
    if (!SamePoint(curve->endRecord, curve->startRecord))
        out.AddPoint(SplineLinePoint(curve->endRecord));
    return n + (m > 1 ? m - 1 : 0);
}

} // namespace Halvorn::Mirel
