// The price line of one element: its row of the price sheet with name and
// description, its price category, the sides of the panel that its work
// makes the completion charge, and then its edge machining.
#include "Panel/Prices/Preis.h"

#include "Other/LengthUnits.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/EngravedElement.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Elements/SlotCircle.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Objects/HPGLFile.h"

#include <cmath>
#include <utility>

#include <wx/filename.h>
#include <wx/intl.h>

namespace Halvorn::PWCore {

namespace {

// The name and the description of an element's line.
struct LineText {
    wxString name;
    wxString description;
};

// The unit the element's lengths are written in: its own, else its panel's,
// else millimetres.
LengthUnit UnitOf(const Element& element)
{
    if (element.GetUnitSystem() >= 0)
        return element.GetUnitSystem();
    const std::shared_ptr<ElementPanel> panel = element.GetPanel();
    return panel && panel->GetUnitSystem() >= 0 ? panel->GetUnitSystem() : UnitMillimeter;
}

bool IsReversed(const Element& element)
{
    return (element.GetFlags() & ElementFlags::ReverseSide) != 0;
}

// The file name without folder and extension.
wxString BareName(const wxString& path)
{
    return wxFileName(path).GetName();
}

// Whether a produced engraving is to be filled with colour: the
// engraving's own rule.
bool FillsWithColour(const Element& element)
{
    const auto* engraving = dynamic_cast<const EngravedElement*>(&element);
    return engraving && engraving->IsColorFilled();
}

wxString BevelText(const Bevel& bevel)
{
    const Element* owner = bevel.GetOwner();
    const LengthUnit unit = UnitOf(owner ? *owner : static_cast<const Element&>(bevel));
    const auto side = [unit](std::int32_t shape, std::int32_t depth) {
        if (shape > 99)
            return wxString::Format(wxGetTranslation(L"Radius %.1fmm"), (shape - 100) / 10.0);
        return wxString::Format(wxGetTranslation(L"Fase %d° / Tiefe: %s"), shape, FormatLength(unit, depth, true));
    };
    wxString text;
    if (bevel.GetFrontShape() != 0)
        text = wxGetTranslation(L"Vordere Kante: ") + side(bevel.GetFrontShape(), bevel.GetFrontDepth());
    if (bevel.GetBackShape() != 0)
        text += (text.empty() ? wxString() : wxString("\n")) + wxGetTranslation(L"Hintere Kante: ") +
                side(bevel.GetBackShape(), bevel.GetBackDepth());
    return text + wxString::Format(wxGetTranslation(L" / Länge: %s"),
                                   FormatLength(unit, static_cast<std::int32_t>(bevel.GetMachinedEdgeLength()), true));
}

// The price category of an element's line (-1 none) and whether its count
// takes the line: an engraving without text or without HPGL file is not
// counted.
std::pair<int, bool> CategoryOf(const Element& element)
{
    switch (element.GetType()) {
    case ElementTypeNumber::DXFContour:
        return {static_cast<const DXFContour&>(element).AsCavity ? PriceCategory::Pockets : PriceCategory::Through,
                true};
    case ElementTypeNumber::Bolt:
        return {PriceCategory::Bolts, true};
    case ElementTypeNumber::GraphItem:
        return {PriceCategory::Printing, true};
    case ElementTypeNumber::Bevel:
        return {PriceCategory::EdgeMachining, true};
    default:
        return {-2, false};
    }
}

// Where the element's line counts and sums.
PriceShare ShareOf(const Element& element)
{
    const auto [category, counted] = CategoryOf(element);
    if (category == -2)
        return element.GetPriceShare();
    const std::uint32_t type = element.GetType();
    PriceShare share;
    // Printed graphics count and have no sum of their own.
    share.sumCategory = type == ElementTypeNumber::GraphItem ? -1 : category;
    if (counted) {
        const bool printedEngraving = IsEngravingType(type) && element.IsPrinted();
        share.countCategory = printedEngraving ? PriceCategory::Printing : category;
        share.colourInfill = IsEngravingType(type) && !printedEngraving && FillsWithColour(element);
    }
    return share;
}

LineText BoltLine(const Bolt& bolt)
{
    const CBoltList& catalogue = GetBoltList();
    const BoltInfo* info = catalogue.GetBolt(bolt.GetBoltId());
    const BoltType* type = info ? catalogue.GetSpecBoltType(info->Type) : nullptr;
    // A bolt the catalogue does not hold is named by its id.
    if (!type)
        return {bolt.GetBoltId(), wxString()};
    const BoltSystemInfo* system = catalogue.GetSystem(info->GetSystemId());
    return {type->Name.get(),
            wxString::Format(wxGetTranslation(L"Typ: %s / Gewinde: %s / Länge: %s"),
                             system ? system->Name.get() : wxString(), info->Name.get(),
                             FormatLength(info->InchUnit ? UnitInch : UnitMillimeter, bolt.GetLength(), true))};
}

LineText TextOf(const Element& element, std::int32_t thickness)
{
    const LengthUnit unit = UnitOf(element);
    const auto length = [unit](std::int32_t value) { return FormatLength(unit, value, true); };
    switch (element.GetType()) {
    case ElementTypeNumber::DXFContour: {
        const auto& contour = static_cast<const DXFContour&>(element);
        return {wxGetTranslation(L"Freikontur"),
                (contour.AsCavity ? wxGetTranslation(L"Planfläche (") : wxGetTranslation(L"Durchbruch (")) +
                    (contour.File ? BareName(contour.File->Name) : wxString()) + ")"};
    }
    case ElementTypeNumber::Bolt:
        return BoltLine(static_cast<const Bolt&>(element));
    case ElementTypeNumber::GraphItem: {
        const hvnGraphFile* file = static_cast<const GraphItem&>(element).File;
        return {wxGetTranslation(L"Druck-Element"),
                wxString::Format(wxGetTranslation(L"Datei: %s, Größe: %s x %s"),
                                 file ? BareName(file->Name) : wxString(),
                                 length(static_cast<std::int32_t>(element.GetSize().x)),
                                 length(static_cast<std::int32_t>(element.GetSize().y)))};
    }
    case ElementTypeNumber::Bevel:
        return {wxGetTranslation(L"Kantenb."), BevelText(static_cast<const Bevel&>(element))};
    default: {
        PriceLineText own = element.GetPriceLineText(thickness);
        return {own.name, own.description};
    }
    }
}

} // namespace

void TPreis::AddSideWork(const Element& element)
{
    const ElementPanel& panel = *PricedPanel;
    const bool coated = panel.IsMaterialCoated();
    const bool hasCoating = panel.HasMaterialCoating();
    const bool customer = panel.IsCustomerMaterial();
    const auto lower = [](const Element& e) {
        return Halvorn::Point<long, 3u>(e.GetPosition().x - e.GetRefOffset().x, e.GetPosition().y - e.GetRefOffset().y);
    };
    const auto upper = [&](const Element& e) {
        const Halvorn::Point<long, 3u> low = lower(e);
        return Halvorn::Point<long, 3u>(low.x + e.GetSize().x, low.y + e.GetSize().y);
    };
    const auto joinBox = [&](const Element& e, bool back) {
        (back ? BackAfterFinishBox : FrontAfterFinishBox).Join(lower(e), upper(e));
        (back ? BackAfterFinish : FrontAfterFinish) = true;
    };
    const bool afterwards = (element.GetFlags() & ElementFlags::MillAfterwards) != 0;
    const std::uint32_t type = element.GetType();

    if (type == ElementTypeNumber::Bevel) {
        const auto& bevel = static_cast<const Bevel&>(element);
        const Element* owner = bevel.GetOwner();
        const bool ownerReversed = owner && IsReversed(*owner);
        const bool finished = owner && (owner->GetFlags() & ElementFlags::MillAfterwards) &&
                              (coated || (owner->GetType() != ElementTypeNumber::Bolt && hasCoating)) && !customer;
        for (const bool backEdge : {false, true}) {
            if ((backEdge ? bevel.GetBackShape() : bevel.GetFrontShape()) == 0)
                continue;
            const bool onBack = backEdge != ownerReversed;
            // The edge runs along its owner's contours: the owner's bounds
            // are the edge machining's (it keeps no size of its own).
            if (finished)
                joinBox(*owner, onBack);
            else if (onBack)
                BackSideWork = true;
        }
        return;
    }
    if (type == ElementTypeNumber::Bolt && afterwards && !coated) {
        if (IsReversed(element) && !element.CanReverseSide())
            BackSideWork = true;
        return;
    }
    if (afterwards && (coated || hasCoating) && !customer) {
        joinBox(element, IsReversed(element));
        return;
    }
    if (IsReversed(element) && !(type == ElementTypeNumber::Bolt && element.CanReverseSide()))
        BackSideWork = true;
}

void TPreis::AddElementLine(const Element& element, double price)
{
    ++TypeCounts[static_cast<std::int32_t>(element.GetType())];
    AddSideWork(element);

    // The texts only for a sheet: without one the line is counted alone.
    const LineText line = HtmlTarget ? TextOf(element, PanelThickness) : LineText();
    const PriceShare share = ShareOf(element);
    const double rounded = std::round(price * 100.0) / 100.0;
    const Halvorn::Point<long, 3u> position = element.GetPosition();
    const double amount = AddTableRow(line.name, &position, line.description, rounded);

    if (share.countCategory >= 0)
        ++CategoryCounts[share.countCategory];
    if (share.colourInfill)
        ++CategoryCounts[PriceCategory::ColourInfill];
    if (amount != 0 && share.sumCategory >= 0)
        CategorySums[share.sumCategory] += amount;
    if (element.HasActiveBevel())
        AddElement(*element.GetBevel(), nullptr);
}

} // namespace Halvorn::PWCore
