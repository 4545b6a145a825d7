// The jagged outline of 40,000 lines among the fuzzing inputs
// (fuzz_dxf_import/edge-outline-40000-lines: a selector byte, then the
// drawing) drawn again with every 2nd, 4th or 8th of its points: the same
// outline and shapes in half, a quarter or an eighth of the lines, so that
// an import's doublings are measured on that outline itself.
#pragma once

#include "DxfText.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace BenchImport {

namespace Detail {

// One LINE or CIRCLE of the drawing with its coordinates (x0, y0, x1, y1 of
// a line; the centre and radius of a circle).
struct DrawnEntity {
    bool circle = false;
    double values[4] = {};
};

// The drawing's lines and circles in the order written; other entities
// are left out.
inline std::vector<DrawnEntity> LinesAndCircles(const std::string& drawing)
{
    std::istringstream in(drawing);
    std::vector<DrawnEntity> entities;
    std::string code, value;
    bool inEntity = false;
    const auto trimmed = [](const std::string& text) {
        const std::size_t first = text.find_first_not_of(" \t\r");
        const std::size_t last = text.find_last_not_of(" \t\r");
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    while (std::getline(in, code) && std::getline(in, value)) {
        const std::string c = trimmed(code), v = trimmed(value);
        if (c == "0") {
            inEntity = v == "LINE" || v == "CIRCLE";
            if (inEntity)
                entities.push_back({v == "CIRCLE", {}});
            continue;
        }
        if (!inEntity)
            continue;
        DrawnEntity& entity = entities.back();
        const int slot = c == "10" ? 0 : c == "20" ? 1 : c == "11" || c == "40" ? 2 : c == "21" ? 3 : -1;
        if (slot >= 0)
            entity.values[slot] = std::stod(v);
    }
    return entities;
}

} // namespace Detail

// The drawing of the file at `path` with its outline (the run of lines from
// the first, each beginning where the one before ends) drawn through every
// `every`-th of its points, in millimetres; none when the file cannot be
// read.
inline std::optional<std::string> HalvedOutlineDrawing(const std::string& path, int every)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string input((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (input.empty())
        return std::nullopt;
    const std::vector<Detail::DrawnEntity> entities = Detail::LinesAndCircles(input.substr(1));
    std::size_t run = 0;
    while (run < entities.size() && !entities[run].circle &&
           (run == 0 || (entities[run].values[0] == entities[run - 1].values[2] &&
                         entities[run].values[1] == entities[run - 1].values[3])))
        ++run;
    ImportTest::DxfText drawing(4);
    std::vector<const Detail::DrawnEntity*> kept;
    for (std::size_t i = 0; i < run; i += static_cast<std::size_t>(every))
        kept.push_back(&entities[i]);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const double* from = kept[i]->values;
        const double* to = kept[(i + 1) % kept.size()]->values;
        drawing.Line(from[0], from[1], to[0], to[1]);
    }
    for (std::size_t i = run; i < entities.size(); ++i) {
        const double* v = entities[i].values;
        if (entities[i].circle)
            drawing.Circle(v[0], v[1], v[2]);
        else
            drawing.Line(v[0], v[1], v[2], v[3]);
    }
    return drawing.Text();
}

} // namespace BenchImport
