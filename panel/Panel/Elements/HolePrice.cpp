// The drill hole's price and its line on the price sheet.
#include "Panel/Elements/Hole.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <wx/intl.h>

namespace Halvorn::PWCore {

// Builds the price as a sum: the countersink first, then the thread, then the bore itself as a
// pocket or a through hole. A blind hole is priced at its own depth, any other at the panel
// thickness.
std::optional<double> Hole::MillingPrice(MillingPricing& pricing) const
{
    constexpr double Pi = std::numbers::pi;
    const MillingPrices& m = pricing.GetMillingPrices();
    const ToolTable& tools = pricing.GetTools();
    const std::int32_t thickness = pricing.GetPanelThickness();
    const std::int32_t d = blindHole_ ? depth_ : thickness;
    const std::int32_t g = DiameterAtDepth(d);
    double f = pricing.DepthFactor(0, g, ToolKind::Cutter, d, true);
    double p = 0;
    if (countersunk_ != 0) {
        // Throws when no cutter reaches the depth.
        const double u = tools.GetTool(tools.FindTool(0, g, ToolKind::Cutter, d)).Durchmesser;
        const std::int32_t c = std::max(0, DepthBelowCountersink(d));
        const std::int32_t n = c / 150 + 1;
        // With c at 400 n is 400 / 150 + 1 = 3, and as c is never negative n is at least 1, so the
        // division holds. A cone ring wider per step than three quarters of the cutter is priced
        // by area over cutter width, a narrower one by n turns on the mean circumference.
        if ((coneDia_ - g) / n > 0.75 * u) {
            const double w = pricing.DepthFactor(0, g, ToolKind::Cutter, c + sinkDepth_, false);
            // The cleared ring reaches 500 inside the hole's edge, and the clamp keeps small holes
            // from a negative diameter.
            const std::int32_t i = std::max(g - 500, 0);
            p += ((Pi * std::pow(coneDia_ / 2000.0, 2) - Pi * std::pow(i / 2000.0, 2)) / u * 1000 * m.Planflaeche +
                  (Pi * i / 1000.0 * m.ZwPlanenFaktor + Pi * coneDia_ / 1000.0) * m.PlanflaecheRand) /
                     1000.0 * (w * m.PlanflaecheRundFaktor) +
                 m.PlanflaecheBasis;
        } else {
            p += (static_cast<double>(coneDia_) + g) * 0.5 * Pi / 1000.0 * n * m.Senkung / 1000.0;
        }
    }
    if (thread_ != 0) {
        // Without a pitch there is no helix to price; the fixed amount stays.
        const double helix = pitch_ > 0 ? d * m.Gewinde / pitch_ * Pi * diameter_ / 1000000.0 : 0.0;
        // Turns times circumference, in metres: 12000 deep at pitch 1000 and diameter 6000 gives
        // 12 turns and about 0.226 m.
        p = helix + m.GewindeBasis + p;
        // Replaces the factor taken for g, so the bore price below uses the one of the core
        // diameter.
        f = pricing.DepthFactor(0, coreDiameter_, ToolKind::Cutter, d, true);
        pricing.DepthFactor(diameter_, diameter_, ToolKind::ThreadMill, thickness, true);
    }
    // A pocket pays for its wall and its floor area, a through hole for its circumference only;
    // there depth counts through f alone.
    if (blindHole_)
        p +=
            (Pi * g / 1000.0 * m.PlanflaecheRand / 1000.0 +
             std::min(10.0 / 3.0, m.PlanflaecheFlaeche) * Pi * std::pow(g / 2000.0, 2) * 0.1 * m.Planflaeche / 1000.0) *
                (m.PlanflaecheRundFaktor * f) +
            m.PlanflaecheBasis;
    else
        p += g * m.Bohrung / 1000000.0 * Pi * f + m.BohrungBasis;
    return p;
}

PriceShare Hole::GetPriceShare() const
{
    // The first match wins: a countersunk blind hole counts as a countersink, not as a pocket.
    const int category = countersunk_ != 0 ? PriceCategory::Countersinks
                         : thread_ != 0    ? PriceCategory::Threads
                         : blindHole_      ? PriceCategory::Pockets
                                           : PriceCategory::Through;
    return {category, category};
}

PriceLineText Hole::GetPriceLineText(std::int32_t panelThickness) const
{
    const LengthUnit unit = PriceLineUnit(*this);
    wxString text = wxString::Format(wxGetTranslation(L"Durchmesser: %s"),
                                     FormatLength(unit, DiameterAtDepth(blindHole_ ? depth_ : panelThickness), true));
    if (countersunk_ != 0) {
        text += " " + wxGetTranslation(L"(mit Senkung)");
    } else if (thread_ != 0) {
        text += " " + wxGetTranslation(L"(mit Gewinde)");
    }
    return {wxGetTranslation(L"Bohrung"), text};
}

} // namespace Halvorn::PWCore
