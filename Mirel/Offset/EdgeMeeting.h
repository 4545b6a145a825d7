// How two straight edges meet as the sweep of the intersection tables finds
// them, worked out on their ends alone: the edge entering the sweep against
// an edge active at its level. Any edge kind with bottom and top ends (x,
// y), a slope as SlopeOf gives it, IsHorizontal() and XAt(y) as EdgeXAt
// gives it will do, so that a pair of chords can be met without building
// intersection edges.
#pragma once

#include "Geometry/Interval.h"
#include "Offset/Edge.h"

#include <algorithm>
#include <cmath>

namespace Halvorn {

// Edges whose slope has at least this magnitude take their parameters along
// x, so that nearly horizontal edges still get parameters in [0, 1].
inline constexpr double flatEdgeSlope = 10.0;

// How the edge e, entering the sweep at level t where its x is H, meets the
// edge a active before it, whose x at t is w: false when they do not meet;
// otherwise the level of the meeting (the lower end of a common stretch)
// and its parameters on a and on e, from 0 at an edge's bottom to 1 at its
// top. Neighbouring edges (adjacent) meet only along a common stretch.
// Throws Halvorn::TechError as EdgePointOfIntersection does.
template <class E>
bool MeetEdgeEnds(const E& e, double H, const E& a, double w, double t, bool adjacent, double& y, Interval& onA,
                  Interval& onE)
{
    const auto inUnitRange = [](double s) { return s >= 0.0 && s <= 1.0; };
    // E: the entering edge, bottom (J, N), top (I, K); A: the earlier edge,
    // bottom (v, O), top (u, o).
    const double N = e.bottom.y, K = e.top.y, J = e.bottom.x, I = e.top.x;
    const double hE = K - N, dxE = I - J;
    const bool eFlat = std::fabs(e.slope) >= flatEdgeSlope;
    const double O = a.bottom.y, o = a.top.y, v = a.bottom.x, u = a.top.x;
    const double hA = o - O, dxA = u - v;
    const bool aFlat = std::fabs(a.slope) >= flatEdgeSlope;

    if (!e.IsHorizontal() && !a.IsHorizontal()) {
        // The top of the common height range, and both edges' x there.
        const double yt = std::min(K, o);
        const double P = e.XAt(yt), Q = a.XAt(yt);
        double fraction = 0.0;
        if (t == yt) {
            if (H != w || adjacent)
                return false;
        } else {
            const PointOfIntersection meeting = EdgePointOfIntersection(H, w, P, Q);
            if (meeting.kind == 2)
                return false;
            if (meeting.kind == 0) {
                // On top of each other over the whole common range.
                onE = eFlat ? Interval((H - J) / dxE, (P - J) / dxE) : Interval((t - N) / hE, (yt - N) / hE);
                onA = aFlat ? Interval((w - v) / dxA, (Q - v) / dxA) : Interval((t - O) / hA, (yt - O) / hA);
                y = t;
                return true;
            }
            if (adjacent)
                return false;
            fraction = meeting.fraction;
        }
        y = yt == t ? t : std::min(yt, t + (yt - t) * fraction);
        const double sE = eFlat ? ((P - H) * fraction + H - J) / dxE : ((yt - t) * fraction + t - N) / hE;
        const double sA = aFlat ? ((Q - w) * fraction + w - v) / dxA : ((yt - t) * fraction + t - O) / hA;
        onA = Interval(sA, sA);
        onE = Interval(sE, sE);
        return true;
    }
    // One edge horizontal, the other not: they meet at level t, at the
    // shares along the horizontal edge (by x) and along the other (by y).
    const auto meetAcross = [&](double alongFlat, double alongRising, Interval& onFlat, Interval& onRising) {
        if (adjacent || !inUnitRange(alongFlat) || !inUnitRange(alongRising))
            return false;
        y = t;
        onFlat = Interval(alongFlat, alongFlat);
        onRising = Interval(alongRising, alongRising);
        return true;
    };
    if (!e.IsHorizontal())
        return meetAcross((H - v) / dxA, (t - N) / hE, onA, onE);
    if (!a.IsHorizontal())
        return meetAcross((w - J) / dxE, (t - O) / hA, onE, onA);
    // Both horizontal: the common part of their x ranges, none when they
    // are disjoint.
    const double lo = std::fmax(std::fmin(J, I), std::fmin(v, u));
    const double hi = std::fmin(std::fmax(J, I), std::fmax(v, u));
    if (lo > hi)
        return false;
    const Interval common = J <= I ? Interval(lo, hi) : Interval(hi, lo);
    const double from = common.Lower(), to = common.Upper();
    if (from == to && adjacent)
        return false;
    const double sE = (from - J) / dxE, sA = (from - v) / dxA;
    if (!inUnitRange(sE) || !inUnitRange(sA))
        return false;
    y = t;
    onA = Interval(sA, (to - v) / dxA);
    onE = Interval(sE, (to - J) / dxE);
    return true;
}

} // namespace Halvorn
