// Results of the drilling and thread-milling simulation.
#pragma once

#include <cstdint>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

struct SimulationResults {
    std::int32_t count = 0;    // vertical moves
    std::int32_t length = 0;   // their summed length
    std::int64_t moveTime = 0; // 1/10000 s of the vertical moves
    double moveLength = 0.0;
    FigurePoint first;
    FigurePoint last;
    void* data = nullptr;
};

} // namespace Halvorn::Mirel
