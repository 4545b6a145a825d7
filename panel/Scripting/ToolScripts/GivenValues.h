// The values a tool call gives that the element keeps otherwise: a width
// cut to the diameter, a diameter a countersink sets. The reply's warnings
// say what was given and what the element holds, so that a correction is
// never made without a word.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>

#include <rapidjson/document.h>

namespace Scripting::MCP {

// Script text defining _noteGiven(key, given, stored, cause): nothing when
// either is no number or they differ by half a thousandth or less (the
// model keeps thousandths), or when a warning of the key was given; else the
// warning "The <key> was given as <given> and is <stored>." pushed to
// _warnings (" with the change of <cause>" before the point when a cause is
// named), and the key marked in _warned. A stored null stands for a value
// the element does not use: "... and is not used.". It needs _warnings, and
// defines _warned.
std::string GivenValueFunction();

// A member of a call and the script expression of what the element holds
// of it.
struct StoredValue {
    const char* member;
    const char* stored;
};

// The lines that compare each member given as a number (or a numeric
// string, as NumberArgText reads it) with what the element holds, through
// _noteGiven; nothing for members not given.
void WriteGivenChecks(std::ostream& script, const rapidjson::Value& arguments,
                      std::initializer_list<StoredValue> values);

} // namespace Scripting::MCP
