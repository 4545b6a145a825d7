// Runs of script texts in the test program's session: compile errors
// under the script's name, the printed result, what runs leave for the next,
// the global frontpanel and the reports of failed runs.
#include "ScriptTestSupport.h"
#include "TestSettings.h"

#include "Panel/Platte.h"
#include "Scripting/Classes/FrontpanelClass.h"
#include "Scripting/Engine/JsErrors.h"
#include "Scripting/Engine/JsStrings.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/ScriptJS.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <js/Conversions.h>
#include <js/GCAPI.h>

namespace {

using Scripting::ScriptRunResult;
using ScriptTest::Context;
using ScriptTest::Evaluate;
using ScriptTest::RunText;

// Runs script texts in the one session of the test program and compares the run's result, the
// print and error output and the state left behind. Small native functions, defined once for the
// suite, let a script print, fail, or look at and replace the current panel from inside a run.
// Global definitions outlive a run, so a name set by one script is still there for later ones. The
// current panel and both output buffers are emptied after each test.
int Count(const wxString& text, const wxString& part)
{
    int count = 0;
    // The search goes on one character after the last match, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Emit(text): appends the text to the print buffer.
bool Emit(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // ToString can run the script's own toString and throw. It then returns null, and returning
    // false hands the pending exception on to the script. Without an argument, get(0) is undefined
    // and the text is "undefined".
    JS::RootedString text(cx, JS::ToString(cx, args.get(0)));
    if (!text)
        return false;
    ScriptTest::Session().Output().AppendPrintOutput(Scripting::JsStringToWxString(cx, text));
    args.rval().setUndefined();
    return true;
}

// Fail(): throws "50% | x" into the script as the program's natives do.
bool Fail(JSContext* cx, unsigned, JS::Value*)
{
    // ThrowIntoScript leaves the exception pending; the false return tells the engine to unwind
    // with it.
    Scripting::ThrowIntoScript(cx, Scripting::ScriptError("50% | x"));
    return false;
}

// OutOfMemory(): the engine's report of a heap that is full.
bool OutOfMemory(JSContext* cx, unsigned, JS::Value*)
{
    JS_ReportOutOfMemory(cx);
    return false;
}

// IsBusy(): whether the current panel's handle is busy.
bool IsBusy(JSContext*, unsigned argc, JS::Value* vp)
{
    // Without a current panel the answer is false, as the handle is not touched then.
    JS::CallArgsFromVp(argc, vp).rval().setBoolean(ScriptTest::Session().CurrentFrontpanel() &&
                                                   ScriptTest::Session().CurrentFrontpanel()->busy);
    return true;
}

// MakeOtherCurrent(): makes a new panel current, as a script's new
// Frontpanel does, and collects the garbage.
bool MakeOtherCurrent(JSContext* cx, unsigned argc, JS::Value* vp)
{
    ScriptTest::Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()), "Other"));
    // Collecting while the script still runs would free the previous panel's handle if no live
    // object held it, which is what the test of the kept panel relies on.
    JS_GC(cx);
    JS::CallArgsFromVp(argc, vp).rval().setUndefined();
    return true;
}

// PanelName(object): the name of the Frontpanel object's handle.
bool PanelName(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // A value that is not an object, or an object without a handle, gives "none" instead of an
    // error.
    const auto handle = args.get(0).isObject() ? Scripting::FrontpanelOf(&args.get(0).toObject()) : nullptr;
    // Making the string can fail for lack of memory; null must go back as false.
    JSString* name = Scripting::NewScriptString(cx, handle ? handle->name : wxString("none"));
    if (name == nullptr)
        return false;
    args.rval().setString(name);
    return true;
}

class ScriptRun : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ScriptTest::DefineNative("Emit", Emit, 1);
        ScriptTest::DefineNative("Fail", Fail);
        ScriptTest::DefineNative("OutOfMemory", OutOfMemory);
        ScriptTest::DefineNative("IsBusy", IsBusy);
        ScriptTest::DefineNative("MakeOtherCurrent", MakeOtherCurrent);
        ScriptTest::DefineNative("PanelName", PanelName, 1);
    }
    void TearDown() override
    {
        // The session is shared by all tests. Text left in a buffer would break later checks for
        // exact output, such as the one for an empty error output after a caught exception.
        ScriptTest::Session().ClearCurrentFrontpanel();
        ScriptTest::Session().Output().ClearPrintOutput();
        ScriptTest::Session().Output().ClearErrorOutput();
    }
};

TEST_F(ScriptRun, ATextThatDoesNotCompileIsReportedUnderItsName)
{
    const wxString name = "t.pwjs";
    // Without a name the entry starts directly with the comma, but the line number is still there.
    const struct {
        const wxString* name;
        const char* entryStart;
    } cases[] = {{&name, "t.pwjs, l.3: SyntaxError: "}, {nullptr, ", l.3: SyntaxError: "}};
    for (const auto& c : cases) {
        const ScriptRunResult result = RunText("var a = 1;\nvar b = 2;\nvar = ;\n", Scripting::ResultFormat, c.name);
        EXPECT_FALSE(result.compiled);
        EXPECT_FALSE(result.ran);
        EXPECT_EQ(result.compileError, "Error compiling JS script:");
        EXPECT_TRUE(result.errors.StartsWith(c.entryStart)) << result.errors;
        // Each entry has ", l." once, so a count of 1 means that the error was reported a single
        // time.
        EXPECT_EQ(Count(result.errors, ", l."), 1) << result.errors;
        EXPECT_EQ(result.errorLine, 3);
        EXPECT_EQ(result.printed, "");
    }
}

TEST_F(ScriptRun, TheResultIsPrintedWithTheFormatOnALineOfItsOwn)
{
    using Scripting::ResultShown;
    // If the print output does not end in a line break, one is added before the formatted result:
    // "a" and "a\n" both lead to "a\n\n[...]". An empty format, or a result that is not shown,
    // adds nothing, not even the break. Percent signs in the result are kept as they are. With
    // Telling, undefined, functions, symbols and objects without a text of their own are left out,
    // yet the string '[object Object]' is printed, so the text alone does not decide.
    const struct {
        const char* text;
        wxString format;
        ResultShown shown;
        wxString printed;
    } cases[] = {
        {"42", Scripting::ResultFormat, ResultShown::Always, wxString::FromUTF8("\n[Rückgabewert: 42]")},
        {"Emit('a'); 42", Scripting::ResultFormat, ResultShown::Always, wxString::FromUTF8("a\n\n[Rückgabewert: 42]")},
        {"Emit('a\\n'); 42", Scripting::ResultFormat, ResultShown::Always,
         wxString::FromUTF8("a\n\n[Rückgabewert: 42]")},
        {"Emit('a'); 42", "", ResultShown::Always, "a"},
        {"", Scripting::ResultFormat, ResultShown::Always, wxString::FromUTF8("\n[Rückgabewert: undefined]")},
        {"'%d %s'", "<%s>", ResultShown::Always, "<%d %s>"},
        {"Emit('a'); throw 1", Scripting::ResultFormat, ResultShown::Always, "a"},
        {"({a: 1})", "<%s>", ResultShown::Always, "<[object Object]>"},
        // As the script windows show results: only what tells a person
        // something.
        {"", Scripting::ResultFormat, ResultShown::Telling, ""},
        {"Emit('a'); undefined", Scripting::ResultFormat, ResultShown::Telling, "a"},
        {"(function F(x) { return x; })", "<%s>", ResultShown::Telling, ""},
        {"({a: 1})", "<%s>", ResultShown::Telling, ""},
        {"new Frontpanel('p', 2, 100, 50)", "<%s>", ResultShown::Telling, ""},
        {"Symbol('s')", "<%s>", ResultShown::Telling, ""},
        {"42", "<%s>", ResultShown::Telling, "<42>"},
        {"[1, 2]", "<%s>", ResultShown::Telling, "<1,2>"},
        {"({toString: function() { return 'own'; }})", "<%s>", ResultShown::Telling, "<own>"},
        {"null", "<%s>", ResultShown::Telling, "<null>"},
        {"false", "<%s>", ResultShown::Telling, "<false>"},
        {"'[object Object]'", "<%s>", ResultShown::Telling, "<[object Object]>"},
    };
    for (const auto& c : cases) {
        // Calls RunScriptText directly, since the cases also vary which results are shown.
        const ScriptRunResult result = Scripting::RunScriptText(ScriptTest::Session(), wxString::FromUTF8(c.text),
                                                                c.format, nullptr, nullptr, c.shown);
        EXPECT_EQ(result.printed, c.printed) << c.text << (c.shown == ResultShown::Telling ? " (telling)" : "");
    }
}

TEST_F(ScriptRun, WhatAScriptDefinesStaysForTheScriptsAfterIt)
{
    EXPECT_TRUE(RunText("function Twice(x) { return 2 * x; } var kept = 'yes';").ran);
    EXPECT_EQ(Evaluate("Twice(21) + kept"), "42yes");
    // The shipped start-up script's definitions.
    EXPECT_EQ(Evaluate("[RefPoint.Center, RefPoint.FromElement, CountersinkType.DIN661, ThreadType.UNEF].join()"),
              "2,20,4,5");
    // Numbers without a name give an empty text, so the last two calls leave only the separators.
    EXPECT_EQ(Evaluate("[ThreadTypeName(3), CountersinkTypeName(6), CountersinkTypeName(0), ThreadTypeName(9)]"
                       ".join('|')"),
              "UNC|ANSI80||");
}

TEST_F(ScriptRun, TheStartUpScriptWalksThePanelsElementsWithTheGroupsMembers)
{
    // A panel of script objects standing in for Frontpanel and its elements.
    const std::string panel =
        "function E(n, members) { return { n: n, IsGroup: function() { return !!members; },"
        " Elements: function() { return members; } }; }"
        "var panel = { Elements: function() { return [E('a'), E('g', [E('b'), E('h', [E('c')])]), E('d')]; } };";
    // A group comes before its members, and depth grows by one per group: g is at 0, its members b
    // and h at 1, and c inside h at 2.
    EXPECT_EQ(Evaluate(panel + "var seen = []; ForEachElement(function(e, depth) { seen.push(e.n + depth); }, panel);"
                               " seen.join()"),
              "a0,g0,b1,h1,c2,d0");
    // A callback that returns true makes that element the result of the walk, even inside a group;
    // if none does, the result is null.
    EXPECT_EQ(Evaluate(panel + "ForEachElement(function(e) { return e.n == 'b'; }, panel).n"), "b");
    EXPECT_EQ(Evaluate(panel + "ForEachElement(function() {}, panel)"), "null");
}

TEST_F(ScriptRun, ACompiledScriptRunsAgainOnTheSameGlobalObject)
{
    RunText("var runs = 0;");
    // The text is compiled once and run twice. As runs lives on the global object, the second run
    // goes on from 1 and gives 2.
    Scripting::Script_JS script(ScriptTest::Environment(), "runs += 1; runs");
    EXPECT_TRUE(script.run("%s"));
    EXPECT_TRUE(script.run(" %s"));
    // The buffer is not cleared between the runs: "1" has no line break at its end, so one is put
    // in before " 2".
    EXPECT_EQ(ScriptTest::Session().Output().GetPrintOutput(), "1\n 2");
}

TEST_F(ScriptRun, FrontpanelIsTheCurrentPanelWhichIsBusyOnlyWhileTheScriptRuns)
{
    EXPECT_EQ(Evaluate("typeof frontpanel"), "undefined");
    auto handle = std::make_shared<Scripting::Frontpanel>(
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()), "P");
    ScriptTest::Session().SetCurrentHandle(handle);
    EXPECT_EQ(Evaluate("[frontpanel instanceof Frontpanel, PanelName(frontpanel), IsBusy()].join()"), "true,P,true");
    EXPECT_FALSE(handle->busy);
    // Fail() is reached only when IsBusy() is true, so the failed run also shows that the handle
    // was busy. The next check needs the flag to be reset on the failing path too.
    EXPECT_FALSE(RunText("IsBusy() && Fail()").ran);
    EXPECT_FALSE(handle->busy);
    ScriptTest::Session().ClearCurrentFrontpanel();
    EXPECT_EQ(Evaluate("typeof frontpanel"), "undefined");
    // Also after a script declared its own frontpanel.
    ScriptTest::Session().SetCurrentHandle(handle);
    // A var without a value does not overwrite a global that already exists, so frontpanel is
    // still the session's object.
    EXPECT_EQ(Evaluate("var frontpanel; typeof frontpanel"), "object");
    ScriptTest::Session().ClearCurrentFrontpanel();
    EXPECT_EQ(Evaluate("typeof frontpanel"), "undefined");
}

TEST_F(ScriptRun, TheGlobalFrontpanelKeepsItsPanelWhenTheScriptMakesAnotherCurrent)
{
    auto handle = std::make_shared<Scripting::Frontpanel>(
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()), "First");
    // A weak pointer watches the handle without keeping it alive.
    const std::weak_ptr<Scripting::Frontpanel> first = handle;
    // Moved, so that the test holds no reference itself and only the session and script objects
    // can keep the handle.
    ScriptTest::Session().SetCurrentHandle(std::move(handle));
    // The current panel changes and garbage is collected in the middle of the run, yet both
    // variables must still lead to the first handle.
    EXPECT_EQ(Evaluate("var kept = frontpanel; MakeOtherCurrent(); PanelName(frontpanel) + ',' + PanelName(kept)"),
              "First,First");
    EXPECT_FALSE(first.expired());
    // The next run defines frontpanel anew; once no script reaches the
    // first object, the engine frees its handle.
    EXPECT_EQ(Evaluate("kept = null; PanelName(frontpanel)"), "Other");
    // Dropping the last reference is not enough: the handle goes only when the engine collects the
    // object that holds it, so this must come before the check.
    JS_GC(Context());
    EXPECT_TRUE(first.expired());
}

TEST_F(ScriptRun, AFailedRunReportsTheEngineMessageWithItsLine)
{
    const wxString name = "t.pwjs";
    // The line is that of the throw or of the call in the script, so two leading line breaks give
    // l.3. Running out of memory has neither name nor line, and only the start of its entry is
    // compared.
    const struct {
        const char* text;
        const char* entry; // the whole entry, or its start when it ends with "*"
    } cases[] = {
        {"Fail()", "t.pwjs, l.1: 50% | x"},
        {"\n\nthrow { message: 'plain' }", "t.pwjs, l.3: plain"},
        {"throw new Error('boom')", "t.pwjs, l.1: Error: boom"},
        {"throw 'text'", "t.pwjs, l.1: uncaught exception: text"},
        {"undefinedName()", "t.pwjs, l.1: ReferenceError: undefinedName is not defined"},
        {"function f() { return f() + 1; } f()", "t.pwjs, l.1: InternalError: too much recursion"},
        {"OutOfMemory()", ", l.0: *"},
    };
    for (const auto& c : cases) {
        const ScriptRunResult result = RunText(c.text, Scripting::ResultFormat, &name);
        // The text compiles and then fails, which sets these cases apart from syntax errors, where
        // compiled is false as well.
        EXPECT_TRUE(result.compiled);
        EXPECT_FALSE(result.ran) << c.text;
        const std::string entry = c.entry;
        if (entry.back() == '*')
            EXPECT_TRUE(result.errors.utf8_string().starts_with(entry.substr(0, entry.size() - 1))) << result.errors;
        else
            EXPECT_EQ(result.errors.utf8_string(), entry);
        EXPECT_EQ(result.printed, "");
    }
    EXPECT_EQ(RunText("\n\nFail()").errorLine, 3);
}

TEST_F(ScriptRun, AScriptCatchesAProgramErrorAsAPlainObjectWithItsMessage)
{
    // The script gets an object with a message that is not an instance of Error, so a script that
    // tests for Error will not recognise it.
    EXPECT_EQ(Evaluate("try { Fail(); } catch (e) { e.message + '|' + (e instanceof Error) }"), "50% | x|false");
    // A caught exception is not reported; only one that leaves the script is.
    EXPECT_EQ(ScriptTest::Session().Output().GetErrorOutput(), "");
}

TEST_F(ScriptRun, AnErrorWithoutItsPlaceHasAnEmptyNameAndLineZero)
{
    JSContext* cx = Context();
    JS::RootedValue thrown(cx, JS::Int32Value(7));
    // With DoNotCapture the exception carries no stack, so there is no place from which a name or
    // line could be taken.
    JS_SetPendingException(cx, thrown, JS::ExceptionStackBehavior::DoNotCapture);
    Scripting::ReportJsError(cx);
    EXPECT_EQ(ScriptTest::Session().Output().GetErrorOutput(), ", l.0: uncaught exception: 7");
    EXPECT_EQ(ScriptTest::Session().ErrorLine(), 0);
    // Reporting also takes the exception off the context; left pending, it would disturb the next
    // use of the engine.
    EXPECT_FALSE(JS_IsExceptionPending(cx));
}

} // namespace
