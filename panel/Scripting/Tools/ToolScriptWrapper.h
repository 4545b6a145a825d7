// The script of one tool call as it runs: the translation inside the guard
// for an open panel (for the tools that need one) and a catch block that
// prints every thrown error as one error reply: a structured error as
// success false and its own members in order; a missing property or method
// of an element ("No such property", "No such method") as
// UNSUPPORTED_OPERATION with a hint; anything else as TOOL_EXEC_FAILED.
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"

#include <string>

namespace Scripting::MCP {

// The wrapped script of the call, translated by the function (the server
// passes ToolCallToScript); when the translation fails, its error text and
// an empty script.
std::string WrapToolScript(const ScriptBuilder& translate, const std::string& toolName, const std::string& arguments,
                           std::string& error);

} // namespace Scripting::MCP
