// The free contour's price and its line on the price sheet.
#include "Panel/Elements/DXFContour.h"

#include "IO/ToolTable.h"
#include "Panel/Objects/Contour.h"

#include <algorithm>

#include <wx/intl.h>

namespace Halvorn::PWCore {

// The sum of a basic price for each counted contour and a length price; a pocket adds an area
// price. The file's sums are unscaled, so length takes the scale once and area twice: at scale
// factor 500 the length halves and the area falls to a quarter.
std::optional<double> DXFContour::MillingPrice(MillingPricing& pricing) const
{
    const MillingPrices& m = pricing.GetMillingPrices();
    const bool pocket = asCavity_;
    const std::int32_t tool = GetToolDiameter();
    const double s = scaleFactor_ / 1000.0;
    const double t =
        pricing.DepthFactor(tool, tool, ToolKind::Cutter, pocket ? depth_ : pricing.GetPanelThickness(), !pocket);
    const hvnContour::ContourSums sums = file_ ? file_->GetContourSums(pocket) : hvnContour::ContourSums();
    const double length = sums.length * s;
    const double area = sums.area * s * s;
    double p = sums.count * m.FreikonturBasis;
    if (pocket) {
        // The area is priced with a tool of at least 3000, even when the edge is milled with a
        // smaller one.
        const std::int32_t t3 = std::max(tool, 3000);
        const double v = pricing.DepthFactor(t3, t3, ToolKind::Cutter, depth_, false);
        // Smaller tools raise the area price up to the cap PlanflaecheFlaeche: tool 2000 gives
        // 10000 / 2000 = 5 unless the cap is lower. A diameter of 0 takes the cap and avoids the
        // division.
        const double areaFactor = tool > 0 ? std::min(10000.0 / tool, m.PlanflaecheFlaeche) : m.PlanflaecheFlaeche;
        p += length * m.PlanflaecheRand / 1000.0 * t + areaFactor * area * 0.1 * m.Planflaeche / 1000.0 * v;
    } else {
        p += length * m.Freikontur / 1000.0 * t;
    }
    return p;
}

PriceShare DXFContour::GetPriceShare() const
{
    const int category = asCavity_ ? PriceCategory::Pockets : PriceCategory::Through;
    // The sum and the count go to the same category.
    return {category, category};
}

PriceLineText DXFContour::GetPriceLineText(std::int32_t panelThickness) const
{
    return {wxGetTranslation(L"Freikontur"),
            (asCavity_ ? wxGetTranslation(L"Planfläche (") : wxGetTranslation(L"Durchbruch (")) +
                (file_ ? PriceLineFileName(file_->Name) : wxString()) + ")"};
}

} // namespace Halvorn::PWCore
