// Tool scripts run on the user-interface thread with the program's engine:
// what a run's printed text makes of the result, the refresh after a run,
// and tool calls of real clients that wait for the main loop, for a modal
// dialog and for a running script, and are answered when a modal dialog
// keeps them waiting too long.
#include "McpTestServer.h"
#include "TestScriptSession.h"

#include "Scripting/McpRunner.h"
#include "Scripting/ScriptHost.h"

#include "GuiTestSupport.h"

#include "Scripting/Globals/RunScriptText.h"
#include "Scripting/Tools/ToolDefinitions.h"

#include "Panel/Platte.h"
#include "Scripting/Facade/ScriptSession.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <map>
#include <memory>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include <gtk/gtk.h>

namespace {

using namespace McpTest;
using Scripting::MCP::CallResult;
using Scripting::MCP::ToolDef;

// Runs a script straight on the calling test's thread, without a server or an executor in between.
// No main loop turns between the call and get(), so the run must fulfil the promise before
// RunJsOnUiThread returns; a run that only queued its work would leave this blocked for good.
CallResult RunHere(const std::string& script, Scripting::MCP::RunKind kind = Scripting::MCP::RunKind::Whole)
{
    auto promise = std::make_shared<std::promise<CallResult>>();
    auto result = promise->get_future();
    // The keys of the tests' one tool server.
    static Scripting::MCP::DiagnosticKeySet keys;
    Scripting::MCP::RunJsOnUiThread(&ScriptTest::DesignSession(), script, promise, keys, kind);
    return result.get();
}

// A canvas of the test: a window that counts its refreshes and focus events.
class CountingCanvas : public wxWindow, public ScriptHost {
public:
    // The panel is built from the tests' settings, so GetPanel() hands out a real, non-null panel
    // for as long as the canvas lives.
    explicit CountingCanvas(wxWindow* parent)
        : wxWindow(parent, wxID_ANY), panel_(std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()))
    {
        // The handler does not skip the event, so it ends here: one focus event adds exactly one
        // to the count.
        Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { ++focusEvents; });
    }
    void SetOrigin(const Halvorn::Point<long, 3u>&) override {}
    std::shared_ptr<Halvorn::PWCore::Platte> GetPanel() const override { return panel_; }
    // Counts the request and draws nothing, so the number is that of the calls made, not of paint
    // events that a window system may merge.
    void RecalcAndRefresh() override { ++refreshes; }
    void UpdatePropertyPane(bool) override {}
    void ZoomTo(const Halvorn::Point<long, 3u>&, const Halvorn::Point<long, 3u>&,
                const Halvorn::Point<long, 3u>&) override
    {
    }
    wxString GetDisplayName() const override { return "a.plw"; }
    wxString GetFileName() const override { return "/a.plw"; }
    bool SaveBeforeOrder() override { return true; }
    void ZoomToPanel() override {}
    int refreshes = 0;
    int focusEvents = 0;

private:
    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
};

TEST(McpRunnerTest, PrintedRepliesAndFailures)
{
    const struct {
        std::string script;
        bool isError;
        std::string text;
        std::string errorCode;
        std::string details;
    } cases[] = {
        {"", false, "OK", "", ""},
        {"Print('word');", false, "word", "", ""},
        {"Print('{\"error\":\"E\",\"details\":\"D\"}');", true, "{\"error\":\"E\",\"details\":\"D\"}", "", "E | D"},
        {"Print('{\"error\":\"E\",\"details\":\"\"}');", true, "{\"error\":\"E\",\"details\":\"\"}", "", "E | "},
        {"Print('{\"errorCode\":\"K\"}');", true, "{\"errorCode\":\"K\"}", "K", ""},
        {"Print('{\"error\":{\"a\":1}}');", true, "{\"error\":{\"a\":1}}", "", ""},
        {"Print('{\"error\":false}');", false, "{\"error\":false}", "", ""},
        {"Print('{\"error\":null,\"errorCode\":\"K\"}');", true, "{\"error\":null,\"errorCode\":\"K\"}", "K", ""},
        {"Print('{\"success\":false}');", false, "{\"success\":false}", "", ""},
        {"Print('{\"error\":\"E\"}{\"error\":\"F\"}');", false, "{\"error\":\"E\"}{\"error\":\"F\"}", "", ""},
        {"Print('{\"error\":\"a\\\\u0000b\",\"details\":\"c\"}');", true, "{\"error\":\"a\\u0000b\",\"details\":\"c\"}",
         "", "a | c"},
        {"var x = ;", true, "ScriptError: Error compiling JS script:", "", ""},
        {"Print('{\"success\":true}'); Halt();", true, "JS Execution failed. Output: {\"success\":true}", "", ""},
        {"Print('\xC3\xA9');", false, "\xC3\xA9", "", ""},
    };
    for (const auto& c : cases) {
        // The cases share one session, and text is compared whole, so output left behind by one
        // run would show up as a failure of the next, most plainly after the scripts that fail or
        // halt.
        const CallResult result = RunHere(c.script);
        EXPECT_EQ(result.isError, c.isError) << c.script;
        EXPECT_EQ(result.text, c.text) << c.script;
        EXPECT_EQ(result.errorCode, c.errorCode) << c.script;
        EXPECT_EQ(result.details, c.details) << c.script;
        EXPECT_TRUE(result.structuredContent.empty());
    }
    const CallResult thrown = RunHere("Print('out'); throw new Error('bad');");
    EXPECT_TRUE(thrown.isError);
    // The wording between the prefix and the printed output comes from the script engine, so only
    // the two ends and the thrown message are checked.
    EXPECT_EQ(thrown.text.rfind("JS Execution failed. Error: ", 0), 0u) << thrown.text;
    EXPECT_NE(thrown.text.find("bad"), std::string::npos);
    // The tail " Output: out" is 12 characters long; another printed word in the script needs
    // another number here.
    EXPECT_EQ(thrown.text.substr(thrown.text.size() - 12), " Output: out");
}

// A call refreshes the windows after its run, also when the run fails; one
// that does not compile, a read (a tool that changes nothing) and a piece
// of a batch leave them as they are.
TEST(McpRunnerTest, RunsRefreshTheWindowsButACompileErrorDoesNot)
{
    wxFrame frame(nullptr, wxID_ANY, "mcp");
    // The frame owns the canvas as its parent window and deletes it at the end of the test, so
    // there is no delete here.
    auto* canvas = new CountingCanvas(&frame);
    ScriptHostWindow window;
    window.Canvases = [canvas] { return std::vector<ScriptHost*>{canvas}; };
    window.ActiveCanvas = [canvas] { return canvas; };
    ScriptTest::DesignSession().SetHostWindow(window);
    using Scripting::MCP::RunKind;
    // A script that throws has been compiled and may have changed the panel before it failed, so
    // "throw 3;" counts one refresh like a good run. "var = ;" never starts and counts none. The
    // last two rows run the same script as the first and differ only by kind.
    const struct {
        std::string script;
        RunKind kind;
        int refreshes;
    } cases[] = {{"Print(1);", RunKind::Whole, 1},
                 {"throw 3;", RunKind::Whole, 1},
                 {"var = ;", RunKind::Whole, 0},
                 {"Print(1);", RunKind::Read, 0},
                 {"Print(1);", RunKind::Piece, 0}};
    for (const auto& c : cases) {
        canvas->refreshes = 0;
        canvas->focusEvents = 0;
        RunHere(c.script, c.kind);
        EXPECT_EQ(canvas->refreshes, c.refreshes) << c.script;
        // One column serves both counters, as a run that refreshes also gives the canvas the focus
        // once. The count is read with no main loop run in between, so the focus event must have
        // been handled before RunHere returned.
        EXPECT_EQ(canvas->focusEvents, c.refreshes) << c.script;
    }
    // The callbacks hold a plain pointer to the canvas, which dies with the frame, while the
    // session goes on to serve other tests; it must not keep them.
    ScriptTest::DesignSession().SetHostWindow({});
}

// The steps build on each other: each composition empties the session's output, and the next step
// relies on that.
TEST(McpRunnerTest, ComposedErrorTexts)
{
    ScriptTest::Session().Output().AppendPrintOutput("p");
    ScriptTest::Session().Output().AppendErrorOutput("e");
    // With no message given, the collected error output takes its place, set off by a space, and
    // the printed output follows on a line of its own.
    EXPECT_EQ(Scripting::MCP::ComposeScriptErrorText(ScriptTest::Session(), "ScriptError.", ""),
              "ScriptError. e\nOutput before error: p");
    EXPECT_TRUE(ScriptTest::Session().Output().GetPrintOutput().empty());
    EXPECT_TRUE(ScriptTest::Session().Output().GetErrorOutput().empty());
    ScriptTest::Session().Output().AppendErrorOutput("e");
    // A given message wins over the collected "e". The prefix already ends in a space here, and no
    // second one is added.
    EXPECT_EQ(Scripting::MCP::ComposeScriptErrorText(ScriptTest::Session(), "ScriptError: ", "m"), "ScriptError: m");
    // The "e" that the call before did not show was discarded all the same, so with no message and
    // no output the bare prefix remains, without a trailing space.
    EXPECT_EQ(Scripting::MCP::ComposeScriptErrorText(ScriptTest::Session(), "ScriptError.", ""), "ScriptError.");
}

// Script tools of the test: the builder gives each name's script or build
// error; "boom" throws from its handler, "typed" takes a number n.
std::vector<ToolDef> TestCatalogue(const Scripting::MCP::ScriptExecutor& executor, const Scripting::MCP::ScriptBuilder&)
{
    // Each entry holds the script and the build error, one of them empty. The map is static
    // because the builder below reads it whenever a tool is called, long after this function has
    // returned.
    static const std::map<std::string, std::pair<std::string, std::string>> scripts{
        {"ok", {"Print(JSON.stringify({success: true, n: 1}));", ""}},
        {"throws", {"throw new Error('no');", ""}},
        {"errs", {"Print(JSON.stringify({error: 'E', details: 'D'}));", ""}},
        {"build", {"", "INCOMPATIBLE_OPTIONS:x y"}},
        {"typed", {"Print('typed');", ""}},
        {"mark_a", {"Print('A');", ""}},
        {"mark_b", {"Print('B');", ""}},
        {"slow", {"var t = Date.now(); while (Date.now() - t < 300) {} Print('slow');", ""}},
        {"mark", {"var markedByCall = 1; Print('marked');", ""}},
        {"probe", {"Print(typeof markedByCall);", ""}},
    };
    // Used in place of the builder passed in, which stays unnamed. at() throws for a name outside
    // the map, but the tools made with this builder take their names from that same map.
    const Scripting::MCP::ScriptBuilder builder = [](const std::string& name, const std::string&, std::string& error) {
        const auto& [script, buildError] = scripts.at(name);
        error = buildError;
        return script;
    };
    std::vector<ToolDef> tools;
    for (const auto& [name, unused] : scripts) {
        // Only "typed" restricts an argument, so a call with n as a string can be refused by its
        // schema while the other tools accept any object.
        const std::string schema = name == "typed"
                                       ? "{\"type\":\"object\",\"properties\":{\"n\":{\"type\":\"number\"}}}"
                                       : "{\"type\":\"object\"}";
        tools.push_back(Scripting::MCP::MakeTool(name, "", "", schema, Scripting::MCP::PlainHints, executor, builder,
                                                 std::string("{\"type\":\"object\"}")));
    }
    // Made without MakeTool, so nothing of the script path lies between the handler and the
    // server: the exception has to be caught by the server's own handling of a call.
    ToolDef boom;
    boom.name = "boom";
    boom.handler = [](const std::string&) -> CallResult { throw std::runtime_error("boom"); };
    tools.push_back(boom);
    return tools;
}

// The whole reply expected for request id 1. The structured JSON appears twice, once as text with
// its quotes escaped and once as it is, so {"n":1} also appears as {\"n\":1}. Only quotes are
// escaped; an argument with backslashes or line breaks would need more.
std::string CallReply(const std::string& structured, bool isError)
{
    std::string text;
    for (char c : structured)
        text += c == '"' ? std::string("\\\"") : std::string(1, c);
    return "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{\"content\":[{\"type\":\"text\",\"text\":\"" + text +
           "\"}],\"structuredContent\":" + structured + ",\"isError\":" + (isError ? "true" : "false") + "}}";
}

TEST(McpRunnerTest, ARealClientCallsToolsOnTheRealExecutor)
{
    const TestServer server(TestCatalogue);
    std::map<std::string, std::string> replies;
    // The body blocks on replies whose scripts need the user-interface thread, so it must run
    // beside the main loop and not on it. The replies are collected there and checked after the
    // loop has ended.
    RunMainLoopWhile([&] {
        Client client(server.Port());
        const std::vector<std::pair<std::string, std::string>> calls{
            {"ok", "{}"},   {"throws", "{}"},           {"errs", "{}"}, {"build", "{}"},
            {"boom", "{}"}, {"typed", "{\"n\":\"x\"}"}, {"z", "{}"},
        };
        for (const auto& [name, arguments] : calls)
            replies[name] = client.Ask(ToolCall(1, name, arguments)).value_or("(closed)");
        replies["state"] =
            client.Ask("{\"id\":1,\"method\":\"resources/read\",\"params\":{\"uri\":\"plw://state\"}}").value_or("");
        replies["other"] =
            client.Ask("{\"id\":1,\"method\":\"resources/read\",\"params\":{\"uri\":\"plw://x\"}}").value_or("");
        // A notification has no id and gets no reply. If the server did answer it, the next Ask
        // would read that answer in place of the one with id 2, and the last check would fail.
        client.Send("{\"method\":\"notifications/initialized\"}");
        replies["after"] = client.Ask("{\"id\":2,\"method\":\"initialize\"}").value_or("");
    });
    EXPECT_EQ(replies["ok"], CallReply("{\"success\":true,\"n\":1}", false));
    EXPECT_NE(replies["throws"].find("\"text\":\"JS Execution failed. Error: "), std::string::npos)
        << replies["throws"];
    EXPECT_NE(replies["throws"].find("\"errorCode\":\"TOOL_ERROR\""), std::string::npos);
    EXPECT_NE(replies["throws"].find("\"isError\":true"), std::string::npos);
    EXPECT_NE(replies["errs"].find("\"structuredContent\":{\"success\":false,\"errorCode\":\"TOOL_ERROR\","
                                   "\"error\":\"E\",\"details\":\"D\"},\"isError\":true"),
              std::string::npos)
        << replies["errs"];
    // The builder's error "INCOMPATIBLE_OPTIONS:x y" loses its part up to the colon: the client
    // sees the general code BUILD_ERROR and the message "x y".
    EXPECT_EQ(replies["build"], CallReply("{\"success\":false,\"errorCode\":\"BUILD_ERROR\",\"error\":\"x y\"}", true));
    EXPECT_EQ(replies["boom"],
              "{\"jsonrpc\":\"2.0\",\"id\":1,\"result\":{\"content\":[{\"type\":\"text\",\"text\":"
              "\"Error: boom\"}],\"structuredContent\":{\"success\":false,\"errorCode\":"
              "\"HANDLER_EXCEPTION\",\"error\":\"Error: boom\",\"details\":\"boom\"},\"isError\":true}}");
    // The string "x" breaks the number type of n. The details name the rule in the schema as well
    // as the place in the arguments, which here is #/n.
    EXPECT_NE(replies["typed"].find("\"details\":\"schema path: #/properties/n; keyword: type; document path: #/n\""),
              std::string::npos)
        << replies["typed"];
    EXPECT_EQ(replies["z"],
              "{\"jsonrpc\":\"2.0\",\"id\":1,\"error\":{\"code\":-32602,\"message\":\"Unknown tool: z\"}}");
    EXPECT_EQ(replies["state"],
              "{\"jsonrpc\":\"2.0\",\"id\":1,\"error\":{\"code\":-32004,\"message\":\"State not available\"}}");
    EXPECT_EQ(replies["other"],
              "{\"jsonrpc\":\"2.0\",\"id\":1,\"error\":{\"code\":-32602,\"message\":\"Unknown resource uri: "
              "plw://x\"}}");
    EXPECT_EQ(replies["after"].rfind("{\"jsonrpc\":\"2.0\",\"id\":2,\"result\":{\"capabilities\"", 0), 0u);
}

TEST(McpRunnerTest, TwoConnectionsCallingAtOnceGetTheirOwnOutput)
{
    const TestServer server(TestCatalogue);
    std::string first;
    std::string second;
    RunMainLoopWhile([&] {
        auto a = std::async(std::launch::async, [&server] {
            Client client(server.Port());
            std::string all;
            for (int i = 0; i < 5; ++i)
                all += client.Ask(ToolCall(1, "mark_a")).value_or("");
            return all;
        });
        auto b = std::async(std::launch::async, [&server] {
            Client client(server.Port());
            std::string all;
            for (int i = 0; i < 5; ++i)
                all += client.Ask(ToolCall(1, "mark_b")).value_or("");
            return all;
        });
        first = a.get();
        second = b.get();
    });
    const std::string a = "\"text\":\"A\"";
    const std::string b = "\"text\":\"B\"";
    std::size_t count = 0;
    // Output of both clients mixed in one reply would read "AB" or the like and match neither
    // quoted pattern, so a count of exactly five also shows that no reply was blended or lost; a
    // failed call adds an empty string.
    for (std::size_t at = first.find(a); at != std::string::npos; at = first.find(a, at + 1))
        ++count;
    EXPECT_EQ(count, 5u) << first;
    EXPECT_EQ(first.find(b), std::string::npos);
    EXPECT_EQ(second.find(a), std::string::npos);
    EXPECT_NE(second.find(b), std::string::npos);
}

// A call that arrives while something holds the user-interface thread in
// a loop of its own runs only after it: the reply comes after the hold
// ended.
TEST(McpRunnerTest, ACallWaitsForAModalDialogAndForARunningScript)
{
    const TestServer server(TestCatalogue);
    for (const bool modal : {true, false}) {
        std::atomic<bool> answered{false};
        // Starts as true, so the test fails if the hold never gets as far as taking its sample.
        std::atomic<bool> answeredDuringHold{true};
        std::string reply;
        std::string padOutput;
        RunMainLoopWhile([&] {
            std::promise<void> held;
            // Queued to the main loop, so the hold begins on the user-interface thread from inside
            // a running loop, as a dialog opened by a menu command would.
            wxTheApp->CallAfter([&] {
                // The client's call comes while the hold lasts.
                std::thread([&] {
                    Client client(server.Port());
                    reply = client.Ask(ToolCall(1, "mark_a")).value_or("");
                    // Set after reply is written: whoever sees true in this atomic flag can read
                    // the reply without a further lock.
                    answered = true;
                }).detach();
                if (modal) {
                    wxDialog dialog(nullptr, wxID_ANY, "hold");
                    wxTimer close;
                    close.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                        // The sample is taken before EndModal, while the dialog's loop still holds
                        // the thread; an answer that arrives later does not count.
                        answeredDuringHold = answered.load();
                        dialog.EndModal(wxID_OK);
                    });
                    close.StartOnce(1000);
                    dialog.ShowModal();
                } else {
                    const auto run = Scripting::RunScriptText(
                        ScriptTest::Session(), "var t = Date.now(); while (Date.now() - t < 1500) {} Print('pad');",
                        wxString(), nullptr, nullptr);
                    // Still inside the queued callback, so the main loop has not had a turn since
                    // the script ended.
                    answeredDuringHold = answered.load();
                    padOutput = run.printed.utf8_string();
                }
                held.set_value();
            });
            held.get_future().wait();
            // The waiting call gets its turn only after the hold. The body stays here meanwhile to
            // keep the main loop running, and because the detached thread writes to locals of the
            // test.
            WaitFor([&answered] { return answered.load(); });
        });
        EXPECT_FALSE(answeredDuringHold) << modal;
        EXPECT_TRUE(answered) << modal;
        EXPECT_NE(reply.find("\"text\":\"A\""), std::string::npos) << reply;
        if (!modal) {
            // The waiting call prints "A" in the same program, so an exact "pad" shows that its
            // output did not get into the script's.
            EXPECT_EQ(padOutput, "pad");
        }
    }
}

// A call made while a modal dialog that the test shows is open: its error
// comes within 35 s and its script never runs; with the dialog closed, the
// next calls run. showModal shows the dialog until its argument is true.
void ExpectAnswerWhileDialogIsOpen(const std::function<void(const std::function<bool()>&)>& showModal)
{
    const TestServer server(TestCatalogue);
    std::atomic<bool> done{false};
    std::string during;
    std::chrono::steady_clock::duration waited{};
    std::string after;
    RunMainLoopWhile([&] {
        std::promise<void> shown;
        wxTheApp->CallAfter([&] {
            std::thread([&] {
                // The client waits longer than the 35 s allowed below, so a late answer is
                // measured as late and not mistaken for a closed connection.
                Client client(server.Port(), std::chrono::seconds(60));
                const auto start = std::chrono::steady_clock::now();
                during = client.Ask(ToolCall(1, "mark")).value_or("(closed)");
                waited = std::chrono::steady_clock::now() - start;
                done = true;
            }).detach();
            // Blocks the user-interface thread in the dialog's own loop until the client has its
            // answer, so the error has to be sent while the dialog is still open.
            showModal([&done] { return done.load(); });
            shown.set_value();
        });
        shown.get_future().wait();
        // A moment for the withdrawn call to run, if it were still queued.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Client client(server.Port());
        // The mark script leaves a global variable that later calls can see, and probe prints its
        // type. The expected texts are therefore "undefined", "marked" and "number"; had the
        // withdrawn call run, the first probe would already print "number".
        for (const char* name : {"probe", "mark", "probe"})
            after += client.Ask(ToolCall(2, name)).value_or("");
    });
    EXPECT_LT(waited, std::chrono::seconds(35));
    // The lower bound shows that the call was given its full waiting time and not refused at once
    // because a dialog was open.
    EXPECT_GE(waited, Scripting::MCP::DialogWaitLimit);
    EXPECT_NE(during.find("\"isError\":true"), std::string::npos) << during;
    EXPECT_NE(during.find("\"errorCode\":\"DIALOG_OPEN\",\"error\":\"Platewright is waiting for a dialog to be "
                          "closed, so the call was not run."),
              std::string::npos)
        << during;
    // The withdrawn mark never ran; the one after the dialog did.
    const std::string undefinedFirst = "\"text\":\"undefined\"";
    const std::string numberLater = "\"text\":\"number\"";
    EXPECT_LT(after.find(undefinedFirst), after.find("\"text\":\"marked\"")) << after;
    EXPECT_LT(after.find("\"text\":\"marked\""), after.find(numberLater)) << after;
}

TEST(McpRunnerDialogTest, ACallWaitingOnTheToolkitsModalDialogIsAnsweredAndNeverRuns)
{
    ExpectAnswerWhileDialogIsOpen([](const std::function<bool()>& done) {
        wxDialog dialog(nullptr, wxID_ANY, "hold");
        wxTimer poll;
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (done())
                dialog.EndModal(wxID_OK);
        });
        // A repeating timer looks at the flag because the answer arrives on another thread, while
        // the dialog may only be ended on this one.
        poll.Start(100);
        dialog.ShowModal();
    });
}

// A native message box runs GTK's own loop, where the toolkit's main loop
// still counts as the active one.
TEST(McpRunnerDialogTest, ACallWaitingOnANativeMessageBoxIsAnsweredAndNeverRuns)
{
    ExpectAnswerWhileDialogIsOpen([](const std::function<bool()>& done) {
        wxMessageDialog box(nullptr, "hold", "hold", wxOK);
        wxTimer poll;
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            // The box may not be up yet at an early tick, so the pointer is tested first. The box
            // is closed by a click on its OK response, which ends GTK's loop the way a user would.
            if (GtkDialog* shown = TestSupport::ShownMessageDialog(); shown != nullptr && done())
                TestSupport::ClickResponse(shown, GTK_RESPONSE_OK);
        });
        poll.Start(100);
        box.ShowModal();
    });
}

} // namespace
