// Tests of planar contours in the plane z = 0 that decide whether a through
// hole may become a simple hole of the panel's plate: a point-in-contour
// test by ray casting, a test that two contours keep apart, and the
// verdict built from them and from the contours' extents.
#pragma once

#include "Geometry/Rect.h"

#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <cstdint>
#include <deque>
#include <list>
#include <unordered_map>
#include <vector>

namespace Halvorn::PWCore {

// A contour's wire with its extent (WireExtent with a margin of 0.001 mm).
struct ContourBox {
    ContourBox() = default;
    explicit ContourBox(const TopoDS_Shape& contour);

    // The length of the extent's diagonal.
    double Diagonal() const;

    TopoDS_Shape wire;
    Halvorn::Box extent;
};

// The classifications.
namespace ContourPlace {
inline constexpr int Undecided = 0;
inline constexpr int Inside = 1;
inline constexpr int Outside = 2;
} // namespace ContourPlace

// Where the test wire's first vertex lies against the closed contour of the
// container's edges, by the crossings of a ray from it in the direction,
// ray length + 1 long: inside for an odd count, outside for an even one
// (a crossing through a vertex where two edges meet counts once).
// Undecided where the ray runs along an edge, touches one tangentially, or
// anything throws; outside for a null test wire.
int ClassifyStartPoint(const TopoDS_Shape& container, const TopoDS_Shape& testWire, double rayLength,
                       const gp_Dir& direction);

// ClassifyStartPoint of a wire that starts at the point.
int ClassifyPoint(const TopoDS_Shape& container, const gp_Pnt& start, double rayLength, const gp_Dir& direction);

// ClassifyStartPoint along (1, 0, 0); when undecided, the answer along the
// unit vector of (1, 0.01, 0).
int ClassifyContour(const TopoDS_Shape& container, const TopoDS_Shape& testWire, double rayLength);

// True when no edge of a meets an edge of b and, for a clearance above 0,
// the two lie farther apart than the clearance. Edges that are no edges
// throw Standard_TypeMismatch "TopoDS::Edge".
bool AreContoursApart(const TopoDS_Shape& a, const TopoDS_Shape& b, double clearance);

// The verdicts of CheckSimpleHole.
namespace SimpleHoleVerdict {
inline constexpr int General = 0;
inline constexpr int Simple = 1;
inline constexpr int Outside = 2;
} // namespace SimpleHoleVerdict

// Whether the hole may become a simple hole of the outline: 2 when its
// extent lies wholly outside the outline's; 1 when it lies inside the
// outline, at least the clearance away from it, and neither meets nor nests
// with a contour of the holes accepted before; 0 otherwise (the element
// takes the general path).
int CheckSimpleHole(const ContourBox& hole, double clearance, const ContourBox& outline,
                    const std::list<std::list<ContourBox>>& accepted);

// The contours of the holes accepted so far, found by their extents on a
// grid of square cells, so that a hole is compared only with the contours
// near it.
class AcceptedContours {
public:
    // Cells of the given side length (mm, above 0).
    explicit AcceptedContours(double cell);
    // Takes the hole's contours over, after those added before.
    void Add(const std::list<ContourBox>& boxes);
    // Every contour added whose extent meets the extent (touching counts),
    // in the order of adding; perhaps some more.
    std::vector<const ContourBox*> Near(const Halvorn::Box& extent) const;

private:
    std::vector<std::int64_t> CellsOf(const Halvorn::Box& extent) const;

    double cell_;
    std::deque<ContourBox> boxes_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
    // Contours too large for the grid, compared with every hole.
    std::vector<std::size_t> large_;
};

// CheckSimpleHole against the accepted contours of the grid: the same
// verdict, for the cost of the contours near the hole.
int CheckSimpleHole(const ContourBox& hole, double clearance, const ContourBox& outline,
                    const AcceptedContours& accepted);

// The part of CheckSimpleHole's verdict that the outline alone gives, which
// no accepted hole changes, so that the holes of a panel can be judged
// against it side by side: 2 when the hole lies wholly outside, 0 when it
// is not inside at the clearance, else -1 (the accepted holes decide).
int OutlineVerdict(const ContourBox& hole, double clearance, const ContourBox& outline);

// CheckSimpleHole of the hole whose OutlineVerdict was given: that verdict
// when it is 0 or 2, else the verdict of the accepted contours of the grid.
int CheckSimpleHole(const ContourBox& hole, int outlineVerdict, const AcceptedContours& accepted);

} // namespace Halvorn::PWCore
