// The catalogue entries of the 32 element tools (adding, updating and
// reading single elements): the description shown to the assistant, the
// input schema (compact JSON with a line feed before and after; the
// properties in their order; "additionalProperties" false) and the success
// reply schema.
#pragma once

#include <string>
#include <string_view>

namespace Scripting::MCP {

struct ToolEntry {
    std::string description;
    std::string inputSchema;
    std::string successSchema;
};

// The entry of an element tool; null for any other name. The texts are
// made once, on first use.
const ToolEntry* FindElementToolEntry(std::string_view name);

// A schema text written compactly (member order kept) between two line
// feeds; a text that is not JSON unchanged, so that compiling it reports
// the tool.
std::string CompactSchemaText(std::string_view schema);

} // namespace Scripting::MCP
