// The quantity discounts of the price calculation: the two discount tables
// of the price base, the quantity brackets, the quantity table of the sheet
// and the rebate text that the ordering program reads.
#include "Panel/Prices/Preis.h"

#include "Other/Money.h"
#include "Panel/Prices/PriceSettings.h"
#include "Support/IniFile.h"

#include <cmath>

#include <wx/intl.h>

namespace Halvorn::PWCore {

namespace {

// The step number of a "Menge" key: the leading digits of its characters
// 6 to 10; 0 when there are none.
std::int32_t StepNumber(const wxString& key)
{
    const wxString digits = key.Mid(5, 5);
    std::int32_t number = 0;
    for (wxUniChar c : digits) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + static_cast<std::int32_t>(c.GetValue() - '0');
    }
    return number;
}

void LoadTable(const Halvorn::IniFile& ini, const wxString& section, std::vector<DiscountStep>& steps,
               std::int32_t& onRequest)
{
    wxArrayString keys;
    ini.GetKeys(section, keys);
    for (const wxString& key : keys) {
        if (!key.Contains("Menge"))
            continue;
        // A key without a step number names no step.
        const std::int32_t n = StepNumber(key);
        if (n <= 0)
            continue;
        if (steps.size() < static_cast<std::size_t>(n))
            steps.resize(static_cast<std::size_t>(n));
        steps[n - 1].quantity = ini.GetInt(section, wxString::Format("Menge%d", n), 1);
        steps[n - 1].rebate = ini.GetInt(section, wxString::Format("Rabatt%d", n), 0);
    }
    onRequest = ini.GetInt(section, "Anfrage", 0);
}

} // namespace

void TPreis::LoadDiscounts(const Halvorn::IniFile& priceBase)
{
    TPreisSharedSettings& shared = SharedPriceSettings();
    LoadTable(priceBase, "Discount", shared.standardDiscounts, shared.standardOnRequest);
    LoadTable(priceBase, "DiscountCustomMat", shared.customerMaterialDiscounts, shared.customerMaterialOnRequest);
}

const std::vector<DiscountStep>& TPreis::Discounts() const
{
    const TPreisSharedSettings& shared = SharedPriceSettings();
    return CustomerMaterial ? shared.customerMaterialDiscounts : shared.standardDiscounts;
}

std::int32_t TPreis::OnRequest() const
{
    const TPreisSharedSettings& shared = SharedPriceSettings();
    return CustomerMaterial ? shared.customerMaterialOnRequest : shared.standardOnRequest;
}

std::int32_t TPreis::BuildQuantityPrices()
{
    QuantityPrices.clear();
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
        const double rebated = std::llround(double(cents * (100 - step.rebate)) / 100.0) / 100.0;
        QuantityPrices.push_back({step.quantity, rebated, double(step.rebate)});
        last = step.quantity;
    }
    return static_cast<std::int32_t>(steps.size());
}

void TPreis::WriteQuantityTable()
{
    if (!HtmlTarget)
        return;
    const TPreisSharedSettings& shared = SharedPriceSettings();
    const std::int32_t onRequest = OnRequest();
    const std::int32_t tax = shared.tax;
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
        const bool last = i + 1 == QuantityPrices.size();
        // A last bracket without an on-request quantity has no upper bound.
        if (last && onRequest <= 0)
            column.quantity = wxString::Format(wxGetTranslation(L"ab %d Stück"), bracket.quantity);
        else
            column.quantity = wxString::Format(wxGetTranslation(L"%d-%d Stück"), bracket.quantity,
                                               (last ? onRequest : QuantityPrices[i + 1].quantity) - 1);
        column.price = FormatCurrency(bracket.unitPrice, shared.currencyText, true);
        if (tax > 0)
            column.price +=
                "<BR>" + FormatCurrency(bracket.unitPrice * (tax / 1000.0 / 100.0 + 1), shared.currencyText, true);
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
