// The quantity discounts of the price calculation: the discount table that
// applies, the quantity brackets, the quantity table of the sheet
// and the rebate text that the ordering program reads.
#include "Panel/Prices/Preis.h"

#include "Other/Money.h"

#include <cmath>

#include <wx/intl.h>

namespace Halvorn::PWCore {

// The reference leads into values_, so nothing is copied. CustomerMaterial is read anew at each
// call: it must be settled before BuildQuantityPrices and stay the same until the table and the
// rebate text are written, or the brackets of one table meet the on-request quantity of the other.
const std::vector<DiscountStep>& TPreis::Discounts() const
{
    return CustomerMaterial ? values_.customerMaterialDiscounts : values_.standardDiscounts;
}

std::int32_t TPreis::OnRequest() const
{
    return CustomerMaterial ? values_.customerMaterialOnRequest : values_.standardOnRequest;
}

// PriceTotal must be final before this runs, as the bracket prices are worked out from it once and
// stored. WriteQuantityTable and RebateTableText read the stored brackets.
std::int32_t TPreis::BuildQuantityPrices()
{
    QuantityPrices.clear();
    // Quantity 1 is the undiscounted price, so a bracket has to start above it, and each further
    // one above the bracket before. Steps of 5, 3, 0 and 10 leave the brackets 5 and 10.
    std::int32_t last = 1;
    const std::vector<DiscountStep>& steps = Discounts();
    // The unit price of a bracket in whole cents, halves away from zero,
    // worked out on the cents of the total: 95 % of 17,30 is 16,44, as the
    // ordering program charges it, not the 16,43 that the binary fraction
    // of 16,435 rounds to.
    const long long cents = std::llround(PriceTotal * 100);
    for (const DiscountStep& step : steps) {
        if (step.quantity <= last)
            continue;
        // The product is formed in whole numbers and divided afterwards: 1730 * 95 = 164350, and
        // 1643.5 is exact in a double, so llround gives 1644.
        const double rebated = std::llround(double(cents * (100 - step.rebate)) / 100.0) / 100.0;
        QuantityPrices.push_back({step.quantity, rebated, double(step.rebate)});
        last = step.quantity;
    }
    // This counts the steps of the table, including those skipped above, so it can exceed the size
    // of QuantityPrices.
    return static_cast<std::int32_t>(steps.size());
}

void TPreis::WriteQuantityTable()
{
    if (!HtmlTarget)
        return;
    const std::int32_t onRequest = OnRequest();
    const std::int32_t tax = values_.tax;
    struct Column {
        wxString quantity, price, rebate;
        bool header = false;
    };
    std::vector<Column> columns;
    columns.push_back(
        {wxGetTranslation(L"Menge"),
         wxGetTranslation(L"Preis") + (tax > 0 ? wxGetTranslation(L" netto<BR>Preis inkl. USt.") : wxString()),
         wxGetTranslation(L"Rabatt"), true});
    for (std::size_t i = 0; i < QuantityPrices.size(); ++i) {
        const QuantityPrice& bracket = QuantityPrices[i];
        Column column;
        // A bracket ends one below the start of the next, and the last one ends one below the
        // on-request quantity. Brackets 5, 10 and 25 with 50 on request give 5-9, 10-24, 25-49 and
        // then the column from 50.
        const bool last = i + 1 == QuantityPrices.size();
        // A last bracket without an on-request quantity has no upper bound.
        if (last && onRequest <= 0)
            column.quantity = wxString::Format(wxGetTranslation(L"ab %d Stück"), bracket.quantity);
        else
            column.quantity = wxString::Format(wxGetTranslation(L"%d-%d Stück"), bracket.quantity,
                                               (last ? onRequest : QuantityPrices[i + 1].quantity) - 1);
        column.price = FormatCurrency(bracket.unitPrice, values_.currencyText, true);
        // The tax is in 1/1000 percent: 19000 / 1000.0 / 100.0 + 1 is 1.19. The gross price starts
        // from the bracket's net price already rounded to cents.
        if (tax > 0)
            column.price +=
                "<BR>" + FormatCurrency(bracket.unitPrice * (tax / 1000.0 / 100.0 + 1), values_.currencyText, true);
        column.rebate = wxString::Format("%.1f%%", bracket.rebate);
        columns.push_back(column);
    }
    if (onRequest != 0)
        columns.push_back({wxString::Format(wxGetTranslation(L"ab %d Stück"), onRequest),
                           wxGetTranslation(L"auf Anfrage"), wxString()});

    WriteHtmlLine("<p><table border=\"1\" cellpadding=\"5\" cellspacing=\"0\">");
    wxString quantityRow = "  <tr>", rebateRow = "  <tr>", priceRow = "  <tr>";
    for (const Column& column : columns) {
        quantityRow += wxString::Format("<td><strong>%s</strong></td>", column.quantity);
        // An empty rebate marks the on-request column. Its cell spans the rebate row and the price
        // row below, so it adds nothing to priceRow; a cell there would stick out beyond the
        // table. This relies on the rebate row being written before the price row.
        if (!column.rebate.empty()) {
            const wxString attribute = column.header ? wxString() : wxString("align=\"right\"");
            const wxString open = column.header ? wxString("<strong>") : wxString();
            const wxString close = column.header ? wxString("</strong>") : wxString();
            rebateRow += wxString::Format("<td %s>%s%s%s</td>", attribute, open, column.rebate, close);
            priceRow += wxString::Format("<td %s>%s%s%s</td>", attribute, open, column.price, close);
        } else {
            rebateRow += wxString::Format("<td rowspan=\"2\" align=\"center\">%s</td>", column.price);
        }
    }
    WriteHtmlLine(quantityRow + "</tr>");
    WriteHtmlLine(rebateRow + "</tr>");
    WriteHtmlLine(priceRow + "</tr>");
    WriteHtmlLine("</table></p>");
}

// Each line is quantity=rebate in 1/1000 percent, with * for on request. Brackets 5 at 5 % and 10
// at 10 % with 50 on request give 1=0, 5=5000, 10=10000 and 50=*. The line break precedes each
// added line, so the text does not end with one.
wxString TPreis::RebateTableText() const
{
    wxString text = "1=0";
    for (const QuantityPrice& bracket : QuantityPrices)
        text += wxString::Format("\n%d=%ld", bracket.quantity, std::lround(bracket.rebate * 1000));
    if (const std::int32_t onRequest = OnRequest(); onRequest > 0)
        text += wxString::Format("\n%d=*", onRequest);
    return text;
}

} // namespace Halvorn::PWCore
