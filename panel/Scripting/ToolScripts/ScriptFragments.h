// Fragments of generated script that the tool scripts share: throwing a
// structured error, finding the element a call names, naming an element's
// type and checking a value against a preset list the script fetches. Each
// fragment is whole lines; its checks run when the script runs, and a failed
// one throws the structured error that the wrapper's catch block turns into
// the tool's error reply.
#pragma once

#include "Scripting/ToolScripts/ToolCallNumbers.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace Scripting::MCP {

// One block of two lines that throws {errorCode, message, structured}, the
// structured object holding errorCode, error (the message) and the extra
// properties (script text, empty or beginning with ", "). The code is
// inserted as it is; the message expression is written, and evaluated,
// twice.
std::string ThrowStructuredError(std::string_view code, std::string_view message, std::string_view extra);

// Sixteen lines that set the script variable to the element's type name
// (DrillHole ... Group, the first predicate that holds), 'Unknown' when
// none holds.
std::string ElementTypeSwitch(std::string_view element, std::string_view variable);

// The statements that leave in `e` the first element of the panel whose
// name or identifier text equals (loosely) the key: the argument "element"
// when it is a string, else "name" when that is one, up to a NUL. Without a
// key, or with an empty one, only the MISSING_PARAMETER throw "element
// parameter is required"; no element gives ELEMENT_NOT_FOUND with lookupKey.
// With a predicate (IsDrillHole ...), an element of another type gives
// WRONG_ELEMENT_TYPE with lookupKey, actualType and expectedType the
// predicate.
std::string ElementLookup(const rapidjson::Value& arguments, std::optional<std::string_view> predicate = std::nullopt);

// The statements that call the list function with its arguments and throw
// INVALID_PRESET (presetCategory and invalidValue) unless one of the fields
// (at least one) of an entry equals the value loosely. Takes its number
// from the server's numbers (presetChecks).
std::string PresetValueCheck(ToolCallNumbers& numbers, std::string_view listFunction, std::string_view listArguments,
                             std::initializer_list<std::string_view> fields, std::string_view category,
                             std::string_view label, std::string_view value);

// Appends to the script the check of an infill colour index against
// GetInfillColors() (field nr, category infill_colors), numbered from the
// server's numbers; nothing for a negative index, which stands for a colour
// not given.
void InfillColorCheck(std::ostream& script, ToolCallNumbers& numbers, std::int32_t colorIndex, std::string_view label);

} // namespace Scripting::MCP
