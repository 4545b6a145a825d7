// Lines, chains and figure points for the joiner's tests.
#pragma once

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
