// Pocket figures for the tests and the benchmark of the whole contour
// development road: rings of line points in engine units.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "Figures/AccessPPList.h"

namespace PocketFixture {

using Ring = std::vector<std::pair<int, int>>;

// Appends the ring as a closed chain of line points.
inline void AddRing(Halvorn::Mirel::AccessPPList& figure, const Ring& points)
{
    for (const auto& [x, y] : points) {
        Halvorn::Mirel::FigurePoint p = Halvorn::Mirel::FigurePointXY(x, y);
        p.typ = 0;
        p.var1 = 0;
        figure.AddPoint(p);
    }
    figure.CloseChain(true);
}

// The counter-clockwise rectangle from (0, 0) to (w, h).
inline Ring Rectangle(int w, int h)
{
    return {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

// A clockwise polygon of 48 points round (cx, cy).
inline Ring Island(int cx, int cy, int r)
{
    Ring points;
    for (int i = 0; i < 48; ++i) {
        const double a = -2 * 3.141592653589793 * i / 48;
        points.emplace_back(cx + static_cast<int>(std::lround(r * std::cos(a))),
                            cy + static_cast<int>(std::lround(r * std::sin(a))));
    }
    return points;
}

} // namespace PocketFixture
