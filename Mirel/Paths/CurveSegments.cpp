/*
 * Turns the curve held in the union into one path segment, the branch being chosen at compile time
 * for each held type. Arc and Bezier segments store no start point, so the caller must keep the
 * curve's own start as the path's start. One segment is appended, or an Error leaves the function
 * and no list is returned.
 */
#include "Paths/CurveSegments.h"

#include "Curves/AbsCurveVar.h"
#include "Support/Goof.h"

#include <type_traits>

namespace Halvorn {

Path::SegmentList CurveToSegments(const AbsCurveVar& curve)
{
    Path::SegmentList segments;
    std::visit(
        [&segments](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, Circle>) {
                segments.emplace_back(Path::SeqCircle(held.Center(), held.StartPoint(), held.Orientation()));
            } else if constexpr (std::is_same_v<T, Bezier2>) {
                // p[0] is the start and is left out: control points (0,0), (1,2), (2,0) give
                // SeqBezier2 with control (1,2) and end (2,0).
                const auto& p = held.ControlPoints();
                segments.emplace_back(Path::SeqBezier2(p[1], p[2]));
            } else if constexpr (std::is_same_v<T, Bezier3>) {
                const auto& p = held.ControlPoints();
                segments.emplace_back(Path::SeqBezier3(p[1], p[2], p[3]));
            } else if constexpr (std::is_same_v<T, Arc>) {
                segments.emplace_back(Path::SeqArc(held.EndPoint(), held.Sweep()));
            } else if constexpr (std::is_same_v<T, EllipticalArc>) {
                segments.emplace_back(Path::SeqEllipse(held.Rotation(), held.StartParameter(), held.EndParameter(),
                                                       held.RadiusX(), held.RadiusY(), held.Centre()));
            } else if constexpr (std::is_same_v<T, Nurbs>) {
                segments.emplace_back(Path::SeqNurbs(held.ControlPoints(), held.Knots()));
            } else if constexpr (std::is_same_v<T, Polyline>) {
                segments.emplace_back(Path::SeqPolyline(held.Points()));
            } else {
                // A type added to the union without a branch above still compiles and fails only
                // here, at run time.
                throw Error(" tried to convert unknown curve type");
            }
        },
        static_cast<const AbsCurveAlternatives&>(curve));
    return segments;
}

} // namespace Halvorn
