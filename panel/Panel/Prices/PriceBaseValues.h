// The values a price calculation prices with, read from a price base (the
// configuration file "Preise" of a configuration folder): the texts of the
// price sheet, the tax, the price factor, the prices of the panel-wide rows
// and of the milled and engraved elements, and the two quantity-discount
// tables. A folder's values are read once per run and never change
// afterwards; each calculation is handed the values it prices with.
#pragma once

#include "Panel/Model/ElementPricing.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn {
class IniFile;
}

// One step of a discount table: from this quantity on, this rebate.
struct DiscountStep {
    std::int32_t quantity = 0;
    std::int32_t rebate = 0; // whole percent
};

// The values of the price base in currency units (file value / 1000 x the
// price factor) unless said otherwise; every one named by its key.
struct PriceValues {
    // Preparation, customer material, material and powder coating.
    double VorNacharbeit = 0, KDMat = 0;
    double MaterialOffset = 0; // millimetres, no price factor
    double MaterialFaktor = 1; // factor, no price factor
    double PulvernBasis = 0, PulvernFlaeche = 0, PulvernVolumen = 0;
    // Infill and multi-colour surcharge.
    double AuslegenBasis = 0, MehrFarbBasis = 0, AuslegenStrecke = 0, AuslegenFlaeche = 0, MehrFarb = 0;
    // Printing.
    double DruckenBasis = 0, DruckenBasisWeiss = 0, DruckenFlaecheNormal = 0, DruckenFlaecheWeiss = 0;
    // Tool changes, reverse side, work after the surface finishing, edge
    // grinding.
    double WerkzeugWechsel = 0, RueckseiteBasis = 0, RueckseiteFlaeche = 0;
    double NachfraesenBasis = 0, NachfraesenFlaeche = 0, NachfraesenBasis2 = 0, NachfraesenFlaeche2 = 0;
    double Kantenschleifen = 0;
};

// Start values are the defaults of a price base without the key.
struct PriceBaseValues {
    wxString companyName;
    wxString currencyText = " EUR ";
    // Value-added tax in 1/1000 percent; 0 or less: no gross prices.
    std::int32_t tax = -1;
    // PreisFaktor / 1000.
    double priceFactor = 1.4;
    PriceValues prices;
    MillingPrices milling;
    std::vector<DiscountStep> standardDiscounts;         // panels of our own material
    std::vector<DiscountStep> customerMaterialDiscounts; // panels of customer material
    // The first quantity priced on request; 0 none.
    std::int32_t standardOnRequest = 0;
    std::int32_t customerMaterialOnRequest = 0;

    // The values of the price base: every key read from its section, a key
    // that is absent at its start value; the prices carry the price factor.
    static PriceBaseValues Read(const Halvorn::IniFile& priceBase);

    // The values of the price base of the name in the record's
    // configuration folder: made on the first call for that folder and name
    // (once, under a lock, whatever the threads) and the same object,
    // unchanged, at every later call of the run. They are made from opened
    // when it is given (that price base, just read by the caller through
    // Open), else from the file read here, which shows its error through
    // ShowErrorBox when it cannot be read and then counts as empty: every
    // value its start value.
    static const PriceBaseValues& Of(const GlobalSettingsRecord& settings, const wxString& priceBaseName,
                                     const Halvorn::IniFile* opened = nullptr);

    // The price base of the name in the record's configuration folder, read
    // now; one that cannot be read shows its error through ShowErrorBox and
    // gives an empty one.
    static std::unique_ptr<Halvorn::IniFile> Open(const GlobalSettingsRecord& settings, const wxString& priceBaseName);
};
