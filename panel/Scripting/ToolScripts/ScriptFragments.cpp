/*
 * Builds pieces of script as plain strings, which the tool bodies join into one script.
 * ThrowStructuredError is the base: the lookup and the preset check both wrap it in a condition.
 * The pieces share script variables, so order matters: a lookup leaves the element in e for the
 * lines after it. Preset checks carry a running number in their variable names, so that several
 * can stand in one script.
 */
#include "Scripting/ToolScripts/ScriptFragments.h"

#include "Scripting/ToolScripts/EscapeJson.h"

#include <array>
#include <utility>

namespace Scripting::MCP {

namespace {

// The predicates in the order the type names are tried.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> elementTypes{{
    {"IsDrillHole", "DrillHole"},
    {"IsRectHole", "RectHole"},
    {"IsDHole", "DHole"},
    {"IsCurvedSlot", "CurvedSlot"},
    {"IsCavity", "Cavity"},
    {"IsDxfContour", "DxfContour"},
    {"IsPrintGraphic", "PrintGraphic"},
    {"IsTextEngraving", "TextEngraving"},
    {"IsHpglEngraving", "HpglEngraving"},
    {"IsLine", "Line"},
    {"IsRectangle", "Rectangle"},
    {"IsEllipse", "Ellipse"},
    {"IsBolt", "Bolt"},
    {"IsPressNut", "PressNut"},
    {"IsGroup", "Group"},
}};

// The object test comes first because FindMember may only be called on a JSON object.
std::optional<std::string> StringMember(const rapidjson::Value& arguments, const char* name)
{
    if (!arguments.IsObject())
        return std::nullopt;
    const auto member = arguments.FindMember(name);
    if (member == arguments.MemberEnd() || !member->value.IsString())
        return std::nullopt;
    return std::string(member->value.GetString());
}

} // namespace

// The outer braces make the throw one block, so it can also follow a condition. The message is a
// script expression, so fixed text must bring its own quotes, as in "'Element not found: ' +
// _lookup".
std::string ThrowStructuredError(std::string_view code, std::string_view message, std::string_view extra)
{
    std::string fragment = "{ var _structured = {errorCode:\"";
    fragment.append(code).append("\", error:").append(message).append(extra).append("};\n");
    fragment.append("  throw {errorCode:\"").append(code).append("\", message:").append(message);
    fragment.append(", structured:_structured}; }\n");
    return fragment;
}

// The element expression is repeated in each test, so pass a plain variable. For e and _t the text
// starts: var _t = 'Unknown'; if (e.IsDrillHole()) _t = 'DrillHole'; else if ...
std::string ElementTypeSwitch(std::string_view element, std::string_view variable)
{
    std::string fragment = "var ";
    fragment.append(variable).append(" = 'Unknown';\n");
    bool first = true;
    for (const auto& [predicate, type] : elementTypes) {
        fragment.append(first ? "if (" : "else if (").append(element).append(".").append(predicate).append("()) ");
        fragment.append(variable).append(" = '").append(type).append("';\n");
        first = false;
    }
    return fragment;
}

std::string ElementLookup(const rapidjson::Value& arguments, std::optional<std::string_view> predicate)
{
    std::optional<std::string> key = StringMember(arguments, "element");
    if (!key)
        key = StringMember(arguments, "name");
    // The returned throw ends the script, so whatever a caller appends that uses e is not reached.
    if (!key || key->empty())
        return ThrowStructuredError("MISSING_PARAMETER", "\"element parameter is required\"", "");
    std::string fragment = "var e = null;\n";
    // The key is escaped once and held in _lookup; the comparison and the error texts use the
    // variable.
    fragment += "var _lookup = \"" + EscapeJson(*key) + "\";\n";
    fragment += "var elems = frontpanel.Elements();\n";
    fragment += "for (var i = 0; i < elems.length; i++) {\n";
    fragment += "  if (elems[i].Name() == _lookup || elems[i].IdString() == _lookup) {\n";
    fragment += "    e = elems[i]; break;\n";
    fragment += "  }\n";
    fragment += "}\n";
    fragment += "if (!e) {\n  " +
                ThrowStructuredError("ELEMENT_NOT_FOUND", "'Element not found: ' + _lookup", ", lookupKey:_lookup") +
                "}\n";
    // This must follow the null test, because the predicate is called on e. The type switch sits
    // inside the failing branch, so a matching element skips it.
    if (predicate) {
        const std::string p(*predicate);
        fragment += "if (!e." + p + "()) {\n  " + ElementTypeSwitch("e", "_actualType") + "  " +
                    ThrowStructuredError("WRONG_ELEMENT_TYPE",
                                         "'Element \"' + _lookup + '\" is ' + _actualType + ', expected " + p + "'",
                                         ", lookupKey:_lookup, actualType:_actualType, expectedType:\"" + p + "\"") +
                    "}\n";
    }
    return fragment;
}

std::string PresetValueCheck(ToolCallNumbers& numbers, std::string_view listFunction, std::string_view listArguments,
                             std::initializer_list<std::string_view> fields, std::string_view category,
                             std::string_view label, std::string_view value)
{
    // fetch_add returns the number before the increase, so two checks in a row get different
    // names, for example _pvOk0 and then _pvOk1.
    const std::string n = std::to_string(numbers.presetChecks.fetch_add(1));
    const std::string ok = "_pvOk" + n;
    const std::string list = "_pvList" + n;
    const std::string val = "_pvVal" + n;
    std::string fragment = "var " + ok + " = false;\n";
    fragment.append("var ").append(list).append(" = ").append(listFunction).append("(").append(listArguments);
    fragment.append(");\n");
    fragment.append("var ").append(val).append(" = ").append(value).append(";\n");
    fragment += "for (var i = 0; i < " + list + ".length; i++) {\n";
    fragment += "  var _it = " + list + "[i];\n";
    bool first = true;
    // The first field opens the condition and the others extend it. Fields nr and name give: if
    // (_it.nr == _pvVal0 || _it.name == _pvVal0). An empty list would leave the condition
    // unopened.
    for (std::string_view field : fields) {
        fragment += first ? "  if (" : "    || ";
        fragment.append("_it.").append(field).append(" == ").append(val);
        first = false;
    }
    fragment += ") { " + ok + " = true; break; }\n";
    fragment += "}\n";
    std::string message = "'Invalid ";
    message.append(label).append(": \"' + ").append(val).append(" + '\". Use get_presets({category:\"");
    message.append(category).append("\"}) to list valid IDs.'");
    std::string extra = ", presetCategory:\"";
    extra.append(category).append("\", invalidValue:").append(val);
    fragment += "if (!" + ok + ") {\n  " + ThrowStructuredError("INVALID_PRESET", message, extra) + "}\n";
    return fragment;
}

void InfillColorCheck(std::ostream& script, ToolCallNumbers& numbers, std::int32_t colorIndex, std::string_view label)
{
    // Index 0 is checked like other colours; only negative values skip the check.
    if (colorIndex < 0)
        return;
    script << PresetValueCheck(numbers, "GetInfillColors", "", {"nr"}, "infill_colors", label,
                               std::to_string(colorIndex));
}

} // namespace Scripting::MCP
