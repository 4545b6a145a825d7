// The shipping tables: postcode numbers, the rate and zone files, the
// services on offer for a destination and the quotes of a service, over the
// carriers of data/Shipping (DP with a DE and an XX zone table, UP only
// with the customer's own account).
#include "PWOrder/PostalCode.h"
#include "PWOrder/ShippingTableText.h"
#include "PWOrder/ShippingTables.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The macro has to expand to a string literal, since it is joined to the one after it.
const wxString kFolder = PW_TEST_DATA_DIR "/Shipping";

// Turns the list into UTF-8 strings, so that whole lists can be compared and a failure prints
// them.
std::vector<std::string> Strings(const wxArrayString& list)
{
    std::vector<std::string> out;
    for (const wxString& s : list)
        out.push_back(s.utf8_string());
    return out;
}

// A file of the bytes in a fresh folder, removed at the end.
class TableFile {
public:
    // The process number keeps test programs that run side by side apart, the counter the objects
    // within one of them.
    explicit TableFile(const std::string& bytes)
        : folder_(std::filesystem::temp_directory_path() /
                  ("pw-shipping-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++)))
    {
        std::filesystem::create_directories(folder_);
        // The temporary stream closes here, so the table is on disk before the constructor
        // returns.
        std::ofstream(Path(), std::ios::binary) << bytes;
    }
    ~TableFile() { std::filesystem::remove_all(folder_); }
    std::string Path() const { return (folder_ / "XXRates.dat").string(); }

private:
    static inline int counter_ = 0;
    std::filesystem::path folder_;
};

TEST(PostalCodeNumberTest, MapsEachCountrysCodes)
{
    // The CA numbers fit letter * 260 + digit * 26 + letter with A as 0: M5V is 12 * 260 + 5 * 26
    // + 21 = 3271. In GB the area counts by hundreds: SW is 18 * 26 + 22 = 490, so SW1 is 49001,
    // while SW1A, with a letter after the district, is 49000. XX reads two letters: US is 20 * 26
    // + 18 = 538. Other codes are plain numbers that stop at the 32-bit bound, and -1 means no
    // number.
    const struct {
        const char* country;
        const char* code;
        std::int32_t number;
    } cases[] = {
        {"CA", "M5V 3L9", 3271},
        {"CA", "K1A 0B1", 2626},
        {"CA", "K1", -1},
        {"GB", "EC1A 1BB", 10600},
        {"GB", "M1 1AE", 1201},
        {"GB", "SW1 1AA", 49001},
        {"GB", "sw1a 1aa", 49000},
        {"GB", "ABCD1", -1},
        {"GB", "", -1},
        {"XX", "US", 538},
        {"XX", "AA", 0},
        {"XX", "D", -1},
        {"AT", "A-1010", -1},
        {"DE", "10115", 10115},
        {"DE", "7", 7},
        {"DE", "99999999999", 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PostalCodeNumber(c.country, wxString::FromUTF8(c.code)), c.number) << c.country << " " << c.code;
}

TEST(ShippingTableTextTest, SplitsCellsWithoutQuotingRules)
{
    // A comma splits even between quotes. Blanks are trimmed first, then one enclosing pair of
    // quotes is taken off; a lone quote stays. A comma at the end opens no further cell, one at
    // the start leaves an empty first cell, and an empty line has no cells at all.
    const struct {
        const char* line;
        std::vector<std::string> cells;
    } cases[] = {
        {"a, \"b\" ,", {"a", "b"}},
        {",x", {"", "x"}},
        {"\"a,b\"", {"\"a", "b\""}},
        {"\"\"", {""}},
        {"\"", {"\""}},
        {"", {}},
        {" 12 \r", {"12"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> cells;
        for (const wxString& cell : SplitTableLine(c.line))
            cells.push_back(cell.utf8_string());
        EXPECT_EQ(cells, c.cells) << c.line;
    }
}

TEST(ShippingTableTextTest, ReadsLatin1AndLeavesOutOverlongLines)
{
    const TableFile file("M\xfcnchen,1\n" + std::string(10000, 'x') + "\n\nend\n");
    const auto rows = ReadTableRows(file.Path());
    ASSERT_TRUE(rows);
    // The line of 10000 characters is dropped whole, not cut, while the empty line keeps its place
    // as a row without cells: three rows from four lines.
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0][0].utf8_string(), "M\xc3\xbcnchen");
    EXPECT_TRUE((*rows)[1].empty());
    EXPECT_EQ((*rows)[2][0], "end");
    // A file that cannot be read is told apart from a table without rows.
    EXPECT_FALSE(ReadTableRows("/nonexistent/table.dat"));
}

TEST(RateTableTest, ReadsThePoundForm)
{
    const TableFile file("Retail rates\nWeight Not To Exceed,Zone 002,Zone 5\n0.5,$9.99,$20\n1.5,$12.34\n2,$14.10,x\n");
    const RateTable table = RateTable::Load(file.Path());
    // Pounds become hundredths of a gram, rounded to the nearest: 0.5 * 45359.237 = 22679.6, so
    // 22680. The title line before the header is passed over.
    EXPECT_EQ(table.weights, (std::vector<std::int32_t>{22680, 68039, 90718}));
    ASSERT_EQ(table.columns.size(), 2u);
    EXPECT_EQ(table.columns[0].zone, 2);
    // Dollars become thousandths: $9.99 is 9990.
    EXPECT_EQ(table.columns[0].costs, (std::vector<std::int32_t>{9990, 12340, 14100}));
    EXPECT_EQ(table.columns[1].zone, 5);
    // A missing cell and one that is no amount both become -1, which keeps each column as long as
    // the list of weights.
    EXPECT_EQ(table.columns[1].costs, (std::vector<std::int32_t>{20000, -1, -1}));
}

TEST(RateTableTest, KeepsFileOrderAndSkipsEmptyAndZeroWeights)
{
    // The first weight in file order that holds the shipment prices it,
    // even when a smaller one follows.
    const TableFile rates("WEIGHT,Zone 1\n100000,7900\n,1\n0,2\n50000,5900\n");
    const RateTable table = RateTable::Load(rates.Path());
    // A row without a usable weight goes together with its costs, so a position in the weights
    // still finds its cost in each column.
    EXPECT_EQ(table.weights, (std::vector<std::int32_t>{100000, 50000}));
    EXPECT_EQ(table.columns[0].costs, (std::vector<std::int32_t>{7900, 5900}));
    // The header word is matched with its case, so "weight" starts no table. The temporary file
    // lives until the end of the whole expression, long enough to be loaded.
    EXPECT_TRUE(RateTable::Load(TableFile("weight,Zone 1\n1,1\n").Path()).weights.empty());
}

TEST(RateTableTest, AmountsBeyond32BitsAreNoWeightsOrCosts)
{
    // 10^10 pounds are no weight: the row is left out; 10^10 dollars are no
    // cost.
    const TableFile file("Weight Not To Exceed,Zone 1\n10000000000,$1\n-10000000000,$1\n0.5,$10000000000\n");
    const RateTable table = RateTable::Load(file.Path());
    // The negative amount is left out like the positive one, so only the half pound remains.
    EXPECT_EQ(table.weights, (std::vector<std::int32_t>{22680}));
    EXPECT_EQ(table.columns[0].costs, (std::vector<std::int32_t>{-1}));
}

// Inputs that once overflowed, kept as found: a carrier's INI file, its
// rate table and its zone tables of Germany and of the other countries,
// separated by form feeds.
TEST(ShippingTablesLoadTest, KeptInputsLoadAndQuote)
{
    for (const char* name : {"pound-weight-beyond-32-bits", "negative-pound-weight-beyond-32-bits"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(PW_TEST_DATA_DIR) + "/shipping-kept/" + name, std::ios::binary);
        const std::string kept{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(kept.empty());
        // Only the folder is wanted here; the empty table that comes with it is removed before the
        // carriers are loaded.
        const TableFile folder("");
        const std::filesystem::path place = std::filesystem::path(folder.Path()).parent_path();
        std::size_t at = 0;
        // Both are tables of the carrier "UP", whose services they name.
        for (const char* file : {"UP.ini", "UPRates.dat", "UPZonesDE.dat", "UPZonesXX.dat"}) {
            // The last part has no form feed after it, so the search result is limited to the
            // size. The same limit on the next start keeps substr from throwing when a part is
            // missing.
            const std::size_t end = std::min(kept.find('\f', at), kept.size());
            std::ofstream(place / file, std::ios::binary) << kept.substr(at, end - at);
            at = std::min(end + 1, kept.size());
        }
        std::filesystem::remove(folder.Path());
        ShippingTables tables(wxString::FromUTF8(place.string()));
        ASSERT_EQ(tables.Carriers().size(), 1u);
        // An amount that wrapped around 32 bits could show up here as a negative weight.
        for (const std::int32_t weight : tables.Carriers()[0].rates.weights)
            EXPECT_GT(weight, 0);
        tables.SetDestination("CA", "M5V 3L9");
        // A null list asks for the count alone. The services must be listed for the destination
        // before an index can be selected.
        for (int i = 0; i < tables.ListServiceNames(nullptr, false); ++i) {
            tables.Select(i);
            // A filled service name marks a real quote; a refused one leaves it empty.
            EXPECT_NE(tables.QuoteSelected(1, "KK", 123456, false).serviceName, "");
        }
    }
}

TEST(ShippingTablesLoadTest, SurchargesAddUpToThe32BitBound)
{
    const TableFile folder("WEIGHT,Zone 1\n1000,2000000000\n");
    const std::filesystem::path place = std::filesystem::path(folder.Path()).parent_path();
    // The file name carries the carrier's code, so the table has to be renamed to belong to XY.
    std::filesystem::rename(folder.Path(), place / "XYRates.dat");
    std::ofstream(place / "XY.ini") << "[XYS]\nPayments = KK\nCostsKK = 2000000000\nCostsValueKK = 2000000000\n";
    // One range over all postcodes puts every destination in zone 1.
    std::ofstream(place / "XYZonesDE.dat") << "ZIP,XYS\n00000-99999,1\n";
    ShippingTables tables(wxString::FromUTF8(place.string()));
    tables.SetDestination("DE", "10115");
    tables.ListServiceNames(nullptr, false);
    // FindService also selects what it finds, so the quote below needs no call of Select.
    ASSERT_EQ(tables.FindService("XYS"), 0);
    // The rate and the fixed surcharge alone make 4000000000, so the sum has to stop at the bound,
    // not wrap to a negative cost.
    EXPECT_EQ(tables.QuoteSelected(500, "KK", 2000000000, false).cost, 2147483647);
}

// The tables remember the destination, the listed services and the selection, so each test loads
// its own.
class ShippingTablesTest : public testing::Test {
protected:
    ShippingTables tables{kFolder};
};

TEST_F(ShippingTablesTest, LoadsTheCarriersOfTheFolder)
{
    ASSERT_EQ(tables.Carriers().size(), 2u);
    const ShippingCarrier& dp = tables.Carriers()[0];
    EXPECT_EQ(dp.name, "DP");
    EXPECT_TRUE(dp.withCustomerAccount);
    ASSERT_EQ(dp.services.size(), 2u);
    const ShippingService& standard = dp.services[0];
    EXPECT_EQ(standard.title, "Paket Standard");
    ASSERT_EQ(standard.payments.size(), 3u);
    EXPECT_EQ(standard.payments[2].code, "KK");
    // Surcharges are kept by country; at() throws when the country is missing, which fails the
    // test.
    EXPECT_EQ(standard.payments[2].costs.at("AT"), 500);
    // "KK, VK": the blank after the comma belongs to the second code.
    EXPECT_EQ(dp.services[1].payments[1].code, " VK");
    EXPECT_EQ(dp.services[1].timeTo, 1);
    ASSERT_EQ(dp.zoneTables.size(), 2u);
    EXPECT_EQ(dp.zoneTables[0].country, "DE");
    EXPECT_EQ(dp.zoneTables[1].country, "XX");
    // An unknown code gets a placeholder title, not an empty one.
    EXPECT_EQ(dp.ServiceTitle("DPNONE"), "???");
    EXPECT_TRUE(tables.Carriers()[1].onlyWithCustomerAccount);
}

TEST_F(ShippingTablesTest, ListsTheServicesOfTheDestination)
{
    // The names are expected in carrier order, and UP appears only when the customer's own account
    // is used. DE 00500 lies in no zone range, CH is reached by the express service alone and US
    // by neither.
    const struct {
        const char* country;
        const char* postcode;
        bool onAccount;
        std::vector<std::string> names;
    } cases[] = {
        // A destination with its own zone table never falls back to "XX".
        {"DE", "10115", false, {"DPSTD"}}, {"DE", "10115", true, {"DPSTD", "UPSTD"}},
        {"DE", "00500", false, {}},        {"AT", "1010", false, {"DPSTD", "DPEXP"}},
        {"CH", "8000", false, {"DPEXP"}},  {"US", "10001", false, {}},
    };
    for (const auto& c : cases) {
        tables.SetDestination(c.country, c.postcode);
        wxArrayString names;
        EXPECT_EQ(tables.ListServiceNames(&names, c.onAccount), static_cast<int>(c.names.size()));
        EXPECT_EQ(Strings(names), c.names) << c.country << " " << c.postcode;
    }
    tables.SetDestination("AT", "1010");
    wxArrayString titles;
    // Titles come in the same order as the names, so an index means the same service in both
    // lists.
    tables.ListServiceTitles(&titles, false);
    EXPECT_EQ(Strings(titles), (std::vector<std::string>{"Paket Standard", "Express"}));
}

// A postcode is one of its country when the country's own zone tables
// hold it; a country without tables of its own takes any.
TEST_F(ShippingTablesTest, PlacesAPostcodeByTheZoneTablesOfItsCountry)
{
    const struct {
        const char* country;
        const char* postcode;
        bool placed;
    } cases[] = {
        {"DE", "10115", true},  {"DE", "ABCDE", false}, {"DE", "", false},
        {"DE", "00500", false}, {"AT", "ABCD", true},   {"CH", "8000", true},
    };
    // AT has no table of its own, so even letters pass there; DE has one, and letters, an empty
    // code or a number outside its ranges fail.
    for (const auto& c : cases)
        EXPECT_EQ(tables.PlacesPostcode(c.country, c.postcode), c.placed) << c.country << " " << c.postcode;
}

TEST_F(ShippingTablesTest, QuotesTheSelectedService)
{
    // The RE row shows the bare rate of 7900, as that payment is not found and adds nothing. KK
    // adds 2500, which gives 10400. One unit over 100000 takes the next weight: 9900 + 2500 =
    // 12400. On the customer's own account the cost is 0, but the times are still given.
    const struct {
        const char* country;
        const char* postcode;
        std::int32_t weight;
        const char* payment;
        std::int32_t orderValue;
        bool onAccount;
        std::int32_t cost, from, to;
        bool paymentFound;
    } cases[] = {
        {"DE", "10115", 100000, "KK", 0, false, 10400, 1, 2, true},
        {"DE", "10115", 100001, "KK", 0, false, 12400, 1, 2, true},
        {"DE", "60311", 100000, "KK", 0, false, 13400, 2, 3, true},
        {"DE", "10115", 100000, "VK", 50000, false, 8400, 1, 2, true},
        {"DE", "10115", 100000, "KK", 0, true, 0, 1, 2, true},
        {"DE", "10115", 100000, "RE", 0, false, 7900, 1, 2, false},
        {"DE", "10115", 100000, "", 0, false, 7900, 1, 2, false},
        // Heavier than the last weight: no rate, the surcharge still added.
        {"DE", "10115", 200001, "KK", 0, false, 2499, 1, 2, true},
        // A country section's surcharge adds to the service-wide one.
        {"AT", "1010", 100000, "KK", 0, false, 13900, 1, 2, true},
    };
    for (const auto& c : cases) {
        // The order matters: the destination decides which services are listed, the search runs
        // over that list, and the quote uses what the search selected.
        tables.SetDestination(c.country, c.postcode);
        tables.ListServiceNames(nullptr, c.onAccount);
        ASSERT_EQ(tables.FindService("DPSTD"), 0);
        EXPECT_EQ(tables.SelectedService(), "DPSTD");
        const ShippingQuote quote = tables.QuoteSelected(c.weight, c.payment, c.orderValue, c.onAccount);
        EXPECT_EQ(quote.cost, c.cost) << c.country << " " << c.weight << " " << c.payment;
        EXPECT_EQ(quote.timeFrom, c.from);
        EXPECT_EQ(quote.timeTo, c.to);
        EXPECT_EQ(quote.paymentFound, c.paymentFound);
        EXPECT_TRUE(quote.freeShippingAllowed);
        EXPECT_EQ(quote.title, "Paket Standard");
    }
}

TEST_F(ShippingTablesTest, QuotesNothingWithoutASelectionOrQualifyingCarrier)
{
    tables.SetDestination("DE", "10115");
    // Nothing has been listed or selected yet, and -1 says there is no quote.
    EXPECT_EQ(tables.QuoteSelected(1000, "KK", 0, false).cost, -1);
    tables.ListServiceNames(nullptr, true);
    // DPEXP has no zone for this destination, so it is not in the list. UPSTD stands second, after
    // DPSTD.
    EXPECT_EQ(tables.FindService("DPEXP"), -1);
    ASSERT_EQ(tables.FindService("UPSTD"), 1);
    // A cost of 0 is a valid quote, paid through the customer's account, and must not be confused
    // with -1.
    EXPECT_EQ(tables.QuoteSelected(1000, "KK", 0, true).cost, 0);
    // The carrier asks for the customer's own account.
    const ShippingQuote quote = tables.QuoteSelected(1000, "KK", 0, false);
    EXPECT_EQ(quote.cost, -1);
    EXPECT_TRUE(quote.serviceName.empty());
    // The list has two services, so index 7 clears the selection.
    tables.Select(7);
    EXPECT_TRUE(tables.SelectedService().empty());
}

TEST_F(ShippingTablesTest, FallsBackToTheCountryTableWhenTheZoneIsMissing)
{
    // DPEXP has no column in the DE table: the XX table's zone 1 prices it,
    // without its times.
    const ShippingCarrier& dp = tables.Carriers()[0];
    // Asks the carrier directly, past the selection, so the postcode is given as its number.
    const ShippingQuote quote = dp.Quote(50000, "DPEXP", "DE", 10115, "VK", 0, false);
    EXPECT_EQ(quote.cost, 5900);
    // The second payment of DPEXP is stored as " VK" with its blank, so "VK" does not match it and
    // the bare rate of 5900 stays.
    EXPECT_FALSE(quote.paymentFound);
    EXPECT_EQ(quote.timeFrom, 1);
    // KK is found and adds 100 to the same rate.
    EXPECT_EQ(dp.Quote(50000, "DPEXP", "DE", 10115, "KK", 0, false).cost, 6000);
    EXPECT_EQ(dp.Quote(50000, "DPNONE", "DE", 10115, "KK", 0, false).cost, -1);
}

TEST(ShippingTablesLoadTest, MissingFolderGivesNoCarriersAndBadIniThrows)
{
    // A missing folder is no error: the shipping tables are simply empty.
    EXPECT_TRUE(ShippingTables("/nonexistent/Shipping").Carriers().empty());
    const TableFile file("");
    const std::filesystem::path folder = std::filesystem::path(file.Path()).parent_path();
    // The section head lacks its closing bracket. The INI files are read in the constructor, so
    // the exception comes from there.
    std::ofstream(folder / "ZZ.ini") << "[ZZSTD\nName = x\n";
    EXPECT_THROW(ShippingTables{wxString(folder.string())}, Halvorn::Goof);
}

} // namespace
