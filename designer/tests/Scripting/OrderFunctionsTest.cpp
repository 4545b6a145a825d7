// The order functions: the expressions they build, the bytes the ordering
// program's service receives (a test service in a child process), the
// checks that send nothing, the web shop's queue, and the whole road into
// the basket of the real ordering program, started by the first expression.
#include "OrderService.h"
#include "Support/Documents.h"
#include "TestScriptSession.h"

#include "IO/Orders/Webshop.h"
#include "Other/UserNotices.h"
#include "RecordedNotices.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/RunScriptText.h"
#include "Scripting/OrderFunctions.h"
#include "Scripting/ScriptHost.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <clocale>
#include <fstream>
#include <sstream>

namespace {

using OrderTest::OrderService;
using OrderTest::Payload;

// The beginning of the expression for article X1, up to the call that adds it to the basket. The
// runs of 53 and 54 blanks belong to the exact form compared below.
const std::string kArticlePieces = "(let ((art (copy (adb-lookup-article article-db \"X1\"))))  (if art" +
                                   std::string(53, ' ') + "(progn" + std::string(54, ' ');

// The script's result, or its errors.
std::string RunScript(const std::string& script)
{
    const Scripting::ScriptRunResult result =
        Scripting::RunScriptText(ScriptTest::Session(), wxString::FromUTF8(script), "%s", nullptr, nullptr);
    // A script that ran gives the value of its last statement, so a call without a result reads
    // "undefined". If it did not run, the error text takes its place and fails the comparison with
    // something readable.
    return result.ran ? result.printed.utf8_string() : result.errors.utf8_string();
}

// Sets a global setting for the test's life.
template <class Value>
class Setting {
public:
    // The old value is copied before the new one is moved in. The setting is held by reference and
    // must outlive this object.
    Setting(Value& setting, Value value) : setting_(setting), previous_(setting) { setting_ = std::move(value); }
    // Puts the value back on every way out of the test, also when an ASSERT leaves it early.
    // Nested objects for one setting undo themselves in reverse order.
    ~Setting() { setting_ = previous_; }
    // A copy would put the old value back a second time, perhaps over a newer one.
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    Value& setting_;
    Value previous_;
};

TEST(OrderFunctions, TheExpressionsHaveTheirExactForm)
{
    // The sums take the length with the placeholders, subtract those and add the characters put
    // in. (set-user-remark "%s") has 22 characters; without the two of %s and with the one of "r"
    // it is 21.
    EXPECT_EQ(RemarkExpression("r").length(), 22u - 2 + 1);
    EXPECT_EQ(ArticleExpression("X1", 2).utf8_string(), kArticlePieces + "(articles-add basket art 2)" +
                                                            std::string(30, ' ') + "(update-basket-views))))" +
                                                            std::string(28, ' '));
    // "ab" and 5 put three characters in the place of four, which gives 287.
    EXPECT_EQ(ArticleExpression("ab", 5).length(), 288u - 4 + 3);
    // The length is written with six decimals, so 1.5 becomes 1.500000 and adds eight characters:
    // 346 - 6 + 3 + 8 is 351.
    EXPECT_EQ(ArticleWithLengthExpression("ab", 5, 1.5).length(), 346u - 6 + 3 + 8);
    EXPECT_EQ(PanelFileExpression("ab", 5).length(), 183u - 4 + 3);
    // The whole text is compared, blanks included, since a length alone would not notice two runs
    // of blanks that were exchanged.
    EXPECT_EQ(PanelFileExpression("/p/f.plw", 3).utf8_string(),
              "(let ((art (load-frontpanel \"/p/f.plw\")))  (if art" + std::string(32, ' ') + "(progn" +
                  std::string(33, ' ') + "(articles-add basket art 3)" + std::string(9, ' ') +
                  "(update-basket-views))))" + std::string(7, ' '));
    const struct {
        const char* text;
        const char* escaped;
    } escapes[] = {
        {"plain", "plain"}, {"a\"b\\c", "a\\\"b\\\\c"}, {"C:\\Panels\\front.plw", "C:\\\\Panels\\\\front.plw"}};
    // A quote and a backslash each get a backslash before them, so a"b\c becomes a\"b\\c. Other
    // characters stay as they are.
    for (const auto& e : escapes)
        EXPECT_EQ(EscapeOrderText(e.text), e.escaped) << e.text;
}

TEST(OrderFunctions, TheLengthHasAPointInEveryLocaleWhichStaysAsItWas)
{
    // Copied into a string, because a later setlocale may overwrite the text the pointer leads to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The German locale must be installed on the machine that runs the test. If it is not, the
    // test ends here with the locale unchanged.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    const wxString expression = ArticleWithLengthExpression("X1", 1, 120.5);
    char formatted[32];
    // Formatted after the expression was built and before the locale is put back: the comma in
    // "2,5" proves that the builder left the German locale in force.
    std::snprintf(formatted, sizeof formatted, "%.1f", 2.5);
    // Put back before the checks, so that later tests do not run with a decimal comma.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_NE(expression.Find("'length 120.500000)"), wxNOT_FOUND) << expression;
    EXPECT_STREQ(formatted, "2,5");
}

TEST(OrderService, ServeAsOrderProgram)
{
    OrderTest::ServeAsOrderProgram();
}

// The order of the members matters. The folder and the settings are there before the service
// starts, and the service, declared last, goes first, while its folder still exists.
struct OrderFunctionsWithService : testing::Test {
    TestSupport::TemporaryFolder home;
    Setting<wxString> program{PanelTest::TestSettings().OrderProgram, wxString()};
    Setting<bool> shop{PanelTest::TestSettings().UseWebshop, false};
    OrderService service{home.path() / "data"};

    std::vector<Payload> Received()
    {
        // Finish is handed the program's own way of sending and gives back the payloads that
        // arrived. The tests call it once, after all their scripts have run.
        return service.Finish([](const char* text) { SendOrderExpression(PanelTest::TestSettings(), text); });
    }
};

Payload Sent(const std::string& expression)
{
    // The payload is the text with its closing zero byte. std::string(1, '\0') is needed because
    // appending the literal "\0" would add nothing.
    return {static_cast<int>(wxIPC_UTF8TEXT), "--eval=" + expression + std::string(1, '\0')};
}

TEST_F(OrderFunctionsWithService, EachScriptCallSendsOneExpressionOrNothing)
{
    // A refused call is caught in the script, so the message becomes the script's result. With
    // count 0 and length -1 the count is complained about, so it is checked first. The texts pass
    // two readers: 'a\"b\\\\c' is 'a"b\\c' to the script engine and a"b\c to the function.
    const struct {
        const char* script;
        const char* result;
    } calls[] = {
        {"OrderSetRemark('a\"b\\\\c')", "undefined"},
        {"OrderAddItem('X1', 2)", "undefined"},
        {"OrderAddItemWithLength('X1', 1, 120.5)", "undefined"},
        {"OrderAddFrontpanelFile('/p/a\\\\b.plw', 3)", "undefined"},
        {"OrderAddFrontpanelFile('/p/c.plw')", "undefined"},
        {"try { OrderAddItem('X1', 0); } catch (x) { x.message }", "OrderAddItem(): cnt is < 1"},
        {"try { OrderAddItemWithLength('X1', 0, -1); } catch (x) { x.message }", "OrderAddItem(): cnt is < 1"},
        {"try { OrderAddItemWithLength('X1', 1, -1); } catch (x) { x.message }", "OrderAddItem(): len is < 0"},
        {"try { OrderAddFrontpanelFile('/p/a.plw', 0); } catch (x) { x.message }",
         "OrderAddFrontpanelFile(): cnt is < 1"},
        {"try { OrderAddFrontpanelFile('/p/\"a\".plw'); } catch (x) { x.message }",
         "OrderAddFrontpanelFile(): frontpanel filename '/p/\"a\".plw' contains illegal \" (double quote)"},
        {"try { OrderAddFrontpanel(frontpanel, 0); } catch (x) { x.message }", "OrderAddFrontpanel(): cnt is < 1"},
    };
    const std::shared_ptr<Scripting::Frontpanel> previous = ScriptTest::Session().CurrentFrontpanel();
    // The last case names frontpanel in its script, so a panel must be the current one. The one
    // before it is set again after the loop, as the session is shared.
    ScriptTest::Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()), "F"));
    for (const auto& call : calls)
        EXPECT_EQ(RunScript(call.script), call.result) << call.script;
    ScriptTest::Session().SetCurrentHandle(previous);
    // Five payloads for eleven calls: the six that throw send nothing. The call without a count is
    // sent with 1.
    const std::vector<Payload> expected = {
        Sent("(set-user-remark \"a\\\"b\\\\c\")"),
        Sent(ArticleExpression("X1", 2).utf8_string()),
        Sent(ArticleWithLengthExpression("X1", 1, 120.5).utf8_string()),
        Sent(PanelFileExpression("/p/a\\b.plw", 3).utf8_string()),
        Sent(PanelFileExpression("/p/c.plw", 1).utf8_string()),
    };
    EXPECT_EQ(Received(), expected);
    // Seven characters of "--eval=", 287 of the expression and the closing zero byte make 295.
    EXPECT_EQ(expected[1].bytes.size(), 7u + 288 - 4 + 3 + 1);
    // The single backslash of the path arrives doubled, as the expression needs it inside quotes.
    EXPECT_NE(expected[3].bytes.find("\"/p/a\\\\b.plw\""), std::string::npos);
}

TEST_F(OrderFunctionsWithService, InWebShopModePanelFilesJoinTheQueue)
{
    Halvorn::WebshopAccess webshop(
        PanelTest::TestSettings(), [](std::int32_t, boost::any, boost::any) {}, boost::any());
    ScriptHostWindow window;
    window.Webshop = [&webshop] { return &webshop; };
    // The window's function refers to the local webshop, so the session must let go of it before
    // this test returns.
    ScriptTest::DesignSession().SetHostWindow(window);
    const PanelTest::RecordedNotices notices;
    // Lies over the fixture's setting of false and goes back to that value first, being destroyed
    // before it.
    const Setting<bool> shopMode{PanelTest::TestSettings().UseWebshop, true};
    // The queue is first processed while empty, which must raise no notice. Then the panel file
    // goes to the queue and the article still to the ordering program.
    EXPECT_EQ(RunScript("OrderProcessQueue(); OrderAddFrontpanelFile('/p/a.plw', 5); OrderAddItem('X1', 1)"),
              "undefined");
    EXPECT_TRUE(notices.calls.empty());
    // One entry although the count is 5. The check also guards front(), which must not be called
    // on an empty queue.
    ASSERT_EQ(webshop.Queue().size(), 1u);
    EXPECT_EQ(webshop.Queue().front().file.GetFullPath(), "/p/a.plw");
    // Takes the window back while the webshop it leads to is still alive.
    ScriptTest::DesignSession().SetHostWindow({});
    // The article is all the service received, so the panel file was not sent there as well.
    EXPECT_EQ(Received(), std::vector<Payload>{Sent(ArticleExpression("X1", 1).utf8_string())});
}

// The real ordering program, not running at first, in a home of the test's
// own: the first expression starts it (through a script that notes its
// process id and becomes it), the next one follows, and the basket it then
// holds is written into a file of the home.
TEST(OrderFunctionsEndToEnd, ArticlesAndPanelFilesReachTheBasket)
{
    namespace fs = std::filesystem;
    const TestSupport::TemporaryFolder home;
    const fs::path data = home.path() / ".Platewright";
    fs::create_directories(data);
    fs::permissions(data, fs::perms::owner_all);
    std::ofstream(data / "Platewright.conf") << "[GlobalOptions]\nLanguage=0\n";
    const fs::path starter = home.path() / "start-order";
    // Every start notes its process id; the output does not go to the test's.
    std::ofstream(starter) << "#!/bin/sh\necho $$ >> \"$HOME/order.pids\"\nexec \"" PW_ORDER_PROGRAM
                              "\" > /dev/null 2>&1\n";
    // The starter needs the right to be executed, which a newly written file does not have.
    fs::permissions(starter, fs::perms::owner_all);
    Scripting::Frontpanel made(PanelTest::TestSettings(), "front", 2, 100, 50, 1, 1);
    const fs::path panelFile = home.path() / "front.plw";
    ASSERT_TRUE(TestSupport::WritePanelFile(*made.panel, panelFile));

    // Copied, because the setenv below may make the pointer from getenv invalid.
    const std::string previousHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    // Set before the first expression, since the ordering program inherits the environment at the
    // moment it is started.
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    // The program is no test: the toolkit's own leaks are not its findings.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const Setting<wxString> userData{PanelTest::TestSettings().UserDataPath, wxString::FromUTF8(data.string()) + "/"};
    // The quotes keep a path with blanks together as one word of the command.
    const Setting<wxString> program{PanelTest::TestSettings().OrderProgram,
                                    "\"" + wxString::FromUTF8(starter.string()) + "\""};
    const Setting<bool> shop{PanelTest::TestSettings().UseWebshop, false};

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(RunScript("OrderAddItem('KN-10', 2)"), "undefined");
    const auto first = std::chrono::steady_clock::now();
    EXPECT_EQ(RunScript("OrderAddFrontpanelFile('" + panelFile.string() + "')"), "undefined");
    const auto second = std::chrono::steady_clock::now();
    const fs::path written = home.path() / "basket.txt";
    // The ordering program is asked to write the basket itself, as sending gives no answer back.
    // The file appears some time after this call returns.
    SendOrderExpression(PanelTest::TestSettings(),
                        wxString::FromUTF8("(let ((f (fopen \"" + written.string() +
                                           "\" 'wronly 'creat))) (print basket f) (fclose f))"));
    std::string basket;
    // Looks every 100 ms and stops at the first text it finds, for at most 300 rounds or about 30
    // seconds. A basket that does not come leaves the text empty, and the checks at the end report
    // it.
    for (int i = 0; i < 300 && basket.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::ifstream in(written);
        basket.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Sent whether or not the basket came. From the change of the environment to here there are
    // just EXPECTs, so a failed check cannot skip the clean-up.
    SendOrderExpression(PanelTest::TestSettings(), "(exit)");
    std::vector<pid_t> pids;
    std::ifstream pidFile(home.path() / "order.pids");
    for (pid_t pid = 0; pidFile >> pid;)
        pids.push_back(pid);
    for (const pid_t pid : pids) {
        // A child of this process: gone once reaped (here or by the toolkit).
        for (int i = 0; i < 50 && waitpid(pid, nullptr, WNOHANG) != pid && kill(pid, 0) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A process that did not end by itself is killed, and the waitpid after it removes it from
        // the process table.
        if (kill(pid, SIGKILL) == 0)
            waitpid(pid, nullptr, 0);
    }
    setenv("HOME", previousHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("ASAN_OPTIONS");

    // Checked after the clean-up, so that a failure leaves no program running and no changed
    // environment.
    EXPECT_FALSE(pids.empty()) << "the ordering program was not started";
    // Started, then waited for at least a second.
    EXPECT_GE(first - started, std::chrono::seconds(1));
    // The second finds it running, though its service may still be ending
    // the first conversation: then it is retried like a start.
    EXPECT_LT(second - first, std::chrono::seconds(10));
    // The entries: id, article and count.
    EXPECT_NE(basket.find("(1 #<Article KN-10> 2)"), std::string::npos) << basket;
    // The entry for the file carries the panel's name, front, and the count 1 that a call without
    // a count stands for.
    EXPECT_NE(basket.find("(2 #<Article front> 1)"), std::string::npos) << basket;
}

} // namespace
