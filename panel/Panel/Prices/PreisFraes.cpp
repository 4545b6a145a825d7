// The milling price calculation: the milling price table, the multi-pass
// factors and the price of every element type.
#include "Panel/Prices/Preis.h"

#include "IO/ToolTable.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/DXFContour.h"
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
#include "Panel/Objects/HPGLFile.h"
#include "Panel/Prices/PriceSettings.h"
#include "Paths/PathQueries.h"
#include "Support/IniFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Halvorn::PWCore {

namespace {

constexpr double Pi = std::numbers::pi;

// The milling price table in the order it is read; prices carry the price
// factor, factors do not.
struct MillingKey {
    const char* section;
    const char* key;
    double MillingPrices::*value;
    std::int32_t defaultValue;
    bool price;
};
const MillingKey MillingKeys[] = {
    {"Price", "Rahmen", &MillingPrices::Rahmen, 0, true},
    {"Price", "Bohrung", &MillingPrices::Bohrung, 0, true},
    {"Price", "D-Bohrung", &MillingPrices::DBohrung, 0, true},
    {"Price", "Schlitzkreis", &MillingPrices::Schlitzkreis, 0, true},
    {"Price", "Senkung", &MillingPrices::Senkung, 0, true},
    {"Price", "Gewinde", &MillingPrices::Gewinde, 0, true},
    {"Price", "RechtDurch", &MillingPrices::RechtDurch, 0, true},
    {"Price", "Planflaeche", &MillingPrices::Planflaeche, 0, true},
    {"Price", "PlanflaecheRand", &MillingPrices::PlanflaecheRand, 0, true},
    {"Price", "PlanflaecheFlaeche", &MillingPrices::PlanflaecheFlaeche, 0, false},
    {"Price", "Gravur", &MillingPrices::Gravur, 0, true},
    {"Price", "RahmenBasis", &MillingPrices::RahmenBasis, 0, true},
    {"Price", "BohrungBasis", &MillingPrices::BohrungBasis, 0, true},
    {"Price", "GewindeBasis", &MillingPrices::GewindeBasis, 0, true},
    {"Price", "D-BohrungBasis", &MillingPrices::DBohrungBasis, 0, true},
    {"Price", "SchlitzkreisBasis", &MillingPrices::SchlitzkreisBasis, 0, true},
    {"Price", "RechtDurchBasis", &MillingPrices::RechtDurchBasis, 0, true},
    {"Price", "PlanflaecheBasis", &MillingPrices::PlanflaecheBasis, 0, true},
    {"Price", "GravurBasis", &MillingPrices::GravurBasis, 0, true},
    {"Price", "ZwPlanenFaktor", &MillingPrices::ZwPlanenFaktor, 1000, false},
    {"Price", "PlanflaecheRundFaktor", &MillingPrices::PlanflaecheRundFaktor, 0, false},
    {"Price", "Freikontur", &MillingPrices::Freikontur, 0, true},
    {"Price", "FreikonturBasis", &MillingPrices::FreikonturBasis, 0, true},
    {"Price", "KanteBasis", &MillingPrices::KanteBasis, 0, true},
    {"Price", "KanteF", &MillingPrices::KanteF, 0, true},
    {"Price", "KanteR", &MillingPrices::KanteR, 0, true},
    {"Price", "KanteVorfraesen", &MillingPrices::KanteVorfraesen, 0, true},
    {"Parameter", "MultiSchrittFaktor", &MillingPrices::MultiSchrittFaktor, 700, false},
    {"Parameter", "MultiSchrittFaktorGravur", &MillingPrices::MultiSchrittFaktorGravur, 1000, false},
    {"Parameter", "MultiSchrittFaktorFase", &MillingPrices::MultiSchrittFaktorFase, 1000, false},
};

const MillingPrices& Table()
{
    return SharedPriceSettings().milling;
}

// The passes beyond the first: ceil((depth - limit) / step) for a positive
// step, else 1; depth is above limit.
std::int32_t ExtraPasses(std::int32_t depth, std::int32_t limit, std::int32_t step)
{
    if (step <= 0)
        return 1;
    const long long excess = static_cast<long long>(depth) - limit;
    return static_cast<std::int32_t>((excess + step - 1) / step);
}

} // namespace

TPreisFraes::TPreisFraes(ElementPanel& panel, wxString* htmlTarget, const ToolTable& tools,
                         const wxString& priceBaseName, const wxString& fileName)
    : TPreis(panel, htmlTarget, priceBaseName, fileName), tools_(tools)
{
    PrintRequested = false;
    if (!PriceBasePending)
        return;
    TPreisSharedSettings& shared = SharedPriceSettings();
    for (const MillingKey& entry : MillingKeys) {
        const std::int32_t value = PriceBase->GetInt(entry.section, entry.key, entry.defaultValue);
        shared.milling.*entry.value = value / 1000.0 * (entry.price ? shared.priceFactor : 1.0);
    }
    shared.milling.RechtDurchGrenzD = PriceBase->GetInt("Parameter", "RechtDurchGrenzD", 0);
}

double TPreisFraes::DepthFactor(std::int32_t minimum, std::int32_t maximum, std::int32_t kinds, std::int32_t depth,
                                bool through)
{
    std::int32_t t = tools_.FindTool(minimum, maximum, kinds, -1);
    if (t < 0)
        t = 0;
    UsedTools.insert(t);
    const ToolInfo& tool = tools_.GetTool(t);
    const std::int32_t limit = through ? tool.MaxDurchbruchTiefe : tool.MaxEintauchTiefe;
    if (depth <= limit)
        return 1;
    const double k = (kinds & ToolKind::Engraver)   ? Table().MultiSchrittFaktorGravur
                     : (kinds & ToolKind::EdgeTool) ? Table().MultiSchrittFaktorFase
                                                    : Table().MultiSchrittFaktor;
    return 1 + ExtraPasses(depth, limit, tool.MaxEintauchTiefe) * k;
}

const MillingPrices& TPreisFraes::GetMillingPrices() const
{
    return Table();
}

double TPreisFraes::GetPriceFactor() const
{
    return SharedPriceSettings().priceFactor;
}

double TPreisFraes::EngravePrice(std::int32_t length, const Halvorn::Point<long, 3u>& size, std::int32_t toolDiameter,
                                 bool filled)
{
    std::int32_t t = tools_.FindTool(toolDiameter, toolDiameter, ToolKind::Engraver, -1);
    if (t < 0)
        t = 0;
    UsedTools.insert(t);
    const ToolInfo& tool = tools_.GetTool(t);
    // The engraving depth is 0.4 mm.
    double e = 1;
    if (tool.MaxDurchbruchTiefe < 400)
        e += ExtraPasses(400, tool.MaxDurchbruchTiefe, tool.MaxEintauchTiefe) * Table().MultiSchrittFaktorGravur;
    if (filled) {
        const double millimetres = std::round(length / 1000.0);
        const double area = (size.x / 10000.0) * (size.y / 10000.0);
        double weighted = millimetres;
        if (toolDiameter > 900)
            weighted = std::trunc(weighted * 1.5);
        if (toolDiameter > 1900)
            weighted = std::trunc(weighted * 1.5);
        double share = 1;
        if (size.y > 0) {
            const double ratio = static_cast<double>(size.x) / static_cast<double>(size.y);
            if (ratio <= 10 && ratio >= 0.1) {
                const double coverage = (toolDiameter * millimetres / 100000.0) / area;
                if (coverage > 0.75)
                    share = 0.15;
                else if (coverage < 0.5)
                    share = 0.65;
                else
                    share = (0.75 - coverage) * 4 * 0.5 + 0.15;
            }
        }
        InfillLengthSum += weighted * share;
        InfillAreaSum += (1 - share) * std::sqrt(area);
    }
    return length / 1000000.0 * Table().Gravur * e + Table().GravurBasis;
}

void TPreisFraes::AddElement(const Element& element, double* price)
{
    if (price)
        *price = 0;
    if (element.GetFlags() & ElementFlags::HelpElement)
        return;
    double p = 0;
    switch (element.GetType()) {
    case ElementTypeNumber::DXFContour:
        p = ContourPrice(element);
        break;
    case ElementTypeNumber::Bolt:
        p = BoltPrice(element);
        break;
    case ElementTypeNumber::GraphItem:
        PrintRequested = true;
        break;
    case ElementTypeNumber::Bevel:
        p = BevelPrice(element);
        break;
    default: {
        const std::optional<double> own = element.MillingPrice(*this);
        if (!own)
            return;
        p = *own;
        break;
    }
    }
    if (price)
        *price = p;
    AddElementLine(element, p);
}

double TPreisFraes::ContourPrice(const Element& element)
{
    const auto& contour = static_cast<const DXFContour&>(element);
    const MillingPrices& m = Table();
    const bool pocket = contour.AsCavity;
    const std::int32_t tool = element.GetToolDiameter();
    const double s = contour.ScaleFactor / 1000.0;
    const double t = DepthFactor(tool, tool, ToolKind::Cutter, pocket ? contour.Depth : PanelThickness, !pocket);
    const hvnContour::ContourSums sums =
        contour.File ? contour.File->GetContourSums(pocket) : hvnContour::ContourSums();
    const double length = sums.length * s;
    const double area = sums.area * s * s;
    double p = sums.count * m.FreikonturBasis;
    if (pocket) {
        const std::int32_t t3 = std::max(tool, 3000);
        const double v = DepthFactor(t3, t3, ToolKind::Cutter, contour.Depth, false);
        const double areaFactor = tool > 0 ? std::min(10000.0 / tool, m.PlanflaecheFlaeche) : m.PlanflaecheFlaeche;
        p += length * m.PlanflaecheRand / 1000.0 * t + areaFactor * area * 0.1 * m.Planflaeche / 1000.0 * v;
    } else {
        p += length * m.Freikontur / 1000.0 * t;
    }
    return p;
}

double TPreisFraes::BoltPrice(const Element& element)
{
    const auto& bolt = static_cast<const Bolt&>(element);
    const CBoltList& catalogue = GetBoltList();
    const BoltInfo* info = catalogue.GetBolt(bolt.GetBoltId());
    const BoltType* type = info ? catalogue.GetSpecBoltType(info->Type) : nullptr;
    // A bolt the catalogue does not hold cannot be priced (the lookups log).
    if (!type)
        return 0;
    const MillingPrices& m = Table();
    double p = type->Price / 1000.0 * SharedPriceSettings().priceFactor;
    if (bolt.UsesDepthOffset() && bolt.GetDepthOffset() != 0) {
        const double l = DepthFactor(2400, 2400, ToolKind::Cutter, bolt.GetDepthOffset(), false);
        const double plate = info->PlateDiameter;
        p +=
            (plate / 1000.0 * Pi * m.PlanflaecheRand + Pi * std::pow(plate / 2000.0, 2) * m.Planflaeche / 2400 * 1000) /
            1000.0 * (l * m.PlanflaecheRundFaktor);
    }
    return p;
}

double TPreisFraes::BevelPrice(const Element& element)
{
    const auto& bevel = static_cast<const Bevel&>(element);
    const MillingPrices& m = Table();
    const Element* owner = bevel.GetOwner();
    const double length = bevel.GetMachinedEdgeLength() / 1000.0;
    const std::int32_t surfaces = owner ? static_cast<std::int32_t>(owner->GetShape().surfaces.size()) : 0;
    const bool ownerIsOutline = owner && owner->GetType() == ElementTypeNumber::Border;
    double p = 0;
    double preMilling = 0;
    const struct {
        std::int32_t shape, depth;
        bool back;
    } sides[] = {{bevel.GetFrontShape(), bevel.GetFrontDepth(), false},
                 {bevel.GetBackShape(), bevel.GetBackDepth(), true}};
    for (const auto& side : sides) {
        if (side.shape == 0)
            continue;
        double t = 0, perMetre = 0;
        if (side.shape < 100) {
            t = DepthFactor(1, side.shape * 1000, ToolKind::EdgeTool, side.depth, true);
            perMetre = m.KanteF;
        } else {
            t = DepthFactor(2, side.shape * 100 - 10000, ToolKind::EdgeTool, side.depth, true);
            perMetre = m.KanteR;
        }
        if (side.back || ownerIsOutline)
            preMilling += DepthFactor(2000, 5000, ToolKind::Cutter, side.depth, true);
        p += perMetre * length * t / 1000.0 + surfaces * m.KanteBasis;
    }
    return p + length * m.KanteVorfraesen * preMilling / 1000.0;
}

} // namespace Halvorn::PWCore
