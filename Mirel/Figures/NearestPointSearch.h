// A search window around a reference point that narrows to every accepted
// candidate.
#pragma once

#include <cstdint>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

struct NearestPointSearch {
    std::int32_t count = 0;      // candidates offered since the last acceptance
    std::int32_t bestIndex = -1; // -1 none
    FigurePoint reference;
    std::int32_t xmin = 0;
    std::int32_t xmax = 0;
    std::int32_t ymin = 0;
    std::int32_t ymax = 0;
    float bestDistance = 0.0f;

    // Starts a search: no candidate, the window the reference point itself.
    void Init(const FigurePoint& ref);
    // The first candidate is always accepted; a later one when it lies in
    // the window (inclusive). An accepted candidate becomes the best and the
    // window becomes the box of the reference and it, widened by 1. Returns 1
    // when accepted, else 0.
    std::int32_t Consider(const FigurePoint& candidate, std::int32_t index);
};

} // namespace Halvorn::Mirel
