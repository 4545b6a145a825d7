/*
 * Writes the script text of the tools that create, change, save and query a front panel and its
 * presets. Each body reads the call's JSON arguments here, turns them into script lines in the
 * stream and has the script print a JSON reply. Errors seen in the arguments go into the error
 * string; those that need the program's own lists or calls are thrown when the script runs. A body
 * that sets the error may have written part of a script by then. Bodies that work on the open
 * panel use the script variable frontpanel, which new_frontpanel assigns. The table at the end
 * joins tool names to bodies.
 */
#include "Scripting/ToolScripts/PanelToolBodies.h"

#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/GivenValues.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/SizeLimits.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace Scripting::MCP {

namespace {

using rapidjson::Value;
using std::string;

// A JSON integer within 32 bits raised to 1; 1 for anything else.
int AtLeastOne(const Value& arguments, const char* name)
{
    // The kind of JSON number counts, not just its value: 7 gives 7 and -3 gives 1, but 2.0 and
    // the string "4" are no JSON integers and give 1 as well.
    const Value* value = Member(arguments, name);
    return value != nullptr && value->IsInt() ? std::max(value->GetInt(), 1) : 1;
}

// For entries of arrays and the like, where a null or a string becomes 0; unlike NumberArgText
// this reads no numeric strings.
string NumberOrZero(const Value& value)
{
    return value.IsNumber() ? FormatNumber(value.GetDouble()) : "0";
}

// The checks stand in the script ahead of NewFrontpanelEx, so that a material or colour the lists
// do not hold ends the script before a panel exists.
void NewFrontpanel(const Value& arguments, const ToolCall& call, std::ostream& script, string&)
{
    WriteSizeChecks(script, arguments, {"width", "height", "thickness"});
    const string name = StringArgLiteral(arguments, "name", "");
    const string thickness = NumberArgText(arguments, "thickness", 0);
    const string width = NumberArgText(arguments, "width", 0);
    const string height = NumberArgText(arguments, "height", 0);
    const string material = std::to_string(AtLeastOne(arguments, "material"));
    const string colour = std::to_string(AtLeastOne(arguments, "matColor"));
    // Looked up when the member is present, whatever its type: a material given as -3 is checked
    // as 1, the number that is then used. The default of a missing member is not looked up.
    if (Member(arguments, "material") != nullptr)
        script << PresetValueCheck(call.numbers, "GetAvailableMaterials", "", {"nr"}, "materials", "material",
                                   material);
    // The colour is looked up in the list of the material chosen above, also when that is the
    // default 1, because each material has its own colours. The function wrapper lets return end
    // the search at a match and keeps _list and i out of the script's globals; reaching the end of
    // the loop means no match.
    if (Member(arguments, "matColor") != nullptr)
        script << "(function(){\n"
               << "  var _list = GetAvailableColors(" << material << ");\n"
               << "  for (var i = 0; i < _list.length; i++) {\n"
               << "    if (_list[i].nr == " << colour << ") return;\n"
               << "  }\n"
               << "  throw Error('Invalid material color: \"" << colour << "\" for material " << material
               << ". Use get_material_colors({materialNr:" << material << "}) to list valid color IDs.');\n"
               << "})();\n";
    // The thickness comes before width and height here, unlike in the reply; all three are plain
    // numbers, so a swap would go unnoticed by the script. The name is a finished literal and gets
    // no quotes here.
    script << "var fp = NewFrontpanelEx(" << name << ", " << thickness << ", " << width << ", " << height << ", "
           << material << ", " << colour << ");\n";
    script << "frontpanel = fp;\n"
           << "if (!AddFrontpanel(frontpanel)) {\n"
           << "    throw Error('Could not add frontpanel to designer');\n"
           << "}\n";
    // The reply repeats the values sent to NewFrontpanelEx and does not read the panel back.
    script << "Print(JSON.stringify({success: true, name: " << name << ", width: " << width << ", height: " << height
           << ", thickness: " << thickness << ", material: " << material << ", matColor: " << colour << "}));\n";
}

// A flag of the panel: the setter for true or the unsetter for false.
void PanelFlag(const Value& arguments, const char* name, const char* set, const char* unset, std::ostream& script,
               std::vector<string>& asked)
{
    // False is a request of its own and calls the unsetter; a missing member or one that is no
    // boolean writes nothing and is not noted in asked.
    const Value* value = Member(arguments, name);
    if (value == nullptr || !value->IsBool())
        return;
    script << "frontpanel." << (value->GetBool() ? set : unset) << "();\n";
    asked.emplace_back(name);
}

// The panel's values that update_panel can read back, under the names of
// its arguments.
constexpr std::string_view PanelValues =
    "{width:frontpanel.Width(), height:frontpanel.Height(), thickness:frontpanel.Thickness(), "
    "origin:frontpanel.Origin(), material:frontpanel.Material(), matColor:frontpanel.MaterialColor(), "
    "remark:frontpanel.Remark(), filledIn:frontpanel.IsFilledIn(), printed:frontpanel.IsPrinted(), "
    "customerMat:frontpanel.IsCustomerMat()}";

// The script takes the panel's values, runs the setters, takes the values again and reports the
// difference. The setters run in the order written here, whatever the order of the arguments in
// the call.
void UpdatePanel(const Value& arguments, const ToolCall& call, std::ostream& script, string& error)
{
    if (!CheckUnknownProperties(arguments,
                                {"width", "height", "thickness", "origin", "cornerRadii", "material", "matColor",
                                 "remark", "filledIn", "printed", "customerMat", "grid", "edgeMachining"},
                                error))
        return;
    const Value* filledIn = Member(arguments, "filledIn");
    const Value* printed = Member(arguments, "printed");
    // Two explicit trues are refused; true for one with false for the other is accepted and gives
    // one setter and one unsetter.
    if (filledIn != nullptr && filledIn->IsTrue() && printed != nullptr && printed->IsTrue()) {
        error = "filledIn and printed are mutually exclusive border-engraving states; cannot set both to true in one "
                "call";
        return;
    }
    WriteSizeChecks(script, arguments, {"width", "height", "thickness"});
    // _warnings has to exist before _noteGiven is first called, since that function pushes to it
    // without creating it.
    script << "var _changed = [];\nvar _warnings = [];\n" << GivenValueFunction();
    // Must stay ahead of the first setter: the values are read at this point, and a later reading
    // would hide changes already made.
    script << "var _panelBefore = " << PanelValues << ";\n";
    // The names asked for, in their order: each is listed among the changes
    // when it changed (the corner radii, the grid and the edge machining,
    // which the panel does not give back, whenever they are set).
    std::vector<string> asked;
    // Strings are let through because NumberArgText reads numeric ones; null, booleans, arrays and
    // objects count as not given.
    const auto number = [&arguments](const char* name) {
        const Value* value = Member(arguments, name);
        return value != nullptr && (value->IsNumber() || value->IsString());
    };
    for (const auto& [name, setter] :
         {std::pair{"width", "SetWidth"}, std::pair{"height", "SetHeight"}, std::pair{"thickness", "SetThickness"}})
        if (number(name)) {
            script << "frontpanel." << setter << "(" << NumberArgText(arguments, name, 0) << ");\n";
            asked.emplace_back(name);
        }
    // An array of fewer than two entries is passed over without an error, and entries after the
    // second are ignored. An entry that is no number becomes 0: [10, null] asks for 10 and 0.
    if (const Value* origin = Member(arguments, "origin");
        origin != nullptr && origin->IsArray() && origin->Size() >= 2) {
        script << "frontpanel.SetOrigin(" << NumberOrZero((*origin)[0]) << ", " << NumberOrZero((*origin)[1]) << ");\n";
        asked.emplace_back("origin");
    }
    if (const Value* radii = Member(arguments, "cornerRadii"); radii != nullptr && radii->IsArray()) {
        if (radii->Size() != 1 && radii->Size() != 4) {
            error = "cornerRadii must have 1 or 4 values";
            return;
        }
        script << "frontpanel.SetCornerRadii(";
        // One radius stands for all four corners: [3] passes its entry four times, while [1, 2, 3,
        // 4] passes each in its place. The size test above keeps the index within the array.
        for (rapidjson::SizeType i = 0; i < 4; ++i)
            script << (i > 0 ? ", " : "") << NumberOrZero((*radii)[radii->Size() == 1 ? 0 : i]);
        script << ");\n";
        asked.emplace_back("cornerRadii");
    }
    if (number("material")) {
        // Held in a script variable so that the check and the setter work with the same value.
        script << "var _matWant = " << NumberArgText(arguments, "material", 0) << ";\n";
        script << PresetValueCheck(call.numbers, "GetAvailableMaterials", "", {"nr"}, "materials", "material",
                                   "_matWant");
        script << "frontpanel.SetMaterial(_matWant);\n";
        asked.emplace_back("material");
    }
    // Has to follow the material: the script asks the panel for its material and searches that
    // one's colours. A call with material 2 and matColor 5 thus looks for 5 among the colours of
    // material 2, not of the material the panel had before.
    if (number("matColor")) {
        script << "var _mcWant = " << NumberArgText(arguments, "matColor", 0) << ";\n"
               << "(function(){\n"
               << "  var _matNr = frontpanel.Material();\n"
               << "  var _list = GetAvailableColors(_matNr);\n"
               << "  for (var i = 0; i < _list.length; i++) {\n"
               << "    if (_list[i].nr == _mcWant) return;\n"
               << "  }\n"
               << "  throw Error('Invalid material color: \"' + _mcWant + '\" for material ' + _matNr + '. "
               << "Use get_material_colors({materialNr: ' + _matNr + '}) to list valid IDs.');\n"
               << "})();\n"
               << "frontpanel.SetMaterialColor(_mcWant);\n";
        asked.emplace_back("matColor");
    }
    // Presence decides, not content, so an empty remark is also passed on to the panel.
    if (Member(arguments, "remark") != nullptr) {
        script << "frontpanel.SetRemark(" << StringArgLiteral(arguments, "remark", "") << ");\n";
        asked.emplace_back("remark");
    }
    PanelFlag(arguments, "filledIn", "SetFilledIn", "UnsetFilledIn", script, asked);
    PanelFlag(arguments, "printed", "SetPrinted", "UnsetPrinted", script, asked);
    PanelFlag(arguments, "customerMat", "SetCustomerMat", "UnsetCustomerMat", script, asked);
    PanelFlag(arguments, "grid", "GridOn", "GridOff", script, asked);
    // The four values are set together by one call, so each must be given, and as a JSON number; a
    // numeric string is refused here, though width or material accept one. The order of the names
    // is the order of the setter's parameters.
    if (const Value* edge = Member(arguments, "edgeMachining"); edge != nullptr && edge->IsObject()) {
        const char* const names[] = {"frontShape", "frontDepth", "rearShape", "rearDepth"};
        string values;
        for (const char* name : names) {
            const Value* value = Member(*edge, name);
            if (value == nullptr || !value->IsNumber()) {
                error = "edgeMachining requires numeric frontShape, frontDepth, rearShape, rearDepth";
                return;
            }
            // Collected in a string first, so that no half-written call gets into the script when
            // a later value is missing.
            values += (values.empty() ? "" : ", ") + FormatNumber(value->GetDouble());
        }
        script << "frontpanel.SetEdgeMachining(" << values << ");\n";
        asked.emplace_back("edgeMachining");
    }
    // Read after the last setter, so that side effects of one setter on another value are seen
    // too.
    script << "var _panelAfter = " << PanelValues << ";\n";
    // A name asked for is listed when its value differs: width 100 set on a panel 100 wide is not.
    // Comparing JSON texts compares by content, also for a value that is an object or array. A new
    // argument needs an entry in PanelValues or in the exceptions here; otherwise both sides are
    // undefined, count as equal and the name is never listed.
    for (const string& name : asked) {
        if (name == "cornerRadii" || name == "grid" || name == "edgeMachining")
            script << "_changed.push(\"" << name << "\");\n";
        else
            script << "if (JSON.stringify(_panelAfter." << name << ") !== JSON.stringify(_panelBefore." << name
                   << ")) _changed.push(\"" << name << "\");\n";
    }
    // Compares with what the panel holds after the setters: a width given as 100.2 and kept as 100
    // gives "The width was given as 100.2 and is 100.".
    WriteGivenChecks(
        script, arguments,
        {{"width", "_panelAfter.width"}, {"height", "_panelAfter.height"}, {"thickness", "_panelAfter.thickness"}});
    // JSON.stringify leaves out a member that is undefined, so a reply without warnings has no
    // warnings member at all.
    script << "Print(JSON.stringify({success:true, updated:{"
           << "width:frontpanel.Width(), height:frontpanel.Height(), thickness:frontpanel.Thickness(),"
           << "origin:frontpanel.Origin(), material:frontpanel.Material(), matColor:frontpanel.MaterialColor(),"
           << "remark:frontpanel.Remark(), filledIn:frontpanel.IsFilledIn(), printed:frontpanel.IsPrinted(),"
           << "customerMat:frontpanel.IsCustomerMat(), changed:_changed}, "
              "warnings:(_warnings.length ? _warnings : undefined)}));\n";
}

void HasFrontpanelBody(const Value&, const ToolCall&, std::ostream& script, string&)
{
    // Does not touch the variable frontpanel, so the question can be answered when no panel is
    // open.
    script << "Print(JSON.stringify({success: true, has_frontpanel: HasFrontpanel()}));\n";
}

void CheckPanel(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    // The script examines nothing itself: it prints a _diagRequest object that names the severity
    // and asks for the full result. A missing severity, or one that is no string, becomes
    // "warning"; other strings are passed on unchecked, escaped for the double-quoted literal.
    const Value* severity = Member(arguments, "minSeverity");
    const string text = severity != nullptr && severity->IsString() ? severity->GetString() : "warning";
    script << "Print(JSON.stringify({success: true, _diagRequest: {minSeverity: \"" << EscapeJson(text)
           << "\", full: true}}));\n";
}

// Whether the text ends in ".plw", in any case.
bool IsPanelFileName(const string& name)
{
    // Without this test the subtraction below would wrap around for a short name and substr would
    // throw. The bare name ".plw" is long enough and passes.
    if (name.size() < 4)
        return false;
    string ending = name.substr(name.size() - 4);
    // Lowers just A to Z, independent of the locale: "Front.PLW" passes, "front.plw.txt" does not.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return ending == ".plw";
}

void SaveFrontpanelBody(const Value& arguments, const ToolCall&, std::ostream& script, string& error)
{
    // Only panel files: a tool call must not replace any other file of the
    // user's (start-up files, documents) with a panel.
    const Value* filename = Member(arguments, "filename");
    if (filename == nullptr || !filename->IsString() || !IsPanelFileName(filename->GetString())) {
        error = "INVALID_PARAMETER:filename must end in .plw";
        return;
    }
    // One literal serves the save and the reply, so both name the same file. Replacing an existing
    // file is asked for by a JSON true alone; a missing member, 1 or "true" sends false.
    const string literal = StringArgLiteral(arguments, "filename", "");
    const Value* overwrite = Member(arguments, "overwrite");
    script << "var success = SaveFrontpanel(frontpanel, " << literal << ", "
           << (overwrite != nullptr && overwrite->IsTrue() ? "true" : "false") << ");\n"
           << "if (!success) { throw Error('Failed to save frontpanel'); }\n"
           << "Print(JSON.stringify({success: true, filename: " << literal << "}));\n";
}

void MakeRectangular(const Value&, const ToolCall&, std::ostream& script, string&)
{
    script << "frontpanel.MakeRectangular();\n"
           << "Print(JSON.stringify({success: true}));\n";
}

void MakeElliptical(const Value&, const ToolCall&, std::ostream& script, string&)
{
    script << "frontpanel.MakeElliptical();\n"
           << "Print(JSON.stringify({success: true}));\n";
}

void GetPresets(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    const Value* value = Member(arguments, "category");
    const string category = value != nullptr && value->IsString() ? value->GetString() : "";
    // Threading and countersink presets get a joined name as well: category A and name B give
    // "A-B". The loop runs in the script, over the list just fetched into presets.
    const string qualifiedNames = "for (var i = 0; i < presets.length; i++) {\n"
                                  "  presets[i].qualifiedName = presets[i].category + '-' + presets[i].name;\n"
                                  "}\n";
    if (category == "materials")
        script << "var presets = GetAvailableMaterials();\n";
    else if (category == "infill_colors")
        script << "var presets = GetInfillColors();\n";
    else if (category == "threading")
        script << "var presets = GetThreadingPresets();\n" << qualifiedNames;
    else if (category == "countersink")
        script << "var presets = GetCountersinkPresets();\n" << qualifiedNames;
    else if (category == "press_nut_types")
        script << "var presets = GetPressNutTypes();\n";
    else if (category == "fonts")
        script << "var presets = GetAvailableFonts();\n";
    else {
        // Escaped first, then every single quote: the other order would
        // double the backslash and let the quote end the literal.
        string text;
        for (const char c : EscapeJson(category)) {
            if (c == '\'')
                text += '\\';
            text += c;
        }
        // The throw ends the script, so the Print written below is never reached with presets
        // undefined.
        script << "throw Error('Unknown category: " << text
               << ". Valid: materials, infill_colors, threading, countersink, press_nut_types, fonts.');\n";
    }
    script << "Print(JSON.stringify({success: true, category: " << StringArgLiteral(arguments, "category", "")
           << ", presets: presets}));\n";
}

void GetMaterialColors(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    // The variable feeds both the query and the reply, so the caller sees the number that was
    // really looked up.
    script << "var materialNr = " << NumberArgText(arguments, "materialNr", 0) << ";\n"
           << "var colors = GetAvailableColors(materialNr);\n"
           << "Print(JSON.stringify({success: true, materialNr: materialNr, colors: colors}));\n";
}

void GetMaterialThicknesses(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    // Thicknesses depend on material and colour together, so both numbers go into the query and
    // back into the reply.
    script << "var materialNr = " << NumberArgText(arguments, "materialNr", 0) << ";\n"
           << "var colorNr = " << NumberArgText(arguments, "colorNr", 0) << ";\n"
           << "var thicknesses = GetAvailableThicknesses(materialNr, colorNr);\n"
           << "Print(JSON.stringify({success: true, materialNr: materialNr, colorNr: colorNr, thicknesses: "
              "thicknesses}));\n";
}

void SetInfillColor(const Value& arguments, const ToolCall& call, std::ostream& script, string&)
{
    const Value* value = Member(arguments, "color");
    // A colour that is missing or no JSON integer becomes 0, which then has to pass the check
    // below like a given number.
    const int colour = value != nullptr && value->IsInt() ? value->GetInt() : 0;
    const string c = std::to_string(colour);
    // -1 skips the lookup and goes to the element as it is; other numbers must be in the infill
    // colour list. The check is written before the element lookup, so a wrong colour is reported
    // first.
    if (colour != -1)
        script << PresetValueCheck(call.numbers, "GetInfillColors", "", {"nr"}, "infill_colors", "infill color", c);
    script << ElementLookup(arguments);
    // The element e comes from the lookup above. An HPGL engraving holds a colour for each pen, so
    // pens 0 to numPens - 1 all get the same one and the reply adds their number; other elements
    // take a single colour.
    script << "if (e.IsHpglEngraving()) {\n"
           << "  var numPens = e.NumberOfPens();\n"
           << "  for (var p = 0; p < numPens; p++) {\n"
           << "    e.SetPenColor(p, " << c << ");\n"
           << "  }\n"
           << "  Print(JSON.stringify({success: true, updated: {name: e.Name(), id: e.IdString(), newColor: " << c
           << ", pensUpdated: numPens}}));\n"
           << "} else {\n"
           << "  e.SetColor(" << c << ");\n"
           << "  Print(JSON.stringify({success: true, updated: {name: e.Name(), id: e.IdString(), newColor: " << c
           << "}}));\n"
           << "}\n";
}

void UndoRedo(const Value& arguments, const ToolCall&, std::ostream& script, string&)
{
    // Without a whole number of steps the advertised default: one undo.
    const Value* value = Member(arguments, "steps");
    // The sign gives the direction: -3 is three undos, 2 is two redos, 0 does nothing. The wider
    // type matters for the negation below, as -2147483648 has no positive counterpart in 32 bits.
    const long long steps = value != nullptr && value->IsInt() ? value->GetInt() : -1;
    // Asked first, because the loops below hand frontpanel to the undo and redo calls.
    script << "if (!HasFrontpanel()) { Print(JSON.stringify({error: 'No frontpanel open'})); Halt(); }\n";
    // The loop stops at the first undo that fails, and the reply counts those done: -5 with two
    // undos to be had replies steps 2. Redo works the same way.
    if (steps < 0)
        script << "var undoCount = 0;\n"
               << "for (var i = 0; i < " << -steps << "; i++) {\n"
               << "  if (!PanelUndo(frontpanel)) break;\n"
               << "  undoCount++;\n"
               << "}\n"
               << "Print(JSON.stringify({success: true, operation: 'undo', steps: undoCount}));\n";
    else if (steps == 0)
        script << "Print(JSON.stringify({success: true, operation: 'none', steps: 0}));\n";
    else
        script << "var redoCount = 0;\n"
               << "for (var i = 0; i < " << steps << "; i++) {\n"
               << "  if (!PanelRedo(frontpanel)) break;\n"
               << "  redoCount++;\n"
               << "}\n"
               << "Print(JSON.stringify({success: true, operation: 'redo', steps: redoCount}));\n";
}

// Each row pairs a tool's name with the function that writes its script; a function without a row
// here is not reachable from outside, since the namespace is unnamed.
constexpr ToolBodyRow rows[] = {
    {"new_frontpanel", NewFrontpanel},
    {"update_panel", UpdatePanel},
    {"has_frontpanel", HasFrontpanelBody},
    {"check_panel", CheckPanel},
    {"save_frontpanel", SaveFrontpanelBody},
    {"set_frontpanel_rectangular", MakeRectangular},
    {"set_frontpanel_elliptical", MakeElliptical},
    {"get_presets", GetPresets},
    {"get_material_colors", GetMaterialColors},
    {"get_material_thicknesses", GetMaterialThicknesses},
    {"set_infill_color", SetInfillColor},
    {"undo_redo", UndoRedo},
};

} // namespace

// The span points at the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const ToolBodyRow> PanelToolRows()
{
    return rows;
}

} // namespace Scripting::MCP
