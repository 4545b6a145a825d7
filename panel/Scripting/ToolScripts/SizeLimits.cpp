/*
 * Refuses oversized lengths inside the generated script rather than here: the C++ only writes
 * script text, and the comparison runs when that text does. The function definitions have to come
 * before the first _checkSize call, and WriteSizeChecks emits both in that order.
 */
#include "Scripting/ToolScripts/SizeLimits.h"

#include "Scripting/ToolScripts/ScriptFragments.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"

namespace Scripting::MCP {

std::string SizeLimitFunctions()
{
    // A script expression, not finished text: it is evaluated inside _checkSize, where _p, _v and
    // _what are in scope.
    const std::string message =
        "(_what ? _p + ' makes ' + _what + ' ' + _v : _p + ' is ' + _v) + ' mm; a size is at most ' + "
        "_largestSide() + ' mm, the longest side of a panel that the materials allow'";
    // The list's lengths are divided by 1000 to give millimetres, so a maxL2 of 3000000 becomes
    // 3000. A colour whose thicknesses cannot be read adds nothing, as _t stays empty.
    return "var _largest = null;\n"
           "function _largestSide() {\n"
           "  if (_largest !== null) return _largest;\n"
           "  var _long = 0, _short = 0, _m = GetAvailableMaterials();\n"
           "  for (var _i = 0; _i < _m.length; _i++) {\n"
           "    var _c = GetAvailableColors(_m[_i].nr);\n"
           "    for (var _j = 0; _j < _c.length; _j++) {\n"
           "      var _t = [];\n"
           "      try { _t = GetAvailableThicknesses(_m[_i].nr, _c[_j].nr); } catch (ex) {}\n"
           "      for (var _k = 0; _k < _t.length; _k++) {\n"
           "        _long = Math.max(_long, _t[_k].maxL2); _short = Math.max(_short, _t[_k].maxL1);\n"
           "      }\n"
           "    }\n"
           "  }\n"
           "  _largest = (_long > 0 ? _long : _short > 0 ? _short : 2147483647) / 1000;\n"
           "  return _largest;\n"
           "}\n"
           "function _checkSize(_p, _v, _what) {\n"
           "  if (!(Math.abs(_v) > _largestSide())) return;\n  " +
           ThrowStructuredError("INVALID_PARAMETER", message,
                                ", parameter:_p, invalidValue:_v, maximum:_largestSide()") +
           "}\n";
}

void WriteSizeChecks(std::ostream& script, const rapidjson::Value& arguments,
                     std::initializer_list<const char*> members)
{
    bool first = true;
    for (const char* member : members) {
        const rapidjson::Value* value = Member(arguments, member);
        // Members of another type, JSON null included, get no check. A string that cannot be read
        // as a number is checked as 0, which passes.
        if (value == nullptr || !(value->IsNumber() || value->IsString()))
            continue;
        if (first)
            script << SizeLimitFunctions();
        first = false;
        script << "_checkSize(\"" << member << "\", " << NumberArgText(arguments, member, 0) << ");\n";
    }
}

} // namespace Scripting::MCP
