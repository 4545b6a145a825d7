// The record of the curve from which a run of figure points was made. Points
// refer to it by its index in their list's curve records (their aux1).
#pragma once

#include <cstdint>

#include "Figures/FigurePoint.h"

namespace Halvorn::Mirel {

struct CurveRecord {
    // 0 chain start, 1 quadratic Bezier, 2 cubic Bezier, 3 circular arc,
    // 4 ellipse, 6 a run of similar turns, 9 spline.
    std::int32_t kind = 0;
    FigurePoint centre; // arc, ellipse
    FigurePoint startPoint;
    FigurePoint endPoint;
    std::int32_t startRadius = -1; // arc: radius at the start; ellipse: first semi-axis
    std::int32_t endRadius = -1;   // arc: radius at the end; ellipse: second semi-axis
    std::int32_t endIndex = -1;    // index of the run's last point
    std::int32_t startIndex = -1;  // index of the run's first point
    FigurePoint bezierStart;
    FigurePoint control1;
    FigurePoint control2;
    FigurePoint bezierEnd;
    std::int32_t splineIndex = -1;
    double startAngle = 0.0; // degrees
    double endAngle = 0.0;
    double sweep = 0.0; // signed, degrees
    std::uint8_t clockwise = 0;
    std::uint8_t arcDefined = 0;
    std::uint8_t reserved = 0;
    std::uint8_t spiral = 0;
    double meanSegment = 0.0;
    double minSegment = 999999.0;
    std::int32_t ownIndex = -1; // position of the record in its list
    std::int32_t usable = 1;
    double stepAngle = 0.0;
    std::int32_t runSize = 0; // kind 6: the number of points of the run
};

} // namespace Halvorn::Mirel
