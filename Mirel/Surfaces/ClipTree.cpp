/*
 * Collects the output of a clip sweep as polygons in a containment tree, then cleans that tree up.
 * Build drives it: while the table is stepped, points gather at the two ends of each polygon's
 * list, and AddLocalPolygon only notes in joins where two different polygons meet. After the sweep
 * JoinLinkedPolygons merges them, and the contours are oriented, filtered by area and simplified,
 * in that order. Merged polygons are emptied rather than removed at once, so the node pointers
 * held in joins can still be looked up through the Replacements map until PruneEmpty runs.
 */
#include "Surfaces/ClipTree.h"

#include "Geometry/ChordDistance.h"
#include "Geometry/Polyline.h"
#include "Offset/TiePath.h"
#include "Support/Goof.h"
#include "Surfaces/ClipTable.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace Halvorn {

template <class X>
void ClipTree<X>::AddPoint(ClipPoint<X> point, int side, Node& polygon)
{
    std::list<ClipPoint<X>>& points = polygon.Value().geometry.points;
    const bool front = IsOuter<X>(polygon) ? side == 1 : side == 2;
    if (front) {
        if (!points.empty() && points.front().SameLocation(point))
            points.front().MergeSources(point);
        else
            points.push_front(std::move(point));
        return;
    }
    if (points.empty())
        return;
    if (points.back().SameLocation(point))
        points.back().MergeSources(point);
    else
        points.push_back(std::move(point));
}

template <class X>
void ClipTree<X>::AddOutputPoint(const ClipEdge<X>& edge, Node& polygon)
{
    AddPoint(edge.TopPoint(), edge.side, polygon);
}

template <class X>
void ClipTree<X>::AddLocalPolygon(ClipEdge<X>& a, ClipEdge<X>& b, Node* container, bool startOnly)
{
    // A maximum where neither edge has a polygon starts one here too, so the error below is
    // reached only when exactly one of the two edges lacks a polygon.
    if (!a.polygon && !b.polygon) {
        OutputPolygon<X> polygon;
        polygon.points.push_back(a.BottomPoint());
        if (a.bottom.x != b.bottom.x)
            polygon.points.push_back(b.BottomPoint());
        Node& node = this->Add(container, {std::move(polygon), 1});
        a.polygon = b.polygon = &node;
    }
    if (startOnly)
        return;
    if (!a.polygon || !b.polygon)
        throw Error("edge without output polygon found");
    // Both ends of one point list meet, which closes the ring. The two tops may coincide and then
    // stand at opposite ends of the list; Simplify looks across that seam and can merge them.
    if (a.polygon == b.polygon) {
        AddOutputPoint(a, *a.polygon);
        AddPoint(b.TopPoint(), b.side, *a.polygon);
        return;
    }
    AddOutputPoint(a, *a.polygon);
    AddOutputPoint(b, *b.polygon);
    // Whether the edge's points go to the back of its polygon.
    auto atBack = [](const ClipEdge<X>& e) { return IsOuter<X>(*e.polygon) ? e.side == 2 : e.side == 1; };
    const int firstFlag = atBack(a) ? 1 : 0;
    // With the first edge at the front, the second flag comes from comparing the polygon kinds.
    // This agrees with atBack(b) when the edges have opposite sides: side 1 and side 2 of two
    // outer polygons give flags 0 and 1.
    const int secondFlag = firstFlag ? (atBack(b) ? 1 : 0) : (IsOuter<X>(*b.polygon) == IsOuter<X>(*a.polygon) ? 1 : 0);
    joins.push_back({a.polygon, firstFlag, b.polygon, secondFlag});
}

// Follows the chain of merges to its end. Each entry leads to a node created after its key, so the
// chain cannot loop; keep that rule when adding entries.
template <class X>
typename ClipTree<X>::Node* ClipTree<X>::ResolvePolygon(Node* polygon, const Replacements& replacements)
{
    for (auto it = replacements.find(polygon); it != replacements.end(); it = replacements.find(polygon))
        polygon = it->second;
    return polygon;
}

namespace {

// The shallower of two parents; none when either is missing.
template <class N>
N* Shallower(N* a, N* b)
{
    if (!a || !b)
        return nullptr;
    return a->depth < b->depth ? a : b;
}

} // namespace

template <class X>
std::pair<std::vector<typename ClipTree<X>::RingEntry>, typename ClipTree<X>::Node*> ClipTree<X>::CollectJoinRing(
    const Replacements& replacements)
{
    const Join link = joins.front();
    joins.erase(joins.begin());
    std::vector<RingEntry> ring;
    // Two backs meet, so the second list is reversed to carry on from the first: 1 2 and 4 3 read
    // as 1 2 3 4.
    if (link.firstFlag == 1 && link.secondFlag == 1)
        ring = {{false, link.first}, {true, link.second}};
    else if (link.firstFlag == 0 && link.secondFlag == 0)
        ring = {{true, link.first}, {false, link.second}};
    else if (link.firstFlag == 0 && link.secondFlag == 1)
        ring = {{false, link.second}, {true, link.first}};
    else
        ring = {{false, link.first}, {false, link.second}};
    // The parents are read from the polygons that now stand for the linked ones, as an earlier
    // ring may have merged them. Once a root takes part the candidate is null, and Shallower keeps
    // it null for the rest of the ring.
    Node* candidate =
        Shallower(ResolvePolygon(link.first, replacements)->parent, ResolvePolygon(link.second, replacements)->parent);
    // Follows links from the last polygon of the ring until one leads back to the first or none is
    // left. Each turn takes a link out of joins, so the loop ends.
    for (;;) {
        Node* last = ring.back().second;
        auto it = joins.begin();
        while (it != joins.end() && it->first != last && it->second != last)
            ++it;
        if (it == joins.end())
            break;
        Node* other = it->first == last ? it->second : it->first;
        const int flag = it->first == last ? it->secondFlag : it->firstFlag;
        joins.erase(it);
        if (other == ring.front().second)
            break;
        // Flag 1 means this polygon is met at its back, so it is read in reverse to begin at the
        // meeting end.
        ring.emplace_back(flag == 1, other);
        candidate = Shallower(candidate, ResolvePolygon(other, replacements)->parent);
    }
    return {std::move(ring), candidate};
}

template <class X>
void ClipTree<X>::ReparentChildren(Node* from, Node* to, Replacements& replacements)
{
    if (from == to)
        return;
    std::vector<Node*> children;
    // The pointers are gathered first because the recursion and Add change child lists while the
    // nodes are being visited.
    for (Node& child : from->children)
        children.push_back(&child);
    for (Node* child : children) {
        // An empty child has already been merged or moved. If it belongs to the ring being joined,
        // its own children are handled when its turn comes.
        if (child->Value().geometry.points.empty())
            continue;
        Node& moved = this->Add(to, {child->Value().geometry, child->Value().mark});
        child->Value().geometry.points.clear();
        // Links and ring entries may still name the old child, so it must resolve to its new node.
        replacements[child] = &moved;
        ReparentChildren(child, &moved, replacements);
    }
}

template <class X>
void ClipTree<X>::PruneEmpty(NodeList& nodes)
{
    for (auto it = nodes.begin(); it != nodes.end();) {
        // The iterator steps on before the node can be removed, since removal would leave it
        // pointing at a dead entry.
        Node& node = *it++;
        if (node.Value().geometry.points.empty()) {
            this->RemoveDescendants(node);
            this->Remove(node);
        } else {
            PruneEmpty(node.children);
        }
    }
}

template <class X>
void ClipTree<X>::JoinLinkedPolygons()
{
    Replacements replacements;
    while (!joins.empty()) {
        auto [ring, candidate] = CollectJoinRing(replacements);
        Node* container = ResolvePolygon(candidate, replacements);
        Node& joined = this->Add(container, {OutputPolygon<X>{}, 1});
        // The depth parity of the new polygon: 1 (outer) for a root, 0 (hole) under a container at
        // depth 1.
        const int expected = container ? 1 - container->depth % 2 : 1;
        std::list<ClipPoint<X>>& points = joined.Value().geometry.points;
        std::vector<Node*> sameParity, otherParity;
        for (const auto& [reverse, original] : ring) {
            Node* p = ResolvePolygon(original, replacements);
            // Two ring entries can resolve to the same polygon. After the first has been merged,
            // the second resolves to the joined polygon itself, which must not be spliced into its
            // own list.
            if (p == &joined)
                continue;
            (p->depth % 2 == expected ? sameParity : otherParity).push_back(p);
            // The points move over in their list nodes, without copies.
            std::list<ClipPoint<X>>& own = p->Value().geometry.points;
            if (reverse)
                own.reverse();
            // The splice leaves the old list empty, and that emptiness is what marks the polygon
            // for PruneEmpty.
            points.splice(points.end(), own);
            replacements[p] = &joined;
        }
        const auto& [firstReverse, firstPolygon] = ring.front();
        // The first entry sets the running direction of the whole ring. At depth 1 and read in
        // reverse it gives 1 ^ 1 = 0; a root expects 1, so the joined points are turned round.
        if (((firstPolygon->depth % 2) ^ (firstReverse ? 1 : 0)) != expected)
            points.reverse();
        // Children move only after all points of the ring are spliced, so that ring members which
        // are children of other members are already empty and get skipped.
        for (Node* p : sameParity)
            ReparentChildren(p, &joined, replacements);
        // Moving under the container keeps the parity of these children. If a hole at depth 2 is
        // merged into a root, its child at depth 3 becomes a root at depth 1 and stays outer.
        for (Node* p : otherParity)
            ReparentChildren(p, container, replacements);
    }
    PruneEmpty(this->roots);
    joins.clear();
}

namespace {

// The sum of (x_i + x_i+1)(y_i - y_i+1) over the ring: -2 times its signed
// area.
template <class X>
double RingSum(const OutputPolygon<X>& polygon)
{
    const std::list<ClipPoint<X>>& points = polygon.points;
    double sum = 0.0;
    for (auto it = points.begin(); it != points.end(); ++it) {
        const auto next = std::next(it) == points.end() ? points.begin() : std::next(it);
        sum += (it->point.x + next->point.x) * (it->point.y - next->point.y);
    }
    return sum;
}

} // namespace

template <class X>
double ClipTree<X>::Area(const OutputPolygon<X>& polygon)
{
    return polygon.points.size() < 3 ? 0.0 : std::fabs(RingSum(polygon)) / 2.0;
}

template <class X>
void ClipTree<X>::Simplify(OutputPolygon<X>& polygon, const ClipTreeOptions& clipOptions)
{
    std::list<ClipPoint<X>>& points = polygon.points;
    auto current = points.begin();
    while (points.size() > 2) {
        const auto before = current == points.begin() ? std::prev(points.end()) : std::prev(current);
        const auto after = std::next(current) == points.end() ? points.begin() : std::next(current);
        bool remove = false;
        // Coincident neighbours must be dealt with before the angle is measured: a zero-length
        // side would make the division below 0 / 0.
        if (before->SameLocation(*current)) {
            before->MergeSources(*current);
            remove = true;
        } else if (after->SameLocation(*current)) {
            after->MergeSources(*current);
            remove = true;
        } else {
            const Point<double, 0u> u = before->point - current->point;
            const Point<double, 0u> v = after->point - current->point;
            const double cosine = (u.x * v.x + u.y * v.y) / (std::hypot(u.x, u.y) * std::hypot(v.x, v.y));
            // The cosine nears 1 only where the ring doubles back. For (0,0), (10,0), (4,0) it is
            // 60 / 60 = 1 at the middle point, a spike; for (0,0), (5,0), (10,0) it is -1, so
            // points along a straight run stay.
            remove = cosine > 1.0 - clipOptions.angleTolerance &&
                     (DistanceToSegment(before->point, current->point, after->point) < clipOptions.distanceTolerance ||
                      DistanceToSegment(after->point, current->point, before->point) < clipOptions.distanceTolerance);
        }
        if (remove) {
            const bool wasFirst = current == points.begin();
            // Erasing yields the following point, which is examined next against its new
            // predecessor; the predecessor itself is not examined again.
            current = points.erase(current);
            if (wasFirst)
                current = points.begin();
            else if (current == points.end())
                break;
        } else if (++current == points.end()) {
            break;
        }
    }
}

template <class X>
void ClipTree<X>::OrientContours(NodeList& nodes)
{
    for (Node& node : nodes) {
        const double sum = RingSum(node.Value().geometry);
        // The unit square (0,0), (1,0), (1,1), (0,1) runs counter-clockwise and sums to -2, so a
        // positive sum means an outer contour runs the wrong way. A sum of zero leaves the order
        // alone.
        if (IsOuter<X>(node) ? sum > 0.0 : sum < 0.0)
            node.Value().geometry.points.reverse();
        OrientContours(node.children);
    }
}

template <class X>
void ClipTree<X>::DropSmallContours(NodeList& nodes, bool simplify)
{
    for (auto it = nodes.begin(); it != nodes.end();) {
        Node& node = *it++;
        // Simplifying comes before the area test because removing points can push a contour below
        // the minimum.
        if (simplify)
            Simplify(node.Value().geometry, options);
        if (Area(node.Value().geometry) < options.minimumArea) {
            this->RemoveDescendants(node);
            this->Remove(node);
        } else {
            DropSmallContours(node.children, simplify);
        }
    }
}

template <class X>
void ClipTree<X>::Build(const std::vector<X>& first, int firstRule, const std::vector<X>& second, int secondRule,
                        int operation, const ClipTreeOptions& clipOptions)
{
    options = ClipTreeOptions{};
    // The tree keeps points, never edges: the edges may go with the table.
    ClipTable<X> table(firstRule, secondRule, operation, ClipEdgeLifetime::BoundToTable);
    table.AddPaths(first, true, 0);
    table.AddPaths(second, true, 1);
    options = clipOptions;
    while (!table.scanbeams.empty())
        table.Step(*this);
    // Joining has to wait for the end of the sweep, since later maxima can still add links, and
    // has to precede orienting, since it changes both the depths and the rings.
    JoinLinkedPolygons();
    OrientContours(this->roots);
    RemoveSmallContours(this->roots);
    SimplifyContours(this->roots);
}

template <class X>
void AppendIntersectionRecords(std::vector<ClipIntersectionRecord<X>>& target,
                               const std::vector<ClipCrossingPair<X>>& pairs)
{
    for (const ClipCrossingPair<X>& pair : pairs) {
        const std::shared_ptr<ClipEdge<X>> first = pair.first, second = pair.second;
        // The halves are filled by position, second edge first as the record declares them. Both
        // have the same type, so a swap would compile unnoticed.
        target.push_back({{pair.secondParameters, second->TopPoint(), second->BottomPoint()},
                          {pair.firstParameters, first->TopPoint(), first->BottomPoint()}});
    }
}

// The member definitions live in this source file, so a further path type needs its own
// instantiation here to link.
template class ClipTree<Polyline>;
template class ClipTree<TiePath>;
template void AppendIntersectionRecords(std::vector<ClipIntersectionRecord<TiePath>>&,
                                        const std::vector<ClipCrossingPair<TiePath>>&);
template void AppendIntersectionRecords(std::vector<ClipIntersectionRecord<Polyline>>&,
                                        const std::vector<ClipCrossingPair<Polyline>>&);

} // namespace Halvorn
