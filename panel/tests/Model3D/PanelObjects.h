// Minting objects of small panels for the tests of the panel solid, the
// paintings, the builder and the export: an outline, through holes,
// pockets and prints, in millimetres (depths in micrometres).
#pragma once

#include "Curves/Circle.h"
#include "Geometry/Deformation.h"
#include "Panel/Model/ElementDrawInfo.h"
#include "Paths/Path.h"
#include "Paths/RoundedRect.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"

#include <cstdint>
#include <vector>

namespace PanelObjects {

using Halvorn::PWCore::MintingObject;
using Pt = Halvorn::Point<double, 0u>;

inline MintingObject Object(const Halvorn::Path& outline, std::int32_t depth, const Pt& at = {0, 0})
{
    MintingObject object;
    object.drawInfo.shape.depth = depth;
    object.drawInfo.shape.surfaces.push_back(Halvorn::BoundedSurface(outline));
    object.drawInfo.deformation = Halvorn::Placement(Halvorn::DeformationInfo(), at);
    return object;
}

// The panel outline of w x h mm, thickness in micrometres, display kind 1.
inline MintingObject Outline(double w, double h, std::int32_t thickness)
{
    MintingObject outline = Object(Halvorn::Path(Halvorn::Rect<double, 0u>({0, 0}, {w, h})), thickness);
    outline.drawInfo.displayFlags.layer = 1;
    return outline;
}

// A through hole of the radius at the point.
inline MintingObject Hole(const Pt& at, double radius)
{
    return Object(Halvorn::Path(Halvorn::Circle({0, 0}, {radius, 0}, Halvorn::Direction::Positive)), -1, at);
}

// A pocket of w x h mm with the corner radius, centred at the point.
inline MintingObject Pocket(const Pt& at, double w, double h, double radius, std::int32_t depth)
{
    return Object(Halvorn::Path(Halvorn::RoundedRect({-w / 2, -h / 2}, {w / 2, h / 2}, radius)), depth, at);
}

// A pocket of 12 x 8 mm with a 5 x 3 mm island off its centre, centred at
// the point, depth in micrometres.
inline MintingObject IslandPocket(const Pt& at, std::int32_t depth)
{
    const auto rectangle = [](double x0, double y0, double x1, double y1) {
        return Halvorn::Path(Halvorn::Rect<double, 0u>({x0, y0}, {x1, y1}));
    };
    MintingObject pocket = Object(rectangle(-6, -4, 6, 4), depth, at);
    pocket.drawInfo.shape.surfaces = {Halvorn::CompositeSurface(Halvorn::BoundedSurface(rectangle(-6, -4, 6, 4)),
                                                                {Halvorn::BoundedSurface(rectangle(-2, -1, 3, 2))})};
    return pocket;
}

// A print of the rectangle in the colour word (0xAARRGGBB).
inline MintingObject Print(double x0, double y0, double x1, double y1, std::uint64_t colour, std::int32_t side = 0)
{
    MintingObject print = Object(Halvorn::Path(Halvorn::Rect<double, 0u>({x0, y0}, {x1, y1})), 0);
    print.drawInfo.displayFlags.bits = Halvorn::PWCore::DisplayFlagBits::Printed;
    print.drawInfo.displayFlags.side = side;
    print.drawInfo.decoration = std::vector<std::uint64_t>{colour};
    return print;
}

} // namespace PanelObjects
