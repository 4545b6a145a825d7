// The panel's messages as the error pane and the tool replies tell them.
#include "Panel/PanelMessages.h"

#include "Panel/EdgeDistance.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

namespace Halvorn::PWCore {

MessageList PanelMessages(Platte& panel, std::int32_t minimumSeverity, const std::function<bool(const Element&)>& tells)
{
    MessageList messages;
    // Visits top-level elements only, so the filter is asked about a group as a whole and not
    // about its members.
    for (Element* element = panel.GetFirstElement(); element != nullptr; element = element->GetNext())
        if (!tells || tells(*element))
            messages.Append(element->GetMessages(minimumSeverity));
    MessageList edge = EdgeDistanceMessages(panel);
    // EdgeDistanceMessages takes no severity, so its list is trimmed afterwards.
    edge.RemoveBelow(minimumSeverity);
    if (tells)
        edge.RemoveIf([&tells](const ElementMessage& message) {
            const Element* hole = message.GetFirstElement();
            // A message that names no element cannot be filtered and is kept.
            return hole != nullptr && !tells(*hole);
        });
    messages.Append(std::move(edge));
    return messages;
}

} // namespace Halvorn::PWCore
