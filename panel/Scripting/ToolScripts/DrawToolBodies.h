// The bodies of the two drawing tools: add_dxf_contour_draw (one closed
// milling contour, optionally a pocket) and add_hpgl_draw (an engraving of
// paths drawn with defined pens). Every structural fault of the segment,
// pen and path lists is found while the script is written, the first in
// the order of the checks, so that a faulty drawing changes nothing.
#pragma once

#include "Scripting/ToolScripts/ToolCallTranslation.h"

#include <span>

namespace Scripting::MCP {

// The rows of the two drawing tools.
std::span<const ToolBodyRow> DrawToolRows();

} // namespace Scripting::MCP
