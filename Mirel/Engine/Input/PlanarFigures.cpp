// Figures built from dimensions: pockets (rectangle, circle or ellipse,
// with an island), ring sectors and the outline of the time estimate, with
// the checks of their dimensions against the tool. Every point goes through
// the point adder, which places it with an optional transform.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Input/EngineInput.h"
#include "Engine/Input/PlacementTransform.h"
#include "Figures/EngineContext.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {

constexpr std::int32_t markerTyp = 10;
constexpr std::int32_t ellipseTyp = 8;
constexpr std::int32_t repeatTyp = 4;
constexpr std::int32_t cornerCode = -2000;

// A line point of a built figure: var2 .. aux1 -99999, aux2 and aux3 -1.
ChainPoint BuiltPoint(std::int32_t x, std::int32_t y, std::int32_t typ, std::int32_t var1)
{
    return ChainPoint{x, y, typ, var1, -99999, -99999, -99999, -1, -1};
}

// One point stands for the whole ellipse, with the half axes, cut to whole units, in var1 and
// var2. var3 must start at 0 instead of -99999, because PlaceChainPoint adds the rotation to it.
ChainPoint EllipsePoint(std::int32_t x, std::int32_t y, double halfWidth, double halfHeight)
{
    ChainPoint p = BuiltPoint(x, y, ellipseTyp, static_cast<std::int32_t>(halfWidth));
    p.var2 = static_cast<std::int32_t>(halfHeight);
    p.var3 = 0;
    return p;
}

ChainPoint PolarPoint(double cx, double cy, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return BuiltPoint(RoundToInt(cx + radius * std::cos(a)), RoundToInt(cy + radius * std::sin(a)), 0, cornerCode);
}

double IntoCircle(double degrees)
{
    while (degrees < 0.0)
        degrees += 360.0;
    while (degrees >= 360.0)
        degrees -= 360.0;
    return degrees;
}

} // namespace

// Takes the point by value, so the caller's copy stays unplaced and can be used again. The result
// of the placing is ignored: -1 only means that the point goes in as it is.
std::int32_t EngineInput::AddPlacedPoint(ChainPoint p, const PlacementTransform* transform)
{
    PlaceChainPoint(p, transform);
    // Markers stay out of the contour and do not become lastInputPoint_. aux2 ties them to the
    // build count of workFigure at this moment.
    if (p.typ == markerTyp) {
        p.aux2 = work_.workFigure.BuildCount() - 1;
        p.var2 = 0;
        work_.markerPoints.AddPoint(p);
        return work_.workFigure.Count();
    }
    // Stored after placing but before var1 and var2 are overwritten, so the stored point keeps the
    // values it came with.
    lastInputPoint_ = p;
    if (p.typ == 1 || p.typ == 2) {
        p.var1 = -1;
        p.var2 = -1;
    }
    return work_.workFigure.AddPoint(p);
}

std::int32_t EngineInput::AddPlacedArcCentre(ChainPoint p, const PlacementTransform* transform)
{
    p.typ = PointKind::arcCentre;
    return AddPlacedPoint(p, transform);
}

// The repeat becomes lastInputPoint_ itself, at the same place, so several repeats in a row stay
// on one spot.
std::int32_t EngineInput::AddRepeatPoint(std::int32_t a, bool flag, const PlacementTransform* /*transform*/)
{
    // lastInputPoint is placed already: the repeat is not placed again.
    ChainPoint p{lastInputPoint_.x, lastInputPoint_.y, repeatTyp, a, flag ? 1000 : -1000, -99999, -99999, -1, -1};
    return AddPlacedPoint(p, nullptr);
}

// The outline is a rectangle for kinds 1, 17 and 19 and a circle or ellipse for 0, 16 and 18. The
// island is a rectangle for 18 and 19 and a circle or ellipse for 16 and 17. Returns -1 on
// failure, 2 when a figure with an island had its dimensions adjusted, and otherwise the smaller
// outer dimension less the tool diameter.
std::int32_t EngineInput::BuildPlanarFigure(std::int32_t kind, std::int32_t a, std::int32_t b, std::int32_t c,
                                            std::int32_t d, double e, double f, const PlacementTransform* adding,
                                            const PlacementTransform* placing)
{
    const std::int32_t D = work_.toolDiameter;
    const bool correctionMode =
        (work_.context.mode & 4) != 0 && (work_.context.mode & 3) == 0 && work_.offsetCorrection > D;
    bool adjusted = false;

    // 1. Room around an island in the middle.
    if ((kind == 16 || kind == 19) && e == 0.0 && f == 0.0) {
        // The tool must pass on both sides of the island, hence twice its diameter. With D = 1000,
        // a = 3000 and c = 1000 the gap is just used up, so a becomes 3010 and c 991. One call
        // gains at most 19.
        const auto clear = [&](std::int32_t twice) {
            if (a <= twice + c) {
                a += 10;
                // Taking 9 only from 10 upwards keeps the island at least 1 wide, so this step
                // cannot cause the inner dimension error further down.
                if (c >= 10)
                    c -= 9;
                adjusted = true;
            }
            if (b <= twice + d) {
                b += 10;
                if (d >= 10)
                    d -= 9;
                adjusted = true;
            }
        };
        clear(2 * D);
        if (correctionMode)
            clear(2 * work_.offsetCorrection);
    }
    // 2. The outer size against the tool.
    if (a < D || b < D) {
        work_.lastError = "#090 Error in Planar Dimensions, Outer";
        return -1;
    }
    // 3. A pocket exactly as wide as the tool gets some room.
    if (kind < 10) {
        if (a == D)
            a += 8;
        if (b == D)
            b += 8;
        if (correctionMode) {
            for (std::int32_t* v : {&a, &b}) {
                // One step of 8 has to be enough: with a correction of 1000, 995 becomes 1003 and
                // passes, while 990 becomes 998 and fails.
                if (*v > work_.offsetCorrection)
                    continue;
                *v += 8;
                adjusted = true;
                if (*v <= work_.offsetCorrection)
                    return -1;
            }
        }
    }
    // 4. The outline.
    work_.SetWorkChainState(ChainState::outer);
    // Taken after the adjustments above, so these are the free widths of the dimensions really
    // built.
    const std::int32_t A = a - D;
    const std::int32_t B = b - D;
    // With less than 90 of free width either way, a round pocket is built as a rectangle.
    if (kind == 0 && (A < 90 || B < 90))
        kind = 1;
    // placing acts first and adding second. With a rotation in one and unequal scales in the
    // other, swapping them would give another figure.
    const auto addCorner = [&](std::int32_t x, std::int32_t y) {
        ChainPoint p = BuiltPoint(x, y, 0, cornerCode);
        PlaceChainPoint(p, placing);
        AddPlacedPoint(p, adding);
    };
    if (kind == 1 || kind == 17 || kind == 19) {
        // Halves round away from zero, which keeps the outline symmetric: a = 1001 gives -501 and
        // 501.
        const std::int32_t ha = RoundToInt(a / 2.0);
        const std::int32_t hb = RoundToInt(b / 2.0);
        const std::int32_t la = RoundToInt(-a / 2.0);
        const std::int32_t lb = RoundToInt(-b / 2.0);
        // The outline starts at the lower left and goes up first; the rectangular island below
        // goes right first, so the two run in opposite directions.
        addCorner(la, lb);
        addCorner(la, hb);
        addCorner(ha, hb);
        addCorner(ha, lb);
    } else if (kind == 0 || kind == 16 || kind == 18) {
        // The segment of 1e99 makes AddCircleArcs use its minimum of four arcs. It places nothing,
        // but a rotation leaves a circle about the origin unchanged.
        if (a == b) {
            AddCircleArcs(FigurePointXY(0, 0), a / 2.0, 1e99, 0.0);
        } else {
            ChainPoint p = EllipsePoint(0, 0, a / 2.0, b / 2.0);
            PlaceChainPoint(p, placing);
            AddPlacedPoint(p, adding);
        }
    }
    if (FinishInputChain() < 0) {
        work_.lastError = "#091 Error in Planar, Outline";
        return -1;
    }
    if (kind < 5)
        return std::min(A, B);

    // 5. The island.
    if (c <= 0 || d <= 0) {
        work_.lastError = "#092 Error in Planar Dimensions, Inner";
        return -1;
    }
    work_.SetWorkChainState(ChainState::hole);
    if (kind == 18 || kind == 19) {
        // The half is rounded before the shift, and the sum is cut toward zero: c = 1000 with e =
        // 0.5 gives -499 and 500.
        const auto at = [](double half, double shift) { return static_cast<std::int32_t>(RoundToInt(half) + shift); };
        addCorner(at(-c / 2.0, e), at(-d / 2.0, f));
        addCorner(at(c / 2.0, e), at(-d / 2.0, f));
        addCorner(at(c / 2.0, e), at(d / 2.0, f));
        addCorner(at(-c / 2.0, e), at(d / 2.0, f));
    } else if (kind == 16 || kind == 17) {
        if (c == d) {
            // The centre is placed here because AddCircleArcs takes no transform.
            std::int32_t x = static_cast<std::int32_t>(e);
            std::int32_t y = static_cast<std::int32_t>(f);
            PlaceIntPoint(x, y, adding);
            AddCircleArcs(FigurePointXY(x, y), static_cast<std::int32_t>(c / 2.0), 1e99, 0.0);
        } else {
            ChainPoint p = EllipsePoint(static_cast<std::int32_t>(e), static_cast<std::int32_t>(f), c / 2.0, d / 2.0);
            PlaceChainPoint(p, placing);
            AddPlacedPoint(p, adding);
        }
    }
    if (FinishInputChain() < 0) {
        work_.lastError = "#099 Error in Planar, EndZ";
        return -1;
    }
    // Links the island, chain 1, as child of the outline, chain 0. The fixed indices hold only if
    // workFigure was empty before the outline was added.
    if (work_.workFigure.Count() > 1) {
        work_.workFigure.parent[0] = -1;
        work_.workFigure.level[0] = 0;
        work_.workFigure.parent[1] = 0;
        work_.workFigure.level[1] = 1;
    }
    return adjusted ? 2 : std::min(A, B);
}

// Builds a ring of width w outside the inner radius r, with the opening centred on direction. The
// outer arc runs from s to t and the inner one back from t to s; closing the chain adds the last
// straight side.
std::int32_t EngineInput::BuildRingSector(double cx, double cy, double w, double r, double opening, double direction,
                                          const PlacementTransform* transform)
{
    // The ring must exceed the tool by at least 8: a tool of 1000 and w = 1000 give 1008.
    while (w - work_.toolDiameter < 8)
        w += 8;
    // Direction 0 with an opening of 90 gives s = 315 and t = 45.
    const double s = IntoCircle(direction - opening / 2.0);
    const double t = IntoCircle(direction + opening / 2.0);
    const double R = w + r;
    const ChainPoint centre = BuiltPoint(RoundToInt(cx), RoundToInt(cy), PointKind::arcCentre, 0);
    work_.SetWorkChainState(ChainState::outer);
    AddPlacedPoint(PolarPoint(cx, cy, R, s), transform);
    AddPlacedPoint(centre, transform);
    AddPlacedPoint(PolarPoint(cx, cy, R, t), transform);
    ChainPoint closing = BuiltPoint(centre.x, centre.y, 0, cornerCode);
    // For an inner radius of 5 or less the inner arc is left out and the chain runs through the
    // centre, which makes a pie slice. Otherwise the inner arc has var1 1 against 0 for the outer
    // one, as it is run the other way.
    if (r > 5) {
        AddPlacedPoint(PolarPoint(cx, cy, r, t), transform);
        ChainPoint inner = centre;
        inner.var1 = 1;
        AddPlacedPoint(inner, transform);
        closing = PolarPoint(cx, cy, r, s);
    }
    AddPlacedPoint(closing, transform);
    FinishInputChain();
    return 0;
}

// Clears both figures first, so earlier input is lost. Unlike BuildPlanarFigure it does not
// compare the dimensions with the tool.
std::int32_t EngineInput::BuildEstimateOutline(std::int32_t shape, std::int32_t w, std::int32_t h, std::int32_t code1,
                                               std::int32_t code2, std::int32_t code3, std::int32_t code4,
                                               const PlacementTransform* transform)
{
    work_.workFigure.Reset();
    work_.spareFigure.Reset();
    work_.SetWorkChainState(ChainState::hole);
    if (shape == 1) {
        const std::int32_t hw = RoundToInt(w / 2.0);
        const std::int32_t hh = RoundToInt(h / 2.0);
        const std::int32_t lw = RoundToInt(-w / 2.0);
        const std::int32_t lh = RoundToInt(-h / 2.0);
        // The codes go in as var1: code2 lower left, code3 upper left, code4 upper right, code1
        // lower right.
        AddPlacedPoint(BuiltPoint(lw, lh, 0, code2), transform);
        AddPlacedPoint(BuiltPoint(lw, hh, 0, code3), transform);
        AddPlacedPoint(BuiltPoint(hw, hh, 0, code4), transform);
        AddPlacedPoint(BuiltPoint(hw, lh, 0, code1), transform);
    } else if (shape == 0) {
        if (w == h)
            AddCircleArcs(FigurePointXY(0, 0), w / 2.0, 1e99, 0.0);
        else
            AddPlacedPoint(EllipsePoint(0, 0, w / 2.0, h / 2.0), transform);
    }
    if (FinishInputChain() < 0) {
        work_.lastError = "#391 Error in TimeEstimation, Outline";
        return -1;
    }
    return 0;
}

} // namespace Halvorn::Mirel
