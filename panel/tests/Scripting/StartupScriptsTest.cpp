// The making of the environment with its start-up scripts, each in a child
// process of its own (one environment per process): the required
// "init.pwjs" and its size limit, the user's optional "user.pwjs", the
// classes that the hooks offer, and the engine library that does not start
// twice.
#include "ScriptTestSupport.h"
#include "TestSettings.h"

#include "ChildProcess.h"

#include "Other/GlobalSettings.h"
#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/StartupScripts.h"
#include "Scripting/Facade/ScriptHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/log.h>

namespace fs = std::filesystem;
using TestSupport::ChildOutput;
using TestSupport::Report;

namespace {

// Keeps the errors logged while it is the active target, each as
// "<function>: <text>".
class FunctionLog : public wxLog {
public:
    // Setting the active target returns the one it replaces, which is kept here and put back by
    // the destructor. Objects of this class must therefore end in the reverse order of their
    // making.
    FunctionLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~FunctionLog() override { wxLog::SetActiveTarget(previous_); }
    FunctionLog(const FunctionLog&) = delete;
    FunctionLog& operator=(const FunctionLog&) = delete;
    std::string errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo& info) override
    {
        // Levels other than error are dropped. The separator goes before each entry but the first,
        // so two errors read "f: a|f: b".
        if (level == wxLOG_Error)
            errors += (errors.empty() ? "" : "|") + std::string(info.func) + ": " + text.utf8_string();
    }

private:
    wxLog* previous_;
};

// An unset variable reads as the empty string, since a std::string must not be made from a null
// pointer.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Makes the environment with the folders and the probe of the child's
// variables and reports how it went.
void StartEngine()
{
    PanelTest::TestSettings().AppScriptPath = wxString::FromUTF8(Variable("PW_APP_SCRIPTS"));
    PanelTest::TestSettings().UserScriptPath = wxString::FromUTF8(Variable("PW_USER_SCRIPTS"));
    // The hook has to be in place before the engine starts, because the start decides from it
    // whether scripts get the Dialog class.
    if (Variable("PW_DIALOG_HOOK") == "1")
        ScriptTest::Session().Hooks().Dialog = [](const wxString&, std::vector<Scripting::Dlgelem>&) { return 0; };
    // Stays the active target until the function returns, but its errors are reported before the
    // second start, so "log" holds only what the first start and its error handling logged.
    const FunctionLog log;
    try {
        Scripting::InitScriptEngine(ScriptTest::Session());
        Report("init", "ok");
    } catch (const Scripting::ScriptError& error) {
        Report("init", error.Message());
    }
    Report("log", log.errors);
    Report("errors", ScriptTest::Session().Output().GetErrorOutput());
    Report("version", Scripting::GetEngineVersion(ScriptTest::Session()));
    // After a failed start there is no engine to evaluate the probe, so the child then reports no
    // "probe" at all.
    if (Scripting::IsScriptEngineStarted(ScriptTest::Session()))
        Report("probe", ScriptTest::Evaluate(Variable("PW_PROBE")));
    Scripting::ShutdownScriptEngine(ScriptTest::Session());
    Scripting::ShutdownEngineLibrary();
    // The second start comes after the engine library has been shut down, and its outcome is
    // reported under a key of its own so that it can't be mistaken for that of "init".
    try {
        Scripting::InitScriptEngine(ScriptTest::Session());
        Report("again", "ok");
    } catch (const Scripting::ScriptError& error) {
        Report("again", error.Message());
    }
}
// Registered while the program's globals are initialised; the name must be the one that Start()
// passes to RunChild.
const bool kStart = TestSupport::RegisterChild("ScriptStartup", StartEngine);

class StartupScripts : public ::testing::Test {
protected:
    // The process id in the name keeps test programs that run at the same time apart, and the
    // removal clears what an earlier process with the same id may have left. Only "app" is made: a
    // missing "user" folder is a case of its own.
    StartupScripts() : folder_(fs::temp_directory_path() / ("pw-scripts-" + std::to_string(getpid())))
    {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "app");
    }
    ~StartupScripts() override { fs::remove_all(folder_); }

    void Write(const std::string& file, const std::string& text)
    {
        fs::create_directories((folder_ / file).parent_path());
        TestSupport::ProgramFolder::WriteFile(folder_ / file, text);
    }

    // Each call is a new process, so only the files in the folder carry over from one start to the
    // next. The app folder is passed without a closing slash and the user folder with one.
    ChildOutput Start(const std::string& probe = "1", bool dialogHook = false)
    {
        return TestSupport::RunChild("ScriptStartup",
                                     {"PW_APP_SCRIPTS=" + (folder_ / "app").string(),
                                      "PW_USER_SCRIPTS=" + (folder_ / "user").string() + "/", "PW_PROBE=" + probe,
                                      std::string("PW_DIALOG_HOOK=") + (dialogHook ? "1" : "0")});
    }

    std::string Path(const std::string& file) const { return (folder_ / file).string(); }

    fs::path folder_;
};

// A script of exactly the size that defines big = 1.
std::string ScriptOfSize(std::size_t size)
{
    // The statement takes 12 characters and the line feed one, so the size must be at least 13, or
    // the resize would cut into the statement. For 20, seven spaces are added between them.
    std::string text = "var big = 1;";
    text.resize(size - 1, ' ');
    return text + "\n";
}

TEST_F(StartupScripts, TheProgramsStartUpScriptMustBeThereAndAtMostAMebibyte)
{
    const ChildOutput missing = Start();
    EXPECT_EQ(missing["init"], "Konnte " + Path("app/init.pwjs") + " nicht lesen") << missing.raw;
    EXPECT_EQ(missing["version"], "");

    // The limit itself is still accepted; one byte more, below, gives the same message as a
    // missing file. The probe reads big to show that the script was run and not just skipped.
    Write("app/init.pwjs", ScriptOfSize(Scripting::StartupScriptLimit));
    const ChildOutput largest = Start("big");
    EXPECT_EQ(largest["init"], "ok") << largest.raw;
    EXPECT_EQ(largest["probe"], "1");

    Write("app/init.pwjs", ScriptOfSize(Scripting::StartupScriptLimit + 1));
    EXPECT_EQ(Start()["init"], "Konnte " + Path("app/init.pwjs") + " nicht lesen");
}

TEST_F(StartupScripts, AFailingStartUpScriptEndsTheStartWithItsStep)
{
    // Line numbers in these messages count from zero: the call after the leading line feed stands
    // on the second line and is reported as l.1. The last text is a lone byte that is not valid
    // UTF-8, which already fails at the compile step.
    const struct {
        const char* text;
        const char* init;
        const char* errors;
    } cases[] = {
        {"var = 1;", "Konnte init.pwjs nicht ausführen [JS_CompileScript]", "n/a, l.0: SyntaxError: "},
        {"\nundefinedName();", "Konnte init.pwjs nicht ausführen [JS_ExecuteScript]",
         "n/a, l.1: ReferenceError: undefinedName is not defined"},
        {"\xff", "Konnte init.pwjs nicht ausführen [JS_CompileScript]", "n/a, l.0: SyntaxError: "},
    };
    for (const auto& c : cases) {
        Write("app/init.pwjs", c.text);
        const ChildOutput out = Start();
        EXPECT_EQ(out["init"], c.init) << out.raw;
        // Searching backwards from position 0 can only match at the start, so this compares a
        // prefix and leaves the engine's own wording after "SyntaxError: " open.
        EXPECT_EQ(out["errors"].rfind(c.errors, 0), 0u) << out["errors"];
        // A failure of the required script reaches the caller as an exception and is not logged as
        // well.
        EXPECT_EQ(out["log"], "");
    }
}

TEST_F(StartupScripts, TheUsersStartUpScriptIsOptionalAndItsFailuresAreOnlyLogged)
{
    Write("app/init.pwjs", "function Shipped() { return 'shipped'; }");
    const struct {
        const char* user; // null: no user.pwjs
        const char* log;
        const char* probe;
    } cases[] = {
        {nullptr, "", "Shipped()"},
        {"function Mine() { return 'mine'; }", "", "Shipped() + Mine()"},
        {"var = 1;",
         "ScriptEnv_JS: Konnte user.pwjs nicht ausführen [JS_CompileScript]|ScriptEnv_JS: n/a, l.0: SyntaxError: ",
         "Shipped()"},
        {"var before = 2; throw new Error('x');",
         "ScriptEnv_JS: Konnte user.pwjs nicht ausführen [JS_ExecuteScript]|ScriptEnv_JS: n/a, l.0: Error: x",
         "Shipped() + before"},
    };
    for (const auto& c : cases) {
        // Removes the script of the case before, so that each case sees only its own file or none.
        fs::remove_all(folder_ / "user");
        if (c.user != nullptr)
            Write("user/user.pwjs", c.user);
        const ChildOutput out = Start(c.probe);
        EXPECT_EQ(out["init"], "ok") << out.raw;
        EXPECT_EQ(out["log"].rfind(c.log, 0), 0u) << out["log"];
        // A probe that fails prints "<failed: ...", so the prefix shows that the shipped function
        // survived the user's script. In the last case the probe gives "shipped2": what the script
        // defined before it threw remains.
        EXPECT_EQ(out["probe"].rfind("shipped", 0), 0u) << out["probe"];
    }
    // An oversized user script is passed over like a missing one, without a log entry. The probe
    // uses typeof because it gives "undefined" for an unknown name where a plain read would throw.
    Write("user/user.pwjs", ScriptOfSize(Scripting::StartupScriptLimit + 1));
    const ChildOutput tooLarge = Start("typeof big");
    EXPECT_EQ(tooLarge["log"], "");
    EXPECT_EQ(tooLarge["probe"], "undefined");
}

TEST_F(StartupScripts, DialogIsOfferedOnlyWithTheDialogHook)
{
    // An empty start-up script is valid; it only has to exist for the start to succeed.
    Write("app/init.pwjs", "");
    const ChildOutput without = Start("typeof Dialog + ',' + typeof Frontpanel");
    EXPECT_EQ(without["probe"], "undefined,function") << without.raw;
    const ChildOutput with = Start("typeof Dialog", true);
    EXPECT_EQ(with["probe"], "function");
}

TEST_F(StartupScripts, TheEngineNamesItsVersionAndDoesNotStartAgainOnceEnded)
{
    Write("app/init.pwjs", "");
    const ChildOutput out = Start();
    EXPECT_EQ(out["version"].rfind("JavaScript-C", 0), 0u) << out.raw;
    EXPECT_TRUE(out["version"].ends_with("/default"));
    // The engine library can't be initialised again in a process that has shut it down, which is
    // why every start under test needs a child process.
    EXPECT_EQ(out["again"], "Cannot initialize JS runtime.");
}

} // namespace
