/*
 * Writes the scripts that find, select, group, change and copy elements already on the panel.
 * Bodies that work on one element mostly begin with ElementLookup, which leaves it in the script
 * variable e or throws, and then act on e and print a JSON reply. Faults in the arguments that can
 * be seen here are returned through the error string; those that need the panel are thrown by the
 * script. Where a body can still fail halfway, its text is gathered in a local stream and handed
 * over only at the end.
 */
#include "Scripting/ToolScripts/SelectionToolBodies.h"

#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/SizeLimits.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"
#include "Scripting/ToolScripts/ToolCallWork.h"

#include <locale>
#include <sstream>
#include <string>

namespace Scripting::MCP {

namespace {

using rapidjson::Value;
using std::string;

// Returns the JSON value rather than a copy of its text, so callers can test for absence with null
// and still use the exact length. The pointer belongs to the arguments.
const Value* StringMember(const Value& arguments, const char* name)
{
    const Value* value = Member(arguments, name);
    return value != nullptr && value->IsString() ? value : nullptr;
}

// Gives a complete script string literal, quotes included. The explicit length keeps text behind
// an embedded NUL.
string Quoted(const Value& text)
{
    return "\"" + EscapeJson(std::string_view(text.GetString(), text.GetStringLength())) + "\"";
}

// The listing of the whole selection that ends select_elements and is
// get_selection.
string SelectionListing()
{
    // ElementTypeExpression brings its own semicolon and line end, so the push that follows starts
    // a new statement.
    return "var _sel = frontpanel.Selection();\n"
           "var _out = [];\n"
           "for (var i = 0; i < _sel.length; i++) {\n"
           "  var s = _sel[i]; var t = " +
           ElementTypeExpression("s") +
           "  _out.push({name:s.Name(), id:s.IdString(), type:t});\n"
           "}\n"
           "Print(JSON.stringify({success:true, selection:_out, count:_out.length}));\n";
}

// An element that is not there is a normal answer here, success with found:false. That is why the
// search is written out instead of using ElementLookup, which would throw.
void FindElement(const Value& arguments, const ToolCall&, std::ostream& script, string& error)
{
    const Value* key = StringMember(arguments, "element");
    if (key == nullptr)
        key = StringMember(arguments, "name");
    // The older key "name" is tried only when "element" is missing or not a string. An empty
    // "element" is refused here even when "name" holds text.
    if (key == nullptr || key->GetStringLength() == 0) {
        error = "find_element requires 'element' (or legacy 'name') string parameter";
        return;
    }
    script << "var _lookup = " << Quoted(*key) << ";\n"
           << "var found = null;\n"
           << "var elems = frontpanel.Elements();\n"
           << "for (var i = 0; i < elems.length; i++) {\n"
           << "  if (elems[i].Name() == _lookup || elems[i].IdString() == _lookup) {\n"
           << "    found = elems[i]; break;\n"
           << "  }\n"
           << "}\n"
           << "if (!found) {\n"
           << "  Print(JSON.stringify({success: true, found: false, lookupKey: _lookup}));\n"
           << "} else {\n"
           << ElementTypeSwitch("found", "_t")
           << "  Print(JSON.stringify({success: true, found: true, element: {name: found.Name(), id: found.IdString(), "
              "type: _t, x: found.X(), y: found.Y()}}));\n"
           << "}\n";
}

// The error string stays unused because ElementLookup turns a missing key into a throw in the
// script. The reply reads e after the removal, so it relies on the script object remaining
// readable then.
void RemoveElement(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    script << ElementLookup(arguments) << "frontpanel.RemoveElement(e);\n"
           << "Print(JSON.stringify({success: true, removed: {name: e.Name(), id: e.IdString(), x: e.X(), y: "
              "e.Y()}}));\n";
}

void MoveElement(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    // The default passed for each coordinate is 0, not the element's present position. Each text
    // is made once and used for both the move and the reply, so newX and newY repeat the request.
    const string x = NumberArgText(arguments, "x", 0);
    const string y = NumberArgText(arguments, "y", 0);
    script << ElementLookup(arguments) << "frontpanel.MoveElement(e, " << x << ", " << y << ");\n"
           << "Print(JSON.stringify({success: true, moved: {name: e.Name(), id: e.IdString(), newX: " << x
           << ", newY: " << y << ", width:e.Width(), height:e.Height(), boundingBox:e.BoundingBox()}}));\n";
}

void SetElementName(const Value& arguments, const ToolCall&, std::ostream& script, string& error)
{
    const Value* name = StringMember(arguments, "newName");
    if (name == nullptr || name->GetStringLength() == 0) {
        error = "set_element_name requires a non-empty 'newName' string";
        return;
    }
    const string literal = StringArgLiteral(arguments, "newName", "");
    // The old name must be saved before SetName. The name is then read back and compared, so that
    // a rename the model did not take ends in an error instead of a success reply.
    script << ElementLookup(arguments) << "var oldName = e.Name();\n"
           << "e.SetName(" << literal << ");\n"
           << "if (e.Name() != " << literal << ") throw Error('Rename failed: element still named ' + e.Name());\n"
           << "Print(JSON.stringify({success: true, updated: {oldName: oldName, newName: e.Name(), id: e.IdString(), "
              "x: e.X(), y: e.Y()}}));\n";
}

void SetElementFlags(const Value& arguments, const ToolCall&, std::ostream& script, string& error)
{
    // The changes are collected apart from the script, because a bad tool value is found only
    // after earlier blocks have been written. Returning then leaves the script stream untouched.
    std::ostringstream body;
    body.imbue(std::locale::classic());
    if (const Value* help = Member(arguments, "helpElement"); help != nullptr && help->IsBool()) {
        const char* b = help->GetBool() ? "true" : "false";
        // The pattern of these blocks is to compare first, set only on a difference and note the
        // property in _changed. A flag that is missing or not a boolean writes no block, so the
        // element keeps its state.
        body << "if (e.IsHelpElement() !== " << b << ") {\n"
             << "  e.SetHelpElement(" << b << ");\n"
             << "  _changed.push(\"helpElement\");\n"
             << "}\n";
    }
    if (const Value* reverse = Member(arguments, "reverseSide"); reverse != nullptr && reverse->IsBool()) {
        const bool back = reverse->GetBool();
        // The ability is tested for either value, so reverseSide:false also throws for an element
        // that cannot change sides.
        body << "if (e.CanReverseSide()) {\n"
             << "  if (" << (back ? "!e.IsReverseSide()" : "e.IsReverseSide()") << ") {\n"
             << "    e." << (back ? "PutOnReverseSide" : "PutOnFrontSide") << "();\n"
             << "    _changed.push(\"reverseSide\");\n"
             << "  }\n"
             << "} else {\n  "
             << ThrowStructuredError("REVERSESIDE_NOT_SUPPORTED",
                                     "'Element \"' + e.Name() + '\" cannot be placed on reverse side (engraving-only "
                                     "elements stay on the front)'",
                                     "")
             << "}\n";
    }
    if (const Value* tool = Member(arguments, "tool"); tool != nullptr) {
        if (tool->IsInt()) {
            const string n = std::to_string(tool->GetInt());
            // The automatic choice is tested as well: when it happens to have picked tool 3 and 3
            // is requested, the number is equal but must still be set to make it fixed. If reading
            // the present tool throws, the catch block sets the tool without comparing.
            body << "try {\n"
                 << "  if (e.Tool() !== " << n << " || e.IsAutoTool()) {\n"
                 << "    e.SetTool(" << n << "); _changed.push(\"tool\");\n"
                 << "  }\n"
                 << "} catch(ex) { e.SetTool(" << n << "); _changed.push(\"tool\"); }\n";
        } else if (tool->IsString()) {
            // The only text accepted is "auto", in exactly this spelling. A value that is neither
            // an integer nor a string, such as 2.5, writes nothing.
            if (string(tool->GetString(), tool->GetStringLength()) != "auto") {
                error = "tool must be integer or 'auto'";
                return;
            }
            body << "try {\n"
                 << "  if (!e.IsAutoTool()) {\n"
                 << "    e.SetProperty(\"AutoTool\", \"1\"); _changed.push(\"tool\");\n"
                 << "  }\n"
                 << "} catch(ex) { e.SetProperty(\"AutoTool\", \"1\"); _changed.push(\"tool\"); }\n";
        }
    }
    // Only the type is tested, so an empty string counts as given and is written as the new text.
    if (StringMember(arguments, "extInfo") != nullptr) {
        const string literal = StringArgLiteral(arguments, "extInfo", "");
        body << "try {\n"
             << "  if (e.ExtInfo() !== " << literal << ") {\n"
             << "    e.SetExtInfo(" << literal << "); _changed.push(\"extInfo\");\n"
             << "  }\n"
             << "} catch(ex) { e.SetExtInfo(" << literal << "); _changed.push(\"extInfo\"); }\n";
    }
    // Both name and value must be strings, otherwise the property is left out without an error.
    // There is no comparison with the old value, so a property that was written is reported as
    // changed.
    if (const Value* custom = Member(arguments, "customProperty"); custom != nullptr && custom->IsObject()) {
        const Value* name = StringMember(*custom, "name");
        const Value* value = StringMember(*custom, "value");
        if (name != nullptr && value != nullptr)
            body << "e.SetProperty(" << Quoted(*name) << ", " << Quoted(*value)
                 << "); _changed.push(\"customProperty\");\n";
    }
    // The order is fixed: the lookup defines e and _changed must exist before the collected blocks
    // push to it. The tool and the extra text are read inside try blocks, so an element that
    // throws on these reads still gets a reply, with null in fields not yet set. The type
    // expression ends its own var statement.
    script << ElementLookup(arguments) << "var _changed = [];\n"
           << body.str() << "var _typeName = " << ElementTypeExpression("e")
           << "var _tool = null, _isAuto = null, _ext = null;\n"
           << "try { _tool = e.Tool(); _isAuto = e.IsAutoTool(); } catch(ex) {}\n"
           << "try { _ext = e.ExtInfo(); } catch(ex) {}\n"
           << "Print(JSON.stringify({success:true, updated:{"
           << "name:e.Name(), id:e.IdString(), type:_typeName, helpElement:e.IsHelpElement(),"
           << "reverseSide:e.CanReverseSide()?e.IsReverseSide():false,"
           << "tool:_tool, isAutoTool:_isAuto, extInfo:_ext, changed:_changed}}));\n";
}

void SelectElements(const Value& arguments, const ToolCall&, std::ostream& script, string& error)
{
    string mode = "replace";
    // The mode is judged before anything is written. Leaving it out means replace, while a given
    // but unknown text is refused.
    if (const Value* value = StringMember(arguments, "mode"))
        mode.assign(value->GetString(), value->GetStringLength());
    if (mode != "replace" && mode != "add") {
        error = "mode must be 'replace' or 'add'";
        return;
    }
    std::ostringstream body;
    body.imbue(std::locale::classic());
    // Only replace clears first; add keeps what is selected and extends it.
    if (mode == "replace")
        body << "frontpanel.UnselectAll();\n";
    // An elements array takes precedence over a box. Entries that are not strings are passed over,
    // and an empty array is valid: with replace it simply clears the selection.
    if (const Value* elements = Member(arguments, "elements"); elements != nullptr && elements->IsArray()) {
        body << "var _toSelect = [];\n";
        for (const Value& entry : elements->GetArray())
            if (entry.IsString())
                body << "_toSelect.push(" << Quoted(entry) << ");\n";
        // The element list is fetched once and searched for each key. The first match in panel
        // order wins, so of two elements with the same name only the first is selected, unless the
        // other is named by its identifier. The first unknown key ends the script.
        body << "var _all = frontpanel.Elements();\n"
             << "for (var j = 0; j < _toSelect.length; j++) {\n"
             << "  var _found = null;\n"
             << "  for (var k = 0; k < _all.length; k++) {\n"
             << "    if (_all[k].Name() == _toSelect[j] || _all[k].IdString() == _toSelect[j]) { _found = _all[k]; "
                "break; }\n"
             << "  }\n"
             << "  if (!_found) {\n    "
             << ThrowStructuredError("ELEMENT_NOT_FOUND", "'Element not found: ' + _toSelect[j]",
                                     ", lookupKey:_toSelect[j]")
             << "  }\n"
             << "  frontpanel.Select(_found);\n"
             << "}\n";
    } else {
        // The box is looked at only without an elements array, and it needs exactly four entries;
        // the loop below then requires each to be a number.
        const Value* box = Member(arguments, "box");
        if (box == nullptr || !box->IsArray() || box->Size() != 4) {
            error = "select_elements requires either 'elements' array or 'box' [x1,y1,x2,y2]";
            return;
        }
        string corners;
        for (const Value& entry : box->GetArray()) {
            if (!entry.IsNumber()) {
                error = "box must be an array of 4 numbers [x1,y1,x2,y2]";
                return;
            }
            // The separator is left out while the text is empty, so the four numbers become a
            // plain argument list for ElementsInBoundingBox.
            corners += (corners.empty() ? "" : ", ") + FormatNumber(entry.GetDouble());
        }
        body << "var _inBox = frontpanel.ElementsInBoundingBox(" << corners << ");\n"
             << "for (var j = 0; j < _inBox.length; j++) frontpanel.Select(_inBox[j]);\n";
    }
    // The listing reads the selection back from the panel, so with add the reply also contains
    // elements that were selected before the call.
    script << body.str() << SelectionListing();
}

void ClearSelection(const Value&, const ToolCall&, std::ostream& script, string&)
{
    script << "frontpanel.UnselectAll();\n"
           << "Print(JSON.stringify({success:true}));\n";
}

void GetSelection(const Value&, const ToolCall&, std::ostream& script, string&)
{
    script << SelectionListing();
}

void GroupElements(const Value& arguments, const ToolCall& call, std::ostream& script, string& error)
{
    const Value* elements = Member(arguments, "elements");
    // An empty array is refused here, unlike in select_elements, as there would be nothing to
    // group.
    if (elements == nullptr || !elements->IsArray() || elements->Empty()) {
        error = "group_elements requires non-empty 'elements' array";
        return;
    }
    string keys;
    for (const Value& entry : elements->GetArray()) {
        // One entry that is not a string rejects the whole call, so a group is not formed from
        // only part of the list.
        if (!entry.IsString()) {
            error = "group_elements: all entries must be strings (element name or ID)";
            return;
        }
        keys += (keys.empty() ? "" : ", ") + Quoted(entry);
    }
    const Value* name = StringMember(arguments, "name");
    // Without a name the call's tag supplies one: tag 7 would give "group_7". A name given as a
    // string is used as it is, even when empty.
    const string group = name != nullptr ? Quoted(*name) : "\"group_" + call.tag + "\"";
    // GroupSelection takes no list of elements but works on the selection, so the old selection
    // must be cleared first; otherwise elements selected earlier would end up in the group. An
    // unknown key throws before the group is made. The reply's count is the number of keys passed.
    script << "var elemKeys = [" << keys << "];\n"
           << "var allElems = frontpanel.Elements();\n"
           << "frontpanel.UnselectAll();\n"
           << "for (var n = 0; n < elemKeys.length; n++) {\n"
           << "  var found = false;\n"
           << "  for (var i = 0; i < allElems.length; i++) {\n"
           << "    if (allElems[i].Name() == elemKeys[n] || allElems[i].IdString() == elemKeys[n]) {\n"
           << "      frontpanel.Select(allElems[i]);\n"
           << "      found = true;\n"
           << "      break;\n"
           << "    }\n"
           << "  }\n"
           << "  if (!found) {\n    "
           << ThrowStructuredError("ELEMENT_NOT_FOUND", "'Element not found: ' + elemKeys[n]",
                                   ", lookupKey:elemKeys[n]")
           << "  }\n"
           << "}\n"
           << "var grp = frontpanel.GroupSelection(" << group << ");\n"
           << "if (!grp) { throw Error('Failed to create group'); }\n"
           << "Print(JSON.stringify({success: true, grouped: {name: grp.Name(), id: grp.IdString(), count: "
              "elemKeys.length}}));\n";
}

// The type is tested here rather than through ElementLookup's predicate, which would report
// expectedType as "IsGroup"; this way the caller reads "Group" and a message in plain words.
void UngroupElement(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    script << ElementLookup(arguments) << "if (!e.IsGroup()) {\n  "
           << ThrowStructuredError("WRONG_ELEMENT_TYPE", "'Element \"' + e.Name() + '\" is not a group'",
                                   ", expectedType:\"Group\"")
           << "}\n"
           << "frontpanel.Ungroup(e);\n"
           << "Print(JSON.stringify({success: true, ungrouped: {name: e.Name(), id: e.IdString()}}));\n";
}

// Uses the switch, so a type that no predicate matches is reported as 'Unknown', whereas the
// listings made with ElementTypeExpression say 'Element'.
void GetElementType(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    script << ElementLookup(arguments) << ElementTypeSwitch("e", "type")
           << "Print(JSON.stringify({success: true, type: type}));\n";
}

void ResizeElement(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    // The size checks are written ahead of the lookup, so a size out of bounds is reported before
    // a missing element. The reply reads width and height back from the element, so it shows what
    // the resize produced.
    WriteSizeChecks(script, arguments, {"width", "height"});
    script << ElementLookup(arguments) << "e.Resize(" << NumberArgText(arguments, "width", 0) << ", "
           << NumberArgText(arguments, "height", 0) << ");\n"
           << "Print(JSON.stringify({success: true, resized: {name: e.Name(), id: e.IdString(), new_width: "
              "e.Width(), new_height: e.Height(), boundingBox:e.BoundingBox()}}));\n";
}

void RescaleElement(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    // The factor is made into text once, so the checks, the call and the reply use the same
    // number. The lookup must come first because the checks need the present size: a width of 40
    // with factor 3 is tested as 120.
    const string factor = NumberArgText(arguments, "factor", 0);
    // What the factor makes of the element is checked before it is scaled:
    // a size the model cannot hold would be cut without a word.
    script << ElementLookup(arguments) << SizeLimitFunctions() << "_checkSize(\"factor\", e.Width() * " << factor
           << ", \"the width\");\n"
           << "_checkSize(\"factor\", e.Height() * " << factor << ", \"the height\");\n"
           << "e.Rescale(" << factor << ");\n"
           << "Print(JSON.stringify({success: true, rescaled: {name: e.Name(), id: e.IdString(), factor: " << factor
           << ", width:e.Width(), height:e.Height(), boundingBox:e.BoundingBox()}}));\n";
}

void MirrorElement(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    // The axis goes into the script as a string literal, and the script itself chooses between
    // MirrorX and MirrorY. The reply repeats the literal and takes the bounding box after the
    // mirroring.
    const string axis = StringArgLiteral(arguments, "axis", "");
    script << ElementLookup(arguments) << "if (" << axis << " == \"x\") e.MirrorX();\n"
           << "else if (" << axis << " == \"y\") e.MirrorY();\n"
           << "Print(JSON.stringify({success: true, mirrored: {name: e.Name(), id: e.IdString(), axis: " << axis
           << ", boundingBox:e.BoundingBox()}}));\n";
}

// The new angle in the reply is read from the element after the call, not copied from the
// argument.
void SetElementAngle(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    script << ElementLookup(arguments) << "e.SetAngle(" << NumberArgText(arguments, "angle", 0) << ");\n"
           << "Print(JSON.stringify({success: true, angle_set: {name: e.Name(), id: e.IdString(), new_angle: "
              "e.Angle(), boundingBox:e.BoundingBox()}}));\n";
}

// Differs from SetElementAngle in calling Rotate in place of SetAngle. As the argument alone does
// not tell the final angle, the reply reads it back from the element.
void RotateElement(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    script << ElementLookup(arguments) << "e.Rotate(" << NumberArgText(arguments, "angle", 0) << ");\n"
           << "Print(JSON.stringify({success: true, rotated: {name: e.Name(), id: e.IdString(), newAngle: e.Angle(), "
              "boundingBox:e.BoundingBox()}}));\n";
}

// The work is counted first, and a count equal to the limit still passes. The copy is then made,
// placed on the panel and named after the original with "dup_" in front. Copying the extra text is
// optional: an error there is swallowed and the copy goes on.
void DuplicateElement(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    // Returns either the given number as text or a script expression as the fallback, since the
    // original's position is known only when the script runs. With the original at x 20 and no
    // new_x, the copy goes to 30. The two axes are decided separately, so giving only new_x still
    // offsets y by 10.
    const auto coordinate = [&arguments](const char* name, const char* fallback) {
        const Value* value = Member(arguments, name);
        return value != nullptr && value->IsNumber() ? NumberArgText(arguments, name, 0) : string(fallback);
    };
    // The copy of a large group would hold every other client for long: it
    // is counted before it is made.
    script << ElementLookup(arguments) << CopyWorkFunction() << "var _copySteps = _copyWork(e).steps;\n"
           << "if (_copySteps > " << MaxCallSteps << ") {\n"
           << ThrowStructuredError("INVALID_PARAMETER",
                                   "\"the copy would make \" + _copySteps + \" steps of work (the elements it copies, "
                                   "their letters and the points of their drawings); a call does at most " +
                                       std::to_string(MaxCallSteps) + ". Copy the group's members in smaller parts.\"",
                                   "")
           << "}\n"
           << "var dup = e.Duplicate();\n"
           << "try { dup.SetExtInfo(e.ExtInfo()); } catch(ex) {}\n"
           << "var _nx = " << coordinate("new_x", "e.X() + 10") << ";\n"
           << "var _ny = " << coordinate("new_y", "e.Y() + 10") << ";\n"
           << "frontpanel.AddElement(dup, _nx, _ny);\n"
           << "dup.SetName(\"dup_\" + e.Name());\n"
           << "Print(JSON.stringify({success: true, duplicated: {new_name: dup.Name(), new_id: dup.IdString(), "
              "new_x: _nx, new_y: _ny, width:dup.Width(), height:dup.Height(), boundingBox:dup.BoundingBox()}}));\n";
}

// The box is read into a variable and printed as the script returns it, without choosing single
// fields.
void GetElementBoundingBox(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    script << ElementLookup(arguments) << "var bb = e.BoundingBox();\n"
           << "Print(JSON.stringify({success: true, bounding_box: bb}));\n";
}

// The bodies are local to this file, so one becomes a tool only through its row here. The text is
// the tool's name and must match the published one exactly.
constexpr ToolBodyRow rows[] = {
    {"set_element_flags", SetElementFlags},  {"select_elements", SelectElements},
    {"clear_selection", ClearSelection},     {"get_selection", GetSelection},
    {"find_element", FindElement},           {"remove_element", RemoveElement},
    {"move_element", MoveElement},           {"set_element_name", SetElementName},
    {"ungroup_element", UngroupElement},     {"group_elements", GroupElements},
    {"get_element_type", GetElementType},    {"resize_element", ResizeElement},
    {"rescale_element", RescaleElement},     {"mirror_element", MirrorElement},
    {"set_element_angle", SetElementAngle},  {"rotate_element", RotateElement},
    {"duplicate_element", DuplicateElement}, {"get_element_bounding_box", GetElementBoundingBox},
};

} // namespace

// Builds one chain of conditional expressions, tested in the order of the list, for example:
// s.IsDrillHole()?'DrillHole':s.IsRectHole()?'RectHole': and so on to 'Element'. The closing
// semicolon and line end are part of the result, so it can only stand at the end of a statement.
std::string ElementTypeExpression(std::string_view variable)
{
    static constexpr std::string_view types[] = {
        "DrillHole", "RectHole",  "DHole",   "CurvedSlot", "Cavity", "DxfContour", "TextEngraving", "HpglEngraving",
        "Line",      "Rectangle", "Ellipse", "Group",      "Bolt",   "PressNut",   "PrintGraphic"};
    string expression;
    for (std::string_view type : types)
        expression.append(variable).append(".Is").append(type).append("()?'").append(type).append("':");
    return expression + "'Element';\n";
}

// The span refers to the constant table above, which lives as long as the program, so callers may
// keep it.
std::span<const ToolBodyRow> SelectionToolRows()
{
    return rows;
}

} // namespace Scripting::MCP
