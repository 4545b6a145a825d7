/*
 * Writes the scripts that change one existing element, and the script that reads one. An update
 * body lets Begin check the argument names and write the lookup and the bookkeeping, then adds
 * checks, then an _ask and a setter for each property given, and ends with the reply. The parts
 * work together through script variables: Begin declares _before, _asks, _changed and _warnings,
 * the setters' lines fill _asks, and Corrections compares the element with them once the last
 * setter has run. Begin must therefore be written first and Reply last. A body that refuses sets
 * the error and returns, and the element is not touched, because nothing has run yet.
 */
#include "Scripting/ToolScripts/UpdateToolBodies.h"

#include "Scripting/ToolScripts/ElementCodeWords.h"
#include "Scripting/ToolScripts/ElementToolArgs.h"
#include "Scripting/ToolScripts/ElementTypeValues.h"
#include "Scripting/ToolScripts/EscapeJson.h"
#include "Scripting/ToolScripts/GivenValues.h"
#include "Scripting/ToolScripts/RefPointCodes.h"
#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/SizeLimits.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"

#include "Panel/Elements/BoltList.h"
#include "Support/Goof.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string_view>

namespace Scripting::MCP {

namespace {

using Args = rapidjson::Value;

// True for a member of any kind, JSON null included, since only a missing name gives a null
// pointer.
bool Has(const Args& a, const char* key)
{
    return Member(a, key) != nullptr;
}

// Guards the text setters: a member of another kind is passed over as if it were not given, with
// no setter, no _ask and no error.
bool HasString(const Args& a, const char* key)
{
    const Args* value = Member(a, key);
    return value != nullptr && value->IsString();
}

// Must hold before a[key].GetInt() is called, which rapidjson allows only on a value that is a
// 32-bit integer. 3 passes; 3.0, "3" and 3000000000 do not.
bool HasInt(const Args& a, const char* key)
{
    const Args* value = Member(a, key);
    return value != nullptr && value->IsInt();
}

// Must hold before GetBool() is called on the member; the texts "true" and "false" and the numbers
// 0 and 1 do not pass.
bool HasBool(const Args& a, const char* key)
{
    const Args* value = Member(a, key);
    return value != nullptr && value->IsBool();
}

// The property of the key asked for, before its setter runs: what the
// script expression gives now, so that the reply lists it among the changes
// only when it changed, and, for a number given, warns when the element
// keeps another value.
void Ask(std::ostream& s, std::string_view key, std::string_view getter, std::string_view given = "undefined")
{
    // The getter is wrapped in a function because it is evaluated twice, at once by _ask and again
    // by Corrections after the setters. Key and getter are pasted in without escaping, so they
    // have to be fixed texts of this code, never argument text. A diameter of 5 gives
    // _ask("diameter", function() { return _props().diameter; }, 5);
    s << "_ask(\"" << key << "\", function() { return " << getter << "; }, " << given << ");\n";
}

// The value of the type's values (_props) under the key.
std::string PropsOf(std::string_view key)
{
    // Calls _props() anew each time it is evaluated, so it gives the value at that moment and not
    // the one kept in _before. The key follows a dot and so has to be a plain script identifier.
    return "_props()." + std::string(key);
}

// e.<setter>(<number>); when the key is present, whatever its type, asked
// for as the getter (the type's value of the key unless given) gives it.
void NumberSetter(std::ostream& s, const Args& a, const char* key, std::string_view setter,
                  const std::string& getter = std::string())
{
    if (!Has(a, key))
        return;
    // A member that is present but does not read as a number becomes 0, and its setter is still
    // written. "3,75" becomes 3.75.
    const std::string value = NumberArgText(a, key, 0);
    // The same text goes to _ask and to the setter, so the reply compares what the element kept
    // with exactly the number that was set.
    Ask(s, key, getter.empty() ? PropsOf(key) : getter, value);
    s << "e." << setter << "(" << value << ");\n";
}

// The reference point of an integer member, written as the model's code.
void RefPointSetter(std::ostream& s, const Args& a)
{
    if (!HasInt(a, "refPoint"))
        return;
    // Two numberings meet here: _ask gets the published number, as _props().refPoint gives it,
    // while the setter gets the model's code. Passing the model's code to _ask would compare
    // numbers of different kinds.
    Ask(s, "refPoint", PropsOf("refPoint"), std::to_string(a["refPoint"].GetInt()));
    s << "e.SetRefPoint(" << ModelRefPointFromTool(a["refPoint"].GetInt()) << ");\n";
}

// The published code of the element's reference point, as script text.
std::string PublishedRefPointOf(std::string_view call)
{
    // The function's text is put in parentheses and called on the spot, so the result is one
    // expression that fits inside an object literal and needs no helper declared earlier in the
    // script.
    return "(" + ToolRefPointScriptFunction() + ")(" + std::string(call) + ")";
}

// The type's values that an update replies as "specific": those of the
// table, else the object given.
std::string SpecificValues(std::string_view type, std::string_view object)
{
    std::ostringstream values;
    // The object is used only for a type the table does not know. Either way the text has to leave
    // the values in _spec, which the _props function written by Begin returns.
    if (!WriteSpecificValues(values, type, true, "  "))
        values << "  var _spec = " << object << ";\n";
    return values.str();
}

// The member names double as the keys under which PropsOf reads them back: renaming cropTop here
// would make _props().cropTop undefined in the _ask of that property. The same text serves _props
// and the reply, so both show the same members.
std::string PrintGraphicValues()
{
    return "{refPoint:" + PublishedRefPointOf("e.RefPoint()") +
           ", scaleX:e.ScaleX(), scaleY:e.ScaleY(), cropTop:e.CropTop(), cropLeft:e.CropLeft(), "
           "cropRight:e.CropRight(), cropBottom:e.CropBottom()}";
}

// asCavity and depth have to keep the names of their arguments, because UpdateDxfContour reads
// them back through _props(); the scale there is checked against e.Scale() directly.
std::string DxfContourValues()
{
    return "{refPoint:" + PublishedRefPointOf("e.RefPoint()") +
           ", scale:e.Scale(), asCavity:e.AsCavity(), depth:e.Depth()}";
}

// numberOfPens has no setter among the updates. It is in the list for the reply, and Corrections
// would still report it if another change altered it.
std::string HpglValues()
{
    return "{refPoint:" + PublishedRefPointOf("e.RefPoint()") + ", scale:e.Scale(), numberOfPens:e.NumberOfPens()}";
}

// The first lines of every update: the argument names checked against the
// tool's (element and name among them), the element looked up, the list of
// changes begun, and what the element is before the change (its specific
// values, by _props). False with the error.
bool Begin(const Args& a, std::ostream& s, std::string& error, std::initializer_list<std::string_view> keys,
           std::string_view predicate, std::string_view type, std::string_view object = "{}")
{
    // Comes before the first write, so a misspelt argument is refused and not silently ignored.
    if (!CheckUnknownProperties(a, keys, error))
        return false;
    s << ElementLookup(a, predicate);
    s << "var _changed = [];\nvar _warnings = [];\n";
    s << "function _props() {\n" << SpecificValues(type, object) << "  return _spec;\n}\n";
    // Runs _props() at once, so the lookup has to stand above this line and every setter below it.
    // A setter written earlier would already be part of _before, and its change would go
    // unreported.
    s << "var _before = _props();\n";
    // The value before is kept as JSON text, not as the value itself, so that arrays such as
    // [false, null] are compared by content; two arrays are never equal by identity.
    s << "var _asks = [];\n"
         "function _ask(_k, _get, _given) { _asks.push({k:_k, get:_get, before:JSON.stringify(_get()), "
         "given:_given}); }\n";
    s << GivenValueFunction();
    return true;
}

// Every value the change made differ that no property asked for names is
// listed among the changes and warned of as a correction: a countersink's
// size, for one, sets the hole's diameter. The implied values are those a
// property changes by its nature (a countersink's own values).
void Corrections(std::ostream& s)
{
    // What was asked for is a change when it changed; a number the element
    // keeps otherwise is warned of, with the other changes asked for.
    s << "var _askedKeys = [];\n"
         "for (var _j = 0; _j < _asks.length; _j++) {\n"
         "  _askedKeys.push(_asks[_j].k);\n"
         "  if (JSON.stringify(_asks[_j].get()) !== _asks[_j].before && _changed.indexOf(_asks[_j].k) < 0) "
         "_changed.push(_asks[_j].k);\n"
         "}\n"
         "for (var _j = 0; _j < _asks.length; _j++) {\n"
         "  var _k = _asks[_j].k;\n"
         "  var _by = _changed.filter(function(_c) { return _c !== _k && _askedKeys.indexOf(_c) >= 0; });\n"
         "  _noteGiven(_k, _asks[_j].given, _asks[_j].get(), _by.join(', '));\n"
         "}\n";
    // Each key is a value of _props, and its list holds the requests that explain a change of it.
    // Asking for countersinkParams explains a new hasCountersink and countersink, which are then
    // neither listed nor warned of on their own. A value without an entry, such as diameter, is
    // explained by nothing but a request for itself.
    s << "var _implied = {hasCountersink:['countersink','countersinkParams'], "
         "countersink:['countersink','countersinkParams'], hasThreading:['threading'], "
         "threading:['threading','pitch'], "
         "isBlindHole:['depth','blindDepth'], depth:['depth','blindDepth'], scaleX:['scaleX'], scaleY:['scaleY'], "
         "refPoint:['refPoint']};\n";
    // Has to be read after the last setter. The replies also use _after as their specific values.
    s << "var _after = _props();\n";
    // If asking for a countersink turned a diameter of 4 into 5, diameter joins _changed and the
    // warning reads "The diameter changed from 4 to 5 with the change of countersink." The slice
    // leaves out the key just added. A key already marked in _warned is still listed but gets no
    // second warning.
    s << "for (var _k in _after) {\n"
         "  if (JSON.stringify(_after[_k]) === JSON.stringify(_before[_k]) || _changed.indexOf(_k) >= 0) continue;\n"
         "  var _by = _implied[_k] || [];\n"
         "  var _asked = false;\n"
         "  for (var _i = 0; _i < _by.length; _i++) if (_askedKeys.indexOf(_by[_i]) >= 0) _asked = true;\n"
         "  if (_asked) continue;\n"
         "  _changed.push(_k);\n"
         "  if (!_warned[_k]) _warnings.push('The ' + _k + ' changed from ' + JSON.stringify(_before[_k]) + ' to ' "
         "+ JSON.stringify(_after[_k]) + ' with the change of ' + _changed.slice(0, -1).join(', ') + '.');\n"
         "}\n";
}

void Reply(std::ostream& s, std::string_view type, bool withSize, std::string_view specific)
{
    // Has to come before the Print, which reads _changed, _warnings and, in some replies, _after
    // in their final state.
    Corrections(s);
    // JSON.stringify leaves out members that are undefined, so a reply without warnings has no
    // warnings member at all. The specific text is pasted in as a whole "specific:value" pair.
    s << "Print(JSON.stringify({success:true, updated:{"
      << "name:e.Name(), id:e.IdString(), type:'" << type << "', x:e.X(), y:e.Y(),"
      << (withSize ? " width:e.Width(), height:e.Height()," : "") << "boundingBox:e.BoundingBox(), changed:_changed,"
      << specific << "}, warnings:(_warnings.length ? _warnings : undefined)}));\n";
}

// The reply of an update: the type's values of the table as "specific".
void SpecificReply(std::ostream& s, std::string_view type, bool withSize)
{
    // _after is declared by Corrections, which Reply writes ahead of its Print.
    Reply(s, type, withSize, "specific:_after");
}

// The eight lines of a preset check of a drill hole.
void DrillPresetCheck(std::ostream& s, const Args& a, const char* key, std::string_view prefix,
                      std::string_view listFunction, std::string_view what, std::string_view example,
                      std::string_view setter)
{
    // The prefix keeps the variables of one check apart from those of another in the same script.
    // They outlive the check: the threading warning of UpdateDrillhole reads _thWant.
    const std::string want = std::string(prefix) + "Want";
    const std::string ok = std::string(prefix) + "Ok";
    const std::string list = std::string(prefix) + "List";
    s << "var " << want << " = " << StringArgLiteral(a, key, "") << ";\n";
    s << "var " << ok << " = false;\n";
    s << "var " << list << " = " << listFunction << "();\n";
    s << "for (var i = 0; i < " << list << ".length; i++) {\n";
    // A preset is matched by its category and name joined with a hyphen, whole and case-sensitive:
    // category Metric with name M5 matches "Metric-M5", while "M5" alone matches nothing. An empty
    // list leaves the flag false, which leads to the error below.
    s << "  if ((" << list << "[i].category + '-' + " << list << "[i].name) == " << want << ") { " << ok
      << " = true; break; }\n";
    s << "}\n";
    // A script expression, not a finished text: the value asked for is joined in through its
    // variable when the script runs, so quotes in it cannot end the literal early.
    const std::string message = "'Invalid " + std::string(what) + " preset: \"' + " + want +
                                " + '\". Use get_presets({category:\"" + std::string(what) +
                                "\"}) to list valid IDs (qualified form like \"" + std::string(example) + "\").'";
    s << "if (!" << ok << ") {\n  "
      << ThrowStructuredError("INVALID_PRESET", message,
                              ", presetCategory:\"" + std::string(what) + "\", invalidValue:" + want)
      << "}\n";
    // Stands outside the loop and after the error branch, so the setter gets the qualified text
    // that was found in the list.
    s << "e." << setter << "(" << want << ");\n";
}

// The countersink of a drill hole as the reply's values hold it.
constexpr std::string_view CountersinkNow = "[_props().hasCountersink, _props().countersink]";

void UpdateDrillhole(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    // The opening lines are held back here until the countersink and threading arguments have been
    // examined, so a refusal leaves the caller's stream empty.
    std::ostringstream head;
    if (!Begin(a, head, error,
               {"element", "name", "diameter", "blindDepth", "depth", "countersink", "countersinkParams", "threading",
                "pitch"},
               "IsDrillHole", "DrillHole"))
        return;
    // Presence alone decides, whatever the kind: a threading of null beside a countersink is
    // refused too.
    if (Has(a, "threading") && (Has(a, "countersink") || Has(a, "countersinkParams"))) {
        error = "INCOMPATIBLE_OPTIONS:threading and countersink are mutually exclusive on a single drill hole. Pass "
                "only one of: threading, countersink, countersinkParams.";
        return;
    }
    std::string params;
    if (Has(a, "countersinkParams")) {
        const Args& p = a["countersinkParams"];
        // All four numbers are needed, as the setter takes them by position. Starting from
        // IsObject and joining with && keeps NumberMember from being asked once the answer is
        // already no.
        bool numeric = p.IsObject();
        for (const char* key : {"coneDiameter", "drillDiameter", "sinkDepth", "coneAngle"})
            numeric = numeric && NumberMember(p, key).has_value();
        if (!numeric) {
            error = "countersinkParams requires numeric coneDiameter, drillDiameter, sinkDepth, coneAngle";
            return;
        }
        // Built while a refusal is still possible and written further down, after the size
        // setters. Values of 10, 5, 3 and 90 give e.SetCountersinkWithParameters(10, 5, 3, 90);
        params = "e.SetCountersinkWithParameters(" + FormatNumber(p["coneDiameter"].GetDouble()) + ", " +
                 FormatNumber(p["drillDiameter"].GetDouble()) + ", " + FormatNumber(p["sinkDepth"].GetDouble()) + ", " +
                 FormatNumber(p["coneAngle"].GetDouble()) + ");";
    }
    s << head.str();
    // Written ahead of the first setter, so a size that is refused stops the script before the
    // hole changes.
    WriteSizeChecks(s, a, {"diameter", "blindDepth", "depth"});
    // The diameter goes first because a countersink or a thread can set it again. With both a
    // diameter and a threading given, the thread has the last word, and the reply tells of the
    // difference.
    NumberSetter(s, a, "diameter", "SetDiameter");
    // What SetBlindHole sets is read back through e.Depth(). When depth is given as well, SetDepth
    // runs after it and decides.
    NumberSetter(s, a, "blindDepth", "SetBlindHole", "e.Depth()");
    NumberSetter(s, a, "depth", "SetDepth");
    if (HasString(a, "countersink")) {
        // Read as a pair of flag and value, so that gaining a countersink counts as a change just
        // as a different one does.
        Ask(s, "countersink", CountersinkNow);
        DrillPresetCheck(s, a, "countersink", "_cs", "GetCountersinkPresets", "countersink", "DIN74A-M5",
                         "SetCountersink");
    }
    if (!params.empty()) {
        Ask(s, "countersinkParams", CountersinkNow);
        s << params << "\n";
    }
    const bool threading = HasString(a, "threading");
    if (threading) {
        // A thread takes its size's nominal diameter: the reply says so when
        // that changes the hole.
        Ask(s, "threading", "[_props().hasThreading, _props().threading]");
        // Read after SetDiameter has run, so the warning below tells of the thread's effect alone
        // and not of a diameter asked for in the same call.
        s << "var _thFrom = e.Diameter();\n";
        DrillPresetCheck(s, a, "threading", "_th", "GetThreadingPresets", "threading", "Metric-M5", "SetThreading");
        // Marking the diameter in _warned keeps Corrections from adding its general warning about
        // the same change; the diameter is still listed as changed.
        s << "if (e.Diameter() != _thFrom) { _warned.diameter = true; "
             "_warnings.push('The diameter changed from ' "
             "+ _thFrom + ' mm to ' + e.Diameter() + ' mm, the nominal diameter of ' + _thWant + '; the hole is "
             "drilled at the thread\\'s core diameter.'); }\n";
    }
    // Follows the threading, so that the pitch applies to the thread just set. The getter asks for
    // e.Pitch() only on a threaded hole and gives null otherwise.
    NumberSetter(s, a, "pitch", "SetPitch", "e.HasThreading() ? e.Pitch() : null");
    SpecificReply(s, "DrillHole", false);
}

// The width check gets the hole as it will be, mixing given numbers with expressions read when the
// script runs: with only a width of 8 given, it sets e.Diameter() against 8. It has to precede the
// setters, since those expressions would otherwise read values already changed.
void UpdateDHole(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error, {"element", "name", "shape", "diameter", "width", "height"}, "IsDHole", "DHole"))
        return;
    // The D-hole as it will be is checked before anything changes, as
    // add_dhole checks the one it makes.
    WriteDHoleWidthCheck(s, Has(a, "diameter") ? NumberArgText(a, "diameter", 0) : "e.Diameter()",
                         Has(a, "width") ? NumberArgText(a, "width", 0) : "e.Width()", "dhu");
    WriteSizeChecks(s, a, {"diameter", "width", "height"});
    if (HasString(a, "shape")) {
        // Has to stand above the setter, which looks _shapeKey up in _dholeShapeMap.
        WriteDHoleShapeKey(s, a, "");
        Ask(s, "shape", PropsOf("shape"));
        s << "e.SetShape(_dholeShapeMap[_shapeKey]);\n";
    }
    NumberSetter(s, a, "diameter", "SetDiameter");
    NumberSetter(s, a, "width", "SetWidth");
    NumberSetter(s, a, "height", "SetHeight", "e.Height()");
    SpecificReply(s, "DHole", true);
}

void UpdateText(const Args& a, const ToolCall& call, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error,
               {"element", "name", "text", "size", "font", "alignment", "vAlignment", "incline", "lineSpacing",
                "scalingX"},
               "IsTextEngraving", "TextEngraving"))
        return;
    // Refuses while translating, so an engraving text that does not pass never becomes a script.
    if (!CheckEngravingText(a, "text", error))
        return;
    WriteSizeChecks(s, a, {"size"});
    if (HasString(a, "text")) {
        Ask(s, "text", PropsOf("text"));
        s << "e.SetText(" << StringArgLiteral(a, "text", "") << ");\n";
    }
    NumberSetter(s, a, "size", "SetTextSize");
    if (HasString(a, "font")) {
        s << "var _fontWant = " << StringArgLiteral(a, "font", "") << ";\n";
        // Takes the server's numbers because its script variables are numbered by them. The font
        // asked for is handed over as the variable _fontWant and has to be declared first.
        s << PresetValueCheck(call.numbers, "GetAvailableFonts", "", {"id", "displayName"}, "fonts", "font",
                              "_fontWant");
        Ask(s, "font", PropsOf("font"));
        s << "e.SetFont(_fontWant);\n";
    }
    if (HasString(a, "alignment")) {
        // The word becomes a code inside the script: the map is written from AlignmentWords and
        // the setter gets the code stored under the word, so a further word belongs in that table
        // and not here.
        s << CodeMapScript("_alignMap", AlignmentWords);
        s << "var _alignKey = " << StringArgLiteral(a, "alignment", "") << ";\n";
        s << "if (!(_alignKey in _alignMap)) throw Error('Invalid alignment: ' + _alignKey);\n";
        Ask(s, "alignment", PropsOf("alignment"));
        s << "e.SetAlignment(_alignMap[_alignKey]);\n";
    }
    if (HasString(a, "vAlignment")) {
        // The map and key have names of their own because one call may set both alignments, which
        // puts both blocks into the same script.
        s << CodeMapScript("_valignMap", VAlignmentWords);
        s << "var _valignKey = " << StringArgLiteral(a, "vAlignment", "") << ";\n";
        s << "if (!(_valignKey in _valignMap)) throw Error('Invalid vAlignment: ' + _valignKey);\n";
        Ask(s, "vAlignment", PropsOf("vAlignment"));
        s << "e.SetVAlignment(_valignMap[_valignKey]);\n";
    }
    NumberSetter(s, a, "incline", "SetIncline");
    NumberSetter(s, a, "lineSpacing", "SetLineSpacing");
    NumberSetter(s, a, "scalingX", "SetScalingX");
    SpecificReply(s, "TextEngraving", true);
}

void UpdateRectHole(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error, {"element", "name", "cornerRadius", "trapezoidAngles"}, "IsRectHole", "RectHole"))
        return;
    WriteSizeChecks(s, a, {"cornerRadius"});
    NumberSetter(s, a, "cornerRadius", "SetCornerRadius");
    // Only an array of exactly two numbers is used; any other form is passed over without an
    // error. [80, 85] gives e.SetTrapezoid(80, 85);
    const Args* angles = Member(a, "trapezoidAngles");
    if (angles != nullptr && angles->IsArray() && angles->Size() == 2 && (*angles)[0].IsNumber() &&
        (*angles)[1].IsNumber()) {
        // The argument has no single counterpart in _props(), so both angles are read as a pair
        // and a change of either one counts as a change of trapezoidAngles.
        Ask(s, "trapezoidAngles", "[_props().angleLeft, _props().angleRight]");
        s << "e.SetTrapezoid(" << FormatNumber((*angles)[0].GetDouble()) << ", "
          << FormatNumber((*angles)[1].GetDouble()) << ");\n";
    }
    SpecificReply(s, "RectHole", true);
}

// An update whose properties are all plain number setters.
struct NumberProperty {
    // Serves as the argument's name and also as the key in _props(), because NumberSetters names
    // no getter. A property that is read back in another way needs a NumberSetter call of its own.
    const char* key;
    const char* setter;
};

// The setters run in the order of the list, and members that are not given write nothing.
void NumberSetters(std::ostream& s, const Args& a, std::initializer_list<NumberProperty> properties)
{
    for (const NumberProperty& property : properties)
        NumberSetter(s, a, property.key, property.setter);
}

void UpdateCurvedSlot(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error, {"element", "name", "innerRadius", "width", "arcLength", "cornerRadius"}, "IsCurvedSlot",
               "CurvedSlot"))
        return;
    // The slot as it will be is checked before anything changes, as
    // add_curved_slot checks the one it makes.
    const auto given = [&a](const char* key, const char* current) {
        // Gives either a number or a script expression, both of which fit as an operand of the
        // check. With only a width of 6 given, the check sees e.InnerRadius(), 6, e.ArcLength()
        // and e.CornerRadius().
        return Has(a, key) ? NumberArgText(a, key, 0) : std::string(current);
    };
    WriteCurvedSlotCheck(s, given("innerRadius", "e.InnerRadius()"), given("width", "e.Width()"),
                         given("arcLength", "e.ArcLength()"), given("cornerRadius", "e.CornerRadius()"));
    // The arc length is not in this list; it is handed to the slot check above.
    WriteSizeChecks(s, a, {"innerRadius", "width", "cornerRadius"});
    NumberSetter(s, a, "innerRadius", "SetInnerRadius");
    NumberSetter(s, a, "width", "SetWidth", "e.Width()");
    NumberSetter(s, a, "arcLength", "SetArcLength");
    NumberSetter(s, a, "cornerRadius", "SetCornerRadius");
    SpecificReply(s, "CurvedSlot", true);
}

void UpdateCavity(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error,
               {"element", "name", "depth", "diameter", "cornerRadius", "widthInner", "heightInner", "offsetX",
                "offsetY", "diameterInner", "radiusInner"},
               "IsCavity", "Cavity"))
        return;
    // Names the same nine properties as the setters below. A property added there needs its entry
    // here and in Begin's list as well, or it is set unchecked or refused as unknown.
    WriteSizeChecks(s, a,
                    {"depth", "diameter", "cornerRadius", "widthInner", "heightInner", "offsetX", "offsetY",
                     "diameterInner", "radiusInner"});
    // Written for every member given, whatever the cavity's form, because the translation does not
    // see the element; only the running script does.
    NumberSetters(s, a,
                  {{"depth", "SetDepth"},
                   {"diameter", "SetDiameter"},
                   {"cornerRadius", "SetCornerRadius"},
                   {"widthInner", "SetWidthInner"},
                   {"heightInner", "SetHeightInner"},
                   {"offsetX", "SetOffsetX"},
                   {"offsetY", "SetOffsetY"},
                   {"diameterInner", "SetDiameterInner"},
                   {"radiusInner", "SetRadiusInner"}});
    SpecificReply(s, "Cavity", true);
}

void UpdateLine(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error, {"element", "name", "length", "lineWidth"}, "IsLine", "Line"))
        return;
    WriteSizeChecks(s, a, {"length", "lineWidth"});
    // The argument is called lineWidth, but a line takes it through SetWidth, unlike the rectangle
    // and the ellipse with their SetLineWidth.
    NumberSetters(s, a, {{"length", "SetLength"}, {"lineWidth", "SetWidth"}});
    SpecificReply(s, "Line", false);
}

void UpdateRectangle(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error, {"element", "name", "lineWidth", "cornerRadius"}, "IsRectangle", "Rectangle"))
        return;
    WriteSizeChecks(s, a, {"lineWidth", "cornerRadius"});
    NumberSetters(s, a, {{"lineWidth", "SetLineWidth"}, {"cornerRadius", "SetCornerRadius"}});
    SpecificReply(s, "Rectangle", true);
}

void UpdateEllipse(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error, {"element", "name", "lineWidth"}, "IsEllipse", "Ellipse"))
        return;
    WriteSizeChecks(s, a, {"lineWidth"});
    NumberSetters(s, a, {{"lineWidth", "SetLineWidth"}});
    SpecificReply(s, "Ellipse", true);
}

// The id of the bolt at the index of the catalogue of the record (the
// program's: a tool call's arguments are translated before any session) in
// id order; nothing for an index outside it or without a catalogue.
std::optional<std::string> BoltIdAt(const GlobalSettingsRecord& settings, std::int32_t index)
{
    // Answered before the catalogue is asked for, and before the cast below could turn a negative
    // index into a huge one.
    if (index < 0)
        return std::nullopt;
    try {
        const auto& bolts = Halvorn::PWCore::GetBoltList(settings).BoltsById();
        if (static_cast<std::size_t>(index) >= bolts.size())
            return std::nullopt;
        // Counts from the first id in order: 0 gives the first entry and size - 1 the last. The
        // index is a position and not a lasting name, so a bolt added with an earlier id shifts
        // those after it.
        return std::next(bolts.begin(), index)->first.utf8_string();
    } catch (const Halvorn::Goof&) {
        // A catalogue that cannot be had looks to the caller like a bad index, and UpdateBolt
        // refuses both with the same text.
        return std::nullopt;
    }
}

void UpdateBolt(const Args& a, const ToolCall& call, std::ostream& s, std::string& error)
{
    // Held back as in UpdateDrillhole, because the bolt's type can still be refused after Begin
    // has written its lines.
    std::ostringstream head;
    if (!Begin(a, head, error, {"element", "name", "length", "type", "depthOffset"}, "IsBolt", "Bolt"))
        return;
    std::optional<std::string> boltId;
    if (HasInt(a, "type")) {
        // The index is turned into an id during translation, so the script carries the id itself
        // and does not depend on the order of a catalogue when it runs.
        boltId = BoltIdAt(call.settings, a["type"].GetInt());
        if (!boltId) {
            error = "INVALID_PARAMETER:type must be an index of the bolt catalogue";
            return;
        }
    }
    s << head.str();
    WriteSizeChecks(s, a, {"length", "depthOffset"});
    NumberSetter(s, a, "length", "SetLength");
    if (boltId) {
        Ask(s, "type", PropsOf("type"));
        // The id stands inside a double-quoted script literal, so a quote or backslash in it has
        // to be escaped.
        s << "e.SetType(\"" << EscapeJson(*boltId) << "\");\n";
    }
    NumberSetter(s, a, "depthOffset", "SetDepthOffset", "e.DepthOffset()");
    SpecificReply(s, "Bolt", false);
}

void UpdatePressNut(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    // Gives _props() its type and length by this object, the two values the reply picks out again
    // at the end.
    if (!Begin(a, s, error, {"element", "name", "type"}, "IsPressNut", "PressNut",
               "{type:e.Type(), length:e.Length()}"))
        return;
    if (HasString(a, "type")) {
        // Leaves the type asked for in _wantType, which the setter below reads, so it has to be
        // written first.
        WritePressNutTypeCheck(s, a);
        Ask(s, "type", PropsOf("type"));
        s << "e.SetType(_wantType);\n";
    }
    // The length cannot be set here, but a new type may bring another one. Corrections then lists
    // it and warns, since a request for type does not explain a changed length.
    Reply(s, "PressNut", false, "specific:{type:_after.type, length:_after.length}");
}

// The check that a new scale (a script expression, in the unit of the
// getter) leaves the element's longer side within the largest panel.
void ScaledSizeCheck(std::ostream& s, const char* key, const std::string& scale, std::string_view getter)
{
    // Divides by the present scale to get the unscaled side: a longer side of 200 at a scale of
    // 100 with a new scale of 250 gives 200 * 250 / 100 = 500. It reads the element's present size
    // and scale, so it has to run before the setter.
    s << SizeLimitFunctions() << "_checkSize(\"" << key << "\", Math.max(e.Width(), e.Height()) * (" << scale << ") / "
      << getter << ", \"the element's longer side\");\n";
}

// A scale given as a multiplier, set in percent as the constructors take it.
void HundredfoldSetter(std::ostream& s, const Args& a, const char* key, std::string_view setter)
{
    if (!Has(a, key))
        return;
    // The reader's text is a plain number with a point in every locale.
    const std::string text = NumberArgText(a, key, 0);
    // from_chars reads a point in every locale, which suits the text from NumberArgText. The value
    // stays 0 if nothing can be read.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    ScaledSizeCheck(s, key, HundredfoldText(value), PropsOf(key));
    // No given number is passed: the argument is a multiplier and the value read back a
    // percentage, so 1.5 and 150 would look like a value the element did not keep.
    Ask(s, key, PropsOf(key));
    s << "e." << setter << "(" << HundredfoldText(value) << ");\n";
}

void UpdatePrintGraphic(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error,
               {"element", "name", "refPoint", "scaleX", "scaleY", "cropTop", "cropLeft", "cropRight", "cropBottom",
                "mirror"},
               "IsPrintGraphic", "PrintGraphic", PrintGraphicValues()))
        return;
    WriteSizeChecks(s, a, {"cropTop", "cropLeft", "cropRight", "cropBottom"});
    RefPointSetter(s, a);
    HundredfoldSetter(s, a, "scaleX", "SetScaleX");
    HundredfoldSetter(s, a, "scaleY", "SetScaleY");
    NumberSetters(s, a,
                  {{"cropTop", "SetCropTop"},
                   {"cropLeft", "SetCropLeft"},
                   {"cropRight", "SetCropRight"},
                   {"cropBottom", "SetCropBottom"}});
    if (HasBool(a, "mirror")) {
        // MirrorX toggles the mirroring as one undoable step.
        Ask(s, "mirror", "e.Property(\"Mirror\")");
        // MirrorX only toggles, so it runs just when the present state differs from the one asked
        // for: with mirror true on a graphic that is already mirrored, the condition is false and
        // nothing happens. Without the condition, repeating a call would undo it.
        s << "if (e.Property(\"Mirror\") " << (a["mirror"].GetBool() ? "!=" : "==") << " \"1\") e.MirrorX();\n";
    }
    Reply(s, "PrintGraphic", true, "specific:" + PrintGraphicValues());
}

void UpdateDxfContour(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error, {"element", "name", "refPoint", "scale", "asCavity", "depth"}, "IsDxfContour", "DxfContour",
               DxfContourValues()))
        return;
    WriteSizeChecks(s, a, {"depth"});
    // The argument and e.Scale() are in the same unit, so the number goes in as it is, without the
    // hundredfold of a print graphic.
    if (Has(a, "scale"))
        ScaledSizeCheck(s, "scale", NumberArgText(a, "scale", 0), "e.Scale()");
    RefPointSetter(s, a);
    NumberSetter(s, a, "scale", "SetScale");
    if (HasBool(a, "asCavity")) {
        Ask(s, "asCavity", PropsOf("asCavity"));
        s << "e.SetAsCavity(" << (a["asCavity"].GetBool() ? "true" : "false") << ");\n";
    }
    NumberSetter(s, a, "depth", "SetDepth");
    // A warning and no refusal, written after the setters so that it measures the contour as
    // changed, and before the Reply that prints it. It runs at every update of a contour, and a
    // contour exactly as large as the panel gives no warning.
    s << "if (e.Width() > frontpanel.Width() || e.Height() > frontpanel.Height()) _warnings.push('The contour is ' + "
         "e.Width() + ' x ' + e.Height() + ' mm, larger than the panel of ' + frontpanel.Width() + ' x ' + "
         "frontpanel.Height() + ' mm.');\n";
    Reply(s, "DxfContour", true, "specific:" + DxfContourValues());
}

void UpdateHpglEngraving(const Args& a, const ToolCall&, std::ostream& s, std::string& error)
{
    if (!Begin(a, s, error, {"element", "name", "refPoint", "scale"}, "IsHpglEngraving", "HpglEngraving", HpglValues()))
        return;
    // Stands ahead of the reference point as well, so a scale that is refused leaves both
    // properties as they were.
    if (Has(a, "scale"))
        ScaledSizeCheck(s, "scale", NumberArgText(a, "scale", 0), "e.Scale()");
    RefPointSetter(s, a);
    NumberSetter(s, a, "scale", "SetScale");
    Reply(s, "HpglEngraving", true, "specific:" + HpglValues());
}

// Reads and never sets, so it goes without Begin and its bookkeeping. The lookup gets no
// predicate, as any kind of element may be asked for.
void GetElement(const Args& a, const ToolCall&, std::ostream& s, std::string&)
{
    const std::string refPoint = PublishedRefPointOf("e.RefPoint()");
    s << ElementLookup(a);
    // The first predicate that answers true names the type; an element that matches none is
    // reported as plain Element.
    s << "var _type = e.IsDrillHole()?'DrillHole':e.IsRectHole()?'RectHole':e.IsDHole()?'DHole':"
         "e.IsCurvedSlot()?'CurvedSlot':e.IsCavity()?'Cavity':e.IsDxfContour()?'DxfContour':"
         "e.IsTextEngraving()?'TextEngraving':e.IsHpglEngraving()?'HpglEngraving':e.IsLine()?'Line':"
         "e.IsRectangle()?'Rectangle':e.IsEllipse()?'Ellipse':e.IsGroup()?'Group':e.IsBolt()?'Bolt':"
         "e.IsPressNut()?'PressNut':e.IsPrintGraphic()?'PrintGraphic':'Element';\n";
    s << "var _spec = {};\n";
    // The first type opens the chain with "if", and each later one closes the block before it with
    // "} else if". The fixed branches below begin with the closing brace too, so
    // SpecificValueTypes has to give at least one type.
    const char* branch = "if";
    for (std::string_view type : SpecificValueTypes()) {
        // The type's name is also the end of its predicate: DrillHole becomes e.IsDrillHole().
        s << branch << " (e.Is" << type << "()) {\n";
        WriteSpecificValues(s, type, false, "  ");
        branch = "} else if";
    }
    s << "} else if (e.IsPressNut()) {\n";
    s << "  _spec = {length:e.Length(), type:e.Type()};\n";
    s << "} else if (e.IsPrintGraphic()) {\n";
    s << "  _spec = {scaleX:e.ScaleX(), scaleY:e.ScaleY(), cropTop:e.CropTop(), cropLeft:e.CropLeft(), "
         "cropRight:e.CropRight(), cropBottom:e.CropBottom(), refPoint:"
      << refPoint << "};\n";
    s << "} else if (e.IsDxfContour()) {\n";
    s << "  _spec = {asCavity:e.AsCavity(), depth:e.Depth(), scale:e.Scale(), refPoint:" << refPoint << "};\n";
    s << "} else if (e.IsHpglEngraving()) {\n";
    s << "  _spec = {scale:e.Scale(), refPoint:" << refPoint << ", numberOfPens:e.NumberOfPens()};\n";
    s << "  try {\n";
    s << "    var _pens = [];\n";
    s << "    for (var _pi = 0; _pi < e.NumberOfPens(); _pi++) {\n";
    // A pen whose colour or tool cannot be read is left out alone and the others are kept. The
    // index stored with each pen shows which one is missing.
    s << "      try { _pens.push({index:_pi, color:e.PenColor(_pi), tool:e.PenTool(_pi)}); } catch(ex2) {}\n";
    s << "    }\n";
    s << "    if (_pens.length > 0) _spec.pens = _pens;\n";
    s << "  } catch(ex) {}\n";
    s << "} else if (e.IsGroup()) {\n";
    s << "  _spec = {count:e.Count()};\n";
    // A group whose reference point cannot be read is still reported, with its count alone.
    s << "  try { _spec.refPoint = " << refPoint << "; } catch(ex) {}\n";
    s << "}\n";
    s << "var _color = null; try { _color = e.Color(); } catch(ex) {}\n";
    s << "var _tool = null, _isAuto = null;\n";
    // Tool and IsAutoTool share one try: if the first throws, both stay null; if only the second
    // does, the tool is kept.
    s << "try { _tool = e.Tool(); _isAuto = e.IsAutoTool(); } catch(ex) {}\n";
    s << "Print(JSON.stringify({success:true, element:{"
         "name:e.Name(), id:e.IdString(), type:_type, x:e.X(), y:e.Y(),"
         "width:e.Width(), height:e.Height(), angle:e.Angle(), color:_color,"
         "helpElement:e.IsHelpElement(),"
         "reverseSide:e.CanReverseSide()?e.IsReverseSide():false,"
         "tool:_tool, isAutoTool:_isAuto,"
         "boundingBox:e.BoundingBox(), specific:_spec}}));\n";
}

// The size has to match the rows. One row too many does not compile, but one too few leaves an
// entry with an empty name and a null body, which an empty tool name would match.
constexpr std::array<ToolBodyRow, 15> rows{{
    {"get_element", GetElement},
    {"update_drillhole", UpdateDrillhole},
    {"update_dhole", UpdateDHole},
    {"update_text", UpdateText},
    {"update_recthole", UpdateRectHole},
    {"update_curved_slot", UpdateCurvedSlot},
    {"update_cavity", UpdateCavity},
    {"update_line", UpdateLine},
    {"update_rectangle", UpdateRectangle},
    {"update_ellipse", UpdateEllipse},
    {"update_bolt", UpdateBolt},
    {"update_press_nut", UpdatePressNut},
    {"update_print_graphic", UpdatePrintGraphic},
    {"update_dxf_contour", UpdateDxfContour},
    {"update_hpgl_engraving", UpdateHpglEngraving},
}};

} // namespace

std::span<const ToolBodyRow> UpdateToolRows()
{
    // The array is a constant of static storage, so the span stays valid after the return.
    return rows;
}

} // namespace Scripting::MCP
