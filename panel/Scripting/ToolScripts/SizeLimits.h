// The sizes a tool call may give an element or a panel: none beyond the
// longest side of a panel that the materials let the program make, so that
// a hole of a kilometre, or a rescale by a million, is refused before
// anything changes instead of being cut to what the model's integers hold.
// The limit is read from the material list when the script runs, on the
// user-interface thread that owns the list.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

namespace Scripting::MCP {

// Script text defining _largestSide(), the longest side in millimetres of a
// panel that the materials allow: the largest "maxL2" of
// GetAvailableThicknesses over every colour of every material of
// GetAvailableMaterials (the largest "maxL1" when none gives a longer side;
// the model's longest length, 2147483.647, when no thickness gives a
// limit), read once in a script; and _checkSize(parameter, value, what),
// which throws INVALID_PARAMETER for a value (millimetres, of either sign)
// beyond it: "<parameter> is <value> mm" (or "<parameter> makes <what>
// <value> mm" with what) and "; a size is at most <limit> mm, the longest
// side of a panel that the materials allow", with parameter, invalidValue
// and maximum.
std::string SizeLimitFunctions();

// The lines that check each of the members that is given as a number (or a
// numeric string, as NumberArgText reads it) with _checkSize, the
// functions of SizeLimitFunctions before the first; nothing when none is
// given.
void WriteSizeChecks(std::ostream& script, const rapidjson::Value& arguments,
                     std::initializer_list<const char*> members);

} // namespace Scripting::MCP
