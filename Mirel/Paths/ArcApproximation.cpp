// Paths reduced to lines and arcs wherever the geometry allows, for the
// edge machining, the pockets and the surfaces before they offset a path.
#include "Paths/ArcApproximation.h"

#include "Curves/AbsCurveVar.h"
#include "Paths/NurbsReduction.h"

#include <cmath>
#include <iterator>

namespace Halvorn {

namespace {

// A NURBS that begins farther than this (in x or y) from where the previous
// segment ended is reached by a straight piece, as Path::AppendNurbs does.
constexpr double nurbsGap = 1e-7;

// The curves that replace the segments: straight pieces for the segments
// within k of their chord, the reduced NURBS, the other curves unchanged.
CurveList ReducedCurves(const Path& path, double k, LinearizeSettings settings)
{
    const LinearizeSettings flatness{EqualAngleMethod, FineLinearizeOptions};
    LinearizeSettings reduction = settings;
    reduction.options.tolerance = k;

    CurveList curves;
    Point<double, 0u> running = path.Start();
    for (const Path::Segment& segment : path.Segments()) {
        const AbsCurveVar curve = Path::CurveOf(segment, running);
        const auto* nurbs = std::get_if<Nurbs>(&curve);
        // A NURBS without a span has no points: the next segment continues
        // from here.
        if (nurbs && nurbs->SpanCount() == 0)
            continue;
        const Point<double, 0u> e = curve.Curve().EndPoint();
        if (k >= curve.Curve().ChordDeviation(k, flatness, true)) {
            curves.emplace_back(SimpleLine(running, e));
        } else if (nurbs) {
            const Path reduced = ReduceNurbs(*nurbs, reduction);
            const Point<double, 0u> s = reduced.Start();
            if (std::fmax(std::fabs(s.x - running.x), std::fabs(s.y - running.y)) > nurbsGap)
                curves.emplace_back(SimpleLine(running, s));
            reduced.ToCurves(curves);
        } else {
            curves.push_back(curve);
        }
        running = e;
    }
    return curves;
}

} // namespace

Path ApproximateByArcs(const Path& path, LinearizeSettings settings)
{
    const double k = settings.options.tolerance / 2.0;
    const CurveList curves = ReducedCurves(path, k, settings);

    Path result(path.Start());
    CurveList lineRun;
    const auto flush = [&] {
        if (lineRun.empty())
            return;
        result.AppendStraightPieces(lineRun, k);
        lineRun.clear();
    };
    for (const AbsCurveVar& curve : curves) {
        const CurveKind kind = curve.Kind();
        if (kind == CurveKind::SimpleLine || kind == CurveKind::Polyline) {
            lineRun.push_back(curve);
            continue;
        }
        flush();
        const Path piece(curve);
        const Path::SegmentList& segments = piece.Segments();
        if (segments.empty())
            continue;
        result.AppendSegment(segments.front());
        result.AppendPath(std::next(segments.begin()), segments.end());
    }
    flush();

    // Everything collapsed: one straight piece keeps the path's end.
    if (result.SegmentCount() == 0 && !curves.empty())
        result.LineTo(curves.back().Curve().EndPoint());
    return result;
}

} // namespace Halvorn
