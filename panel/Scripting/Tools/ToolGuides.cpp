/*
 * Answers two tools from JSON replies stored as string constants, without building a script. Both
 * functions end in Answer, which copies the chosen constant into a new CallResult; GetToolGuide
 * first reads the topic from its arguments to make the choice. No state is changed or kept between
 * calls, so they may run in any order and on several threads at once. The texts go out as they
 * stand, with nothing here parsing them, so an edit must leave them valid JSON.
 */
#include "Scripting/Tools/ToolGuides.h"

#include "Scripting/ToolScripts/McpJson.h"

#include <rapidjson/document.h>

namespace Scripting::MCP {

namespace {

// The texts as the assistant reads them: two-blank indentation, no line
// feed after the closing brace.
constexpr std::string_view usageRules = R"~({
  "success": true,
  "rules": "Call get_state before edits; fetch presets before using colors/materials/fonts/threading/countersinks; never guess element names, IDs, or color meanings; use returned boundingBox for layout; prefer batch_operations after planning; use get_tool_guide for DXF contour drawing and scale layout details.",
  "workflow": [
    "Call get_state before modifying an existing panel, unless you are creating a new panel.",
    "Never guess element names or IDs; read them from get_state or from the previous tool result.",
    "Use the returned generated name from add_* tools for follow-up operations.",
    "If data is uncertain or ambiguous, report the exact findings and ask for confirmation."
  ],
  "presets": [
    "Call get_presets before using materials, infill colors, threading, countersinks, press-nut types, or fonts.",
    "Do not infer color meanings from numeric IDs; IDs vary by configuration.",
    "For material changes, drill down with get_presets({category:'materials'}), get_material_colors, then get_material_thicknesses."
  ],
  "geometry": [
    "Coordinates are millimeters with origin at the bottom-left of the panel.",
    "Most add/update tools use x,y as element center.",
    "Exceptions: add_text uses an alignment-dependent anchor; add_line uses x1,y1 and x2,y2 endpoints.",
    "For DXF/HPGL imports, refPoint controls the source anchor; refPoint 4 means center.",
    "DXF contour scale is an internal CNC unit, typically 10-100; graph_file scaleX/scaleY are normal multipliers."
  ],
  "feedback": [
    "Add and modify tools return created/updated element state and boundingBox.",
    "Use returned boundingBox for layout and alignment instead of re-querying or estimating.",
    "Write tools may attach diagnostics; check_panel can re-run diagnostics explicitly."
  ],
  "batch": [
    "Prefer batch_operations for multiple edits after planning.",
    "Use bare tool names inside batch_operations, not MCP-prefixed names.",
    "Each batch operation must have {tool,args}; args contains the target tool arguments."
  ],
  "documentation": [
    "Use search_documentation first for questions about Platewright UI features or workflows.",
    "Use specific documentation search keywords such as Bohrung, Gravur, Druckgrafik."
  ],
  "topics": [
    "For detailed DXF contour drawing rules call get_tool_guide({\"topic\":\"dxf_contour_draw\"}).",
    "For detailed scale placement rules call get_tool_guide({\"topic\":\"scale\"})."
  ]
})~";

// The raw literal ends only at the sequence of closing parenthesis, tilde and quote, so the quotes
// and parentheses inside need no C++ escaping. The "topic" value repeats the name that
// GetToolGuide compares with, and the usage rules and the unknown-topic reply name it too; a
// renamed topic must change in all of them. As an example of the Bezier rule, a quarter circle of
// radius 10 gets a control offset of 5.523.
constexpr std::string_view dxfContourGuide = R"~({
  "success": true,
  "topic": "dxf_contour_draw",
  "summary": "Rules for add_dxf_contour_draw, which creates closed milling contours from path segments.",
  "rules": [
    "Use add_dxf_contour_draw only for closed milling contours: cutouts or cavities.",
    "Path coordinates are relative to the element origin; x,y place the element on the panel.",
    "The path must start with start and end with finish.",
    "finish closes the contour back to the start point; the closing line must not cross any segment.",
    "Contours must not self-intersect.",
    "arcToMP mx,my must be the exact center of a circle through the current point and the arc end point.",
    "Choose dir for the intended short or long arc deliberately; wrong direction often creates self-intersection.",
    "Never create an arc where start and end are identical unless a full circle is intended and supported.",
    "For radial or high-segment shapes, compute coordinates programmatically instead of estimating by hand.",
    "Keep narrow features above the milling diameter; use at least 3 mm for robust manufacturability."
  ],
  "examples": [
    "Use simple rectangles or rounded slots as small test contours before generating complex shapes.",
    "For repeated slots, define one local contour around (0,0) and vary placement with x,y.",
    "For Bezier quarter-circle approximations, use control offset radius*0.5523."
  ],
  "common_errors": [
    "Last point does not return to the start, so finish creates a crossing closing segment.",
    "Arc center is not equidistant from arc start and end.",
    "dir selects the long arc and crosses the contour.",
    "Manually estimated radial coordinates accumulate enough error to self-intersect.",
    "Feature width is below the milling diameter and is rejected."
  ],
  "recommended_workflow": [
    "Call get_state and inspect available panel space.",
    "Compute contour coordinates exactly.",
    "Create a minimal version first if the contour is complex.",
    "Call add_dxf_contour_draw.",
    "Use returned boundingBox and diagnostics to decide whether follow-up edits are needed."
  ]
})~";

// The dashes in some of these lines are not ASCII, so the source must be read and compiled as
// UTF-8 for the reply to be valid JSON text. The centring example works on the returned box: with
// bb = [10,20,70,30] and a wanted centre of (100,50), the box centre is (40,25) and the move is
// (60,25). The label examples keep their own rule, five labels for ticks 5 and eleven values for
// ticks 11, and should still do so after an edit.
constexpr std::string_view scaleGuide = R"~({
  "success": true,
  "topic": "scale",
  "summary": "Rules for add_scale_linear and add_scale_round: anchor handling, label sizing, follow-up positioning.",
  "rules": [
    "Two tools: add_scale_linear (baseline+ticks) and add_scale_round (arc+ticks).",
    "Anchor semantics: linear x,y = START of baseline; round x,y = CIRCLE CENTER. Neither equals bbox center.",
    "When tickLabel is true the result is a Group; when false a plain HpglEngraving.",
    "Labels enlarge the final boundingBox beyond length/radius. The returned boundingBox is authoritative.",
    "For non-arithmetic labels pass 'tickValues' (numbers, formatted via decimals+unitSuffix) or 'labels' (strings, used verbatim). Both arrays must have length == ticks.",
    "decimals defaults to 0; set explicitly for fractional scales. unitSuffix is appended after the number.",
    "Linear direction is one of 'right'/'up'/'left'/'down'; flipTicks mirrors ticks to the opposite side.",
    "Round tickSide is 'outer' (default) or 'inner'; full circle when |endAngle-startAngle|=360.",
    "Separate color/engraver controls for ticks, sub-ticks, baseline, labels — each defaults to scaleColor/tickEngraver.",
    "Leave at least 3-5 mm between scale bounding boxes and other elements."
  ],
  "examples": [
    "Vertical linear scale: add_scale_linear({x,y,direction:'up',length:50,ticks:11}). Anchor stays the bottom of the baseline.",
    "Centered linear scale: create with direction='right', read created.boundingBox bb, then move_element by (cx-(bb[0]+bb[2])/2, cy-(bb[1]+bb[3])/2).",
    "Custom labels: add_scale_linear({...,ticks:5,labels:['Off','Low','Med','High','Max']}).",
    "Voltmeter dial: add_scale_round({x,y,radius:30,startAngle:-30,endAngle:210,ticks:11,tickValues:[0,1,2,3,4,5,6,7,8,9,10],unitSuffix:' V',rotateText:true}). Sweeps clockwise from lower-left up over the top to lower-right."
  ],
  "common_errors": [
    "Treating linear x,y as bbox center — it is the baseline start.",
    "Forgetting that labels expand the bbox; planning placement from length/radius alone.",
    "tickValues or labels length mismatching ticks — both arrays MUST have exactly ticks entries.",
    "Assuming default decimals=2 (legacy add_scale) — new tools default to 0.",
    "Stacking scales from predicted label size instead of returned boundingBox."
  ],
  "recommended_workflow": [
    "Plan approximate free space.",
    "Call add_scale_linear or add_scale_round with conservative placement.",
    "Read created.boundingBox.",
    "Use move_element for precise final placement (no rotate_element needed — direction/tickSide already cover orientation).",
    "Use check_panel if manufacturing diagnostics matter."
  ]
})~";

// Copies the text, so the result owns its string and may be changed or moved on by the caller.
// Everything but text keeps the default of CallResult; a failure reply must therefore have its
// error members set afterwards, as GetToolGuide does.
CallResult Answer(std::string_view text)
{
    CallResult result;
    result.text = std::string(text);
    return result;
}

} // namespace

// A const at namespace scope would normally be visible in this source alone; the extern
// declaration in the header included above gives it external linkage. The text names the accepted
// topics, so a new guide needs its name added here and in the details set by GetToolGuide.
const std::string_view UnknownGuideTopicReply =
    "{\"success\":false,\"errorCode\":\"UNKNOWN_GUIDE_TOPIC\",\"error\":\"Unknown guide topic\","
    "\"details\":\"Expected topic dxf_contour_draw or scale\"}";

// The parameter has no name because it is not read; it stays so that the function fits the handler
// type BuildToolDefs stores. Malformed arguments therefore make no difference to the reply.
CallResult GetUsageRules(const std::string&)
{
    return Answer(usageRules);
}

// Collects every kind of unusable argument in one value, the empty topic, which matches no guide
// and falls through to the error reply. The comparison is exact: {"topic":"scale"} gives the scale
// guide, while "Scale" or "scale " is unknown. Other members beside "topic" are ignored here.
CallResult GetToolGuide(const std::string& arguments)
{
    // Declared outside the block because it must outlive the parsed document, which is released at
    // the end of the block.
    std::string topic;
    {
        rapidjson::Document document;
        // The order of the tests matters: the document may be examined only after a successful
        // parse, and FindMember requires an object. An argument text of [1] parses but stops at
        // IsObject, leaving the topic empty.
        if (ParseJsonText(arguments.c_str(), document) && document.IsObject()) {
            const auto member = document.FindMember("topic");
            if (member != document.MemberEnd() && member->value.IsString())
                topic.assign(member->value.GetString(), member->value.GetStringLength());
        }
    }
    if (topic == "dxf_contour_draw")
        return Answer(dxfContourGuide);
    if (topic == "scale")
        return Answer(scaleGuide);
    // Starts from the same copying step as a good reply, then marks the result as failed. The code
    // and details below repeat what the JSON text says, so that a caller can read them without
    // parsing it; the two must be changed together.
    CallResult result = Answer(UnknownGuideTopicReply);
    result.isError = true;
    result.errorCode = "UNKNOWN_GUIDE_TOPIC";
    result.details = "Expected topic dxf_contour_draw or scale";
    return result;
}

} // namespace Scripting::MCP
