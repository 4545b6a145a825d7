// The shipping tables of the installation: per carrier an INI file of its
// services and payment surcharges ("DP.ini"), a rate table of cost by weight
// and zone ("DPRates.dat") and zone tables of zone and delivery days by
// destination postcode, one per country ("DPZonesDE.dat"; "XX" is the
// fallback by country). A service belongs to the carrier named by its first
// two characters.
//
// Units: weight in hundredths of a gram, money in thousandths of the
// currency unit, delivery times in days (-1 not given), zone -1 where the
// service does not ship.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

// One payment code's surcharge, by destination key (a country code or "*").
struct PaymentSurcharge {
    wxString code;
    std::map<wxString, std::int32_t> costs;      // money
    std::map<wxString, std::int32_t> costsValue; // thousandths of a percent of the order value
};

struct ShippingService {
    wxString name;
    wxString title;
    std::vector<PaymentSurcharge> payments;
    std::int32_t timeFrom = -1;
    std::int32_t timeTo = -1;
    bool freeShippingAllowed = false;
};

struct ZoneColumn {
    std::int32_t zone = -1;
    std::vector<std::int32_t> costs; // one per weight; -1 where the row had none
};

struct RateTable {
    std::vector<std::int32_t> weights; // file order, not sorted
    std::vector<ZoneColumn> columns;

    // Reads a rate file; a file that does not open gives an empty table. A
    // row whose weight leaves 32 bits is left out, a cost that does is -1.
    static RateTable Load(const wxString& path);
};

struct PostalRange {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::vector<std::int32_t> zone, timeFrom, timeTo; // one per service column
};

struct ZoneTable {
    wxString country;
    std::vector<wxString> services; // header order; a name may repeat
    std::vector<PostalRange> rows;

    // Reads the zone file of the country; a file that does not open gives a
    // table without services.
    static ZoneTable Load(const wxString& path, const wxString& country);

    // The services whose zone is not -1 in the first row holding the
    // number; none when no row holds it.
    std::vector<wxString> ServicesAt(std::int32_t number) const;
    // The service's zone in the first row holding the number, from the
    // first of its columns that has such a row; that row's times are copied
    // into the outs (when given) where they are not -1. -1 when none.
    std::int32_t Lookup(const wxString& service, std::int32_t number, std::int32_t* timeFrom = nullptr,
                        std::int32_t* timeTo = nullptr) const;
};

// The answer to a price question. An empty quote has cost and times -1.
struct ShippingQuote {
    wxString serviceName;
    std::int32_t cost = -1;
    std::int32_t timeFrom = -1;
    std::int32_t timeTo = -1;
    bool paymentFound = false;
    bool onlyWithCustomerAccount = false;
    bool freeShippingAllowed = false;
    wxString title;
};

struct ShippingCarrier {
    wxString name;
    bool withCustomerAccount = false;
    bool onlyWithCustomerAccount = false;
    std::vector<ShippingService> services;
    RateTable rates;
    std::vector<ZoneTable> zoneTables;

    // Reads the carrier INI file (UTF-8) with the rate and zone files beside
    // it. Halvorn::IOError or Halvorn::FormatError when the INI file cannot
    // be opened or parsed.
    static ShippingCarrier Load(const wxString& iniPath);

    // Whether the carrier may be offered: with the customer's own account
    // it must take one, without one it must not require one.
    bool Qualifies(bool onCustomerAccount) const;
    // The services of the first zone table of the country at the number;
    // only without such a table those of the first "XX" table at the
    // country's number.
    std::vector<wxString> AvailableServices(const wxString& country, std::int32_t number) const;
    // The service's title; "???" when the carrier has none of that name.
    wxString ServiceTitle(const wxString& name) const;
    // The service's cost for the weight to the destination with the payment
    // code's surcharges (added also where no rate applies, to -1; the sum
    // kept to the nearest 32-bit bound), 0 on the customer's account.
    ShippingQuote Quote(std::int32_t weight, const wxString& service, const wxString& country, std::int32_t number,
                        const wxString& paymentCode, std::int32_t orderValue, bool onCustomerAccount) const;
};

class ShippingTables {
public:
    // Loads every carrier INI file of the folder, in name order; a folder
    // that cannot be listed gives none. The INI errors pass on.
    explicit ShippingTables(const wxString& folder);

    // Stores the destination and clears the selection.
    void SetDestination(const wxString& country, const wxString& postcode);
    // Rebuild the services listed for the destination from the qualifying
    // carriers, clear the selection, fill the list when given (names or
    // titles) and give their count.
    int ListServiceNames(wxArrayString* names, bool onCustomerAccount);
    int ListServiceTitles(wxArrayString* titles, bool onCustomerAccount);
    // The name's index among the listed services, which is then selected;
    // -1 when absent.
    int FindService(const wxString& name);
    // Selects the listed service at the index with the last carrier of its
    // first two characters; out of range selects nothing.
    void Select(int index);
    // The selected service's name; empty when none is selected.
    wxString SelectedService() const;
    // The selected service's quote; an empty quote with nothing selected or
    // when its carrier does not qualify.
    ShippingQuote QuoteSelected(std::int32_t weight, const wxString& paymentCode, std::int32_t orderValue,
                                bool onCustomerAccount) const;

    // Whether the postcode is one of the country: true when no carrier has
    // a zone table of the country's own (its postcodes are not told apart),
    // else when a row of one of those tables holds the postcode's number.
    bool PlacesPostcode(const wxString& country, const wxString& postcode) const;

    const std::vector<ShippingCarrier>& Carriers() const { return carriers_; }
    const wxString& DestinationCountry() const { return country_; }
    std::int32_t DestinationNumber() const { return number_; }

private:
    int List(wxArrayString* out, bool titles, bool onCustomerAccount);

    std::vector<ShippingCarrier> carriers_;
    wxString country_;
    std::int32_t number_ = -1;
    std::vector<wxString> listed_;
    int selected_ = -1;
    const ShippingCarrier* selectedCarrier_ = nullptr;
};
