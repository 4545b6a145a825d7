// Undo and redo on the canvas: the panel's history, then the repaint and
// the reaction to the change.
#include "CanvasPlatte.h"

#include "Panel/Platte.h"

void hvnCanvasPlatte::Undo()
{
    GetPanel()->Undo();
    Refresh(false);
    PanelChanged();
}

void hvnCanvasPlatte::Redo()
{
    GetPanel()->Redo();
    Refresh(false);
    PanelChanged();
}
