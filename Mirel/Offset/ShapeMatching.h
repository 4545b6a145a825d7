// The records of shape matching: the tolerances the matcher is configured
// with (and the normalisation of contours it does with them), the result it
// fills and the counters of the curve kinds of a path that decide which test
// runs. The matching itself is Offset/MatchShape.h.
#pragma once

#include "Curves/Arc.h"
#include "Geometry/Polyline.h"
#include "Paths/Path.h"

#include <cstdint>
#include <optional>

namespace Halvorn {

// The forms the matcher recognises; 3 is not used.
enum ShapeKind : std::int32_t {
    ShapeNone = 0,
    ShapeCircle = 1,
    ShapeRectangle = 2,
    ShapeTrapezoid = 4,
    ShapeArc = 5,
};

// What the matcher found. Only the fields of the recognised kind are
// meaningful. Lengths in mm, angles in degrees.
struct ShapeMatch {
    std::int32_t kind = ShapeNone;
    // Circle or arc centre; for a quadrilateral the point halfway between
    // the middle of the reference side and the side opposite.
    Point<double, 0u> centre;
    // Quadrilateral: the length of the reference side.
    double width = 0.0;
    // Quadrilateral: the distance between the two parallel sides.
    double height = 0.0;
    // Circle or arc.
    double radius = 0.0;
    // Quadrilateral: the common radius of the rounded corners, 0 when sharp.
    double cornerRadius = 0.0;
    // Quadrilateral: how far the sides at the two ends of the reference side
    // turn away from a right angle.
    double sideAngle1 = 0.0;
    double sideAngle2 = 0.0;
    // Arc: directions from the centre to the first and the last point, in
    // [-180, 180].
    double startAngle = 0.0;
    double endAngle = 0.0;
    // Arc: positive for a clockwise arc.
    double sweep = 0.0;
    // Quadrilateral: the direction of the reference side, in [0, 360).
    double rotation = 0.0;
    // 100 for an exact match.
    std::int32_t score = 0;
    // The path examined (not a copy: it must outlive the record's use).
    const Path* path = nullptr;
};

// The curves of one or more paths counted by kind.
struct CurveCounts {
    std::int32_t nurbs = 0;
    std::int32_t lines = 0;
    std::int32_t arcs = 0;
    std::int32_t ellipticalArcs = 0;
    std::int32_t polylines = 0;
    std::int32_t segments = 0;
    std::int32_t paths = 0;
    std::int32_t bezier2 = 0;
    std::int32_t bezier3 = 0;
    std::int32_t circles = 0;
    // The path counted last.
    const Path* path = nullptr;
};

// Adds the path's numbers to the counts (nothing is reset): each segment's
// curve by its kind (an active NURBS segment only among the segments), the
// segments and one path.
void CountCurves(const Path& path, CurveCounts& counts);

// The tolerances of shape matching (mm unless stated) and the normalisation
// of contours before their forms are tested. The tolerances are given when
// the object is made; there are no defaults. Every operation returns a new
// value and leaves its input unchanged.
class ShapeMatching {
public:
    ShapeMatching(double position, double radius, double collinear, double corner, double parallel, double rightAngle,
                  double closing)
        : positionTolerance(position), radiusTolerance(radius), collinearTolerance(collinear), cornerTolerance(corner),
          parallelTolerance(parallel), rightAngleTolerance(rightAngle), closingTolerance(closing)
    {
    }

    // The path with consecutive arcs about one centre (within the position
    // tolerance) merged. Arcs that add up to a full turn, either way round,
    // become one full circle about the last arc's centre through the path's
    // start point, running the way they ran; on a closed path the last and
    // the first arc merge across the start, the merged arc taking the first
    // segment's place and the path then starting where it starts.
    // Throws Halvorn::Error "Arc: Angle >= 2 Pi. Creating circle is not
    // possible." when two arcs run on beyond a full turn.
    Path MergeArcs(const Path& path, double position) const;
    // The arc of the summed sweep from a's start to b's end, in merged, when
    // its radius is not 0.004 mm or more below the two radii's mean and its
    // centre lies within the position tolerance of b's centre; true then.
    // Throws as MergeArcs when the sweeps add up to a full turn or more.
    bool MergeTwoArcs(const Arc& a, const Arc& b, std::optional<Arc>& merged) const;
    // The distance between a's centre and b's centre rounded to 1/1000 mm
    // (halves away from zero).
    static double ArcCentreDistance(const Arc& a, const Arc& b);
    // The closed contour with each run of consecutive straight segments
    // joined into one straight run. A contour that starts inside a run (and
    // has other segments) starts at its first other segment instead; one
    // without straight runs comes back unchanged.
    Path JoinStraightRuns(const Path& closed) const;
    // Every straight run of the contour through DropCollinearPoints (closed
    // when the run ends within the closing tolerance of its start; the
    // contour then starts where the simplified run starts).
    Path SimplifyStraightRuns(const Path& contour) const;
    // The run without the points that lie closer than the collinear
    // tolerance to the line from the last kept point to the next point. A
    // closed run of more than two points whose end and start lie on one line
    // with their neighbours begins and ends at its first point instead.
    Polyline DropCollinearPoints(const Polyline& run, bool closed) const;
    // The closed contour rotated to begin with the segment whose start point
    // lies nearest p (the first of equals); unchanged when that is the first.
    static Path StartAtNearestSegment(const Path& closed, const Point<double, 0u>& p);

    // The band of points around a circle; agreement of arc centres; the
    // score of circles and arcs.
    double positionTolerance;
    // The band of chord midpoints around a circle.
    double radiusTolerance;
    // A point of a straight run closer than this to the line through its
    // neighbours is dropped.
    double collinearTolerance;
    // Equal corner radii, corner centres and deviation of quadrilaterals.
    double cornerTolerance;
    // The antiparallel test of sides, relative, in degrees.
    double parallelTolerance;
    // Degrees: both side angles below it make a rectangle.
    double rightAngleTolerance;
    // A path whose start and end lie closer than this is closed.
    double closingTolerance;
};

} // namespace Halvorn
