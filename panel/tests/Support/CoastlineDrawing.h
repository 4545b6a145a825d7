// A map drawing as a CAD program writes one: an outline of many short
// LINE entities, jagged like a coastline, with small closed shapes inside
// (lakes of lines, round and square marks), in inches without a unit
// variable ($MEASUREMENT 0). Generated from a fixed seed, so that every run
// reads the same file; the outline's box is known exactly.
#pragma once

#include "DxfText.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace ImportTest {

struct CoastlineDrawing {
    // The drawing's box: the outline touches each side.
    static constexpr double Width = 17.3;
    static constexpr double Height = 10.8;
    std::string text;
    std::int32_t outlineLines = 0;
    std::int32_t shapes = 0;
};

// The outline of `lines` lines (a multiple of 4) round the box of
// CoastlineDrawing: a rectangle with corners of 1 inch radius walked in
// equal steps, each point moved inwards by a wave of up to 0.15 inch and a
// jitter of up to 0.02 inch; and `shapes` closed shapes inside it on a grid
// of 20 columns: in turn a lake of 5 to 8 lines, a circle and a square of
// four lines. The midpoints of the four sides stay on the box, so the
// outline's box is exactly 17.3 x 10.8.
inline CoastlineDrawing MakeCoastlineDrawing(std::int32_t lines, std::int32_t shapes)
{
    constexpr double pi = 3.14159265358979323846;
    constexpr double w = CoastlineDrawing::Width, h = CoastlineDrawing::Height, r = 1.0;
    std::minstd_rand random(20240611);
    const auto uniform = [&random](double low, double high) {
        return low + (high - low) * static_cast<double>(random() - random.min()) /
                         static_cast<double>(random.max() - random.min());
    };
    double phases[4];
    for (double& phase : phases)
        phase = uniform(0.0, 2.0 * pi);
    // The walk starts at the middle of the bottom side and runs
    // counter-clockwise: straight pieces and quarter circles in turn.
    const double sideX = w - 2.0 * r, sideY = h - 2.0 * r, quarter = pi * r / 2.0;
    const double pieces[8] = {sideX / 2.0, quarter, sideY, quarter, sideX, quarter, sideY, quarter};
    const double perimeter = 2.0 * (sideX + sideY) + 4.0 * quarter;
    // The point at arc length s with its inward normal.
    const auto at = [&](double s) {
        const double corners[4][2] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
        if (s < pieces[0])
            return std::array<double, 4>{w / 2.0 + s, 0.0, 0.0, 1.0};
        s -= pieces[0];
        for (int side = 0; side < 4; ++side) {
            const double start = pi * (side - 1) / 2.0;
            if (s < quarter) {
                const double t = start + s / r;
                const double* c = corners[side];
                return std::array<double, 4>{c[0] + r * std::cos(t), c[1] + r * std::sin(t), -std::cos(t),
                                             -std::sin(t)};
            }
            s -= quarter;
            const double length = side == 3 ? sideX / 2.0 : pieces[2 * side + 2];
            if (s < length || side == 3) {
                switch (side) {
                case 0:
                    return std::array<double, 4>{w, r + s, -1.0, 0.0};
                case 1:
                    return std::array<double, 4>{w - r - s, h, 0.0, -1.0};
                case 2:
                    return std::array<double, 4>{0.0, h - r - s, 1.0, 0.0};
                default:
                    return std::array<double, 4>{r + s, 0.0, 0.0, 1.0};
                }
            }
            s -= length;
        }
        return std::array<double, 4>{w / 2.0, 0.0, 0.0, 1.0};
    };
    std::vector<std::pair<double, double>> points;
    points.reserve(static_cast<std::size_t>(lines));
    // The midpoints of the sides, by arc length: the point nearest each
    // stays on its side.
    const double middles[4] = {0.0, pieces[0] + quarter + sideY / 2.0, pieces[0] + 2.0 * quarter + sideY + sideX / 2.0,
                               pieces[0] + 3.0 * quarter + 1.5 * sideY + sideX};
    const double step = perimeter / lines;
    for (std::int32_t i = 0; i < lines; ++i) {
        const double s = step * i;
        bool middle = false;
        for (const double m : middles)
            middle = middle || std::fabs(s - m) < step / 2.0;
        const double u = 2.0 * pi * s / perimeter;
        const double inwards = middle ? 0.0
                                      : 0.06 * (1.0 + std::sin(3.0 * u + phases[0])) +
                                            0.015 * (1.0 + std::sin(29.0 * u + phases[1])) +
                                            0.004 * (1.0 + std::sin(211.0 * u + phases[2])) + uniform(0.0, 0.02);
        const std::array<double, 4> p = at(s);
        points.emplace_back(p[0] + inwards * p[2], p[1] + inwards * p[3]);
    }
    DxfText drawing(-1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [x0, y0] = points[i];
        const auto& [x1, y1] = points[(i + 1) % points.size()];
        drawing.Line(x0, y0, x1, y1);
    }
    // The shapes on a grid well inside the outline's innermost reach.
    constexpr std::int32_t columns = 20;
    const std::int32_t rows = (shapes + columns - 1) / columns;
    const double left = 2.0, bottom = 1.6;
    const double dx = (CoastlineDrawing::Width - 2.0 * left) / columns;
    const double dy = rows > 1 ? (CoastlineDrawing::Height - 2.0 * bottom) / (rows - 1) : 0.0;
    for (std::int32_t k = 0; k < shapes; ++k) {
        const double cx = left + dx * (0.5 + k % columns);
        const double cy = bottom + dy * (k / columns);
        if (k % 3 == 0) {
            const std::int32_t corners = 5 + k % 4;
            std::vector<std::pair<double, double>> lake;
            for (std::int32_t j = 0; j < corners; ++j) {
                const double t = 2.0 * pi * j / corners;
                const double r = uniform(0.12, 0.22);
                lake.emplace_back(cx + r * std::cos(t), cy + r * std::sin(t));
            }
            for (std::size_t j = 0; j < lake.size(); ++j) {
                const auto& [x0, y0] = lake[j];
                const auto& [x1, y1] = lake[(j + 1) % lake.size()];
                drawing.Line(x0, y0, x1, y1);
            }
        } else if (k % 3 == 1) {
            drawing.Circle(cx, cy, 0.08);
        } else {
            const double h = 0.1;
            drawing.Line(cx - h, cy - h, cx + h, cy - h)
                .Line(cx + h, cy - h, cx + h, cy + h)
                .Line(cx + h, cy + h, cx - h, cy + h)
                .Line(cx - h, cy + h, cx - h, cy - h);
        }
    }
    std::string text = drawing.Text();
    // No $INSUNITS and $MEASUREMENT 0: inch, as the map came.
    text.insert(0, "0\nSECTION\n2\nHEADER\n9\n$MEASUREMENT\n70\n0\n0\nENDSEC\n");
    return {std::move(text), lines, shapes};
}

} // namespace ImportTest
