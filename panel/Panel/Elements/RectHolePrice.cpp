// The rectangular cut-out's price and its line on the price sheet.
#include "Panel/Elements/RectHole.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"

#include <cmath>

#include <wx/intl.h>

namespace Halvorn::PWCore {

std::optional<double> RectHole::MillingPrice(MillingPricing& pricing) const
{
    const MillingPrices& m = pricing.GetMillingPrices();
    const std::int32_t thickness = pricing.GetPanelThickness();
    const std::int32_t tool = GetToolDiameter();
    // Below the limit the actual diameter no longer matters: the depth factor is taken for the
    // whole range from 2000 to 5000. A tool exactly at the limit is priced by its own factor.
    const double g = tool < m.RechtDurchGrenzD
                         ? m.MultiSchrittFaktor + pricing.DepthFactor(2000, 5000, ToolKind::Cutter, thickness, true)
                         : pricing.DepthFactor(tool, tool, ToolKind::Cutter, thickness, true);
    // The cast makes the sum a floating-point one, so large sizes cannot overflow 32 bits.
    double perimeter = 2.0 * (static_cast<double>(GetHeight()) + GetWidth());
    if (slanted_) {
        const auto distance = [](const Halvorn::Point<long, 3u>& a, const Halvorn::Point<long, 3u>& b) {
            return std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
        };
        // Measured between the sharp corners from UpdateForTool, ignoring the roundings. In a
        // triangle the two lower corners meet, so the middle distance is practically nothing.
        perimeter = std::round(distance(tl_, bl_) + distance(bl_, br_) + distance(br_, tr_) + GetWidth());
    }
    // Dividing by 1000000 turns micrometres into metres: a 10 x 10 mm rectangle has a perimeter of
    // 40000 and pays for 0.04 m. The base price is added once, outside the factor.
    return perimeter * m.RechtDurch / 1000000.0 * g + m.RechtDurchBasis;
}

PriceShare RectHole::GetPriceShare() const
{
    return {PriceCategory::Through, PriceCategory::Through};
}

PriceLineText RectHole::GetPriceLineText(std::int32_t panelThickness) const
{
    const LengthUnit unit = PriceLineUnit(*this);
    const auto length = [unit](std::int32_t value) { return FormatLength(unit, value, true); };
    // Triangles are slanted as well and are listed here with their derived right angle. Angles are
    // shown in whole degrees, so 12500 prints as 13.
    if (slanted_)
        return {wxGetTranslation(L"Recht. Durch."),
                wxString::Format(wxGetTranslation(L"Trapez: %s x %s / %d°-%d°"), length(GetHeight()),
                                 length(GetWidth()), static_cast<int>(std::lround(angleLeft_ / 1000.0)),
                                 static_cast<int>(std::lround(angleRight_ / 1000.0)))};
    return {wxGetTranslation(L"Recht. Durch."),
            wxString::Format(wxGetTranslation(L"Höhe: %s / Breite: %s"), length(GetHeight()), length(GetWidth()))};
}

} // namespace Halvorn::PWCore
