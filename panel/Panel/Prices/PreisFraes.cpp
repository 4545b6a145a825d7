// The milling price calculation: the milling price table, the multi-pass
// factors and engraving prices the elements' own prices ask for, and the
// element's price handed to its line.
#include "Panel/Prices/Preis.h"

#include "IO/ToolTable.h"
#include "Panel/Prices/PriceSettings.h"
#include "Support/IniFile.h"

#include <cmath>
#include <optional>

namespace Halvorn::PWCore {

namespace {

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
    const std::optional<double> p = element.MillingPrice(*this);
    if (!p)
        return;
    if (price)
        *price = *p;
    AddElementLine(element, *p);
}

} // namespace Halvorn::PWCore
