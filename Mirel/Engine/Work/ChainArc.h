// The record of one curved stretch of a chain's pass lines: the curve
// template it comes from, its three defining points and its own chord
// lines.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/DLine.h"
#include "Figures/DPoint.h"
#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

struct ChainArc {
    std::int32_t kind = 0; // the curve template's kind (3 arc, 4 curve about a centre)
    DPoint a;              // angle slot: the sense, +11.0 or -11.0 for kinds 3 and 4
    std::int32_t aTyp = 0;
    DPoint b;
    std::int32_t bTyp = 0;
    DPoint c;
    std::int32_t cTyp = 0;
    FigurePoint spare[4];
    std::int32_t startRadius = 0;
    std::int32_t endRadius = 0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    double sweep = 0.0;
    std::vector<DLine> chordLines;
    double totalLength = 0.0; // the chords' summed length, once ChainArcLength kept it
    std::int32_t extra1 = 0;
    std::int32_t extra2 = 0;
};

} // namespace Halvorn::Mirel
