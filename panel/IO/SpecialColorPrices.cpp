/*
 * Builds the price texts for special colours in one pass: start from built-in values, overwrite
 * them from the price base, then compute gross prices and format. The file holds whole numbers,
 * which are scaled to currency units and to a tax factor before use.
 */
#include "IO/SpecialColorPrices.h"

#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <wx/log.h>
#include <wx/translation.h>

namespace Halvorn::PWCore::SpecialColors {

SpecialPriceInfo getPriceInformation(const wxString& configFolder)
{
    // Set before the try block so that the formatting below has values even when the price base
    // cannot be opened. They repeat the GetInt defaults in other units, 55.20 for 5520 cents, so
    // change both together.
    float infill = 55.20f;
    float powder = 83.05f;
    float tax = 1.19f;
    wxString currency = " EUR ";
    try {
        const Halvorn::IniFile prices(configFolder, "Preise");
        infill = static_cast<float>(prices.GetInt("Price", "SonderAuslegeFarbe", 5520)) / 100.0f;
        powder = static_cast<float>(prices.GetInt("Price", "SonderPulverFarbe", 8305)) / 100.0f;
        // 19000 / 100000 + 1 gives the factor 1.19.
        tax = static_cast<float>(prices.GetInt("Company", "Steuer", 19000)) / 100000.0f + 1.0f;
        currency = prices.GetString("Company", "Waehrung", " EUR ");
        // One final semicolon is dropped; blanks around the currency stay and appear in the text.
        if (currency.EndsWith(";"))
            currency.RemoveLast();
    } catch (const Halvorn::Error& error) {
        wxLogError(wxGetTranslation(L"Fehler beim Laden der Preise aus %s: %s"), configFolder,
                   Halvorn::JoinTexts(error, "\n"));
    }
    // With the defaults, 1.19 x 55.20 = 65.688, shown as 65.69.
    const float infillGross = tax * infill;
    const float powderGross = tax * powder;
    const wxString format = "%.2f %s netto / %.2f %s brutto.";
    SpecialPriceInfo info;
    info.infillCaption = "Auslegefarbe (RAL/NCS): ";
    info.infillPrices = wxString::Format(format, infill, currency, infillGross, currency);
    // The line break leads the caption, so the five texts can be joined in field order without
    // separators.
    info.powderCaption = "\nPulverlack: ";
    info.powderPrices = wxString::Format(format, powder, currency, powderGross, currency);
    info.storageNote = L"\nLagerung: 3 Jahre, danach erneute Gebühr. Mehr Infos in unserer Hilfe.";
    return info;
}

} // namespace Halvorn::PWCore::SpecialColors
