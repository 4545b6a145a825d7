// NURBS reduced to straight pieces, Bezier pieces and arcs for the offsets;
// the spans that are none of these stay NURBS pieces.
#include "Paths/NurbsReduction.h"

#include "Curves/ArcFitting.h"
#include "Curves/NurbsBasis.h"
#include "Curves/NurbsJoining.h"
#include "Curves/NurbsSampling.h"
#include "Curves/NurbsSpans.h"
#include "Paths/ArcApproximation.h"

#include <optional>

namespace Halvorn {

namespace {

using namespace NurbsSpans;

// The run of consecutive spans that no rule reduced: the knot index of its
// first span and one past its last span.
class PendingSpans {
public:
    explicit PendingSpans(const Nurbs& curve) : curve_(curve) {}

    void Add(std::size_t span)
    {
        if (!pending_)
            first_ = span;
        pending_ = true;
        end_ = span + 1;
    }

    // Appends the run as a clamped NURBS piece (after a straight piece to its
    // start when the path ends elsewhere) and forgets it.
    void Flush(Path& path)
    {
        if (!pending_)
            return;
        const Nurbs piece = Nurbs::SubCurve(curve_, first_, end_);
        path.AppendNurbs(Path::SeqNurbs(piece.ControlPoints(), piece.Knots()));
        pending_ = false;
    }

private:
    const Nurbs& curve_;
    bool pending_ = false;
    std::size_t first_ = 0;
    std::size_t end_ = 0;
};

// The same curve with ascending knots: the knots negated keep every point
// and the direction of travel (the curve at -t is the old curve at t), and
// the cutting and clamping of the pending runs need ascending knots.
Nurbs WithAscendingKnots(const Nurbs& curve)
{
    if (!KnotsDescending(curve.Knots()))
        return curve;
    std::vector<double> knots = curve.Knots();
    for (double& u : knots)
        u = -u;
    return Nurbs(curve.ControlPoints(), std::move(knots));
}

} // namespace

Path ReduceNurbs(const Nurbs& source, LinearizeSettings settings)
{
    const Nurbs curve = WithAscendingKnots(source);
    const double tolerance = settings.options.tolerance;
    Path result(curve.StartPoint());
    Point<double, 0u> last = result.Start();
    PendingSpans pending(curve);
    bool productive = false;

    ForEachSpan(curve, [&](std::size_t span, const ActiveNurbsSegment& segment, double t0, double t1) {
        const Point<double, 0u> p0 = segment.PointAt(t0);
        if (last.DistanceTo(p0) > gapDistance) {
            pending.Flush(result);
            result.LineTo(p0);
        }
        if (IsControlPolygonFlat(segment.ControlPoints(), tolerance)) {
            pending.Flush(result);
            result.LineTo(segment.PointAt(t1));
        } else if (IsPolynomialSpan(segment)) {
            pending.Flush(result);
            if (segment.Degree() == 2) {
                const Bezier2 piece = SpanBezier2(segment, t0, t1);
                const auto& c = piece.ControlPoints();
                result.AppendAsIs(Path::SeqBezier2(c[1], c[2]));
            } else {
                const Bezier3 piece = SpanBezier3(segment, t0, t1);
                const auto& c = piece.ControlPoints();
                result.AppendAsIs(Path::SeqBezier3(c[1], c[2], c[3]));
            }
        } else if (const std::optional<Arc> arc = FitArcToCurve(segment, t0, t1, arcTolerance)) {
            pending.Flush(result);
            result.AppendAsIs(Path::SeqArc(segment.PointAt(t1), arc->Sweep()));
        } else {
            pending.Add(span);
            last = segment.PointAt(t1);
            return;
        }
        productive = true;
        last = result.EndPoint();
    });
    pending.Flush(result);

    // The Bezier pieces and the NURBS pieces left over are tested again, with
    // half of this tolerance.
    if (productive)
        return ApproximateByArcs(result, settings);
    return result;
}

} // namespace Halvorn
