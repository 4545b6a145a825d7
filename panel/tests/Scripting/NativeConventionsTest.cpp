// What every native does alike: its arguments by format letters, its
// report of wrong arguments, the checks of its this object and of panel
// arguments, and program errors turned into script exceptions.
#include "ScriptTestSupport.h"
#include "TestSettings.h"

#include "Panel/Platte.h"
#include "Scripting/Classes/FrontpanelClass.h"
#include "Scripting/Classes/NativeHelpers.h"
#include "Scripting/Facade/ScriptSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using ScriptTest::Evaluate;

wxString Show(double value)
{
    // %g writes no trailing zeros, so the expected texts can say "-1" and "3", and a NaN shows as
    // "nan".
    return wxString::Format("%g", value);
}

// T1(text, optional number, optional number): "S/dd", the defaults -1.
bool T1(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    wxString text;
    double first = -1;
    double second = -1;
    // Letters after the slash are optional: a missing argument leaves its variable as it was, so
    // first and second must be set to -1 beforehand. When the conversion fails, the native returns
    // false at once and the script gets the exception already reported under "T1".
    if (!Scripting::ConvertArgumentsOr(cx, args, "T1", "S/dd", {&text, &first, &second}))
        return false;
    return Scripting::ReturnString(cx, args, text + "|" + Show(first) + "|" + Show(second));
}

// T2(integer, boolean): "ib".
bool T2(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    std::int32_t integer = 0;
    bool flag = false;
    if (!Scripting::ConvertArgumentsOr(cx, args, "T2", "ib", {&integer, &flag}))
        return false;
    return Scripting::ReturnString(cx, args, wxString::Format("%d|%s", integer, flag ? "true" : "false"));
}

// T3(object): "o".
bool T3(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    JS::RootedObject object(cx);
    // The object is rooted before its address is handed over, so the collector knows of whatever
    // the conversion stores there. Null and undefined are accepted and leave it null, while a
    // number such as 5 arrives as an object.
    if (!Scripting::ConvertArgumentsOr(cx, args, "T3", "o", {&object}))
        return false;
    return Scripting::ReturnString(cx, args, object ? "object" : "none");
}

// PanelOf(object): the name of a panel argument's handle.
bool PanelOf(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // args.get(0) yields undefined when the argument is missing, and toObject() may be called only
    // on an object value. Everything else therefore becomes a null pointer, which
    // FrontpanelArgument answers with its own type error.
    JS::RootedObject object(cx, args.get(0).isObject() ? &args.get(0).toObject() : nullptr);
    const auto handle = Scripting::FrontpanelArgument(cx, object, "PanelOf", 1);
    if (!handle)
        return false;
    return Scripting::ReturnString(cx, args, handle->name);
}

// Frontpanel.prototype.Probe(): the name of this panel, and this.
bool Probe(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // The handle comes from the this value of the call, not from the session, so a method borrowed
    // by another object is refused here before the name is read.
    const auto handle = Scripting::FrontpanelThis(cx, args);
    if (!handle)
        return false;
    return Scripting::ReturnString(cx, args, handle->name);
}

// Throwing(kind): a program failure of the kind inside CallFacade.
bool Throwing(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    std::int32_t kind = 0;
    if (!Scripting::ConvertArgumentsOr(cx, args, "Throwing", "i", {&kind}))
        return false;
    // The lambda's result becomes the native's result, and an exception leaving it is turned into
    // a script exception. C++ exceptions must not travel on through the engine's frames, so the
    // throwing has to happen inside this call. Kinds other than 0 to 3 throw nothing and return
    // this.
    return Scripting::CallFacade(cx, [&]() -> bool {
        if (kind == 0)
            throw Scripting::NotAnElement("Frontpanel.RemoveElement", 1);
        if (kind == 1)
            throw Halvorn::IOError("disk gone");
        if (kind == 2)
            throw std::runtime_error("bad");
        // An int has no what() text, so this kind can be caught only by a catch-all and gives the
        // fixed "Unknown program error."
        if (kind == 3)
            throw 3;
        return Scripting::ReturnThis(args);
    });
}

class NativeConventions : public ::testing::Test {
protected:
    // The natives are defined once, because all tests of the suite run their scripts in the same
    // context. Probe goes on the Frontpanel prototype instead of among the globals, so that
    // frontpanel.Probe() finds it through the prototype chain like a real method.
    static void SetUpTestSuite()
    {
        ScriptTest::DefineNative("T1", T1, 3);
        ScriptTest::DefineNative("T2", T2, 2);
        ScriptTest::DefineNative("T3", T3, 1);
        ScriptTest::DefineNative("PanelOf", PanelOf, 1);
        ScriptTest::DefineNative("Throwing", Throwing, 1);
        JSContext* cx = ScriptTest::Context();
        JS::RootedObject prototype(cx, ScriptTest::Environment().Prototype(Scripting::ScriptClassId::Frontpanel));
        ASSERT_NE(JS_DefineFunction(cx, prototype, "Probe", Probe, 0, 0), nullptr);
    }
    // The session outlives each test, so a panel made current by one would still be current in the
    // next.
    void TearDown() override { ScriptTest::Session().ClearCurrentFrontpanel(); }
};

TEST_F(NativeConventions, ArgumentsConvertByTheirLettersAndOptionalOnesKeepTheirDefaults)
{
    // An undefined that is passed explicitly counts as given and converts to NaN; only an absent
    // argument keeps its -1. Integers are cut toward zero and then taken modulo 2^32: 3.9 gives 3,
    // -1.5 gives -1, and 4294967297, which is 2^32 + 1, gives 1. Surplus arguments are ignored.
    const struct {
        const char* call;
        const char* result;
    } cases[] = {
        {"T1('t')", "t|-1|-1"},
        {"T1('t', 2)", "t|2|-1"},
        {"T1(5, '3', true, 'ignored')", "5|3|1"},
        {"T1('t', undefined)", "t|nan|-1"},
        {"T2(3.9, 0)", "3|false"},
        {"T2(-1.5, 'x')", "-1|true"},
        {"T2(4294967297, null)", "1|false"},
        {"T3(null)", "none"},
        {"T3(undefined)", "none"},
        {"T3({})", "object"},
        {"T3(5)", "object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Evaluate(c.call), c.result) << c.call;
}

TEST_F(NativeConventions, WrongArgumentsAreReportedUnderTheReportName)
{
    // A toString that throws 'no' belongs to the same kind as a missing argument: the script sees
    // the report's text and not the exception thrown during the conversion.
    const struct {
        const char* call;
        const char* name;
    } cases[] = {
        {"T1()", "T1"}, {"T1({ toString: function() { throw 'no'; } })", "T1"}, {"T2(1)", "T2"}, {"T2(Symbol())", "T2"},
        {"T3()", "T3"},
    };
    // Each report goes out twice in two wordings: the exception has a colon after the name, the
    // line on stderr has none and ends in a blank and a newline. The capture is started and read
    // back within each round because only one can be open at a time.
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Evaluate(std::string("try { ") + c.call + "; 'no error' } catch (e) { e.message }"),
                  std::string(c.name) + ": called with wrong arguments")
            << c.call;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), std::string(c.name) + " called with wrong arguments \n");
    }
}

TEST_F(NativeConventions, AFrontpanelMethodChecksItsThisBeforeAnything)
{
    // With a panel current in the session, the refusals below prove that the method looks at its
    // this object and does not fall back on the current panel.
    ScriptTest::Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()), "P"));
    // The prototype is a Frontpanel object without a panel, the literal object only borrows the
    // method, and 5 is a primitive. All three end in the same message.
    const struct {
        const char* call;
        const char* result;
    } cases[] = {
        {"frontpanel.Probe()", "P"},
        {"Frontpanel.prototype.Probe()", "No frontpanel."},
        {"({ Probe: Frontpanel.prototype.Probe }).Probe()", "No frontpanel."},
        {"Frontpanel.prototype.Probe.call(5)", "No frontpanel."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Evaluate(std::string("try { ") + c.call + " } catch (e) { e.message }"), c.result) << c.call;
}

TEST_F(NativeConventions, APanelArgumentMustBeAFrontpanelWithAPanel)
{
    ScriptTest::Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings()), "P"));
    // The type check and the panel check are separate steps with separate messages.
    // Frontpanel.prototype passes the first, being of the right class, and fails the second
    // because no panel belongs to it.
    const struct {
        const char* argument;
        const char* result;
    } cases[] = {
        {"frontpanel", "P"},
        {"{}", "In PanelOf: parameter 1 is not of type Frontpanel."},
        {"null", "In PanelOf: parameter 1 is not of type Frontpanel."},
        {"Frontpanel.prototype", "Invalid frontpanel object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Evaluate(std::string("try { PanelOf(") + c.argument + ") } catch (e) { e.message }"), c.result)
            << c.argument;
}

TEST_F(NativeConventions, ProgramFailuresBecomeScriptExceptionsWithTheirText)
{
    // The index is the kind passed to Throwing, so the order must follow the throw statements
    // there.
    const char* expected[] = {"In Frontpanel.RemoveElement: parameter 1 is not an Element.", "disk gone", "bad",
                              "Unknown program error."};
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(Evaluate("try { Throwing(" + std::to_string(kind) + ") } catch (e) { e.message }"), expected[kind]);
    // Kind 4 throws nothing, which shows that CallFacade passes a normal result through.
    // ReturnThis gives back the very object the method was called on, and null when this is a
    // primitive such as 7.
    EXPECT_EQ(Evaluate("var o = { f: Throwing }; o.f(4) === o"), "true");
    EXPECT_EQ(Evaluate("Throwing.call(7, 4)"), "null");
}

} // namespace
