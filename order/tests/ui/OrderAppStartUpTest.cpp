// The ordering program's start-up, each in a process of its own with a home
// of its own over a copy of the installation data: the production site and
// the window title, the fatal texts, the order window with its form, the
// basket watch, "user.lisp" and the command line, a second instance that
// hands its arguments to the first, the fatal-error box, and the program's
// own start, which reads panel files through the panel library.
#include "ui/OrderApp.h"

#include "Basket/PanelFacts.h"
#include "Basket/PanelLoading.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"
#include "Shipping/OrderContext.h"

#include "ChildProcess.h"
#include "GuiTestSupport.h"
#include "LogRecorder.h"
#include "TestOrderForm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <gtk/gtk.h>

#include <wx/evtloop.h>
#include <wx/timer.h>

namespace fs = std::filesystem;
using TestSupport::ChildOutput;
using TestSupport::Report;

namespace {

// Set by the factory whenever it makes a form, so it is null until an order window has been asked
// for. StartUp() reads the recorded calls, title and visibility through it; nothing here deletes
// the form.
TestSupport::TestOrderForm* shownForm = nullptr;

// Each child calls this before it starts the application, so that the order window is later built
// around a form that records its calls. With initError set, that form reports an error of its own
// while the window opens.
void RegisterTestForm(bool initError)
{
    // initError is captured by value because the factory runs later, when this function has long
    // returned.
    wxGetApp().SetOrderFormFactory([initError](OrderContext&, wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style) -> OrderForm* {
        shownForm = new TestSupport::TestOrderForm(parent, id, title, pos, size, style);
        shownForm->initError = initError;
        return shownForm;
    });
}

// Reads the text as an expression, evaluates it in the application's context and gives the written
// form, so a string comes back with its quotes and a symbol without. An interpreter error becomes
// the text "error: ..." and the child goes on reporting. The context must exist already, as it is
// dereferenced unchecked.
std::string Eval(const char* text)
{
    Expr::Context& context = *wxGetApp().GetContext();
    try {
        return Expr::ToUtf8(Expr::WriteToString(context.eval(context.ReadFromString(wxString(text))))->text);
    } catch (const Expr::Exn& error) {
        return "error: " + Expr::ToUtf8(error.Message());
    }
}

// Puts "|" before a text once something has been joined: "colours" and "init form" give
// "colours|init form". An empty list gives the empty string, which the tests read as "no errors".
std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "|") + text;
    return joined;
}

// The outcome travels as its number: the tests expect 0 for a start that is ready, 1 for an
// instance that handed its arguments on and 2 for a fatal text.
void ReportStartUp(const OrderApp::StartUpResult& result)
{
    Report("outcome", static_cast<long long>(result.outcome));
    Report("fatal", result.fatalText);
}

// Start-up of a first instance, then its order window.
void StartUp()
{
    OrderApp& app = wxGetApp();
    RegisterTestForm(true);
    // Made before the start-up, so that errors logged while the scripts load are kept for the
    // "errors" report further down.
    const PanelTest::LogRecorder log;
    const OrderApp::StartUpResult result = app.StartUp({"-X", "--eval=(defvar from-command-line t)", "-nogc"});
    ReportStartUp(result);
    // Without a ready start there may be no program, context or form to ask, so the parent then
    // gets just the outcome and the fatal text.
    if (result.outcome != OrderApp::StartUpResult::kReady)
        return;
    Report("site", Eval("site"));
    Report("language", app.GetProgram()->programSettings.LanguageCode + " " + Eval("(list language languageuser)"));
    Report("title", app.GetTitleText());
    Report("extended", app.GetProgram()->extendedMode ? "yes" : "no");
    // The last element shows the order of events: the --eval argument has been accepted but not
    // yet evaluated, so the variable is still unbound here. The same question after
    // OpenOrderWindow() gives T.
    Report("state", Eval("(list plw-version manufacturing-days promotion-code-valid (boundp 'from-command-line))"));
    Report("database", Eval("article-db"));
    Report("shipping", app.GetShippingMaster() != nullptr ? "made" : "none");
    // The form's error is shown in the error dialog and start-up goes on.
    bool errorShown = false;
    // The answer is arranged before the window is opened, because the error dialog comes up while
    // OpenOrderWindow() is still running and somebody has to press OK for it to return.
    const auto answer = TestSupport::WhenShown([] { return wxWindow::FindWindowById(10003); },
                                               [&](wxWindow* dialog) {
                                                   errorShown = true;
                                                   TestSupport::ClickButton(dialog, wxID_OK);
                                               });
    Report("window", app.OpenOrderWindow() ? "open" : "none");
    Report("error-shown", errorShown ? "yes" : "no");
    Report("calls", Joined(shownForm->calls));
    Report("frame", shownForm->GetTitle() + (shownForm->IsShown() ? " shown" : " hidden"));
    Report("timer", app.GetBasketTimer() != nullptr && app.GetBasketTimer()->IsRunning() ? "running" : "stopped");
    Report("command-line", Eval("(boundp 'from-command-line)"));
    // Activating the window brings the next check forward to about 2 s.
    app.RestartBasketWatch();
    // Read after the restart above: the interval is in milliseconds, so 2000 is the two seconds,
    // and "repeating" shows that the checks go on after the first.
    wxTimer* timer = app.GetBasketTimer();
    Report("restarted", std::to_string(timer->GetInterval()) + (timer->IsOneShot() ? " once" : " repeating"));
    Report("errors", Joined(log.Errors()));

    // An interpreter error while a panel is read into an article (a total
    // without a price) is shown in the error dialog.
    wxGetApp().UsePanelReader([](const wxString&) {
        // The facts claim elements and an outline but carry NaN as the total, which makes the load
        // fail in the interpreter and not for want of a file. No file "panel.plw" is needed, since
        // this reader ignores the name.
        PanelFacts facts;
        facts.hasElements = true;
        facts.hasOutline = true;
        facts.priceTotal = std::nan("");
        return facts;
    });
    bool panelErrorShown = false;
    {
        // Arranged before the load for the same reason as above: the dialog has to be answered
        // from within LoadFrontpanel(). The failed load then gives a null article, reported as
        // "none shown".
        const auto panelAnswer = TestSupport::WhenShown([] { return wxWindow::FindWindowById(10003); },
                                                        [&](wxWindow* dialog) {
                                                            panelErrorShown = true;
                                                            TestSupport::ClickButton(dialog, wxID_OK);
                                                        });
        const Article* article = LoadFrontpanel(*app.GetContext(), "panel.plw");
        Report("panel-error",
               std::string(article == nullptr ? "none" : "loaded") + (panelErrorShown ? " shown" : " not shown"));
    }
    wxGetApp().UsePanelReader({});
}
// The initialiser registers the child under its name during static initialisation. RunAtHome()
// must be given exactly this name.
const bool kStartUp = TestSupport::RegisterChild("OrderStartUp", StartUp);

// A first instance that serves until a second one has handed it FORWARDED.
void FirstInstance()
{
    // A limit on the child's life: if nothing is forwarded within 30 seconds, the process ends
    // with status 3, so the test that joins on it cannot hang. The thread is detached because
    // normally the child finishes first, and _Exit ends the process without running destructors.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        std::_Exit(3);
    }).detach();
    OrderApp& app = wxGetApp();
    RegisterTestForm(false);
    ReportStartUp(app.StartUp({}));
    Report("window", app.OpenOrderWindow() ? "open" : "none");
    // The child has to keep an event loop running, because the poll timer fires only from within
    // one.
    wxGUIEventLoop loop;
    wxTimer poll;
    // Looks every 50 ms whether the forwarded expression has been evaluated here. Once FORWARDED
    // is bound the loop ends and its value is reported.
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (Eval("(boundp 'forwarded)") == "T")
            loop.Exit();
    });
    poll.Start(50);
    loop.Run();
    Report("forwarded", Eval("forwarded"));
}
const bool kFirst = TestSupport::RegisterChild("OrderFirstInstance", FirstInstance);

// A second instance: it forwards and ends before any start-up script.
void SecondInstance()
{
    OrderApp& app = wxGetApp();
    ReportStartUp(app.StartUp({"--eval=(defvar forwarded \"second\")"}));
    // Whether CURRENCY has a value serves as the sign that the start-up scripts ran; the second
    // instance is expected to end without it.
    Report("scripts", app.GetContext()->FindValue(u"CURRENCY") == nullptr ? "not run" : "run");
}
const bool kSecond = TestSupport::RegisterChild("OrderSecondInstance", SecondInstance);

// The program's own start: OnInit, then a panel file that is not there.
void ProgramStart()
{
    OrderApp& app = wxGetApp();
    RegisterTestForm(false);
    // The qualified name calls OrderApp's own OnInit without virtual dispatch, even if the running
    // application object is of a derived class.
    Report("started", app.OrderApp::OnInit() ? "yes" : "no");
    if (app.GetContext() == nullptr)
        return;
    // No panel reader is put in place here, unlike in StartUp(), so the one the program set up
    // itself is used. The expression takes the third element of the result, which holds the error
    // text.
    Report("panel", Eval("(car (cdr (cdr (eval-plw \"no-such-panel.plw\" nil))))"));
}
const bool kProgramStart = TestSupport::RegisterChild("OrderProgramStart", ProgramStart);

// An installation of the shipped data with the site's price base.
class Installation {
public:
    explicit Installation(const std::string& site)
    {
        // The tests work on a copy, so they can remove or add files without touching the source
        // data or each other.
        fs::copy(PW_ORDER_DATA_DIR, program.Folder() / "Order", fs::copy_options::recursive);
        program.Write("Config/Preise.ini", "[Company]\nStandort = " + site + "\n");
    }
    TestSupport::ProgramFolder program;
};

TEST(OrderAppStartUpTest, TheOverseasSiteNamesTheSalesFirm)
{
    Installation installation("US01");
    // Taking the CAR of a number raises an interpreter error, so this script fails when it is
    // loaded. It has to be in place before the child starts.
    installation.program.Write("home/.Platewright/Order/user.lisp", "(car 5)\n");
    const ChildOutput out = installation.program.RunAtHome("OrderStartUp", false);
    // Stops here on a fatal text, since the child then reports none of the values compared below.
    ASSERT_EQ(out["fatal"], "") << out.raw;
    EXPECT_EQ(out["outcome"], "0");
    EXPECT_EQ(out["site"], "KESWALD");
    EXPECT_EQ(out["title"], "Panelhaus Direct: Produkte bestellen");
    EXPECT_EQ(out["extended"], "yes");
    EXPECT_EQ(out["state"], "(662 5 NIL NIL)");
    // Only the file's name is looked for, as the path before it depends on the folder of this
    // installation.
    EXPECT_NE(out["database"].find("articles-db"), std::string::npos) << out["database"];
    EXPECT_EQ(out["shipping"], "made");
    EXPECT_EQ(out["window"], "open");
    EXPECT_EQ(out["error-shown"], "yes");
    EXPECT_EQ(out["calls"], "colours|init form|profile 0|shipping types");
    EXPECT_EQ(out["frame"], "Panelhaus Direct: Produkte bestellen shown");
    EXPECT_EQ(out["timer"], "running");
    EXPECT_EQ(out["command-line"], "T");
    EXPECT_EQ(out["restarted"], "2000 repeating");
    // Only the user's own script is reported and passed over.
    EXPECT_EQ(out["errors"], "Error loading user.lisp: CAR expects a cons pair as argument.");
    EXPECT_EQ(out["panel-error"], "none shown");
}

TEST(OrderAppStartUpTest, TheHomeSiteNamesTheMakers)
{
    Installation installation("DE01");
    const ChildOutput out = installation.program.RunAtHome("OrderStartUp", false);
    ASSERT_EQ(out["fatal"], "") << out.raw;
    EXPECT_EQ(out["site"], "DURNAT");
    EXPECT_EQ(out["title"], "Halvorn AG: Produkte bestellen");
    EXPECT_EQ(out["errors"], "");
}

TEST(OrderAppStartUpTest, TheProgramReadsPanelFilesThroughThePanelLibrary)
{
    Installation installation("DE01");
    const ChildOutput out = installation.program.RunAtHome("OrderProgramStart", false);
    ASSERT_EQ(out["started"], "yes") << out.raw;
    // The child reports the written form, so the quotes belong to the expected text and the line
    // break in it appears as a backslash and an "n".
    EXPECT_EQ(out["panel"], "\"Platewright konnte Platte nicht öffnen: no-such-panel.plw:\\nDatei nicht gefunden\"");
}

TEST(OrderAppStartUpTest, TheInterfaceLanguageIsOneOfThreeTheOrderKeepsItsOwn)
{
    // Spanish: the interface in English, the order in Spanish.
    Installation installation("DE01");
    installation.program.Write("home/.Platewright/Platewright.conf", "[GlobalOptions]\nLanguage=3\n");
    const ChildOutput out = installation.program.RunAtHome("OrderStartUp", false);
    EXPECT_EQ(out["language"], "EN (ENGLISH ESPANOL)") << out.raw;
}

TEST(OrderAppStartUpTest, FailuresEndTheStartUpWithTheirTexts)
{
    // The first case fails by its site alone, with the data complete; the others have a known site
    // and lack one file each.
    const struct {
        const char* site;
        const char* removed; // below Order/, or null
        const char* fatal;
    } cases[] = {
        {"FR01", nullptr, "OrderApp::OnInit(): unknown site in GlobalOptions: FR01"},
        {"DE01", "rtsupport/autoloads.lisp", "OrderApp::OnInit(): couldn't load autoloads.lisp, exiting."},
        {"DE01", "lisp/init.lisp", "Fatal error: couldn't load init.lisp, exiting."},
        {"DE01", "articles-db", "OrderApp::OnInit(): Kann Artikeldatenbank nicht finden."},
    };
    for (const auto& c : cases) {
        Installation installation(c.site);
        if (c.removed != nullptr)
            fs::remove(installation.program.Folder() / "Order" / c.removed);
        const ChildOutput out = installation.program.RunAtHome("OrderStartUp", false);
        EXPECT_EQ(out["outcome"], "2") << out.raw;
        EXPECT_EQ(out["fatal"], c.fatal);
    }
}

TEST(OrderAppStartUpTest, ASecondInstanceHandsItsArgumentsToTheFirstAndEnds)
{
    Installation installation("DE01");
    ChildOutput first;
    // RunAtHome() returns when its child has ended, so the first instance needs a thread of its
    // own while the second is started here.
    std::thread serving([&] { first = installation.program.RunAtHome("OrderFirstInstance", false); });
    const fs::path socket = installation.program.Folder() / "home/.Platewright/Platewright.Order.ipc";
    // The socket file shows that the first instance can be reached. The wait lasts at most 1000
    // times 20 ms, 20 seconds, which is less than the 30 seconds after which that child gives up.
    for (int i = 0; i < 1000 && !fs::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const ChildOutput second = installation.program.RunAtHome("OrderSecondInstance", false);
    // The thread writes "first", so it may be read only after the join.
    serving.join();
    EXPECT_EQ(second["outcome"], "1") << second.raw;
    EXPECT_EQ(second["scripts"], "not run");
    EXPECT_EQ(first["window"], "open") << first.raw;
    EXPECT_EQ(first["forwarded"], "\"second\"") << first.raw;
}

// The program itself started a second time: its arguments reach the running
// instance and it ends with success.
TEST(OrderAppStartUpTest, ASecondStartOfTheProgramEndsWithStatusZero)
{
    Installation installation("DE01");
    ChildOutput first;
    std::thread serving([&] { first = installation.program.RunAtHome("OrderFirstInstance", false); });
    const fs::path socket = installation.program.Folder() / "home/.Platewright/Platewright.Order.ipc";
    for (int i = 0; i < 1000 && !fs::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string home = installation.program.Path() + "home";
    // The program is no test: the toolkit's own leaks are not its findings
    // (in the sanitized build).
    const TestSupport::ChildResult second =
        TestSupport::RunProgram(PW_ORDER_PROGRAM, {"--eval=(defvar forwarded \"second\")"},
                                {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                 "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus", "ASAN_OPTIONS=detect_leaks=0"});
    serving.join();
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(first["forwarded"], "\"second\"") << first.raw;
}

TEST(OrderAppStartUpDeathTest, AFatalTextShowsTheFatalErrorBoxAndAborts)
{
    EXPECT_EXIT(
        {
            const auto answer = TestSupport::WhenGtkDialogShown([](GtkDialog* dialog) {
                // Tries the OK button and, if the box has none, Close, so the test does not depend
                // on which of them the box offers.
                return TestSupport::ClickResponse(dialog, GTK_RESPONSE_OK) ||
                       TestSupport::ClickResponse(dialog, GTK_RESPONSE_CLOSE);
            });
            ShowFatalStartUpError("OrderApp::OnInit(): unknown site in GlobalOptions: FR01");
        },
        ::testing::KilledBySignal(SIGABRT), "");
}

} // namespace
