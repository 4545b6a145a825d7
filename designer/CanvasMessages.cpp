// The messages of the canvas's panel as the error pane shows them: those of
// its elements and the holes too close to its edge.
#include "CanvasPlatte.h"

#include "Panel/EdgeDistance.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

Halvorn::PWCore::MessageList& hvnCanvasPlatte::CollectMessages()
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = GetPanel();
    Halvorn::PWCore::MessageList collected;
    for (Halvorn::PWCore::Element* element = panel->GetFirstElement(); element != nullptr; element = element->GetNext())
        collected.Append(element->GetMessages(1));
    collected.Append(Halvorn::PWCore::EdgeDistanceMessages(*panel));
    collected.SortByPrecedence();
    messages_ = std::move(collected);
    return messages_;
}
