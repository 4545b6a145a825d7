// The bodies of the tools that change one element of a given type
// (update_drillhole ... update_hpgl_engraving) and of get_element, which
// reads every property of an element of any type: the argument names
// checked, the element looked up, only the properties the call names
// applied (listed in "changed" in the order of each tool's properties), and
// the element's identity and its type's values printed.
#pragma once

#include "Scripting/ToolScripts/ToolCallTranslation.h"

#include <span>

namespace Scripting::MCP {

// The rows of the update tools and get_element.
std::span<const ToolBodyRow> UpdateToolRows();

} // namespace Scripting::MCP
