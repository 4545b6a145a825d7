/*
 * Turns a linear map from values to pixels into tick positions, label texts and a finished
 * drawing. Draw calls Ticks, which works out the ticks anew from the current range, map, step and
 * subdivisions, and LabelText for the numbers. AutoStep sets several fields at once, so SetStep,
 * SetFormat or SetLabelEvery have to follow it to last.
 */
#include "dlgOther/Import/RulerScale.h"

#include "Geometry/Angles.h"
#include "Geometry/Polyline.h"
#include "Paths/Path.h"

#include <cmath>
#include <utility>

namespace Halvorn {

namespace {

// The colour number of the drawing items: red in the lowest byte.
std::uint32_t ColourNumber(const RulerScale::Colour& colour)
{
    // Each byte is widened before its shift, as 255 << 24 would not fit a signed int; {0, 0, 160,
    // 255} gives 0xFFA00000.
    return static_cast<std::uint32_t>(colour[0]) | static_cast<std::uint32_t>(colour[1]) << 8 |
           static_cast<std::uint32_t>(colour[2]) << 16 | static_cast<std::uint32_t>(colour[3]) << 24;
}

// A path of two points.
Path Stroke(const Point<double, 0u>& from, const Point<double, 0u>& to)
{
    return Path(Polyline(from, {to}));
}

} // namespace

RulerScale::RulerScale(const Map& map_, const Interval& range_) : range(range_), map(map_)
{
    // Replaces member defaults: subdivisions goes from 2 to 5 and labels become signed.
    AutoStep(map.scale);
}

RulerScale& RulerScale::SetOrientation(int orientation_)
{
    orientation = orientation_;
    return *this;
}

RulerScale& RulerScale::SetTickSide(int side)
{
    tickSide = side;
    return *this;
}

RulerScale& RulerScale::SetFont(const wxFont& font_, double angle)
{
    font = font_;
    labelAngle = angle;
    return *this;
}

RulerScale& RulerScale::SetColours(const Colour& line, const Colour& label)
{
    lineColour = line;
    labelColour = label;
    return *this;
}

RulerScale& RulerScale::SetShowLabels(bool show)
{
    showLabels = show;
    return *this;
}

RulerScale& RulerScale::SetLabelEvery(std::uint32_t every)
{
    labelEvery = every;
    return *this;
}

RulerScale& RulerScale::SetRange(const Interval& range_)
{
    range = range_;
    return *this;
}

RulerScale& RulerScale::SetMap(const Map& map_)
{
    map = map_;
    return *this;
}

RulerScale& RulerScale::SetStep(double step_)
{
    step = step_;
    return *this;
}

RulerScale& RulerScale::SetStepCount(double count)
{
    // Uses the range held at this moment; a count of 0 gives a step that is not finite, for which
    // Ticks finds no ticks.
    step = std::fabs(range.y - range.x) / count;
    return *this;
}

RulerScale& RulerScale::SetFormat(const wxString& format, bool signedLabels_)
{
    labelFormat = format;
    signedLabels = signedLabels_;
    return *this;
}

RulerScale& RulerScale::SetFormat(unsigned width, unsigned precision, bool signedLabels_)
{
    return SetFormat(MakeFormat(width, precision), signedLabels_);
}

void RulerScale::AutoStep(double pixelsPerValue)
{
    labelEvery = 1;
    subdivisions = 5;
    signedLabels = true;
    const double twice = std::fabs(2.0 * pixelsPerValue);
    if (!std::isfinite(twice) || twice == 0.0) {
        step = 0.0;
        labelFormat = MakeFormat(0, 0);
        return;
    }
    // For 4 pixels per value, twice is 8 and e is -1, so the step is 10; at 40 pixels that is too
    // short and becomes 50, or 200 pixels.
    const double e = std::round(-std::log10(twice));
    step = std::pow(10.0, e + 2.0);
    // The decimals are those of 10^(e+2): e = -3 gives step 0.1 and precision 1. From e = -1 up
    // the step is 10 or more, and the subtraction would go negative.
    const unsigned precision = e >= -1.0 ? 0u : static_cast<unsigned>(-2.0 - e);
    labelFormat = MakeFormat(0, precision);
    // A major step shorter than 50 pixels becomes five times as long; a
    // mirrored view measures its steps as the plain one does.
    if (std::fabs(pixelsPerValue) * step < 50.0)
        step *= 5.0;
}

wxString RulerScale::MakeFormat(unsigned width, unsigned precision)
{
    wxString format = "%";
    if (width != 0)
        format += wxString::Format("%u", width);
    return format + "." + wxString::Format("%u", precision) + "f";
}

wxString RulerScale::LabelText(double value) const
{
    return wxString::Format(labelFormat, signedLabels ? value : std::fabs(value));
}

RulerTicks RulerScale::Ticks() const
{
    RulerTicks ticks;
    if (subdivisions == 0)
        return ticks;
    const double minorStep = step / subdivisions;
    if (!std::isfinite(minorStep) || minorStep <= 0.0 || !std::isfinite(map.scale) || map.scale == 0.0 ||
        !std::isfinite(map.offset))
        return ticks;
    // The range is in pixels, so its ends go through the inverse map. A negative scale swaps them,
    // hence the fmin and fmax below: scale -2 and offset 100 turn 0 and 100 into 50 and 0.
    const double a = (range.x - map.offset) / map.scale;
    const double b = (range.y - map.offset) / map.scale;
    if (!std::isfinite(a) || !std::isfinite(b))
        return ticks;
    for (const double value : AnglesInRange(std::fmin(a, b), std::fmax(a, b), 0.0, minorStep)) {
        // Rounding removes the floating-point error of the division. With step 100 and 5
        // subdivisions the minor step is 20: value 60 has k = 3 and is minor, value 200 has k = 10
        // and is major with index 2.
        const auto k = static_cast<std::int64_t>(std::round(value / minorStep));
        const double pixel = map.scale * value + map.offset;
        if (k % static_cast<std::int64_t>(subdivisions) != 0)
            ticks.minor.push_back({pixel, value, k});
        else
            ticks.major.push_back({pixel, value, k / static_cast<std::int64_t>(subdivisions)});
    }
    return ticks;
}

Drawing RulerScale::Draw(double baseLine) const
{
    const RulerTicks ticks = Ticks();
    Drawing drawing{Transformation::Identity()};
    const bool vertical = orientation == 1;
    const auto extent = [&](bool major) -> std::pair<double, double> {
        const double length = major ? 14.0 : 4.0;
        if (tickSide == 1)
            return {baseLine - length / 2, baseLine + length / 2};
        if (tickSide == 2)
            return {baseLine, baseLine - length};
        return {baseLine, baseLine + length};
    };
    const auto point = [&](double along, double across) {
        return vertical ? Point<double, 0u>(across, along) : Point<double, 0u>(along, across);
    };

    std::vector<Path> majorPaths;
    const auto [majorFrom, majorTo] = extent(true);
    for (const RulerTick& tick : ticks.major) {
        majorPaths.push_back(Stroke(point(tick.pixel, majorFrom), point(tick.pixel, majorTo)));
        // Indexes count from value 0, so with labelEvery 2 the same values keep their numbers when
        // the range moves. The test for more than 1 also keeps 0 out of the remainder.
        if (!showLabels || (labelEvery > 1 && tick.index % static_cast<std::int64_t>(labelEvery) != 0))
            continue;
        GraphicalLabel label;
        label.text = LabelText(tick.value);
        label.font = font;
        label.angle = labelAngle;
        label.color = ColourNumber(labelColour);
        const double tip = majorTo;
        if (!vertical) {
            // The label is anchored 2 pixels along from the tick and 2 beyond its tip, away from
            // the base line.
            label.position =
                tickSide == 2 ? Point<double, 0u>(tick.pixel + 2, tip - 2) : Point<double, 0u>(tick.pixel + 2, tip + 2);
            label.hAlign = 0;
            label.vAlign = tickSide == 2 ? 2 : 0;
        } else {
            label.position =
                tickSide == 2 ? Point<double, 0u>(tip - 2, tick.pixel + 2) : Point<double, 0u>(tip + 2, tick.pixel + 2);
            label.hAlign = tickSide == 2 ? 0 : 2;
            label.vAlign = 2;
        }
        drawing.Append(std::move(label));
    }
    std::vector<Path> minorPaths;
    const auto [minorFrom, minorTo] = extent(false);
    for (const RulerTick& tick : ticks.minor)
        minorPaths.push_back(Stroke(point(tick.pixel, minorFrom), point(tick.pixel, minorTo)));

    const FancyPath::Style style{0, 1, ColourNumber(lineColour), 0, -1.0};
    drawing.Append(FancyPath(std::move(majorPaths), style, Transformation::Identity()));
    drawing.Append(FancyPath(std::move(minorPaths), style, Transformation::Identity()));
    return drawing;
}

} // namespace Halvorn
