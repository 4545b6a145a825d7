// The tool bodies of add_scale_linear and add_scale_round: the parameters
// checked and completed with their defaults, handed as one object to the
// script library's drawScale (loaded from "PLW/ScaleLib.pwjs" of the
// application scripts when not yet defined), its undo steps joined into one.
#pragma once

#include "Scripting/ToolScripts/ToolCallTranslation.h"

#include <span>

namespace Scripting::MCP {

// The most major ticks and sub-ticks a scale may have: a scale is drawn on
// the user-interface thread, which a count without bound would hold until
// memory runs out.
inline constexpr int MaxScaleTicks = 1000;
inline constexpr int MaxScaleSubTicks = 100;

// The rows of the two bodies, for ToolBodyTable.
std::span<const ToolBodyRow> ScaleToolRows();

} // namespace Scripting::MCP
