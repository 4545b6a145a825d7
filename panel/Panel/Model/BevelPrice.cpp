// The edge machining's price, its line on the price sheet and the sides
// its work lies on.
#include "Panel/Model/Bevel.h"

#include "IO/ToolTable.h"
#include "Other/LengthUnits.h"
#include "Panel/Model/ElementFlags.h"

#include <vector>

#include <wx/intl.h>

namespace Halvorn::PWCore {

// The owner supplies only the surface count and the outline test, so without one the amounts that
// depend on length remain. A side of shape 0 adds nothing; with both sides at 0 the result is a
// price of 0, not an empty optional.
std::optional<double> Bevel::MillingPrice(MillingPricing& pricing) const
{
    const MillingPrices& m = pricing.GetMillingPrices();
    const Element* owner = GetOwner();
    // Millimetres here; the division by 1000.0 in the formulas below turns them into metres. A
    // length of 2500000 micrometres becomes 2500 and is charged as 2.5 times the rate.
    const double length = GetMachinedEdgeLength() / 1000.0;
    const std::int32_t surfaces = owner ? static_cast<std::int32_t>(owner->GetShape().surfaces.size()) : 0;
    const bool ownerIsOutline = owner && owner->GetType() == ElementTypeNumber::Border;
    double p = 0;
    double preMilling = 0;
    const struct {
        std::int32_t shape, depth;
        bool back;
    } sides[] = {{GetFrontShape(), GetFrontDepth(), false}, {GetBackShape(), GetBackDepth(), true}};
    for (const auto& side : sides) {
        if (side.shape == 0)
            continue;
        double t = 0, perMetre = 0;
        if (side.shape < 100) {
            t = pricing.DepthFactor(1, side.shape * 1000, ToolKind::EdgeTool, side.depth, true);
            perMetre = m.KanteF;
        } else {
            // The radius in micrometres: shape 120 gives 12000 - 10000 = 2000, that is 2 mm. A
            // chamfer passes thousandths of a degree instead, 45 as 45000.
            t = pricing.DepthFactor(2, side.shape * 100 - 10000, ToolKind::EdgeTool, side.depth, true);
            perMetre = m.KanteR;
        }
        if (side.back || ownerIsOutline)
            preMilling += pricing.DepthFactor(2000, 5000, ToolKind::Cutter, side.depth, true);
        // The basis amount depends on neither length nor factor, and a second machined side adds
        // it again.
        p += perMetre * length * t / 1000.0 + surfaces * m.KanteBasis;
    }
    return p + length * m.KanteVorfraesen * preMilling / 1000.0;
}

std::vector<SideWork> Bevel::GetSideWork() const
{
    const Element* owner = GetOwner();
    // Only the owner's first piece is used, for both edges; front() requires that the owner
    // reports at least one.
    const SideWork ownerWork = owner ? owner->GetSideWork().front() : SideWork{this};
    std::vector<SideWork> pieces;
    for (const bool backEdge : {false, true}) {
        if ((backEdge ? GetBackShape() : GetFrontShape()) == 0)
            continue;
        // The comparison swaps the sides for a reversed owner: its front edge gives false != true,
        // so that piece lies on the back.
        pieces.push_back({ownerWork.bounds, backEdge != ownerWork.back, ownerWork.afterFinishing,
                          ownerWork.afterFinishingOnCoatingValue, true});
    }
    return pieces;
}

PriceShare Bevel::GetPriceShare() const
{
    return {PriceCategory::EdgeMachining, PriceCategory::EdgeMachining};
}

PriceLineText Bevel::GetPriceLineText(std::int32_t panelThickness) const
{
    const Element* owner = GetOwner();
    const LengthUnit unit = PriceLineUnit(owner ? *owner : static_cast<const Element&>(*this));
    const auto side = [unit](std::int32_t shape, std::int32_t depth) {
        if (shape > 99)
            return wxString::Format(wxGetTranslation(L"Radius %.1fmm"), (shape - 100) / 10.0);
        return wxString::Format(wxGetTranslation(L"Fase %d° / Tiefe: %s"), shape, FormatLength(unit, depth, true));
    };
    wxString text;
    if (GetFrontShape() != 0)
        text = wxGetTranslation(L"Vordere Kante: ") + side(GetFrontShape(), GetFrontDepth());
    if (GetBackShape() != 0)
        text += (text.empty() ? wxString() : wxString("\n")) + wxGetTranslation(L"Hintere Kante: ") +
                side(GetBackShape(), GetBackDepth());
    // The cast drops fractions of a micrometre before the length is formatted.
    return {wxGetTranslation(L"Kantenb."),
            text + wxString::Format(wxGetTranslation(L" / Länge: %s"),
                                    FormatLength(unit, static_cast<std::int32_t>(GetMachinedEdgeLength()), true))};
}

} // namespace Halvorn::PWCore
