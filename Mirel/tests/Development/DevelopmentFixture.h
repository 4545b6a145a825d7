// Small hand-made figures for the contour development tests.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Figures/AccessPPList.h"
#include "Figures/FigurePoint.h"

namespace DevelopmentFixture {

using namespace Halvorn::Mirel;
using XY = std::vector<std::pair<int, int>>;

// A line point at (x, y) of the given kind (var1).
inline FigurePoint Pt(int x, int y, int var1 = 0)
{
    FigurePoint p = FigurePointXY(x, y);
    p.typ = PointKind::line;
    p.var1 = var1;
    return p;
}

// A closed chain of the points with the given type and second parent; its
// index.
inline int AddChain(AccessPPList& list, const std::vector<FigurePoint>& points, int type = ChainType::unset,
                    int secondParent = -1)
{
    for (const FigurePoint& p : points)
        list.AddPoint(p);
    list.chainType[static_cast<std::size_t>(list.chainCount)] = type;
    list.sourceParent[static_cast<std::size_t>(list.chainCount)] = secondParent;
    list.CloseChain(true);
    return list.chainCount - 1;
}

inline int AddChain(AccessPPList& list, const XY& points, int type = ChainType::unset, int secondParent = -1)
{
    std::vector<FigurePoint> chain;
    for (const auto& [x, y] : points)
        chain.push_back(Pt(x, y));
    return AddChain(list, chain, type, secondParent);
}

// The x, y of chain c.
inline XY ChainXY(const AccessPPList& list, int c)
{
    XY out;
    if (const std::vector<FigurePoint>* points = list.ChainPoints(c))
        for (const FigurePoint& p : *points)
            out.emplace_back(p.x, p.y);
    return out;
}

// Squares and shapes the tests share.
inline XY Square(int x0, int y0, int size)
{
    return {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
}
inline XY Reversed(XY points)
{
    return {points.rbegin(), points.rend()};
}
// The diamond (5,0) (10,5) (5,10) (0,5), counter-clockwise.
inline const XY diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
// A figure-eight whose two loops meet at (667, 667): the large loop on the
// right runs counter-clockwise, the small one on the left clockwise.
inline const XY figureEight{{0, 1000}, {2000, 0}, {2000, 2000}, {0, 0}};
// A chain that runs out and back twice from (0, 1000): it crosses itself at
// every line.
inline const XY spikes{{0, 1000}, {600, 700}, {0, 1000}, {500, 700}};
// A triangle (800,0) (100,300) (400,0) that returns to its first point and
// then runs over itself at every line.
inline const XY triangleAndLoop{{800, 0}, {100, 300}, {400, 0}, {800, 0}, {1000, 1000}, {200, 100}};

} // namespace DevelopmentFixture
