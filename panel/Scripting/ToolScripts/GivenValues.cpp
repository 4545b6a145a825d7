/*
 * Writes the script side of the warnings about given values: a helper function as text, then one
 * call of it for each value the tool call gave. The helper's text must come before these calls in
 * the script, after _warnings is declared.
 */
#include "Scripting/ToolScripts/GivenValues.h"

#include "Scripting/ToolScripts/ToolArgumentReaders.h"

namespace Scripting::MCP {

std::string GivenValueFunction()
{
    // The tiny excess over 0.0005 keeps a difference of just half a thousandth quiet despite
    // binary rounding: 5 against 4.9995 gives no warning, 5 against 4.999 does.
    return "var _warned = {};\n"
           "function _noteGiven(_k, _given, _stored, _cause) {\n"
           "  if (typeof _given !== 'number' || _warned[_k]) return;\n"
           "  var _what = _stored === null ? 'is not used' : 'is ' + _stored;\n"
           "  if (_stored !== null && (typeof _stored !== 'number' || !(Math.abs(_stored - _given) > 0.0005000001))) "
           "return;\n"
           "  _warned[_k] = true;\n"
           "  _warnings.push('The ' + _k + ' was given as ' + _given + ' and ' + _what + (_cause ? ' with the "
           "change of ' + _cause : '') + '.');\n"
           "}\n";
}

void WriteGivenChecks(std::ostream& script, const rapidjson::Value& arguments,
                      std::initializer_list<StoredValue> values)
{
    for (const StoredValue& value : values) {
        const rapidjson::Value* given = Member(arguments, value.member);
        if (given == nullptr || !(given->IsNumber() || given->IsString()))
            continue;
        script << "_noteGiven(\"" << value.member << "\", " << NumberArgText(arguments, value.member, 0) << ", "
               << value.stored << ");\n";
    }
}

} // namespace Scripting::MCP
