// The JSON-RPC replies of the tool server, joined from fixed pieces: no
// blanks or line breaks between tokens, members in a fixed order, every
// text inside a JSON string escaped (EscapeJson), ids, schema texts and
// structured content inserted as the caller wrote them (WriteAsciiJson), so
// that every reply is ASCII on one line.
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripting::MCP {

// The protocol version, the server's name, version and description.
inline constexpr const char* ProtocolVersion = "2025-06-18";
inline constexpr const char* ServerName = "PLW-MCP";
inline constexpr const char* ServerVersion = "1.0.0";
inline constexpr const char* ServerDescription = "Platewright Panel Editor MCP server";

// The "instructions" of the initialize reply as they stand in the reply:
// 31 lines joined by \n, the dashes written as \u2014 and \u2013.
const std::string& InitializeInstructions();

// {"jsonrpc":"2.0","id":«id»,"error":{"code":«code»,"message":"«message»"}};
// an empty id text gives null.
std::string MakeErrorResponse(const std::string& id, std::int32_t code, const std::string& message);

// The initialize result: capabilities, protocol version, server information
// and the instructions.
std::string MakeInitializeResult(const std::string& id);

// The "tools" array of the tools/list result, one object per tool in list
// order: name, title (when not empty), description, input schema ({} when
// empty), output schema (when not empty) and the four hints. The schema
// texts are written again on one line in ASCII (WriteAsciiJson), without
// the line feeds the catalogue keeps around them; a text that is no JSON
// goes in without its surrounding white space.
std::string MakeToolsArray(const std::vector<ToolDef>& tools);

// The tools/list result around the "tools" array of MakeToolsArray.
std::string MakeToolsListResult(const std::string& id, const std::string& toolsArray);

// The empty result {} that answers "ping".
std::string MakeEmptyResult(const std::string& id);

// The tools/call result: one text content, the structured content when not
// empty, and isError.
std::string MakeToolCallResult(const std::string& id, const std::string& text, const std::string& structured,
                               bool isError);

// {"success":false,"errorCode":"«code»","error":"«error»","details":"«details»"}:
// the structured content of a failed call that printed no error object of
// its own, as the error branch of every reply schema takes it.
std::string MakeErrorData(const std::string& errorCode, const std::string& error, const std::string& details);

// The resources/list result: the state resource when there is a state
// provider, else an empty list.
std::string MakeResourcesListResult(const std::string& id, bool hasStateProvider);

// The success reply of resources/read of "plw://state" with the state JSON
// as escaped text.
std::string MakeStateReadResult(const std::string& id, const std::string& state);

} // namespace Scripting::MCP
