// The outline type of the whole system: a start point followed by a chain of
// typed segments (straight runs, circular arcs, full circles, quadratic and
// cubic Beziers, elliptical arcs and NURBS).
//
// Each segment stores only its own end data. Arcs, Beziers and straight runs
// begin where the previous segment ends (the first one at the path's start
// point); full circles, elliptical arcs and NURBS are complete in themselves,
// and where they do not begin at the previous end the path has a gap there,
// which the length counts as a straight jump.
//
// The path parameter runs from 0 to N, N being the number of segments:
// segment i covers [i, i + 1], the local parameter t - i in [0, 1] mapping
// linearly onto the own parameter range of the segment's curve; N belongs to
// the last segment with local parameter 1.
//
// A path is a value: copies are deep, and every operation leaves its
// arguments unchanged. Include "Curves/AbsCurveVar.h" to use the operations
// that give or take concrete curves.
#pragma once

#include "Curves/WeightedPoint.h"
#include "Geometry/Curve2D.h"
#include "Geometry/Direction.h"
#include "Geometry/Point.h"
#include "Paths/RunPointAllocator.h"
#include "Paths/SegmentAllocator.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <list>
#include <span>
#include <utility>
#include <variant>
#include <vector>

// A point's destructor does nothing beyond its virtual dispatch, so a run
// that moves its points to a larger room need not destroy the ones it left.
template <>
struct boost::has_trivial_destructor_after_move<Halvorn::Point<double, 0u>> {
    static const bool value = true;
};

namespace Halvorn {

class AbsCurveVar;
class Circle;
class SimpleLine;
class RoundedRect;

// Curves/AbsCurveVar.h: the curves of a path, segment by segment.
using CurveList = std::vector<AbsCurveVar>;

class Path : public Curve2D {
public:
    // The points of a straight run: up to two are kept inside the segment
    // (most runs of an offset hold one or two), more in a heap block of
    // their own whose room doubles as the run grows. A run drops its points
    // without destroying them (RunPointAllocator).
    using RunPoints = boost::container::small_vector<
        Point<double, 0u>, 2, RunPointAllocator<Point<double, 0u>>,
        boost::container::small_vector_options_t<boost::container::growth_factor<boost::container::growth_factor_100>>>;

    // The base of the seven segment kinds.
    class SeqCurve {
    public:
        virtual ~SeqCurve() = default;
        // The concrete curve of the segment when it begins at start.
        virtual AbsCurveVar ToCurve(const Point<double, 0u>& start) const = 0;
        // Where the segment ends.
        virtual Point<double, 0u> EndPoint() const = 0;

        bool operator==(const SeqCurve&) const = default;

    protected:
        SeqCurve() = default;
        SeqCurve(const SeqCurve&) = default;
        SeqCurve& operator=(const SeqCurve&) = default;
    };

    // A circular arc from the previous end to end, of a signed sweep
    // (counter-clockwise positive, magnitude below 2 pi).
    class SeqArc final : public SeqCurve {
    public:
        SeqArc(const Point<double, 0u>& endPoint, double sweepAngle) : end(endPoint), sweep(sweepAngle) {}
        // The Arc (sweep, start, end).
        AbsCurveVar ToCurve(const Point<double, 0u>& start) const override;
        // The stored end point.
        Point<double, 0u> EndPoint() const override;
        bool operator==(const SeqArc&) const = default;

        Point<double, 0u> end;
        double sweep;
    };

    // A full circle around centre that starts and ends at point.
    class SeqCircle final : public SeqCurve {
    public:
        SeqCircle(const Point<double, 0u>& circleCentre, const Point<double, 0u>& circlePoint, Direction orientation)
            : centre(circleCentre), point(circlePoint), direction(orientation)
        {
        }
        // The Circle (centre, point, direction); start is not used.
        AbsCurveVar ToCurve(const Point<double, 0u>& start) const override;
        // The stored point.
        Point<double, 0u> EndPoint() const override;
        bool operator==(const SeqCircle&) const = default;

        Point<double, 0u> centre;
        Point<double, 0u> point;
        // Direction::Positive (0) counter-clockwise, any other value clockwise.
        Direction direction;
    };

    // A quadratic Bezier from the previous end over control to end.
    class SeqBezier2 final : public SeqCurve {
    public:
        SeqBezier2(const Point<double, 0u>& controlPoint, const Point<double, 0u>& endPoint)
            : control(controlPoint), end(endPoint)
        {
        }
        // The Bezier2 (start, control, end).
        AbsCurveVar ToCurve(const Point<double, 0u>& start) const override;
        // The stored end point.
        Point<double, 0u> EndPoint() const override;
        bool operator==(const SeqBezier2&) const = default;

        Point<double, 0u> control;
        Point<double, 0u> end;
    };

    // A cubic Bezier from the previous end over two controls to end.
    class SeqBezier3 final : public SeqCurve {
    public:
        SeqBezier3(const Point<double, 0u>& firstControl, const Point<double, 0u>& secondControl,
                   const Point<double, 0u>& endPoint)
            : control1(firstControl), control2(secondControl), end(endPoint)
        {
        }
        // The Bezier3 (start, control1, control2, end).
        AbsCurveVar ToCurve(const Point<double, 0u>& start) const override;
        // The stored end point.
        Point<double, 0u> EndPoint() const override;
        bool operator==(const SeqBezier3&) const = default;

        Point<double, 0u> control1;
        Point<double, 0u> control2;
        Point<double, 0u> end;
    };

    // The arc of the unit circle from startAngle to endAngle, scaled by
    // radius1 along x and radius2 along y, turned by rotation and moved to
    // centre (the EllipticalArc of these values).
    class SeqEllipse final : public SeqCurve {
    public:
        SeqEllipse(double rotationAngle, double start, double endAngleValue, double firstRadius, double secondRadius,
                   const Point<double, 0u>& ellipseCentre)
            : rotation(rotationAngle), startAngle(start), endAngle(endAngleValue), radius1(firstRadius),
              radius2(secondRadius), centre(ellipseCentre)
        {
        }
        // The EllipticalArc of the stored values; start is not used.
        AbsCurveVar ToCurve(const Point<double, 0u>& start) const override;
        // The point of that elliptical arc at its end angle, after the
        // constructor's normalisation of negative and swapped radii.
        Point<double, 0u> EndPoint() const override;
        bool operator==(const SeqEllipse&) const = default;

        double rotation;
        double startAngle;
        double endAngle;
        double radius1;
        double radius2;
        Point<double, 0u> centre;
    };

    // A NURBS curve: all control points (the first included) with their
    // weights, and the knots; the degree follows from the two counts.
    class SeqNurbs final : public SeqCurve {
    public:
        SeqNurbs(std::vector<WeightedPoint> points, std::vector<double> knotVector)
            : controlPoints(std::move(points)), knots(std::move(knotVector))
        {
        }
        // The Nurbs (control points, knots); start is not used.
        AbsCurveVar ToCurve(const Point<double, 0u>& start) const override;
        // The end point of that NURBS.
        Point<double, 0u> EndPoint() const override;
        bool operator==(const SeqNurbs&) const = default;

        std::vector<WeightedPoint> controlPoints;
        std::vector<double> knots;
    };

    // Straight pieces from the previous end through each point in turn.
    class SeqPolyline final : public SeqCurve {
    public:
        SeqPolyline() = default;
        explicit SeqPolyline(RunPoints pointList) : points(std::move(pointList)) {}
        explicit SeqPolyline(std::initializer_list<Point<double, 0u>> pointList) : points(pointList) {}
        // A copy of the points of a plain vector.
        explicit SeqPolyline(const std::vector<Point<double, 0u>>& pointList)
            : points(pointList.begin(), pointList.end())
        {
        }
        // The Polyline of start and a copy of the points.
        AbsCurveVar ToCurve(const Point<double, 0u>& start) const override;
        // The same as a Polyline (include Geometry/Polyline.h to call it).
        Polyline ToPolyline(const Point<double, 0u>& start) const;
        // The last point; the origin when there are none.
        Point<double, 0u> EndPoint() const override;
        // The points, for readers that take points however they are stored.
        std::span<const Point<double, 0u>> PointSpan() const { return {points.data(), points.size()}; }
        bool operator==(const SeqPolyline&) const = default;

        RunPoints points;
    };

    // One segment. Its index is its kind number (Kind); index 0, the empty
    // segment, is refused by every operation that meets it.
    using Segment =
        std::variant<std::monostate, SeqArc, SeqCircle, SeqBezier2, SeqBezier3, SeqEllipse, SeqNurbs, SeqPolyline>;
    // The chain: a doubly linked list, so references to segments stay valid
    // while others are added at either end; its nodes come from the blocks
    // each thread keeps (SegmentAllocator).
    using SegmentList = std::list<Segment, SegmentAllocator<Segment>>;
    static_assert(sizeof(Segment) + 2 * sizeof(void*) <= SegmentBlocks::blockSize,
                  "a segment's list node fits a block of the segment allocator");
    static_assert(sizeof(SeqPolyline) <= sizeof(SeqBezier3),
                  "the points a straight run holds itself make no segment larger");

    // The kind numbers of the segments, in their fixed order.
    enum class Kind : int {
        Empty = 0,
        Arc = 1,
        Circle = 2,
        Bezier2 = 3,
        Bezier3 = 4,
        Ellipse = 5,
        Nurbs = 6,
        Polyline = 7,
    };

    // Where a path parameter falls: the start point of the segment, the local
    // parameter in [0, 1] and the segment itself (owned by the path).
    struct SegmentPosition {
        Point<double, 0u> start;
        double local = 0.0;
        const Segment* segment = nullptr;
    };

    // The path of the origin alone.
    Path() = default;
    // The path of the start point alone.
    explicit Path(const Point<double, 0u>& start);
    // From the line's start, one straight piece to its end (also when both
    // ends coincide).
    explicit Path(const SimpleLine& line);
    // From the circle's point, the full circle.
    explicit Path(const Circle& circle);
    // From the polyline's start, one straight run through its points; no
    // segment when it has no further points.
    explicit Path(const Polyline& polyline);
    // The closed outline of the rectangle, counter-clockwise from its lower
    // left corner; the corners may be given in any order.
    explicit Path(const Rect<double, 0u>& rect);
    // The closed outline of the rounded rectangle (RoundedRectToPath), so
    // that a rounded rectangle never takes the sharp-cornered outline above.
    explicit Path(const RoundedRect& rect);
    // One curve as a path of one segment (none for a polyline without
    // further points): a circle from its point, a Bezier from its first
    // control point, an arc from its start, an elliptical arc from its point
    // at the start angle, a NURBS from its start point, a line as a straight
    // piece. Throws Halvorn::Error " Path(AbsCurveVar): no implementation
    // found for current object" for a NURBS span and for the empty union.
    explicit Path(const AbsCurveVar& curve);

    const Point<double, 0u>& Start() const { return start_; }
    void SetStart(const Point<double, 0u>& start) { start_ = start; }
    const SegmentList& Segments() const { return segments_; }
    SegmentList& Segments() { return segments_; }
    std::size_t SegmentCount() const { return segments_.size(); }

    // The kind of a segment.
    static Kind KindOf(const Segment& segment) { return static_cast<Kind>(segment.index()); }
    // The segment through the segment interface; nullptr for the empty segment.
    static const SeqCurve* AsSeqCurve(const Segment& segment);
    // The segment's curve when it begins at start.
    // Throws Halvorn::Failure "Path: segment without curve" for the empty segment.
    static AbsCurveVar CurveOf(const Segment& segment, const Point<double, 0u>& start);
    // The segment's own end point (the origin for a straight run without
    // points). Throws as CurveOf for the empty segment.
    static Point<double, 0u> EndPointOf(const Segment& segment);

    // ---- Building: everything is appended at the end.

    // A straight piece to p: pushed onto a trailing straight run, else a new
    // run of the one point. No point is dropped, not even the current end.
    void LineTo(const Point<double, 0u>& p);
    // The same, a new run made with room for at least that many points (a
    // builder that knows how long its run will grow saves the run's moves).
    void LineTo(const Point<double, 0u>& p, std::size_t room);
    // The points of the run: nothing for a run without points; onto a
    // trailing straight run, else as a new segment.
    void AppendPolyline(const SeqPolyline& polyline);
    // The same for a plain vector of points.
    void AddPolyline(const std::vector<Point<double, 0u>>& points);
    // By kind: a NURBS as AppendNurbs, a straight run as AppendPolyline, any
    // other segment as a copy without merging.
    void AppendSegment(const Segment& segment);
    // A copy of the segment as the new last segment.
    void AppendAsIs(const Segment& segment);
    // The NURBS as a new segment, after a straight piece to its start point
    // when that lies more than 1e-7 (in x or y) from the current end.
    void AppendNurbs(const SeqNurbs& nurbs);
    void AppendArc(const SeqArc& arc);
    void AppendEllipse(const SeqEllipse& ellipse);

    // A circular arc of the radius from the current end to the target;
    // nothing when the two lie closer than 1e-8. Side 1 puts the centre to
    // the right of the way to the target, any other value to the left;
    // Direction::Negative turns clockwise, any other value
    // counter-clockwise. So side 0 with Direction::Positive gives the short
    // counter-clockwise arc, side 1 with Direction::Negative the short
    // clockwise one. A chord up to 0.01 longer than the diameter gives a half
    // circle about its midpoint.
    // Throws Halvorn::Error "Arc: Illegal argument in constructor" for a
    // longer chord; the path is then unchanged.
    void ArcToRadius(double radius, const Point<double, 0u>& target, int side, Direction direction);
    // A circular arc of the signed sweep around the centre, from the current
    // end. A sweep above 3 pi / 2 in magnitude is split into half turns and a
    // rest below pi; a rest of at most 1e-7 is left out. Every end point is
    // the start vector rotated about the centre.
    void ArcAround(double sweep, const Point<double, 0u>& centre);
    // A circular arc around the centre from the current end to the target,
    // clockwise for Direction::Negative, else counter-clockwise; a turn of
    // 3 pi / 2 or more starts with a half turn. The target is not moved onto
    // the circle.
    void ArcToCenter(const Point<double, 0u>& target, const Point<double, 0u>& centre, Direction direction);
    // The straight pieces (lines and polylines; other curves are skipped) of
    // the list from the current end, simplified within the tolerance. A
    // single remaining point nearer than the tolerance moves the end there
    // instead.
    void AppendStraightPieces(const CurveList& curves, double tolerance);
    // Makes the path end at p: a straight run's last point or a Bezier's end
    // becomes p; an arc keeps its sweep to p while its circle moves less than
    // the tolerance (else, and for a flat arc, a straight piece is added); a
    // NURBS whose end lies within the tolerance has its last control point
    // moved to p; every other case adds a straight piece to p.
    void MoveEndTo(const Point<double, 0u>& p, double tolerance);
    // Copies of the segments [first, last) of another path, in order and
    // unmerged.
    void AppendPath(SegmentList::const_iterator first, SegmentList::const_iterator last);
    // The segments of the other path, not its start point: the first by
    // AppendSegment (so a leading straight run continues a trailing one), the
    // others as copies, unmerged. Nothing for a path without segments.
    void AppendSegmentsOf(const Path& other);
    // The same, taking the other path's segments over instead of copying.
    void AppendSegmentsOf(Path&& other);

    // ---- Queries: the curve interface.

    // The point at path parameter t: the segment's start for local parameter
    // 0, else its curve at the local parameter mapped onto its own range.
    // Throws Halvorn::Error "Path::XY parameter outside path" for t outside
    // [0, N] and on a path without segments.
    Point<double, 0u> PointAt(double t) const override;
    // The last segment's own end point; the start point without segments.
    Point<double, 0u> EndPoint() const override;
    // 0.
    double StartParameter() const override;
    // The number of segments.
    double EndParameter() const override;
    // From the start point, the points of each segment's linearisation
    // without its first; a polyline without further points when the path has
    // no segments.
    Polyline Linearize(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The start point with the range's first value, then each segment's
    // samples without the first, segment i labelled over the i-th of N equal
    // parts of the range ([0, N] when whole is set).
    CurveSamples LinearizeWithParameters(const ParameterRange& range, LinearizeRequest request) const override;
    // The sum of the segment lengths, with the gap before a circle, an
    // elliptical arc or a NURBS that does not begin at the previous end
    // counted as a straight jump; 0 without segments.
    double Length() const override;
    // tolerance >= ChordDeviation (tolerance, fine set with method 2, stop early).
    bool IsFlat(double tolerance) const override;
    // The largest distance of the segments from the chord start-end: per
    // segment the distance of its start from the chord plus its own chord
    // deviation. With stopEarly it returns once a start lies farther than the
    // tolerance. 1 without segments.
    double ChordDeviation(double tolerance, LinearizeRequest request, bool stopEarly) const override;
    // With a limit of 0 or less the length. With a positive limit the running
    // sum once it exceeds the limit after a straight piece or a curve (each
    // curve measured with the rest of the limit), else the length.
    double LengthWithOptions(double limit) const override;
    // The box of the start point, every point of the straight runs and the
    // boxes of the other segments' curves with these options.
    Rect<double, 0u> BoundingBoxWithOptions(const LinearizeOptions& options, LinearizeMethod method) const override;
    // The same with each curve's own default box.
    Rect<double, 0u> BoundingBox() const override;

    // ---- Further queries.

    // Where the path parameter t falls. Throws as PointAt.
    SegmentPosition XY(double t) const;
    // The curve of a segment of this path, begun at the previous segment's
    // own end point (the start point for the first segment).
    AbsCurveVar SegmentCurve(SegmentList::const_iterator segment) const;
    // The curve of the first segment; a circle of radius 0 at the origin
    // when there are no segments.
    AbsCurveVar FirstCurve() const;
    // Appends the curve of every segment, in order, to the list.
    void ToCurves(CurveList& curves) const;
    // A path of the same start whose straight runs and arcs are kept and
    // whose other segments are replaced by their linearisation; consecutive
    // straight runs merge.
    Path LinearizeKeepingArcs(const LinearizeOptions& options, LinearizeMethod method) const;

    // ---- Reversal.

    // The same outline run the other way: it starts at this path's end and
    // lists the reversed segments in the opposite order.
    // Throws Halvorn::Failure "Path::Reversed: unknown curve variant" for an
    // empty segment.
    Path Reversed() const;

    friend bool operator==(const Path& a, const Path& b) { return a.start_ == b.start_ && a.segments_ == b.segments_; }

private:
    SegmentList segments_;
    Point<double, 0u> start_;
};

// Whether the run holds the points of the vector, in the same order.
inline bool operator==(const Path::RunPoints& run, const std::vector<Point<double, 0u>>& points)
{
    return std::equal(run.begin(), run.end(), points.begin(), points.end());
}

// The text forms, in the shape of code that rebuilds the path: numbers in the
// stream's current format, points as "{ x, y }". A path is written as
// "Path debugPath(start);\n debugPath\n", then "<< " and the text of each
// segment, then ";\n".
// Writing an empty segment throws Halvorn::NotAvailableError "Unknown Path
// type encountered"; what was written before stays in the stream.
std::ostream& operator<<(std::ostream& out, const Path& path);
std::ostream& operator<<(std::ostream& out, const Path::Segment& segment);
std::ostream& operator<<(std::ostream& out, const Path::SeqArc& segment);
std::ostream& operator<<(std::ostream& out, const Path::SeqCircle& segment);
std::ostream& operator<<(std::ostream& out, const Path::SeqBezier2& segment);
std::ostream& operator<<(std::ostream& out, const Path::SeqBezier3& segment);
std::ostream& operator<<(std::ostream& out, const Path::SeqEllipse& segment);
std::ostream& operator<<(std::ostream& out, const Path::SeqNurbs& segment);
std::ostream& operator<<(std::ostream& out, const Path::SeqPolyline& segment);

} // namespace Halvorn
