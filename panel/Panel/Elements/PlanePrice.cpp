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
    double u = pricing.DepthFactor(tool, tool, ToolKind::Cutter, Depth, false);
    const std::int32_t t3 = std::max(tool, 3000);
    double v = pricing.DepthFactor(t3, t3, ToolKind::Cutter, Depth, false);
    double rim = 0, area = 0, islandRim = 0;
    if (Shape & 1) {
        rim = 2.0 * (static_cast<double>(Height) + Width) / 1000.0;
        area = (Height / 1000.0) * (Width / 1000.0);
    } else {
        // A round pocket's diameter is its Height.
        rim = Height / 1000.0 * Pi;
        area = Pi * std::pow(Height / 2000.0, 2);
        u *= m.PlanflaecheRundFaktor;
        v *= m.PlanflaecheRundFaktor;
    }
    if (Shape == 18 || Shape == 19) {
        islandRim = 2 * InnerH / 1000.0 + 2 * InnerW / 1000.0;
        area -= (InnerH / 1000.0) * (InnerW / 1000.0);
    } else if (Shape == 16 || Shape == 17) {
        // A round island's diameter is its InnerH.
        islandRim = InnerH / 1000.0 * Pi;
        area -= Pi * std::pow(InnerH / 2000.0, 2);
    }
    const double areaFactor = tool > 0 ? std::min(10000.0 / tool, m.PlanflaecheFlaeche) : m.PlanflaecheFlaeche;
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
    wxString island;
    if (Shape == 18 || Shape == 19)
        island = wxString::Format(wxGetTranslation(L"Rechteck (%s x %s) in"), length(InnerW), length(InnerH)) + " ";
    else if (Shape == 16 || Shape == 17)
        island = wxString::Format(wxGetTranslation(L"Kreis (⌀ %s) in"), length(InnerH)) + " ";
    const bool rectangle = Shape == 1 || Shape == 17 || Shape == 19;
    const wxString outer =
        rectangle ? wxString::Format(wxGetTranslation(L"Rechteck (%s x %s)"), length(Width), length(Height))
                  : wxString::Format(wxGetTranslation(L"Kreis (⌀ %s)"), length(Height));
    return {wxGetTranslation(L"Planfläche"),
            island + outer + wxString::Format(wxGetTranslation(L" / Tiefe: %s"), length(Depth))};
}

} // namespace Halvorn::PWCore
