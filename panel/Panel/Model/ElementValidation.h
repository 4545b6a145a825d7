// The validation the panel runs on every element: the automatic tool chosen
// anew for the panel, then the element's own checks.
#pragma once

#include "Panel/Model/ElementMessage.h"

namespace Halvorn::PWCore {

class Element;
class ToolTable;

// Resets the element's working states, and, when it has a tool and its
// "AutoTool" property is set, takes its automatic tool when that has another
// diameter (raising message 0 with the old and the new tool name); then
// Validate without another reset, committed when keep. Without keep the
// element keeps its tool and its committed states: only the working states
// change.
MessageList ValidateElement(Element& element, const ToolTable& tools, bool keep);

// The name of the tool of that diameter and kinds at any depth in the
// current language, or, when the table has none, "Unbekannt [%.1f mm]"
// (translated) with the diameter in millimetres.
wxString NameOfTool(const ToolTable& tools, std::int32_t diameter, std::int32_t kinds);

} // namespace Halvorn::PWCore
