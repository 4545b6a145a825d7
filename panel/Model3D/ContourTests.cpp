/*
 * Decides whether a hole contour is simple: within an outline, clear of its edges, and neither
 * meeting nor nested with the holes accepted before. Checks run from cheap to costly: box
 * relations, then rays whose crossings are counted, then edge intersections and, where a clearance
 * asks for it, a measured distance. A ray judges a single point of a wire, so a simple verdict
 * also needs the edges to be apart. The outline is tested first, and its -1 passes the decision on
 * to the accepted contours. AcceptedContours, filled by Add, narrows those through a grid of cells
 * in Near.
 */
#include "Model3D/ContourTests.h"

#include "Model3D/SurfaceWires.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IntTools_CommonPrt.hxx>
#include <IntTools_EdgeEdge.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Halvorn::PWCore {

namespace {

// Serves both as an angle in radians and as a distance between curve parameters.
constexpr double parameterTolerance = 1e-14;

std::vector<TopoDS_Edge> EdgeList(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Edge> edges;
    for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next())
        edges.push_back(TopoDS::Edge(explorer.Current()));
    return edges;
}

// One box per edge, at the edge's own index. The false argument takes the box from the geometry,
// not from a triangulation that may lie off the curve.
std::vector<Bnd_Box> EdgeBoxes(const std::vector<TopoDS_Edge>& edges)
{
    std::vector<Bnd_Box> boxes(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i)
        BRepBndLib::Add(edges[i], boxes[i], false);
    return boxes;
}

// A touch at one point and a shared stretch both count as meeting. False also covers an
// intersection that did not complete.
bool Meet(const TopoDS_Edge& a, const TopoDS_Edge& b)
{
    IntTools_EdgeEdge intersection(a, b);
    intersection.Perform();
    return intersection.IsDone() && !intersection.CommonParts().IsEmpty();
}

// The crossings of the ray with the edges; -1 when they cannot tell.
int CountCrossings(const std::vector<TopoDS_Edge>& edges, const TopoDS_Edge& ray, const gp_Dir& direction)
{
    int count = 0;
    // The edge whose start was already counted as the end of the edge before it. A ray through the
    // corner between edges 1 and 2 counts at the end of edge 1 and is skipped at the start of edge
    // 2, giving one crossing. This needs the list to run along the contour, each edge ending where
    // the next begins.
    const TopoDS_Edge* remembered = nullptr;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const TopoDS_Edge& edge = edges[i];
        IntTools_EdgeEdge intersection(edge, ray);
        intersection.Perform();
        if (!intersection.IsDone() || intersection.CommonParts().IsEmpty())
            continue;
        const BRepAdaptor_Curve curve(edge);
        for (const IntTools_CommonPrt& part : intersection.CommonParts()) {
            // A common part that is not a point means the ray runs along the edge, where counting
            // crossings has no meaning.
            if (part.Type() != TopAbs_VERTEX)
                return -1;
            // The parameter on the first edge given to the intersection, which is the contour's
            // edge and so fits the curve above.
            const double t = part.VertexParameter1();
            // A zero derivative makes gp_Dir throw; ClassifyPoint turns that into Undecided.
            const gp_Dir tangent(curve.DN(t, 1));
            const double angle = tangent.Angle(direction);
            // A ray parallel to the edge at the crossing, in either sense, may only graze it
            // without changing sides, so the parity could be wrong.
            if (angle <= parameterTolerance || M_PI - angle <= parameterTolerance)
                return -1;
            if (std::fabs(t - curve.LastParameter()) <= parameterTolerance) {
                // The following edge starts at this crossing: not counted again.
                ++count;
                remembered = i + 1 < edges.size() ? &edges[i + 1] : nullptr;
                break;
            }
            if (std::fabs(t - curve.FirstParameter()) <= parameterTolerance) {
                // At the first edge's start the last edge's end counts it.
                if (i != 0 && remembered != &edge)
                    ++count;
                continue;
            }
            ++count;
        }
    }
    return count;
}

} // namespace

ContourBox::ContourBox(const TopoDS_Shape& contour) : wire(contour), extent(WireExtent(contour, 0.001))
{
}

// Used as the ray length: no two points of the extent lie further apart, so a ray starting within
// it reaches past the contour.
double ContourBox::Diagonal() const
{
    return std::hypot(extent.Width(), extent.Height());
}

int ClassifyStartPoint(const TopoDS_Shape& container, const TopoDS_Shape& testWire, double rayLength,
                       const gp_Dir& direction)
{
    // A missing wire has no start point and counts as outside, not as undecided.
    if (testWire.IsNull())
        return ContourPlace::Outside;
    try {
        const BRepTools_WireExplorer explorer(TopoDS::Wire(testWire));
        // Only the wire's first vertex is tested. It speaks for the whole wire only if the two
        // contours do not cross, which AreContoursApart checks separately.
        return ClassifyPoint(container, BRep_Tool::Pnt(explorer.CurrentVertex()), rayLength, direction);
    } catch (...) {
        return ContourPlace::Undecided;
    }
}

// Even-odd rule: in a square from 0 to 10, a ray along x from (5, 5) crosses one edge and gives
// Inside; from (-5, 5) it crosses two and gives Outside.
int ClassifyPoint(const TopoDS_Shape& container, const gp_Pnt& start, double rayLength, const gp_Dir& direction)
{
    try {
        // The extra unit carries the ray's end past a contour point exactly rayLength away.
        const opencascade::handle<Geom_TrimmedCurve> line =
            new Geom_TrimmedCurve(new Geom_Line(start, direction), 0.0, rayLength + 1.0);
        const TopoDS_Edge ray = BRepBuilderAPI_MakeEdge(line).Edge();
        const int count = CountCrossings(EdgeList(container), ray, direction);
        if (count < 0)
            return ContourPlace::Undecided;
        return count % 2 == 1 ? ContourPlace::Inside : ContourPlace::Outside;
    } catch (...) {
        return ContourPlace::Undecided;
    }
}

namespace {

// ClassifyContour of a wire that starts at the point.
int ClassifyContourPoint(const TopoDS_Shape& container, const gp_Pnt& start, double rayLength)
{
    const int along = ClassifyPoint(container, start, rayLength, gp_Dir(1, 0, 0));
    if (along != ContourPlace::Undecided)
        return along;
    // The second ray is tilted by about 0.57 degrees, the direction (1, 0.01) at unit length, so
    // an edge parallel to the x axis that spoiled the first no longer runs along it. If this fails
    // too, the result stays Undecided.
    return ClassifyPoint(container, start, rayLength, gp_Dir(0.9999500037496877, 0.009999500037496877, 0));
}

} // namespace

int ClassifyContour(const TopoDS_Shape& container, const TopoDS_Shape& testWire, double rayLength)
{
    const int along = ClassifyStartPoint(container, testWire, rayLength, gp_Dir(1, 0, 0));
    if (along != ContourPlace::Undecided)
        return along;
    return ClassifyStartPoint(container, testWire, rayLength, gp_Dir(0.9999500037496877, 0.009999500037496877, 0));
}

bool AreContoursApart(const TopoDS_Shape& a, const TopoDS_Shape& b, double clearance)
{
    const std::vector<TopoDS_Edge> edgesA = EdgeList(a), edgesB = EdgeList(b);
    // Edges whose boxes (their tolerances included) keep apart cannot meet,
    // nor come nearer than their boxes.
    const std::vector<Bnd_Box> boxesA = EdgeBoxes(edgesA), boxesB = EdgeBoxes(edgesB);
    // Set once any pair of edge boxes comes within the clearance; only then can the contours be
    // too close, and only then is the costly distance needed.
    bool near = false;
    for (std::size_t i = 0; i < edgesA.size(); ++i)
        for (std::size_t j = 0; j < edgesB.size(); ++j) {
            if (!boxesA[i].IsOut(boxesB[j]) && Meet(edgesA[i], edgesB[j]))
                return false;
            near = near || boxesA[i].Distance(boxesB[j]) <= clearance;
        }
    // With no clearance, edges that do not meet are enough.
    if (clearance == 0 || !near)
        return true;
    const BRepExtrema_DistShapeShape distance(a, b, Extrema_ExtFlag_MINMAX, Extrema_ExtAlgo_Grad);
    // The comparison is strict: a distance equal to the clearance is not apart, nor is one that
    // could not be computed.
    return distance.IsDone() && clearance < distance.Value();
}

namespace {

// The verdict against the outline alone; -1 when the accepted holes decide.
int CheckAgainstOutline(const ContourBox& hole, double clearance, const ContourBox& outline)
{
    switch (outline.extent.Relation(hole.extent)) {
    case 0:
        return SimpleHoleVerdict::Outside;
    case 2:
        break;
    default:
        return SimpleHoleVerdict::General;
    }
    // The box is widened by slightly more than the clearance: with a clearance of 0.5, a left side
    // at 10 moves to 9.499. Either this box's corner or the hole's own start inside the outline is
    // enough to go on.
    const double grow = clearance + 0.001;
    const Halvorn::Box grown({hole.extent.Left() - grow, hole.extent.Bottom() - grow},
                             {hole.extent.Right() + grow, hole.extent.Top() + grow});
    // The grown box's lower left corner, where a wire of its rectangle
    // would start.
    if (ClassifyContourPoint(outline.wire, gp_Pnt(grown.Left(), grown.Bottom(), 0), outline.Diagonal()) !=
            ContourPlace::Inside &&
        ClassifyContour(outline.wire, hole.wire, outline.Diagonal()) != ContourPlace::Inside)
        return SimpleHoleVerdict::General;
    // A start point inside does not rule out edges that cross the outline or come too near it.
    if (!AreContoursApart(outline.wire, hole.wire, clearance))
        return SimpleHoleVerdict::General;
    // Callers recognise a final verdict by its being 0 or more.
    return -1;
}

// False when the hole meets or nests with the accepted contour.
bool KeepsApart(const ContourBox& hole, const ContourBox& box)
{
    const int relation = box.extent.Relation(hole.extent);
    if (relation == 0)
        return true;
    // With these relations one contour may lie within the other without their edges meeting, so
    // the start of each is tested against the other.
    if ((relation == 2 || relation == 3) &&
        (ClassifyContour(box.wire, hole.wire, box.Diagonal()) < ContourPlace::Outside ||
         ClassifyContour(hole.wire, box.wire, hole.Diagonal()) < ContourPlace::Outside))
        return false;
    // The clearance applies to the outline alone; between holes only actual meeting counts.
    return AreContoursApart(box.wire, hole.wire, 0);
}

// The grid's limit of cells per contour; larger contours are compared with
// every hole.
constexpr std::int64_t largeContourCells = 4096;

// Column in the upper 32 bits, row added below: column 1, row -1 gives 4294967295. Keys stay
// distinct while rows fit a signed 32-bit integer.
std::int64_t CellKey(std::int64_t column, std::int64_t row)
{
    return column * 0x100000000LL + row;
}

} // namespace

int CheckSimpleHole(const ContourBox& hole, double clearance, const ContourBox& outline,
                    const std::list<std::list<ContourBox>>& accepted)
{
    if (const int verdict = CheckAgainstOutline(hole, clearance, outline); verdict >= 0)
        return verdict;
    for (const std::list<ContourBox>& boxes : accepted)
        for (const ContourBox& box : boxes)
            if (!KeepsApart(hole, box))
                return SimpleHoleVerdict::General;
    return SimpleHoleVerdict::Simple;
}

int CheckSimpleHole(const ContourBox& hole, double clearance, const ContourBox& outline,
                    const AcceptedContours& accepted)
{
    return CheckSimpleHole(hole, CheckAgainstOutline(hole, clearance, outline), accepted);
}

// Lets a caller work out the outline part separately and pass it, -1 included, to the
// CheckSimpleHole overload that takes a verdict.
int OutlineVerdict(const ContourBox& hole, double clearance, const ContourBox& outline)
{
    return CheckAgainstOutline(hole, clearance, outline);
}

int CheckSimpleHole(const ContourBox& hole, int outlineVerdict, const AcceptedContours& accepted)
{
    if (outlineVerdict >= 0)
        return outlineVerdict;
    for (const ContourBox* box : accepted.Near(hole.extent))
        if (!KeepsApart(hole, *box))
            return SimpleHoleVerdict::General;
    return SimpleHoleVerdict::Simple;
}

// Coordinates are divided by the cell size, so it must not be zero. A size small against the
// contours sends them to the list of large ones.
AcceptedContours::AcceptedContours(double cell) : cell_(cell)
{
}

// Keys of every cell the extent touches; empty when there are more than the limit. With cells of
// 10, an extent from 12 to 25 across and 0 to 5 up touches columns 1 and 2 in row 0. Flooring
// keeps negative coordinates in cells of their own.
std::vector<std::int64_t> AcceptedContours::CellsOf(const Halvorn::Box& extent) const
{
    const auto index = [this](double at) { return static_cast<std::int64_t>(std::floor(at / cell_)); };
    const std::int64_t left = index(extent.Left()), right = index(extent.Right());
    const std::int64_t bottom = index(extent.Bottom()), top = index(extent.Top());
    std::vector<std::int64_t> keys;
    if ((right - left + 1) * (top - bottom + 1) > largeContourCells)
        return keys;
    for (std::int64_t column = left; column <= right; ++column)
        for (std::int64_t row = bottom; row <= top; ++row)
            keys.push_back(CellKey(column, row));
    return keys;
}

void AcceptedContours::Add(const std::list<ContourBox>& boxes)
{
    for (const ContourBox& box : boxes) {
        // Contours are referred to by index, which stays right as boxes_ grows.
        const std::size_t number = boxes_.size();
        boxes_.push_back(box);
        const std::vector<std::int64_t> keys = CellsOf(box.extent);
        if (keys.empty())
            large_.push_back(number);
        for (const std::int64_t key : keys)
            cells_[key].push_back(number);
    }
}

// The pointers lead into boxes_, so they must not outlive this object.
std::vector<const ContourBox*> AcceptedContours::Near(const Halvorn::Box& extent) const
{
    // Large contours are in no cell, so they are candidates for each query.
    std::vector<std::size_t> numbers = large_;
    const std::vector<std::int64_t> keys = CellsOf(extent);
    if (keys.empty() && !boxes_.empty()) {
        // A hole too large for the grid: every contour.
        numbers.resize(boxes_.size());
        for (std::size_t number = 0; number < numbers.size(); ++number)
            numbers[number] = number;
    }
    for (const std::int64_t key : keys)
        if (const auto found = cells_.find(key); found != cells_.end())
            numbers.insert(numbers.end(), found->second.begin(), found->second.end());
    // A contour sharing several cells with the hole was gathered once per cell; sorting brings the
    // repeats together for removal and restores the order of adding.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<const ContourBox*> near;
    // Sharing a cell does not mean overlapping, so the boxes themselves decide.
    for (const std::size_t number : numbers)
        if (boxes_[number].extent.Overlaps(extent))
            near.push_back(&boxes_[number]);
    return near;
}

} // namespace Halvorn::PWCore
