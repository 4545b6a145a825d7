#include "Scripting/ToolScripts/RefPointCodes.h"

#include <array>

namespace Scripting::MCP {

namespace {

// The model's code of each published code 0 to 4.
constexpr std::array<std::int32_t, 5> modelOfTool{0, 1, 3, 4, 2};

// "function(v) { var m = {0:.., ...}; return (v in m) ? m[v] : v; }" for
// the pairs from -> to.
template <typename Map>
std::string ScriptFunction(Map map)
{
    std::string pairs;
    for (std::int32_t code = 0; code < static_cast<std::int32_t>(modelOfTool.size()); ++code) {
        if (!pairs.empty())
            pairs += ", ";
        pairs += std::to_string(code) + ":" + std::to_string(map(code));
    }
    return "function(v) { var m = {" + pairs + "}; return (typeof v === 'number' && (v in m)) ? m[v] : v; }";
}

} // namespace

std::int32_t ModelRefPointFromTool(std::int32_t toolCode)
{
    if (toolCode < 0 || toolCode >= static_cast<std::int32_t>(modelOfTool.size()))
        return toolCode;
    return modelOfTool[static_cast<std::size_t>(toolCode)];
}

std::int32_t ToolRefPointFromModel(std::int32_t modelCode)
{
    for (std::size_t tool = 0; tool < modelOfTool.size(); ++tool)
        if (modelOfTool[tool] == modelCode)
            return static_cast<std::int32_t>(tool);
    return modelCode;
}

std::string ToolRefPointScriptFunction()
{
    return ScriptFunction(ToolRefPointFromModel);
}

} // namespace Scripting::MCP
