// The price texts of special colours that the price sheet appends: the net
// and gross prices of a special infill colour and of a special powder colour,
// read from the price base "Preise" of the configuration folder.
#pragma once

#include <wx/string.h>

namespace Halvorn::PWCore {

// The five texts of the special colour prices, in the order of the sheet.
struct SpecialPriceInfo {
    wxString infillCaption; // "Auslegefarbe (RAL/NCS): "
    wxString infillPrices;  // "%.2f %s netto / %.2f %s brutto."
    wxString powderCaption; // "\nPulverlack: "
    wxString powderPrices;
    wxString storageNote; // "\nLagerung: 3 Jahre, ..."
};

namespace SpecialColors {

// The price texts from "Preise" in the configuration folder given: Price /
// SonderAuslegeFarbe and SonderPulverFarbe in net cents (defaults 5520 and
// 8305), Company / Steuer the VAT rate in thousandths of a percent (19000),
// Company / Waehrung the currency text (" EUR ", a final ";" dropped). Prices
// are single precision, gross = net x (1 + VAT). Never fails: a price base
// that cannot be read is logged ("Fehler beim Laden der Preise aus %s: %s")
// and the defaults stand; a missing one is no error.
SpecialPriceInfo getPriceInformation(const wxString& configFolder);

} // namespace SpecialColors
} // namespace Halvorn::PWCore
