/*
 * Holds the fixed table of the tools on offer, giving each tool its name, its title and one of
 * four hint sets. The table is built at compile time and handed out as a read-only view, so
 * callers see the rows in the order written here. It carries no descriptions, schemas or handlers;
 * the entry of a panel tool is looked up by name through FindPanelToolEntry.
 */
#include "Scripting/Tools/ToolCatalogue.h"

namespace Scripting::MCP {

namespace {

// For tools that change the panel but neither destroy nor reach outside it. This is not the
// default: a ToolAnnotations made without values has the destructive and open-world hints set.
constexpr ToolAnnotations plain = PlainHints;
constexpr ToolAnnotations read = ReadHints;
// Used for removing, ungrouping and undo/redo.
constexpr ToolAnnotations destructive = DestructiveHints;
// Used by save_frontpanel alone, the one row with the open-world hint.
constexpr ToolAnnotations open = OpenHints;

// Names must be kept letter for letter, since lookup by name gives null for any other spelling.
// They follow no strict pattern: add_drill_hole pairs with update_drillhole, and add_rect_hole
// with update_recthole, so one cannot be derived from the other.
constexpr CatalogueRow rows[] = {
    {"get_usage_rules", "Get Usage Rules", read},
    {"get_tool_guide", "Get Tool Guide", read},
    {"batch_operations", "Batch Operations", plain},
    {"add_drill_hole", "Add Drill Hole", plain},
    {"update_drillhole", "Update Drill Hole", plain},
    {"get_element", "Get Element", read},
    {"update_dhole", "Update D-Hole", plain},
    {"update_text", "Update Text Engraving", plain},
    {"update_recthole", "Update Rectangular Hole", plain},
    {"update_curved_slot", "Update Curved Slot", plain},
    {"update_cavity", "Update Cavity", plain},
    {"update_line", "Update Line", plain},
    {"update_rectangle", "Update Rectangle Engraving", plain},
    {"update_ellipse", "Update Ellipse Engraving", plain},
    {"update_bolt", "Update Bolt", plain},
    {"update_press_nut", "Update Press Nut", plain},
    {"update_print_graphic", "Update Print Graphic", plain},
    {"update_dxf_contour", "Update DXF Contour", plain},
    {"update_hpgl_engraving", "Update HPGL Engraving", plain},
    {"add_rect_hole", "Add Rectangular Hole", plain},
    {"add_dhole", "Add D-Shaped Hole", plain},
    {"add_curved_slot", "Add Curved Slot", plain},
    {"add_text", "Add Text Engraving", plain},
    {"add_line", "Add Line Engraving", plain},
    {"add_rectangle", "Add Rectangle Engraving", plain},
    {"add_ellipse", "Add Ellipse Engraving", plain},
    {"add_hpgl_engraving", "Add HPGL Engraving", plain},
    {"add_dxf_contour", "Add DXF Contour", plain},
    {"add_dxf_contour_draw", "Draw DXF Contour", plain},
    {"add_hpgl_draw", "Draw HPGL Engraving", plain},
    {"add_graph_file", "Add Graphics File", plain},
    {"set_infill_color", "Set Infill Color", plain},
    {"add_cavity", "Add Cavity", plain},
    {"add_bolt", "Add Bolt", plain},
    {"add_press_nut", "Add Press Nut", plain},
    {"new_frontpanel", "New Frontpanel", plain},
    {"get_state", "Get Panel State", read},
    {"update_panel", "Update Panel Properties", plain},
    {"has_frontpanel", "Has Frontpanel", read},
    {"check_panel", "Check Panel", read},
    {"save_frontpanel", "Save Frontpanel", open},
    {"set_frontpanel_rectangular", "Set Rectangular Shape", plain},
    {"set_frontpanel_elliptical", "Set Elliptical Shape", plain},
    {"set_element_flags", "Set Element Flags", plain},
    {"select_elements", "Select Elements", plain},
    {"clear_selection", "Clear Selection", plain},
    {"get_selection", "Get Selection", read},
    {"find_element", "Find Element", read},
    {"remove_element", "Remove Element", destructive},
    {"move_element", "Move Element", plain},
    {"set_element_name", "Set Element Name", plain},
    {"ungroup_element", "Ungroup Element", destructive},
    {"group_elements", "Group Elements", plain},
    {"get_element_type", "Get Element Type", read},
    {"resize_element", "Resize Element", plain},
    {"rescale_element", "Rescale Element", plain},
    {"mirror_element", "Mirror Element", plain},
    {"set_element_angle", "Set Element Angle", plain},
    {"rotate_element", "Rotate Element", plain},
    {"duplicate_element", "Duplicate Element", plain},
    {"get_element_bounding_box", "Get Element Bounding Box", read},
    {"get_presets", "Get Presets", read},
    {"get_material_colors", "Get Material Colors", read},
    {"get_material_thicknesses", "Get Material Thicknesses", read},
    {"add_scale_linear", "Add Linear Scale", plain},
    {"add_scale_round", "Add Round Scale", plain},
    {"undo_redo", "Undo/Redo", destructive},
    {"search_documentation", "Search Documentation", read},
};

// Stops the build when a row is added or dropped without changing the number: 3 service tools, 32
// element tools from add_drill_hole to add_press_nut, and 33 from new_frontpanel on. The 3 and the
// 33 are the 36 panel tool entries. Only the count is checked, not the names.
static_assert(std::size(rows) == 68);

} // namespace

std::span<const CatalogueRow> ToolCatalogueRows()
{
    // The view refers to the static array and copies nothing, so it stays valid for the whole run.
    return rows;
}

} // namespace Scripting::MCP
