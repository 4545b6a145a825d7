// The completion of a price calculation: the special-colour notice, the
// printing, the colour infill with the multi-colour surcharge, the weight,
// and the panel-wide charges, sums, quantity table and end of the sheet.
#include "Panel/Prices/Preis.h"

#include "IO/ColorDatabases.h"
#include "IO/SpecialColorPrices.h"
#include "Other/GlobalSettings.h"
#include "Other/Money.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Prices/SpecialProcessing.h"
#include "Support/IniFile.h"

#include <cmath>

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

wxString Money(double amount, const PriceBaseValues& values)
{
    return FormatCurrency(amount, values.currencyText, true);
}

// The gross amount of a net one at the tax rate of the values.
double Gross(double net, const PriceBaseValues& values)
{
    // The tax is held in thousandths of a percent: 19000 gives 19000 / 1000 / 100 + 1 = 1.19, so
    // 100.00 net becomes 119.00.
    return net * (values.tax / 1000.0 / 100.0 + 1);
}

// The price of the work inside a box: (dx mm) x (dy mm) x area price
// per 10,000 mm² plus the fixed amount.
double BoxPrice(const WorkBox& box, double area, double base)
{
    // Needs a box that was joined at least once, since an empty one has its min above its max. A
    // box of 100000 x 50000 micrometres is 100 x 50 = 5000 mm², which costs half the area price
    // plus the fixed amount. Dividing dx first moves the product into double, where it can't
    // overflow 32 bits.
    const std::int32_t dx = static_cast<std::int32_t>(box.max.x - box.min.x);
    const std::int32_t dy = static_cast<std::int32_t>(box.max.y - box.min.y);
    return (dx / 1000.0) * dy / 1000.0 * area / 10000.0 + base;
}

} // namespace

// Call it after the last element, when UsedColours is complete, and before FinishPriceSheet. The
// text is appended to the target at once, and it lands right below the head only because the rows
// priced so far wait in TableText.
void TPreisFraes::AppendSpecialColorNotice()
{
    const ColorDatabasePaths paths(PricedPanel->GetProgramSettings());
    wxString list;
    for (std::int32_t number : CollectSpecialColors())
        list += "<BR>" + SpecialColors::GetLabelOfNumber(paths, number);
    // Without special colours it ends here, before the price information is fetched.
    if (list.empty())
        return;
    const SpecialPriceInfo info = SpecialColors::getPriceInformation(PricedPanel->GetProgramSettings().IniPath);
    const wxString notice =
        wxString(L"<strong>Achtung:</strong> Die Datei enthält folgende Sonderfarben:") + list +
        "<BR><strong>Diese Farben sind bei der ersten Bestellung mit Mehrkosten verbunden.</strong>" +
        wxGetTranslation(L"<BR>") + info.infillCaption + info.infillPrices + wxGetTranslation(L"<BR>") +
        info.powderCaption + info.powderPrices + wxGetTranslation(L"<BR>") + info.storageNote;
    if (HtmlTarget)
        *HtmlTarget += "<BR><BR>\n" + notice + "\n";
}

// Call it before FinishPriceSheet: the list entries removed below would otherwise already have
// been priced there as special processings, on top of the printing row.
void TPreis::AddPrint(bool whiteUnderprint)
{
    const PriceValues& prices = values_.prices;
    PrintSize = PricedPanel->GetPrintExtent();
    // Micrometres become mm and then m²: 500000 x 200000 is 500 * 200 / 1000000 = 0.1 m², so the
    // area prices are per m².
    const double area = (PrintSize.x / 1000.0) * (PrintSize.y / 1000.0) / 1000000.0;
    const double base = whiteUnderprint ? prices.DruckenBasisWeiss : prices.DruckenBasis;
    const double price = base + area * (whiteUnderprint ? prices.DruckenFlaecheWeiss : prices.DruckenFlaecheNormal);
    const wxString description = whiteUnderprint
                                     ? wxGetTranslation(L"Bedrucken der Frontplatte (inkl. Weiß unterdrucken)")
                                     : wxGetTranslation(L"Bedrucken der Frontplatte");
    CategorySums[PriceCategory::Printing] = AddTableRow(wxGetTranslation(L"Sonstiges"), nullptr, description, price);
    // Splits the row into a fixed and an area share. The base is rounded to cents and the area
    // share is the remainder, so the two add up to the row: a base of 12.50 and a price of 15.237
    // give a row of 15.24, split into 12.50 and 2.74.
    const double fixed = std::round(base * 100);
    CategorySums[PriceCategory::PrintingByArea] = CategorySums[PriceCategory::Printing] - fixed / 100;
    CategorySums[PriceCategory::PrintingBase] = fixed / 100;

    // The clean-up below changes the panel itself, so it is limited to admin mode and to
    // calculations in which an element has called RequestPrint.
    if (!IsAdminMode(PricedPanel->GetProgramSettings().AdminFlags) || !PrintRequested)
        return;
    SpecialProcessingList& list = PricedPanel->GetSettings().SpecialProcessings;
    bool removed = false;
    // Runs from the back, because a removal shifts the later entries down and a forward loop would
    // skip the one after it.
    for (std::int32_t i = list.Count() - 1; i >= 0; --i) {
        const wxString code = list.GetAt(i).Code;
        if (code == "PRIN" || code == "PRNW") {
            list.RemoveAt(i);
            removed = true;
        }
    }
    if (removed) {
        PricedPanel->SetModified();
        wxLogMessage(
            "%s", wxGetTranslation(L"Drucken wurde aus den Sonderarbeiten entfernt, da der Preis automatisch über zu "
                                   L"druckende Grafik/Gravurelemente ermittelt wird. Diese Änderung wird beim nächsten "
                                   L"Speichern übernommen."));
    }
}

// Prices the shares that EngravePrice has gathered, so it belongs after the last element.
double TPreis::AddInfillAndMultiColour()
{
    // Without infill there is no multi-colour surcharge either, however many colours were
    // recorded.
    if (InfillLengthSum == 0 && InfillAreaSum == 0)
        return 0;
    const PriceValues& prices = values_.prices;
    const double infill = InfillAreaSum * prices.AuslegenFlaeche +
                          (InfillLengthSum / 1000.0 * prices.AuslegenStrecke + prices.AuslegenBasis);
    CategorySums[PriceCategory::InfillRow] =
        AddTableRow(wxGetTranslation(L"Sonstiges"), nullptr, wxGetTranslation(L"Gravuren mit Farbe auslegen"), infill);
    // -1 must not count as a colour in the surcharge. The entry is removed from the member itself,
    // so later readers of UsedColours no longer find it.
    UsedColours.erase(-1);
    const long colours = static_cast<long>(UsedColours.size());
    // The first colour is free of surcharge: three colours cost 2 * MehrFarb + MehrFarbBasis, a
    // single one nothing.
    if (colours > 1)
        CategorySums[PriceCategory::MultiColourRow] =
            AddTableRow(wxGetTranslation(L"Sonstiges"), nullptr,
                        wxString::Format(wxGetTranslation(L"Mehrfarbzuschlag (%ld Farben)"), colours),
                        (colours - 1) * prices.MehrFarb + prices.MehrFarbBasis);
    // A subtotal of the two rows, whose own categories stay filled, so adding up all CategorySums
    // would count these amounts twice; PriceTotal already has each row once. Without a surcharge
    // row the second value is still its initial 0.
    CategorySums[PriceCategory::ColourInfill] =
        CategorySums[PriceCategory::InfillRow] + CategorySums[PriceCategory::MultiColourRow];
    return CategorySums[PriceCategory::ColourInfill];
}

void TPreis::SetWeight(std::int32_t weight)
{
    // Adds no price. WriteSummary shows the weight only from 0 upwards, so the initial -1 leaves
    // the line out.
    PanelWeight = weight;
}

// Expects at least one of the two flags to be set, as FinishPriceSheet checks. With neither it
// would price the back's empty box.
void TPreis::AddAfterFinishRow()
{
    const PriceValues& prices = values_.prices;
    double price = 0;
    wxString side;
    if (FrontAfterFinish && BackAfterFinish) {
        // The second set of rates applies to the back only when both sides are worked. A back
        // worked alone is priced like a front, with the first set.
        price = BoxPrice(FrontAfterFinishBox, prices.NachfraesenFlaeche, prices.NachfraesenBasis) +
                BoxPrice(BackAfterFinishBox, prices.NachfraesenFlaeche2, prices.NachfraesenBasis2);
        side = wxGetTranslation(L" (Vorder- & Rückseite)");
    } else {
        price = BoxPrice(FrontAfterFinish ? FrontAfterFinishBox : BackAfterFinishBox, prices.NachfraesenFlaeche,
                         prices.NachfraesenBasis);
        side = FrontAfterFinish ? wxGetTranslation(L" (Vorderseite)") : wxGetTranslation(L" (Rückseite)");
    }
    // Added and not assigned, because edge grinding goes into the same category.
    CategorySums[PriceCategory::AfterFinishing] +=
        AddTableRow(wxGetTranslation(L"Sonstiges"), nullptr,
                    wxGetTranslation(L"Bearbeiten nach Oberflächenveredlung") + side, price);
}

void TPreis::AddSpecialProcessings(std::vector<wxString>& perOrderNotices)
{
    const std::vector<SpecialProcessingEntry> entries = PricedPanel->GetSettings().SpecialProcessings.GetEntries();
    if (entries.empty())
        return;
    const SpecialProcessingCatalog& catalog = SpecialProcessing::GetCatalog(PricedPanel->GetProgramSettings());
    for (const SpecialProcessingEntry& entry : entries) {
        const SpecialProcessing* definition = catalog.Find(entry.Code);
        // An unknown code is logged and left out of the price; the other entries are still priced.
        if (!definition) {
            wxLogWarning(wxGetTranslation(L"Unbekannte Sonderbearbeitung \"%s\" wird nicht berechnet."), entry.Code);
            continue;
        }
        // Amounts are in thousandths: 2500 charges 2.5 times the computed price.
        const double price = entry.Amount / 1000.0 * SpecialProcessing::ComputePrice(*definition, *PricedPanel);
        // Per-order work becomes a notice for WriteSummary, with its net and gross price, and
        // touches neither PriceTotal nor the sums and counts. Its count is cut to a whole number,
        // so 2500 shows as "(2x)".
        if (definition->PerOrder) {
            perOrderNotices.push_back(wxString::Format(
                wxGetTranslation(
                    L"Diese Frontplatte enthält den zusätzlichen Bearbeitungsschritt \"%s\" %s. Hierdurch werden pro "
                    L"Auftrag zusätzliche Kosten in Höhe von netto %s (brutto %s) berechnet."),
                definition->Name.get(), wxString::Format("(%ix)", entry.Amount / 1000), Money(price, values_),
                Money(Gross(price, values_), values_)));
            continue;
        }
        wxString text = definition->Name.get();
        // The factor is shown only when it isn't exactly one: 2500 gives the prefix "2.50x ".
        if (entry.Amount != 1000)
            text = wxString::Format("%.2fx ", entry.Amount / 1000.0) + text;
        const double amount = AddTableRow(wxGetTranslation(L"Spezial"), nullptr, text, price);
        SpecialProcessingSums[entry.Code] += amount;
        CategorySums[PriceCategory::SpecialProcessings] += amount;
        // The counts are whole numbers, rounded with halves away from zero: 2500 counts as 3, and
        // 400 counts as 0 although its price is still added.
        const std::int32_t quantity =
            static_cast<std::int32_t>(std::lround(static_cast<float>(entry.Amount) / 1000.0f));
        SpecialProcessingCounts[entry.Code] += quantity;
        CategoryCounts[PriceCategory::SpecialProcessings] += quantity;
    }
}

// Comes last and only once per calculation, since another run would add its rows to PriceTotal
// again. Printing and infill must be added before it, as the quantity brackets are built here from
// the total reached by then.
void TPreis::FinishPriceSheet()
{
    const PriceValues& prices = values_.prices;
    // DepthFactor records tool 0 when no tool fits, and that must not be charged as a tool change.
    UsedTools.erase(0);
    // Each distinct tool counts as one change, the first included: three tools cost three times
    // WerkzeugWechsel.
    if (const long n = static_cast<long>(UsedTools.size()); n > 0) {
        CategorySums[PriceCategory::ToolChanges] =
            AddTableRow(wxGetTranslation(L"Sonstiges"), nullptr,
                        wxString::Format(wxGetTranslation(L"%ld Werkzeugwechsel", L"%ld Werkzeugwechsel", n), n),
                        n * prices.WerkzeugWechsel);
        CategoryCounts[PriceCategory::ToolChanges] = static_cast<std::int32_t>(n);
    }
    const Border* border = PricedPanel->GetBorder();
    // The charge depends on the outline's size, enlarged by MaterialOffset as for the material, so
    // without an outline it is left out.
    if (BackSideWork && border) {
        const double price = ((border->GetWidth() / 1000.0 + prices.MaterialOffset) *
                              (border->GetHeight() / 1000.0 + prices.MaterialOffset) * prices.RueckseiteFlaeche) /
                                 10000.0 +
                             prices.RueckseiteBasis;
        CategorySums[PriceCategory::ReverseSide] =
            AddTableRow(wxGetTranslation(L"Sonstiges"), nullptr, wxGetTranslation(L"Bearbeiten der Rückseite"), price);
    }
    if (FrontAfterFinish || BackAfterFinish)
        AddAfterFinishRow();
    if (border && border->IsGrindEdges())
        CategorySums[PriceCategory::AfterFinishing] += AddTableRow(
            wxGetTranslation(L"Sonstiges"), nullptr, wxGetTranslation(L"Kantenschleifen"), prices.Kantenschleifen);
    std::vector<wxString> perOrderNotices;
    AddSpecialProcessings(perOrderNotices);
    // Must follow every charge above, because the brackets start from PriceTotal, and must precede
    // the return below, so that a calculation without an HTML target has its QuantityPrices too.
    BuildQuantityPrices();
    if (!HtmlTarget)
        return;
    WriteSummary(perOrderNotices);
}

// Needs a non-null HTML target, which is used directly in places; FinishPriceSheet returns before
// this call without one. The total, discounts, notices and footer lines go out first, and the row
// table gathered in TableText follows them.
void TPreis::WriteSummary(const std::vector<wxString>& perOrderNotices)
{
    TableText += wxString::Format("<tr><td colspan=\"4\" align=\"right\"><strong>%s</strong></td><td align=\"right\" "
                                  "nowrap><strong>%s</strong></td></tr>\n",
                                  wxGetTranslation(L"Summe:"), Money(PriceTotal, values_));
    TableText += "</table></p>\n";

    const wxString row = "<tr><td>%s</td><td align=\"right\" nowrap><strong>%s</strong></td></tr>\n";
    WriteHtmlLine("<p><table border=\"0\" cellpadding=\"3\" cellspacing=\"0\">");
    WriteHtmlLine(wxString::Format(
        row, values_.tax > 0 ? wxGetTranslation(L"Ermittelter netto Preis:") : wxGetTranslation(L"Ermittelter Preis:"),
        Money(PriceTotal, values_)));
    // Without tax there is no gross line, and the line above drops the word for net. A tax of
    // 19000 is shown as 19.0%.
    if (values_.tax > 0)
        WriteHtmlLine(
            wxString::Format(row, wxString::Format(wxGetTranslation(L"Preis inkl. %.1f%% USt.:"), values_.tax / 1000.0),
                             Money(Gross(PriceTotal, values_), values_)));
    // Hundredths of a gram become grams: 12340 is shown as 123.4 g.
    if (PanelWeight >= 0)
        WriteHtmlLine(wxString::Format("<tr><td>%s</td><td align=\"right\" nowrap>%.1f g</td></tr>\n",
                                       wxGetTranslation(L"Geschätztes Gewicht:"), PanelWeight / 100.0));
    WriteHtmlLine("</table></p>\n");

    WriteHtmlLine(wxString::Format("<p><strong>%s</strong></p>", wxGetTranslation(L"Rabatte:")));
    WriteQuantityTable();
    for (const wxString& notice : perOrderNotices)
        *HtmlTarget += wxString::Format("<p>%s</p>\n", notice) + "\n";

    // Customer material has a footer section of its own in the price base. If the base is null or
    // the section has no keys, the whole paragraph is left out.
    const wxString section = CustomerMaterial ? "FooterCustomMat" : "Footer";
    wxArrayString keys;
    if (PriceBase)
        PriceBase->GetKeys(section, keys);
    if (!keys.empty()) {
        WriteHtmlLine("<p>");
        // The footer lines go out unescaped, so markup in the price base takes effect in the
        // sheet.
        for (const wxString& key : keys)
            *HtmlTarget += PriceBase->GetTranslatedString(section, key, wxString()) + "\n";
        WriteHtmlLine("</p>");
    }
    WriteHtmlLine(wxString::Format("<p><strong>%s</strong></p>", wxGetTranslation(L"Kalkulation:")));
    // TableText was closed at the top of this method, so a row added after that would land behind
    // the end of the table.
    WriteHtmlLine(TableText);
    WriteHtmlLine("</div></body></html>");
}

} // namespace Halvorn::PWCore
