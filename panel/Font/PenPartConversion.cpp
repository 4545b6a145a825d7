/*
 * Turns paths and surfaces in millimetres into contour records of integer micrometres, and such
 * records back into surfaces. On the way out the outline and holes of a surface go through
 * PathToPenParts, which writes runs and Beziers itself and hands other curves to AppendCurve. On
 * the way back ConvertPenParts rebuilds the paths, and the flag of a record decides which surfaces
 * share a group. Both directions rely on the same stroke order: outline first, then holes. A
 * coordinate out of range or a curve with no matching part throws, so no partial result is
 * returned.
 */
#include "Font/PenPartConversion.h"

#include "Curves/AbsCurveVar.h"
#include "Paths/ConicNurbs.h"
#include "Paths/PenConversion.h"
#include "Paths/PenSplineData.h"
#include "Support/Goof.h"

#include <cmath>
#include <numbers>

#include <wx/intl.h>

namespace Halvorn::PWCore {

namespace {

using MicroPoint = Halvorn::Point<long, 3u>;

// The largest int32, so a value of magnitude 1 or less scales to a numerator that still fits.
constexpr std::int32_t FractionBase = 2147483647;

// The nearest int32; Halvorn::ValueError for a value beyond the records'
// range (or not a number).
std::int32_t Rounded(double value)
{
    const double rounded = std::round(value);
    // The test is written as a negated "in range" so that NaN, for which both comparisons are
    // false, also throws. It must come before the cast, which is undefined for a double outside
    // int32.
    if (!(rounded >= -2147483647.0 && rounded <= 2147483647.0))
        throw Halvorn::ValueError(
            wxGetTranslation(wxString::FromUTF8("Fehler: Ein Punkt der Kontur liegt außerhalb des Bereichs, den eine "
                                                "Frontplatte aufnehmen kann.")));
    return static_cast<std::int32_t>(rounded);
}

// Halves go away from zero: -0.0625 mm is -62.5 and becomes -63. Both coordinates pass the int32
// check here, so the later casts from long to int32 lose nothing.
MicroPoint Micrometres(const Halvorn::Point<double, 0u>& p)
{
    return MicroPoint(Rounded(p.x * 1000.0), Rounded(p.y * 1000.0));
}

// A number as the fraction the contour records keep: near zero (0, 1),
// beyond 1 in magnitude (M, M / v), else (v M, M).
std::pair<std::int32_t, std::int32_t> Fraction(double value, double threshold)
{
    if (std::fabs(value) < threshold)
        return {0, 1};
    // Keeping the larger term at the base holds both terms within int32. 2.5 becomes (2147483647,
    // 858993459) and 0.25 becomes (536870912, 2147483647). A negative value beyond 1 carries its
    // sign in the denominator.
    if (std::fabs(value) > 1.0)
        return {FractionBase, Rounded(FractionBase / value)};
    return {Rounded(value * FractionBase), FractionBase};
}

// The part's own point is the end of the curve; knots, weights and control points travel in the
// attached spline data.
Halvorn::PenPart SplinePart(const Halvorn::Nurbs& curve)
{
    auto data = std::make_shared<Halvorn::PenSplineData>();
    for (const double knot : curve.Knots()) {
        const auto [numerator, denominator] = Fraction(knot, 1e-6);
        data->knots.push_back({numerator, denominator});
    }
    for (const Halvorn::WeightedPoint& control : curve.ControlPoints()) {
        const auto [numerator, denominator] = Fraction(control.weight, 1e-7);
        data->controls.push_back({numerator, denominator, Micrometres(control.point)});
    }
    // A NURBS has as many knots as control points plus its order, so the order follows from the
    // two counts: 8 knots and 4 control points give 4, a cubic. Both lists must be filled before
    // this line.
    data->order = static_cast<std::int32_t>(data->knots.size() - data->controls.size());
    Halvorn::PenPart part(Halvorn::PenSpline, Micrometres(curve.EndPoint()));
    part.AttachData(std::move(data));
    return part;
}

// The first two values are the centre in micrometres and the third the turning direction, 1 for a
// positive sweep and -1 for a negative one. The start is not stored; it is where the part before
// ended.
Halvorn::PenPart ArcPart(const MicroPoint& target, const Halvorn::Point<double, 0u>& centre, std::int32_t direction)
{
    const MicroPoint c = Micrometres(centre);
    return Halvorn::PenPart(Halvorn::PenArcCentre, target,
                            {static_cast<std::int32_t>(c.x), static_cast<std::int32_t>(c.y), direction, 0});
}

void AppendCurve(std::vector<Halvorn::PenPart>& parts, const Halvorn::AbsCurveVar& curve)
{
    if (const auto* arc = std::get_if<Halvorn::Arc>(&curve)) {
        // The sweep is in radians. With start and target this close, rounding to micrometres could
        // make them the same point, so a nearly flat arc is kept as a line.
        if (std::fabs(arc->Sweep()) > 1e-5)
            parts.push_back(ArcPart(Micrometres(arc->EndPoint()), arc->Center(), arc->Sweep() > 0.0 ? 1 : -1));
        else
            parts.emplace_back(Halvorn::PenLine, Micrometres(arc->EndPoint()));
    } else if (const auto* circle = std::get_if<Halvorn::Circle>(&curve)) {
        const bool clockwise = circle->Orientation() == Halvorn::Direction::Negative;
        const std::int32_t direction = clockwise ? -1 : 1;
        // Half a turn on from the start. A single part for the full circle would have its target
        // equal to its start and leave the sweep undetermined, hence the two halves with the same
        // centre and direction.
        const Halvorn::Point<double, 0u> opposite = circle->PointAt(circle->StartParameter() + std::numbers::pi);
        parts.push_back(ArcPart(Micrometres(opposite), circle->Center(), direction));
        parts.push_back(ArcPart(Micrometres(circle->StartPoint()), circle->Center(), direction));
    } else if (const auto* nurbs = std::get_if<Halvorn::Nurbs>(&curve)) {
        parts.push_back(SplinePart(*nurbs));
    } else if (const auto* ellipse = std::get_if<Halvorn::EllipticalArc>(&curve)) {
        parts.push_back(SplinePart(Halvorn::ToNurbs(*ellipse)));
    } else {
        throw Halvorn::Error("Unable to Convert Surface to PenPart");
    }
}

} // namespace

Halvorn::PenStroke PathToPenParts(const Halvorn::Path& path)
{
    Halvorn::PenStroke stroke;
    stroke.start = Micrometres(path.Start());
    // The running end point in unrounded millimetres. CurveOf needs it as the start of the
    // segment, so it must be updated after each segment, whatever its kind.
    Halvorn::Point<double, 0u> current = path.Start();
    for (const Halvorn::Path::Segment& segment : path.Segments()) {
        if (const auto* run = std::get_if<Halvorn::Path::SeqPolyline>(&segment)) {
            for (const Halvorn::Point<double, 0u>& p : run->points)
                stroke.parts.emplace_back(Halvorn::PenLine, Micrometres(p));
        } else if (const auto* quadratic = std::get_if<Halvorn::Path::SeqBezier2>(&segment)) {
            // A quadratic has one control point, so the last two of the four values stay 0; a
            // cubic fills all four.
            const MicroPoint c = Micrometres(quadratic->control);
            stroke.parts.emplace_back(
                Halvorn::PenBezier2, Micrometres(quadratic->end),
                std::array<std::int32_t, 4>{static_cast<std::int32_t>(c.x), static_cast<std::int32_t>(c.y), 0, 0});
        } else if (const auto* cubic = std::get_if<Halvorn::Path::SeqBezier3>(&segment)) {
            const MicroPoint c1 = Micrometres(cubic->control1);
            const MicroPoint c2 = Micrometres(cubic->control2);
            stroke.parts.emplace_back(
                Halvorn::PenBezier3, Micrometres(cubic->end),
                std::array<std::int32_t, 4>{static_cast<std::int32_t>(c1.x), static_cast<std::int32_t>(c1.y),
                                            static_cast<std::int32_t>(c2.x), static_cast<std::int32_t>(c2.y)});
        } else if (std::holds_alternative<std::monostate>(segment)) {
            throw Halvorn::Error("Unable to Convert Surface to PenPart");
        } else {
            AppendCurve(stroke.parts, Halvorn::Path::CurveOf(segment, current));
        }
        current = Halvorn::Path::EndPointOf(segment);
    }
    return stroke;
}

Halvorn::Path PenPartsToPath(const Halvorn::PenStroke& stroke)
{
    return Halvorn::ConvertPenParts(stroke);
}

// Two groups of two surfaces and one surface give three records with the flags false, true, false.
// An empty group gives no record and so does not come back when the records are read.
std::vector<Halvorn::PenPartList> SurfaceGroupsToContourData(const std::vector<SurfaceGroup>& groups)
{
    std::vector<Halvorn::PenPartList> records;
    for (const SurfaceGroup& group : groups)
        for (std::size_t i = 0; i < group.size(); ++i) {
            Halvorn::PenPartList record;
            record.strokes.push_back(PathToPenParts(Halvorn::AsSurfaceBase(group[i]).Outline()));
            // Holes are looked for in composite surfaces alone; another kind of surface gives a
            // record with one stroke.
            if (const auto* composite = boost::variant2::get_if<Halvorn::CompositeSurface>(&group[i]))
                for (const Halvorn::MonoSurfaceVar& hole : composite->Holes())
                    record.strokes.push_back(PathToPenParts(Halvorn::AsSurfaceBase(hole).Outline()));
            record.flag = i > 0;
            records.push_back(std::move(record));
        }
    return records;
}

// The braces build a list of one, which copies the group.
std::vector<Halvorn::PenPartList> SurfaceGroupToContourData(const SurfaceGroup& group)
{
    return SurfaceGroupsToContourData({group});
}

std::vector<SurfaceGroup> ContourDataToSurfaceGroups(const std::vector<Halvorn::PenPartList>& records)
{
    std::vector<SurfaceGroup> groups;
    SurfaceGroup current;
    for (const Halvorn::PenPartList& record : records) {
        // A skipped record neither closes nor opens a group, so a flagged record after it joins
        // the group still open.
        if (record.strokes.empty())
            continue;
        // The outline is wrapped in a composite even when no holes follow, so that AddHole has one
        // to add to and callers get the same kind of surface from each record.
        Halvorn::SurfaceUnion surface = Halvorn::CompositeSurface(
            Halvorn::SurfaceUnion(Halvorn::BoundedSurface(PenPartsToPath(record.strokes.front()))));
        for (std::size_t i = 1; i < record.strokes.size(); ++i)
            Halvorn::AddHole(surface, Halvorn::BoundedSurface(PenPartsToPath(record.strokes[i])));
        // The flag counts only when a group is open; a flagged first record starts a group like an
        // unflagged one.
        if (!current.empty() && record.flag) {
            current.push_back(std::move(surface));
            continue;
        }
        if (!current.empty())
            groups.push_back(std::move(current));
        // This assignment gives the moved-from vector a defined content again before it is used.
        current = SurfaceGroup{std::move(surface)};
    }
    // A group is otherwise stored when its successor starts, and the last one has no successor.
    if (!current.empty())
        groups.push_back(std::move(current));
    return groups;
}

// The group boundaries are lost here, so writing the result back as one group sets the flag on all
// records but the first.
SurfaceGroup ContourDataToSurfaces(const std::vector<Halvorn::PenPartList>& records)
{
    SurfaceGroup surfaces;
    for (SurfaceGroup& group : ContourDataToSurfaceGroups(records))
        for (Halvorn::SurfaceUnion& surface : group)
            surfaces.push_back(std::move(surface));
    return surfaces;
}

} // namespace Halvorn::PWCore
