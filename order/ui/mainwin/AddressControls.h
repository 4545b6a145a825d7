// The controls of one address block of the order form: its text fields
// in the order of the profile's address, its country and its region.
#pragma once

#include <array>

class wxChoice;
class wxTextCtrl;

// Where the address blocks' fields and blocks are.
struct AddressLayout {
    // The text fields of an address block, in the order of the profile's
    // address; the shipping address and the technical contact have no web
    // address and no tax number.
    enum AddressField : int {
        kFirstname,
        kLastname,
        kCompany,
        kDept,
        kStreet,
        kPostcode,
        kCity,
        kPhone,
        kFax,
        kMobile,
        kEmail,
        kUrl,
        kTaxno,
        kAddressFieldCount,
    };
    // The address blocks: billing address, shipping address, technical
    // contact.
    static constexpr int kAddressBlockCount = 3;
    // The card holder's address on the payment page: street, postcode and
    // city, country and region, with the same country list.
    static constexpr int kCardBlock = 3;
    static constexpr int kCountryBlockCount = 4;
};

struct AddressControls {
    std::array<wxTextCtrl*, AddressLayout::kAddressFieldCount> texts{};
    wxChoice* country = nullptr;
    wxChoice* region = nullptr;
};
