// Which closed contours of a drawing lie inside which, which way each of
// them runs, and the tree of their nesting: the containment check of the
// shape recognition. A contour is a tie path whose ties are its vertices in
// order (the last one joined to the first) and whose two corners are the
// extents of the contour.
#pragma once

#include "Geometry/Rect.h"
#include "Geometry/SimpleSquareMatrix.h"
#include "Offset/TiePath.h"
#include "Surfaces/DataTree.h"

#include <cstdint>
#include <vector>

namespace Halvorn {

using TieContour = Contour<TiePath>;
using TieContourTree = ContourTree<TieContour>;

// The contours to relate and what ComputeContourRelations finds out about
// them. The contours are not owned; they must outlive the builder's work.
struct ContourRelationBuilder {
    // Takes the contours in this order; nothing is computed yet.
    explicit ContourRelationBuilder(std::vector<const TieContour*> input = {});

    std::int32_t count = 0;
    // (i, j) is 1 when contour j lies inside contour i.
    SimpleSquareMatrix containment;
    // The extents of each contour, its two corners as they are stored.
    std::vector<Rect<double, 0u>> extents;
    // The index of the contour's direct container, -1 for none.
    std::vector<std::int32_t> parent;
    // The number of contours that contain the contour.
    std::vector<std::int32_t> depth;
    // CalcDirection of each contour.
    std::vector<std::int32_t> direction;
    std::vector<const TieContour*> contours;
    // The nesting: a copy of every contour with its direction as its mark.
    TieContourTree tree;
    // The tree's node of each contour, by contour index; null until
    // BuildContourTree gave it one (the last one when it ran more than once).
    std::vector<TieContourTree::Node*> entries;
};

// Fills containment, extents, parent, depth and direction for the
// builder's contours, then BuildContourTree. Contour j lies inside contour
// i when j's extents lie within i's enlarged by 1 on every side and j's
// first vertex is inside i's polygon (CheckInside from 1 left of i's
// extents); a contour inside several has the deepest of them as its parent,
// the lowest index among equally deep ones. The errors of CheckInside,
// CalcDirection and BuildContourTree pass on; what was filled stays.
void ComputeContourRelations(ContourRelationBuilder& builder);

// Adds a copy of every contour, marked with its direction, to the builder's
// tree: contours of depth 0 as top-level entries, each deeper one as the
// last child of its parent's entry, level by level, until every contour has
// an entry or a level adds none. Appends: a second call adds every contour
// again. Throws Halvorn::Error " Building Contour Tree: Parent not found"
// for a parent index outside the contours and " Building Contour Tree:
// Invalid Parent" for a parent without an entry yet.
void BuildContourTree(ContourRelationBuilder& builder);

// Whether the point lies inside the closed polygon of the vertices, by the
// even-odd count of the crossings of the horizontal segment from (xStart,
// point.y) to the point (touching counts as meeting). Where the polygon
// passes through a vertex on that line (with any horizontal edges along it
// in between) it counts one crossing when it goes from one side of the line
// to the other and none when it only touches the line. Throws
// Halvorn::Error "CheckInside got empty list" for no vertices and
// " Something wrong in the scanline stuff" when two edges that meet on the
// line do not meet at the same height.
bool CheckInside(double xStart, const Point<double, 0u>& point, const std::vector<Tie>& vertices);

// Which way the closed contour of the vertices runs, with its extents: 1 or
// 2. From the order in which the vertices reach the box of the extents
// (corners and sides numbered clockwise from the upper left corner): 1 when
// that order runs counter-clockwise, 2 when it runs clockwise; when only two
// places of the box are reached, by the turn at the first of them; when the
// order is mixed, by the signed area: 2 above 1e-6 (counter-clockwise), 1
// below -1e-6. Throws Halvorn::Error "CalcDirection got empty list" for no
// vertices, "Extrema list to short" when fewer than two places are reached,
// "Extrema list to short2" when the turn runs off the end of the vertices
// and "CalcDirection got  no direction" for fewer than three vertices or an
// area too small.
std::int32_t CalcDirection(const Rect<double, 0u>& extents, const std::vector<Tie>& vertices);

} // namespace Halvorn
