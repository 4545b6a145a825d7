// Replacing the curved pieces of a chain by points: arcs and circles given
// by their centre, ellipses, quadratic and cubic Beziers and splines. Every
// curved piece leaves a curve template in templateRecords, and the points
// generated from it carry the template's index in aux1, so that offset
// contours can be rebuilt as true curves later.
#include <cmath>
#include <numbers>

#include "Development/DeveloperChains.h"
#include "Development/ShiftedLine.h"
#include "Development/SourcePointKinds.h"
#include "Figures/BezierTemplate.h"
#include "Figures/DLine.h"
#include "Figures/EngineSpline.h"
#include "Figures/FigureAngles.h"
#include "Figures/IntegerGeometry.h"

namespace Halvorn::Mirel {

namespace {
constexpr double degree = std::numbers::pi / 180.0;

// Cubic Beziers are always refined to 3 units, splines to 8.
constexpr std::int32_t cubicTolerance = 3;
constexpr std::int32_t splineTolerance = 8;

// The distances between consecutive generated points.
class SegmentStatistics {
public:
    // Start is the point the curve leaves from, so the first Add measures the distance from there
    // to the first generated point.
    explicit SegmentStatistics(const FigurePoint& start) : previous_(start) {}
    void Add(const FigurePoint& p)
    {
        const double d = std::sqrt(p.SquaredDistance(previous_));
        sum_ += d;
        minimum_ = std::min(minimum_, d);
        previous_ = p;
    }
    // meanSegment (sum / divisor, 0 for no divisor) and minSegment.
    void WriteTo(CurveRecord& record, std::int32_t divisor) const
    {
        record.meanSegment = divisor > 0 ? sum_ / divisor : 0.0;
        record.minSegment = minimum_;
    }

private:
    FigurePoint previous_;
    double sum_ = 0.0;
    // Stays at this value when no point is added, so a record without generated points shows it as
    // its minimum.
    double minimum_ = 999999.0;
};

// The arc of an arc-centre point, as the template records it.
struct ArcPiece {
    double startAngle = 0.0;
    double endAngle = 0.0;
    // In degrees and signed: positive runs counter-clockwise, negative clockwise.
    double sweep = 0.0;
    double startRadius = 0.0;
    double endRadius = 0.0; // for the unlinking test: the distance to the next point
    double growTo = 0.0;    // the radius the generated points end at
};

// A sweep in degrees brought into the arc's sense (neighbour form).
double NeighbourSweepInSense(double sweep, bool clockwise)
{
    if (!clockwise) {
        // An exact full turn against the sense is handled first, because adding 360 to it would
        // give 0 and lose the circle. Other values are shifted by one turn: -90 becomes 270 here,
        // and 90 becomes -270 in the clockwise branch.
        if (sweep == -360.0)
            return 360.0;
        return sweep <= 0.0 ? sweep + 360.0 : sweep;
    }
    if (sweep == 360.0)
        return -360.0;
    return sweep > 0.0 ? sweep - 360.0 : sweep;
}
} // namespace

// Walks the source points once, passing straight points through and replacing each curve marker by
// generated points plus a template record, then closes the result as one chain of target. The
// tolerance reaches only quadratic Beziers; cubics and splines use the constants above, and arcs
// and ellipses work out their own steps.
void DeveloperChains::LinearizeChain(AccessPPList& source, AccessPPList& target, std::int32_t chain,
                                     std::int32_t tolerance)
{
    // Adding 0.5 before the cut to an integer rounds positive values to the nearest: a diameter of
    // 101 with an allowance of 20 gives 50.5 + 0.5 + 20 = 71.
    work_.levelOffset =
        static_cast<std::int32_t>(static_cast<float>(0.5 * work_.toolDiameter) + 0.5 + work_.offsetAllowance);
    // Every template starts as a copy of the one made before it in this call.
    CurveRecord record;
    record.kind = 0;
    record.usable = 1;
    // When the records start out empty, this filler takes index 0, so no curve receives the 0 that
    // marks a point without a template.
    work_.templateRecords.push_back(record);
    // The count is used as the index of the chain being built, so a negative one is raised to 0
    // first.
    if (target.chainCount < 0)
        target.chainCount = 0;
    target.sourceChain[static_cast<std::size_t>(target.chainCount)] = chain;
    if (source.SelectChain(chain) < 0)
        return;
    const std::int32_t chainType = source.chainType[static_cast<std::size_t>(chain)];
    const auto offer = [&](const FigurePoint& p) { target.AddPointMerged(p); };
    const auto append = [&]() { work_.templateRecords.push_back(record); };
    bool haveCubicStart = false;
    FigurePoint cubicStart;

    const std::int32_t count = source.currentPointCount;
    for (std::int32_t n = 0; n < count; ++n) {
        const FigurePoint p = source.GetPoint(n);
        // This is the index the next appended record will get. Points may be offered before or
        // after append, but a case that links points to it must append exactly one record, or the
        // links would name the wrong template.
        const auto index = static_cast<std::int32_t>(work_.templateRecords.size());
        const FigurePoint prev = source.PreviousPoint(n);
        const FigurePoint next = source.NextPoint(n);
        // Straight points keep their place in the source in var2 and carry no template.
        if (p.var1 <= 0) {
            FigurePoint q = p;
            q.var1 = -1;
            q.var2 = n;
            q.aux1 = 0;
            offer(q);
            continue;
        }
        switch (p.var1) {
        case SourceKind::recordedRun: {
            FigurePoint q = p;
            q.var1 = 0;
            q.var2 = n;
            q.aux1 = index;
            offer(q);
            // The record is appended only at the last point of a run, so the whole run shares one
            // index. Three such points met with four records present all get 4, and record 4
            // follows the third.
            if (next.var1 != SourceKind::recordedRun) {
                record.kind = SourceKind::recordedRun;
                append();
            }
            break;
        }
        case SourceKind::quadraticControl:
        case SourceKind::cubicControl: {
            const bool cubic = p.var1 == SourceKind::cubicControl;
            // A cubic has two control points in a row. The first only remembers the point before
            // it as the start; at the second, prev is the first control point and next the end of
            // the curve.
            if (cubic && !haveCubicStart) {
                cubicStart = prev;
                haveCubicStart = true;
                break;
            }
            BezierTemplate bezier;
            FigurePoint start;
            std::int32_t first = 1;
            std::int32_t last = 0;
            if (cubic) {
                start = cubicStart;
                haveCubicStart = false;
                record.kind = SourceKind::cubicControl;
                record.bezierStart = start;
                record.control1 = prev;
                record.control2 = p;
                record.bezierEnd = next;
                bezier.InitCubic(start, prev, p, next, cubicTolerance);
                last = bezier.count - 1;
            } else {
                start = prev;
                record.kind = SourceKind::quadraticControl;
                record.bezierStart = prev;
                record.control1 = p;
                record.control2 = next;
                bezier.InitQuadratic(prev, p, next, tolerance);
                const std::int32_t c = bezier.count;
                // For a quadratic, dir and turn can narrow the range of template points. With a
                // count of 11, dir 3 and turn 7 generate points 3 to 6 and end on 7; values out of
                // range fall back to 1 and 10.
                first = p.dir >= 0 && p.dir < c - 1 ? p.dir : 1;
                last = p.turn >= 0 && p.turn < c - 1 ? p.turn : c - 1;
            }
            const std::int32_t c = bezier.count;
            SegmentStatistics statistics(start);
            for (std::int32_t k = first; k < last; ++k) {
                FigurePoint q = bezier.GetPoint(k);
                q.typ = k == 1 && p.typ == PointKind::chainStart ? PointKind::chainStart : PointKind::line;
                q.var1 = q.var2 = -1;
                q.turn = UnsetFigurePoint.turn;
                // Curves with three template points or fewer stay unlinked and get no record. This
                // test and the one before append must stay the same, or points would refer to a
                // record that belongs to another curve.
                q.aux1 = c > 3 ? index : 0;
                // A quadratic's points remember their place in the template; a cubic's do not.
                q.aux3 = cubic ? -1 : k;
                offer(q);
                statistics.Add(q);
            }
            // Without a template point to end on, the given end point.
            FigurePoint end = last >= 0 && last < c ? bezier.GetPoint(last) : next;
            end.typ = PointKind::line;
            end.var1 = 0;
            end.var2 = n;
            end.aux1 = 0;
            offer(end);
            // The divisor is the number of points generated in the loop: a cubic with a count of
            // 10 makes points 1 to 8, which is c - 2. The figures must be written before append,
            // which stores a copy.
            statistics.WriteTo(record, cubic ? c - 2 : last - first);
            if (c > 3)
                append();
            break;
        }
        case SourceKind::arcCentre: {
            const bool clockwise = p.turn < 0;
            ArcPiece arc;
            const double rEnd = PointDistance(p, next);
            const double rStart = PointDistance(p, prev);
            // A dir of 0 or more describes the arc by itself, with its radius in aux2. A negative
            // one takes start and end from the neighbouring points.
            if (p.dir >= 0) {
                if (p.dir == ArcCode::fullCircle) {
                    arc.startAngle = clockwise ? 0.0 : 70.0;
                    arc.sweep = clockwise ? -360.0 : 360.0;
                } else {
                    // A negative turn runs the arc clockwise.
                    arc.startAngle = p.dir / 100.0;
                    // Angles come in hundredths of a degree: dir 4500 with turn -9000 starts at
                    // 45, sweeps -90 and ends at -45.
                    arc.sweep = (clockwise ? -1.0 : 1.0) * std::abs(p.turn) / 100.0;
                }
                arc.endAngle = arc.startAngle + arc.sweep;
                arc.startRadius = arc.endRadius = arc.growTo = p.aux2;
                FigurePoint at =
                    FigurePointXY(static_cast<std::int32_t>(p.x + arc.startRadius * std::cos(arc.startAngle * degree)),
                                  static_cast<std::int32_t>(p.y + arc.startRadius * std::sin(arc.startAngle * degree)));
                record.startPoint = record.endPoint = at;
                record.centre = p;
            } else {
                record.centre = p;
                record.centre.aux1 = 0;
                record.startPoint = prev;
                record.endPoint = next;
                arc.startAngle = DirectionDegrees(p, prev);
                arc.endAngle = DirectionDegrees(p, next);
                double sweep = AngleDiffDegrees(arc.startAngle, arc.endAngle);
                // Start and end in the same direction give a difference of 0, which this code
                // turns into a full circle in the arc's sense.
                if (sweep == 0.0 && p.dir == ArcCode::fullCircleThroughPoint)
                    sweep = clockwise ? -360.0 : 360.0;
                arc.sweep = NeighbourSweepInSense(sweep, clockwise);
                arc.endRadius = rEnd;
                // A spiral runs from the distance of the previous point to that of the next one;
                // other arcs keep one radius throughout.
                if (p.dir == ArcCode::spiral) {
                    arc.startRadius = rStart;
                    arc.growTo = rEnd;
                } else {
                    // Nearly equal distances are averaged, while clearly different ones keep the
                    // start's: 500 and 510 give 505, but 500 and 530 give 500.
                    arc.startRadius = arc.growTo = std::abs(rStart - rEnd) > 19 ? rStart : (rStart + rEnd) / 2.0;
                }
            }
            record.kind = SourceKind::arcCentre;
            record.startAngle = arc.startAngle;
            record.endAngle = arc.endAngle;
            record.sweep = arc.sweep;
            record.clockwise = clockwise ? 1 : 0;
            record.arcDefined = 1;
            record.reserved = 0;
            record.spiral = 0;
            record.startRadius = RoundToInt(arc.startRadius);
            record.endRadius = static_cast<std::int32_t>(arc.growTo);
            // Tiny arcs that would only turn against the chain, or half
            // circles, leave neither template nor points.
            if (arc.startRadius < 10.0 && arc.growTo < 10.0 &&
                ((chainType == ChainType::counterClockwise && !clockwise) ||
                 (chainType == ChainType::clockwise && clockwise) || std::abs(std::abs(arc.sweep) - 180.0) < 1.0))
                break;
            // Appended before the points are made, because the step angle is only known later and
            // is then written into the stored record.
            append();
            std::int32_t steps = 0;
            // Arcs with a radius below 5 or no sweep leave a template but no generated points.
            if (arc.startRadius >= 5.0 && arc.sweep != 0.0) {
                // The arccosine is the half angle at which a chord falls 35 units short of the
                // arc, and a quarter of it is the step. Radius 1000 gives about 15.2 degrees, so a
                // step of 3.8, and a sweep of 90 takes 24 steps. For a radius of 35 or less, x is
                // 0 and the step is 22.5 degrees.
                const double x = arc.startRadius > 35.0 ? (arc.startRadius - 35.0) / arc.startRadius : 0.0;
                const double step = std::abs(std::acos(x) * 0.25 * 180.0 / std::numbers::pi);
                steps = static_cast<std::int32_t>(std::abs(arc.sweep) / step + 0.5);
                // Any sweep above 20 degrees that comes to 19 steps or fewer gets exactly 13. At
                // radius 1000, a sweep of 30 goes up from 8; at radius 30, a full circle comes
                // down from 16.
                if (steps <= 19 && std::abs(arc.sweep) > 20.0)
                    steps = 13;
            }
            if (steps >= 1) {
                const double delta = arc.sweep / steps;
                work_.templateRecords.back().stepAngle = delta;
                const double grow = (arc.growTo - arc.startRadius) / steps;
                const bool chainWasEmpty = target.countBeforeLastAdd == 0;
                // Neither end of the sweep is generated, so 24 steps make 23 points. The radius
                // changes by an equal amount per step, which is 0 except for spirals.
                for (std::int32_t k = 1; k < steps; ++k) {
                    const double angle = (arc.startAngle + k * delta) * degree;
                    const double r = arc.startRadius + k * grow;
                    FigurePoint q =
                        FigurePointXY(p.x + RoundToInt(r * std::cos(angle)), p.y + RoundToInt(r * std::sin(angle)));
                    q.typ = k == 1 && chainWasEmpty ? PointKind::chainStart : PointKind::line;
                    q.var1 = 0;
                    q.var2 = n;
                    q.aux1 = index;
                    q.aux3 = -1;
                    offer(q);
                }
            }
            // An arc that does not reach its end point's radius leaves its
            // last point unlinked.
            const std::int32_t built = target.BuildPointCount();
            // Radii 500 and 530 leave the arc at 500, 30 short of the end, so the last point loses
            // its link; 500 and 510 give 505, only 5 away, and it stays linked. A spiral ends at
            // the end radius by construction.
            if (p.dir != ArcCode::spiral && built > 0 &&
                std::abs(record.startRadius - RoundToInt(arc.endRadius)) > 10) {
                FigurePoint last = target.GetBuildPoint(built - 1);
                last.aux1 = 0;
                target.SetPoint(last, built - 1, -1);
            }
            break;
        }
        case SourceKind::ellipseCentre: {
            // The half axes come in turn and aux2, the rotation in thousandths of a degree in dir,
            // and the lowest bit of aux3 gives the sense.
            const std::int32_t a = p.turn;
            const std::int32_t b = p.aux2;
            const double rotation = p.dir / 1000.0;
            const bool clockwise = (p.aux3 & 1) != 0;
            record.kind = SourceKind::ellipseCentre;
            record.centre = p;
            record.startRadius = a;
            record.endRadius = b;
            record.startAngle = rotation;
            record.clockwise = clockwise ? 1 : 0;
            // Appended before the size checks, so an ellipse too small to generate points still
            // leaves its template.
            append();
            const std::int32_t m = (a + b) / 2;
            if (m < 1)
                break;
            // The step is the angle whose cosine is (m - 1) / m for the mean half axis m. For m =
            // 200 that is about 5.73 degrees, giving 63 steps; for m = 1 it is 90 degrees, giving
            // 4.
            const auto steps = static_cast<std::int32_t>(
                360.0 / (std::acos((m - 1) / static_cast<double>(m)) * 180.0 / std::numbers::pi) + 0.5);
            if (steps < 1)
                break;
            const double step = (clockwise ? -360.0 : 360.0) / steps;
            const double c = std::cos(rotation * degree);
            const double s = std::sin(rotation * degree);
            // Runs up to and including steps, so the last point lands on the full turn and
            // completes the ellipse.
            for (std::int32_t k = 1; k <= steps; ++k) {
                const double t = k * step * degree;
                const double ex = a * std::cos(t);
                const double ey = b * std::sin(t);
                // The point is found on the unrotated ellipse, turned by the rotation and then
                // moved to the centre; rounding comes before the move.
                FigurePoint q = FigurePointXY(p.x + RoundToInt(ex * c - ey * s), p.y + RoundToInt(ex * s + ey * c));
                q.typ = PointKind::line;
                q.var1 = 0;
                q.var2 = -1;
                q.aux1 = index;
                q.aux3 = -1;
                offer(q);
            }
            break;
        }
        case SourceKind::splineMarker: {
            EngineSpline* spline = EngineSplines().GetSpline(p.aux1);
            // An unknown spline, like one without output points further down, leaves neither
            // points nor a template.
            if (!spline)
                break;
            record.kind = SourceKind::splineMarker;
            record.splineIndex = p.aux1;
            record.startPoint = prev;
            record.endPoint = next;
            // The output points stay with the spline, so a later use finds them and does not
            // linearize again.
            if (spline->outputPoints.empty())
                spline->Linearize(splineTolerance);
            const auto m = static_cast<std::int32_t>(spline->outputPoints.size());
            if (m == 0)
                break;
            SegmentStatistics statistics(prev);
            for (std::int32_t k = 0; k < m; ++k) {
                // A reversed spline is read from its last point to its first, so that the points
                // follow the direction of the chain.
                FigurePoint q = spline->outputPoints[static_cast<std::size_t>(spline->reversed ? m - 1 - k : k)];
                q.typ = PointKind::line;
                q.var2 = -1;
                q.turn = UnsetFigurePoint.turn;
                q.aux3 = -1;
                // Only output points with var1 equal to 1 are linked to the template; the others
                // count as plain points.
                q.aux1 = q.var1 == 1 ? index : 0;
                offer(q);
                statistics.Add(q);
            }
            // The distances start at prev, so m points give m distances and m is the right
            // divisor.
            statistics.WriteTo(record, m);
            append();
            break;
        }
        default:
            // Markers without geometry and unknown kinds are left out.
            break;
        }
    }

    // Filled in before closing, while the chain under construction still sits at index chainCount;
    // afterwards it is found at chainCount - 1.
    const auto building = static_cast<std::size_t>(target.chainCount);
    target.sourceChain[building] = chain;
    target.sourceParent[building] = source.sourceParent[static_cast<std::size_t>(chain)];
    const bool open = chainType == ChainType::open;
    if (open)
        target.chainType[building] = ChainType::open;
    if (target.CloseChain(open) < 0 || open)
        return;
    const std::int32_t last = target.chainCount - 1;
    target.SelectChain(last);
    const std::int32_t n = target.currentPointCount;
    // A last point within 19 units of the first would leave a tiny closing line, so it is removed.
    // The limit of 5 keeps at least four points, and the sweep events are rebuilt to match the
    // points that remain.
    if (n >= 5 && PointDistance(target.GetPoint(n - 1), target.GetPoint(0)) <= 19) {
        target.ErasePoints(n - 1, -1, last);
        target.BuildAllSweepEvents();
    }
}

} // namespace Halvorn::Mirel
