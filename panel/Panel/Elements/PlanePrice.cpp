// The pocket's price and its line on the price sheet.
#include "Panel/Elements/Plane.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <wx/intl.h>

namespace Halvorn::PWCore {

std::optional<double> Plane::MillingPrice(MillingPricing& pricing) const
{
    constexpr double Pi = std::numbers::pi;
    const MillingPrices& m = pricing.GetMillingPrices();
    const std::int32_t tool = GetToolDiameter();
    // The depth as set goes in, not GetDepth, whose -1 for a pocket through the panel would be no
    // usable depth.
    double u = pricing.DepthFactor(tool, tool, ToolKind::Cutter, depth_, false);
    // The area is priced with a cutter of at least 3 mm: a 2000 tool counts as 3000 here, while
    // the rim keeps its real diameter.
    const std::int32_t t3 = std::max(tool, 3000);
    double v = pricing.DepthFactor(t3, t3, ToolKind::Cutter, depth_, false);
    double rim = 0, area = 0, islandRim = 0;
    if (shape_ & 1) {
        // Lengths are in millimetres and areas in square millimetres from here on. The corner
        // rounding is ignored: 60000 x 40000 gives a rim of 200 and an area of 2400.
        rim = 2.0 * (static_cast<double>(GetHeight()) + GetWidth()) / 1000.0;
        area = (GetHeight() / 1000.0) * (GetWidth() / 1000.0);
    } else {
        // A round pocket's diameter is its Height.
        rim = GetHeight() / 1000.0 * Pi;
        area = Pi * std::pow(GetHeight() / 2000.0, 2);
        // The round factor follows the outer contour only, but through u it also applies to the
        // island's rim.
        u *= m.PlanflaecheRundFaktor;
        v *= m.PlanflaecheRundFaktor;
    }
    if (shape_ == 18 || shape_ == 19) {
        islandRim = 2 * innerH_ / 1000.0 + 2 * innerW_ / 1000.0;
        area -= (innerH_ / 1000.0) * (innerW_ / 1000.0);
    } else if (shape_ == 16 || shape_ == 17) {
        // A round island's diameter is its InnerH.
        islandRim = innerH_ / 1000.0 * Pi;
        area -= Pi * std::pow(innerH_ / 2000.0, 2);
    }
    // A larger cutter clears the area faster, so the factor falls with the diameter: 5000 gives 2,
    // 20000 gives 0.5, capped at PlanflaecheFlaeche. A tool of 0 takes the cap and avoids the
    // division.
    const double areaFactor = tool > 0 ? std::min(10000.0 / tool, m.PlanflaecheFlaeche) : m.PlanflaecheFlaeche;
    // The rim is charged per metre and the area per 10000 square millimetres: 100 x 100 mm gives
    // 10000 * 0.1 / 1000 = 1. The base price is added once, outside all factors.
    return (rim + islandRim * m.ZwPlanenFaktor) * m.PlanflaecheRand / 1000.0 * u +
           areaFactor * area * 0.1 * m.Planflaeche / 1000.0 * v + m.PlanflaecheBasis;
}

PriceShare Plane::GetPriceShare() const
{
    return {PriceCategory::Pockets, PriceCategory::Pockets};
}

PriceLineText Plane::GetPriceLineText(std::int32_t panelThickness) const
{
    const LengthUnit unit = PriceLineUnit(*this);
    const auto length = [unit](std::int32_t value) { return FormatLength(unit, value, true); };
    // The island's text ends in "in" and a space, so the outer shape can follow directly; without
    // an island it stays empty.
    wxString island;
    if (shape_ == 18 || shape_ == 19)
        island = wxString::Format(wxGetTranslation(L"Rechteck (%s x %s) in"), length(innerW_), length(innerH_)) + " ";
    else if (shape_ == 16 || shape_ == 17)
        island = wxString::Format(wxGetTranslation(L"Kreis (⌀ %s) in"), length(innerH_)) + " ";
    const bool rectangle = shape_ == 1 || shape_ == 17 || shape_ == 19;
    const wxString outer =
        rectangle ? wxString::Format(wxGetTranslation(L"Rechteck (%s x %s)"), length(GetWidth()), length(GetHeight()))
                  : wxString::Format(wxGetTranslation(L"Kreis (⌀ %s)"), length(GetHeight()));
    return {wxGetTranslation(L"Planfläche"),
            island + outer + wxString::Format(wxGetTranslation(L" / Tiefe: %s"), length(depth_))};
}

} // namespace Halvorn::PWCore
