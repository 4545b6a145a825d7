// A tool call translated into a script: the argument text read as one JSON
// object, the tools without a script form refused, a tag taken for the
// call, and the tool's body run, which writes the statements or refuses
// the arguments. A pure text generator: it reads only its inputs (among
// them the catalogues of the settings record of the program whose tool
// server calls it) and the server's numbers, never the panel, and may run
// on several connection threads at once.
#pragma once

#include "Scripting/ToolScripts/ToolCallNumbers.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

struct GlobalSettingsRecord;

namespace Scripting::MCP {

// The tag of a call number: "%04X" of the number modulo 65536.
std::string CallTag(std::uint32_t callNumber);

// The body of one tool: writes the tool's statements, one per line, into
// the script (a stream with the classic locale), or sets the error text
// (then whatever it wrote is dropped). The call's tag makes default names
// unique; its preset checks take their numbers from the call's numbers.
using ToolBody = void (*)(const rapidjson::Value& arguments, const ToolCall& call, std::ostream& script,
                          std::string& error);

// A tool's body by its name.
struct ToolBodyRow {
    std::string_view name;
    ToolBody body;
};

// The tools that have a body, by the names of the catalogue.
std::span<const ToolBodyRow> ToolBodyTable();

// The script of a tool call, its catalogues those of the settings record
// (the program's, whose tool server translates), its tag and preset checks
// numbered from the server's numbers (a tag is taken for every call past
// the refusal of the tools without a script form); on failure an empty
// script and the error
// text (replaced, not appended to; left alone on success):
// - "invalid arguments json" for a text that is not one JSON object (empty,
//   broken, followed by more, another kind of value), whatever the name;
// - for get_state, get_usage_rules, get_tool_guide and search_documentation
//   "BATCH_NOT_SUPPORTED:" and the name and " is not usable inside
//   batch_operations. Call it as a separate tool call before or after the
//   batch.", without a tag taken;
// - "unknown tool: " and the name for a name without a body (compared whole
//   and case-sensitively);
// - for arguments of which a string or a member name holds a NUL
//   character, CheckNoNulCharacters's text;
// - the body's own message;
// - for a call of more than MaxCallSteps steps of work (ToolCallSteps),
//   CallStepsRefusal's text.
// Throws only when memory runs out.
std::string ToolCallToScript(const GlobalSettingsRecord& settings, ToolCallNumbers& numbers,
                             const std::string& toolName, const std::string& arguments, std::string& error);

} // namespace Scripting::MCP
