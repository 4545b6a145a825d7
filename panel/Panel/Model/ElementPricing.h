// What an element's price asks of the milling price calculation, and where
// its line of the price sheet goes. Every element type prices itself against
// MillingPricing (Element::MillingPrice) and names its own line
// (Element::GetPriceShare, Element::GetPriceLineText); the calculation knows
// no element type. Money is in currency units, lengths in micrometres.
#pragma once

#include "Geometry/Point.h"
#include "Other/LengthUnits.h"

#include <cstdint>

#include <wx/string.h>

// The milling price table: prices per metre or per feature, and factors
// (file value / 1000 without the price factor).
struct MillingPrices {
    double Rahmen = 0, Bohrung = 0, DBohrung = 0, Schlitzkreis = 0, Senkung = 0, Gewinde = 0, RechtDurch = 0;
    double Planflaeche = 0, PlanflaecheRand = 0;
    double PlanflaecheFlaeche = 0; // factor
    double Gravur = 0;
    double RahmenBasis = 0, BohrungBasis = 0, GewindeBasis = 0, DBohrungBasis = 0, SchlitzkreisBasis = 0;
    double RechtDurchBasis = 0, PlanflaecheBasis = 0, GravurBasis = 0;
    double ZwPlanenFaktor = 1;        // factor
    double PlanflaecheRundFaktor = 0; // factor
    double Freikontur = 0, FreikonturBasis = 0;
    double KanteBasis = 0, KanteF = 0, KanteR = 0, KanteVorfraesen = 0;
    std::int32_t RechtDurchGrenzD = 0;                                                         // micrometres
    double MultiSchrittFaktor = 0.7, MultiSchrittFaktorGravur = 1, MultiSchrittFaktorFase = 1; // factors
};

namespace Halvorn::PWCore {

class Element;
class ToolTable;

// The price categories, the index of the calculation's category sums and
// counts.
namespace PriceCategory {
inline constexpr int Material = 0, Engravings = 1, ColourInfill = 2, ToolChanges = 3, Other = 4, InfillRow = 5,
                     MultiColourRow = 6, Printing = 7, PrintingByArea = 8, PrintingBase = 9, ReverseSide = 10,
                     AfterFinishing = 11, SpecialProcessings = 12, Through = 13, Pockets = 14, Threads = 15,
                     Countersinks = 16, Bolts = 17, Outline = 18, EdgeMachining = 19;
} // namespace PriceCategory

// Where an element's line counts: the category whose sum takes the line's
// amount, the category whose count takes the line, each -1 for none, and
// whether the line counts as an engraving filled with colour as well.
struct PriceShare {
    int sumCategory = -1;
    int countCategory = -1;
    bool colourInfill = false;
};

// One piece of an element's work as the completion of the price charges it:
// the element whose bounds it takes, whether it lies on the back of the
// panel, whether it is milled after the surface finishing, whether that
// counts on a material that only has a coating value as well as on a coated
// one, and whether lying on the back makes it work on the back.
struct SideWork {
    const Element* bounds = nullptr;
    bool back = false;
    bool afterFinishing = false;
    bool afterFinishingOnCoatingValue = true;
    bool backIsBackSideWork = true;
};

// The name and the description of an element's line.
struct PriceLineText {
    wxString name;
    wxString description;
};

// The milling price calculation as an element's price sees it.
class MillingPricing {
public:
    // The multi-pass factor of a milled feature of the depth with the first
    // tool of the kinds and diameters (recorded as used); 1 within the
    // tool's per-pass limit (for through cuts when through).
    virtual double DepthFactor(std::int32_t minimum, std::int32_t maximum, std::int32_t kinds, std::int32_t depth,
                               bool through) = 0;
    // The price of an engraved path of the length and bounding size with an
    // engraving tool of the diameter; a filled one adds to the infill sums.
    virtual double EngravePrice(std::int32_t length, const Halvorn::Point<long, 3u>& size, std::int32_t toolDiameter,
                                bool filled) = 0;
    // The milling price table of the price base.
    virtual const MillingPrices& GetMillingPrices() const = 0;
    // The price factor of the price base.
    virtual double GetPriceFactor() const = 0;
    // The panel's thickness.
    virtual std::int32_t GetPanelThickness() const = 0;
    // Whether the panel is of customer material.
    virtual bool IsCustomerMaterial() const = 0;
    // The panel's tool table.
    virtual const ToolTable& GetTools() const = 0;
    // Notes that the panel is to be printed.
    virtual void RequestPrint() = 0;
    // Notes an engraving colour as used.
    virtual void AddUsedColour(std::int32_t colour) = 0;

protected:
    ~MillingPricing() = default;
};

// The unit an element's price line writes its lengths in: the element's own,
// else its panel's, else millimetres.
LengthUnit PriceLineUnit(const Element& element);

// Whether an engraving in the colour is filled with colour: the colour is 0
// or more and the panel's or the element's own engraving setting is 1.
bool IsEngravingFilled(const Element& element, std::int32_t colour);

// The file name without folder and extension, as a price line names a file.
wxString PriceLineFileName(const wxString& path);

} // namespace Halvorn::PWCore
