// What a panel's exports must show of it, read from the panel itself: its
// size, its elements, the diameters of its round holes and the volume of
// aluminium left once its holes, cut-outs and pockets are milled; and its
// round holes, as the steps that add them look for them.
#pragma once

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace Halvorn::PWCore {
class Platte;
}

namespace Tour {

struct PanelMeasures {
    // The outline's size in millimetres.
    double width = 0;
    double height = 0;
    double thickness = 0;
    // The elements besides the outline, group members counted.
    int elements = 0;
    // Their positions in millimetres.
    std::vector<std::pair<double, double>> positions;
    // The round holes' diameters in micrometres.
    std::vector<std::int32_t> holeDiameters;
    // The corner radii of the rectangular cut-outs and pockets as milled
    // (at least the cutter's), in millimetres.
    std::vector<double> cornerRadii;
    // The engravings.
    int engravings = 0;
    // The panel's volume less its through holes, rectangular cut-outs and
    // rectangular pockets (each with the rounding of its corners), in mm³,
    // and how far a model may differ: the engravings, which it may cut or
    // leave, and the sagitta of faceted circles.
    double volume = 0;
    double volumeTolerance = 0;
};

// The measures of the panel (with an outline).
PanelMeasures MeasurePanel(const Halvorn::PWCore::Platte& panel);

// The panel's round holes (group members among them): diameter and centre
// in micrometres, in ascending order; empty when it has none.
std::vector<std::tuple<long, long, long>> RoundHoles(const Halvorn::PWCore::Platte& panel);

} // namespace Tour
