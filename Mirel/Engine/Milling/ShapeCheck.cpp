// Checking a recognised rounded shape against its chain: the ideal figure
// is built from the shape's sizes, angles and corner radius, placed on the
// chain's base side, and both contours are compared by probes across their
// lines.
#include <vector>

#include "Engine/Input/EngineInput.h"
#include "Engine/Milling/EngineContouring.h"
#include "Engine/Milling/EngineDevelopment.h"
#include "Engine/Milling/ShapeCheck.h"
#include "Figures/FigurePerpendiculars.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

// Tests a recognised shape by building it anew and comparing the result with the chain it came
// from. CheckRecognizedShape sends first the ideal figure and then the original chain through the
// same builder, copies each outcome into a list of its own, and lets CompareContours probe one
// against the other. Both passes share the builder, the figures and the corner radii in work_, so
// their order matters and the caller's radii are overwritten. A shape that fails has its kind set
// to 0.
constexpr std::int32_t sideMarker = -939393;
constexpr std::int32_t circularArc = 3;

// The probe of half-length b across line through its midpoint, from its
// right to its left; false for a line of no length.
bool ProbeAcross(const FigureLine& line, std::int32_t b, FigureLine& probe)
{
    if (line.IsPoint())
        return false;
    const FigurePoint M = LineMidpoint(line);
    const FigureLine left = PerpendicularSegment(line, M, b);
    const FigureLine right = PerpendicularSegmentRight(line, M, b);
    probe = FigureLine(right.end, left.end);
    // -1 stands for no crossing. After the intersection, mark is read as the number of the crossed
    // line and ref as the crossing point.
    probe.mark = -1;
    return true;
}

// The probes of the given lines of chain 0 of list into probes (closed and
// selected), each remembering its line in chainRef; their number.
std::int32_t LayProbes(AccessPPList& list, const std::vector<std::int32_t>& lines, std::int32_t b,
                       AccessLineList& probes)
{
    probes.Reset();
    std::int32_t laid = 0;
    for (const std::int32_t n : lines) {
        FigureLine probe;
        if (!ProbeAcross(list.GetChainLine(n, 0), b, probe))
            continue;
        probe.chainRef = n;
        probes.AddLine(probe);
        ++laid;
    }
    if (probes.CloseChain(false) < 0)
        return 0;
    probes.SelectChain(probes.top - 1);
    return laid;
}

} // namespace

std::int32_t CompareContours(AccessPPList& A, AccessPPList& B, std::int32_t a, std::int32_t b,
                             const std::vector<CurveRecord>& arcs)
{
    const std::vector<FigurePoint>* pa = A.chainCount > 0 ? A.ChainPoints(0) : nullptr;
    const std::vector<FigurePoint>* pb = B.chainCount > 0 ? B.ChainPoints(0) : nullptr;
    if (!pa || !pb || pa->empty() || pb->empty())
        return -1;
    std::vector<bool> hit(pb->size(), false);
    std::vector<std::int32_t> all(pa->size());
    for (std::size_t n = 0; n < all.size(); ++n)
        all[n] = static_cast<std::int32_t>(n);
    AccessLineList probes;
    if (LayProbes(A, all, b, probes) == 0)
        return -1;
    B.SelectChain(0);
    // The chain has to be selected and its sweep events built before the probes are intersected
    // with it.
    B.BuildSweepEvents(0);
    B.IntersectWithLines(probes, nullptr, false);
    bool mismatch = false;
    for (std::int32_t i = 0; i < probes.SelectedLineCount(); ++i) {
        const FigureLine probe = probes.GetLine(i);
        if (probe.mark < 0) {
            mismatch = true;
            continue;
        }
        const FigureLine line = A.GetChainLine(probe.chainRef, 0);
        const std::int32_t deviation = PointDistance(LineMidpoint(line), probe.ref);
        if (deviation > a) {
            // Along an arc of A the ideal contour may lie off the chain.
            const std::int32_t k = std::max(line.start.aux1, line.end.aux1);
            // The arc index may stand at just one end of a line, so the larger of the two is
            // taken: -1 and 2 name arc 2. With a = 10 a crossing 15 away then passes if that
            // record is an arc.
            const bool onArc = k >= 0 && static_cast<std::size_t>(k) < arcs.size() &&
                               arcs[static_cast<std::size_t>(k)].kind == circularArc;
            if (!onArc)
                mismatch = true;
        }
        if (static_cast<std::size_t>(probe.mark) < hit.size())
            hit[static_cast<std::size_t>(probe.mark)] = true;
    }
    // The first pass can overlook a detour of B that lies between two probes of A. The lines of B
    // not reached are therefore probed in turn, and here a crossing is enough, whatever its
    // distance.
    std::vector<std::int32_t> missed;
    for (std::size_t n = 0; n < hit.size(); ++n)
        if (!hit[n])
            missed.push_back(static_cast<std::int32_t>(n));
    if (!missed.empty() && LayProbes(B, missed, b, probes) > 0) {
        A.SelectChain(0);
        A.BuildSweepEvents(0);
        A.IntersectWithLines(probes, nullptr, false);
        for (std::int32_t i = 0; i < probes.SelectedLineCount(); ++i)
            if (probes.GetLine(i).mark < 0)
                mismatch = true;
    }
    return mismatch ? -1 : 1;
}

// Returns 0 after the comparison whatever its outcome, so a caller must read the shape's kind to
// learn whether it held. -1 means that the kind was neither 2 nor 3 or that a contour could not be
// prepared.
std::int32_t EngineContouring::CheckRecognizedShape(AccessPointVector& figure)
{
    const std::int32_t chain = figure.CurrentIndex();
    // The shape is held twice, in the current attributes and in the chain's own entry, and both
    // must lose their kind.
    const auto withdraw = [&] {
        figure.currentAttributes.shape.kind = 0;
        if (chain >= 0 && static_cast<std::size_t>(chain) < figure.attributes.size())
            figure.attributes[static_cast<std::size_t>(chain)].shape.kind = 0;
        return -1;
    };
    ChainShape shape = figure.currentAttributes.shape;
    work_.cornerRadius = work_.secondCornerRadius = shape.filletRadius;
    const PlacementTransform placement = PlacementTransform::Rotation(shape.rotation);
    if (shape.kind != 2 && shape.kind != 3)
        return -1;

    // The count before building shows whether a chain was added; without one, ideal stays below it
    // and the shape is withdrawn.
    const std::int32_t before = work_.workFigure.Count();
    const std::int32_t built = input_.BuildTrapezoid(shape.width, shape.height, shape.baseAngle1, shape.baseAngle2,
                                                     nullptr, nullptr, shape.rotation, &placement, nullptr);
    const std::int32_t ideal = work_.workFigure.Count() - 1;
    const std::vector<ChainPoint>* points = ideal >= before ? work_.workFigure.ChainPoints(ideal) : nullptr;
    if ((built != 1 && built != 3) || !points)
        return withdraw();
    const ChainPoint* P1 = nullptr;
    const ChainPoint* P2 = nullptr;
    for (const ChainPoint& p : *points)
        if (p.aux1 == sideMarker) {
            P1 = P1 ? P1 : &p;
            P2 = &p;
        }
    if (!P1)
        return withdraw();
    // Moves the middle between the first and last marked point onto the reference point: marked x
    // values of 1000 and 5000 with referenceX 10000 give dx = 7000. Both shifts are computed
    // before the loop because P1 and P2 point into the points it moves.
    const std::int32_t dx = shape.referenceX - RoundToInt(0.5 * (static_cast<double>(P1->x) + P2->x));
    const std::int32_t dy = shape.referenceY - RoundToInt(0.5 * (static_cast<double>(P1->y) + P2->y));
    for (std::size_t i = 0; i < points->size(); ++i) {
        ChainPoint p = (*points)[i];
        p.x += dx;
        p.y += dy;
        work_.workFigure.SetPoint(p, static_cast<std::int32_t>(i), ideal);
    }
    shape.shiftX = dx;
    shape.shiftY = dy;
    figure.currentAttributes.shape = shape;
    if (chain >= 0 && static_cast<std::size_t>(chain) < figure.attributes.size())
        figure.attributes[static_cast<std::size_t>(chain)].shape = shape;
    work_.cornerRadius = shape.filletRadius;

    work_.figureBuilder.Reset();
    work_.workFigure.SelectChain(ideal);
    input_.PrepareFigure(work_.workFigure);
    if (work_.figureBuilder.AcceptChain() < 0)
        return withdraw();
    development_.PrepareRefined(false);
    // The contour and its arc records are copied here because the second pass builds the working
    // figure again. If there is none, A stays empty and the comparison withdraws the shape.
    AccessPPList A;
    std::vector<CurveRecord> arcs;
    if (work_.workingFigure && work_.workingFigure->chainCount > 0) {
        A.CopyChainFrom(*work_.workingFigure, work_.workingFigure->chainCount - 1, true);
        arcs = work_.workingFigure->curveRecords;
    }

    // Clears the ideal figure out of the shared state, so that B is made from the original chain
    // alone.
    work_.figureBuilder.Reset();
    work_.workFigure.Reset();
    work_.refinedInput.Reset();
    work_.cornerRadius = work_.secondCornerRadius = -3000;
    figure.SelectChain(chain);
    input_.PrepareFigure(figure);
    if (work_.figureBuilder.AcceptChain() < 0)
        return withdraw();
    development_.PreparePlain();
    AccessPPList B;
    if (work_.workingFigure && work_.workingFigure->chainCount > 0)
        B.CopyChainFrom(*work_.workingFigure, work_.workingFigure->chainCount - 1, true);
    // Probes reach 60 to either side, and a crossing may lie 10 from a line's midpoint.
    if (CompareContours(A, B, 10, 60, arcs) < 0)
        withdraw();
    return 0;
}

} // namespace Halvorn::Mirel
