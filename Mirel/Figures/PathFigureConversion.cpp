/*
 * Turns paths and surfaces in millimetres into chains of integer point records, 1000 units to the
 * millimetre times a scale, and closed chains back into surfaces. On the way out a ChainWriter
 * writes a path's start point, then the records of its segments, carrying the current point from
 * one to the next; the chain's type is set just before it is closed. On the way back a chain is
 * selected, its records gather in a PendingSegment until an end point completes a segment, and
 * level and parent sort the surfaces into outlines, holes and islands. The scale is not undone on
 * the way back.
 */
#include "Figures/PathFigureConversion.h"

#include "Curves/AbsCurveVar.h"
#include "Paths/CheckedInt32.h"
#include "Support/Goof.h"
#include "Surfaces/TypedAccess.h"

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <type_traits>
#include <variant>

namespace Halvorn::Mirel {

namespace {

using P = Point<double, 0u>;

// The values down to nurbsControl are record types that both ChainWriter and ChainPath use, so a
// change here alters writing and reading together. A linePoint record completes a segment; the
// others only prepare one.
constexpr std::int32_t linePoint = 0;
constexpr std::int32_t arcCentre = 300;
constexpr std::int32_t bezierControl = 2;
constexpr std::int32_t nurbsKnot = 23;
constexpr std::int32_t nurbsControl = 20;
constexpr std::int32_t lineMark = -3000;
constexpr std::int32_t unset = -99999;
constexpr std::int32_t openChainType = 4;
// The value divisor of knots and weights.
constexpr std::int32_t valueScale = 1000;

// The linearisation of elliptical arcs that are not circular.
constexpr LinearizeOptions ellipseOptions{0.001, 0.001, 1e-7, 0.0, 0.0, 1e-5, 20, 0.3};

// The engine's integer arithmetic takes sums and small multiples of its
// coordinates in 32 bits: they stay within 2^28 units (about 268 m) of the
// origin.
constexpr std::int32_t coordinateLimit = 1 << 28;

// Throws rather than clamps, so a figure is never bent to fit. The limit itself is allowed:
// 268435456 passes, 268435457 throws.
std::int32_t Rounded(double v)
{
    const std::optional<std::int32_t> units = CheckedRoundToInt32(v);
    if (!units || *units > coordinateLimit || *units < -coordinateLimit)
        throw ValueError("Path to figure conversion: coordinate outside the engine range");
    return *units;
}

// Knots and weights are not coordinates, so only the 32-bit range binds them; after the factor
// 1000 that allows magnitudes up to about 2147483. The fraction is cut off, not rounded: a weight
// of 0.7077 becomes 707 and reads back as 0.707.
std::int32_t Truncated(double v)
{
    const std::optional<std::int32_t> units = CheckedTruncateToInt32(v);
    if (!units)
        throw ValueError("Path to figure conversion: knot or weight outside the engine range");
    return *units;
}

ChainPoint Record(std::int32_t x, std::int32_t y, std::int32_t typ, std::int32_t var1)
{
    ChainPoint p;
    p.x = x;
    p.y = y;
    p.typ = typ;
    p.var1 = var1;
    p.var2 = p.var3 = p.aux1 = unset;
    p.aux2 = p.aux3 = -1;
    return p;
}

// Rounded once from mm times 1000 times the scale.
ChainPoint Scaled(const P& p, double scale, std::int32_t typ, std::int32_t var1)
{
    // With a scale of 10, 0.0014 mm becomes 14 here, while ScaledUnits gives 10 because 1.4 is
    // first rounded to 1. Centres, controls and curve ends take this form, the start point and
    // polyline points the other; at scale 1 both agree.
    return Record(Rounded(p.x * 1000.0 * scale), Rounded(p.y * 1000.0 * scale), typ, var1);
}

// Rounded to units first, then times the scale rounded again.
ChainPoint ScaledUnits(const P& p, double scale)
{
    return Record(Rounded(Rounded(p.x * 1000.0) * scale), Rounded(Rounded(p.y * 1000.0) * scale), linePoint, lineMark);
}

// Stores the value as the fraction var3 / var2, which ChainPath divides out again: 0.5 is kept as
// 500 over 1000. The x and y of the record passed in are kept.
ChainPoint NurbsRecord(ChainPoint p, std::int32_t typ, std::int32_t var1, double value)
{
    p.typ = typ;
    p.var1 = var1;
    p.var2 = valueScale;
    p.var3 = Truncated(value * valueScale);
    p.aux1 = unset;
    p.aux2 = 2;
    p.aux3 = 1;
    return p;
}

// The writer of one chain.
class ChainWriter {
public:
    // Holds a reference to the vector, which must outlive the writer. The start point is written
    // at once, so it becomes record 0 of the chain, where ChainPath finds both the start and the
    // closing point.
    ChainWriter(AccessPointVector& vector, double scale, const P& start)
        : vector_(vector), scale_(scale), current_(start)
    {
        vector_.AddPoint(ScaledUnits(start, scale_));
    }

    // The visit picks the private overload for the segment's type, so a new kind of segment needs
    // an overload of its own.
    void Add(const Path::Segment& segment, bool writeEnd)
    {
        std::visit([&](const auto& s) { Add(s, writeEnd); }, segment);
    }

private:
    void Line(const P& p, bool write)
    {
        if (write)
            vector_.AddPoint(Scaled(p, scale_, linePoint, lineMark));
    }

    void Add(const std::monostate&, bool) { Path::CurveOf(Path::Segment(), current_); }

    void Add(const Path::SeqArc& segment, bool writeEnd)
    {
        const AbsCurveVar curve = segment.ToCurve(current_);
        const Arc& arc = Get<Arc>(curve);
        // The centre goes before the end point, because ChainPath learns a segment's kind from the
        // records ahead of its end. The sign of var1 is the sense: a positive sweep writes -1,
        // which is read back as Direction::Positive.
        vector_.AddPoint(Scaled(arc.Center(), scale_, arcCentre, arc.Sweep() > 0.0 ? -1 : 1));
        current_ = arc.EndPoint();
        Line(current_, writeEnd);
    }

    // A circle ends where it starts, so a single centre and end point could not tell it from an
    // empty arc. It is written as two half turns: centre, opposite point, centre, start point. For
    // the same reason current_ is not moved.
    void Add(const Path::SeqCircle& segment, bool writeEnd)
    {
        const AbsCurveVar curve = segment.ToCurve(current_);
        const Circle& circle = Get<Circle>(curve);
        const std::int32_t sense = circle.Orientation() == Direction::Positive ? -1 : 1;
        const double a0 = circle.StartParameter();
        vector_.AddPoint(Scaled(circle.Center(), scale_, arcCentre, sense));
        Line(circle.PointAt(a0 + std::numbers::pi), true);
        vector_.AddPoint(Scaled(circle.Center(), scale_, arcCentre, sense));
        Line(circle.PointAt(a0), writeEnd);
    }

    // ChainPath tells the two Bezier kinds apart by counting control records before the end point:
    // one means quadratic, two mean cubic, taken in the order written.
    void Add(const Path::SeqBezier2& segment, bool writeEnd)
    {
        vector_.AddPoint(Scaled(segment.control, scale_, bezierControl, lineMark));
        current_ = segment.end;
        Line(current_, writeEnd);
    }

    void Add(const Path::SeqBezier3& segment, bool writeEnd)
    {
        vector_.AddPoint(Scaled(segment.control1, scale_, bezierControl, lineMark));
        vector_.AddPoint(Scaled(segment.control2, scale_, bezierControl, lineMark));
        current_ = segment.end;
        Line(current_, writeEnd);
    }

    void Add(const Path::SeqEllipse& segment, bool writeEnd)
    {
        const AbsCurveVar curve = segment.ToCurve(current_);
        const EllipticalArc& arc = Get<EllipticalArc>(curve);
        const DeformationInfo& map = arc.Map();
        const double sx = std::fabs(map.ScaleX()), sy = std::fabs(map.ScaleY());
        // Only equal scales and less than a full turn go out as one centre and end point; the rest
        // is linearised. The tolerance grows with the size: for scales of 5 it is 6e-10. A full
        // turn is excluded because its end would fall on its start.
        const bool circular = std::fabs(sx - sy) < (1.0 + std::fmax(sx, sy)) * 1e-10 &&
                              std::fabs(segment.endAngle - segment.startAngle) < 2.0 * std::numbers::pi;
        if (!circular) {
            const Polyline polyline = arc.Linearize(ellipseOptions, EqualAngleMethod);
            AppendPolylinePoints(polyline.Points(), current_, vector_, scale_, writeEnd);
            return;
        }
        const double r = map.Angle(), h = map.Shear(), e = arc.EndParameter();
        vector_.AddPoint(Scaled(arc.Centre(), scale_, arcCentre, arc.EndParameter() > arc.StartParameter() ? -1 : 1));
        // The unit circle point at the end parameter is scaled, sheared by h, turned by r and
        // moved to the centre. With scales of 5, no shear and no turn, a parameter of pi/2 gives
        // the centre plus (0, 5).
        current_ =
            arc.Centre() +
            P(map.ScaleX() * std::cos(r) * std::cos(e) + map.ScaleY() * (h * std::cos(r) - std::sin(r)) * std::sin(e),
              map.ScaleX() * std::sin(r) * std::cos(e) + map.ScaleY() * (h * std::sin(r) + std::cos(r)) * std::sin(e));
        Line(current_, writeEnd);
    }

    void Add(const Path::SeqNurbs& segment, bool)
    {
        const Nurbs nurbs(segment.controlPoints, segment.knots);
        current_ = nurbs.EndPoint();
        // A NURBS has as many knots as control points plus its order: 8 knots and 4 control points
        // give order 4. ChainPath does not read the order back; the two lists imply it.
        const auto order = static_cast<std::int32_t>(segment.knots.size() - segment.controlPoints.size());
        // Knots are parameter values without a place in the plane, so x and y are 0 and the scale
        // is not applied.
        for (double knot : segment.knots)
            vector_.AddPoint(NurbsRecord(Record(0, 0, nurbsKnot, unset), nurbsKnot, unset, knot));
        for (const WeightedPoint& control : segment.controlPoints)
            vector_.AddPoint(
                NurbsRecord(Scaled(control.point, scale_, nurbsControl, order), nurbsControl, order, control.weight));
        // A NURBS always writes its end point, also at the end of a closed
        // chain.
        Line(current_, true);
    }

    void Add(const Path::SeqPolyline& segment, bool writeEnd)
    {
        AppendPolylinePoints(segment.PointSpan(), current_, vector_, scale_, writeEnd);
    }

    AccessPointVector& vector_;
    double scale_;
    P current_;
};

// Divides by the 1000 units of a millimetre only: a chain written with scale 10 reads back ten
// times as large.
P Millimetres(const Point<long, 3u>& p)
{
    return {p.x / 1000.0, p.y / 1000.0};
}

} // namespace

ChainPoint ChainPointFromPoint(const Point<double, 0u>& point, std::int32_t typ, std::int32_t var1)
{
    return Scaled(point, 1.0, typ, var1);
}

// The current point moves to the last point even when writeLast leaves its record out, so the next
// segment starts from the right place. An empty span leaves both the vector and the current point
// unchanged.
void AppendPolylinePoints(std::span<const Point<double, 0u>> points, Point<double, 0u>& current,
                          AccessPointVector& vector, double scale, bool writeLast)
{
    if (points.empty())
        return;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i + 1 < points.size() || writeLast)
            vector.AddPoint(ScaledUnits(points[i], scale));
    current = points.back();
}

std::int32_t AppendToPointVector(const Path& path, AccessPointVector& vector, double scale, std::int32_t parent,
                                 bool open)
{
    ChainWriter writer(vector, scale, path.Start());
    const Path::SegmentList& segments = path.Segments();
    // Only the last segment of a closed chain goes without its end, which is the start point
    // already in record 0; ChainPath puts it back when it closes the path.
    for (auto it = segments.begin(); it != segments.end(); ++it)
        writer.Add(*it, open || std::next(it) != segments.end());
    // The chain being built is not counted until CloseChain, so the present count is its slot. Its
    // entries must be set before that call. An open chain ignores the parent passed in.
    const auto slot = static_cast<std::size_t>(vector.Count());
    if (open) {
        vector.type[slot] = openChainType;
    } else if (parent < 0) {
        vector.type[slot] = 0;
        vector.level[slot] = 0;
        vector.parent[slot] = -1;
    } else {
        vector.type[slot] = 1;
        vector.level[slot] = 1;
        vector.parent[slot] = parent;
    }
    return vector.CloseChain();
}

AccessPointVector PathListToPointVector(const std::vector<Path>& paths, double scale)
{
    AccessPointVector vector;
    for (const Path& path : paths)
        AppendToPointVector(path, vector, scale, -1, true);
    return vector;
}

AccessPointVector SurfaceToPointVector(const SurfaceVar& surface, double scale)
{
    AccessPointVector vector;
    AppendToPointVector(AsSurfaceBase(surface).Outline(), vector, scale, -1, false);
    if (const auto* composite = boost::variant2::get_if<CompositeSurface>(&surface)) {
        // The outline has just been closed, so it is the last chain: a count of 1 gives index 0.
        // Holes name it as their parent, so it has to be written first.
        const std::int32_t outline = vector.Count() - 1;
        for (const MonoSurfaceVar& hole : composite->Holes())
            AppendToPointVector(AsSurfaceBase(hole).Outline(), vector, scale, outline, false);
    }
    return vector;
}

void AppendPathSegment(PendingSegment::Kind kind, Path& path, const PendingSegment& pending)
{
    using Kind = PendingSegment::Kind;
    const P end = Millimetres(pending.end);
    switch (kind) {
    case Kind::Line:
        path.LineTo(end);
        break;
    // Here auxB is no position: the sign of its x gives the sense, with zero counting as negative.
    case Kind::Arc:
        path.ArcToCenter(end, Millimetres(pending.auxA),
                         pending.auxB.x <= 0 ? Direction::Negative : Direction::Positive);
        break;
    case Kind::Bezier2:
        path.AppendAsIs(Path::SeqBezier2(Millimetres(pending.auxA), end));
        break;
    case Kind::Bezier3:
        path.AppendAsIs(Path::SeqBezier3(Millimetres(pending.auxA), Millimetres(pending.auxB), end));
        break;
    case Kind::Nurbs: {
        // The curve brings its own ends, so pending.end is not used. Where the path stops more
        // than 1e-7 mm from the curve's start, a line joins them first.
        const Nurbs nurbs(pending.controlPoints, pending.knots);
        const P start = nurbs.StartPoint();
        if (path.EndPoint().DistanceTo(start) > 1e-7)
            path.LineTo(start);
        path.AppendAsIs(Path::SeqNurbs(pending.controlPoints, pending.knots));
        break;
    }
    case Kind::None:
        break;
    }
}

// Climbs until a parent of -1: with parents {-1, 0, 1}, chain 2 leads over 1 to 0. A climb without
// a repeat visits at most as many chains as there are, so running out of steps proves a cycle. Any
// other index outside the list throws.
std::int32_t FindRootChain(const std::vector<std::int32_t>& parents, std::int32_t chain)
{
    const auto count = static_cast<std::int64_t>(parents.size());
    for (std::int64_t steps = 0; steps <= count; ++steps) {
        if (chain < 0 || chain >= count)
            throw Error("FindRootChain: parent chain out of range");
        const std::int32_t up = parents[static_cast<std::size_t>(chain)];
        if (up == -1)
            return chain;
        chain = up;
    }
    throw Error("FindRootChain: parent chains form a cycle");
}

namespace {

// The closed path of the current chain.
Path ChainPath(const AccessPointVector& vector, std::int32_t count)
{
    using Kind = PendingSegment::Kind;
    // Reads from the selected chain, so the caller must select it first and make sure it has at
    // least one point.
    const ChainPoint first = vector.GetPoint(0);
    Path path(P(first.x / 1000.0, first.y / 1000.0));
    PendingSegment pending;
    Kind kind = Kind::Line;
    for (std::int32_t j = 1; j < count; ++j) {
        const ChainPoint p = vector.GetPoint(j);
        // Set for each record, but used only once an end point arrives; after a centre or control
        // the next record overwrites it.
        pending.end = Point<long, 3u>(p.x, p.y);
        if (p.typ == 3 || p.typ == arcCentre) {
            kind = Kind::Arc;
            pending.auxA = Point<long, 3u>(p.x, p.y);
            // Turns the sign round from var1 to what AppendPathSegment expects: var1 of -1 becomes
            // 1, the positive sense.
            pending.auxB = Point<long, 3u>(p.var1 <= 0 ? 1 : -1, 0);
        } else if (p.typ == bezierControl && pending.controlCount == 0) {
            kind = Kind::Bezier2;
            pending.auxA = Point<long, 3u>(p.x, p.y);
            pending.auxB = Point<long, 3u>(0, 0);
            pending.controlCount = 1;
        } else if (p.typ == bezierControl && pending.controlCount == 1) {
            kind = Kind::Bezier3;
            pending.auxB = Point<long, 3u>(p.x, p.y);
            pending.controlCount = 2;
        } else if (p.typ == 310) {
            kind = Kind::Bezier3;
            // One record of this type holds both controls of a cubic, the first in var1 and var2,
            // the second in x and y, so controlCount plays no part.
            pending.auxA = Point<long, 3u>(p.var1, p.var2);
            pending.auxB = Point<long, 3u>(p.x, p.y);
        } else if (p.typ == nurbsControl || p.typ == nurbsKnot) {
            // The lists outlive a segment, so the first record of a run clears what an earlier
            // NURBS left. The end point written after each NURBS sets kind back to Line, which
            // keeps two in a row from merging.
            if (kind != Kind::Nurbs) {
                pending.knots.clear();
                pending.controlPoints.clear();
                kind = Kind::Nurbs;
            }
            if (p.var2 == 0)
                throw Error("PointVectorToSurfaceGroups: NURBS record with divisor 0");
            const double value = static_cast<double>(p.var3) / static_cast<double>(p.var2);
            if (p.typ == nurbsControl)
                pending.controlPoints.push_back({P(p.x / 1000.0, p.y / 1000.0), value});
            else
                pending.knots.push_back(value);
        } else {
            // Any type not handled above counts as an end point: it completes what is pending, and
            // a line is assumed again until another record says otherwise.
            AppendPathSegment(kind, path, pending);
            pending.controlCount = 0;
            kind = Kind::Line;
        }
    }
    // If the chain stopped after a centre or controls, this completes that curve at the start
    // point; otherwise kind is Line and a straight line closes the path.
    pending.end = Point<long, 3u>(first.x, first.y);
    AppendPathSegment(kind, path, pending);
    return path;
}

} // namespace

std::vector<std::vector<SurfaceVar>> PointVectorToSurfaceGroups(AccessPointVector& vector)
{
    const std::int32_t count = vector.Count();
    std::map<std::int32_t, MonoSurfaceVar> chainSurfaces;
    for (std::int32_t i = 0; i < count; ++i) {
        if (vector.type[static_cast<std::size_t>(i)] == openChainType)
            throw Error(" IPLToTrackSurface not yet implemented.");
        // The point calls work on the selected chain, and the selection stays changed after the
        // return.
        vector.SelectChain(i);
        const std::int32_t points = vector.SelectedCount();
        // A chain without points has no surface; it takes no part in the
        // nesting.
        if (points <= 0)
            continue;
        chainSurfaces.emplace(i, BoundedSurface(ChainPath(vector, points)));
    }

    const std::vector<std::int32_t> parents(vector.parent.begin(), vector.parent.begin() + count);
    std::map<std::int32_t, SurfaceVar> outer;
    std::map<std::int32_t, std::map<std::int32_t, SurfaceVar>> nested;
    // Even levels are surfaces of their own and are all placed before any hole is added, so a hole
    // may have a lower index than its parent. Deeper ones are filed under the root of their nest.
    for (const auto& [i, surface] : chainSurfaces) {
        const std::int32_t level = vector.level[static_cast<std::size_t>(i)];
        if (level == 0)
            outer[i] = AsSurface(surface);
        else if (level > 0 && level % 2 == 0)
            nested[FindRootChain(parents, i)][i] = AsSurface(surface);
    }
    // Odd levels are holes of their direct parent. With levels 0, 1, 2, 3 nested in one another,
    // chain 1 cuts chain 0, and chain 3 cuts the island 2, found under root 0.
    for (const auto& [i, surface] : chainSurfaces) {
        const std::int32_t level = vector.level[static_cast<std::size_t>(i)];
        const std::int32_t parent = parents[static_cast<std::size_t>(i)];
        if (level == 1)
            AddHole(outer[parent], surface);
        else if (level > 1 && level % 2 == 1)
            AddHole(nested[FindRootChain(parents, i)][parent], surface);
    }

    std::vector<std::vector<SurfaceVar>> groups;
    // Maps keep the result ordered: groups by the index of their outline, and in each the outline
    // first, then its islands by index.
    for (const auto& [root, surface] : outer) {
        std::vector<SurfaceVar> group{surface};
        if (const auto islands = nested.find(root); islands != nested.end())
            for (const auto& [i, island] : islands->second)
                group.push_back(island);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<SurfaceVar> PointVectorToSurfaces(AccessPointVector& vector)
{
    std::vector<SurfaceVar> surfaces;
    // The flat list keeps the order of the groups but no longer shows where one ends. The groups
    // are temporary, so their surfaces are moved out.
    for (std::vector<SurfaceVar>& group : PointVectorToSurfaceGroups(vector))
        surfaces.insert(surfaces.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
    return surfaces;
}

} // namespace Halvorn::Mirel
