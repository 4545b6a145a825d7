// Dialogs that scripts describe: the records they append, the enabling
// conditions, Show with the application's hook, the values written back to
// the parameter objects, and the parameter objects' get and set.
#include "ScriptTestSupport.h"

#include "LogRecorder.h"

#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/DialogData.h"
#include "Scripting/Globals/ParamValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <js/GCAPI.h>

#include <wx/frame.h>

namespace {

using Scripting::Dlgelem;
using ScriptTest::Evaluate;
using ScriptTest::ScopedDialogHook;

// The global object of the name; null when there is none.
JSObject* Global(const char* name)
{
    // The result is a bare pointer that nothing roots, and a moving collection can make it stale.
    // Callers therefore compare it or store it in a record at once and look it up again after a
    // collection.
    JSContext* cx = ScriptTest::Context();
    JS::RootedValue value(cx);
    if (!JS_GetProperty(cx, ScriptTest::Environment().Global(), name, &value) || !value.isObject())
        return nullptr;
    return &value.toObject();
}

// The kinds of the records, joined.
std::string Kinds(const std::vector<Dlgelem>& records)
{
    // Records of types 1, 2 and 4 give "1,2,4". No records give the empty string, which the size
    // test uses to assert that nothing was appended.
    std::string kinds;
    for (const Dlgelem& record : records)
        kinds += (kinds.empty() ? "" : ",") + std::to_string(record.type);
    return kinds;
}

// A grid row of the kind with its text and value.
Scripting::GridCell Cell(std::int32_t type, const char* text, double value)
{
    Scripting::GridCell cell;
    cell.type = type;
    cell.text = text;
    cell.num1 = value;
    return cell;
}

// ShrinkingGC(): a full collection that moves what it can.
bool ShrinkingGC(JSContext* cx, unsigned argc, JS::Value* vp)
{
    // The full collection has to be prepared first, as that selects the zones to collect. The
    // shrinking option is what makes the collector compact and so move objects.
    JS::PrepareForFullGC(cx);
    JS::NonIncrementalGC(cx, JS::GCOptions::Shrink, JS::GCReason::API);
    JS::CallArgsFromVp(argc, vp).rval().setUndefined();
    return true;
}

// GetValue(object): what getparamval gives for the object.
bool GetValue(JSContext* cx, unsigned argc, JS::Value* vp)
{
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // A missing argument reads as undefined, so it becomes a null object just as null does. That
    // lets a script reach getparamval with no object at all.
    JS::RootedObject parameter(cx, args.get(0).isObject() ? &args.get(0).toObject() : nullptr);
    args.rval().set(Scripting::getparamval(cx, parameter));
    return true;
}

// A parameter object that keeps what set is given, in p.log.
const char* parameterObjects = "function P(value) { return { value: value, log: [],"
                               " get: function() { return this.value; },"
                               " set: function(v) { this.log.push(typeof v + ':' + v); } }; }";

// The natives and P are defined once for the suite and live on in the shared global object, as do
// the variables of each script. A test therefore sets its own variables anew before it reads them.
class Dialog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ScriptTest::DefineNative("ShrinkingGC", ShrinkingGC);
        ScriptTest::DefineNative("GetValue", GetValue, 1);
        // A script that is only a function declaration has no completion value, hence "undefined".
        // Anything else means that P is not there for the tests below.
        ASSERT_EQ(Evaluate(parameterObjects), "undefined");
    }
    // The frame is never shown. It only provides a valid window pointer that is not null, for
    // records that are to count as shown.
    void SetUp() override { marker_ = new wxFrame(nullptr, wxID_ANY, "marker"); }
    void TearDown() override
    {
        // A top-level window is ended with Destroy instead of delete, as wxWidgets may still hold
        // events for it.
        marker_->Destroy();
        ScriptTest::Session().Output().ClearErrorOutput();
    }

    // Runs the script, whose Show gives the records to the hook, which
    // looks at them (while the engine still traces them) and ends with the
    // code.
    void Shown(const std::string& script, const std::function<void(std::vector<Dlgelem>&)>& look, std::int32_t code = 1)
    {
        // The hook is in place only until this function returns, so the script has to call Show
        // itself. The checks made in look run inside that call.
        const ScopedDialogHook hook([&](const wxString&, std::vector<Dlgelem>& records) {
            look(records);
            return code;
        });
        // The code 5101 reaches the script as 0, every other code unchanged: 7 gives "7" and -3
        // gives "-3".
        EXPECT_EQ(Evaluate(script), std::to_string(code == 5101 ? 0 : code)) << script;
    }

    wxWindow* marker_ = nullptr;
};

TEST_F(Dialog, TheSizeRecordNeedsAWidthAndAHeight)
{
    // A missing or zero dimension leaves no record at all, not one with a zero in it. Only the
    // last case, with both given, yields the record of type 0.
    const struct {
        const char* arguments;
        const char* kinds;
    } cases[] = {{"'T'", ""}, {"'T', 300, 0", ""}, {"'T', 0, 200", ""}, {"'T', 300, 200", "0"}};
    for (const auto& c : cases)
        Shown(std::string("new Dialog(") + c.arguments + ").Show()",
              [&](std::vector<Dlgelem>& records) { EXPECT_EQ(Kinds(records), c.kinds) << c.arguments; });
    Shown("new Dialog('T', 300.5, 200).Show()", [](std::vector<Dlgelem>& records) {
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].num1, 300.5);
        EXPECT_EQ(records[0].num2, 200);
    });
}

TEST_F(Dialog, TheLayoutMethodsAppendTheirRecordsInOrderAndChain)
{
    std::wstring title;
    const ScopedDialogHook hook([&](const wxString& shown, std::vector<Dlgelem>& records) {
        title = shown.ToStdWstring();
        // One record for each of the twelve calls, in call order. The constructor got no width and
        // height, so no size record shifts the indexes used below: 4 to 6 are the texts, 7 the
        // button, 9 and 10 the spacers.
        EXPECT_EQ(Kinds(records), "1,2,4,5,6,6,6,11,14,15,16,3");
        EXPECT_EQ(records[4].text, "a");
        EXPECT_EQ(records[4].num1, 1);
        EXPECT_EQ(records[5].num1, 0);
        EXPECT_EQ(records[5].num2, 14);
        EXPECT_EQ(records[6].num1, 1); // a bold argument that is not a number is bold
        EXPECT_EQ(records[7].num1, 7);
        EXPECT_EQ(records[7].text, "OK");
        EXPECT_EQ(records[9].num1, 12);
        EXPECT_EQ(records[10].num1, 0);
        return 7;
    });
    // The left operand runs all layout calls before Show, so the hook sees the complete list. Each
    // call has to return the dialog itself for "true".
    EXPECT_EQ(Evaluate("var d = new Dialog('T\\u00fc');"
                       "[d.Box(), d.BoxC(), d.Newline(), d.NewlineC(), d.Text('a', 1), d.Text('b', 0, 14),"
                       " d.Text('c', NaN), d.DlgButton(7, 'OK'), d.Divider(), d.Spacer(12), d.VSpacer(), d.EndBox()]"
                       ".every(function(r) { return r === d; }) + ',' + d.Show()"),
              "true,7");
    EXPECT_EQ(title, L"T\u00fc");
}

TEST_F(Dialog, EnableIfMarksTheRecordsSinceTheLastBoxOrRow)
{
    // The marking reaches back to the nearest box or row record and leaves that one unmarked; a
    // spacer does not stop it. In the fourth case the records are text, row, text: only the last
    // is marked, first with 3, then overwritten with 4. Without a second argument the value is 1.
    const struct {
        const char* script;
        const char* marks; // per record: "-" none, otherwise its value
    } cases[] = {
        {"d.Newline(); d.EnableIf(c);", "-"},
        {"d.Newline(); d.Text('x'); d.DlgButton(1, 'x'); d.EnableIf(c);", "-,1,1"},
        {"d.Box(); d.Text('x'); d.EnableIf(c, 2);", "-,2"},
        {"d.Text('x'); d.Newline(); d.Text('y'); d.EnableIf(c, 3); d.EnableIf(c, 4);", "-,-,4"},
        {"d.Text('x'); d.Spacer(); d.EnableIf(c, 5);", "5,5"},
        {"d.EnableIf(c);", ""},
    };
    for (const auto& c : cases) {
        // The collection in between moves the condition's object.
        Shown(std::string("var c = {}; var d = new Dialog('T'); ") + c.script + " ShrinkingGC(); d.Show()",
              [&](std::vector<Dlgelem>& records) {
                  // The lookup happens after the collection and so gives the object's present
                  // address. It equals the record's pointer only if the collector traced and
                  // updated the record's reference.
                  JSObject* condition = Global("c");
                  std::string marks;
                  for (const Dlgelem& record : records) {
                      marks += marks.empty() ? "" : ",";
                      if (record.enableIf == nullptr) {
                          marks += "-";
                      } else {
                          EXPECT_EQ(record.enableIf.get(), condition);
                          marks += wxString::Format("%g", record.enableValue).utf8_string();
                      }
                  }
                  EXPECT_EQ(marks, c.marks) << c.script;
              });
    }
    // The size record is no boundary: with nothing after it, it takes the condition itself.
    Shown("var c = {}; var d = new Dialog('T', 10, 10); d.EnableIf(c); d.Show()", [](std::vector<Dlgelem>& records) {
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].enableIf.get(), Global("c"));
    });
}

TEST_F(Dialog, ShowGivesTheHooksCodeAndZeroForACancelledDialog)
{
    const struct {
        std::int32_t code;
    } cases[] = {{5101}, {7}, {0}, {-3}};
    for (const auto& c : cases)
        Shown(
            "new Dialog('T').Show()", [](std::vector<Dlgelem>&) {}, c.code);
}

TEST_F(Dialog, ShowHandsEachShownValueToItsParameter)
{
    // The value controls' records, as the dialog hook leaves them after
    // the person has entered values.
    const ScopedDialogHook hook([&](const wxString&, std::vector<Dlgelem>& records) {
        // The reference returned points into the vector, and the next add may reallocate it. Each
        // record must be filled in before add is called again.
        const auto add = [&](std::int32_t type, const char* parameter, bool shown) -> Dlgelem& {
            Dlgelem& record = records.emplace_back();
            record.type = type;
            record.param = Global(parameter);
            // The control decides whether a value is written back. The record for "hidden" carries
            // 9 but has no control, so its log stays empty.
            record.control = shown ? marker_ : nullptr;
            return record;
        };
        add(Scripting::DialogTextEntry, "text", true).text = "typed";
        add(Scripting::DialogCheckBox, "check", true).num1 = 1;
        add(Scripting::DialogSlider, "slider", true).num1 = 2.5;
        add(Scripting::DialogSpinValue, "hidden", false).num1 = 9;
        Dlgelem& grid = add(Scripting::DialogGrid, "grid", true);
        // The kind picks what a row contributes: 0 its text, 1 and 2 their number, 7 nothing. The
        // four rows thus arrive as the three values Front, 50 and 100.5.
        grid.cells = {Cell(0, "Front", 0), Cell(1, "", 50), Cell(7, "", 1), Cell(2, "", 100.5)};
        // This record shares its parameter with the text entry. As the log still holds the single
        // "string:typed", a record of this kind writes nothing back.
        add(Scripting::DialogText, "text", true);
        // The script defines no such variable, so the parameter is null, and Show has to pass over
        // the record without an exception.
        add(Scripting::DialogSelection, "none", true);
        return 1;
    });
    // The grid's log is printed as JSON to show one call of set with an array; three separate
    // calls would give three entries.
    EXPECT_EQ(Evaluate("var text = P(''), check = P(0), slider = P(0), hidden = P(0), grid = P(0);"
                       "new Dialog('T').Show();"
                       "[text.log, check.log, slider.log, hidden.log, JSON.stringify(grid.log)].join('|')"),
              "string:typed|number:1|number:2.5||[\"object:Front,50,100.5\"]");
}

TEST_F(Dialog, ASetThatThrowsEndsShowAndLeavesTheLaterRecordsUnwritten)
{
    const ScopedDialogHook hook([&](const wxString&, std::vector<Dlgelem>& records) {
        // The order matters: "first" is written before the failure and logs the default number 0,
        // while "last" comes after it and must keep an empty log.
        for (const char* parameter : {"first", "failing", "last"}) {
            Dlgelem& record = records.emplace_back();
            record.type = Scripting::DialogCheckBox;
            record.param = Global(parameter);
            record.control = marker_;
        }
        return 1;
    });
    // The recorder has to exist before the script runs, or the error logged during Show would be
    // missed.
    const PanelTest::LogRecorder log;
    EXPECT_EQ(Evaluate("var first = P(0), last = P(0);"
                       "var failing = { set: function() { throw new Error('nope'); } };"
                       "try { new Dialog('T').Show(); } catch (e) { e.message + '|' + first.log + '|' + last.log }"),
              "nope|number:0|");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Scripting::setparamval: couldn't call 'set' method"});
}

TEST_F(Dialog, ShowClearsTheControlMarksOfTheLastShowing)
{
    std::vector<bool> marked;
    const ScopedDialogHook hook([&](const wxString&, std::vector<Dlgelem>& records) {
        // The mark is read before it is set again. Were it left over from the first Show, the
        // second reading would be true.
        marked.push_back(records[0].control != nullptr);
        records[0].control = marker_;
        return 1;
    });
    EXPECT_EQ(Evaluate("var d = new Dialog('T'); d.Text('x'); d.Show() + d.Show()"), "2");
    EXPECT_EQ(marked, (std::vector<bool>{false, false}));
}

TEST_F(Dialog, AHookErrorBecomesTheScriptException)
{
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit the hook.
    const ScopedDialogHook hook([](const wxString&, std::vector<Dlgelem>&) -> std::int32_t {
        throw Scripting::ScriptError("Superfluous EndBox.");
    });
    EXPECT_EQ(Evaluate("try { new Dialog('T').EndBox().Show() } catch (e) { e.message }"), "Superfluous EndBox.");
}

TEST_F(Dialog, EachMethodReportsWrongArgumentsUnderItsOwnName)
{
    // Besides missing arguments, the cases cover a wrong receiver: a plain object, the bare
    // prototype and the prototype of another class. All end in the same message under the method's
    // own name.
    const struct {
        const char* call;
        const char* name;
    } cases[] = {
        {"new Dialog()", "Dialog"},
        {"d.Text()", "Dialog.Text"},
        {"d.DlgButton(1)", "Dialog.DlgButton"},
        {"d.EnableIf()", "Dialog.EnableIf"},
        {"d.VSpacer.call({})", "Dialog.VSpacer"},
        {"Dialog.prototype.Newline()", "Dialog.Newline"},
        {"d.Show.call(Frontpanel.prototype)", "Dialog.Show"},
    };
    // Google Test allows one capture of stderr at a time, so each pass must end its own before the
    // next begins.
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Evaluate(std::string("var d = new Dialog('T'); try { ") + c.call +
                           "; 'no error' } catch (e) { e.message }"),
                  std::string(c.name) + ": called with wrong arguments")
            << c.call;
        ::testing::internal::GetCapturedStderr();
    }
}

TEST_F(Dialog, GetGivesTheParametersValueOrFalseWithTheError)
{
    // An empty object fails at the call, since looking up a missing property succeeds with
    // undefined. A getter that throws fails earlier, at the lookup, as does a null object.
    const struct {
        const char* parameter;
        const char* value;
        const char* error;
    } cases[] = {
        {"P(5)", "5", nullptr},
        {"P('abc')", "abc", nullptr},
        {"{}", "false", "Scripting::getparamval: couldn't call 'get' method"},
        {"{ get: function() { throw 1; } }", "false", "Scripting::getparamval: couldn't call 'get' method"},
        {"{ get get() { throw 1; } }", "false", "Scripting::getparamval: couldn't get 'get' method property"},
        {"null", "false", "Scripting::getparamval: couldn't get 'get' method property"},
    };
    for (const auto& c : cases) {
        // A new recorder for each case keeps the errors of earlier cases out of the exact
        // comparison below.
        const PanelTest::LogRecorder log;
        EXPECT_EQ(Evaluate(std::string("GetValue(") + c.parameter + ")"), c.value) << c.parameter;
        EXPECT_EQ(log.Errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

} // namespace
