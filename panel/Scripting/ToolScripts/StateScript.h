// The state script: the fixed program behind the tool get_state and the
// resource "plw://state". It prints the open panel and every element as
// one JSON object (doc, units, name, width, height, thickness, material,
// materialColor, origin, isModified, elements, then remark, isFilledIn,
// isPrinted and isCustomerMat where they could be read, then _diagRequest
// {full:true}); each element with its base keys, its meta keys, its type's
// own keys under "specific" (reference points of DXF contours, HPGL
// engravings and printed graphics in the published codes) and its type
// last. Without a panel it prints {"error":"No frontpanel open"} and halts;
// a call that fails where it may not prints {"error":"State retrieval
// failed: " and the message}.
#pragma once

#include <string>

namespace Scripting::MCP {

// The state script; the error text is made empty. Never fails.
std::string GetStateScript(std::string& error);

} // namespace Scripting::MCP
