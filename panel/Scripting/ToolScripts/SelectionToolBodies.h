// The tool bodies that find, select, group and transform existing elements
// of any type: find_element, remove_element, move_element,
// set_element_name, set_element_flags, select_elements, clear_selection,
// get_selection, group_elements, ungroup_element, get_element_type,
// resize_element, rescale_element, mirror_element, set_element_angle,
// rotate_element, duplicate_element and get_element_bounding_box.
#pragma once

#include "Scripting/ToolScripts/ToolCallTranslation.h"

#include <span>
#include <string>
#include <string_view>

namespace Scripting::MCP {

// The rows of the eighteen bodies, for ToolBodyTable.
std::span<const ToolBodyRow> SelectionToolRows();

// The conditional expression naming the type of the element in the
// variable (DrillHole ... PrintGraphic, IsGroup before IsBolt, 'Element'
// when none holds), ended by ";" and a line feed.
std::string ElementTypeExpression(std::string_view variable);

} // namespace Scripting::MCP
