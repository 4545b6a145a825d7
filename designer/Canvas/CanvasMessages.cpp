// The messages of the canvas's panel as the error pane shows them: those of
// its elements and the holes too close to its edge.
#include "Canvas/CanvasPlatte.h"

#include "Panel/PanelMessages.h"
#include "Panel/Platte.h"

Halvorn::PWCore::MessageList& hvnCanvasPlatte::CollectMessages()
{
    Halvorn::PWCore::MessageList collected = Halvorn::PWCore::PanelMessages(*GetPanel(), 1);
    collected.SortByPrecedence();
    messages_ = std::move(collected);
    return messages_;
}
