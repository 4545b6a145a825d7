// The price calculation's base: the head of the sheet, the table rows and
// the material rows.
#include "Panel/Prices/Preis.h"

#include "IO/SpecialColors.h"
#include "Other/GlobalSettings.h"
#include "Other/LengthUnits.h"
#include "Other/Money.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementPanel.h"
#include "Support/IniFile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/intl.h>

namespace Halvorn::PWCore {

// Takes the two corners in either order, because both are compared with both bounds, and leaves
// every coordinate but x and y alone. The start values lose against ordinary coordinates, so the
// first join replaces them: (0, 0) with (5000, 2000) gives min (0, 0) and max (5000, 2000).
void WorkBox::Join(const Halvorn::Point<long, 3u>& lower, const Halvorn::Point<long, 3u>& upper)
{
    max.x = std::max({max.x, lower.x, upper.x});
    max.y = std::max({max.y, lower.y, upper.y});
    min.x = std::min({min.x, lower.x, upper.x});
    min.y = std::min({min.y, lower.y, upper.y});
}

wxString EscapeHtml(const wxString& text)
{
    wxString escaped = text;
    // The ampersand must go first. Replaced later, it would also hit the entities written by the
    // next two lines and turn "<" into "&amp;lt;".
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    // Comes after the angle brackets are replaced, so that the brackets of the tag itself stay
    // markup.
    escaped.Replace("\n", "<BR>");
    return escaped;
}

TPreis::TPreis(ElementPanel& panel, wxString* htmlTarget, const PriceBaseValues& values,
               std::unique_ptr<Halvorn::IniFile> sheetBase, const wxString& fileName)
    : HtmlTarget(htmlTarget), PricedPanel(&panel), PriceBase(std::move(sheetBase)), values_(values)
{
    // Both members are set before the calls below, which read them: WriteHead puts the unit into
    // the table head, and AddMaterialRows chooses its rows by CustomerMaterial.
    UnitSystem = panel.GetUnitSystem();
    CustomerMaterial = panel.IsCustomerMaterial();
    const bool coated = panel.IsMaterialCoated();
    if (HtmlTarget)
        WriteHead(fileName);
    AddMaterialRows(coated);
}

// Defaulted here and not in the header, because destroying PriceBase needs the complete IniFile
// type, which the header only forward-declares.
TPreis::~TPreis() = default;

// Writes the start of the document straight into the HTML target but only opens the row table in
// TableText. The table grows there with each AddTableRow until WriteSummary closes it and puts it
// at the end of the sheet.
void TPreis::WriteHead(const wxString& fileName)
{
    const GlobalSettingsRecord& program = PricedPanel->GetProgramSettings();
    // Only the file name is escaped. The surrounding text already holds an HTML entity, so
    // escaping the finished title would break it.
    const wxString title = fileName.empty() ? wxGetTranslation(L"Platewright Preisberechnung")
                                            : wxString::Format(wxGetTranslation(L"Preisberechnung f&uuml;r Datei: %s"),
                                                               EscapeHtml(fileName));
    WriteHtmlLine("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    WriteHtmlLine("<html><head>");
    WriteHtmlLine(wxString::Format("<title>%s</title>", title));
    WriteHtmlLine("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
    WriteHtmlLine("</head><body><div style=\"font-family:Verdana,Helvetica,Arial\">");
    WriteHtmlLine(wxString::Format("<h3>%s</h3>", title));
    WriteHtmlLine("<p>");
    if (program.PricesOutdated)
        WriteHtmlLine(wxString::Format(
            "<h3><font color=\"#FF0000\">%s</font></h3>",
            wxGetTranslation(L"Achtung: Die Preisberechnung ist nicht mehr gültig. Bitte laden Sie die "
                             L"aktuelle Version des Platewrights herunter.")));
    WriteHtmlLine(
        wxString::Format(wxGetTranslation(L"Erstellt mit der Preisbasis von Firma: %s"), values_.companyName) + "<BR>");
    if (program.PriceDate.IsValid())
        WriteHtmlLine(wxString::Format(wxGetTranslation(L"Datum der Preisbasis: %s"), program.PriceDate.Format("%x")));
    WriteHtmlLine("</p>");
    wxArrayString keys;
    // Without a price base keys stays empty, which also keeps the loop below from using the null
    // pointer.
    if (PriceBase)
        PriceBase->GetKeys("Header", keys);
    for (const wxString& key : keys)
        WriteHtmlLine(PriceBase->GetTranslatedString("Header", key, wxString()));
    if (!keys.empty())
        WriteHtmlLine(wxString());

    TableText = wxString::Format(
        "<p><table border=\"1\" cellpadding=\"5\" cellspacing=\"0\" frame=\"box\">\n  <tr><td><strong>%s</strong></td>"
        "<td colspan=\"2\" align=\"center\" nowrap><strong>%s&nbsp;[%s]</strong></td><td><strong>%s</strong></td>"
        "<td><strong>%s</strong></td></tr>\n  <tr><td>&nbsp;</td><td align=\"center\"><strong>X</strong></td>"
        "<td align=\"center\"><strong>Y</strong></td><td>&nbsp;</td><td>&nbsp;</td></tr>\n",
        wxGetTranslation(L"Typ"), wxGetTranslation(L"Position"),
        UnitSystem != 0 ? wxGetTranslation(L"Zoll") : wxString("mm"), wxGetTranslation(L"Beschreibung"),
        wxGetTranslation(L"Preis"));
}

// Runs in the constructor, before any element is added, so its rows come first in the table and
// PanelThickness is set when elements ask for it through GetPanelThickness.
void TPreis::AddMaterialRows(bool coated)
{
    const PriceValues& prices = values_.prices;
    const double factor = values_.priceFactor;
    CategorySums[PriceCategory::Other] +=
        AddTableRow(wxGetTranslation(L"Sonstiges"), nullptr, wxGetTranslation(L"Vor-/Nacharbeiten"),
                    prices.VorNacharbeit + (CustomerMaterial ? prices.KDMat : 0.0));
    const Border* border = PricedPanel->GetBorder();
    // A panel without an outline gets the preparation row only, and PanelThickness stays 0.
    if (!border)
        return;
    const std::int32_t t = border->GetThickness();
    PanelThickness = t;
    const wxString description =
        wxString::Format("%.1f mm %s / %s", t / 1000.0, border->GetMaterialName(), border->GetColorName());
    // The sizes are turned from micrometres into mm and MaterialOffset is added to each, which
    // gives mm². With 200000 x 100000 and an offset of 10 the area is 210 x 110 = 23100.
    const double area =
        (border->GetWidth() / 1000.0 + prices.MaterialOffset) * (border->GetHeight() / 1000.0 + prices.MaterialOffset);
    if (!CustomerMaterial) {
        // t * area / 1000 is the volume in mm³. The three price parts of the outline are in
        // thousandths of the currency unit: per 1,000,000 mm³, per 10,000 mm² and fixed. An area
        // price of 500 on 20000 mm² thus gives 500 * 20000 / 1000 / 10000 = 1.00 before the
        // factors.
        const double p = factor * prices.MaterialFaktor *
                         (border->GetPreisVolumen() * (t * area / 1000.0) / 1000.0 / 1000.0 / 1000.0 +
                          border->GetPreisFlaeche() * area / 1000.0 / 10000.0 + border->GetPreisBasis() / 1000.0);
        CategorySums[PriceCategory::Material] = AddTableRow(wxGetTranslation(L"Material"), nullptr, description, p);
    }
    InfillLengthSum = InfillAreaSum = 0;
    if (coated && CustomerMaterial) {
        // Unlike the material prices above, these are whole currency units, so the extra division
        // by 1000 is absent: per 10,000 mm², per 1,000,000 mm³ and fixed.
        const double p = prices.PulvernBasis + prices.PulvernFlaeche * area / 10000.0 +
                         prices.PulvernVolumen * (t * area / 1000.0) / 1000.0 / 1000.0;
        CategorySums[PriceCategory::Material] +=
            AddTableRow(wxGetTranslation(L"Pulverbeschichten"), nullptr, description, p);
    }
}

// The row shows the price as passed, while the rounded amount is what counts. Callers put the
// returned amount, not their own price, into CategorySums, so that the categories agree with
// PriceTotal. The type goes into the markup unescaped.
double TPreis::AddTableRow(const wxString& type, const Halvorn::Point<long, 3u>* position, const wxString& description,
                           double price)
{
    if (HtmlTarget) {
        const wxString& currency = values_.currencyText;
        const wxString priceText = price >= 0 ? FormatCurrency(price, currency, true) : "---- " + currency;
        if (position)
            TableText += wxString::Format("<tr><td nowrap>%s</td><td align=\"right\">%s</td><td align=\"right\">%s"
                                          "</td><td>%s</td><td align=\"right\" nowrap>%s</td></tr>\n",
                                          type, FormatLength(UnitSystem, static_cast<std::int32_t>(position->x), false),
                                          FormatLength(UnitSystem, static_cast<std::int32_t>(position->y), false),
                                          EscapeHtml(description), priceText);
        else
            TableText += wxString::Format("<tr nowrap><td>%s</td><td align=\"right\">-</td><td align=\"right\">-</td>"
                                          "<td>%s</td><td align=\"right\" nowrap>%s</td></tr>\n",
                                          type, EscapeHtml(description), priceText);
    }
    // Written as a negated comparison so that a NaN returns here too; added once, it would make
    // PriceTotal NaN for good. A price of 0 still has its row but adds nothing.
    if (!(price > 0))
        return 0;
    // In double: whole cents beyond the 32-bit range stay exact enough.
    const double rounded = std::round(price * 100.0) / 100.0;
    // Summing rounded rows keeps the total equal to the cents of its rows: three rows of 1.004
    // give 3.00, where the unrounded sum of 3.012 would show 3.01.
    PriceTotal += rounded;
    return rounded;
}

void TPreis::WriteHtmlLine(const wxString& text)
{
    if (HtmlTarget)
        *HtmlTarget += text + "\n";
}

// The set lists a colour once even if outline and infill share it, and in ascending order.
// UsedColours fills up while elements are priced, so an earlier call misses the infill colours
// still to come.
std::set<std::int32_t> TPreis::CollectSpecialColors() const
{
    std::set<std::int32_t> numbers;
    if (const Border* border = PricedPanel->GetBorder(); border && SpecialColors::IsSpecialColor(border->GetMatColor()))
        numbers.insert(border->GetMatColor());
    for (std::int32_t colour : UsedColours)
        if (SpecialColors::IsSpecialColor(colour))
            numbers.insert(colour);
    return numbers;
}

} // namespace Halvorn::PWCore
