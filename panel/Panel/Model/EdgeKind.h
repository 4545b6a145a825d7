// The treatment an element's contours get at the front or the back edge of
// the panel: a chamfer, a countersink, a rounding, a shaped edge, the residue
// of an engraving, or nothing. Every kind carries the common fields of Edge;
// EdgeKind holds exactly one of them by value.
#pragma once

#include <cstdint>
#include <variant>

namespace Halvorn::PWCore {

// Which contours an edge applies to.
namespace EdgeContours {
inline constexpr std::int32_t Outer = 1;
inline constexpr std::int32_t Inner = 2;
inline constexpr std::int32_t All = 3;
} // namespace EdgeContours

class Edge {
public:
    Edge() = default;
    Edge(std::int32_t reservedValue, std::int32_t contourSet, double edgeWidth, double edgeOffset)
        : reserved(reservedValue), contours(contourSet), width(edgeWidth), offset(edgeOffset)
    {
    }
    Edge(const Edge&) = default;
    Edge& operator=(const Edge&) = default;
    virtual ~Edge() = default;

    std::int32_t reserved = 0; // 0 in every edge the system makes
    std::int32_t contours = EdgeContours::All;
    double width = 0.0;  // horizontal extent from the contour into the material, micrometres
    double offset = 0.0; // depth below the surface where the treatment begins, micrometres
};

// A straight flank at an angle (radians) against the panel surface.
class LinearEdge : public Edge {
public:
    LinearEdge() = default;
    LinearEdge(std::int32_t reservedValue, std::int32_t contourSet, double edgeWidth, double edgeOffset,
               double flankAngle)
        : Edge(reservedValue, contourSet, edgeWidth, edgeOffset), angle(flankAngle)
    {
    }
    double angle = 0.0;
};

// The cone of a countersunk hole; its offset is the sink depth.
class CounterSinkEdge : public LinearEdge {
public:
    using LinearEdge::LinearEdge;
};

// A rounding of a radius in micrometres.
class CircularEdge : public Edge {
public:
    CircularEdge() = default;
    CircularEdge(std::int32_t reservedValue, std::int32_t contourSet, double edgeWidth, double edgeOffset,
                 double roundingRadius)
        : Edge(reservedValue, contourSet, edgeWidth, edgeOffset), radius(roundingRadius)
    {
    }
    double radius = 0.0;
};

// An edge of a free shape; no element makes one.
class ShapedEdge : public Edge {
public:
    using Edge::Edge;
};

// What an engraving leaves at the front edge (value 400 where engravings make it).
class ResidualEdge : public Edge {
public:
    ResidualEdge() = default;
    ResidualEdge(std::int32_t reservedValue, std::int32_t contourSet, double edgeWidth, double edgeOffset,
                 std::int32_t residue)
        : Edge(reservedValue, contourSet, edgeWidth, edgeOffset), value(residue)
    {
    }
    std::int32_t value = 0;
};

// No treatment.
class NoEdge : public Edge {
public:
    using Edge::Edge;
};

class EdgeKind {
public:
    // The alternative numbers of the six kinds.
    enum Alternative : int {
        Linear = 1,
        CounterSink = 2,
        Circular = 3,
        Shaped = 4,
        Residual = 5,
        None = 6,
    };

    // NoEdge: reserved 0, contours 3, width 0, offset 0.
    EdgeKind() : edge_(NoEdge()) {}
    EdgeKind(const LinearEdge& edge) : edge_(edge) {}
    EdgeKind(const CounterSinkEdge& edge) : edge_(edge) {}
    EdgeKind(const CircularEdge& edge) : edge_(edge) {}
    EdgeKind(const ShapedEdge& edge) : edge_(edge) {}
    EdgeKind(const ResidualEdge& edge) : edge_(edge) {}
    EdgeKind(const NoEdge& edge) : edge_(edge) {}

    // The alternative number of the held kind, 1 to 6.
    int GetAlternative() const { return static_cast<int>(edge_.index()) + 1; }
    bool IsNoEdge() const { return GetAlternative() == None; }

    // The held edge through its common fields.
    const Edge& GetEdge() const;
    Edge& GetEdge();

    // The held edge as that kind, or null when another kind is held.
    template <class Kind>
    const Kind* GetIf() const
    {
        return std::get_if<Kind>(&edge_);
    }

private:
    std::variant<LinearEdge, CounterSinkEdge, CircularEdge, ShapedEdge, ResidualEdge, NoEdge> edge_;
};

} // namespace Halvorn::PWCore
