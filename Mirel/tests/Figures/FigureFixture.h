// The figure the list tests share: a counter-clockwise square chain and an
// open chain.
#pragma once

#include <utility>
#include <vector>

#include "FigureRecordBuilders.h"
#include "Figures/AccessLineList.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/AccessPointVector.h"

namespace FigureFixture {

using namespace Halvorn::Mirel;

// Chain 0: the square (0,0) (1000,0) (1000,1000) (0,1000), counter-clockwise.
inline const std::vector<std::pair<int, int>> square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
// Chain 1: an open chain of three points above it.
inline const std::vector<std::pair<int, int>> open{{0, 2000}, {500, 2500}, {1000, 2000}};

// A closed chain of the points, of the given type; its index.
inline int AddChain(AccessPPList& list, const std::vector<std::pair<int, int>>& points,
                    int type = ChainType::counterClockwise)
{
    for (const auto& [x, y] : points)
        list.AddPoint(Point(x, y));
    list.chainType[static_cast<std::size_t>(list.chainCount)] = type;
    list.CloseChain(true);
    return list.chainCount - 1;
}

// A tool path through the points, closed as a chain of the list.
inline void AddToolPath(AccessMillPointList& list, const std::vector<std::pair<int, int>>& points)
{
    for (const auto& [x, y] : points) {
        FigurePoint p = Point(x, y);
        list.AddPoint(p);
    }
    list.NewChain();
}

// A closed chain of lines through the points (the last back to the first).
inline int AddLineChain(AccessLineList& list, const std::vector<std::pair<int, int>>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [x0, y0] = points[i];
        const auto& [x1, y1] = points[(i + 1) % points.size()];
        FigureLine line = Line(x0, y0, x1, y1);
        list.AddLine(line);
    }
    list.CloseChain(false);
    return list.top - 1;
}

inline void Build(AccessPPList& list)
{
    for (const auto& [x, y] : square)
        list.AddPoint(Point(x, y));
    list.chainType[0] = ChainType::counterClockwise;
    list.CloseChain(false);
    for (const auto& [x, y] : open)
        list.AddPoint(Point(x, y));
    list.chainType[1] = ChainType::open;
    list.CloseChain(false);
}

inline void Build(AccessPointVector& figure)
{
    for (const auto& [x, y] : square)
        figure.AddPoint(Input(x, y));
    figure.type[0] = 0;
    figure.CloseChain();
    for (const auto& [x, y] : open)
        figure.AddPoint(Input(x, y));
    figure.type[1] = 4;
    figure.CloseChain();
}

// The lines of each chain from point to point; the square closed, the open
// chain not.
inline void Build(AccessLineList& list)
{
    for (std::size_t i = 0; i < square.size(); ++i) {
        const auto& [x0, y0] = square[i];
        const auto& [x1, y1] = square[(i + 1) % square.size()];
        FigureLine line = Line(x0, y0, x1, y1);
        list.AddLine(line);
    }
    list.type[0] = 0;
    list.CloseChain(false);
    for (std::size_t i = 0; i + 1 < open.size(); ++i) {
        FigureLine line = Line(open[i].first, open[i].second, open[i + 1].first, open[i + 1].second);
        list.AddLine(line);
    }
    list.type[1] = 4;
    list.CloseChain(false);
}

} // namespace FigureFixture
