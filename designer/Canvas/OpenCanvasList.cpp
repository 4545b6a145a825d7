/*
 * Keeps plain canvas pointers in the order they were added and searches them by panel.
 */
#include "Canvas/OpenCanvasList.h"

void OpenCanvasList::Add(hvnCanvasPlatte* canvas)
{
    canvases_.push_back(canvas);
}

void OpenCanvasList::Remove(const hvnCanvasPlatte* canvas)
{
    // A canvas not in the list leaves it unchanged.
    canvases_.remove_if([canvas](const hvnCanvasPlatte* entry) { return entry == canvas; });
}

hvnCanvasPlatte* OpenCanvasList::FindCanvasForPanel(const Halvorn::PWCore::Platte* panel, PanelOf panelOf) const
{
    for (hvnCanvasPlatte* canvas : canvases_) {
        if (panelOf(*canvas) == panel)
            return canvas;
    }
    return nullptr;
}
