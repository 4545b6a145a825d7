// The milling price calculation: the multi-pass factors and engraving prices
// the elements' own prices ask for, at the milling prices of its values, and
// the element's price handed to its line.
#include "Panel/Prices/Preis.h"

#include "IO/ToolTable.h"
#include "Support/IniFile.h"

#include <cmath>
#include <optional>
#include <utility>

namespace Halvorn::PWCore {

namespace {

// The passes beyond the first: ceil((depth - limit) / step) for a positive
// step, else 1; depth is above limit.
std::int32_t ExtraPasses(std::int32_t depth, std::int32_t limit, std::int32_t step)
{
    // This also keeps the division below from dividing by zero.
    if (step <= 0)
        return 1;
    // The sum is formed in 64 bits so that adding the step cannot overflow. Depth 5000, limit 3000
    // and step 1500 give (2000 + 1499) / 1500 = 2 passes.
    const long long excess = static_cast<long long>(depth) - limit;
    return static_cast<std::int32_t>((excess + step - 1) / step);
}

} // namespace

TPreisFraes::TPreisFraes(ElementPanel& panel, wxString* htmlTarget, const ToolTable& tools,
                         const PriceBaseValues& values, std::unique_ptr<Halvorn::IniFile> sheetBase,
                         const wxString& fileName)
    : TPreis(panel, htmlTarget, values, std::move(sheetBase), fileName), tools_(tools)
{
    PrintRequested = false;
}

// Elements reach this through the calculation that AddElement hands to their MillingPrice. The
// result multiplies a price: 1 for a single pass, more for each further one.
double TPreisFraes::DepthFactor(std::int32_t minimum, std::int32_t maximum, std::int32_t kinds, std::int32_t depth,
                                bool through)
{
    std::int32_t t = tools_.FindTool(minimum, maximum, kinds, -1);
    if (t < 0)
        t = 0;
    // The tool is noted before the depth is tested, so it counts as used for a single pass too.
    // Without a match, tool 0 stands in.
    UsedTools.insert(t);
    const ToolInfo& tool = tools_.GetTool(t);
    // The flag through changes just the depth of the first pass; the further passes go by
    // MaxEintauchTiefe in both cases.
    const std::int32_t limit = through ? tool.MaxDurchbruchTiefe : tool.MaxEintauchTiefe;
    if (depth <= limit)
        return 1;
    const MillingPrices& table = GetPriceBaseValues().milling;
    // The engraver bit is tested first and wins when the edge tool bit is set as well.
    const double k = (kinds & ToolKind::Engraver)   ? table.MultiSchrittFaktorGravur
                     : (kinds & ToolKind::EdgeTool) ? table.MultiSchrittFaktorFase
                                                    : table.MultiSchrittFaktor;
    // With limit 4000, MaxEintauchTiefe 2000, depth 7000 and k 0.7 there are 2 extra passes, and
    // the factor is 2.4.
    return 1 + ExtraPasses(depth, limit, tool.MaxEintauchTiefe) * k;
}

const MillingPrices& TPreisFraes::GetMillingPrices() const
{
    return GetPriceBaseValues().milling;
}

// The milling prices already carry this factor, so multiplying them by it again would count it
// twice.
double TPreisFraes::GetPriceFactor() const
{
    return GetPriceBaseValues().priceFactor;
}

// The price returned covers the engraved length alone. A filled engraving also adds to
// InfillLengthSum and InfillAreaSum, so a second call for the same element counts its infill
// twice.
double TPreisFraes::EngravePrice(std::int32_t length, const Halvorn::Point<long, 3u>& size, std::int32_t toolDiameter,
                                 bool filled)
{
    std::int32_t t = tools_.FindTool(toolDiameter, toolDiameter, ToolKind::Engraver, -1);
    if (t < 0)
        t = 0;
    UsedTools.insert(t);
    const ToolInfo& tool = tools_.GetTool(t);
    const MillingPrices& table = GetPriceBaseValues().milling;
    // The engraving depth is 0.4 mm.
    double e = 1;
    if (tool.MaxDurchbruchTiefe < 400)
        e += ExtraPasses(400, tool.MaxDurchbruchTiefe, tool.MaxEintauchTiefe) * table.MultiSchrittFaktorGravur;
    if (filled) {
        const double millimetres = std::round(length / 1000.0);
        // Sizes are in 1/1000 mm, so this is square centimetres: 50000 by 20000 gives 5 * 2 = 10.
        const double area = (size.x / 10000.0) * (size.y / 10000.0);
        double weighted = millimetres;
        // The two surcharges build on each other, each cut to whole millimetres: 101 mm with a
        // diameter of 2000 becomes 151 and then 226.
        if (toolDiameter > 900)
            weighted = std::trunc(weighted * 1.5);
        if (toolDiameter > 1900)
            weighted = std::trunc(weighted * 1.5);
        double share = 1;
        // A flat box, or one with sides beyond 10 to 1, keeps share 1 and its full length. The
        // tests also ensure that area is above zero where coverage divides by it.
        if (size.y > 0) {
            const double ratio = static_cast<double>(size.x) / static_cast<double>(size.y);
            if (ratio <= 10 && ratio >= 0.1) {
                // Coverage is the area swept by the tool over the area of the box. Diameter 1000
                // along 500 mm sweeps 5 square centimetres, which is 0.5 of a box of 10. Between
                // 0.5 and 0.75 the share falls evenly from 0.65 to 0.15, so it does not jump at
                // either limit.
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
    // Gravur is a price per metre and grows with the passes; GravurBasis is added once, whatever
    // the depth.
    return length / 1000000.0 * table.Gravur * e + table.GravurBasis;
}

void TPreisFraes::AddElement(const Element& element, double* price)
{
    // The price is cleared first, so a help element or one without a milling price reports 0 and
    // gets no line.
    if (price)
        *price = 0;
    if (element.GetFlags() & ElementFlags::HelpElement)
        return;
    const std::optional<double> p = element.MillingPrice(*this);
    if (!p)
        return;
    if (price)
        *price = *p;
    // The line rounds to cents, while the caller's price stays unrounded. AddElementLine calls
    // AddElement again for an active bevel with a null price, so the bevel's price is not part of
    // *price.
    AddElementLine(element, *p);
}

} // namespace Halvorn::PWCore
