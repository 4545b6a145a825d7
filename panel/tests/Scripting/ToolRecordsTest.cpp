// The tool server's records and texts: the JSON escaping, the hints made
// without values, the JSON reader's limits, schema checks as draft 4 has
// them, and the script tools' handler and reply schema.
#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/Tools/ToolDefinitions.h"
#include "Scripting/Tools/ToolSchemas.h"
#include "Scripting/Tools/ToolServerState.h"
#include "TestSettings.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Scripting::MCP;

TEST(EscapeJsonTest, BytesGiveTheirEscapes)
{
    // Some inputs stand as two adjacent literals because a hex escape in C++ takes in every hex
    // digit after it: the letter A or b would otherwise become part of the byte. The row that
    // holds a NUL needs the constructor with a length, since a plain literal would end there.
    const struct {
        std::string input;
        std::string escaped;
    } cases[] = {
        {"", ""},
        {"\xC3\xA9", "\\u00E9"},
        {"\xE2\x82\xAC", "\\u20AC"},
        {"\xF0\x9F\x98\x80", "\\uD83D\\uDE00"},
        {"a\xF0\x9F\x94\xA9"
         "b",
         "a\\uD83D\\uDD29b"},
        {"\xF4\x8F\xBF\xBF", "\\uDBFF\\uDFFF"},
        {"\xC3"
         "A",
         "\\uFFFDA"},
        {"\x80", "\\uFFFD"},
        {"\t", "\\t"},
        {"\x1F", "\\u001F"},
        {"\x7F", "\x7F"},
        // Overlong forms, encoded surrogates and code points beyond U+10FFFF
        // are no characters: a replacement for each longest start of one.
        {std::string("\xC0\x80", 2), "\\uFFFD\\uFFFD"},
        {"\xC0\xAF", "\\uFFFD\\uFFFD"},
        {"\xE0\x80\xAF", "\\uFFFD\\uFFFD\\uFFFD"},
        {"\xED\xA0\x80", "\\uFFFD\\uFFFD\\uFFFD"},
        {"\xF4\x90\x80\x80", "\\uFFFD\\uFFFD\\uFFFD\\uFFFD"},
        {"\xE2\x82", "\\uFFFD"},
        {"\xE2\x82"
         "A",
         "\\uFFFDA"},
        {"\xF0\x9F\x98"
         "A",
         "\\uFFFDA"},
        {"\xC3\xA9\x80\xC3\xA9", "\\u00E9\\uFFFD\\u00E9"},
        {"\xE2"
         "A",
         "\\uFFFDA"},
        {"a\"b\\c/d'e", "a\\\"b\\\\c/d'e"},
        {std::string("\b\f\n\r\x0B\0", 6), "\\b\\f\\n\\r\\u000B\\u0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeJson(c.input), c.escaped) << c.escaped;
}

// Hints left unset take the cautious side: the tool counts as one that changes things, may
// destroy, may not be repeated freely and reaches outside. A tool that only reads therefore has to
// say so itself.
TEST(ToolAnnotationsTest, MadeWithoutValues)
{
    const ToolAnnotations hints;
    EXPECT_FALSE(hints.readOnlyHint);
    EXPECT_TRUE(hints.destructiveHint);
    EXPECT_FALSE(hints.idempotentHint);
    EXPECT_TRUE(hints.openWorldHint);
}

TEST(McpJsonTest, ReadsOneValueUpToItsNulAndNotTooDeep)
{
    // White space may surround the value, but a second value or a comment is refused. The row with
    // the NUL is ten bytes long, of which the reader sees only the two before the NUL, so the rest
    // cannot spoil it. Nesting is allowed to 64 levels and refused at 65.
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {"", false},
        {" {\"a\":[1,2]} \r\n", true},
        {"{} {}", false},
        {"// no\n{}", false},
        {std::string("{}\0garbage", 10), true},
        {std::string(64, '[') + std::string(64, ']'), true},
        {std::string(65, '[') + std::string(65, ']'), false},
        {"\"" + std::string(100, '[') + "\"", true},
        {"[\"\\\"[[\"]", true},
    };
    for (const auto& c : cases) {
        rapidjson::Document document;
        EXPECT_EQ(ParseJsonText(c.text.c_str(), document), c.read) << c.text.substr(0, 80);
    }
}

// A text is UTF-8 as the standard has it, in its bytes and in its escapes;
// the offset says where it is not.
TEST(McpJsonTest, ReadsOnlyUtf8)
{
    const struct {
        std::string text;
        bool read;
        std::size_t offset; // of the error
    } cases[] = {
        {"{\"a\":\"\xF0\x9F\x94\xA9\"}", true, 0},
        {"{\"a\":\"\\uD83D\\uDD29\"}", true, 0},
        {"{\"\xC3\xA9\":\"\xE2\x82\xAC\"}", true, 0},
        {"{\"a\":\"x\xC0\xAF\"}", false, 7},
        {"{\"a\":\"\xED\xA0\x80\"}", false, 6},
        {"{\"a\":\"\xF4\x90\x80\x80\"}", false, 6},
        {"{\"a\":\"\xF0\x9F\x94\"}", false, 6},
        {"{\"\xFF\":1}", false, 2},
        {"{\"a\":\"\\uD800\"}", false, 6},
        {"{\"a\":[\"ok\",\"\\uDC00\"]}", false, 19},
        {"{\"\\uDC00\":1}", false, 9},
    };
    for (const auto& c : cases) {
        rapidjson::Document document;
        std::size_t offset = 0;
        EXPECT_EQ(ParseJsonText(c.text.c_str(), document, &offset), c.read) << c.text;
        // The offset means something only for a refused text, so the zeros in the accepted rows
        // are not compared.
        if (!c.read)
            EXPECT_EQ(offset, c.offset) << c.text;
    }
}

// The 65th bracket stands at offset 64, so reading ends at the depth limit and never descends the
// other levels, where a recursive reader could use up the stack.
TEST(McpJsonTest, AHugelyNestedTextIsRefusedWithoutOverflow)
{
    const std::string text(200000, '[');
    rapidjson::Document document;
    std::size_t offset = 0;
    EXPECT_FALSE(ParseJsonText(text.c_str(), document, &offset));
    EXPECT_EQ(offset, 64u);
}

TEST(ToolSchemasTest, ViolationsAsDraftFourFindsThem)
{
    // In draft 4 exclusiveMinimum is a boolean that goes with minimum. The number given here
    // belongs to later drafts and has no effect, which is why r may be 0.05 although it lies below
    // 0.1. The name a/b~ is there for the path escapes.
    const auto schema =
        CompileSchema("{\"type\":\"object\",\"properties\":{\"n\":{\"type\":\"number\"},\"r\":{\"type\":\"number\","
                      "\"exclusiveMinimum\":0.1},\"a/b~\":{\"type\":\"string\"}},\"required\":[\"n\"],"
                      "\"additionalProperties\":false}");
    ASSERT_TRUE(schema);
    // A violation names the schema's place, the keyword and the document's place. In a path ~
    // becomes ~0 and / becomes ~1, so a/b~ reads a~1b~0, and bytes that a URI fragment cannot hold
    // are percent-encoded, so é, a blank and % read %C3%A9%20%25. A missing member has no place of
    // its own and is reported at the object, as #. With two unknown names the first one is
    // reported.
    const struct {
        std::string arguments;
        std::string violation;
    } cases[] = {
        {"{\"n\":1}", ""},
        {"{\"n\":1,\"r\":0.05}", ""},
        {"{\"n\":\"x\"}", "schema path: #/properties/n; keyword: type; document path: #/n"},
        {"{}", "schema path: #; keyword: required; document path: #"},
        {"{\"n\":1,\"z\":2}", "schema path: #; keyword: additionalProperties; document path: #/z"},
        {"{\"n\":1,\"a/b~\":3}", "schema path: #/properties/a~1b~0; keyword: type; document path: #/a~1b~0"},
        {"null", "schema path: #; keyword: type; document path: #"},
        {"{\"n\":1,\"\xC3\xA9 %\":1}", "schema path: #; keyword: additionalProperties; document path: #/%C3%A9%20%25"},
        // A name that is no UTF-8 (a fuzzing find: RapidJSON's own pointer
        // writer read past it).
        {"{\"n\":1,\"x\":2,\"diamete\xF2\":3}", "schema path: #; keyword: additionalProperties; document path: #/x"},
        {"{\"n\":1,\"diamete\xF2\":3}", "schema path: #; keyword: additionalProperties; document path: #/diamete%F2"},
    };
    for (const auto& c : cases) {
        // RapidJSON's own reading, which keeps names that are no UTF-8.
        rapidjson::Document arguments;
        arguments.Parse(c.arguments.c_str());
        ASSERT_FALSE(arguments.HasParseError()) << c.arguments;
        EXPECT_EQ(FindSchemaViolation(*schema, arguments).value_or(""), c.violation) << c.arguments;
    }
    // A schema text that is no JSON gives an empty result and no exception, so the result has to
    // be checked before it is dereferenced.
    EXPECT_FALSE(CompileSchema("{"));
}

TEST(ToolDefinitionsTest, CodePrefixes)
{
    const std::string letters39(39, 'A');
    // A code is 1 to 39 capitals or underscores directly before a colon. It is removed together
    // with the colon and at most one blank, so two blanks leave one. Lower case as in Error, a
    // digit or an empty code leaves the whole message. With 39 letters the prefix goes, with 40 it
    // stays.
    const struct {
        std::string message;
        std::string kept;
    } cases[] = {
        {"INCOMPATIBLE_OPTIONS:threading and countersink", "threading and countersink"},
        {"INCOMPATIBLE_OPTIONS:x y", "x y"},
        {"CODE:  two blanks", " two blanks"},
        {"Error: Inner radius must be greater than 0.1 mm", "Error: Inner radius must be greater than 0.1 mm"},
        {":at zero", ":at zero"},
        {letters39 + ":kept", "kept"},
        {letters39 + "A:whole", letters39 + "A:whole"},
        {"ONLY_A_CODE:", ""},
        {"A1:digit", "A1:digit"},
        {"no colon", "no colon"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveCodePrefix(c.message), c.kept) << c.message;
}

// Gives a builder that ignores the tool's name and arguments and answers with the same script and
// error each time. Both texts are captured by value, so the builder may outlive the strings it was
// made from.
ScriptBuilder BuilderGiving(const std::string& script, const std::string& error)
{
    return [script, error](const std::string&, const std::string&, std::string& out) {
        out = error;
        return script;
    };
}

TEST(ToolDefinitionsTest, ScriptToolHandler)
{
    std::string ran;
    const ScriptExecutor executor = [&ran](const std::string& script) {
        ran = script;
        CallResult result;
        result.text = "{\"success\":true}";
        return result;
    };
    // MakeTool only stores the schema text. The compiled schema stays empty until
    // CompileToolSchemas runs over the list.
    const ToolDef built =
        MakeTool("t", "T", "d", "{}", ReadHints, executor, BuilderGiving("Print(1);\n", ""), std::nullopt);
    EXPECT_EQ(built.handler("{}").text, "{\"success\":true}");
    EXPECT_EQ(ran, "Print(1);\n");
    EXPECT_TRUE(built.outputSchema.empty());
    EXPECT_TRUE(built.annotations.readOnlyHint);
    EXPECT_FALSE(built.compiledInputSchema);

    // Cleared so that an empty string further down proves the executor was not called for a failed
    // build.
    ran.clear();
    const ToolDef failing = MakeTool("t", "", "", "{}", PlainHints, executor,
                                     BuilderGiving("", "INCOMPATIBLE_OPTIONS:say \"no\"\n"), std::nullopt);
    const CallResult refused = failing.handler("{}");
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(refused.isError);
    // The reply's code is BUILD_ERROR whatever code the builder's message began with; that prefix
    // is cut off. The reply holds the message escaped for JSON, while details keeps its quotes and
    // line end as they are.
    EXPECT_EQ(refused.text, "{\"success\":false,\"errorCode\":\"BUILD_ERROR\",\"error\":\"say \\\"no\\\"\\n\"}");
    EXPECT_EQ(refused.errorCode, "BUILD_ERROR");
    EXPECT_EQ(refused.details, "say \"no\"\n");
    EXPECT_TRUE(refused.structuredContent.empty());

    // With an empty executor the handler returns the script as text and does not run it. The
    // heading ends in a backslash and the letter n, not in a line break; the line break after a;
    // is the script's own.
    const ToolDef showing =
        MakeTool("t", "", "", "{}", PlainHints, ScriptExecutor(), BuilderGiving("a;\n", ""), std::nullopt);
    const CallResult shown = showing.handler("{}");
    EXPECT_FALSE(shown.isError);
    EXPECT_EQ(shown.text, "Generated script:\\na;\n");

    // An exception from the builder passes through the handler unchanged, so whoever calls a
    // handler has to be ready to catch it.
    const ToolDef throwing = MakeTool(
        "t", "", "", "{}", PlainHints, executor,
        [](const std::string&, const std::string&, std::string&) -> std::string { throw std::runtime_error("b"); },
        std::nullopt);
    EXPECT_THROW(throwing.handler("{}"), std::runtime_error);
}

// The catalogue's script tools run through the read executor when their
// hints say they change nothing, every other one through the executor.
TEST(ToolDefinitionsTest, ToolsThatChangeNothingRunAsReads)
{
    std::vector<std::string> runs;
    // Makes an executor that only notes its label and reports success. The label is kept as a
    // pointer, which holds because the callers pass string literals.
    const auto recording = [&runs](const char* kind) {
        return ScriptExecutor([&runs, kind](const std::string&) {
            runs.push_back(kind);
            return CallResult{false, "{\"success\":true}", "", "", ""};
        });
    };
    const std::vector<ToolDef> tools =
        BuildToolDefs(std::make_shared<ToolServerState>(), PanelTest::TestSettings(), wxString(), recording("whole"),
                      BuilderGiving("Print(1);\n", ""), ScriptExecutor(), recording("read"));
    const struct {
        const char* tool;
        const char* kind;
    } cases[] = {{"has_frontpanel", "read"},  {"get_element", "read"},      {"get_state", "read"},
                 {"add_drill_hole", "whole"}, {"select_elements", "whole"}, {"undo_redo", "whole"}};
    // Comparing with a list of one label also shows that the handler ran exactly one script. The
    // empty arguments would fail the input schema of add_drill_hole, so the handler itself does
    // not check them.
    for (const auto& c : cases) {
        runs.clear();
        const auto tool = std::find_if(tools.begin(), tools.end(), [&c](const ToolDef& t) { return t.name == c.tool; });
        ASSERT_NE(tool, tools.end()) << c.tool;
        tool->handler("{}");
        EXPECT_EQ(runs, std::vector<std::string>{c.kind}) << c.tool;
    }
}

TEST(ToolDefinitionsTest, ReplySchemas)
{
    // Without a reply schema, or with an empty one, there is no output schema at all, not even the
    // failure branch.
    EXPECT_EQ(MakeOutputSchema(std::nullopt, true), "");
    EXPECT_EQ(MakeOutputSchema(std::string(), true), "");
    // A reply has to match exactly one branch of oneOf: the tool's own schema or the failure form.
    // The true flag joins the tool's schema with success being true. Without that a failure reply
    // would also match a schema as loose as an object of any kind, and matching two branches makes
    // it invalid.
    const std::string required = MakeOutputSchema(std::string("\n{\"type\":\"object\"}\n"), true);
    EXPECT_EQ(required.rfind("{\"type\":\"object\",\"oneOf\":[{\"allOf\":[\n{\"type\":\"object\"}\n,{\"type\":"
                             "\"object\",\"properties\":{\"success\":{\"enum\":[true]}}}]},{\"type\":\"object\","
                             "\"properties\":{\"success\":{\"enum\":[false]},",
                             0),
              0u);
    const std::string tail = "\"required\":[\"success\",\"errorCode\",\"error\"],\"additionalProperties\":true}]}";
    EXPECT_EQ(required.substr(required.size() - tail.size()), tail);
    // With false the tool's schema goes in as it is, so it has to exclude failure replies by
    // itself.
    const std::string free = MakeOutputSchema(std::string("{\"a\":1}"), false);
    EXPECT_EQ(free.rfind("{\"type\":\"object\",\"oneOf\":[{\"a\":1},{\"type\":\"object\"", 0), 0u);

    const auto schema = CompileSchema(required);
    ASSERT_TRUE(schema);
    // The third reply fails both branches: success is false, which rules out the first, and
    // errorCode is missing, which rules out the second.
    const struct {
        std::string reply;
        bool valid;
    } replies[] = {
        {"{\"success\":true}", true},
        {"{\"success\":false,\"errorCode\":\"E\",\"error\":\"m\"}", true},
        {"{\"success\":false,\"error\":\"m\"}", false},
        {"[]", false},
    };
    for (const auto& r : replies) {
        rapidjson::Document reply;
        ASSERT_TRUE(ParseJsonText(r.reply.c_str(), reply));
        EXPECT_EQ(!FindSchemaViolation(*schema, reply).has_value(), r.valid) << r.reply;
    }
}

TEST(ToolDefinitionsTest, SchemasCompileOrNameTheTool)
{
    const ScriptBuilder builder = BuilderGiving("", "");
    std::vector<ToolDef> tools{
        MakeTool("a", "", "", "{\"type\":\"object\"}", PlainHints, {}, builder, std::string("{\"type\":\"object\"}")),
        MakeTool("b", "", "", "", PlainHints, {}, builder, std::nullopt)};
    ToolInputSchemas schemas;
    // An empty schema text is left uncompiled and is no error, yet the tool still gets its entry
    // in the map. That is why the size is 2 although only tool a has schemas.
    CompileToolSchemas(tools, &schemas);
    EXPECT_TRUE(tools[0].compiledInputSchema);
    EXPECT_TRUE(tools[0].compiledOutputSchema);
    EXPECT_FALSE(tools[1].compiledInputSchema);
    EXPECT_FALSE(tools[1].compiledOutputSchema);
    // The size is checked first because looking up a name in the map with brackets would add it.
    EXPECT_EQ(schemas.size(), 2u);
    EXPECT_EQ(schemas["a"], "{\"type\":\"object\"}");

    // The second row has a valid input schema, so the failure can only come from the output
    // schema.
    const struct {
        std::string input;
        std::string output;
        std::string message;
    } broken[] = {
        {"{", "", "Invalid input schema JSON for tool: x"},
        {"{}", "[", "Invalid output schema JSON for tool: x"},
    };
    for (const auto& b : broken) {
        std::vector<ToolDef> list(1);
        list[0].name = "x";
        list[0].inputSchema = b.input;
        list[0].outputSchema = b.output;
        try {
            // The map may be null when only the compiled schemas are wanted. Reaching the line
            // after the call means that nothing was thrown.
            CompileToolSchemas(list, nullptr);
            ADD_FAILURE() << b.message;
        } catch (const Halvorn::RuntimeError& error) {
            EXPECT_EQ(error.Message().utf8_string(), b.message);
        }
    }
}

TEST(ToolDefinitionsTest, WhichToolsNeedAPanel)
{
    // A name the function does not know counts as needing a panel, so a new tool that works
    // without one has to be entered as an exception.
    const struct {
        std::string name;
        bool needs;
    } cases[] = {{"get_state", true},        {"batch_operations", true},     {"check_panel", true},
                 {"no_such_tool", true},     {"has_frontpanel", false},      {"new_frontpanel", false},
                 {"get_usage_rules", false}, {"search_documentation", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ToolNeedsFrontpanel(c.name), c.needs) << c.name;
}

} // namespace
