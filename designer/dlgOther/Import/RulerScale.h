// A ruler along one edge of a preview canvas: major and minor ticks at whole
// multiples of a step in drawing values, numbers beside the major ticks, a
// step chosen from the pixel density, and the drawing of all of it in device
// pixels.
#pragma once

#include "Drawing/Drawing.h"
#include "Geometry/Interval.h"

#include <array>
#include <cstdint>
#include <vector>

#include <wx/font.h>
#include <wx/string.h>

namespace Halvorn {

// One tick: where it falls along the axis (pixels), its value, and its index
// (minor ticks: minor steps from 0; major ticks: major steps from 0).
struct RulerTick {
    double pixel = 0.0;
    double value = 0.0;
    std::int64_t index = 0;
};

// The major and the minor ticks, each in ascending value.
struct RulerTicks {
    std::vector<RulerTick> major;
    std::vector<RulerTick> minor;
};

class RulerScale {
public:
    // Colours as the bytes red, green, blue, opacity.
    using Colour = std::array<std::uint8_t, 4>;

    // pixel = scale value + offset.
    struct Map {
        double scale = 1.0;
        double offset = 0.0;
    };

    // The defaults (dark blue ticks, dark red labels on every major tick, 2
    // subdivisions, step 1, horizontal, ticks towards increasing cross
    // coordinate, unsigned labels), then AutoStep with the map's scale.
    RulerScale(const Map& map, const Interval& range);

    RulerScale& SetOrientation(int orientation);
    RulerScale& SetTickSide(int side);
    RulerScale& SetFont(const wxFont& font, double angle);
    RulerScale& SetColours(const Colour& line, const Colour& label);
    RulerScale& SetShowLabels(bool show);
    RulerScale& SetLabelEvery(std::uint32_t every);
    RulerScale& SetRange(const Interval& range);
    RulerScale& SetMap(const Map& map);
    RulerScale& SetStep(double step);
    // The step as the range's length divided by the count.
    RulerScale& SetStepCount(double count);
    RulerScale& SetFormat(const wxString& format, bool signedLabels);
    // The format of MakeFormat(width, precision).
    RulerScale& SetFormat(unsigned width, unsigned precision, bool signedLabels);

    // For x pixels per value: step 10^k or 5 10^k, the one that lies 50 to
    // 250 pixels apart, with 5 subdivisions, labels on every major tick in
    // "%.Nf" with the step's decimals, signed. A zero or non-finite density
    // has no readable step: the step becomes 0 and the scale has no ticks.
    void AutoStep(double pixelsPerValue);

    // "%", the width when it is not 0, ".", the precision and "f": "%.2f"
    // for width 0 and precision 2.
    static wxString MakeFormat(unsigned width, unsigned precision);
    // The label format applied to the value, or to its absolute value
    // without signed labels.
    wxString LabelText(double value) const;
    // The ticks of the multiples of the minor step within the range's
    // values; none when the step, the subdivisions or the map give no finite
    // positive minor step in values.
    RulerTicks Ticks() const;
    // The labels, then the major ticks as one path set and the minor ticks
    // as another, in device pixels with the base line at the cross
    // coordinate (y for a horizontal scale, x for a vertical one).
    Drawing Draw(double baseLine) const;

    Colour lineColour{0, 0, 160, 255};
    bool showLabels = true;
    std::uint32_t labelEvery = 1;
    std::uint32_t subdivisions = 2;
    Interval range;
    Map map;
    double step = 1.0;
    // 1 vertical, any other value horizontal.
    int orientation = 0;
    // 0 ticks towards increasing cross coordinate, 1 centred on the base
    // line, 2 towards decreasing cross coordinate.
    int tickSide = 0;
    wxFont font;
    double labelAngle = 0.0;
    wxString labelFormat;
    bool signedLabels = false;
    Colour labelColour{160, 0, 0, 0};
};

} // namespace Halvorn
