// The polygon branch of shape matching: whether a normalised closed contour
// of straight sides, or of four straight sides joined by four arcs, is a
// trapezoid or a rectangle, with sharp or four equally rounded corners, and
// its measures. Lengths in mm, angles in degrees.
#pragma once

#include "Curves/SimpleLine.h"
#include "Offset/ShapeMatching.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Halvorn {

// One side of the polygon under test.
struct PolygonSide {
    Point<double, 0u> from;
    Point<double, 0u> to;
    // From `from` to `to`, in (-180, 180].
    double direction = 0.0;
    double length = 0.0;
    // The position among the contour's curves of the segment the side came from.
    std::int32_t segmentIndex = 0;
};

// The rounded corners found by CheckRoundedCorners.
struct CornerList {
    std::vector<Point<double, 0u>> centres;
    std::vector<double> radii;
    double mean = 0.0;
};

// What MatchQuadrilateral returns when it recognises nothing.
inline constexpr double quadrilateralNotRecognised = 9999.9;

// Tests the contour the counts were taken of (no arcs and at most four
// straight runs, or four arcs and four straight runs) and fills the result
// when it is a quadrilateral with a pair of parallel sides: kind 2 when both
// side angles lie below the right-angle tolerance, else 4, with centre,
// width, height, cornerRadius, side angles, rotation and score. Returns 0
// for a sharp quadrilateral, the corner deviation for a rounded one and
// quadrilateralNotRecognised otherwise (fields already written may stay).
// The score is 100 less 50 times the larger of the corner deviation in
// units of the corner tolerance and the antiparallel error in units of its
// limit (181 times the parallel tolerance), truncated, at least 0.
// Throws Halvorn::Error "Error in ShapeMatching (clean Trapezoid 1)" or "...
// (clean Trapezoid 2)" when the sides and the contour disagree, and what
// BuildCornerlessPolygon throws.
double MatchQuadrilateral(const ShapeMatching& matching, const CurveCounts& counts, ShapeMatch& result);

// The counts admit the quadrilateral test: no arcs and at most four straight
// runs making up all segments, or four arcs, four straight runs and eight
// segments.
bool AdmitsQuadrilateral(const CurveCounts& counts);

// AdmitsQuadrilateral and MatchQuadrilateral below 0.01.
bool IsQuadrilateral(const ShapeMatching& matching, const CurveCounts& counts, ShapeMatch& result);

// The index of the reference side of the antiparallel pair nearest the x
// axis (of the pair, the side whose midpoint lies higher, or the longer one
// when that is shorter than 5 mm), or -1 when no sides run antiparallel
// within 181 times the parallel tolerance. Writes result.height, the
// distance between the pair's sides, and raises deviation to the largest
// antiparallel error (degrees).
std::int32_t FindParallelSides(const ShapeMatching& matching, const std::vector<PolygonSide>& sides, ShapeMatch& result,
                               double& deviation);

// Checks that every corner between consecutive sides is rounded about one of
// the arc centres: the largest deviation of the corner radii (each corner's
// two radii from each other, and from their mean), 1000 when a corner's
// centre lies near none of the arc centres, and -1 with fewer than two
// sides or when a corner's centre cannot be constructed.
double CheckRoundedCorners(const ShapeMatching& matching, const std::vector<PolygonSide>& sides, CornerList& corners,
                           const std::vector<Point<double, 0u>>& arcCentres);

// The sides extended to their mutual intersections (sharp corners), each
// keeping its direction and segment index; empty with fewer than two sides
// or when two neighbouring sides do not meet.
// Throws Halvorn::Error "Error in BuildCornerlessPolygon" when the number of
// sharp sides differs from the number given.
std::vector<PolygonSide> BuildCornerlessPolygon(const std::vector<PolygonSide>& sides);

// The number of side pairs that run antiparallel (the test of FindParallelSides).
std::int32_t CountParallelSides(const ShapeMatching& matching, const std::vector<PolygonSide>& sides);

// The distance of b's start from the line of a.
double SideDistance(const PolygonSide& a, const PolygonSide& b);

// The line from a's start to b's end.
SimpleLine SideChord(const PolygonSide& a, const PolygonSide& b);

} // namespace Halvorn
