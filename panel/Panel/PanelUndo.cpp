// The panel's moves through its undo history and the modified flag that
// follows them.
#include "Panel/Platte.h"

#include "Panel/Model/Element.h"
#include "Panel/UndoStep.h"

namespace Halvorn::PWCore {

void Platte::AddUndo(std::unique_ptr<UndoStep> step)
{
    if (!step)
        return;
    history_.Add(std::move(step));
    MarkModified();
}

void Platte::AfterHistoryMove()
{
    if (history_.IsAtSavedState()) {
        modifiedFlag_.Clear();
        settings_.SpecialProcessings.SetModified(false);
    } else {
        MarkModified();
    }
    UpdateExtents(false, false, Halvorn::Box());
    RevalidateElements();
}

void Platte::Undo()
{
    ClearSelection(0);
    if (history_.Undo())
        AfterHistoryMove();
}

void Platte::Redo()
{
    ClearSelection(0);
    if (history_.Redo())
        AfterHistoryMove();
}

} // namespace Halvorn::PWCore
