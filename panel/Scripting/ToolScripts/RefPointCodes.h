// The reference points of imported and drawn graphics (DXF contours, HPGL
// engravings, printed graphics) as the tool bridge publishes them: 0
// lower-left, 1 upper-left, 2 lower-right, 3 upper-right, 4 centre. The
// element model numbers them 0 bottom left, 1 top left, 2 centre, 3 bottom
// right, 4 top right; this is the one place where the two meet. Codes
// beyond the five (10, 15, ...) are the same in both.
#pragma once

#include <cstdint>
#include <string>

namespace Scripting::MCP {

// The model's code of a published code: 0, 1, 2, 3, 4 give 0, 1, 3, 4, 2;
// any other code itself.
std::int32_t ModelRefPointFromTool(std::int32_t toolCode);

// The published code of a model code: 0, 1, 2, 3, 4 give 0, 1, 4, 2, 3; any
// other code itself.
std::int32_t ToolRefPointFromModel(std::int32_t modelCode);

// A script function expression of one argument that does what
// ToolRefPointFromModel does (a value without a code passed on unchanged),
// for the scripts that report reference points.
std::string ToolRefPointScriptFunction();

} // namespace Scripting::MCP
