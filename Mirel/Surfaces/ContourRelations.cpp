/*
 * Works out how a set of closed contours nest and which way each one runs, then copies them into a
 * tree. ComputeContourRelations fills the builder's containment, parent, depth and direction
 * arrays by index, and BuildContourTree reads them, so the arrays must be complete before the tree
 * is built. Nesting is judged from a single vertex per contour with CheckInside, which presumes
 * that contours do not cross each other. CalcDirection reads the direction from the order in which
 * a contour touches its bounding box and turns to other measures only when that order does not
 * decide.
 */
#include "Surfaces/ContourRelations.h"

#include "Geometry/SegmentGeometry.h"
#include "Support/Goof.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Halvorn {

namespace {

using Vertex = Point<double, 0u>;

const Vertex& VertexAt(const std::vector<Tie>& vertices, std::size_t index)
{
    return vertices[index].point;
}

// The first vertex of a contour; its path's start when it has no ties.
Vertex FirstVertex(const TiePath& contour)
{
    return contour.ties.empty() ? contour.path.Start() : contour.ties.front().point;
}

// Whether the box lies within the other one enlarged by the margin on every
// side, both normalised.
bool WithinEnlarged(const Rect<double, 0u>& inner, const Rect<double, 0u>& outer, double margin)
{
    return inner.Left() >= outer.Left() - margin && inner.Right() <= outer.Right() + margin &&
           inner.Bottom() >= outer.Bottom() - margin && inner.Top() <= outer.Top() + margin;
}

// The place of a vertex on the boundary of the box: 1 the upper left
// corner, then clockwise up to 8 the left side; 0 inside. A vertex on the
// left side is placed there even when the box is no wider than a line.
int BoxPlace(const Vertex& v, double xmin, double xmax, double ymin, double ymax)
{
    // The comparisons are exact, so the limits must be the very coordinates of the vertices; a
    // vertex off by a rounding error counts as inside.
    if (v.x == xmin)
        return v.y == ymin ? 7 : v.y == ymax ? 1 : 8;
    if (v.x == xmax)
        return v.y == ymax ? 3 : v.y == ymin ? 5 : 4;
    if (v.y == ymax)
        return 2;
    if (v.y == ymin)
        return 6;
    return 0;
}

// A stretch of successive boundary vertices at one place is kept as a single entry with the index
// of its first vertex.
struct Reached {
    int place;
    std::size_t vertex;
};

// Whether the places, read once round from the start, never fall (rising)
// or never rise.
bool Monotone(const std::vector<Reached>& places, std::size_t start, bool rising)
{
    // Only the n - 1 steps from the start are compared, not the one back to it. Places 5 7 1 3
    // read from the 1 give 1 3 5 7, which is rising.
    const std::size_t n = places.size();
    for (std::size_t k = 1; k < n; ++k) {
        const int before = places[(start + k - 1) % n].place;
        const int after = places[(start + k) % n].place;
        if (rising ? after < before : after > before)
            return false;
    }
    return true;
}

// The turn at the first two places reached: K, the vertex after it and J,
// moving on past collinear vertices.
std::int32_t TurnAtFirstPlaces(const std::vector<Tie>& vertices, std::size_t k, std::size_t j)
{
    const Vertex& first = VertexAt(vertices, k);
    const Vertex& second = VertexAt(vertices, j);
    const auto next = [&](std::size_t index) {
        // The walk does not wrap round to the first vertex; running off the end of the list is an
        // error.
        if (index + 1 >= vertices.size())
            throw Error("Extrema list to short2");
        return index + 1;
    };
    std::size_t l = next(k);
    const Vertex& after = VertexAt(vertices, l);
    // When the vertex after the first place is the second place itself, the three points would not
    // span a turn, so the walk takes the vertex beyond it.
    const bool afterIsSecond = std::fabs(after.x - second.x) < 1e-12 && std::fabs(after.y - second.y) < 1e-12;
    std::size_t m = afterIsSecond ? next(l) : l;
    for (;;) {
        const std::int32_t turn = afterIsSecond ? OrientationD(second, VertexAt(vertices, m), first)
                                                : OrientationD(first, VertexAt(vertices, m), second);
        if (turn != 0)
            return turn > 0 ? 2 : 1;
        m = next(m);
    }
}

} // namespace

// Members are initialised in the order of their declaration, so count must be declared ahead of
// contours to read the size before the move. Only pointers are kept: the contours must outlive the
// builder's use of them.
ContourRelationBuilder::ContourRelationBuilder(std::vector<const TieContour*> input)
    : count(static_cast<std::int32_t>(input.size())), contours(std::move(input))
{
}

void ComputeContourRelations(ContourRelationBuilder& builder)
{
    const std::size_t n = builder.contours.size();
    builder.count = static_cast<std::int32_t>(n);
    builder.containment.Resize(n);
    builder.parent.assign(n, -1);
    builder.depth.assign(n, 0);
    builder.direction.assign(n, 0);
    for (const TieContour* contour : builder.contours)
        builder.extents.push_back(contour->geometry.Bounds());
    // The extents appended last are those of this run.
    const std::size_t base = builder.extents.size() - n;
    const auto extentsOf = [&](std::size_t i) -> const Rect<double, 0u>& { return builder.extents[base + i]; };

    for (std::size_t i = 0; i < n; ++i) {
        const Rect<double, 0u>& outer = extentsOf(i);
        for (std::size_t j = 0; j < n; ++j) {
            // The margin of 1 lets a contour that slightly overshoots the outer box still count as
            // a candidate. It also matches the start of the scan line below, which lies 1 to the
            // left of the box and so outside the contour.
            if (i == j || !WithinEnlarged(extentsOf(j), outer, 1.0))
                continue;
            if (CheckInside(outer.Left() - 1.0, FirstVertex(builder.contours[j]->geometry),
                            builder.contours[i]->geometry.ties)) {
                builder.containment.At(i, j) = 1;
                // With several containers the last one found stays here, which need not be the
                // nearest. The depth ends up as the number of containers.
                builder.parent[j] = static_cast<std::int32_t>(i);
                ++builder.depth[j];
            }
        }
    }
    // A contour with a single container already has the right parent. For deeper ones the nearest
    // container is the one that is itself deepest: with B at index 0, A at 1 and C at 2, C in B in
    // A, the loop above leaves A as parent of C, and this one picks B (depth 1 over 0).
    for (std::size_t i = 0; i < n; ++i) {
        if (builder.depth[i] <= 1)
            continue;
        std::int32_t deepest = -1;
        for (std::size_t j = 0; j < n; ++j)
            if (builder.containment.At(j, i) == 1 && (deepest < 0 || builder.depth[j] > builder.depth[deepest]))
                deepest = static_cast<std::int32_t>(j);
        builder.parent[i] = deepest;
    }
    for (std::size_t i = 0; i < n; ++i)
        builder.direction[i] = CalcDirection(extentsOf(i), builder.contours[i]->geometry.ties);
    BuildContourTree(builder);
}

// Places the contours level by level, so that a parent is in the table before its children ask for
// it. Depths 0, 1, 1, 2 take three passes.
void BuildContourTree(ContourRelationBuilder& builder)
{
    const std::size_t n = builder.depth.size();
    std::vector<TieContourTree::Node*> table(n, nullptr);
    builder.entries.resize(std::max(builder.entries.size(), n), nullptr);
    std::size_t placed = 0;
    for (std::int32_t level = 0; placed < n; ++level) {
        std::size_t added = 0;
        for (std::size_t j = 0; j < n; ++j) {
            if (builder.depth[j] != level)
                continue;
            // The tree gets its own copy of the geometry together with the direction found for it.
            TieContour copy{builder.contours[j]->geometry, builder.direction[j]};
            TieContourTree::Node* parent = nullptr;
            if (level > 0) {
                const std::int32_t p = builder.parent[j];
                if (p < 0 || static_cast<std::size_t>(p) >= n)
                    throw Error(" Building Contour Tree: Parent not found");
                parent = table[static_cast<std::size_t>(p)];
                if (parent == nullptr)
                    throw Error(" Building Contour Tree: Invalid Parent");
            }
            TieContourTree::Node& node = builder.tree.AddContour(parent, std::move(copy));
            table[j] = &node;
            builder.entries[j] = &node;
            ++added;
        }
        placed += added;
        // A level without contours ends the loop; otherwise a gap in the depths would keep it
        // running for ever.
        if (added == 0)
            break;
    }
}

// Counts how often the horizontal line from xStart to the point crosses the polygon; an odd count
// means inside. xStart must lie outside the polygon, to the left of the point. For the square from
// (0,0) to (4,4) and the point (2,2), only the left side is crossed, so the count is 1.
bool CheckInside(double xStart, const Point<double, 0u>& point, const std::vector<Tie>& vertices)
{
    if (vertices.empty())
        throw Error("CheckInside got empty list");
    const DSegment scan(Vertex(xStart, point.y), point);
    const std::size_t n = vertices.size();
    std::size_t crossings = 0;
    // The edges that meet the line at one of their ends, in walking order.
    std::vector<DSegment> hits;
    for (std::size_t k = 0; k < n; ++k) {
        const DSegment edge(VertexAt(vertices, (k + n - 1) % n), VertexAt(vertices, k));
        const Vertex& a = edge.p1;
        const Vertex& b = edge.p2;
        // Horizontal edges are left out: the edges before and after them carry the passage. Edges
        // wholly above, below or to the right of the point cannot cross the line.
        if (a.y == b.y || (a.y > point.y && b.y > point.y) || (a.y < point.y && b.y < point.y) ||
            (a.x > point.x && b.x > point.x))
            continue;
        if (!SegmentsIntersectD(edge, scan))
            continue;
        if (a.y != point.y && b.y != point.y)
            ++crossings;
        else
            hits.push_back(edge);
    }
    // An edge arriving at the line and the next one leaving it make one
    // passage of the polygon, a crossing when they lie on either side.
    for (std::size_t k = 0; k < hits.size(); ++k) {
        const DSegment& arriving = hits[k];
        if (arriving.p1.y == point.y)
            continue;
        // The index wraps because the walk may begin in the middle of a passage, with the leaving
        // edge first in the list and its arriving edge last.
        const DSegment& leaving = hits[(k + 1) % hits.size()];
        if (arriving.p2.y != leaving.p1.y)
            throw Error(" Something wrong in the scanline stuff");
        const bool startAbove = arriving.p1.y > point.y;
        const bool endAbove = leaving.p2.y > point.y;
        const bool endBelow = leaving.p2.y < point.y;
        // A corner that only touches the line, coming from above and going back up, adds nothing.
        // An arriving edge never starts on the line, so not above means below.
        if ((startAbove && endBelow) || (!startAbove && endAbove))
            ++crossings;
    }
    return crossings % 2 == 1;
}

std::int32_t CalcDirection(const Rect<double, 0u>& extents, const std::vector<Tie>& vertices)
{
    if (vertices.empty())
        throw Error("CalcDirection got empty list");
    const double xmin = extents.Left();
    const double xmax = extents.Right();
    const double ymin = extents.Bottom();
    const double ymax = extents.Top();
    std::vector<Reached> places;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const int place = BoxPlace(VertexAt(vertices, k), xmin, xmax, ymin, ymax);
        if (place != 0 && (places.empty() || places.back().place != place))
            places.push_back({place, k});
    }
    // The walk may start in the middle of a stretch at one place, which then appears at both ends
    // of the list.
    if (places.size() > 1 && places.back().place == places.front().place)
        places.pop_back();
    if (places.size() < 2)
        throw Error("Extrema list to short");

    const auto byPlace = [](const Reached& a, const Reached& b) { return a.place < b.place; };
    const std::size_t smallest =
        static_cast<std::size_t>(std::min_element(places.begin(), places.end(), byPlace) - places.begin());
    const std::size_t largest =
        static_cast<std::size_t>(std::max_element(places.begin(), places.end(), byPlace) - places.begin());
    // Starting at the smallest place keeps the step from 8 back to 1 out of the comparison.
    // Corners visited as 1 3 5 7 rise and give 2; 7 5 3 1 fall from the largest and give 1.
    const bool clockwise = Monotone(places, smallest, true);
    const bool counterClockwise = Monotone(places, largest, false);
    if (clockwise && !counterClockwise)
        return 2;
    if (counterClockwise && !clockwise)
        return 1;
    // Both tests hold only with exactly two places, as for (0,0), (4,4), (1,2), which touches its
    // box at places 7 and 3 alone. Two places have no cyclic order, so the turn of the contour
    // decides.
    if (clockwise && counterClockwise)
        return TurnAtFirstPlaces(vertices, places[0].vertex, places[1].vertex);

    // The places go back and forth, so neither test holds and the area enclosed by the vertices is
    // used.
    const std::size_t n = vertices.size();
    double area = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const Vertex& before = VertexAt(vertices, (k + n - 1) % n);
        const Vertex& v = VertexAt(vertices, k);
        area += (before.x + v.x) * (before.y - v.y);
    }
    area *= -0.5;
    // The negated comparison also rejects an area that is not a number.
    if (n < 3 || !(std::fabs(area) > 1e-6))
        throw Error("CalcDirection got  no direction");
    return area < -1e-6 ? 1 : 2;
}

} // namespace Halvorn
