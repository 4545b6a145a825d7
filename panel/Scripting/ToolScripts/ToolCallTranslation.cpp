/*
 * Turns a tool name and its argument text into script text: the text is parsed, names without a
 * script are turned away, a tag is taken, and the table row with exactly that name writes into a
 * local stream. The stream's text is returned only when the body left its error empty and the
 * counted steps stay within the limit, so a caller gets a whole script or an error. The table is
 * built once and then only read, while the server's atomic counter keeps concurrent calls apart.
 */
#include "Scripting/ToolScripts/ToolCallTranslation.h"

#include "Scripting/ToolScripts/AddToolBodies.h"
#include "Scripting/ToolScripts/DrawToolBodies.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/PanelToolBodies.h"
#include "Scripting/ToolScripts/ScaleToolBodies.h"
#include "Scripting/ToolScripts/SelectionToolBodies.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"
#include "Scripting/ToolScripts/ToolCallWork.h"
#include "Scripting/ToolScripts/UpdateToolBodies.h"

#include <array>
#include <cstdio>
#include <locale>
#include <sstream>
#include <vector>

namespace Scripting::MCP {

namespace {

// The tools that answer without a script and so cannot be batch items.
constexpr std::array<std::string_view, 4> withoutScript{"get_state", "get_usage_rules", "get_tool_guide",
                                                        "search_documentation"};

} // namespace

// The static is built by the first caller while others wait, and is never changed afterwards, so
// the span stays valid and needs no lock.
std::span<const ToolBodyRow> ToolBodyTable()
{
    // Each group of tools gives its rows from the source of its bodies.
    static const std::vector<ToolBodyRow> table = [] {
        std::vector<ToolBodyRow> rows;
        const auto join = [&rows](std::span<const ToolBodyRow> group) {
            rows.insert(rows.end(), group.begin(), group.end());
        };
        join(AddToolRows());
        join(UpdateToolRows());
        join(DrawToolRows());
        join(PanelToolRows());
        join(SelectionToolRows());
        join(ScaleToolRows());
        return rows;
    }();
    return table;
}

std::string CallTag(std::uint32_t callNumber)
{
    char tag[8];
    // The modulo keeps the tag at four digits, which fit the buffer with their NUL: 10 gives
    // "000A", 65535 "FFFF" and 65536 "0000" again.
    std::snprintf(tag, sizeof tag, "%04X", static_cast<unsigned>(callNumber % 65536u));
    return tag;
}

std::string ToolCallToScript(const GlobalSettingsRecord& settings, ToolCallNumbers& numbers,
                             const std::string& toolName, const std::string& arguments, std::string& error)
{
    rapidjson::Document document;
    if (!ParseJsonText(arguments.c_str(), document) || !document.IsObject()) {
        error = "invalid arguments json";
        return std::string();
    }
    for (std::string_view name : withoutScript)
        if (toolName == name) {
            error = "BATCH_NOT_SUPPORTED:" + toolName +
                    " is not usable inside batch_operations. Call it as a separate tool call before or after the "
                    "batch.";
            return std::string();
        }
    // fetch_add returns the count before the increment, so a server's first call is tagged 0000
    // and two threads never take the same number.
    const ToolCall call{CallTag(numbers.calls.fetch_add(1)), numbers, settings};
    for (const ToolBodyRow& row : ToolBodyTable()) {
        if (toolName != row.name)
            continue;
        if (!CheckNoNulCharacters(document, error))
            return std::string();
        std::ostringstream script;
        script.imbue(std::locale::classic());
        // A text of its own, so that something already in the caller's error is not taken for a
        // refusal by the body.
        std::string bodyError;
        row.body(document, call, script, bodyError);
        if (!bodyError.empty()) {
            error = bodyError;
            return std::string();
        }
        // A call that would hold every other client for long is refused
        // before it runs.
        if (std::string refusal = CallStepsRefusal(ToolCallSteps(toolName, document)); !refusal.empty()) {
            error = std::move(refusal);
            return std::string();
        }
        return script.str();
    }
    error = "unknown tool: " + toolName;
    return std::string();
}

} // namespace Scripting::MCP
