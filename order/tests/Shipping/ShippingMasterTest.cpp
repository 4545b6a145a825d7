// The shipping master over the shipped tables of data/Order/Shipping: when
// it recomputes, the weight and cost from the tables, free shipping of a
// promotion, the insurance recommendation and a weight that is no number.
#include "Shipping/ShippingMaster.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Text/Text.h"
#include "Support/IniFile.h"

#include "ShippingFixture.h"
#include "Support/TempFolder.h"

#include "Support/Goof.h"

#include <string>
#include <vector>

namespace {

class ShippingMasterTest : public TestSupport::ShippingFixture {
protected:
    ShippingMasterTest()
    {
        program.errorReporter = [this](const Expr::Exn& e) { reported.push_back(Expr::ToUtf8(e.Message())); };
    }

    int WeightCalls() { return std::stoi(in.Run("weight-calls")); }

    ShippingMaster& master = MakeMaster();
    std::vector<std::string> reported;
};

TEST_F(ShippingMasterTest, TheBuiltinsReachTheMasterOfTheirInterpretersProgram)
{
    EXPECT_EQ(in.Run("(shipping-price-ok?)"), "NIL");
    master.UpdateIfChanged(false);
    EXPECT_EQ(in.Run("(shipping-price-ok?)"), "T");
    // An interpreter that no program context was made over reaches no
    // master, not the one of the program beside it.
    TestSupport::Interpreter other{TestSupport::ShippingHost()};
    EXPECT_EQ(other.Run("(shipping-price-ok?)"), "NIL");
    EXPECT_EQ(other.Run("(query-shipping)"), "(NIL ##0.0000 0.0 \"internal error\")");
}

TEST_F(ShippingMasterTest, PricesFromTheTablesWithoutAnOnlineQuery)
{
    master.UpdateIfChanged(false);
    EXPECT_TRUE(master.IsPriceOk());
    EXPECT_DOUBLE_EQ(master.GetShippingWeight(), 1000.004);
    // 100000 hundredths of a gram in zone 1: 7.90 and 2.50 for the card.
    EXPECT_DOUBLE_EQ(master.GetShippingCost(), 10.4);
    int from = 0, to = 0;
    master.GetDeliveryDays(from, to);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);
    EXPECT_EQ(master.GetShipper(), "DPSTD");
    EXPECT_EQ(master.GetServiceTitle(), "Paket");
    EXPECT_EQ(master.GetServiceNames().size(), 2u);
    // The type translations map a code stored by an older installation to
    // the code that replaced it.
    ASSERT_NE(master.GetTranslations(), nullptr);
    EXPECT_EQ(master.GetTranslations()->GetString("ShippingTypes", "SELBST", ""), "PICKUP");
}

TEST_F(ShippingMasterTest, RecomputesOnlyWhenSomethingChanged)
{
    master.UpdateIfChanged(false);
    master.UpdateIfChanged(false);
    EXPECT_EQ(WeightCalls(), 1);
    in.Run("(articles-add basket (article \"A1\") 1)");
    master.UpdateIfChanged(false);
    EXPECT_EQ(WeightCalls(), 2);
    master.UpdateIfChanged(true);
    EXPECT_EQ(WeightCalls(), 3);
    // An address without postcode is priced only when forced.
    profile->shippingAddr.postcode.clear();
    master.UpdateIfChanged(false);
    EXPECT_EQ(WeightCalls(), 3);
    master.UpdateIfChanged(true);
    EXPECT_EQ(WeightCalls(), 4);
    // The override replaces the profile's method; an empty one is PICKUP.
    profile->shippingAddr.postcode = "10115";
    master.SetMethodOverride("PICKUP");
    master.UpdateIfChanged(false);
    EXPECT_EQ(profile->shippingMethod, "PICKUP");
    EXPECT_EQ(master.GetShippingCost(), 0.0);
    EXPECT_TRUE(master.GetShipper().empty());
}

TEST_F(ShippingMasterTest, AWeightThatIsNoNumberIsReported)
{
    master.UpdateIfChanged(false);
    in.Run("(set shipping-weight \"x\")");
    master.UpdateIfChanged(true);
    EXPECT_FALSE(master.IsPriceOk());
    EXPECT_EQ(reported,
              std::vector<std::string>{"ShippingMaster::Update(): CALCULATED-SHIPPING-WEIGHT must yield a number."});
    EXPECT_DOUBLE_EQ(master.GetShippingCost(), 10.4);
}

TEST_F(ShippingMasterTest, FreeShippingOfAPromotionExceptToRemoteRegions)
{
    in.Run("(set promotion-code-valid t) (set promotion-free-shipping t)");
    const struct {
        const char* country;
        const char* region;
        const char* postcode;
        double cost;
        bool granted;
    } cases[] = {
        {"US", "HI", "96813", 22.4, false}, // zone 3: 19.90 and 2.50
        {"US", "TX", "73301", 0.0, true},
        {"US", "GU", "96910", 22.4, false},
        {"DE", "", "10115", 0.0, true},
    };
    for (const auto& c : cases) {
        profile->shippingAddr.country = c.country;
        profile->shippingAddr.region = c.region;
        profile->shippingAddr.postcode = c.postcode;
        master.UpdateIfChanged(false);
        EXPECT_DOUBLE_EQ(master.GetShippingCost(), c.cost) << c.region;
        EXPECT_EQ(master.IsFreeShippingGranted(), c.granted) << c.region;
    }
}

TEST_F(ShippingMasterTest, RecommendsInsuranceForValuableBasketsOverseas)
{
    in.Run("(set site 'keswald)");
    const struct {
        const char* sum;
        bool recommended;
    } cases[] = {{"999.99", false}, {"1000.00", true}, {"999.99", true}};
    for (const auto& c : cases) {
        in.Run(std::string("(set price-sum ") + c.sum + ")");
        master.UpdateIfChanged(true);
        EXPECT_EQ(master.IsInsuranceRecommended(), c.recommended) << c.sum;
    }
}

TEST_F(ShippingMasterTest, AnEmptyBasketKeepsTheTableCostAndTheOwnAccountPaysNothing)
{
    in.Run("(set basket (articles-clear))");
    master.UpdateIfChanged(false);
    EXPECT_TRUE(master.IsPriceOk());
    EXPECT_DOUBLE_EQ(master.GetShippingCost(), 10.4);
    profile->shippingCustIdEnabled = true;
    master.UpdateIfChanged(false);
    EXPECT_EQ(master.GetShippingCost(), 0.0);
}

TEST(ShippingPaymentCodeTest, MapsPaymentTypes)
{
    const std::pair<const char*, const char*> cases[] = {{"CC", "KK"}, {"PP", "VK"}, {"IN", "RE"},
                                                         {"BE", "BE"}, {"CA", "CA"}, {"XY", ""}};
    for (const auto& [type, code] : cases)
        EXPECT_EQ(ShippingPaymentCode(type), code);
}

// Without an arrival service the tables' delivery days give the date; a
// service without them gives none, with the reason for the customer.
TEST_F(ShippingMasterTest, ArrivalByTheTablesWithoutAnArrivalService)
{
    in.Run("(defvar online-query-arrival-time nil)");
    master.UpdateIfChanged(false);
    ASSERT_EQ(master.GetShipper(), "DPSTD");
    const wxDateTime friday(18, wxDateTime::Dec, 2026);
    wxString error;
    EXPECT_EQ(master.GetArrivalDate(friday, 10.0, error, false), wxDateTime(19, wxDateTime::Dec, 2026));

    TestSupport::TempFolder tables;
    std::filesystem::create_directory(tables.Path() / "Shipping");
    tables.Write("Shipping/SP.ini", "[SPSTD]\nName = Spedition\nPayments = KK\n");
    tables.Write("Shipping/SPRates.dat", "WEIGHT,Zone 1\n1000000,5000\n");
    tables.Write("Shipping/SPZonesXX.dat", "ZIP,SPSTD\nAA-ZZ,1\n");
    in.Run("(set distrib-path (list \"" + tables.Path().string() + "/\"))");
    profile->shippingMethod = "SPSTD";
    ShippingMaster freight(program);
    freight.UpdateIfChanged(false);
    ASSERT_EQ(freight.GetShipper(), "SPSTD");
    try {
        freight.GetArrivalDate(friday, 10.0, error, false);
        ADD_FAILURE() << "a date without delivery days";
    } catch (const Halvorn::Error& e) {
        EXPECT_EQ(e.CustomerMessage(), wxString::FromUTF8("Für diese Versandart ist kein Liefertermin bekannt."));
        EXPECT_EQ(error, e.CustomerMessage());
    }
}

} // namespace
