// The points of the engine's input figures: the blank input point and the
// point kinds the figure preparation reads.
#pragma once

#include <cstdint>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

// The engine's blank input point: x, y, typ and var1 0, the rest -99999.
inline constexpr ChainPoint BlankInputPoint{0, 0, 0, 0, -99999, -99999, -99999, -99999, -99999};

// A blank input point at (x, y) with the given typ and var1.
inline ChainPoint BlankInputPointAt(std::int32_t x, std::int32_t y, std::int32_t typ = 0, std::int32_t var1 = 0)
{
    ChainPoint p = BlankInputPoint;
    p.x = x;
    p.y = y;
    p.typ = typ;
    p.var1 = var1;
    return p;
}

// Point kinds of an input figure as the preparation reads them.
namespace InputKind {
inline constexpr std::int32_t arcByRadius = 5;
inline constexpr std::int32_t arcThroughPoint = 7;
inline constexpr std::int32_t curveAboutCentre = 8;
inline constexpr std::int32_t marker = 10;
inline constexpr std::int32_t circle = 11;
inline constexpr std::int32_t fontCircle = 12;
inline constexpr std::int32_t splineControl = 20;
inline constexpr std::int32_t splineKnot = 23;
inline constexpr std::int32_t curveControl = 334;
inline constexpr std::int32_t splineRef = 400;
} // namespace InputKind

} // namespace Halvorn::Mirel
