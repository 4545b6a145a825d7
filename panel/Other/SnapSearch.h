// The nearest-candidate search of snapping: candidates near a position are
// offered one by one, and the search keeps the one of least weighted distance.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

struct SnapSearch {
    using Point = Halvorn::Point<long, 3u>;

    Point origin;    // the position searched around, micrometres
    Point bestPoint; // the accepted candidate
    std::int32_t bestKind = 0;
    std::int32_t bestValue = 0; // the caller's number of the accepted candidate
    double bestDistance = -1.0; // weighted, micrometres; negative while none was accepted
    Point firstReference;       // the caller's points of the accepted candidate
    Point secondReference;

    // Offers a candidate of the kind. Its distance from the origin (the
    // squares formed in millimetres) must not exceed the catch distance; a
    // candidate of kind 1 then weighs a quarter of its distance, others their
    // full distance. It replaces the best so far when none was accepted yet,
    // when it weighs less, or when it weighs the same and its kind number is
    // smaller; on a tie of weight and kind the earlier candidate stays.
    void Consider(const Point& candidate, std::int32_t kind, const Point& first, const Point& second,
                  std::int32_t catchDistance, std::int32_t value);
};
