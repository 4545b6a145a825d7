/*
 * Steps a panel's undo history for scripts, testing the count before each undo or redo, and folds
 * a run of recorded steps into one.
 */
#include "Scripting/Facade/PanelUndo.h"

#include "Panel/Platte.h"

namespace Scripting {

bool PanelUndo(Halvorn::PWCore::Platte& panel)
{
    if (panel.GetUndoCount() <= 0)
        return false;
    panel.Undo();
    return true;
}

bool PanelRedo(Halvorn::PWCore::Platte& panel)
{
    if (panel.GetRedoCount() <= 0)
        return false;
    panel.Redo();
    return true;
}

std::int32_t GetPanelUndoCount(const Halvorn::PWCore::Platte& panel)
{
    return panel.GetUndoCount();
}

std::int32_t GetPanelRedoCount(const Halvorn::PWCore::Platte& panel)
{
    return panel.GetRedoCount();
}

void NestUndosSince(Halvorn::PWCore::Platte& panel, std::int32_t since)
{
    // Subtracted in 64 bits so that no value of since can overflow. A count of 5 with since 2
    // gives 3 steps and two merges, which leaves a count of 3.
    const std::int64_t steps = static_cast<std::int64_t>(panel.GetUndoCount()) - since;
    for (std::int64_t i = 1; i < steps; ++i)
        panel.GetUndoHistory().MergeLastUndoSteps(true, false);
}

} // namespace Scripting
