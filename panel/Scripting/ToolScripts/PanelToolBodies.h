// The tool bodies of the panel as a whole, the preset lists, infill
// colours and undo: new_frontpanel, update_panel, has_frontpanel,
// check_panel, save_frontpanel, set_frontpanel_rectangular,
// set_frontpanel_elliptical, get_presets, get_material_colors,
// get_material_thicknesses, set_infill_color and undo_redo.
#pragma once

#include "Scripting/ToolScripts/ToolCallTranslation.h"

#include <span>

namespace Scripting::MCP {

// The rows of the twelve bodies, for ToolBodyTable.
std::span<const ToolBodyRow> PanelToolRows();

} // namespace Scripting::MCP
