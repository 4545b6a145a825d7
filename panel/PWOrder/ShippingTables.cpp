/*
 * Loads shipping carriers from a folder and prices a shipment with them. A carrier comes from an
 * .ini file plus the rate and zone files named after it. For a quote, the postcode number leads to
 * a zone, zone and weight lead to a cost, and payment surcharges are added. ShippingTables holds
 * the destination, the listed services and the selection: call SetDestination, then one of the
 * list methods, then FindService or Select, then QuoteSelected. Setting a destination or listing
 * again drops the selection.
 */
#include "PWOrder/ShippingTables.h"

#include "PWOrder/PostalCode.h"
#include "PWOrder/ShippingTableText.h"

#include "Support/Expression.h"
#include "Support/IniFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <wx/dir.h>
#include <wx/filename.h>

namespace {

// The integer when it is the whole text.
std::optional<std::int32_t> WholeInteger(const wxString& text)
{
    const std::optional<std::int32_t> value = LeadingInteger(text);
    if (!value)
        return std::nullopt;
    const std::size_t sign = text[0] == '-' || text[0] == '+' ? 1 : 0;
    // Rejects trailing text: "12a" gives nothing here, though LeadingInteger reads 12 from it. The
    // sign is stepped over because the search accepts digits alone.
    return text.find_first_not_of("0123456789", sign) == wxString::npos ? value : std::nullopt;
}

// The decimal number of the text, or nothing.
std::optional<double> Decimal(const wxString& text)
{
    double value = 0.0;
    if (text.empty() || !Halvorn::TryParseDecimal(text.utf8_string().c_str(), value))
        return std::nullopt;
    return value;
}

// The value plus a half cut toward zero (rounded for amounts above zero);
// nothing when that leaves 32 bits.
std::optional<std::int32_t> HalfUp(double value)
{
    // 2.5 becomes 3, while -2.5 becomes -2.
    const double shifted = std::trunc(value + 0.5);
    // Written as a negated range test so that a NaN, for which both comparisons are false, also
    // gives nothing.
    if (!(shifted >= std::numeric_limits<std::int32_t>::min() && shifted <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(shifted);
}

// The sum kept to the nearest 32-bit bound.
std::int32_t Saturated(std::int64_t sum)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The files of the folder matching the pattern, in name order.
std::vector<wxString> ListFiles(const wxString& folder, const wxString& pattern)
{
    std::vector<wxString> names;
    if (!wxDir::Exists(folder))
        return names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, pattern, wxDIR_FILES); more; more = dir.GetNext(&name))
        names.push_back(name);
    // The folder's own order is not defined; sorting gives carriers and zone tables the same order
    // on each load.
    std::sort(names.begin(), names.end());
    return names;
}

// Adds the payments listed in the section, under the destination key.
void ReadPayments(const Halvorn::IniFile& ini, const wxString& section, const wxString& key,
                  std::vector<PaymentSurcharge>& payments)
{
    wxString list = ini.GetString(section, "Payments", wxString());
    list.Trim(true).Trim(false);
    if (list.empty())
        return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        wxString code = list.Mid(start, comma == wxString::npos ? wxString::npos : comma - start);
        code.Trim(true);
        if (!code.empty()) {
            PaymentSurcharge payment;
            // Each listed code becomes an entry of its own, with its two amounts stored under the
            // one key passed in. An amount missing from the section counts as 0.
            payment.code = code;
            payment.costs[key] = ini.GetInt(section, "Costs" + code, 0);
            payment.costsValue[key] = ini.GetInt(section, "CostsValue" + code, 0);
            payments.push_back(std::move(payment));
        }
        if (comma == wxString::npos)
            break;
        start = comma + 1;
    }
}

std::int32_t ValueAt(const std::map<wxString, std::int32_t>& map, const wxString& key)
{
    const auto found = map.find(key);
    // A missing key reads as 0 and is not inserted.
    return found == map.end() ? 0 : found->second;
}

} // namespace

RateTable RateTable::Load(const wxString& path)
{
    RateTable table;
    const auto rows = ReadTableRows(path);
    if (!rows)
        return table;
    std::size_t row = 0;
    bool poundForm = false;
    // Rows before the header, such as titles, are passed over. The header also decides the form:
    // exactly "WEIGHT" means whole numbers taken as they stand, the two other texts mean pounds
    // and decimal amounts.
    for (; row < rows->size(); ++row) {
        const std::vector<wxString>& cells = (*rows)[row];
        if (cells.empty())
            continue;
        if (cells[0] == "WEIGHT")
            break;
        if (cells[0].Contains("Weight Not To Exceed") || cells[0].Contains("Zones")) {
            poundForm = true;
            break;
        }
    }
    // Without a header the table stays empty, and a quote finds no column in it.
    if (row == rows->size())
        return table;
    for (std::size_t i = 1; i < (*rows)[row].size(); ++i) {
        const wxString& cell = (*rows)[row][i];
        if (!cell.Contains("Zone"))
            continue;
        // Cuts the four letters of "Zone", so "Zone 5" leaves " 5" and then 5. Costs are later
        // matched by position, so the zone cells must follow the first header cell without a gap.
        wxString number = cell.Mid(4);
        number.Trim(false);
        // A zone header without a number names no zone: its column matches
        // nothing but keeps the later cells in place.
        table.columns.push_back({LeadingInteger(number).value_or(-1), {}});
    }
    for (++row; row < rows->size(); ++row) {
        const std::vector<wxString>& cells = (*rows)[row];
        if (cells.empty() || cells[0].empty())
            continue;
        std::int32_t weight = 0;
        if (poundForm) {
            // A weight beyond 32 bits is no weight: its row is left out.
            if (const auto pounds = Decimal(cells[0]))
                weight = HalfUp(*pounds * 0.45359237 * 1000.0 * 100.0).value_or(0);
        } else {
            weight = LeadingInteger(cells[0]).value_or(0);
        }
        // Leaves out rows that have no usable weight, such as notes below the table. This has to
        // happen before the pushes below.
        if (weight == 0)
            continue;
        // Weights and costs grow together: a kept row adds one weight and one cost to each column,
        // so costs[i] belongs to weights[i].
        table.weights.push_back(weight);
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            // A missing or unreadable cell must still add an entry, or later costs would slide to
            // the wrong weight; -1 fills the place.
            std::int32_t cost = -1;
            if (c + 1 < cells.size()) {
                wxString text = cells[c + 1];
                // In the pound form "$12.50" becomes 12.5 * 1000 = 12500.
                text.Replace("$", wxString());
                if (poundForm) {
                    if (const auto amount = Decimal(text))
                        cost = HalfUp(*amount * 1000.0).value_or(-1);
                } else {
                    cost = LeadingInteger(text).value_or(-1);
                }
            }
            table.columns[c].costs.push_back(cost);
        }
    }
    return table;
}

ZoneTable ZoneTable::Load(const wxString& path, const wxString& country)
{
    ZoneTable table;
    table.country = country;
    const auto rows = ReadTableRows(path);
    // A file without the "ZIP" header gives a table without rows or services. Its country is
    // already set, so the table still counts as that country's in the searches.
    if (!rows || rows->empty() || (*rows)[0].empty() || (*rows)[0][0] != "ZIP")
        return table;
    const std::vector<wxString>& header = (*rows)[0];
    // What each header cell holds: a service column, the time from or time
    // to of a service column, or nothing known.
    enum Kind {
        kIgnored,
        kZone,
        kTimeFrom,
        kTimeTo
    };
    struct Column {
        Kind kind = kIgnored;
        // Index into table.services, and likewise into the zone and time vectors of a row.
        std::size_t service = 0;
    };
    std::vector<Column> columns(header.size());
    // Services are collected in a pass of their own, because a time column may stand before the
    // service column it belongs to.
    for (std::size_t i = 1; i < header.size(); ++i)
        if (!header[i].Contains("#T")) {
            columns[i] = {kZone, table.services.size()};
            table.services.push_back(header[i]);
        }
    for (std::size_t i = 1; i < header.size(); ++i) {
        const std::size_t mark = header[i].find("#T");
        // Ensures that a letter follows the mark before it is read.
        if (mark == wxString::npos || mark + 2 >= header[i].length())
            continue;
        const wxUniChar which = header[i][mark + 2];
        // The text before the mark must equal a service header: "Ground#TF" is the time from of
        // "Ground". A column with another letter or an unknown service stays kIgnored.
        const auto service = std::find(table.services.begin(), table.services.end(), header[i].Left(mark));
        if (service == table.services.end() || (which != 'F' && which != 'T'))
            continue;
        columns[i] = {which == 'F' ? kTimeFrom : kTimeTo, static_cast<std::size_t>(service - table.services.begin())};
    }
    const std::size_t count = table.services.size();
    for (std::size_t r = 1; r < rows->size(); ++r) {
        const std::vector<wxString>& cells = (*rows)[r];
        if (cells.empty() || cells[0].length() < 2)
            continue;
        PostalRange range;
        // Sized by the number of services and filled with -1, so a short row leaves valid entries
        // and the searches can index without a check.
        range.zone.assign(count, -1);
        range.timeFrom.assign(count, -1);
        range.timeTo.assign(count, -1);
        // "10000-19999" covers 10000 to 19999, both included; a single code is a range of one
        // number.
        const std::size_t dash = cells[0].find('-');
        if (dash != wxString::npos) {
            range.from = PostalCodeNumber(country, cells[0].Left(dash));
            range.to = PostalCodeNumber(country, cells[0].Mid(dash + 1));
        } else {
            range.from = range.to = PostalCodeNumber(country, cells[0]);
        }
        for (std::size_t i = 1; i < cells.size() && i < columns.size(); ++i) {
            const Column& column = columns[i];
            switch (column.kind) {
            case kZone:
                // A zone must be the whole cell, so a remark such as "2 on request" counts as not
                // served. The times below accept trailing text: "3 days" gives 3.
                range.zone[column.service] = WholeInteger(cells[i]).value_or(-1);
                break;
            case kTimeFrom:
                range.timeFrom[column.service] = LeadingInteger(cells[i]).value_or(-1);
                break;
            case kTimeTo:
                range.timeTo[column.service] = LeadingInteger(cells[i]).value_or(-1);
                break;
            case kIgnored:
                break;
            }
        }
        table.rows.push_back(std::move(range));
    }
    return table;
}

std::vector<wxString> ZoneTable::ServicesAt(std::int32_t number) const
{
    std::vector<wxString> found;
    for (const PostalRange& row : rows) {
        // The first range that holds the number decides. Later overlapping rows are not looked at,
        // here and in Lookup, so row order in the file matters.
        if (row.from <= number && number <= row.to) {
            for (std::size_t i = 0; i < services.size(); ++i)
                if (row.zone[i] != -1)
                    found.push_back(services[i]);
            break;
        }
    }
    return found;
}

std::int32_t ZoneTable::Lookup(const wxString& service, std::int32_t number, std::int32_t* timeFrom,
                               std::int32_t* timeTo) const
{
    for (std::size_t i = 0; i < services.size(); ++i) {
        if (services[i] != service)
            continue;
        for (const PostalRange& row : rows) {
            if (row.from <= number && number <= row.to) {
                // The caller's times are overwritten just where the row has its own, so values set
                // beforehand act as defaults.
                if (timeFrom != nullptr && row.timeFrom[i] != -1)
                    *timeFrom = row.timeFrom[i];
                if (timeTo != nullptr && row.timeTo[i] != -1)
                    *timeTo = row.timeTo[i];
                // Can be -1 when the row exists but the service has no zone in it, which callers
                // treat like no match.
                return row.zone[i];
            }
        }
    }
    return -1;
}

ShippingCarrier ShippingCarrier::Load(const wxString& iniPath)
{
    const Halvorn::IniFile ini(iniPath, wxConvUTF8);
    ShippingCarrier carrier;
    wxArrayString sections;
    ini.GetSectionNames(sections);
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (sections[i].IsSameAs("Global", false)) {
            sections.RemoveAt(i);
            break;
        }
    carrier.withCustomerAccount = ini.GetBool("Global", "WithCustomerAccount", false);
    carrier.onlyWithCustomerAccount = ini.GetBool("Global", "OnlyWithCustomerAccount", false);
    for (const wxString& section : sections) {
        // A section named with a colon adds payments to a service for one country and is read with
        // that service further down.
        if (section.Contains(":"))
            continue;
        ShippingService service;
        service.name = section;
        service.title = ini.GetTranslatedString(section, "Name", section);
        service.timeFrom = ini.GetInt(section, "TimeFrom", -1);
        // With no "TimeTo", the time span is the single value of "TimeFrom".
        service.timeTo = ini.GetInt(section, "TimeTo", service.timeFrom);
        service.freeShippingAllowed = ini.GetBool(section, "FreeShippingAllowed", false);
        // The key "*" marks amounts that are not tied to a country.
        ReadPayments(ini, section, "*", service.payments);
        for (const wxString& other : sections)
            if (other.StartsWith(section + ":"))
                ReadPayments(ini, other, other.AfterFirst(':').Left(2), service.payments);
        carrier.services.push_back(std::move(service));
    }
    const wxFileName file(iniPath);
    // The file name links the parts: "AB.ini" goes with "ABRates.dat" and with zone files such as
    // "ABZonesDE.dat", whose last two letters become the table's country.
    carrier.name = file.GetName();
    const wxString folder = file.GetPath();
    const wxString rates = wxFileName(folder, carrier.name + "Rates.dat").GetFullPath();
    if (wxFileName::FileExists(rates))
        carrier.rates = RateTable::Load(rates);
    for (const wxString& name : ListFiles(folder, carrier.name + "Zones??.dat"))
        carrier.zoneTables.push_back(
            ZoneTable::Load(wxFileName(folder, name).GetFullPath(), wxFileName(name).GetName().Right(2)));
    return carrier;
}

bool ShippingCarrier::Qualifies(bool onCustomerAccount) const
{
    // On a customer account the carrier must support one; otherwise it must not insist on one.
    return onCustomerAccount ? withCustomerAccount : !onlyWithCustomerAccount;
}

std::vector<wxString> ShippingCarrier::AvailableServices(const wxString& country, std::int32_t number) const
{
    // A table for the country settles the answer, even when it lists no service. Without one, the
    // "XX" table is searched with the country code as the postcode: "FR" is looked up as 5 * 26 +
    // 17 = 147.
    for (const ZoneTable& table : zoneTables)
        if (table.country == country)
            return table.ServicesAt(number);
    for (const ZoneTable& table : zoneTables)
        if (table.country == "XX")
            return table.ServicesAt(PostalCodeNumber("XX", country));
    return {};
}

wxString ShippingCarrier::ServiceTitle(const wxString& name) const
{
    for (const ShippingService& service : services)
        if (service.name == name)
            return service.title;
    return "???";
}

ShippingQuote ShippingCarrier::Quote(std::int32_t weight, const wxString& serviceName, const wxString& country,
                                     std::int32_t number, const wxString& paymentCode, std::int32_t orderValue,
                                     bool onCustomerAccount) const
{
    ShippingQuote quote;
    quote.serviceName = serviceName;
    const ShippingService* service = nullptr;
    for (const ShippingService& s : services)
        if (s.name == serviceName)
            service = &s;
    // For an unknown service the quote goes back with just its name filled in.
    if (service == nullptr)
        return quote;
    // Set before the zone search, because Lookup replaces these times where the matching row has
    // its own.
    quote.timeFrom = service->timeFrom;
    quote.timeTo = service->timeTo;
    quote.freeShippingAllowed = service->freeShippingAllowed;

    std::int32_t zone = -1;
    for (const ZoneTable& table : zoneTables)
        if (table.country == country)
            zone = table.Lookup(serviceName, number, &quote.timeFrom, &quote.timeTo);
    // Reached both when the country has no table and when its table gives no zone, in which case
    // the "XX" table is still tried. No time pointers are passed there, so the times stay as they
    // are.
    if (zone == -1) {
        const std::int32_t countryNumber = PostalCodeNumber("XX", country);
        for (const ZoneTable& table : zoneTables)
            if (table.country == "XX")
                zone = table.Lookup(serviceName, countryNumber);
    }

    // The test matters because a header without a number is stored as zone -1; searching for -1
    // would find that column.
    if (zone != -1) {
        const auto column = std::find_if(rates.columns.begin(), rates.columns.end(),
                                         [zone](const ZoneColumn& c) { return c.zone == zone; });
        // Takes the first row whose weight covers the shipment, which relies on rows in ascending
        // weight. With rows 1000 and 2000, a weight of 1500 gets the cost of 2000. A weight above
        // the last row leaves the cost as it was.
        if (column != rates.columns.end())
            for (std::size_t i = 0; i < rates.weights.size(); ++i)
                if (rates.weights[i] >= weight) {
                    quote.cost = column->costs[i];
                    break;
                }
    }

    // An empty payment code is no payment method of the tables.
    for (const PaymentSurcharge& payment : service->payments) {
        if (paymentCode.empty() || payment.code != paymentCode)
            continue;
        quote.paymentFound = true;
        // An entry without amounts for the country is read under "*"; when that key is missing
        // too, ValueAt gives 0.
        const wxString key = payment.costs.count(country) != 0 ? country : wxString("*");
        // costsValue is in thousandths of a percent of the order value: 2500 with an order of
        // 20000 gives 0.025 * 20000 = 500.
        const double share = ValueAt(payment.costsValue, key) / 100000.0 * orderValue;
        // The share is clamped first because HalfUp gives nothing beyond 32 bits, which would turn
        // a huge surcharge into 0. The 64-bit sum leaves room for both parts and the cost, and
        // Saturated brings the result back into range.
        const std::int64_t surcharge = std::int64_t{ValueAt(payment.costs, key)} +
                                       HalfUp(std::clamp(share, -2147483648.0, 2147483647.0)).value_or(0);
        quote.cost = Saturated(quote.cost + surcharge);
    }
    // Comes after the surcharges so that it clears them as well.
    if (onCustomerAccount)
        quote.cost = 0;
    quote.onlyWithCustomerAccount = onlyWithCustomerAccount;
    quote.title = service->title;
    return quote;
}

ShippingTables::ShippingTables(const wxString& folder)
{
    // The carriers are loaded in file name order, which is also the order of the listed services.
    for (const wxString& name : ListFiles(folder, "*.ini"))
        carriers_.push_back(ShippingCarrier::Load(wxFileName(folder, name).GetFullPath()));
}

void ShippingTables::SetDestination(const wxString& country, const wxString& postcode)
{
    country_ = country;
    // The number is computed once here and serves both listing and quoting. The list made for the
    // previous destination is still held, so the services have to be listed again before
    // selecting.
    number_ = PostalCodeNumber(country, postcode);
    selected_ = -1;
    selectedCarrier_ = nullptr;
}

bool ShippingTables::PlacesPostcode(const wxString& country, const wxString& postcode) const
{
    const std::int32_t number = PostalCodeNumber(country, postcode);
    bool anyTable = false;
    for (const ShippingCarrier& carrier : carriers_) {
        for (const ZoneTable& table : carrier.zoneTables) {
            if (table.country != country)
                continue;
            anyTable = true;
            for (const PostalRange& row : table.rows)
                if (number >= 0 && row.from <= number && number <= row.to)
                    return true;
        }
    }
    // A country that no carrier has a table for accepts any postcode, as there is nothing to check
    // it against. One with tables but no matching range gives false.
    return !anyTable;
}

int ShippingTables::List(wxArrayString* out, bool titles, bool onCustomerAccount)
{
    listed_.clear();
    if (out != nullptr)
        out->clear();
    for (const ShippingCarrier& carrier : carriers_) {
        if (!carrier.Qualifies(onCustomerAccount))
            continue;
        for (const wxString& name : carrier.AvailableServices(country_, number_)) {
            // Names are kept even when titles are asked for, so FindService works with either
            // list, and a position in out is the index that Select expects.
            listed_.push_back(name);
            if (out != nullptr)
                out->push_back(titles ? carrier.ServiceTitle(name) : name);
        }
    }
    // An old index would point to another service in the new list.
    selected_ = -1;
    selectedCarrier_ = nullptr;
    return static_cast<int>(listed_.size());
}

int ShippingTables::ListServiceNames(wxArrayString* names, bool onCustomerAccount)
{
    return List(names, false, onCustomerAccount);
}

int ShippingTables::ListServiceTitles(wxArrayString* titles, bool onCustomerAccount)
{
    return List(titles, true, onCustomerAccount);
}

int ShippingTables::FindService(const wxString& name)
{
    const auto found = std::find(listed_.begin(), listed_.end(), name);
    // An unknown name leaves the present selection untouched.
    if (found == listed_.end())
        return -1;
    const int index = static_cast<int>(found - listed_.begin());
    Select(index);
    return index;
}

void ShippingTables::Select(int index)
{
    // Stored without a check; SelectedService tests the range, so -1 or an index past the end
    // simply means no selection.
    selected_ = index;
    selectedCarrier_ = nullptr;
    if (index < 0 || index >= static_cast<int>(listed_.size()))
        return;
    // The first two characters of a service name must be the carrier's file name: "AB Ground"
    // belongs to "AB.ini". Without such a carrier the pointer stays null and QuoteSelected gives
    // an empty quote.
    const wxString carrierName = listed_[index].Left(2);
    for (const ShippingCarrier& carrier : carriers_)
        if (carrier.name == carrierName)
            selectedCarrier_ = &carrier;
}

wxString ShippingTables::SelectedService() const
{
    if (selected_ < 0 || selected_ >= static_cast<int>(listed_.size()))
        return wxString();
    return listed_[selected_];
}

ShippingQuote ShippingTables::QuoteSelected(std::int32_t weight, const wxString& paymentCode, std::int32_t orderValue,
                                            bool onCustomerAccount) const
{
    const wxString service = SelectedService();
    // The account rule is tested again because the caller may pass another setting than the one
    // used for listing.
    if (service.empty() || selectedCarrier_ == nullptr || !selectedCarrier_->Qualifies(onCustomerAccount))
        return ShippingQuote();
    return selectedCarrier_->Quote(weight, service, country_, number_, paymentCode, orderValue, onCustomerAccount);
}
