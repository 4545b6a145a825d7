// The fixed guidance of the tools get_usage_rules and get_tool_guide: the
// working rules of the tool bridge and the guides of drawn milling contours
// and measurement scales, answered on the connection thread without a
// script.
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"

#include <string>
#include <string_view>

namespace Scripting::MCP {

// The reply of get_tool_guide for a topic it does not know.
extern const std::string_view UnknownGuideTopicReply;

// The usage rules (2495 bytes), whatever the arguments; isError false, the
// other texts empty.
CallResult GetUsageRules(const std::string& arguments);

// The guide of the member "topic" when it is exactly "dxf_contour_draw" or
// "scale"; for any other text, another kind of member, none, or arguments
// that are no JSON object UnknownGuideTopicReply with errorCode
// UNKNOWN_GUIDE_TOPIC and its details, with isError set.
CallResult GetToolGuide(const std::string& arguments);

} // namespace Scripting::MCP
