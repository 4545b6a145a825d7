/*
 * Turns matching results into typed shapes and tells whether two such shapes coincide. What
 * MakeBasicShape cannot express as a circle, an axis-parallel rectangle or an arc stays a path,
 * and the kind chosen there selects the test in IsDuplicate. Circles, arcs and rectangles compare
 * by their numbers, paths by the area in which their regions differ.
 */
#include "Import/ImportShapes.h"

#include "Surfaces/BoundedSurface.h"
#include "Surfaces/SurfaceComparison.h"

#include <cmath>
#include <numbers>

namespace Halvorn {

namespace {

// The shrink that the path comparison adds to its tolerance: the chord
// tolerance of the fine options.
constexpr double FineChordTolerance = 0.01;

// Circles from MakeBasicShape all start to the right of the centre and run in the positive
// direction, so between them only centre and radius can make a difference.
bool SameCircle(const BasicShape2D<Circle>& a, const BasicShape2D<Circle>& b)
{
    return ShapeBoxesEqual(a.BoundingBox(), b.BoundingBox()) && a.Orientation() == b.Orientation() &&
           ShapeValuesEqual(a.Center().x, b.Center().x) && ShapeValuesEqual(a.Center().y, b.Center().y) &&
           ShapeValuesEqual(a.StartPoint().x, b.StartPoint().x) && ShapeValuesEqual(a.StartPoint().y, b.StartPoint().y);
}

// The same arc drawn from its other end has start and end exchanged and the opposite sweep, so it
// does not match.
bool SameArc(const BasicShape2D<Arc>& a, const BasicShape2D<Arc>& b)
{
    return ShapeBoxesEqual(a.BoundingBox(), b.BoundingBox()) && ShapeValuesEqual(a.Sweep(), b.Sweep()) &&
           ShapeValuesEqual(a.StartPoint().x, b.StartPoint().x) &&
           ShapeValuesEqual(a.StartPoint().y, b.StartPoint().y) && ShapeValuesEqual(a.EndPoint().x, b.EndPoint().x) &&
           ShapeValuesEqual(a.EndPoint().y, b.EndPoint().y);
}

} // namespace

bool BoxesOverlap(const Rect<double, 0u>& a, const Rect<double, 0u>& b)
{
    return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Bottom() <= b.Top() && b.Bottom() <= a.Top();
}

bool IsAxisParallelAngle(double angle)
{
    // fmod keeps the sign and can land just short of a half turn: 179.9999999 becomes about
    // -0.0000001 and passes, while 270 becomes 90 and fails.
    double u = std::fmod(angle, 180.0);
    if (u > 179.0)
        u -= 180.0;
    if (u < -179.0)
        u += 180.0;
    return ShapeValuesEqual(u, 0.0, 1e-6);
}

BasicShape2dVar MakeBasicShape(const ShapeMatch& match)
{
    const Path contour = match.path ? *match.path : Path();
    const double confidence = match.score / 100.0;
    switch (match.kind) {
    case ShapeCircle: {
        const Point<double, 0u> start(match.centre.x + match.radius, match.centre.y);
        return BasicShape2D<Circle>(Circle(match.centre, start, Direction::Positive), contour, confidence);
    }
    case ShapeRectangle: {
        double width = match.width;
        double height = match.height;
        // A 40 by 20 match turned by 90 degrees becomes a box 20 wide and 40 high. At 30 degrees
        // neither test passes, and the break leads to the path at the end.
        if (!IsAxisParallelAngle(match.rotation)) {
            if (!IsAxisParallelAngle(match.rotation - 90.0))
                break;
            std::swap(width, height);
        }
        const Point<double, 0u> half(width / 2.0, height / 2.0);
        const double radius = match.cornerRadius < 1e-4 ? 0.0 : match.cornerRadius;
        const RoundedRect rect({match.centre.x - half.x, match.centre.y - half.y},
                               {match.centre.x + half.x, match.centre.y + half.y}, radius);
        return BasicShape2D<RoundedRect>(rect, contour, confidence);
    }
    case ShapeArc: {
        // The matcher counts clockwise sweeps positive; arcs count
        // counter-clockwise ones positive.
        const double sweep = -match.sweep * std::numbers::pi / 180.0;
        return BasicShape2D<Arc>(Arc(sweep, contour.Start(), contour.EndPoint()), contour, confidence);
    }
    default:
        break;
    }
    return BasicShape2D<Path>(contour, contour, confidence);
}

bool IsDuplicatePath(const BasicShape2D<Path>& a, const BasicShape2D<Path>& b, double tolerance)
{
    // Unequal boxes settle the answer before any surface has to be built.
    if (!ShapeBoxesEqual(a.BoundingBox(), b.BoundingBox(), tolerance))
        return false;
    const BoundedSurface first(a);
    const BoundedSurface second(b);
    // With the tolerance 1e-5 each piece shrinks by 0.01001, which removes the thin slivers left
    // where two outlines nearly coincide.
    const double area = SymmetricDifferenceArea(first, second, FineChordTolerance + tolerance,
                                                {EqualAngleMethod, FineLinearizeOptions});
    return ShapeValuesEqual(area, 0.0, tolerance);
}

bool IsDuplicate(const BasicShape2dVar& first, const BasicShape2dVar& second)
{
    // This also makes the Get calls below valid for both shapes. A contour recognised as a circle
    // never matches one that stayed a path.
    if (first.Index() != second.Index())
        return false;
    switch (first.Index()) {
    case CircleShapeIndex:
        return SameCircle(first.Get<BasicShape2D<Circle>>(), second.Get<BasicShape2D<Circle>>());
    case ArcShapeIndex:
        return SameArc(first.Get<BasicShape2D<Arc>>(), second.Get<BasicShape2D<Arc>>());
    case RoundedRectShapeIndex:
        return first.Get<BasicShape2D<RoundedRect>>().IsSameShape(second.Get<BasicShape2D<RoundedRect>>(), 1e-5);
    default:
        try {
            return IsDuplicatePath(first.Get<BasicShape2D<Path>>(), second.Get<BasicShape2D<Path>>(), 1e-5);
        } catch (const Error& error) {
            // The new error keeps the original texts and adds both shapes, so a handler can tell
            // which pair could not be compared.
            ShapeCompareError failure(JoinTexts(error, "\n"), first, second);
            failure.Messages().push_back("IsDuplicate(): Error during shape comparison.");
            throw failure;
        }
    }
}

} // namespace Halvorn
