// The catalogue entries of the 36 tools that do not add, update or read
// one element's geometry: the three service tools at the head of the list,
// the panel tools, the selection and element operations, the preset
// queries, the two scale tools, undo and redo and the documentation
// search. Each entry as ElementToolEntries.h keeps them.
#pragma once

#include "Scripting/Tools/ElementToolEntries.h"

#include <string_view>

namespace Scripting::MCP {

// The entry of one of these tools; null for any other name. The texts are
// made once, on first use.
const ToolEntry* FindPanelToolEntry(std::string_view name);

// The exact description of batch_operations.
extern const std::string_view BatchOperationsDescription;

} // namespace Scripting::MCP
