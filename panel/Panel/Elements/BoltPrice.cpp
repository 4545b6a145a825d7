// The bolt's price, its line on the price sheet and the sides its work
// lies on.
#include "Panel/Elements/Bolt.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Panel/Elements/BoltList.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <wx/intl.h>

namespace Halvorn::PWCore {

// Prices a bolt, places its work on a side and describes it for the price sheet. MillingPrice and
// GetPriceLineText both go from the bolt's id to its catalogue entry and on to the bolt type, and
// either lookup may give null. The price is the type's price in thousandths times the price
// factor; a depth offset adds the milling of the plate's disc.
std::optional<double> Bolt::MillingPrice(MillingPricing& pricing) const
{
    constexpr double Pi = std::numbers::pi;
    const CBoltList& catalogue = GetBoltList(GetProgramSettings());
    const BoltInfo* info = catalogue.GetBolt(GetBoltId());
    const BoltType* type = info ? catalogue.GetSpecBoltType(info->Type) : nullptr;
    // A bolt the catalogue does not hold cannot be priced (the lookups log).
    if (!type)
        return 0.0;
    const MillingPrices& m = pricing.GetMillingPrices();
    double p = type->Price / 1000.0 * pricing.GetPriceFactor();
    if (UsesDepthOffset() && GetDepthOffset() != 0) {
        const double l = pricing.DepthFactor(2400, 2400, ToolKind::Cutter, GetDepthOffset(), false);
        const double plate = info->PlateDiameter;
        // Rim length times rim price plus disc area times area price: a plate of 20 gives a rim of
        // 0.0628 and an area of 0.000314.
        p +=
            (plate / 1000.0 * Pi * m.PlanflaecheRand + Pi * std::pow(plate / 2000.0, 2) * m.Planflaeche / 2400 * 1000) /
            1000.0 * (l * m.PlanflaecheRundFaktor);
    }
    return p;
}

std::vector<SideWork> Bolt::GetSideWork() const
{
    std::vector<SideWork> pieces = Element::GetSideWork();
    pieces.front().afterFinishingOnCoatingValue = false;
    // front() needs at least one piece from the base. A bolt that cannot change sides counts its
    // back as back-side work.
    pieces.front().backIsBackSideWork = !CanReverseSide();
    return pieces;
}

PriceShare Bolt::GetPriceShare() const
{
    return {PriceCategory::Bolts, PriceCategory::Bolts};
}

PriceLineText Bolt::GetPriceLineText(std::int32_t panelThickness) const
{
    const CBoltList& catalogue = GetBoltList(GetProgramSettings());
    const BoltInfo* info = catalogue.GetBolt(GetBoltId());
    const BoltType* type = info ? catalogue.GetSpecBoltType(info->Type) : nullptr;
    // A bolt the catalogue does not hold is named by its id.
    if (!type)
        return {GetBoltId(), wxString()};
    // The system may be missing; its name is then left empty.
    const BoltSystemInfo* system = catalogue.GetSystem(info->GetSystemId());
    return {type->Name.get(),
            wxString::Format(wxGetTranslation(L"Typ: %s / Gewinde: %s / Länge: %s"),
                             system ? system->Name.get() : wxString(), info->Name.get(),
                             FormatLength(info->InchUnit ? UnitInch : UnitMillimeter, GetLength(), true))};
}

} // namespace Halvorn::PWCore
