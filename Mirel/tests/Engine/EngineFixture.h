// Input figures for the engine tests: chains of input points written as
// tables.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Engine/MirelEngine.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"

namespace EngineFixture {

using Halvorn::Mirel::AccessPointVector;
using Halvorn::Mirel::ChainPoint;

// An input point; the fields not given keep the engine's blank values.
inline ChainPoint In(std::int32_t x, std::int32_t y, std::int32_t typ = 0, std::int32_t var1 = 0,
                     std::int32_t var2 = -99999, std::int32_t var3 = -99999)
{
    ChainPoint p = Halvorn::Mirel::BlankInputPointAt(x, y, typ, var1);
    p.var2 = var2;
    p.var3 = var3;
    return p;
}

// Appends a closed chain of the given wanted state; its index.
inline std::int32_t AddInputChain(AccessPointVector& figure, const std::vector<ChainPoint>& points, std::int32_t type)
{
    figure.type[static_cast<std::size_t>(figure.Count())] = type;
    for (const ChainPoint& p : points)
        figure.AddPoint(p);
    return figure.CloseChain() - 1;
}

// Line points at the corners (var1 the corner code).
inline std::vector<ChainPoint> Lines(std::initializer_list<std::pair<std::int32_t, std::int32_t>> corners,
                                     std::int32_t var1 = 0)
{
    std::vector<ChainPoint> points;
    for (const auto& [x, y] : corners)
        points.push_back(In(x, y, 0, var1));
    return points;
}

// The x, y pairs of a chain of a figure.
inline std::vector<std::pair<std::int32_t, std::int32_t>> Corners(AccessPointVector& figure, std::int32_t chain)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> corners;
    figure.SelectChain(chain);
    for (std::int32_t i = 0; i < figure.SelectedCount(); ++i)
        corners.emplace_back(figure.GetPoint(i).x, figure.GetPoint(i).y);
    return corners;
}

// Appends a closed chain of line points at the corners to a working list
// (var2 each point's index, as the input point it came from) with the given
// orientation type, and selects it.
inline void AddWorkChain(Halvorn::Mirel::AccessPPList& list,
                         const std::vector<std::pair<std::int32_t, std::int32_t>>& corners, std::int32_t type)
{
    std::int32_t index = 0;
    for (const auto& [x, y] : corners) {
        Halvorn::Mirel::FigurePoint p = Halvorn::Mirel::FigurePointXY(x, y);
        p.typ = 0;
        p.var1 = 0;
        p.var2 = index++;
        list.AddPoint(p);
    }
    list.CloseChain(false);
    list.chainType[static_cast<std::size_t>(list.chainCount - 1)] = type;
    list.SelectChain(list.chainCount - 1);
}

} // namespace EngineFixture
