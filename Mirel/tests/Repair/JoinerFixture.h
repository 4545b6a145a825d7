// Lines, chains and figure points for the joiner's tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Figures/AccessPPList.h"
#include "Figures/FigureLine.h"
#include "Repair/ChainJoiner.h"

namespace JoinerFixture {

using Halvorn::Mirel::AccessPPList;
using Halvorn::Mirel::ChainJoiner;
using Halvorn::Mirel::FigureLine;
using Halvorn::Mirel::FigurePoint;

inline FigurePoint P(std::int32_t x, std::int32_t y)
{
    FigurePoint p;
    p.x = x;
    p.y = y;
    p.typ = 0;
    return p;
}

// A line between two line points, from source s.
inline FigureLine L(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t s = -1)
{
    FigureLine line(P(x1, y1), P(x2, y2));
    line.sourcePoint = s;
    return line;
}

// The same carrying the corner vertex (x, y) with its turn and var1.
inline FigureLine LR(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t rx,
                     std::int32_t ry, std::int32_t turn, std::int32_t var1 = 0)
{
    FigureLine line = L(x1, y1, x2, y2);
    line.ref = P(rx, ry);
    line.ref.turn = turn;
    line.ref.var1 = var1;
    return line;
}

// Adds each chain's lines and closes it; the chains start elsewhere, so
// each becomes one open chain of the joiner.
inline void AddChains(ChainJoiner& joiner, std::initializer_list<std::vector<FigureLine>> chains)
{
    for (const auto& chain : chains) {
        for (FigureLine line : chain)
            joiner.AddLine(line);
        joiner.CloseChain(false);
    }
}

inline std::vector<FigurePoint> ChainPoints(const AccessPPList& list, std::int32_t chain)
{
    const std::vector<FigurePoint>* points = list.ChainPoints(chain);
    return points ? *points : std::vector<FigurePoint>{};
}

} // namespace JoinerFixture

namespace JoinerFixture {

using Halvorn::Mirel::CurveRecord;

// An arc polyline about (cx, cy) of radius r from a0 to a1 degrees in steps
// lines, its template appended to table (after a placeholder when empty);
// every line carries the template's index as its source.
inline std::vector<FigureLine> ArcChain(std::vector<CurveRecord>& table, std::int32_t cx, std::int32_t cy,
                                        std::int32_t r, double a0, double a1, std::int32_t steps)
{
    if (table.empty())
        table.emplace_back();
    const auto k = static_cast<std::int32_t>(table.size());
    CurveRecord arc;
    arc.kind = 3;
    arc.centre = P(cx, cy);
    arc.startRadius = arc.endRadius = r;
    arc.startAngle = a0 < 0 ? a0 + 360 : a0;
    arc.endAngle = a1 < 0 ? a1 + 360 : a1;
    arc.sweep = a1 - a0;
    arc.clockwise = a1 < a0 ? 1 : 0;
    arc.ownIndex = k;
    arc.stepAngle = std::abs(a1 - a0) / steps;
    const auto at = [&](std::int32_t m) {
        const double a = (a0 + (a1 - a0) * m / steps) * 3.14159265358979323846 / 180.0;
        return P(static_cast<std::int32_t>(std::lround(cx + r * std::cos(a))),
                 static_cast<std::int32_t>(std::lround(cy + r * std::sin(a))));
    };
    arc.startPoint = at(0);
    arc.endPoint = at(steps);
    table.push_back(arc);
    std::vector<FigureLine> lines;
    for (std::int32_t m = 0; m < steps; ++m) {
        FigureLine line(at(m), at(m + 1));
        line.sourcePoint = k;
        lines.push_back(line);
    }
    return lines;
}

} // namespace JoinerFixture
