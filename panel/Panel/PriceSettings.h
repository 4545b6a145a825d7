// The settings that every price calculation shares for the whole program
// run: the texts of the price sheet and the two quantity-discount tables.
// Empty at start; the first price calculation fills them from the price base.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/string.h>

// One step of a discount table: from this quantity on, this rebate.
struct DiscountStep {
    std::int32_t quantity = 0;
    std::int32_t rebate = 0; // whole percent
};

struct TPreisSharedSettings {
    wxString companyName;
    wxString currencyText;
    wxString currencyFormat;
    std::vector<DiscountStep> standardDiscounts;         // panels of our own material
    std::vector<DiscountStep> customerMaterialDiscounts; // panels of customer material
};

// The program's one set, built empty on first use.
TPreisSharedSettings& SharedPriceSettings();
