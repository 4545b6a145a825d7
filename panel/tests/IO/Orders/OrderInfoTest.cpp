// Order references, the reading of the order server's table, the
// order-information request against a fake order server on 127.0.0.1, the
// holder of the current order, the typed readers and the revision entries.
#include "IO/Orders/OrderInfo.h"
#include "IO/Orders/OrderReference.h"
#include "Other/ServiceSettings.h"
#include "Support/Goof.h"

#include "FakeServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

using TestSupport::CannedReply;
using TestSupport::FakeServer;
using TestSupport::RecordedRequest;

namespace {

using Columns = std::map<std::string, std::string>;

// Copies the lines into standard maps that can be compared and printed. A column that is absent
// stays absent and does not become an empty text, a difference the tests of the table rely on.
std::vector<Columns> Plain(const OrderLineList& lines)
{
    std::vector<Columns> plain;
    for (const OrderLine& line : lines) {
        Columns columns;
        for (const auto& [name, value] : line.Values())
            columns[name.utf8_string()] = value.utf8_string();
        plain.push_back(columns);
    }
    return plain;
}

// Time-outs of one second, as the tests of silent servers need.
class OrderServerTest : public ::testing::Test {
protected:
    // A test that needs one particular time-out to strike raises the others afterwards; the
    // fixture is built anew for each test.
    OrderServerTest()
    {
        services_.ConnectTimeout = 1;
        services_.LowSpeedTime = 1;
        services_.OrderInfoTimeout = 1;
    }

    static wxString Address(const FakeServer& server)
    {
        return wxString::FromUTF8("http://" + server.HostAndPath("/info"));
    }

    ServiceSettingsRecord services_;
};

} // namespace

// The order has four to six digits and the line at most four. A revision or a rest is accepted
// only after a line: "PLW:1234/7#12" matches, "PLW:1234#1" does not. PLW must be in capitals.
TEST(OrderReferenceTest, ReadsTheGrammarAndItsGroups)
{
    struct Case {
        const char* text;
        bool matches;
        std::int32_t testLevel, order, line, revision;
        const char* rest;
    };
    const Case cases[] = {
        {"PLW:T[2]123456/12#3@x", true, 2, 123456, 12, 3, "x"},
        {"PLW:1234", true, 0, 1234, -1, -1, ""},
        {"PLW:T1234", true, 1, 1234, -1, -1, ""},
        {"PLW:T[5]1234/1", true, 5, 1234, 1, -1, ""},
        {"PLW:1234/7@any text", true, 0, 1234, 7, -1, "any text"},
        {"PLW:1234/7#12", true, 0, 1234, 7, 12, ""},
        // A mismatch sets order and line to -1 and keeps the rest.
        {"PLW:123", false, 9, -1, -1, 9, "kept"},
        {"PLW:1234567", false, 9, -1, -1, 9, "kept"},
        {"PLW:1234/12345", false, 9, -1, -1, 9, "kept"},
        {"PLW:T[12]1234", false, 9, -1, -1, 9, "kept"},
        {"plw:1234", false, 9, -1, -1, 9, "kept"},
        {"PLW:1234@x", false, 9, -1, -1, 9, "kept"},
        {"PLW:1234#1", false, 9, -1, -1, 9, "kept"},
    };
    for (const Case& c : cases) {
        // The 9 and "kept" show which outputs are written. On a mismatch order and line become -1
        // while the others keep these values; on a match all are set, with -1 for a missing line
        // or revision, an empty rest and test level 0. A T without a number means level 1.
        std::int32_t order = 9, line = 9, testLevel = 9, revision = 9;
        wxString rest = "kept";
        EXPECT_EQ(ParseOrderReference(c.text, &order, &line, &rest, &testLevel, &revision), c.matches) << c.text;
        EXPECT_EQ(testLevel, c.testLevel) << c.text;
        EXPECT_EQ(order, c.order) << c.text;
        EXPECT_EQ(line, c.line) << c.text;
        EXPECT_EQ(revision, c.revision) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
    // Every output may be left out.
    EXPECT_TRUE(ParseOrderReference("PLW:1234", nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The first line names the columns and each further line gives one entry. If the first line is
// empty there are no columns, and the lines after it are dropped.
TEST(OrderLinesTest, ReadsTheServersTable)
{
    // CR LF, a single CR and a single LF all end a line, blank lines are skipped, and the last
    // line needs no ending. An empty name between two separators is a column of its own, and of
    // two columns with the same name the later value stays.
    struct Case {
        const char* reply;
        std::vector<Columns> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\na|b\n1|2", {}},
        {"a|b\n", {}},
        // A trailing separator adds no column to the header; a line's extra
        // field is dropped and a missing one leaves the column absent.
        {"a|b|c|\n1||3|\n\n1", {{{"a", "1"}, {"b", ""}, {"c", "3"}}, {{"a", "1"}}}},
        {"a|b\r\n1|2\r3|4\n5|6", {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}, {{"a", "5"}, {"b", "6"}}}},
        {"a||b\nx|y|z", {{{"a", "x"}, {"", "y"}, {"b", "z"}}}},
        {"a|a\n1|2", {{{"a", "2"}}}},
        {"name\nMüller", {{{"name", "Müller"}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plain(ReadOrderLines(c.reply)), c.lines) << c.reply;
}

TEST_F(OrderServerTest, SendsTheEscapedQueryAndReadsTheReply)
{
    FakeServer server([](const RecordedRequest&) { return CannedReply{200, "a|b|c|\n1||3|\n\n1"}; });
    // The order number is passed as text, so it must be escaped like the other values: an
    // unescaped & in "a b&c" would start a new parameter.
    const OrderLineList lines = GetOrderInfo("123456", Address(server), services_, 2, "a b&c");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].target, "/info?order_no=123456&test=2&temporder_no=a%20b%26c");
    EXPECT_EQ(Plain(lines), (std::vector<Columns>{{{"a", "1"}, {"b", ""}, {"c", "3"}}, {{"a", "1"}}}));

    GetOrderInfo("12 34", Address(server), services_, 0, wxString());
    // Test level 0 and an empty temporary number are left out of the query altogether. The blank
    // in the order number becomes %20.
    EXPECT_EQ(server.Requests()[1].target, "/info?order_no=12%2034");
}

TEST_F(OrderServerTest, ReportsFailuresAsNotAvailable)
{
    // The body has the form of a valid table, so a request that ignored the status would return
    // lines instead of failing.
    FakeServer server([](const RecordedRequest&) { return CannedReply{404, "order|table\nnot|this"}; });
    TestSupport::SilentListener silent;
    struct Case {
        wxString address;
        std::string message;
        // Message holds the technical text and CustomerMessage the one for the user, in the user's
        // language with libcurl's words in brackets. Both are compared only at their beginning.
        std::string customer; // the beginning of what the user is shown
    };
    const Case cases[] = {
        {Address(server),
         "Curl connection failed in GetOrderInfo. Reason: HTTP response code said error. Curl "
         "error description: The requested URL returned error: 404",
         "Der Server hat die Anfrage abgelehnt. (HTTP response code said error: The requested URL returned error: "
         "404)"},
        {wxString::Format("http://127.0.0.1:%d/info", silent.Port()),
         "Curl connection failed in GetOrderInfo. Reason: Timeout was reached.",
         "Der Server hat nicht rechtzeitig geantwortet. (Timeout was reached"},
        {wxString::Format("http://127.0.0.1:%d/info", TestSupport::ClosedPort()),
         "Curl connection failed in GetOrderInfo. Reason: Couldn't connect to server.",
         "Keine Verbindung zum Server. (Couldn't connect to server"},
    };
    for (const Case& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        try {
            GetOrderInfo("1234", c.address, services_, 0, wxString());
            // Reached only if nothing was thrown; without it a call that succeeds would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << c.address;
        } catch (const Halvorn::NotAvailableError& error) {
            EXPECT_EQ(error.Message().utf8_string().substr(0, c.message.size()), c.message);
            EXPECT_EQ(error.CustomerMessage().utf8_string().substr(0, c.customer.size()), c.customer);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST_F(OrderServerTest, GivesUpOnSilentAndUnreachableServers)
{
    // Each time-out on its own: the others are long.
    services_.OrderInfoTimeout = 30;
    TestSupport::SilentListener silent;
    TestSupport::FullListener full;
    struct Case {
        // In the first case the connection succeeds and the low-speed limit of 1 strikes; in the
        // second it never comes about and the connect limit of 1 strikes. The value of 30 would
        // exceed the five seconds allowed below.
        std::int32_t connectTimeout, lowSpeedTime;
        int port;
        std::string message;
    };
    const Case cases[] = {
        {30, 1, silent.Port(),
         "Curl connection failed in GetOrderInfo. Reason: Timeout was reached. Curl error "
         "description: Operation too slow."},
        {1, 30, full.Port(),
         "Curl connection failed in GetOrderInfo. Reason: Timeout was reached. Curl error "
         "description: Failed to connect to 127.0.0.1 port"},
    };
    for (const Case& c : cases) {
        services_.ConnectTimeout = c.connectTimeout;
        services_.LowSpeedTime = c.lowSpeedTime;
        const auto start = std::chrono::steady_clock::now();
        try {
            GetOrderInfo("1234", wxString::Format("http://127.0.0.1:%d/info", c.port), services_, 0, wxString());
            ADD_FAILURE() << "no error for " << c.port;
        } catch (const Halvorn::NotAvailableError& error) {
            // Both cases are time-outs to libcurl, so only the description at the end tells which
            // limit ended the request.
            EXPECT_EQ(error.Message().utf8_string().substr(0, c.message.size()), c.message);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
}

TEST_F(OrderServerTest, FiltersPanelAndArticleLines)
{
    FakeServer server([](const RecordedRequest&) {
        return CannedReply{200, "line_no|is_plw|matnr\n1|1|\n2|t|\n3|true|\n4|T|\n5|0|A-17\n6||"};
    });
    auto numbers = [](const OrderLineList& lines) {
        std::vector<std::int32_t> found;
        for (const OrderLine& line : lines)
            found.push_back(line.GetInt("line_no"));
        return found;
    };
    EXPECT_EQ(numbers(GetFilteredOrderInfo("1234", Address(server), services_, 0, false, wxString())),
              (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(numbers(GetFilteredOrderInfo("1234", Address(server), services_, 0, true, wxString())),
              (std::vector<std::int32_t>{1, 2, 5}));
}

// The holder keeps the lines of one order and test level. Retrieve returns true when it has
// changed what is held and false when the same order is asked for again, in which case no request
// is sent.
TEST_F(OrderServerTest, HolderFetchesEachOrderOnce)
{
    FakeServer server([](const RecordedRequest& request) {
        if (request.target.find("order_no=9999") != std::string::npos)
            return CannedReply{500, ""};
        // Line number 7 occurs twice, so that the search below can show which one it returns.
        return CannedReply{200, "line_no|is_plw\n3|1\n7|1\n7|t"};
    });
    const wxString address = Address(server);
    OrderInfo holder;
    // No value means that nothing has been fetched, which is not the same as an order without
    // lines.
    EXPECT_FALSE(holder.Lines().has_value());
    EXPECT_EQ(holder.FindLine(3), nullptr);

    EXPECT_TRUE(holder.Retrieve(1234, 0, address, services_));
    EXPECT_FALSE(holder.Retrieve(1234, 0, address, services_));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/info?order_no=1234");
    ASSERT_TRUE(holder.Lines().has_value());
    EXPECT_EQ(holder.Lines()->size(), 3u);
    ASSERT_NE(holder.FindLine(7), nullptr);
    // The first of the two lines with number 7, and the result points into the holder's own list
    // and is not a copy.
    EXPECT_EQ(holder.FindLine(7), &(*holder.Lines())[1]);
    EXPECT_EQ(holder.FindLine(5), nullptr);

    // Another test level is another request.
    EXPECT_TRUE(holder.Retrieve(1234, 1, address, services_));
    EXPECT_EQ(server.Requests().size(), 2u);

    // A failed request leaves no lines and the order of before.
    EXPECT_THROW(holder.Retrieve(9999, 0, address, services_), Halvorn::NotAvailableError);
    // The old lines are dropped even though order and test level below still name the earlier
    // request, so those two alone don't tell whether lines are present.
    EXPECT_FALSE(holder.Lines().has_value());
    // The busy state has to be ended on the way out by an exception as well.
    EXPECT_FALSE(holder.IsBusy());
    EXPECT_EQ(holder.OrderNumber(), 1234);
    EXPECT_EQ(holder.TestLevel(), 1);

    // No order: no lines, no request.
    EXPECT_TRUE(holder.Retrieve(-1, 0, address, services_));
    // Still three: 1234 at level 0, 1234 at level 1 and the failed 9999. The call with -1 adds
    // none but returns true, as the held order has changed.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_FALSE(holder.Lines().has_value());
    EXPECT_EQ(holder.OrderNumber(), -1);
}

// The readers never fail; they return 0, false or an empty text for what they can't read. GetInt
// takes the leading number and ignores the rest, so "12abc" is 12, while GetDouble wants the whole
// text to be a number and gives 0.
TEST(OrderLineTest, ReadsTypedValues)
{
    // A value beyond 32 bits makes GetInt return 0 and is not clamped to the limit: 2147483647 is
    // read, 2147483648 is not. GetDouble accepts a comma as well as a point, so "1,5" is 1.5, but
    // GetInt stops at the comma with 1.
    OrderLine line;
    struct Case {
        const char* value;
        std::int32_t asInt;
        bool asBool;
        double asDouble;
    };
    const Case cases[] = {
        {"12abc", 12, false, 0.0},
        {"abc", 0, false, 0.0},
        {"  -42", -42, false, -42.0},
        {"+7", 7, false, 0.0},
        {"2147483647", 2147483647, false, 2147483647.0},
        {"-2147483648", -2147483647 - 1, false, -2147483648.0},
        {"2147483648", 0, false, 2147483648.0},
        {"99999999999999999999", 0, false, 99999999999999999999.0},
        {"1", 1, true, 1.0},
        {"t", 0, true, 0.0},
        {"T", 0, false, 0.0},
        {"true", 0, false, 0.0},
        {"1,5", 1, false, 1.5},
        {"2.25", 2, false, 2.25},
        {"", 0, false, 0.0},
    };
    for (const Case& c : cases) {
        // Sets the same column each time, so every case replaces the value of the one before.
        line.Set("v", c.value);
        EXPECT_EQ(line.GetInt("v"), c.asInt) << c.value;
        EXPECT_EQ(line.GetBool("v"), c.asBool) << c.value;
        EXPECT_DOUBLE_EQ(line.GetDouble("v"), c.asDouble) << c.value;
        EXPECT_EQ(line.GetString("v"), wxString::FromUTF8(c.value));
    }
    EXPECT_EQ(line.GetInt("absent"), 0);
    EXPECT_EQ(line.GetString("absent"), "");
    EXPECT_FALSE(line.GetBool("absent"));
    EXPECT_EQ(line.GetDouble("absent"), 0.0);
}

TEST(OrderLineTest, FindsRevisionEntries)
{
    OrderLine line;
    // Each entry is a number, a colon, the text before, "#_#" and the text after, and ends with
    // "+*#". The last piece, "junk", has no such form and is passed over.
    line.Set("rev_data", "1:a#_#b+*#2:c#_#d+*#junk");
    line.Set("max_rev", "1");
    struct Case {
        std::int32_t asked;
        std::int32_t number;
        const char* before;
        const char* after;
    };
    // Asking for 0 or less gives entry 1, the number in max_rev, although rev_data goes up to 2.
    // Number 3 is not there and gives -1 with empty texts instead of the nearest entry.
    const Case cases[] = {{2, 2, "c", "d"}, {0, 1, "a", "b"}, {-3, 1, "a", "b"}, {3, -1, "", ""}};
    for (const Case& c : cases) {
        const OrderRevision revision = OrderInfo::GetRevisions(line, c.asked);
        EXPECT_EQ(revision.number, c.number) << c.asked;
        EXPECT_EQ(revision.before, c.before) << c.asked;
        EXPECT_EQ(revision.after, c.after) << c.asked;
    }
    // A line without any columns is answered in the same way as a revision that isn't found.
    EXPECT_EQ(OrderInfo::GetRevisions(OrderLine(), 1).number, -1);
}
