// The values of an element's own type that the update tools and get_element
// reply under "specific": one table of the types whose values both give
// alike, each with the word maps its values read.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace Scripting::MCP {

// The types of the table (DrillHole ... Bolt), in the order get_element
// asks the element's predicates (Is<type>).
std::vector<std::string_view> SpecificValueTypes();

// Writes the lines that set the script variable _spec to the values of the
// element e of the type (declared with var when declare), each after the
// indent, after the word maps the values read. Gives false, writing
// nothing, for a type the table does not hold.
bool WriteSpecificValues(std::ostream& script, std::string_view type, bool declare, std::string_view indent);

} // namespace Scripting::MCP
