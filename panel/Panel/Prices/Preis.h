// The price calculation of a panel: TPreis, the abstract base, prices with
// the values of a price base ("Preise.ini"), writes the HTML price sheet with
// the price base's header and footer lines, prices the material, rounds and
// sums every row, keeps the quantity brackets and completes the sheet;
// TPreisFraes, the calculation of a panel that is milled, engraved and
// printed, lets each element price itself against it (MillingPricing) and
// writes the element's line.
//
// One calculation serves one price request (Platte::CalculatePrice): it is
// constructed, fed every element, completed, read and destroyed. Without an
// HTML target it computes the same prices and sums and writes no text. Money
// is in currency units; lengths in micrometres. Each calculation prices with
// the price base values it is handed (those of its panel's configuration
// folder, PriceBaseValues::Of), which it only reads.
#pragma once

#include "Geometry/Point.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementPricing.h"
#include "Panel/Prices/PriceBaseValues.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <wx/string.h>

namespace Halvorn {
class IniFile;
}

namespace Halvorn::PWCore {

class ElementPanel;
class ToolTable;

// One quantity bracket: from this quantity on, this unit price.
struct QuantityPrice {
    std::int32_t quantity = 0;
    double unitPrice = 0;
    double rebate = 0; // percent
};

// The bounds of work on one side: the largest and the smallest point, empty
// at the start.
struct WorkBox {
    Halvorn::Point<long, 3u> max{-2147483647, -2147483647};
    Halvorn::Point<long, 3u> min{2147483647, 2147483647};

    // Grows the box by the rectangle of the two corners.
    void Join(const Halvorn::Point<long, 3u>& lower, const Halvorn::Point<long, 3u>& upper);
};

// A copy of the text with "&", "<" and ">" written as entities and every line
// feed as "<BR>".
wxString EscapeHtml(const wxString& text);

class TPreis {
public:
    // Writes the head of the sheet (with an HTML target; the header lines
    // of sheetBase, none without it), the preparation row and, unless the
    // panel is of customer material, the material row, or, for customer
    // material that is coated, the powder-coating row, all at the prices of
    // values, which must outlive the calculation. sheetBase is the price
    // base read for the sheet (PriceBaseValues::Open), whose header and
    // footer lines the sheet shows. The HTML target is not owned and may be
    // null.
    TPreis(ElementPanel& panel, wxString* htmlTarget, const PriceBaseValues& values,
           std::unique_ptr<Halvorn::IniFile> sheetBase, const wxString& fileName);
    TPreis(const TPreis&) = delete;
    TPreis& operator=(const TPreis&) = delete;
    // Frees the sheet's price base.
    virtual ~TPreis();

    // Prices one element and writes its row; the price goes to price when
    // given.
    virtual void AddElement(const Element& element, double* price) = 0;
    // The printing of the panel, with or without white underprint.
    virtual void AddPrint(bool whiteUnderprint);
    // The colour infill of the engravings and the multi-colour surcharge;
    // gives their sum (category 2).
    virtual double AddInfillAndMultiColour();
    // The estimated weight in hundredths of a gram.
    virtual void SetWeight(std::int32_t weight);
    // The panel-wide charges, the quantity brackets and, with an HTML
    // target, the rest of the sheet.
    virtual void FinishPriceSheet();

    // Appends one table row (with an HTML target) and adds the price rounded
    // to cents, halves away from zero, to PriceTotal; gives that amount, 0 for
    // a price of 0 or less. A negative price shows "----" and the currency.
    // Only the description is escaped.
    double AddTableRow(const wxString& type, const Halvorn::Point<long, 3u>* position, const wxString& description,
                       double price);
    // The text and a line feed into the HTML target; nothing without one.
    void WriteHtmlLine(const wxString& text);
    // The special colour numbers of the outline's material colour and of
    // the infill colours used.
    std::set<std::int32_t> CollectSpecialColors() const;
    // The row of one priced element, its category, the side bookkeeping and
    // then the element's active edge machining (through AddElement).
    void AddElementLine(const Element& element, double price);

    // Rebuilds QuantityPrices from the applicable discount table and
    // PriceTotal; the number of steps examined.
    std::int32_t BuildQuantityPrices();
    // The quantity table into the HTML target; nothing without one.
    void WriteQuantityTable();
    // "1=0", then "<quantity>=<rebate x 1000>" per bracket and
    // "<on-request quantity>=*" when there is one, one per line.
    wxString RebateTableText() const;

    // The price base values the calculation prices with.
    const PriceBaseValues& GetPriceBaseValues() const { return values_; }

    double PriceTotal = 0;
    std::vector<QuantityPrice> QuantityPrices;
    bool BackSideWork = false;
    bool FrontAfterFinish = false;
    bool BackAfterFinish = false;
    std::array<double, 20> CategorySums{};
    std::map<wxString, double> SpecialProcessingSums;
    std::array<std::int32_t, 20> CategoryCounts{};
    std::map<wxString, std::int32_t> SpecialProcessingCounts;
    WorkBox FrontAfterFinishBox;
    WorkBox BackAfterFinishBox;
    std::map<std::int32_t, std::int32_t> TypeCounts;
    bool PrintRequested = false;
    Halvorn::Point<long, 3u> PrintSize;
    wxString* HtmlTarget = nullptr;
    wxString TableText;
    double InfillLengthSum = 0;
    double InfillAreaSum = 0;
    std::int32_t PanelThickness = 0;
    std::int32_t PanelWeight = -1;
    bool CustomerMaterial = false;
    ElementPanel* PricedPanel = nullptr;
    // The price base read for the sheet's header and footer lines; may be
    // null, then the sheet has none.
    std::unique_ptr<Halvorn::IniFile> PriceBase;
    std::set<std::int32_t> UsedTools;
    std::set<std::int32_t> UsedColours;
    std::int32_t UnitSystem = 0;

private:
    const PriceBaseValues& values_;

    void WriteHead(const wxString& fileName);
    void AddMaterialRows(bool coated);
    // The discount table and on-request quantity that apply.
    const std::vector<DiscountStep>& Discounts() const;
    std::int32_t OnRequest() const;
    void AddSideWork(const Element& element);
    void AddAfterFinishRow();
    void AddSpecialProcessings(std::vector<wxString>& perOrderNotices);
    void WriteSummary(const std::vector<wxString>& perOrderNotices);
};

class TPreisFraes : public TPreis, public MillingPricing {
public:
    // The base's construction. The tool table is borrowed, and so are the
    // values.
    TPreisFraes(ElementPanel& panel, wxString* htmlTarget, const ToolTable& tools, const PriceBaseValues& values,
                std::unique_ptr<Halvorn::IniFile> sheetBase, const wxString& fileName);

    // Help elements are skipped (no row), and so is every element that
    // gives no price of its own (Element::MillingPrice: a group, the
    // outline of a panel of customer material, a text engraving whose font
    // draws none of its characters). Every other element is priced by
    // itself and handed to AddElementLine. Throws the tool table's
    // Halvorn::NotAvailableError when a countersink finds no cutter or the
    // table is empty.
    void AddElement(const Element& element, double* price) override;
    // The multi-pass factor of a milled feature: 1 when the depth is within
    // the per-pass limit of the first tool of the kinds and diameters (tool
    // 0 when none fits; the tool is recorded in UsedTools), else 1 + n x the
    // kinds' extra factor, n the passes beyond the first, ceil((depth -
    // limit) / step), 1 for a tool without a positive step. The limit is
    // MaxDurchbruchTiefe for through cuts, else MaxEintauchTiefe, the step
    // MaxEintauchTiefe.
    double DepthFactor(std::int32_t minimum, std::int32_t maximum, std::int32_t kinds, std::int32_t depth,
                       bool through) override;
    // The price of an engraved path of the length and bounding size with an
    // engraving tool of the diameter; a filled one adds its infill shares to
    // InfillLengthSum and InfillAreaSum.
    double EngravePrice(std::int32_t length, const Halvorn::Point<long, 3u>& size, std::int32_t toolDiameter,
                        bool filled) override;
    // The milling price table of the values.
    const MillingPrices& GetMillingPrices() const override;
    // The price factor of the values.
    double GetPriceFactor() const override;
    // PanelThickness.
    std::int32_t GetPanelThickness() const override { return PanelThickness; }
    // CustomerMaterial.
    bool IsCustomerMaterial() const override { return CustomerMaterial; }
    // The tool table the calculation was given.
    const ToolTable& GetTools() const override { return tools_; }
    // Sets PrintRequested.
    void RequestPrint() override { PrintRequested = true; }
    // Inserts the colour into UsedColours.
    void AddUsedColour(std::int32_t colour) override { UsedColours.insert(colour); }
    // The notice of the special colours of the panel, right after the head.
    void AppendSpecialColorNotice();

private:
    const ToolTable& tools_;
};

} // namespace Halvorn::PWCore
