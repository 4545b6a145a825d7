#include "Scripting/Tools/PanelToolEntries.h"

#include "Scripting/ToolScripts/ScaleToolBodies.h"
#include "Scripting/Tools/ToolSchemaBlocks.h"

#include <map>
#include <string>

namespace Scripting::MCP {

const std::string_view BatchOperationsDescription =
    " \xE2\x9A\xA0\xEF\xB8\x8F MANDATORY: Call get_usage_rules BEFORE using batch_operations! Executes multiple "
    "operations in a batch (max 100). Perefered over direct tool calls. \n"
    "            \xE2\x9A\xA0\xEF\xB8\x8F STRICT FORMATTING REQUIRED : \n"
    "            Tool Names : Use the base name WITHOUT any MCP or Bridge prefix(e.g., use 'add_drill_hole', NOT "
    "'PLW-MCP.add_drill_hole'). \n"
    "            Parameter Nesting : All function - specific parameters must be wrapped inside the 'args' object. \n"
    "            Array Structure : The \"operations\" parameter must be a JSON array of objects.";

namespace {

using std::string;
using namespace SchemaBlocks;

// The warning sign the descriptions begin with.
const string warn = "\xE2\x9A\xA0\xEF\xB8\x8F";

const string noInput = Input(string(), string());

const string successOnly = R"~({"type":"object","properties":{"success":{"type":"boolean"}},"required":["success"]})~";

string OnElement(const string& properties = string(), const string& required = string())
{
    return Input(element + (properties.empty() ? string() : "," + properties),
                 "\"element\"" + (required.empty() ? string() : "," + required));
}

const string selectionReply =
    R"~({"type":"object","properties":{"success":{"type":"boolean"},"selection":{"type":"array","items":)~"
    R"~({"type":"object","properties":{"name":{"type":"string"},"id":{"type":"string"},"type":{"type":"string"}},)~"
    R"~("required":["name","id","type"]}},"count":{"type":"integer"}},"required":["success","selection","count"]})~";

const string engraverEnum = R"~("enum":["engraver_0_2mm","engraver_0_4mm","engraver_0_6mm","engraver_0_8mm"])~";

// The parameters both scale tools share, after their own geometry.
string ScaleCommon(const string& rotateText)
{
    return R"~("ticks":{"type":"integer","minimum":2,"maximum":)~" + std::to_string(MaxScaleTicks) +
           R"~(,"default":11,"description":"Number of major ticks, both ends included"},)~"
           R"~("subTicks":{"type":"integer","minimum":0,"maximum":)~" +
           std::to_string(MaxScaleSubTicks) +
           R"~(,"default":0,"description":"Sub-ticks between adjacent major ticks"},)~"
           R"~("tickLen":{"type":"number","minimum":0,"default":5,"description":"Major tick length in mm"},)~"
           R"~("subTickLen":{"type":"number","minimum":0,"default":3,"description":"Sub-tick length in mm"},)~" +
           string() + "%BASELINE%" +
           R"~("tickLabel":{"type":"boolean","default":true,"description":"Labels next to the major ticks; true gives a Group, false a plain HpglEngraving"},)~"
           R"~("labelDist":{"type":"number","minimum":0,"default":3,"description":"Distance from tick tip to label baseline in mm"},)~"
           R"~("tickStartValue":{"type":"number","default":0,"description":"Label of the first tick when neither tickValues nor labels is given"},)~"
           R"~("tickIncrementValue":{"type":"number","default":1,"description":"Label increment per major tick"},)~"
           R"~("tickValues":{"type":"array","items":{"type":"number"},"description":"One value per tick (length == ticks), formatted with decimals and unitSuffix"},)~"
           R"~("labels":{"type":"array","items":{"type":"string"},"description":"One label per tick (length == ticks), used verbatim; wins over tickValues"},)~"
           R"~("decimals":{"type":"integer","minimum":0,"maximum":10,"default":0,"description":"Digits after the point of numeric labels (ignored with labels)"},)~"
           R"~("unitSuffix":{"type":"string","default":"","description":"Appended to numeric labels, e.g. ' mm', ' V'"},)~"
           R"~("textSize":{"type":"number","minimum":0.1,"default":4,"description":"Label text height in mm"},)~"
           R"~("rotateText":{"type":"boolean","default":false,"description":")~" +
           rotateText +
           R"~("},)~"
           R"~("scaleColor":{"type":"integer","description":"Infill color ID of ticks, sub-ticks and baseline (get_presets({category:'infill_colors'})); default engrave_jet_black"},)~"
           R"~("labelColor":{"type":"integer","description":"Color ID of the text labels; defaults to scaleColor"},)~"
           R"~("tickEngraver":{"type":"string",)~" +
           engraverEnum +
           R"~(,"default":"engraver_0_2mm","description":"Engraver of the major ticks"},)~"
           R"~("subTickEngraver":{"type":"string",)~" +
           engraverEnum +
           R"~(,"description":"Engraver of the sub-ticks; defaults to tickEngraver"},)~"
           R"~("baselineEngraver":{"type":"string",)~" +
           engraverEnum + R"~(,"description":"Engraver of the baseline; defaults to tickEngraver"})~";
}

string WithBaseline(string common, const string& baseline)
{
    const string mark = "%BASELINE%";
    common.replace(common.find(mark), mark.size(), baseline);
    return common;
}

const string scaleReply = Success(
    "created",
    Object(
        R"~("type":{"type":"string","enum":["Group","HpglEngraving"]},"name":{"type":"string"},)~"
        R"~("id":{"type":"string"},"x":{"type":"number"},"y":{"type":"number"},"width":{"type":"number"},)~"
        R"~("height":{"type":"number"},"angle":{"type":"number"},)~" +
            box +
            R"~(,"shape":{"type":"string","enum":["linear","round"]},)~"
            R"~("anchor":{"type":"string","enum":["baseline_start","circle_center"],"description":"Which point x,y refers to"},)~"
            R"~("tickCount":{"type":"integer"},"subTickCount":{"type":"integer"})~",
        R"~("type","name","id","x","y","shape","anchor","tickCount")~"));

std::map<std::string_view, ToolEntry> MakeEntries()
{
    std::map<std::string_view, ToolEntry> entries;
    const auto add = [&entries](std::string_view name, string description, const string& input, const string& success) {
        entries[name] = ToolEntry{std::move(description), CompactSchemaText(input), CompactSchemaText(success)};
    };
    const string strArray = R"~({"type":"array","items":{"type":"string"}})~";

    add("get_usage_rules", "Returns detailed PLW workflow rules and requirements", noInput,
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"rules":{"type":"string"},)~"
        R"~("workflow":)~" +
            strArray + R"~(,"presets":)~" + strArray + R"~(,"geometry":)~" + strArray + R"~(,"feedback":)~" + strArray +
            R"~(,"batch":)~" + strArray + R"~(,"documentation":)~" + strArray + R"~(,"topics":)~" + strArray +
            R"~(},"required":["success","workflow","presets","geometry","feedback","batch","documentation","topics"]})~");

    add("get_tool_guide",
        "Returns detailed best-practice guidance for complex Platewright tools. Use this before DXF contour drawing "
        "or precision scale layout.",
        Input(
            R"~("topic":{"type":"string","enum":["dxf_contour_draw","scale"],"description":"Guide topic to retrieve"})~",
            R"~("topic")~"),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"topic":{"type":"string"},)~"
        R"~("summary":{"type":"string"},"rules":)~" +
            strArray + R"~(,"examples":)~" + strArray + R"~(,"common_errors":)~" + strArray +
            R"~(,"recommended_workflow":)~" + strArray +
            R"~(},"required":["success","topic","summary","rules","examples","common_errors","recommended_workflow"]})~");

    add("batch_operations", string(BatchOperationsDescription),
        Input(R"~("operations":{"type":"array","minItems":1,"maxItems":100,"items":{"type":"object","properties":{)~"
              R"~("tool":{"type":"string","minLength":1,"description":"Base tool name, e.g. 'add_drill_hole'"},)~"
              R"~("args":{"type":"object","description":"The arguments of the tool"}},)~"
              R"~("required":["tool","args"],"additionalProperties":false},)~"
              R"~("description":"The operations, each {tool, args}"})~",
              R"~("operations")~"),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"partial":{"type":"boolean"},)~"
        R"~("batchSize":{"type":"integer"},"successful":{"type":"integer"},"failed":{"type":"integer"},)~"
        R"~("results":{"type":"array","items":{"type":"object","properties":{"index":{"type":"integer"},)~"
        R"~("tool":{"type":"string"},"success":{"type":"boolean"},"output":{"type":"object"}},)~"
        R"~("required":["index","tool","success"]}},)~"
        R"~("errors":{"type":"array","items":{"type":"object","properties":{"index":{"type":"integer"},)~"
        R"~("tool":{"type":"string"},"errorCode":{"type":"string"},"error":{"type":"string"}},)~"
        R"~("required":["index","tool","error"]}}},)~"
        R"~("required":["success","partial","batchSize","successful","failed","results","errors"]})~");

    // Panel tools.
    add("new_frontpanel",
        "Create new frontpanel. Origin at bottom-left. " + warn +
            " Use get_presets({category:'materials'}) + get_material_colors + get_material_thicknesses first!",
        Input(
            R"~("name":{"type":"string","description":"Panel name"},)~"
            R"~("thickness":{"type":"number","minimum":0.5,"maximum":10,"description":"Thickness in mm"},)~"
            R"~("width":{"type":"number","minimum":1.0,"description":"Width in mm"},)~"
            R"~("height":{"type":"number","minimum":1.0,"description":"Height in mm"},)~"
            R"~("material":{"type":"integer","minimum":1,"default":1,"description":"Material ID from get_presets({category:'materials'})"},)~"
            R"~("matColor":{"type":"integer","minimum":1,"default":1,"description":"Material color ID from get_material_colors"})~",
            R"~("name","thickness","width","height")~"),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"name":{"type":"string"},)~"
        R"~("width":{"type":"number"},"height":{"type":"number"},"thickness":{"type":"number"},)~"
        R"~("material":{"type":"integer"},"matColor":{"type":"integer"}},"required":["success","name","width","height"]})~");

    add("get_state",
        warn + " CALL FIRST! Get current frontpanel state (elements, names, positions). Shows what exists before "
               "modifications. NOT usable in batch",
        noInput,
        R"~({"type":"object","properties":{"doc":{"type":"string"},"units":{"type":"string"},"name":{"type":"string"},)~"
        R"~("width":{"type":"number"},"height":{"type":"number"},"thickness":{"type":"number"},)~"
        R"~("material":{"type":"integer"},"materialColor":{"type":"integer"},)~"
        R"~("origin":{"type":"array","items":{"type":"number"}},"isModified":{"type":"boolean"},)~"
        R"~("elements":{"type":"array","items":{"type":"object","properties":{"name":{"type":"string"},)~"
        R"~("id":{"type":"string"},"type":{"type":"string"},"x":{"type":"number"},"y":{"type":"number"},)~"
        R"~("width":{"type":"number"},"height":{"type":"number"},"angle":{"type":"number"},)~"
        R"~("reverseSide":{"type":"boolean"},"helpElement":{"type":"boolean"},"color":{"type":["integer","null"]},)~"
        R"~("tool":{"type":["integer","null"]},"isAutoTool":{"type":["boolean","null"]},)~"
        R"~("extInfo":{"type":["string","null"]},)~" +
            box +
            R"~(,"specific":{"type":"object"}},"required":["name","id","type","x","y"]}}},)~"
            R"~("required":["doc","name","width","height","elements"]})~");

    add("update_panel",
        "Update panel properties. All fields are optional; only the provided keys change. Covers width, height, "
        "thickness, origin[x,y], cornerRadii (1 or 4 values), material/matColor (use "
        "get_presets({category:'materials'}) first), remark (Sonderwunsch-Text an Fertigung), the border engraving "
        "(filledIn XOR printed: both set the SAME border-engraving state), the customerMat and grid flags and "
        "edgeMachining. Use this for ANY panel-level change instead of separate setters.",
        Input(
            R"~("width":{"type":"number","minimum":1,"description":"Width in mm"},)~"
            R"~("height":{"type":"number","minimum":1,"description":"Height in mm"},)~"
            R"~("thickness":{"type":"number","minimum":0.5,"maximum":10,"description":"Thickness in mm"},)~"
            R"~("origin":{"type":"array","items":{"type":"number"},"minItems":2,"maxItems":2,"description":"[x,y]"},)~"
            R"~("cornerRadii":{"type":"array","items":{"type":"number","minimum":0},"minItems":1,"maxItems":4,)~"
            R"~("description":"1 value = all corners; 4 values = [topLeft,topRight,bottomRight,bottomLeft]"},)~"
            R"~("material":{"type":"integer","minimum":1,"description":"Material ID from get_presets({category:'materials'})"},)~"
            R"~("matColor":{"type":"integer","minimum":1,"description":"Material color ID from get_material_colors"},)~"
            R"~("remark":{"type":"string","description":"Panel remark, used for special requests sent to production"},)~"
            R"~("filledIn":{"type":"boolean","description":"Border engraving = infill; mutually exclusive with printed (both set the same border-engraving state); false switches the border to mill-only"},)~"
            R"~("printed":{"type":"boolean","description":"Border engraving = printed; mutually exclusive with filledIn; false switches to mill-only"},)~"
            R"~("customerMat":{"type":"boolean","description":"Customer-supplied material"},)~"
            R"~("grid":{"type":"boolean","description":"Display grid (user interface)"},)~"
            R"~("edgeMachining":{"type":"object","properties":{"frontShape":{"type":"number"},)~"
            R"~("frontDepth":{"type":"number"},"rearShape":{"type":"number"},"rearDepth":{"type":"number"}},)~"
            R"~("required":["frontShape","frontDepth","rearShape","rearDepth"],"description":"Bevel or chamfer of the edge"})~",
            string()),
        R"~({"type":"object","properties":{"updated":{"type":"object","properties":{"width":{"type":"number"},)~"
        R"~("height":{"type":"number"},"thickness":{"type":"number"},"origin":{"type":"array","items":{"type":"number"}},)~"
        R"~("material":{"type":"integer"},"matColor":{"type":"integer"},"remark":{"type":"string"},)~"
        R"~("filledIn":{"type":"boolean"},"printed":{"type":"boolean"},"customerMat":{"type":"boolean"},)~"
        R"~("changed":{"type":"array","items":{"type":"string"},"description":"The fields this call changed"}}}},)~"
        R"~("required":["updated"]})~");

    add("has_frontpanel", "Check if frontpanel open", noInput,
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"has_frontpanel":{"type":"boolean"}},)~"
        R"~("required":["success","has_frontpanel"]})~");

    add("check_panel",
        "Run the validation of the current panel and return the active warnings and errors. Use it to verify that "
        "a series of edits introduced no manufacturing-rule violations (hole-too-close-to-edge, missing tool, "
        "material mismatch, etc). Write tools already attach a 'diagnostics' field to their replies, so this tool "
        "is for explicit re-checks or to see info-severity hints.",
        R"~({"type":"object","properties":{"minSeverity":{"type":"string","enum":["info","warning","error","critical"],)~"
        R"~("default":"warning","description":"Diagnostics strictly below this severity are dropped"}},)~"
        R"~("additionalProperties":false})~",
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"diagnostics":{"type":"array","items":)~"
        R"~({"type":"object","properties":{"severity":{"type":"string"},"message":{"type":"string"},)~"
        R"~("elementIds":{"type":"array","items":{"type":"string"}},)~"
        R"~("elementName":{"type":"string","description":"User-facing name of the first id, e.g. 'dh_032F'; the display name when the id cannot be resolved"},)~"
        R"~("displayName":{"type":"string","description":"Localised type label such as 'D-Bohrung', only when it differs from elementName"}},)~"
        R"~("required":["severity","message","elementIds"]}}},"required":["success","diagnostics"]})~");

    add("save_frontpanel", "Save panel to file",
        Input(R"~("filename":{"type":"string","description":"Panel file path, ending in .plw"},)~"
              R"~("overwrite":{"type":"boolean","description":"Replace an existing file"})~",
              R"~("filename")~"),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"filename":{"type":"string"}},)~"
        R"~("required":["success","filename"]})~");

    add("set_frontpanel_rectangular", "Make panel rectangular", noInput, successOnly);
    add("set_frontpanel_elliptical", "Make panel elliptical", noInput, successOnly);

    // Selection and element operations.
    add("set_element_flags",
        "Set element-level flags that apply to ANY element type: helpElement (Hilfselement - visible in the editor, "
        "excluded from production), reverseSide (flip to the back side), tool (cutter number or 'auto'), extInfo "
        "(external manufacturing info string), customProperty (an arbitrary named string property). All fields are "
        "optional; only the provided keys change.",
        OnElement(
            R"~("helpElement":{"type":"boolean","description":"Help element: visible in the editor, excluded from production"},)~"
            R"~("reverseSide":{"type":"boolean","description":"true = reverse side, false = front side; not supported for engraving-only elements (Line, Rectangle, Ellipse, Text, HpglEngraving), which throw 'Element cannot be placed on reverse side'"},)~"
            R"~("tool":{"oneOf":[{"type":"integer","minimum":0},{"type":"string","enum":["auto"]}],"description":"Tool number, or 'auto' for automatic cutter selection"},)~"
            R"~("extInfo":{"type":"string","description":"External info, manufacturing hints"},)~"
            R"~("customProperty":{"type":"object","properties":{"name":{"type":"string"},"value":{"type":"string"}},)~"
            R"~("required":["name","value"],"description":"An arbitrary named string property"})~"),
        Success(
            "updated",
            Object(
                R"~("name":{"type":"string"},"id":{"type":"string"},"type":{"type":"string"},)~"
                R"~("helpElement":{"type":"boolean"},"reverseSide":{"type":"boolean"},)~"
                R"~("tool":{"type":["integer","null"]},"isAutoTool":{"type":["boolean","null"]},)~"
                R"~("extInfo":{"type":["string","null"],"description":"null when the element type has no ExtInfo"},)~"
                R"~("changed":{"type":"array","items":{"type":"string"}})~",
                R"~("name","id","type")~")));

    add("select_elements",
        "Add elements to the current selection, either by a list of element names/IDs OR by a bounding box "
        "[x1,y1,x2,y2]. mode='replace' (default): clear selection first. mode='add': extend existing selection.",
        R"~({"type":"object","properties":{"elements":{"type":"array","items":{"type":"string"},"minItems":1,)~"
        R"~("description":"Element names or IDs"},)~"
        R"~("box":{"type":"array","items":{"type":"number"},"minItems":4,"maxItems":4,"description":"[x1,y1,x2,y2]: selects all elements inside"},)~"
        R"~("mode":{"type":"string","enum":["replace","add"],"default":"replace"}},)~"
        R"~("oneOf":[{"required":["elements"]},{"required":["box"]}],"additionalProperties":false})~",
        selectionReply);

    add("clear_selection", "Unselect all elements.", noInput, successOnly);
    add("get_selection", "Return currently selected elements as a list of {name, id, type}.", noInput, selectionReply);

    add("find_element",
        "Find element by name or id (fail-soft: returns {found:false} when no match, never throws \xE2\x80\x94 use "
        "as existence probe)",
        OnElement(),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"found":{"type":"boolean"},)~"
        R"~("lookupKey":{"type":"string"},"element":{"type":"object","properties":{"name":{"type":"string"},)~"
        R"~("id":{"type":"string"},"type":{"type":"string"},"x":{"type":"number"},"y":{"type":"number"}},)~"
        R"~("required":["name","id","type"]}},"required":["success","found"]})~");

    add("remove_element", "Remove element", OnElement(),
        Success("removed", Object(R"~("name":{"type":"string"},"id":{"type":"string"},)~"
                                  R"~("x":{"type":"number"},"y":{"type":"number"})~",
                                  R"~("name","id")~")));

    add("move_element", "Move element to new x,y position (center for most types)",
        OnElement(R"~("x":{"type":"number","description":"New X position (center for most types)"},)~"
                  R"~("y":{"type":"number","description":"New Y position (center for most types)"})~",
                  R"~("x","y")~"),
        Success("moved", Object(R"~("name":{"type":"string"},"id":{"type":"string"},"newX":{"type":"number"},)~"
                                R"~("newY":{"type":"number"},"width":{"type":"number"},"height":{"type":"number"},)~" +
                                    box,
                                R"~("name","id","newX","newY")~")));

    add("set_element_name", "Set element name",
        OnElement(R"~("newName":{"type":"string","description":"New element name"})~", R"~("newName")~"),
        Success("updated", Object(R"~("oldName":{"type":"string"},"newName":{"type":"string"},"id":{"type":"string"},)~"
                                  R"~("x":{"type":"number"},"y":{"type":"number"})~",
                                  R"~("oldName","newName","id")~")));

    add("ungroup_element", "Ungroup element group", OnElement(),
        Success("ungrouped", Object(R"~("name":{"type":"string"},"id":{"type":"string"})~", R"~("name","id")~")));

    add("group_elements", "Group multiple elements into a new group",
        Input(
            R"~("elements":{"type":"array","items":{"type":"string"},"minItems":1,"description":"Element names or IDs"},)~"
            R"~("name":{"type":"string","description":"Group name"})~",
            R"~("elements")~"),
        Success("grouped", Object(R"~("name":{"type":"string"},"id":{"type":"string"},"count":{"type":"integer"})~",
                                  R"~("name","id","count")~")));

    add("get_element_type", "Get element type", OnElement(),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"type":{"type":"string"}},)~"
        R"~("required":["success","type"]})~");

    add("resize_element", "Resize element",
        OnElement(R"~("width":{"type":"number","minimum":1,"description":"New width in mm"},)~"
                  R"~("height":{"type":"number","minimum":1,"description":"New height in mm"})~",
                  R"~("width","height")~"),
        Success("resized", Object(R"~("name":{"type":"string"},"id":{"type":"string"},)~"
                                  R"~("new_width":{"type":"number"},"new_height":{"type":"number"},)~" +
                                      box,
                                  R"~("name","id")~")));

    add("rescale_element", "Scale element by factor",
        OnElement(R"~("factor":{"type":"number","minimum":0.1,"description":"Scale factor"})~", R"~("factor")~"),
        Success("rescaled", Object(R"~("name":{"type":"string"},"id":{"type":"string"},"factor":{"type":"number"},)~"
                                   R"~("width":{"type":"number"},"height":{"type":"number"},)~" +
                                       box,
                                   R"~("name","id","factor")~")));

    add("mirror_element", "Mirror element on axis",
        OnElement(R"~("axis":{"type":"string","enum":["x","y"],"description":"Mirror axis"})~", R"~("axis")~"),
        Success("mirrored",
                Object(R"~("name":{"type":"string"},"id":{"type":"string"},"axis":{"type":"string"},)~" + box,
                       R"~("name","id","axis")~")));

    const string angle = R"~("angle":{"type":"number","description":"Angle in degrees"})~";
    add("set_element_angle", "Set element angle", OnElement(angle, R"~("angle")~"),
        Success("angle_set",
                Object(R"~("name":{"type":"string"},"id":{"type":"string"},"new_angle":{"type":"number"},)~" + box,
                       R"~("name","id","new_angle")~")));
    add("rotate_element", "Rotate element by angle", OnElement(angle, R"~("angle")~"),
        Success("rotated",
                Object(R"~("name":{"type":"string"},"id":{"type":"string"},"newAngle":{"type":"number"},)~" + box,
                       R"~("name","id","newAngle")~")));

    add("duplicate_element",
        "Duplicate element. If new_x/new_y are omitted, the clone is placed at original_position + (10,10) offset. "
        "The clone is renamed to 'dup_<original>'.",
        OnElement(R"~("new_x":{"type":"number","description":"X position of the copy"},)~"
                  R"~("new_y":{"type":"number","description":"Y position of the copy"})~"),
        Success("duplicated",
                Object(R"~("new_name":{"type":"string"},"new_id":{"type":"string"},"new_x":{"type":"number"},)~"
                       R"~("new_y":{"type":"number"},"width":{"type":"number"},"height":{"type":"number"},)~" +
                           box,
                       R"~("new_name","new_id")~")));

    add("get_element_bounding_box", "Get element bounding box (size), helpfull for arranging elements", OnElement(),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"bounding_box":{"type":"array",)~"
        R"~("items":{"type":"number"},"minItems":4,"maxItems":4}},"required":["success","bounding_box"]})~");

    // Preset queries.
    add("get_presets",
        warn + " CALL BEFORE referencing preset values! Returns the list of presets of one category. Use "
               "category=\"materials\" before new_frontpanel/update_panel, \"infill_colors\" before set_infill_color "
               "and the engraving and scale color fields (IDs vary - 6038 may not be green!), \"threading\" or "
               "\"countersink\" before update_drillhole, \"press_nut_types\" before add_press_nut/update_press_nut, "
               "\"fonts\" before setting the 'font' field on add_text/update_text. The item shape depends on the "
               "category (materials -> {nr,name,...}, fonts -> {id,displayName,isDefault}, threading/countersink -> "
               "{category,name,qualifiedName,...}); the qualifiedName, like \"Metric-M5\", is what "
               "update_drillhole.threading/countersink takes.",
        Input(
            R"~("category":{"type":"string","enum":["materials","infill_colors","threading","countersink","press_nut_types","fonts"],)~"
            R"~("description":"materials = panel base materials; infill_colors = engraving and scale colors; threading = drill thread presets such as Metric-M5, UNC-1/4-20; countersink = drill countersink presets such as DIN74A-M5; press_nut_types = press-nut IDs such as PN30, PN40, PNC6; fonts = text-engraving font IDs"})~",
            R"~("category")~"),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"presets":{"type":"array","items":{"type":"object"}}},)~"
        R"~("required":["success","presets"]})~");

    add("get_material_colors",
        "Get colors for specific material (drilldown after get_presets({category:\"materials\"}))",
        Input(R"~("materialNr":{"type":"integer","minimum":1,"description":"Material ID"})~", R"~("materialNr")~"),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"materialNr":{"type":"integer"},)~"
        R"~("colors":{"type":"array","items":{"type":"object"}}},"required":["success","materialNr","colors"]})~");

    add("get_material_thicknesses", "Get thicknesses for material+color (drilldown after get_material_colors)",
        Input(R"~("materialNr":{"type":"integer","minimum":1,"description":"Material ID"},)~"
              R"~("colorNr":{"type":"integer","minimum":1,"description":"Material color ID"})~",
              R"~("materialNr","colorNr")~"),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"materialNr":{"type":"integer"},)~"
        R"~("colorNr":{"type":"integer"},"thicknesses":{"type":"array","items":{"type":"object","properties":)~"
        R"~({"thickness":{"type":"number"},"maxL1":{"type":"number"},"maxL2":{"type":"number"}},"required":["thickness"]}}},)~"
        R"~("required":["success","materialNr","colorNr","thicknesses"]})~");

    // Scale tools.
    const string linear =
        R"~("x":{"type":"number","description":"Anchor X = START of the baseline"},)~"
        R"~("y":{"type":"number","description":"Anchor Y = START of the baseline"},)~"
        R"~("length":{"type":"number","minimum":0.1,"default":30,"description":"Baseline length from the anchor to the other end in mm"},)~"
        R"~("direction":{"type":"string","enum":["right","up","left","down"],"default":"right","description":"Direction in which the baseline runs from the anchor: right = +X, up = +Y, left = -X, down = -Y; ticks point 90 degrees counter-clockwise from the direction of travel (right gives ticks up, up gives ticks left)"},)~"
        R"~("flipTicks":{"type":"boolean","default":false,"description":"Mirror ticks and labels to the other side of the baseline"},)~" +
        WithBaseline(
            ScaleCommon("Rotate labels to the baseline's orientation (only meaningful for up, down and left)"),
            R"~("baseline":{"type":"boolean","default":true,"description":"Draw the line connecting the tick bases"},)~"
            R"~("baselineRange":{"type":"array","items":{"type":"number"},"minItems":2,"maxItems":2,"description":"[start,end] in mm along the baseline; default [0,length]"},)~");
    add("add_scale_linear",
        "Create a linear measurement scale (baseline, ticks and optional labels). The anchor x,y is the START of the "
        "baseline (NOT the bbox center). 'direction' selects one of four cardinal orientations and 'flipTicks' "
        "mirrors the ticks to the other side. Explicit 'tickValues' or 'labels' arrays override the default "
        "arithmetic progression tickStartValue+tickIncrementValue. Use created.boundingBox for alignment: labels "
        "enlarge it beyond 'length'. get_tool_guide({topic:'scale'}) holds the precision layout rules.",
        Input(linear, R"~("x","y")~"), scaleReply);

    const string round =
        R"~("x":{"type":"number","description":"Circle center X (the anchor)"},)~"
        R"~("y":{"type":"number","description":"Circle center Y (the anchor)"},)~"
        R"~("radius":{"type":"number","minimum":0.1,"default":20,"description":"Ticks sit on this radius (mm)"},)~"
        R"~("startAngle":{"type":"number","default":0,"description":"Degrees: 0 = left (West), increasing CLOCKWISE, 90 = up, 180 = right, 270 = down"},)~"
        R"~("endAngle":{"type":"number","default":180,"description":"The arc sweeps clockwise from start to end when end > start; |end-start| = 360 gives a full circle"},)~"
        R"~("tickSide":{"type":"string","enum":["outer","inner"],"default":"outer","description":"Ticks and labels point outward from the radius or inward toward the center"},)~" +
        WithBaseline(
            ScaleCommon("Rotate labels tangentially to follow the arc"),
            R"~("baseline":{"type":"boolean","default":true,"description":"Draw the arc connecting the tick bases"},)~"
            R"~("baselineRange":{"type":"array","items":{"type":"number"},"minItems":2,"maxItems":2,"description":"[startDeg,endDeg] absolute angles; [0,90] runs clockwise from West to North, [90,0] the same arc counter-clockwise; default [startAngle,endAngle]"},)~");
    add("add_scale_round",
        "Create an arc or circular measurement scale around the center x,y at the given radius. The anchor x,y is "
        "the CIRCLE CENTER. Ticks sit on the radius and point outward by default ('tickSide':'inner' flips them "
        "inward); |endAngle-startAngle|=360 gives a full circle. 'tickValues' or 'labels' give non-arithmetic "
        "labels; 'rotateText' gives tangential labels. Use created.boundingBox for alignment.",
        Input(round, R"~("x","y")~"), scaleReply);

    // Other tools.
    add("undo_redo",
        "Undo/Redo operations. Negative steps=undo, Positive steps=redo. Default: 1 (undo). Ex: -3 undoes 3, "
        "+2 redoes 2.",
        Input(
            R"~("steps":{"type":"integer","default":-1,"description":"Negative = undo, positive = redo; -3 undoes 3 steps, +2 redoes 2"})~",
            string()),
        R"~({"type":"object","properties":{"success":{"type":"boolean"},"operation":{"type":"string","enum":["undo","redo","none"]},)~"
        R"~("steps":{"type":"integer"}},"required":["success","operation","steps"]})~");

    add("search_documentation",
        "ALWAYS use this tool FIRST when the user asks ANY question about Platewright features, UI or workflows, "
        "including questions about 'how to', 'where to click', 'what to do', 'wie mache ich', 'was muss ich' and "
        "the like. Supports de, en and fr. Search the Platewright docs before answering. IMPORTANT: if the question "
        "is vague ('das Ding'), ask for clarification BEFORE calling. Use specific keywords such as 'Bohrung', "
        "'Gravur', 'Druckgrafik'; 2-4 keywords are optimal. Return the specific documentation URL for reference.",
        Input(
            R"~("query":{"type":"string","description":"Search keywords, specific feature names; 2-4 keywords optimal"},)~"
            R"~("language":{"type":"string","enum":["de","en","fr"],"description":"Optional language filter; leave out to search all languages"},)~"
            R"~("max_results":{"type":"integer","minimum":1,"maximum":10,"default":5})~",
            R"~("query")~"),
        R"~({"type":"object","properties":{"query":{"type":"string"},"result_count":{"type":"integer"},)~"
        R"~("results":{"type":"array","items":{"type":"object","properties":{"title":{"type":"string"},)~"
        R"~("section":{"type":"string"},"content":{"type":"string"},"url":{"type":"string"},)~"
        R"~("language":{"type":"string"},"breadcrumb":{"type":"string"},"relevance_score":{"type":"number"}},)~"
        R"~("required":["title","url"]}}},"required":["query","result_count","results"]})~");

    return entries;
}

} // namespace

const ToolEntry* FindPanelToolEntry(std::string_view name)
{
    static const std::map<std::string_view, ToolEntry> entries = MakeEntries();
    return SchemaBlocks::FindEntry(entries, name);
}

} // namespace Scripting::MCP
