// Tool calls turned into scripts: the argument readers, the script
// fragments, the translation frame, the batch handler's refusals and
// program text, the reference point codes and the element tools' catalogue
// entries with their schemas. The runs of these scripts are tested with the
// program's runner in the design program's tests.
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/RefPointCodes.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/StateScript.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/BatchOperations.h"
#include "Scripting/Tools/ElementToolEntries.h"
#include "Scripting/Tools/ToolCatalogue.h"
#include "Scripting/Tools/ToolDefinitions.h"
#include "Scripting/Tools/ToolSchemas.h"
#include "Scripting/Tools/ToolScriptWrapper.h"
#include "Scripting/Tools/ToolServerState.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Scripting::MCP;

rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    // A text that cannot be read marks the test as failed but does not end it, because the fatal
    // ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(ParseJsonText(text.c_str(), document)) << text;
    return document;
}

// Switches the process's numeric locale for as long as it lives.
class NumericLocale {
public:
    // Asking with a null pointer returns the current locale's name without changing it. The name
    // is copied at once because a later setlocale call may overwrite the buffer, and it has to be
    // taken before the body switches.
    explicit NumericLocale(const char* name) : previous_(std::setlocale(LC_NUMERIC, nullptr))
    {
        // setlocale returns null when the system lacks the locale and then leaves the old one in
        // force.
        active_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    // The numeric locale belongs to the whole process, so it has to be put back even when an
    // ASSERT leaves the test early; otherwise later tests would run with the wrong decimal sign.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    bool Active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

TEST(ToolArgumentReadersTest, NumbersWithAPointInEveryLocale)
{
    // Numbers are written with up to 15 significant digits and no trailing zeros: a third gets 15
    // threes, and 123456789012345678 is rounded to 1.23456789012346e+17. Negative zero keeps its
    // sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {0.4, "0.4"},
        {100, "100"},
        {1e21, "1e+21"},
        {1e-7, "1e-07"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {-0.0, "-0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
    // German writes a decimal comma. Formatting or reading through the C library's locale would
    // give 2,5 or stop at the point of the text 2.5, and a comma inside a script's argument list
    // would split one number into two arguments.
    const NumericLocale german("de_DE.UTF-8");
    // Without the locale the checks below would pass and prove nothing, so the test fails here.
    ASSERT_TRUE(german.Active()) << "scripts/setup generates de_DE.UTF-8";
    EXPECT_EQ(FormatNumber(2.5), "2.5");
    const auto arguments = Parsed(R"({"v":"2.5"})");
    EXPECT_EQ(NumberArgText(arguments, "v", 0), "2.5");
}

TEST(ToolArgumentReadersTest, MembersWithTheirFallbacks)
{
    // One of these raw strings has its own delimiter because NaN(1) followed by a quote holds the
    // two characters that end a plain raw string.
    const auto a = Parsed(R"({"pad":" 3,75 ","spaced":"1 000","exp":"1e3","two":"3.75.1","empty":"","blank":"  ",)"
                          R"("unit":"12mm","yes":true,"int":7,"real":7.0,"octal":"010","hex":"0x1p3","nan":"nan",)"
                          R"~("nanTail":"NaN(1)","inf":"Infinity","huge":"1e999","plus":"+5","half":"5.5",)~"
                          R"("neg":-12,"big":4294967296,"null":null,"text":"a\"b\\","nul":"ab\u0000cd",)"
                          R"("filled":true,"engraver":"engraver_0_4mm","Engraver":"Engraver_0_4mm","num":5})");
    // The result goes into a script as a number. Blanks are dropped and a comma counts as a point,
    // so " 3,75 " gives 3.75. The text 010 has to become 10, since a script could read a leading
    // zero as octal, and 0x1p3, which is no script number, becomes 8. The text 1e3 stays as it is.
    // Anything that is no finite number to its last character gives the fallback: 12mm, 3.75.1,
    // nan, Infinity and 1e999, as do true, null and a missing member.
    const std::map<std::string, std::string> numbers{
        {"pad", "3.75"}, {"spaced", "1000"}, {"exp", "1e3"},    {"two", "-1"},     {"empty", "-1"},
        {"blank", "-1"}, {"unit", "-1"},     {"yes", "-1"},     {"int", "7"},      {"real", "7"},
        {"octal", "10"}, {"hex", "8"},       {"nan", "-1"},     {"nanTail", "-1"}, {"inf", "-1"},
        {"huge", "-1"},  {"plus", "5"},      {"missing", "-1"}, {"null", "-1"},
    };
    for (const auto& [name, text] : numbers)
        EXPECT_EQ(NumberArgText(a, name.c_str(), -1), text) << name;

    // Only a JSON integer that fits an int is taken. The text 5.5, the real 7.0 and 4294967296,
    // which is 2 to the power of 32, give the word null, which the script can test for.
    EXPECT_EQ(IntArgText(a, "num"), "5");
    EXPECT_EQ(IntArgText(a, "neg"), "-12");
    EXPECT_EQ(IntArgText(a, "half"), "null");
    EXPECT_EQ(IntArgText(a, "big"), "null");
    EXPECT_EQ(IntArgText(a, "real"), "null");
    EXPECT_EQ(IntArgText(a, "missing"), "null");
    // Here -1 stands for a missing or unusable member, so a caller cannot tell it from an argument
    // that really is -1. The text 010 is not converted, unlike in NumberArgText.
    EXPECT_EQ(ReadIntArg(a, "neg"), -12);
    EXPECT_EQ(ReadIntArg(a, "octal"), -1);
    EXPECT_EQ(ReadIntArg(a, "missing"), -1);

    // Only the JSON value true counts as filled; the text "true" does not.
    EXPECT_EQ(FilledFlagText(a), "true");
    EXPECT_EQ(FilledFlagText(Parsed(R"({"filled":"true"})")), "false");
    EXPECT_EQ(StringArgLiteral(a, "text", "d"), R"("a\"b\\")");
    // A text argument ends at its first NUL.
    EXPECT_EQ(StringArgLiteral(a, "nul", "d"), R"("ab")");
    // An argument that is no text gives the fallback, and the fallback is escaped like an
    // argument.
    EXPECT_EQ(StringArgLiteral(a, "num", "d\xC3\xA9"), R"("d\u00E9")");
    EXPECT_EQ(EngraverArg(a, "engraver", "x"), "engraver_0_4mm");
    // A text that is no accepted engraver name gives an empty string, not the fallback, so a
    // mistyped name does not silently choose another tool. The comparison respects case. Only a
    // missing or non-text member takes the fallback, which is passed on unchecked.
    EXPECT_EQ(EngraverArg(a, "Engraver", "x"), "");
    EXPECT_EQ(EngraverArg(a, "missing", "anything"), "anything");
    EXPECT_EQ(EngraverArg(a, "num", "anything"), "anything");

    // Segments are read more strictly than top-level arguments: the text 3 gives 0 where
    // NumberArgText would give 3, and the direction has to be an integer, so 1.0 gives 0.
    const auto segments = Parsed(R"([{"x":"3","y":1.5,"dir":1.0},{"dir":1}])");
    EXPECT_EQ(SegmentNumberText(segments, 0, "x"), "0");
    EXPECT_EQ(SegmentNumberText(segments, 0, "y"), "1.5");
    EXPECT_EQ(SegmentDirText(segments, 0), "0");
    EXPECT_EQ(SegmentDirText(segments, 1), "1");
}

TEST(ToolArgumentReadersTest, UnknownPropertiesAreNamed)
{
    // Names are compared with their case and listed in the order of the arguments, a repeated one
    // as often as it occurs. When all are known the error is left untouched, which the text "kept"
    // shows.
    const struct {
        const char* arguments;
        bool known;
        const char* error;
    } cases[] = {
        {"{}", true, "kept"},
        {R"({"element":"a","size":1})", true, "kept"},
        {R"({"element":"a","size":1,"colour":2})", false, "unknown properties: colour"},
        {R"({"Size":1,"x":1,"x":2})", false, "unknown properties: Size, x, x"},
        {R"({"":1})", false, "unknown properties: "},
    };
    for (const auto& c : cases) {
        std::string error = "kept";
        EXPECT_EQ(CheckUnknownProperties(Parsed(c.arguments), {"element", "size"}, error), c.known) << c.arguments;
        EXPECT_EQ(error, c.error) << c.arguments;
    }
}

TEST(ScriptFragmentsTest, StructuredErrorsAndTypeNames)
{
    // The message is a script expression, not a text: it goes in unquoted and is evaluated when
    // the script runs, so a plain text has to bring its own quotes. The last argument is appended
    // inside the object literal and therefore begins with its own comma. The braces around the
    // whole keep it a single statement after an if.
    EXPECT_EQ(ThrowStructuredError("ELEMENT_NOT_FOUND", "'Element not found: ' + _lookup", ", lookupKey:_lookup"),
              "{ var _structured = {errorCode:\"ELEMENT_NOT_FOUND\", error:'Element not found: ' + _lookup, "
              "lookupKey:_lookup};\n"
              "  throw {errorCode:\"ELEMENT_NOT_FOUND\", message:'Element not found: ' + _lookup, "
              "structured:_structured}; }\n");
    const std::string types = ElementTypeSwitch("e", "_actualType");
    // The inner find gives the first line end and the outer one the second, so the first two lines
    // are compared.
    EXPECT_EQ(types.substr(0, types.find('\n', types.find('\n') + 1) + 1),
              "var _actualType = 'Unknown';\nif (e.IsDrillHole()) _actualType = 'DrillHole';\n");
    // A branch added or dropped changes this count of line ends.
    EXPECT_EQ(std::count(types.begin(), types.end(), '\n'), 16);
    EXPECT_NE(types.find("else if (e.IsGroup()) _actualType = 'Group';\n"), std::string::npos);
}

TEST(ScriptFragmentsTest, TheLookupKeyAndItsLiteral)
{
    const std::string missing = ThrowStructuredError("MISSING_PARAMETER", "\"element parameter is required\"", "");
    // A text in element wins even when it is empty, and an empty key counts as missing, so name is
    // not tried. When element is no text, name is used, as with 5 and "real". The key is cut at a
    // NUL and written as an escaped literal, so a quote in it cannot end the string in the script.
    const struct {
        const char* arguments;
        const char* literal; // null: the missing-parameter throw alone
    } cases[] = {
        {R"({"element":"a\"b\\"})", R"("a\"b\\")"},      {R"({"element":"","name":"real"})", nullptr},
        {R"({"element":5,"name":"real"})", R"("real")"}, {R"({"name":"h\u00e9"})", R"("h\u00E9")"},
        {R"({"element":"ab\u0000cd"})", R"("ab")"},      {R"({})", nullptr},
    };
    for (const auto& c : cases) {
        const std::string fragment = ElementLookup(Parsed(c.arguments));
        // Without a key the fragment is the throw and nothing else, with no lookup after it.
        if (c.literal == nullptr) {
            EXPECT_EQ(fragment, missing) << c.arguments;
            continue;
        }
        EXPECT_NE(fragment.find(std::string("var _lookup = ") + c.literal + ";\n"), std::string::npos) << fragment;
    }
    // The second argument names the method that the found element has to answer with true. Only
    // when it does not does the script work out the actual type, for the error message.
    const std::string typed = ElementLookup(Parsed(R"({"element":"r"})"), "IsDrillHole");
    EXPECT_NE(typed.find("if (!e.IsDrillHole()) {\n  var _actualType = 'Unknown';\n"), std::string::npos);
    EXPECT_NE(typed.find("error:'Element \"' + _lookup + '\" is ' + _actualType + ', expected IsDrillHole', "
                         "lookupKey:_lookup, actualType:_actualType, expectedType:\"IsDrillHole\"};\n"),
              std::string::npos)
        << typed;
}

TEST(ScriptFragmentsTest, PresetChecksNumberTheirVariables)
{
    ToolCallNumbers numbers;
    // Starting at 41 shows that the number comes from the counter passed in and that each check
    // takes one: the first check uses 41, the second 42. Several checks in one script thus get
    // variables of their own, and one check's result cannot be taken for another's.
    numbers.presetChecks = 41;
    const std::uint64_t n = 41;
    // The last argument is script text and goes in as it is, so the number 99 stands bare while a
    // text has to bring its quotes. The value is compared with each listed field of every preset,
    // and one match is enough: the second check accepts an id or a name.
    const std::string first =
        PresetValueCheck(numbers, "GetInfillColors", "", {"nr"}, "infill_colors", "infill color", "99");
    const std::string second =
        PresetValueCheck(numbers, "GetAvailableFonts", "", {"id", "name"}, "fonts", "font", "\"x\"");
    const std::string a = std::to_string(n);
    const std::string b = std::to_string(n + 1);
    EXPECT_NE(first.find("  if (_it.nr == _pvVal" + a + ") { _pvOk" + a + " = true; break; }\n"), std::string::npos)
        << first;
    EXPECT_EQ(first.rfind("var _pvOk" + a + " = false;\nvar _pvList" + a + " = GetInfillColors();\nvar _pvVal" + a +
                              " = 99;\n",
                          0),
              0u)
        << first;
    EXPECT_NE(first.find("error:'Invalid infill color: \"' + _pvVal" + a +
                         " + '\". Use get_presets({category:\"infill_colors\"}) to list valid IDs.', "
                         "presetCategory:\"infill_colors\", invalidValue:_pvVal" +
                         a + "};\n"),
              std::string::npos)
        << first;
    EXPECT_NE(second.find("  if (_it.id == _pvVal" + b + "    || _it.name == _pvVal" + b + ") { _pvOk" + b),
              std::string::npos)
        << second;

    std::ostringstream none;
    // A negative number means that no colour was given and writes no check. Zero is a colour
    // number like any other and has to be checked.
    InfillColorCheck(none, numbers, -1, "scaleColor");
    EXPECT_EQ(none.str(), "");
    std::ostringstream zero;
    InfillColorCheck(zero, numbers, 0, "scaleColor");
    EXPECT_NE(zero.str().find(" = 0;\n"), std::string::npos);
    EXPECT_NE(zero.str().find("'Invalid scaleColor: "), std::string::npos);
}

TEST(RefPointCodesTest, PublishedAndModelCodesMeetInOnePlace)
{
    // The codes 2, 3 and 4 change places in a ring: tool 2 is model 3, tool 3 is model 4 and tool
    // 4 is model 2. The two directions therefore differ, and using the wrong one turns 3 into 2
    // where 4 is meant. The other codes listed, -1 among them, pass through unchanged.
    const std::pair<int, int> toolAndModel[] = {{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 2}, {10, 10}, {15, 15}, {-1, -1}};
    for (const auto& [tool, model] : toolAndModel) {
        EXPECT_EQ(ModelRefPointFromTool(tool), model) << tool;
        EXPECT_EQ(ToolRefPointFromModel(model), tool) << model;
    }
}

TEST(ToolCallTranslationTest, ArgumentTextsThatAreNoObject)
{
    ToolCallNumbers numbers;
    // The arguments are checked before the name: an unknown tool and one that a batch refuses get
    // this same error. An empty script is the sign of a refusal, and the error holds the reason.
    for (const char* name : {"add_drill_hole", "get_state", "no_such_tool"})
        for (const char* arguments : {"[]", "null", "5", "", "{} x", "\"\"", "{"}) {
            std::string error;
            EXPECT_EQ(ToolCallToScript(PanelTest::TestSettings(), numbers, name, arguments, error), "");
            EXPECT_EQ(error, "invalid arguments json") << name << " " << arguments;
        }
}

TEST(ToolCallTranslationTest, RefusalsUnknownNamesAndTags)
{
    ToolCallNumbers numbers;
    // The counter starts above zero to show which refusals use up a number.
    numbers.calls = 5;
    const std::uint32_t before = 5;
    for (const char* name : {"get_state", "get_usage_rules", "get_tool_guide", "search_documentation"}) {
        std::string error;
        EXPECT_EQ(ToolCallToScript(PanelTest::TestSettings(), numbers, name, " {} ", error), "");
        EXPECT_EQ(error, std::string("BATCH_NOT_SUPPORTED:") + name +
                             " is not usable inside batch_operations. Call it as a separate tool call before or "
                             "after the batch.");
    }
    // The four names refused inside a batch take no number.
    EXPECT_EQ(numbers.calls.load(), before);
    // The old text shows that the error is replaced and not added to.
    std::string error = "old";
    EXPECT_EQ(ToolCallToScript(PanelTest::TestSettings(), numbers, "Get_Selection", "\t{}\n", error), "");
    EXPECT_EQ(error, "unknown tool: Get_Selection");
    // An unknown name does take a number, so the numbers in the scripts may have gaps.
    // Get_Selection is unknown because case counts.
    EXPECT_EQ(numbers.calls.load(), before + 1);

    // The tag is the low 16 bits of the call's number as four capital hex digits. It repeats after
    // 65536 calls: 65536 gives 0000 again, and 4294967295 gives FFFF.
    const struct {
        std::uint32_t number;
        const char* tag;
    } tags[] = {{0, "0000"},     {1, "0001"},     {2, "0002"},          {0xABCD, "ABCD"},
                {65535, "FFFF"}, {65536, "0000"}, {4294967295u, "FFFF"}};
    for (const auto& t : tags)
        EXPECT_EQ(CallTag(t.number), t.tag);
}

// A translation of the tests: "t" gives its script, "bad" a message with a
// code, "plain" one without, every other name is unknown.
std::string TestTranslation(const std::string& name, const std::string&, std::string& error)
{
    // The empty line in this script is deliberate: WrapToolScript keeps it, whereas the batch
    // drops it and indents the remaining lines.
    if (name == "t" || name == "new_frontpanel")
        return "var x = 1;\n\nPrint(JSON.stringify({success:true}));\n";
    if (name == "bad")
        error = "INCOMPATIBLE_OPTIONS: a and b";
    else if (name == "plain")
        error = "Error: radius too small";
    else
        error = "unknown tool: " + name;
    return std::string();
}

TEST(ToolScriptWrapperTest, TheGuardAndTheCatchBlock)
{
    std::string error;
    const std::string wrapped = WrapToolScript(TestTranslation, "t", "{}", error);
    EXPECT_EQ(error, "");
    // The guard stands inside the try, so its error goes through the same catch block as an error
    // of the tool's own script.
    EXPECT_EQ(wrapped.rfind("try {\nif (!HasFrontpanel()) { { var _structured = {errorCode:\"NO_FRONTPANEL\", "
                            "error:\"No frontpanel open\"};\n",
                            0),
              0u)
        << wrapped;
    // The tool's script is put in unchanged and at the outer level, without indenting.
    EXPECT_NE(wrapped.find("}\nvar x = 1;\n\nPrint(JSON.stringify({success:true}));\n\n} catch (err) {\n"),
              std::string::npos);
    EXPECT_NE(wrapped.find("error:\"t is not supported for this element type\", details:errDetail, hint:\"Try "
                           "rescale_element (scale by factor), or the type-specific update_<type> tool.\"}));\n"),
              std::string::npos);
    EXPECT_NE(wrapped.find("error:\"t failed: \" + errDetail, details:errDetail}));\n    }\n  }\n}\n"),
              std::string::npos);
    // This tool has to work while no panel is open, so its script follows the try directly. The
    // translation is the same as for t; only the name decides.
    const std::string unguarded = WrapToolScript(TestTranslation, "new_frontpanel", "{}", error);
    EXPECT_EQ(unguarded.rfind("try {\nvar x = 1;\n", 0), 0u) << unguarded;

    // A failed translation gives an empty text and not an empty try block, and hands on the
    // translation's error.
    EXPECT_EQ(WrapToolScript(TestTranslation, "nope", "{}", error), "");
    EXPECT_EQ(error, "unknown tool: nope");
}

BatchContext TestBatch(ScriptExecutor executor = {})
{
    // The builder can stay empty because no handler made here is called; the tools serve only for
    // their input schemas.
    ScriptBuilder builder;
    auto tools =
        BuildToolDefs(std::make_shared<ToolServerState>(), PanelTest::TestSettings(), wxString(), executor, builder);
    auto schemas = std::make_shared<ToolInputSchemas>();
    for (const ToolDef& tool : tools)
        (*schemas)[tool.name] = tool.inputSchema;
    // The schemas are the real ones while the translation is the stub above. A real name such as
    // add_drill_hole is therefore checked against its schema, and names such as t or bad, which
    // have none, go straight to the stub. With an empty executor the batch returns its program as
    // text.
    return BatchContext{executor, schemas, TestTranslation};
}

// Two tool servers of one process, each with its numbers: the names that the
// scripts of one write go on from its own last call, whatever the other
// wrote meanwhile.
TEST(ToolServersTest, EachServerNumbersTheNamesOfItsScripts)
{
    // Returns a copy of the batch handler, which has to work after the list of tools is gone. The
    // handler's counters live in the state it was built with. If the tool were missing, calling
    // the empty function would throw.
    const auto batchOf = [](const std::shared_ptr<ToolServerState>& state) {
        for (ToolDef& tool : BuildToolDefs(state, PanelTest::TestSettings(), wxString(), {}, {}))
            if (tool.name == "batch_operations")
                return tool.handler;
        return std::function<CallResult(const std::string&)>();
    };
    const auto first = batchOf(std::make_shared<ToolServerState>());
    const auto second = batchOf(std::make_shared<ToolServerState>());
    const std::string operations = R"({"operations":[{"tool":"add_drill_hole","args":{"x":10,"y":20,"diameter":3}},)"
                                   R"({"tool":"set_infill_color","args":{"element":"a","color":3}}]})";
    const auto holds = [](const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    };
    // The hole is call 0 and the colour call 1, so the first batch ends with two calls and one
    // preset check.
    const std::string once = first(operations).text;
    EXPECT_TRUE(holds(once, "new DrillHole(\"dh_0000\"")) << once;
    EXPECT_TRUE(holds(once, "var _pvOk0 = false;")) << once;
    // The second batch goes on with call 2 and preset check 1. Starting again at dh_0000 would
    // give a new hole the name of an existing one.
    const std::string twice = first(operations).text;
    EXPECT_TRUE(holds(twice, "new DrillHole(\"dh_0002\"")) << twice;
    EXPECT_TRUE(holds(twice, "var _pvOk1 = false;")) << twice;
    // The other server begins at 0, although the first has already used four calls.
    const std::string other = second(operations).text;
    EXPECT_TRUE(holds(other, "new DrillHole(\"dh_0000\"")) << other;
    EXPECT_TRUE(holds(other, "var _pvOk0 = false;")) << other;
}

TEST(BatchOperationsTest, RefusedArgumentsAndOperations)
{
    // Indexes count from 0, so the third operation, which has no args, is number 2. One malformed
    // operation refuses the whole batch, even when those before it are good. The missing array is
    // worded with quotes around operations in details and without them in the reply.
    const struct {
        const char* arguments;
        const char* text;
        const char* code;
        const char* details;
    } cases[] = {
        {"[]", R"({"success":false,"errorCode":"INVALID_BATCH_ARGUMENTS","error":"Invalid batch arguments"})",
         "INVALID_BATCH_ARGUMENTS", "Invalid batch arguments"},
        {"{", R"({"success":false,"errorCode":"INVALID_BATCH_ARGUMENTS","error":"Invalid batch arguments"})",
         "INVALID_BATCH_ARGUMENTS", "Invalid batch arguments"},
        {R"({"operations":{}})",
         R"({"success":false,"errorCode":"INVALID_BATCH_ARGUMENTS","error":"Missing or invalid operations array"})",
         "INVALID_BATCH_ARGUMENTS", "Missing or invalid 'operations' array"},
        {R"({"operations":[{"tool":"t","args":{}},{"tool":"t","args":{}},{"tool":"t"}]})",
         R"({"success":false,"errorCode":"INVALID_BATCH_OPERATION","error":"Invalid operation at index 2"})",
         "INVALID_BATCH_OPERATION", "Invalid operation at index 2"},
        {R"({"operations":[5]})",
         R"({"success":false,"errorCode":"INVALID_BATCH_OPERATION","error":"Invalid operation at index 0"})",
         "INVALID_BATCH_OPERATION", "Invalid operation at index 0"},
        {R"({"operations":[]})", R"({"success":false,"errorCode":"BATCH_BUILD_ERROR","error":"Empty batch"})",
         "BATCH_BUILD_ERROR", "Empty batch"},
    };
    // Shared by all rows: a single run in any of them fails the check after the loop.
    bool ran = false;
    const BatchContext context = TestBatch([&ran](const std::string&) {
        ran = true;
        return CallResult();
    });
    for (const auto& c : cases) {
        const CallResult result = HandleBatchOperations(context, c.arguments);
        EXPECT_TRUE(result.isError);
        EXPECT_EQ(result.text, c.text) << c.arguments;
        EXPECT_EQ(result.errorCode, c.code);
        EXPECT_EQ(result.details, c.details);
    }
    EXPECT_FALSE(ran);
}

// A batch's size is bounded before anything of it is built or run: the
// bytes of the texts among its arguments' values (wherever they stand), the
// number of those values and the steps of work its operations would do.
TEST(BatchOperationsTest, ABatchHoldsAtMostItsTextAndValues)
{
    const auto operation = [](const std::string& args) { return R"({"tool":"t","args":)" + args + "}"; };
    const auto text = [](std::size_t bytes) { return "\"" + std::string(bytes, 'w') + "\""; };
    // The first operation holds this text and abcd, which makes 32768 bytes, and the second the
    // same with efgh, 65536 together. The quotes and the member names are not counted. With efghi
    // it is 65537.
    const std::string half = text(MaxBatchTextBytes / 2 - 4);
    std::string items = "[";
    // With the arguments object and the array: half the limit.
    for (std::size_t i = 0; i + 2 < MaxBatchValues / 2; ++i)
        items += std::string(i > 0 ? "," : "") + "1";
    items += "]";
    // Two scales of 49,105 steps each: 1000 ticks with 48 sub-ticks between
    // them, the baseline, the call and its four values.
    std::string scales;
    // Each scale counts 1000 ticks, 1000 times 48 sub-ticks, 1 baseline, 100 for the call and 4
    // values, 49105 in all. Two make 98210, which leaves 51790. The third operation fills that
    // with 51688 letters, 100 for the call and 2 values. Its text stays below the limit for bytes,
    // so only the steps can refuse the row with one letter more. The labels are switched off
    // because they would count as well.
    for (int i = 0; i < 2; ++i)
        scales += std::string(i > 0 ? "," : "") +
                  R"({"tool":"add_scale_linear","args":{"ticks":1000,"subTicks":48,"tickLabel":false}})";
    const struct {
        std::string name;
        std::string operations;
        std::string refusal; // empty: the batch runs
    } cases[] = {
        {"text at the limit",
         operation(R"({"a":)" + half + R"(,"b":"abcd"})") + "," + operation(R"({"c":[)" + half + R"(,"efgh"]})"), ""},
        {"one byte more",
         operation(R"({"a":)" + half + R"(,"b":"abcd"})") + "," + operation(R"({"c":[)" + half + R"(,"efghi"]})"),
         "The operations hold 65537 bytes of text; a batch takes at most 65536 bytes of text in all. Split it into "
         "smaller batches."},
        {"values at the limit", operation(R"({"a":)" + items + "}") + "," + operation(R"({"b":)" + items + "}"), ""},
        {"steps of work at the limit", scales + "," + operation(R"({"a":)" + text(51688) + "}"), ""},
        {"one step more", scales + "," + operation(R"({"a":)" + text(51689) + "}"),
         "The operations would do 150001 steps of work (letters and strokes they draw, labels and elements they "
         "make, values they are given); a batch does at most 150000 steps in all. Split it into smaller batches."},
        {"one value more", operation(R"({"a":)" + items + "}") + "," + operation(R"({"b":)" + items + R"(,"c":0})"),
         "The operations hold 20001 values; a batch takes at most 20000 values in all. Split it into smaller "
         "batches."},
    };
    for (const auto& c : cases) {
        // Set anew for each row, since some rows have to run and others must not.
        bool ran = false;
        const BatchContext context = TestBatch([&ran](const std::string&) {
            ran = true;
            return CallResult{false, R"({"success":true})", "", "", ""};
        });
        const CallResult result = HandleBatchOperations(context, R"({"operations":[)" + c.operations + "]}");
        // A batch exactly at a limit runs, and one past it is refused before the executor is
        // called.
        EXPECT_EQ(ran, c.refusal.empty()) << c.name;
        if (c.refusal.empty())
            continue;
        EXPECT_TRUE(result.isError) << c.name;
        EXPECT_EQ(result.errorCode, "INVALID_PARAMETER") << c.name;
        EXPECT_EQ(result.details, c.refusal) << c.name;
    }
}

TEST(BatchOperationsTest, TheProgramWithoutAnExecutor)
{
    // Each operation takes a path of its own: a normal run, arguments that fail the schema because
    // the diameter is missing, a message with a code, one without, a tool that needs no panel, and
    // an unknown name with a line break in it.
    const CallResult result = HandleBatchOperations(
        TestBatch(), R"({"operations":[{"tool":"t","args":{"a":1}},{"tool":"add_drill_hole","args":{"x":1,"y":2}},)"
                     R"({"tool":"bad","args":{}},{"tool":"plain","args":{}},)"
                     R"({"tool":"new_frontpanel","args":{"name":"p","thickness":2,"width":9,"height":9}},)"
                     R"({"tool":"line\nfeed","args":{}}]})");
    EXPECT_FALSE(result.isError);
    // Print is replaced for the length of the batch so that an item's output lands in a variable,
    // which is cleared before each item; otherwise an item that prints nothing would report the
    // output of the one before. Each item has its own try, so a failure is noted and the next item
    // still runs. Items refused while the program is built become a single push and keep their
    // index. A code before the message moves into errorCode, while "Error: radius too small" has
    // none and gets BUILD_ERROR.
    const std::string expected =
        "Batch script generated:\n"
        "// Batch execution of 6 tool calls\n"
        "var batchResults = [];\n"
        "var batchErrors = [];\n"
        "var _origPrint = Print;\n"
        "var _lastToolOutput = null;\n"
        "Print = function(s) { _lastToolOutput = s; };\n\n"
        "// Batch item 0: t\n"
        "_lastToolOutput = null;\n"
        "try {\n"
        "  if (!HasFrontpanel()) {\n"
        "    batchErrors.push({index: 0, tool: \"t\", errorCode: \"NO_FRONTPANEL\", error: \"No frontpanel open\"});\n"
        "  } else {\n"
        "    var x = 1;\n"
        "    Print(JSON.stringify({success:true}));\n"
        "    var _r = {index: 0, tool: \"t\", success: true};\n"
        "    if (_lastToolOutput) { try { _r.output = JSON.parse(_lastToolOutput); } catch(e) {} }\n"
        "    batchResults.push(_r);\n"
        "  }\n"
        "} catch (err) {\n"
        "  var _bcode = (err && err.errorCode) ? err.errorCode : \"RUNTIME_ERROR\";\n"
        "  var _bmsg = (err && err.message) ? err.message : String(err);\n"
        "  var _bentry = {index: 0, tool: \"t\", errorCode: _bcode, error: _bmsg};\n"
        "  if (err && err.structured) { for (var _bk in err.structured) { if (_bk !== 'errorCode' && _bk !== "
        "'error') _bentry[_bk] = err.structured[_bk]; } }\n"
        "  batchErrors.push(_bentry);\n"
        "}\n\n"
        "// Batch item 1: add_drill_hole (preflight error)\n"
        "batchErrors.push({index: 1, tool: \"add_drill_hole\", errorCode: \"INPUT_SCHEMA_VIOLATION\", error: \"Input "
        "does not match schema\", details: \"schema path: #; keyword: required; document path: #\"});\n\n"
        "// Batch item 2: bad (build-time error)\n"
        "batchErrors.push({index: 2, tool: \"bad\", errorCode: \"INCOMPATIBLE_OPTIONS\", error: \"a and b\"});\n\n"
        "// Batch item 3: plain (build-time error)\n"
        "batchErrors.push({index: 3, tool: \"plain\", errorCode: \"BUILD_ERROR\", error: \"Error: radius too "
        "small\"});\n\n"
        "// Batch item 4: new_frontpanel\n"
        "_lastToolOutput = null;\n"
        "try {\n"
        "    var x = 1;\n";
    EXPECT_EQ(result.text.substr(0, expected.size()), expected);
    // The name also stands in a comment line of the program. An unescaped line break would end
    // that comment and let the rest of the name run as script, so it is escaped there as well as
    // in the literals.
    EXPECT_NE(result.text.find("// Batch item 5: line\\nfeed (build-time error)\n"
                               "batchErrors.push({index: 5, tool: \"line\\nfeed\", errorCode: \"UNKNOWN_TOOL\", "
                               "error: \"unknown tool: line\\nfeed\"});\n\n"
                               "Print = _origPrint;\n"),
              std::string::npos);
    EXPECT_NE(result.text.find("  batchSize: 6,\n"), std::string::npos);
    // The summary comes after Print has been put back; through the replaced function it would only
    // be stored and never reach the caller. Its size counts all operations, including those
    // refused while building.
    const std::string tail = "Print(JSON.stringify({\n  success: !_allFailed,\n  partial: _partial,\n  batchSize: 6,\n"
                             "  successful: batchResults.length,\n  failed: batchErrors.length,\n"
                             "  results: batchResults,\n  errors: batchErrors\n}));\n";
    EXPECT_EQ(result.text.substr(result.text.size() - tail.size()), tail);
}

// The fixed indexes hold the order as well as the contents: a row added or removed in front of
// them shifts them, and then the count and the numbers here have to follow.
TEST(ToolCatalogueTest, SixtyEightRowsInTheirOrder)
{
    const auto rows = ToolCatalogueRows();
    ASSERT_EQ(rows.size(), 68u);
    EXPECT_EQ(rows.front().name, "get_usage_rules");
    EXPECT_EQ(rows[36].name, "get_state");
    EXPECT_EQ(rows[36].title, "Get Panel State");
    EXPECT_TRUE(rows[36].hints.readOnlyHint && rows[36].hints.idempotentHint);
    EXPECT_EQ(rows[40].name, "save_frontpanel");
    EXPECT_TRUE(rows[40].hints.openWorldHint && !rows[40].hints.readOnlyHint);
    EXPECT_EQ(rows[48].name, "remove_element");
    EXPECT_TRUE(rows[48].hints.destructiveHint);
    EXPECT_EQ(rows.back().name, "search_documentation");

    const auto tools =
        BuildToolDefs(std::make_shared<ToolServerState>(), PanelTest::TestSettings(), wxString(), {}, {});
    std::vector<std::string> names;
    for (const ToolDef& tool : tools)
        names.push_back(tool.name);
    std::vector<std::string> expected;
    for (const CatalogueRow& row : rows)
        expected.emplace_back(row.name);
    // The tools come out in the order of the rows, one for each, so the rows alone decide what a
    // client sees and in which order.
    EXPECT_EQ(names, expected);
    for (const ToolDef& tool : tools) {
        ASSERT_TRUE(tool.compiledInputSchema) << tool.name;
        const auto schema = Parsed(tool.inputSchema);
        // The schema text has to be just what WriteJson makes of it, with one line break before
        // and one after. Extra blanks or another spelling of a number fail here even when the
        // meaning is the same.
        EXPECT_EQ(tool.inputSchema, "\n" + WriteJson(schema) + "\n") << tool.name;
        // Checked first because RapidJSON asserts when a missing member is read. The value false
        // makes a misspelt argument an error instead of letting it pass unnoticed.
        ASSERT_TRUE(schema.HasMember("additionalProperties")) << tool.name;
        EXPECT_TRUE(schema["additionalProperties"].IsFalse());
        // An empty text would not parse, so this also shows that every tool in the catalogue has a
        // reply schema.
        const auto reply = Parsed(tool.outputSchema);
        EXPECT_TRUE(reply.IsObject()) << tool.name;
    }
}

TEST(ToolCatalogueTest, InputSchemasRefuseWhatTheToolsCannotTake)
{
    const auto tools =
        BuildToolDefs(std::make_shared<ToolServerState>(), PanelTest::TestSettings(), wxString(), {}, {});
    // Returns a reference into the list above. A name that is not there throws, so a mistyped row
    // fails the test and is not skipped.
    const auto find = [&tools](const std::string& name) -> const ToolDef& {
        for (const ToolDef& tool : tools)
            if (tool.name == name)
                return tool;
        throw std::runtime_error(name);
    };
    // Many rows differ from a neighbour in one point, which shows the rule. Threading goes with a
    // pitch but not with a countersink, and a countersink name excludes countersinkParams. Those
    // parameters need all four members, so leaving out coneAngle fails. An arc of 361 is refused,
    // while an inner radius of 0.05 passes the schema. Exactly two trapezoid angles are needed. A
    // contour needs something between start and finish, and its segments may carry extra members
    // although the top level may not.
    const struct {
        const char* tool;
        const char* arguments;
        bool valid;
    } cases[] = {
        {"add_drill_hole", R"({"x":1,"y":2,"diameter":3})", true},
        {"add_drill_hole", R"({"x":1,"y":2,"diameter":3,"color":1})", false},
        {"add_drill_hole", R"({"x":1,"y":2})", false},
        {"update_drillhole", R"({"element":"h","threading":"Metric-M5","pitch":0.8})", true},
        {"update_drillhole", R"({"element":"h","threading":"Metric-M5","countersink":"DIN74A-M5"})", false},
        {"update_drillhole",
         R"({"element":"h","countersink":"DIN74A-M5","countersinkParams":)"
         R"({"coneDiameter":1,"drillDiameter":1,"sinkDepth":1,"coneAngle":90}})",
         false},
        {"update_drillhole",
         R"({"element":"h","countersinkParams":{"coneDiameter":1,"drillDiameter":1,)"
         R"("sinkDepth":1}})",
         false},
        {"update_bolt", R"({"element":"b","type":"GU30"})", false},
        {"update_bolt", R"({"element":"b","type":3})", true},
        {"add_curved_slot", R"({"x":0,"y":0,"innerRadius":0.1,"width":2,"arcLength":1})", true},
        {"add_curved_slot", R"({"x":0,"y":0,"innerRadius":0.05,"width":2,"arcLength":90})", true},
        {"add_curved_slot", R"({"x":0,"y":0,"innerRadius":5,"width":2,"arcLength":361})", false},
        {"update_recthole", R"({"element":"r","trapezoidAngles":[1]})", false},
        {"update_recthole", R"({"element":"r","trapezoidAngles":[1,2,3]})", false},
        {"update_recthole", R"({"element":"r","trapezoidAngles":[1,2]})", true},
        {"add_dxf_contour_draw", R"({"x":0,"y":0,"segments":[{"type":"start"},{"type":"finish"}]})", false},
        {"add_dxf_contour_draw",
         R"({"x":0,"y":0,"segments":[{"type":"start","extra":1},{"type":"lineTo"},{"type":"finish"}]})", true},
        {"add_hpgl_draw",
         R"({"x":0,"y":0,"pens":[],"paths":[{"segments":[{"type":"start"},{"type":"lineTo"},)"
         R"({"type":"finish"}]}]})",
         false},
        {"update_print_graphic", R"({"element":"g","refPoint":5})", false},
        {"get_element", R"({})", false},
    };
    for (const auto& c : cases) {
        const ToolDef& tool = find(c.tool);
        // The compiled schema is dereferenced without a test here; building the tools has filled
        // it in for every row of the catalogue.
        const auto violation = FindSchemaViolation(*tool.compiledInputSchema, Parsed(c.arguments));
        EXPECT_EQ(!violation.has_value(), c.valid) << c.tool << " " << c.arguments << " " << violation.value_or("");
    }
}

TEST(StateScriptTest, AConstantThatReportsTheState)
{
    std::string error = "old";
    const std::string script = GetStateScript(error);
    EXPECT_EQ(error, "");
    // Two calls give the same text, so the script takes no call number and holds nothing that
    // depends on the moment.
    EXPECT_EQ(script, GetStateScript(error));
    EXPECT_NE(script.find("_state._diagRequest = {full:true};"), std::string::npos);
    // The script carries the text of the reference point function as that helper gives it, so a
    // change there reaches the state script without an edit here.
    EXPECT_NE(script.find("var _toolRefPoint = " + ToolRefPointScriptFunction() + ";\n"), std::string::npos);
}

} // namespace
