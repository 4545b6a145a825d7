// The online shipping queries against a fake shipping service over HTTPS on
// 127.0.0.1: the forms in their order, the reply tokens, refusals, a reply
// broken off before the retry, a service that never answers, the proxy
// check, the arrival query's numbers under a German locale, and the shipping
// master's online step.
#include "Shipping/ShippingMaster.h"
#include "Shipping/ShippingQuery.h"

#include "Other/ServiceSettings.h"
#include "Support/Goof.h"

#include "FakeServer.h"
#include "LogRecorder.h"
#include "ShippingFixture.h"

#include <chrono>
#include <clocale>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using TestSupport::CannedReply;
using TestSupport::FakeServer;
using TestSupport::RecordedRequest;

// The customer's text when the service names no usable cost or shipper. It is UTF-8, so the tests
// compare it with utf8_string().
const char* const kRefusal = "Ein Versand an die von Ihnen angegebene Adresse ist nicht möglich. Bitte wählen Sie "
                             "einen anderen Versender, eine andere Versandart oder eine andere Lieferadresse.";

// Turns the parts of a request into name and content pairs in the order they were sent, so that a
// comparison also catches a field out of place and a test can pick a field by its index.
std::vector<std::pair<std::string, std::string>> Fields(const RecordedRequest& request)
{
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& part : request.parts)
        fields.emplace_back(part.name, part.content);
    return fields;
}

// Runs the queries against a local HTTPS server. The constructor points the script variables at
// its paths, a test queues replies with Reply(), the server fetches them through Answer(), and the
// test then reads the recorded requests. A path without replies gets a 404.
class ShippingQueryTest : public TestSupport::ShippingFixture {
protected:
    ShippingQueryTest()
    {
        // The client must accept the server's certificate, which comes from the authority made for
        // these tests.
        program.programSettings.Services.CAFile = wxString::FromUTF8(certificates.Authority());
        const std::string base = "https://" + server.HostAndPath("");
        // The shipper URL is set and not defined because the base fixture has already defined it
        // as nil.
        in.Run("(defvar online-query-shipping-url \"" + base +
               "/cost\")"
               "(defvar online-query-arrival-time \"" +
               base +
               "/arrival\")"
               "(set online-query-shipper-url \"" +
               base + "/shipper\")");
    }
    ~ShippingQueryTest() override { program.programSettings.Services = ServiceSettingsRecord(); }

    // Replies of the service by path, in turn; the last one repeats.
    CannedReply Answer(const RecordedRequest& request)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        std::vector<CannedReply>& queue = replies[request.target];
        if (queue.empty())
            return {404, ""};
        CannedReply reply = queue.front();
        // With two replies queued, the first request takes the first one and each later request
        // gets the second.
        if (queue.size() > 1)
            queue.erase(queue.begin());
        return reply;
    }
    void Reply(const std::string& path, std::vector<CannedReply> answers)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Replaces the whole queue of the path, so nothing left from an earlier case can answer
        // the next one.
        replies[path] = std::move(answers);
    }

    // Guards the replies, which Answer() reads and shortens for the server while a test may be
    // setting new ones. The mutex and the map are declared before the server, so they are
    // destroyed after it and its handler never meets a dead map.
    std::mutex mutex;
    std::map<std::string, std::vector<CannedReply>> replies;
    // One authority and server certificate for all the tests.
    static TestSupport::TestCertificates& Certificates()
    {
        static TestSupport::TestCertificates made;
        return made;
    }
    // Has to stay ahead of the server, whose initializer reads the certificate and the key from
    // it.
    TestSupport::TestCertificates& certificates = Certificates();
    FakeServer server{certificates.Certificate(), certificates.Key(),
                      [this](const RecordedRequest& r) { return Answer(r); }};
};

TEST_F(ShippingQueryTest, CostQuerySendsTheFormAndReadsTheReply)
{
    ASSERT_TRUE(certificates.Ok());
    form.ownAccount = true;
    form.account = " 123456 ";
    form.insurance = true;
    // The cost stands before the semicolon and the weight in kilograms behind it, each with a
    // point or a comma. The weight is returned in grams: 3,25 becomes 3250.
    Reply("/cost", {{200, "12.90;3,25"}});
    double cost = 0, weight = 0;
    wxString error;
    EXPECT_TRUE(OnlineQueryShipping(program, "DHL", cost, weight, error)) << error;
    EXPECT_DOUBLE_EQ(cost, 12.9);
    EXPECT_DOUBLE_EQ(weight, 3250.0);
    EXPECT_TRUE(error.empty());
    ASSERT_EQ(server.Requests().size(), 1u);
    // The account number goes out with its blanks, just as typed, and the insurance value is the
    // price sum cut to whole units: 99.999 becomes 99.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"location", "HVN"},
        {"name", "Erika Muster"},
        {"company", ""},
        {"address1", "Hauptstr. 1"},
        {"address2", ""},
        {"postal", "10115"},
        {"city", "Berlin"},
        {"state", ""},
        {"countryISO", "DE"},
        {"freightCategory", "DHL"},
        {"items", "A1:2"},
        {"paymentrule", "CC"},
        {"language", "DE"},
        {"customShipper", "y"},
        {"customShipperAcct", " 123456 "},
        {"signReq", "n"},
        {"insurePkg", "y"},
        {"insuranceValue", "99"},
    };
    EXPECT_EQ(Fields(server.Requests()[0]), expected);
}

// The query ticks the insurance box itself when insurance is recommended and the customer has not
// been prompted yet. Once prompted, the box stays as the customer left it.
TEST_F(ShippingQueryTest, TheOverseasSiteTicksInsuranceOnceRecommended)
{
    Reply("/cost", {{200, "12.90;3,25"}});
    ShippingMaster& master = MakeMaster();
    in.Run("(set site 'keswald)");
    const struct {
        bool recommended, prompted, ticked;
    } cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    for (const auto& c : cases) {
        // The query may have ticked the box in the case before, so each case starts with it clear.
        form.insurance = false;
        master.SetInsuranceRecommended(c.recommended);
        master.SetInsurancePrompted(c.prompted);
        double cost = 0, weight = 0;
        wxString error;
        EXPECT_TRUE(OnlineQueryShipping(program, "UPEV", cost, weight, error));
        EXPECT_EQ(form.insurance, c.ticked);
        // Index 16 is insurePkg. It already says y in the request of the same call, so the box has
        // to be ticked before the form is put together.
        EXPECT_EQ(Fields(server.Requests().back())[16].second, c.ticked ? "y" : "n");
        EXPECT_EQ(Fields(server.Requests().back())[0].second, "PHX");
    }
}

// The weight decides whether a reply is accepted: it must be there, be a clean number and not be
// zero. A cost that is no number counts as 0, so abc;1 succeeds with 0 and 1000 grams. Blanks or a
// further semicolon after the weight do no harm.
TEST_F(ShippingQueryTest, CostRepliesAndRefusals)
{
    const struct {
        const char* reply;
        bool ok;
        double cost, weight;
    } cases[] = {
        {"12.90;1.5\n", false, 0, 0}, // the line feed is part of the weight
        {"12.90;1.5 ", true, 12.9, 1500}, {"12.90;1.5;", true, 12.9, 1500}, {"0;2", true, 0, 2000},
        {"12.90", false, 0, 0},           {"12.90;0", false, 0, 0},         {"abc;1", true, 0, 1000},
        {"7,5;2,25", true, 7.5, 2250},    {"ERROR: no", false, 0, 0},       {"error;1", true, 0, 1000},
    };
    for (const auto& c : cases) {
        Reply("/cost", {{200, c.reply}});
        // Starting from -1 shows that the query sets both values to 0 on a refusal too and does
        // not leave them untouched.
        double cost = -1, weight = -1;
        wxString error;
        EXPECT_EQ(OnlineQueryShipping(program, "DHL", cost, weight, error), c.ok) << c.reply;
        EXPECT_DOUBLE_EQ(cost, c.cost) << c.reply;
        EXPECT_DOUBLE_EQ(weight, c.weight) << c.reply;
        EXPECT_EQ(error.utf8_string(), c.ok ? "" : kRefusal) << c.reply;
    }
}

TEST_F(ShippingQueryTest, ARetryStartsFromAnEmptyReply)
{
    // The first reply breaks off after 12. and the second is whole. Were the pieces joined, the
    // text would start 12.12.90 and the cost would not be 12.9.
    Reply("/cost", {{200, "12.", true}, {200, "12.90;3,25"}});
    double cost = 0, weight = 0;
    wxString error;
    EXPECT_TRUE(OnlineQueryShipping(program, "DHL", cost, weight, error)) << error;
    EXPECT_DOUBLE_EQ(cost, 12.9);
    EXPECT_DOUBLE_EQ(weight, 3250.0);
    EXPECT_EQ(server.Requests().size(), 2u);
}

// A query that lacks an input is no failure: it returns true with cost and weight 0 and sends
// nothing. A URL that is not a string is one, and its reason goes to the log, not to the
// customer's text.
TEST_F(ShippingQueryTest, MissingInputsSendNothing)
{
    // Run() returns the printed form, quotes included, so the value can be pasted back into a set
    // expression as it is.
    const std::string url = in.Run("online-query-shipping-url");
    // The last change redefines a function that the loop does not put back, so a new change
    // belongs ahead of it.
    const std::vector<std::function<void()>> changes = {
        [this] { profile->shippingAddr.street.clear(); },
        [this] { profile->shippingAddr.country.clear(); },
        [this] { profile->paymentType = nullptr; },
        [this] { in.Run("(set online-query-shipping-url \"\")"); },
        [this] { in.Run("(defun articles-format-shipping-items-string () nil)"); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        double cost = -1, weight = -1;
        wxString error;
        EXPECT_TRUE(OnlineQueryShipping(program, "DHL", cost, weight, error)) << i;
        EXPECT_EQ(cost, 0.0);
        EXPECT_EQ(weight, 0.0);
        profile->shippingAddr.street = "Hauptstr. 1";
        profile->shippingAddr.country = "DE";
        profile->paymentType = in.Context().Intern(u"CC");
        in.Run("(set online-query-shipping-url " + url + ")");
    }
    double cost = 0, weight = 0;
    wxString error;
    EXPECT_TRUE(OnlineQueryShipping(program, "", cost, weight, error)); // no freight category
    EXPECT_TRUE(server.Requests().empty());
    const PanelTest::LogRecorder log;
    in.Run("(set online-query-shipping-url 7)");
    EXPECT_FALSE(OnlineQueryShipping(program, "DHL", cost, weight, error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"ONLINE-QUERY-SHIPPING-URL is not a string (tyid = 12)."});
}

TEST_F(ShippingQueryTest, AServiceThatNeverAnswersFailsWithTheQuerysText)
{
    const TestSupport::SilentListener silent;
    in.Run("(set online-query-shipper-url \"https://127.0.0.1:" + std::to_string(silent.Port()) + "/shipper\")");
    // Keeps the wait for the silent service short enough for the limit of three seconds below.
    program.programSettings.Services.ConnectTimeout = 1;
    const auto start = std::chrono::steady_clock::now();
    wxString error;
    EXPECT_TRUE(OnlineQueryGetShipper(program, "UPEV", error).empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // Only the beginning and the end of the message are compared; what stands between them is left
    // open.
    EXPECT_TRUE(error.StartsWith("Online-Abfrage des Versenders fehlgeschlagen. HTTP-Proxy angegeben?")) << error;
    EXPECT_TRUE(error.EndsWith(wxString::FromUTF8("[CURL Fehler: Zeitüberschreitung (Timeout was reached)]"))) << error;
}

// The shipper of the customer's own account is told from the account number: 123456 gives UPS even
// with blanks around it, and 1234567 gives FEDEX. With the box clear the field is sent empty,
// whatever the number says.
TEST_F(ShippingQueryTest, ShipperQueryNamesTheOwnAccountsShipper)
{
    const struct {
        bool ticked;
        const char* account;
        const char* shipper;
    } cases[] = {{true, " 123456 ", "UPS"}, {true, "1234567", "FEDEX"}, {false, "123456", ""}};
    Reply("/shipper", {{200, "DHL;x"}});
    for (const auto& c : cases) {
        form.ownAccount = c.ticked;
        form.account = c.account;
        wxString error;
        EXPECT_EQ(OnlineQueryGetShipper(program, "UPEV", error), "DHL");
        EXPECT_TRUE(error.empty());
    }
    // Each case sends one request, so the requests line up with the cases by index.
    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"freightCategory", "UPEV"}, {"location", "HVN"},
            {"isCompany", "N"},          {"amount", "99"},
            {"countryISO", "DE"},        {"shippingAccountShipper", cases[i].shipper}};
        EXPECT_EQ(Fields(requests[i]), expected);
    }
    // The shipper is the text before the first semicolon. Here that is empty, which counts as a
    // refusal although DHL follows.
    Reply("/shipper", {{200, ";DHL"}});
    wxString error;
    EXPECT_TRUE(OnlineQueryGetShipper(program, "UPEV", error).empty());
    EXPECT_EQ(error.utf8_string(), kRefusal);
}

// A port must be a plain number up to 65535, the highest TCP port, or be empty. The query makes
// the same check before it sends, so a bad port never reaches the server.
TEST_F(ShippingQueryTest, AnInvalidProxyPortSendsNothing)
{
    const PanelTest::LogRecorder log;
    program.settings.UseHttpProxy = true;
    program.settings.HttpProxy = "127.0.0.1";
    const struct {
        const char* port;
        bool valid;
    } cases[] = {{"65536", false}, {"80a", false}, {"65535", true}, {"", true}};
    for (const auto& c : cases) {
        program.settings.HttpProxyPort = c.port;
        // A new handle for each case, so no proxy set by one case carries over to the next.
        CURL* transfer = curl_easy_init();
        wxString error;
        EXPECT_EQ(checkForProxy(program.settings, transfer, error), c.valid) << c.port;
        EXPECT_EQ(error.utf8_string(), c.valid ? "" : "HTTP-Proxy ungültig.");
        curl_easy_cleanup(transfer);
    }
    program.settings.HttpProxyPort = "99999";
    wxString error;
    EXPECT_TRUE(OnlineQueryGetShipper(program, "UPEV", error).empty());
    EXPECT_EQ(error.utf8_string(), "HTTP-Proxy ungültig.");
    EXPECT_TRUE(server.Requests().empty());
    // One entry for each refusal: 65536 and 80a in the loop, then 99999 in the query.
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(ShippingQueryTest, ArrivalNumbersUseAPointUnderAnyLocale)
{
    Reply("/arrival", {{200, "2026-12-22;x"}});
    // Copied into a string because a later setlocale() call may overwrite the text that the
    // pointer refers to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // The German locale writes a decimal comma, which is what the query must keep out of its
    // numbers. It has to be installed on the machine, or the test stops here.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    wxString error;
    const wxString arrival = OnlineQueryGetArrival(program, "DHL", "2026-12-21", true, 2250.0, 99.999, error);
    // The query must leave the caller's locale as it found it.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.UTF-8");
    // Put back before the next assertion that can end the test, so the German locale does not leak
    // into later tests.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(arrival, "2026-12-22");
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto fields = Fields(server.Requests()[0]);
    ASSERT_EQ(fields.size(), 14u);
    EXPECT_EQ(fields[9], (std::pair<std::string, std::string>{"freightCategory", "DHL"}));
    EXPECT_EQ(fields[10], (std::pair<std::string, std::string>{"saturdayDelivery", "Y"}));
    // The weight is passed in grams and sent in kilograms with three decimals: 2250 becomes 2.250.
    // The total is rounded to two decimals, so 99.999 becomes 100.00, unlike the amount of the
    // other queries, which is cut to 99.
    EXPECT_EQ(fields[11], (std::pair<std::string, std::string>{"weightInKg", "2.250"}));
    EXPECT_EQ(fields[12], (std::pair<std::string, std::string>{"grandTotal", "100.00"}));
    EXPECT_EQ(fields[13], (std::pair<std::string, std::string>{"datePromised", "2026-12-21"}));
}

TEST_F(ShippingQueryTest, QueryShippingBuiltinListsTheOutcome)
{
    Reply("/cost", {{200, "12.90;3,25"}});
    // The list holds the result, the cost, the weight in grams and the error text, in that order.
    EXPECT_EQ(in.Run("(query-shipping)"), "(T ##12.9000 3250.0 \"\")");
    EXPECT_EQ(Fields(server.Requests()[0])[9].second, "UPEV");
}

TEST_F(ShippingQueryTest, TheMasterAsksTheServiceForShipperAndCost)
{
    // Switches the master from the tables to the service. The tables would give 10.4 for the cost
    // and DPSTD for the shipper, so the values below can come only from the replies.
    in.Run("(set online-query-shipping t)");
    Reply("/shipper", {{200, "DHL"}});
    Reply("/cost", {{200, "12.90;3,25"}});
    ShippingMaster& master = MakeMaster();
    master.UpdateIfChanged(false);
    EXPECT_TRUE(master.IsPriceOk());
    EXPECT_EQ(master.GetShipper(), "DHL");
    EXPECT_DOUBLE_EQ(master.GetShippingCost(), 12.9);
    EXPECT_DOUBLE_EQ(master.GetShippingWeight(), 3250.0);

    // A failed cost query: logged, nothing priced.
    const PanelTest::LogRecorder log;
    Reply("/cost", {{200, "ERROR"}});
    // Forced, because neither the basket nor the address has changed and the master would
    // otherwise keep its last result.
    master.UpdateIfChanged(true);
    EXPECT_FALSE(master.IsPriceOk());
    // The failure also clears the cost and the shipper left by the successful query before it.
    EXPECT_EQ(master.GetShippingCost(), 0.0);
    EXPECT_TRUE(master.GetShipper().empty());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], std::string("Versandkosten konnten nicht ermittelt werden: \n") + kRefusal);
}

TEST_F(ShippingQueryTest, ArrivalDatesOfTheMaster)
{
    in.Run("(set online-query-shipper-url nil)");
    ShippingMaster& master = MakeMaster();
    const wxDateTime monday(21, wxDateTime::Dec, 2026);
    wxString error;
    // No shipper yet: the next day.
    EXPECT_EQ(master.GetArrivalDate(monday, 10.0, error, false), wxDateTime(22, wxDateTime::Dec, 2026));
    master.UpdateIfChanged(false); // the shipper is the service, DPSTD
    Reply("/arrival", {{200, "2026-12-23"}});
    EXPECT_EQ(master.GetArrivalDate(monday, 10.0, error, false), wxDateTime(23, wxDateTime::Dec, 2026));
    // Index 12 is grandTotal: the 10.0 passed in plus the 10.40 shipping cost from the tables.
    EXPECT_EQ(Fields(server.Requests().back())[12].second, "20.40");
    Reply("/arrival", {{200, "ERROR"}});
    try {
        master.GetArrivalDate(monday, 10.0, error, false);
        ADD_FAILURE() << "no error";
    } catch (const Halvorn::Error& e) {
        // The error carries only the text for the customer; its own message stays empty.
        EXPECT_TRUE(e.Message().empty());
        EXPECT_EQ(e.CustomerMessage(), "Online-Abfrage des Zustelltages fehlgeschlagen.");
    }
}

} // namespace
