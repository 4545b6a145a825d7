// The messages of the canvas's panel as the error pane shows them.
#include "CanvasPlatte.h"

#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

Halvorn::PWCore::MessageList& hvnCanvasPlatte::CollectMessages()
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = GetPanel();
    Halvorn::PWCore::MessageList collected;
    for (Halvorn::PWCore::Element* element = panel->GetFirstElement(); element != nullptr; element = element->GetNext())
        collected.Append(element->GetMessages(1));
    collected.SortByPrecedence();
    messages_ = std::move(collected);
    return messages_;
}
