// The bodies of the fourteen tools that add one element each (drill hole,
// cut-out, text, pocket, bolt, line, rectangle, ellipse, D-hole, curved
// slot, HPGL and DXF files, printed graphic, press nut): the checks made
// while the script is written and the statements that construct the
// element, set it up, place it on the current panel and print what was
// made.
#pragma once

#include "Scripting/ToolScripts/ToolCallTranslation.h"

#include <span>

namespace Scripting::MCP {

// The rows of the add tools, in the order of the tool list.
std::span<const ToolBodyRow> AddToolRows();

} // namespace Scripting::MCP
