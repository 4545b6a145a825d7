/*
 * Builds the descriptions and JSON schemas of the tools that create, read and change panel
 * elements, and looks one up by its name. The schemas are glued together from text: small helpers
 * and constants supply the recurring properties, Input, Object and Success wrap them, and
 * MakeEntries stores the finished pair of schemas for each tool in one map. That map is built on
 * the first lookup and only read afterwards. Since the pieces are plain text, the commas between
 * them must fit, and each helper has its own rule for who writes them. No call is checked against
 * a schema here; the code only supplies the texts.
 */
#include "Scripting/Tools/ElementToolEntries.h"

#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/Tools/ToolSchemaBlocks.h"

#include <map>

namespace Scripting::MCP {

namespace {

using std::string;
using namespace SchemaBlocks;

// Gives the refPoint property without a comma on either side, so the caller writes the one that
// follows. The add tools pass true and announce 4 (center) as the default; the update tools pass
// false, so their schema names no value for a refPoint that is left out.
string RefPoint(bool withDefault)
{
    // The explicit string is needed: without it the first + would try to add two character
    // pointers, which does not compile.
    return string(R"~("refPoint":{"type":"integer","minimum":0,"maximum":4,)~") +
           (withDefault ? "\"default\":4," : "") +
           R"~("description":"Anchor point of the graphic: 0 lower-left, 1 upper-left, 2 lower-right, 3 upper-right, 4 center"})~";
}

// The schema of one path segment, shared by both drawing tools through Segments. Only type is
// required, so {"type":"finish"} fits without coordinates, and which coordinates belong to which
// type stands only in the descriptions. The raw strings use the delimiter ~ because texts such as
// "(arcToMP only)" are followed by a quote, and that pair of characters would end a raw string
// without a delimiter.
const string segmentItem =
    R"~({"type":"object","properties":{)~"
    R"~("type":{"type":"string","enum":["start","lineTo","arcToMP","bezier2To","bezier3To","finish"],"description":"Segment type"},)~"
    R"~("x":{"type":"number","description":"End point X (relative to the element origin)"},)~"
    R"~("y":{"type":"number","description":"End point Y (relative to the element origin)"},)~"
    R"~("mx":{"type":"number","description":"Arc center X (arcToMP only)"},)~"
    R"~("my":{"type":"number","description":"Arc center Y (arcToMP only)"},)~"
    R"~("dir":{"type":"integer","minimum":0,"maximum":1,"default":0,"description":"Arc direction: 0 = CCW, 1 = CW (arcToMP only)"},)~"
    R"~("cx1":{"type":"number","description":"Control point 1 X (bezier2To, bezier3To)"},)~"
    R"~("cy1":{"type":"number","description":"Control point 1 Y (bezier2To, bezier3To)"},)~"
    R"~("cx2":{"type":"number","description":"Control point 2 X (bezier3To only)"},)~"
    R"~("cy2":{"type":"number","description":"Control point 2 Y (bezier3To only)"})~"
    R"~(},"required":["type"]})~";

// Gives the segments property without a comma on either side. add_dxf_contour_draw puts it among
// its own properties, add_hpgl_draw inside the item of each path, so a change here reaches both
// tools.
string Segments()
{
    // The three items are the shortest path there can be: start, one drawing segment, finish. The
    // schema checks the number and the type names only; that start comes first and finish last is
    // said in the description alone.
    return R"~("segments":{"type":"array","minItems":3,"items":)~" + segmentItem +
           R"~(,"description":"Path segments; must start with 'start' and end with 'finish'; coordinates relative to the element origin"})~";
}

// The created element: type, name, id, x, y required, then the middle
// properties, then the bounding box.
string Created(const string& middle)
{
    // The text before middle already ends in a comma and box comes last without one. So middle
    // must be empty or end in a comma itself: "length":{...}, fits, while the same text without
    // its last comma would run into box and make the schema unreadable as JSON.
    return Success("created", Object(R"~("type":{"type":"string"},"name":{"type":"string"},"id":{"type":"string"},)~"
                                     R"~("x":{"type":"number"},"y":{"type":"number"},)~" +
                                         middle + box,
                                     R"~("type","name","id","x","y")~"));
}

// The reply of the add tools that report a size but no angle. Width and height are described but
// not required, because Created requires only type, name, id, x and y.
const string createdShape = Created(R"~("width":{"type":"number"},"height":{"type":"number"},)~");
// Differs from createdShape by the angle alone, which is not required either, so a reply without
// an angle still fits this schema.
const string createdShapeWithAngle =
    Created(R"~("width":{"type":"number"},"height":{"type":"number"},"angle":{"type":"number"},)~");

// The one reply schema of all the update tools below; a property added here appears in each of
// them. Box stands in the middle this time, so the text after it has to begin with a comma. Only
// name, id and type are required, and whatever is special to one element type goes into the open
// object specific.
const string updatedShape = Success(
    "updated",
    Object(R"~("name":{"type":"string"},"id":{"type":"string"},"type":{"type":"string"},)~"
           R"~("x":{"type":"number"},"y":{"type":"number"},"width":{"type":"number"},"height":{"type":"number"},)~" +
               box +
               R"~(,"changed":{"type":"array","items":{"type":"string"}},)~"
               R"~("specific":{"type":"object","description":"Type-specific current properties"})~",
           R"~("name","id","type")~"));

// An update tool: the element first, then its own properties.
string Update(const string& properties, const string& more = string())
{
    // The comma between element and the other properties is written here and only when there are
    // others, so properties must neither begin nor end with one. Only element is required, which
    // leaves each property of an update tool optional. The text in more goes to Input as its third
    // argument and brings its own leading comma, as update_drillhole shows.
    return Input(element + (properties.empty() ? string() : "," + properties), R"~("element")~", more);
}

// Runs once, for the static map in FindElementToolEntry. It reads the constants above, so they
// must have been initialised before the first lookup.
std::map<std::string_view, ToolEntry> MakeEntries()
{
    std::map<std::string_view, ToolEntry> entries;
    // The map keeps only a view of the name, so the characters must outlive the map; the string
    // literals passed below do. Adding a name a second time would silently replace the first
    // entry.
    const auto add = [&entries](std::string_view name, string description, const string& input, const string& success) {
        // Both schemas are parsed and rewritten here, which drops the traces of how they were put
        // together. A text that is not valid JSON is stored as it was written, so a misplaced
        // comma does not stop the build of the map but shows up in the stored schema.
        entries[name] = ToolEntry{std::move(description), CompactSchemaText(input), CompactSchemaText(success)};
    };

    // The reply is spelled out instead of using createdShape because a hole reports its diameter,
    // depth and isBlindHole in place of width and height. Depth is optional in the call and may be
    // 0, which means a through hole, so its minimum is 0 while the diameter starts at 1.
    add("add_drill_hole", "Add round drill hole. x,y = center position",
        Input(R"~("x":{"type":"number","description":"X position (center) in mm"},)~"
              R"~("y":{"type":"number","description":"Y position (center) in mm"},)~"
              R"~("diameter":{"type":"number","minimum":1,"description":"Hole diameter in mm"},)~"
              R"~("depth":{"type":"number","minimum":0,"description":"Drill depth in mm (0 = through hole)"})~",
              R"~("x","y","diameter")~"),
        Success("created", Object(R"~("type":{"type":"string"},"name":{"type":"string"},"id":{"type":"string"},)~"
                                  R"~("x":{"type":"number"},"y":{"type":"number"},"diameter":{"type":"number"},)~"
                                  R"~("depth":{"type":"number"},"isBlindHole":{"type":"boolean"},)~" +
                                      box,
                                  R"~("type","name","id","x","y","diameter")~")));

    // The only tool here that passes extra schema text to Update, for conditions between its
    // properties. In the description a blank must follow the escaped bytes: a hexadecimal escape
    // takes in all hexadecimal digits after it, so the C of "Call" would become part of the last
    // one. The four numbers of countersinkParams are required together, so a partial set does not
    // fit the schema.
    add("update_drillhole",
        "Modify a drill hole. All fields optional - only the provided ones are changed. diameter, depth and "
        "blindDepth set the basic geometry (blindDepth converts it to a blind hole). countersink takes a preset name "
        "like 'DIN74A-M5', or countersinkParams={coneDiameter,drillDiameter,sinkDepth,coneAngle} sets custom values "
        "(countersink and countersinkParams are mutually exclusive). threading takes a preset like 'Metric-M5', pitch "
        "sets the thread pitch. \xE2\x9A\xA0\xEF\xB8\x8F Call get_presets({category:'countersink'}) or "
        "get_presets({category:'threading'}) first for valid names!",
        Update(
            R"~("diameter":{"type":"number","minimum":1,"description":"Hole diameter in mm"},)~"
            R"~("depth":{"type":"number","minimum":0,"description":"Drill depth in mm (0 = through hole)"},)~"
            R"~("blindDepth":{"type":"number","minimum":0.1,"description":"Convert to a blind hole with this depth in mm (alternative to depth)"},)~"
            R"~("countersink":{"type":"string","description":"Countersink preset name like 'DIN74A-M5'; mutually exclusive with countersinkParams"},)~"
            R"~("countersinkParams":{"type":"object","properties":{)~"
            R"~("coneDiameter":{"type":"number","minimum":0.1},"drillDiameter":{"type":"number","minimum":0.1},)~"
            R"~("sinkDepth":{"type":"number","minimum":0},"coneAngle":{"type":"number","minimum":0.1,"maximum":180}},)~"
            R"~("required":["coneDiameter","drillDiameter","sinkDepth","coneAngle"],"description":"Explicit countersink parameters"},)~"
            R"~("threading":{"type":"string","description":"Threading preset name like 'Metric-M5', 'UNC-1/4-20'"},)~"
            R"~("pitch":{"type":"number","minimum":0.01,"description":"Thread pitch in mm (only after threading is set)"})~",
            // Any two of countersink, countersinkParams and threading
            // are refused together.
            R"~(,"allOf":[{"not":{"allOf":[{"required":["countersink"]},{"required":["countersinkParams"]}]}},)~"
            R"~({"not":{"allOf":[{"required":["threading"]},{"required":["countersink"]}]}},)~"
            R"~({"not":{"allOf":[{"required":["threading"]},{"required":["countersinkParams"]}]}}])~"),
        updatedShape);

    // Update with no properties gives an input that takes element and nothing else, which suits a
    // tool that only reads. Color, tool and isAutoTool allow null beside their own type, so the
    // reply can name them even when the element has no such value; isAutoTool is null whenever
    // tool is. Box is followed by specific, hence the comma at the start of that text.
    add("get_element",
        "Return all properties of an element (polymorphic - works for any type). Output: {name, id, type, x, y, "
        "width, height, angle, color, helpElement, reverseSide, tool, boundingBox, specific:{...type-specific...}}",
        Update(string()),
        Success(
            "element",
            Object(
                R"~("name":{"type":"string"},"id":{"type":"string"},"type":{"type":"string"},)~"
                R"~("x":{"type":"number"},"y":{"type":"number"},"width":{"type":"number"},"height":{"type":"number"},"angle":{"type":"number"},)~"
                R"~("color":{"type":["integer","null"],"description":"Infill or engraving color id; null when the type has no color or none is set"},)~"
                R"~("helpElement":{"type":"boolean"},"reverseSide":{"type":"boolean"},)~"
                R"~("tool":{"type":["integer","null"],"description":"Tool id; null when no specific tool is assigned"},)~"
                R"~("isAutoTool":{"type":["boolean","null"],"description":"True when the tool was chosen automatically; null when tool is null"},)~" +
                    box +
                    R"~(,"specific":{"type":"object","description":"Type-specific properties; the keys depend on the element type"})~",
                R"~("name","id","type")~")));

    // The schema does not tie width and height to the shape: a call with shape 'single' and a
    // height fits it, and only the description says which value matters for which shape. The three
    // shape names are the same as in add_dhole and must stay so, or a shape could be created that
    // cannot be named here.
    add("update_dhole",
        "Modify a D-hole (Flachseiten-Bohrung). shape = 'single' (1 flat), 'double' (2 parallel flats), 'quadruple' "
        "(4 flats = rect w/ rounded corners). width relevant for double/quadruple, height relevant for quadruple.",
        Update(
            R"~("shape":{"type":"string","enum":["single","double","quadruple"],"description":"Flat-side configuration"},)~"
            R"~("diameter":{"type":"number","minimum":1,"description":"Hole diameter in mm"},)~"
            R"~("width":{"type":"number","minimum":1,"description":"Flat-side width in mm (relevant for double and quadruple)"},)~"
            R"~("height":{"type":"number","minimum":1,"description":"Height in mm (relevant for quadruple)"})~"),
        updatedShape);

    // The names of both alignments match those of add_text. Font, incline, lineSpacing and
    // scalingX can be set here only, as add_text has no such properties. The font is a plain text
    // in the schema, so a wrong ID is not caught by it, and the description sends the caller to
    // get_presets first.
    add("update_text",
        "Modify a text engraving. text=content, size=mm, font=ID (call get_presets({category:'fonts'}) first for "
        "valid IDs), alignment=left/center/right, vAlignment=baseline/center, incline=italic angle, "
        "lineSpacing=factor, scalingX=horiz stretch. All fields optional.",
        Update(
            R"~("text":{"type":"string","description":"Text content"},)~"
            R"~("size":{"type":"number","minimum":0.1,"description":"Text size in mm"},)~"
            R"~("font":{"type":"string","description":"Font ID, valid IDs from get_presets({category:'fonts'}), for example 'CentO'"},)~"
            R"~("alignment":{"type":"string","enum":["left","center","right"],"description":"Horizontal alignment"},)~"
            R"~("vAlignment":{"type":"string","enum":["baseline","center"],"description":"Vertical alignment"},)~"
            R"~("incline":{"type":"number","description":"Italic incline angle in degrees"},)~"
            R"~("lineSpacing":{"type":"number","minimum":0,"description":"Line spacing factor (1.0 = normal)"},)~"
            R"~("scalingX":{"type":"number","minimum":0.1,"description":"Horizontal scaling factor (1.0 = normal)"})~"),
        updatedShape);

    // Equal minItems and maxItems fix the array at two numbers, left and right: [5,5] fits, [5]
    // and [5,5,5] do not. [0,0] is the way back to a plain rectangle.
    add("update_recthole",
        "Modify a rectangular hole. cornerRadius in mm, trapezoidAngles=[left,right] for trapezoidal shape.",
        Update(
            R"~("cornerRadius":{"type":"number","minimum":0,"description":"Corner radius in mm"},)~"
            R"~("trapezoidAngles":{"type":"array","items":{"type":"number"},"minItems":2,"maxItems":2,"description":"Angles [left, right] in degrees; [0,0] for a normal rectangle"})~"),
        updatedShape);

    // The minimum values here include the bound itself, so an innerRadius of 0.1 or an arcLength
    // of 1 fits. add_curved_slot uses exclusive bounds with the same numbers and takes neither.
    add("update_curved_slot", "Modify a curved slot. innerRadius, width, arcLength (degrees), cornerRadius in mm.",
        Update(R"~("innerRadius":{"type":"number","minimum":0.1,"description":"Inner radius in mm"},)~"
               R"~("width":{"type":"number","minimum":1,"description":"Slot width in mm"},)~"
               R"~("arcLength":{"type":"number","minimum":1,"maximum":360,"description":"Arc length in degrees"},)~"
               R"~("cornerRadius":{"type":"number","minimum":0.5,"description":"Corner radius in mm"})~"),
        updatedShape);

    // There is no cavityType here, because the variant is fixed when the cavity is created. The
    // parameters of all variants are listed side by side and the schema does not say which apply
    // to the element at hand; the descriptions name the variants instead. The outer size appears
    // only as diameter, not as width and height.
    add("update_cavity",
        "Modify a cavity (Planflaeche). depth/diameter for simple variants; "
        "widthInner/heightInner/offsetX/offsetY/diameterInner/radiusInner for *_in_* variants. Cavity shape is fixed "
        "at creation (add_cavity), only parameters can change.",
        Update(
            R"~("depth":{"type":"number","minimum":0.1,"description":"Cavity depth in mm"},)~"
            R"~("diameter":{"type":"number","minimum":0.1,"description":"Outer diameter in mm (circular variants)"},)~"
            R"~("cornerRadius":{"type":"number","minimum":0,"description":"Outer corner radius in mm (rectangular variants)"},)~"
            R"~("widthInner":{"type":"number","minimum":0.1,"description":"Inner width in mm (*_in_* variants)"},)~"
            R"~("heightInner":{"type":"number","minimum":0.1,"description":"Inner height in mm (*_in_* variants)"},)~"
            R"~("offsetX":{"type":"number","description":"Inner offset X in mm"},)~"
            R"~("offsetY":{"type":"number","description":"Inner offset Y in mm"},)~"
            R"~("diameterInner":{"type":"number","minimum":0.1,"description":"Inner diameter in mm (circle_in_* variants)"},)~"
            R"~("radiusInner":{"type":"number","minimum":0,"description":"Inner corner radius in mm (rect_in_rect)"})~"),
        updatedShape);

    // Changes the length, while add_line derives it from two end points. The smallest lineWidth of
    // 0.2 is the same in all the engraving tools here that have one and should be changed in all
    // of them together.
    add("update_line", "Modify a line engraving. length in mm, lineWidth for engraving width.",
        Update(R"~("length":{"type":"number","minimum":0.1,"description":"Line length in mm"},)~"
               R"~("lineWidth":{"type":"number","minimum":0.2,"description":"Engraving line width in mm"})~"),
        updatedShape);

    // Only stroke and corners are offered, so width, height and filled, which add_rectangle takes,
    // cannot be passed here.
    add("update_rectangle", "Modify a rectangle engraving. lineWidth, cornerRadius in mm.",
        Update(R"~("lineWidth":{"type":"number","minimum":0.2,"description":"Engraving line width in mm"},)~"
               R"~("cornerRadius":{"type":"number","minimum":0,"description":"Corner radius in mm"})~"),
        updatedShape);

    // A single property, so the text has no comma at all; Update writes the one after element. The
    // description points to the tools for the size, because a caller would otherwise look for
    // width and height here.
    add("update_ellipse",
        "Modify an ellipse engraving's stroke (lineWidth in mm). Note: ellipse SIZE is changed via resize_element "
        "(absolute width/height) or rescale_element (factor) - this tool only handles the engraving stroke.",
        Update(R"~("lineWidth":{"type":"number","minimum":0.2,"description":"Engraving line width in mm"})~"),
        updatedShape);

    // The type is an integer here, but add_bolt reports its boltType as a text like 'GU30'. That
    // text cannot be passed back as type, which is why the description warns about it. The
    // depthOffset has no minimum, so negative values fit the schema.
    add("update_bolt",
        "Modify a bolt/fastener. length, type=INTEGER index into the bolt-type table (NOT the string id like 'GU30' "
        "returned by get_state.specific.type - those are read-only for now). depthOffset in mm.",
        Update(R"~("length":{"type":"number","minimum":0,"description":"Bolt length in mm"},)~"
               R"~("type":{"type":"integer","description":"Bolt type (see get_bolt_types)"},)~"
               R"~("depthOffset":{"type":"number","description":"Depth offset in mm"})~"),
        updatedShape);

    // In contrast to update_bolt the type is the text ID itself, so the same 'PN30' serves here
    // and in add_press_nut.
    add("update_press_nut",
        "Modify a press nut. type = string ID like 'PN30' (use get_presets({category:'press_nut_types'})).",
        Update(R"~("type":{"type":"string","description":"Press nut type ID like 'PN30'"})~"), updatedShape);

    // RefPoint ends without a comma, so the text after it starts with one; the same holds in the
    // other tools that begin with it. None of the properties has a default, unlike in
    // add_graph_file, so the schema does not suggest that a crop left out is reset to 0.
    add("update_print_graphic",
        "Modify a print graphic (imported PDF/image). refPoint anchor, scaleX/scaleY, cropTop/Left/Right/Bottom in "
        "mm, mirror.",
        Update(RefPoint(false) +
               R"~(,"scaleX":{"type":"number","minimum":0.001,"description":"Horizontal scale factor"},)~"
               R"~("scaleY":{"type":"number","minimum":0.001,"description":"Vertical scale factor"},)~"
               R"~("cropTop":{"type":"number","minimum":0,"description":"Crop at the top in mm"},)~"
               R"~("cropLeft":{"type":"number","minimum":0,"description":"Crop at the left in mm"},)~"
               R"~("cropRight":{"type":"number","minimum":0,"description":"Crop at the right in mm"},)~"
               R"~("cropBottom":{"type":"number","minimum":0,"description":"Crop at the bottom in mm"},)~"
               R"~("mirror":{"type":"boolean","description":"Mirror the graphic"})~"),
        updatedShape);

    // The schema's lower bound for scale is 0.001; the limit of about 10 set by the mill diameter
    // stands only in the description. Likewise depth is described as belonging to asCavity true,
    // but the schema accepts it without.
    add("update_dxf_contour",
        "Modify a DXF contour (imported or drawn). refPoint, scale, asCavity (true=mill pocket/false=cut-through), "
        "depth (only when asCavity=true). scale is an internal CNC unit, NOT a multiplier - typical values 10-100, "
        "lower bound is the mill-diameter limit (~10).",
        Update(
            RefPoint(false) +
            R"~(,"scale":{"type":"number","minimum":0.001,"description":"Scale (internal CNC unit, not a multiplier)"},)~"
            R"~("asCavity":{"type":"boolean","description":"true = mill as cavity or pocket, false = cut through the panel"},)~"
            R"~("depth":{"type":"number","minimum":0,"description":"Mill depth in mm (only with asCavity true)"})~"),
        updatedShape);

    // Here scale is a real factor, 1 being the unchanged size, while the scale of the DXF tools is
    // an internal unit. The two must not share one text.
    add("update_hpgl_engraving", "Modify an HPGL engraving (imported or drawn). refPoint, scale.",
        Update(RefPoint(false) + R"~(,"scale":{"type":"number","minimum":0.001,"description":"Scale factor"})~"),
        updatedShape);

    // All four values are required and none has a default. The corner radius is not among them; it
    // is set afterwards with update_recthole.
    add("add_rect_hole", "Cut rectangular hole. x,y = center position",
        Input(R"~("x":{"type":"number","description":"X position (center) in mm"},)~"
              R"~("y":{"type":"number","description":"Y position (center) in mm"},)~"
              R"~("width":{"type":"number","minimum":1,"description":"Width in mm"},)~"
              R"~("height":{"type":"number","minimum":1,"description":"Height in mm"})~",
              R"~("x","y","width","height")~"),
        createdShape);

    // Width is required for each shape, even 'single', where it places the flat side; by the rule
    // in the description a diameter of 10 needs a width of about 5.5 or more. Height is needed for
    // 'quadruple' only, so it cannot be in the required list, and its description has to say so.
    add("add_dhole", "Add D-shaped hole. x,y = center position",
        Input(
            R"~("x":{"type":"number","description":"X position (center) in mm"},)~"
            R"~("y":{"type":"number","description":"Y position (center) in mm"},)~"
            R"~("diameter":{"type":"number","minimum":1,"description":"Hole diameter in mm"},)~"
            R"~("width":{"type":"number","minimum":1,"description":"Required for ALL shapes (yes, also single - it's the flat-side offset). Min ~ diameter * 0.55."},)~"
            R"~("height":{"type":"number","minimum":1,"description":"Height in mm (required only for shape quadruple)"},)~"
            R"~("angle":{"type":"number","default":0,"description":"Rotation angle in degrees"},)~"
            R"~("shape":{"type":"string","enum":["single","double","quadruple"],"default":"single","description":"single = 1 flat side, double = 2 parallel flats, quadruple = 4 flats (rectangular with rounded corners)"})~",
            R"~("x","y","diameter","width")~"),
        createdShapeWithAngle);

    // x and y are the center of the arc, not of the slot's own area. The exclusive bounds leave
    // out the numbers themselves, so an innerRadius of 0.1 does not fit but 0.11 does, while an
    // arcLength of 360, a full ring, is allowed.
    add("add_curved_slot", "Add curved slot. x,y = arc center",
        Input(
            R"~("x":{"type":"number","description":"X position (arc center) in mm"},)~"
            R"~("y":{"type":"number","description":"Y position (arc center) in mm"},)~"
            R"~("innerRadius":{"type":"number","exclusiveMinimum":0.1,"description":"Inner radius in mm"},)~"
            R"~("width":{"type":"number","minimum":1,"description":"Slot width in mm"},)~"
            R"~("arcLength":{"type":"number","exclusiveMinimum":1,"maximum":360,"description":"Arc length in degrees"},)~"
            R"~("cornerRadius":{"type":"number","minimum":0.5,"default":0.5,"description":"Corner radius in mm"},)~"
            R"~("angle":{"type":"number","default":0,"description":"Rotation angle in degrees"})~",
            R"~("x","y","innerRadius","width","arcLength")~"),
        createdShapeWithAngle);

    // The reply has its own schema because it repeats both alignments: they decide which point of
    // the text x and y mean, so the position cannot be read without them. With the defaults, left
    // and baseline, x is the left end and y the baseline. The size is optional and no default is
    // announced for it.
    add("add_text", "Engrave text. x,y = anchor (alignment-dependent)~",
        Input(
            R"~("x":{"type":"number","description":"X position of the anchor in mm (alignment-dependent)"},)~"
            R"~("y":{"type":"number","description":"Y position of the anchor in mm (alignment-dependent)"},)~"
            R"~("text":{"type":"string","description":"Text to engrave"},)~"
            R"~("size":{"type":"number","minimum":0.1,"description":"Text size in mm"},)~"
            R"~("alignment":{"type":"string","enum":["left","center","right"],"default":"left","description":"Horizontal alignment (moves the x anchor)"},)~"
            R"~("vAlignment":{"type":"string","enum":["center","baseline"],"default":"baseline","description":"Vertical alignment (moves the y anchor)"})~",
            R"~("x","y","text")~"),
        Success(
            "created",
            Object(
                R"~("type":{"type":"string"},"name":{"type":"string"},"id":{"type":"string"},)~"
                R"~("x":{"type":"number"},"y":{"type":"number"},"width":{"type":"number"},"height":{"type":"number"},)~"
                R"~("alignment":{"type":"string","enum":["left","center","right"]},)~"
                R"~("vAlignment":{"type":"string","enum":["baseline","center"]},)~" +
                    box,
                R"~("type","name","id","x","y")~")));

    // The input names two end points, the reply one anchor. A line from (0,0) to (30,40) is
    // therefore reported at x 15, y 20, and length and angle take the place of width and height to
    // describe the rest.
    add("add_line",
        "Engrave line from (x1,y1) to (x2,y2). Both endpoints are honored as given; the element's anchor "
        "(created.x/y) is the midpoint between them.",
        Input(
            R"~("x1":{"type":"number","description":"Start point X in mm (the actual end of the line, not its center)"},)~"
            R"~("y1":{"type":"number","description":"Start point Y in mm (the actual end of the line, not its center)"},)~"
            R"~("x2":{"type":"number","description":"End point X in mm"},)~"
            R"~("y2":{"type":"number","description":"End point Y in mm"},)~"
            R"~("lineWidth":{"type":"number","minimum":0.2,"default":0.4,"description":"Engraving line width in mm"})~",
            R"~("x1","y1","x2","y2")~"),
        Created(R"~("length":{"type":"number"},"angle":{"type":"number"},)~"));

    // The center is stressed in the description and again at x and y, since a caller thinking of a
    // corner would be off by half the size. With x 50, y 20, width 30 and height 10 the rectangle
    // covers 35 to 65 across and 15 to 25 upwards. This is the angle 0 case; cornerRadius 0 gives
    // sharp corners.
    add("add_rectangle",
        "Engrave rectangle. x,y = GEOMETRIC CENTER of the rectangle (NOT top-left corner). The rectangle extends from "
        "(x-width/2, y-height/2) to (x+width/2, y+height/2). To draw a 10x10 rect filling [0,0]-[10,10], pass "
        "x=5,y=5,width=10,height=10.",
        Input(
            R"~("x":{"type":"number","description":"X of the geometric center in mm; the rectangle spans x-width/2 to x+width/2"},)~"
            R"~("y":{"type":"number","description":"Y of the geometric center in mm; the rectangle spans y-height/2 to y+height/2"},)~"
            R"~("width":{"type":"number","minimum":0.1,"description":"Width in mm"},)~"
            R"~("height":{"type":"number","minimum":0.1,"description":"Height in mm"},)~"
            R"~("cornerRadius":{"type":"number","minimum":0,"default":0,"description":"Corner radius in mm"},)~"
            R"~("filled":{"type":"boolean","default":false,"description":"Fill the rectangle"},)~"
            R"~("lineWidth":{"type":"number","minimum":0.2,"default":0.4,"description":"Engraving line width in mm"},)~"
            R"~("angle":{"type":"number","default":0,"description":"Rotation angle in degrees"})~",
            R"~("x","y","width","height")~"),
        createdShapeWithAngle);

    // Follows the same rule as add_rectangle: x 40 with a width of 20 reaches from 30 to 50. The
    // properties differ from that tool only by the missing cornerRadius, so the two should be kept
    // in step when one of the others changes.
    add("add_ellipse",
        "Engrave ellipse. x,y = GEOMETRIC CENTER (NOT top-left corner of the bounding box). The ellipse extends from "
        "(x-width/2, y-height/2) to (x+width/2, y+height/2).",
        Input(
            R"~("x":{"type":"number","description":"X of the geometric center in mm"},)~"
            R"~("y":{"type":"number","description":"Y of the geometric center in mm"},)~"
            R"~("width":{"type":"number","minimum":0.1,"description":"Width in mm"},)~"
            R"~("height":{"type":"number","minimum":0.1,"description":"Height in mm"},)~"
            R"~("filled":{"type":"boolean","default":false,"description":"Fill the ellipse"},)~"
            R"~("lineWidth":{"type":"number","minimum":0.2,"default":0.4,"description":"Engraving line width in mm"},)~"
            R"~("angle":{"type":"number","default":0,"description":"Rotation angle in degrees"})~",
            R"~("x","y","width","height")~"),
        createdShapeWithAngle);

    // crossFormedBy uses -1 for no pen, because 0 and above are pen numbers; that is why its
    // minimum is -1 and not 0. RefPoint sits in the middle of the list, so the text before it ends
    // in a comma and the text after it begins with one.
    add("add_hpgl_engraving", "Import HPGL engraving",
        Input(
            R"~("x":{"type":"number","description":"X position in mm"},)~"
            R"~("y":{"type":"number","description":"Y position in mm"},)~"
            R"~("hpglPath":{"type":"string","description":"HPGL file to import"},)~" +
                RefPoint(true) +
                R"~(,"scale":{"type":"number","minimum":0.001,"default":1.0,"description":"Scale factor"},)~"
                R"~("crossFormedBy":{"type":"integer","minimum":-1,"default":-1,"description":"Pen that forms the centre cross (-1 = none)"},)~"
                R"~("engraveCross":{"type":"boolean","default":false,"description":"Engrave the centre cross"},)~"
                R"~("angle":{"type":"number","default":0,"description":"Rotation angle in degrees"},)~"
                R"~("mirror":{"type":"boolean","default":false,"description":"Mirror the engraving"})~",
            R"~("x","y","hpglPath")~"),
        createdShape);

    // The description gives a scale of 1.0 as about 0.01 of the source size, so by that ratio 50
    // comes out at about half of it. The default stays 1.0 in the schema, which makes the advice
    // on typical values in the description important for a caller who leaves scale out. Depth
    // counts only with asCavity true.
    add("add_dxf_contour",
        "Import DXF contour. scale is an internal CNC unit, NOT a multiplier (e.g. scale=1.0 ~ 0.01 of source size). "
        "Typical values 10-100; lower bound (~10) corresponds to mill-diameter limit. Try 30-50 for a normal-sized "
        "contour.",
        Input(
            R"~("x":{"type":"number","description":"X position in mm"},)~"
            R"~("y":{"type":"number","description":"Y position in mm"},)~"
            R"~("dxfPath":{"type":"string","description":"DXF file to import"},)~" +
                RefPoint(true) +
                R"~(,"scale":{"type":"number","minimum":0.001,"default":1.0,"description":"Scale (internal CNC unit, not a multiplier)"},)~"
                R"~("asCavity":{"type":"boolean","default":false,"description":"true = mill as cavity or pocket, false = cut through the panel"},)~"
                R"~("depth":{"type":"number","minimum":0,"default":0,"description":"Mill depth in mm (only with asCavity true)"},)~"
                R"~("angle":{"type":"number","default":0,"description":"Rotation angle in degrees"})~",
            R"~("x","y","dxfPath")~"),
        createdShape);

    // Neither Segments nor RefPoint writes a comma, so one is put between them by hand. What the
    // schema cannot express is left to the description: that the contour is closed and does not
    // cross itself. The coordinates of the segments are relative to the element, so moving the
    // whole drawing takes a change of x and y only.
    add("add_dxf_contour_draw",
        "Draw a closed DXF milling contour from path segments - for custom cutouts or cavities. Segment coordinates "
        "are relative to the element origin; x,y place the element on the panel. The segments must form a valid, "
        "non-self-intersecting closed contour. For complex radial or curved shapes compute exact coordinates "
        "programmatically, and read get_tool_guide({topic:'dxf_contour_draw'}) before calling. Returns the created "
        "element with its boundingBox.",
        Input(
            R"~("x":{"type":"number","description":"X position on the panel in mm"},)~"
            R"~("y":{"type":"number","description":"Y position on the panel in mm"},)~" +
                Segments() + "," + RefPoint(true) +
                R"~(,"scale":{"type":"number","minimum":0.001,"default":1.0,"description":"Scale (internal CNC unit, not a multiplier)"},)~"
                R"~("asCavity":{"type":"boolean","default":false,"description":"true = mill as cavity or pocket, false = cut through"},)~"
                R"~("depth":{"type":"number","minimum":0,"default":0,"description":"Mill depth in mm (only with asCavity true)"},)~"
                R"~("angle":{"type":"number","default":0,"description":"Rotation angle in degrees"})~",
            R"~("x","y","segments")~"),
        createdShape);

    // A path names its pen by position in pens: with two pens the valid numbers are 0 and 1. The
    // schema sets only the minimum of 0 and cannot compare the number with the length of the
    // array. The default 0 fits whenever the call does, since pens must hold at least one. After
    // Segments three braces close the properties, the path item and paths itself. In the reply
    // pens and paths are integers, not the arrays of the input.
    add("add_hpgl_draw",
        "Draw an HPGL engraving programmatically with several pens and paths. Unlike add_dxf_contour_draw (which "
        "mills), this engraves with color and tool control: each pen has a color (from "
        "get_presets({category:'infill_colors'})) and an engraver width; each path uses one pen and holds segments "
        "(start/lineTo/arcToMP/bezier2To/bezier3To/finish). Several paths per element, each a separate "
        "Start...Finish sequence; coordinates are relative to the element origin. Uses: custom markings, logos, tick "
        "marks, decorative lines, symbols. RULES: 1) call get_presets({category:'infill_colors'}) first for valid "
        "color IDs, 2) paths need not be closed, 3) each path must have start and finish, 4) compute complex shapes "
        "programmatically.",
        Input(
            R"~("x":{"type":"number","description":"X position on the panel in mm"},)~"
            R"~("y":{"type":"number","description":"Y position on the panel in mm"},)~"
            R"~("pens":{"type":"array","minItems":1,"description":"Pens; the first is pen 0","items":{"type":"object","properties":{)~"
            R"~("color":{"type":"integer","description":"Infill color ID"},)~"
            R"~("tool":{"type":"string","enum":["engraver_0_2mm","engraver_0_4mm","engraver_0_6mm","engraver_0_8mm"],"default":"engraver_0_2mm","description":"Engraver"}},)~"
            R"~("required":["color"]}},)~"
            R"~("paths":{"type":"array","minItems":1,"description":"One Start...Finish sequence each","items":{"type":"object","properties":{)~"
            R"~("pen":{"type":"integer","minimum":0,"default":0,"description":"Index into pens"},)~" +
                Segments() + R"~(},"required":["segments"]}},)~" + RefPoint(true) +
                R"~(,"scale":{"type":"number","minimum":0.001,"default":1.0,"description":"Scale factor"},)~"
                R"~("angle":{"type":"number","default":0,"description":"Rotation angle in degrees"},)~"
                R"~("mirror":{"type":"boolean","default":false,"description":"Mirror the engraving"})~",
            R"~("x","y","pens","paths")~"),
        Created(
            R"~("width":{"type":"number"},"height":{"type":"number"},"pens":{"type":"integer"},"paths":{"type":"integer"},)~"));

    // Scale and crop have defaults that leave the graphic as it is, so a call with only the three
    // required values places it at full size; 0.2 would give a fifth of that in each direction.
    // Page deliberately has no default: for a file of several pages a missing page must fail and
    // name their number, and a default of 1 would promise otherwise.
    add("add_graph_file",
        "Import graphics (PDF/HPGL/DXF/PNG). scaleX/scaleY default 1.0 produces 1:1 source-pixel size which is "
        "typically WAY too large for a panel - for typical raster (PNG) imports try 0.1-0.3 first.",
        Input(
            R"~("x":{"type":"number","description":"X position in mm"},)~"
            R"~("y":{"type":"number","description":"Y position in mm"},)~"
            R"~("graphPath":{"type":"string","description":"Graphics file to import"},)~" +
                RefPoint(true) +
                R"~(,"scaleX":{"type":"number","minimum":0.001,"default":1.0,"description":"Horizontal scale factor"},)~"
                R"~("scaleY":{"type":"number","minimum":0.001,"default":1.0,"description":"Vertical scale factor"},)~"
                R"~("cropTop":{"type":"number","minimum":0,"default":0,"description":"Crop at the top in mm"},)~"
                R"~("cropLeft":{"type":"number","minimum":0,"default":0,"description":"Crop at the left in mm"},)~"
                R"~("cropRight":{"type":"number","minimum":0,"default":0,"description":"Crop at the right in mm"},)~"
                R"~("cropBottom":{"type":"number","minimum":0,"default":0,"description":"Crop at the bottom in mm"},)~"
                R"~("angle":{"type":"number","default":0,"description":"Rotation angle in degrees"},)~"
                R"~("mirror":{"type":"boolean","default":false,"description":"Mirror the graphic"},)~"
                R"~("page":{"type":"integer","minimum":1,"description":"The page to take of a PDF or TIFF of several pages (1 = the first); required for such a file, whose call without it fails naming its number of pages"})~",
            R"~("x","y","graphPath")~"),
        createdShape);

    // Uses Input directly because color is required as well, while Update would require the
    // element alone. The reply has its own schema too: it confirms name, id and newColor and not
    // the whole shape. The blank after the escaped bytes keeps the C of "Check" out of the last
    // hexadecimal escape.
    add("set_infill_color",
        "Set engraving infill color. \xE2\x9A\xA0\xEF\xB8\x8F Check get_presets({category:'infill_colors'}) first - "
        "IDs vary!",
        Input(element + R"~(,"color":{"type":"integer","description":"Infill color ID"})~", R"~("element","color")~"),
        Success("updated", Object(R"~("name":{"type":"string"},"id":{"type":"string"},"newColor":{"type":"integer"})~",
                                  R"~("name","id","newColor")~")));

    // Required are only x, y and depth, because the rest depends on cavityType: a circular cavity
    // needs diameter, a rectangular one width and height. A call without them still fits the
    // schema, so the list in the description of cavityType is where a caller learns what to pass.
    // A new variant has to be added to the enum, to that list and to the descriptions of the
    // parameters it uses.
    add("add_cavity",
        "Mill a cavity (Planflaeche/pocket). cavityType selects the variant: 'circular' (round), 'rectangular' (rect "
        "with corner radius), 'rect_in_rect' (rect outline with inner rect cutout), 'circle_in_circle' (round outline "
        "with inner round cutout), 'circle_in_rect' (rect outline with inner round cutout), 'rect_in_circle' (round "
        "outline with inner rect cutout). Only the parameters relevant to the chosen type are used. x,y = center "
        "position",
        Input(
            R"~("x":{"type":"number","description":"X position (center) in mm"},)~"
            R"~("y":{"type":"number","description":"Y position (center) in mm"},)~"
            R"~("cavityType":{"type":"string","enum":["circular","rectangular","rect_in_rect","circle_in_circle","circle_in_rect","rect_in_circle"],"default":"circular",)~"
            R"~("description":"Cavity variant (the get_state and get_element field name). rectangular: width, height, cornerRadius; rect_in_rect: width, height, widthInner, heightInner, cornerRadius, radiusInner; circle_in_circle: diameter, diameterInner; circle_in_rect: width, height, diameterInner, cornerRadius; rect_in_circle: diameter, widthInner, heightInner, radiusInner"},)~"
            R"~("diameter":{"type":"number","minimum":1,"description":"Outer diameter in mm (circular, circle_in_circle, rect_in_circle)"},)~"
            R"~("width":{"type":"number","minimum":1,"description":"Outer width in mm (rectangular, rect_in_rect, circle_in_rect)"},)~"
            R"~("height":{"type":"number","minimum":1,"description":"Outer height in mm (rectangular, rect_in_rect, circle_in_rect)"},)~"
            R"~("depth":{"type":"number","minimum":0.1,"description":"Cavity depth in mm"},)~"
            R"~("cornerRadius":{"type":"number","minimum":0,"default":0,"description":"Outer corner radius in mm"},)~"
            R"~("diameterInner":{"type":"number","minimum":0.1,"description":"Inner diameter in mm (circle_in_circle, circle_in_rect)"},)~"
            R"~("widthInner":{"type":"number","minimum":0.1,"description":"Inner width in mm (rect_in_rect, rect_in_circle)"},)~"
            R"~("heightInner":{"type":"number","minimum":0.1,"description":"Inner height in mm (rect_in_rect, rect_in_circle)"},)~"
            R"~("radiusInner":{"type":"number","minimum":0,"default":0,"description":"Inner corner radius in mm"},)~"
            R"~("offsetX":{"type":"number","default":0,"description":"Inner offset X in mm (0 = centered)"},)~"
            R"~("offsetY":{"type":"number","default":0,"description":"Inner offset Y in mm (0 = centered)"})~",
            R"~("x","y","depth")~"),
        createdShape);

    // The reply keeps type for the kind of element, 'Bolt', and puts the ID of the fastener into
    // boltType, so the two cannot be confused. The input takes a diameter and no bolt type;
    // changing the type is left to update_bolt.
    add("add_bolt", "Add bolt/fastener. x,y = center position",
        Input(R"~("x":{"type":"number","description":"X position (center) in mm"},)~"
              R"~("y":{"type":"number","description":"Y position (center) in mm"},)~"
              R"~("diameter":{"type":"number","minimum":1,"description":"Bolt diameter in mm"},)~"
              R"~("length":{"type":"number","minimum":0,"description":"Bolt length in mm"})~",
              R"~("x","y","diameter")~"),
        Success(
            "created",
            Object(
                R"~("type":{"type":"string","description":"The element type, 'Bolt'"},)~"
                R"~("name":{"type":"string"},"id":{"type":"string"},"x":{"type":"number"},"y":{"type":"number"},)~"
                R"~("boltType":{"type":"string","description":"Bolt-type id like 'GU30', apart from the element type"},)~" +
                    box,
                R"~("type","name","id","x","y")~")));

    // The type is required and the diameter optional. The empty middle is allowed by Created,
    // whose own text supplies the comma before box, so the reply lists the common properties and
    // the bounding box without a size.
    add("add_press_nut",
        "Add press nut. x,y = center position. type = string ID like 'PN30' (use "
        "get_presets({category:'press_nut_types'})).",
        Input(
            R"~("x":{"type":"number","description":"X position (center) in mm"},)~"
            R"~("y":{"type":"number","description":"Y position (center) in mm"},)~"
            R"~("type":{"type":"string","description":"Press nut type ID like 'PN30', from get_presets({category:'press_nut_types'})"},)~"
            R"~("diameter":{"type":"number","minimum":1,"description":"Diameter in mm"})~",
            R"~("x","y","type")~"),
        Created(string()));

    return entries;
}

} // namespace

// Parses the schema and writes it out again, so line breaks and blanks between its parts do not
// matter in the source. A text that cannot be parsed is returned unchanged, with no error
// reported.
std::string CompactSchemaText(std::string_view schema)
{
    // The parser takes a zero-terminated text, which a string_view does not promise, so a copy is
    // made first. It also serves as the result when parsing fails.
    const std::string text(schema);
    rapidjson::Document document;
    if (!ParseJsonText(text.c_str(), document))
        return text;
    // The line breaks around the text are part of a successful result only; a schema returned
    // without them is one that could not be parsed.
    return "\n" + WriteJson(document) + "\n";
}

// The entry comes from a map that lasts until the program ends, so callers need not copy or free
// it.
const ToolEntry* FindElementToolEntry(std::string_view name)
{
    // A local static is initialised once, on the first call, and a second thread arriving
    // meanwhile waits for it. Later calls skip the parsing of the schemas, and as the map is
    // const, threads can search it together without a lock.
    static const std::map<std::string_view, ToolEntry> entries = MakeEntries();
    return SchemaBlocks::FindEntry(entries, name);
}

} // namespace Scripting::MCP
