// The panel's undo history: the undo and redo lists, the saved position and
// the modified flag that follows it.
#include "Panel/Platte.h"

#include "Panel/Model/Element.h"
#include "Panel/UndoStep.h"

namespace Halvorn::PWCore {

void Platte::AddUndo(std::unique_ptr<UndoStep> step)
{
    if (!step)
        return;
    step->FinishGroupEdits();
    undoList_.push_back(std::move(step));
    // A saved step of the redo list is destroyed with it: its serial number
    // then matches no step any more.
    redoList_.clear();
    MarkModified();
}

void Platte::AfterHistoryMove()
{
    const std::uint64_t position = undoList_.empty() ? NoSavedStep : undoList_.back()->GetSerial();
    if (position == savedPosition_) {
        const bool previous = modified_;
        modified_ = false;
        if (previous)
            Notify(false);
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
    if (undoList_.empty())
        return;
    std::unique_ptr<UndoStep> step = std::move(undoList_.back());
    undoList_.pop_back();
    UndoStep& undone = *step;
    redoList_.push_front(std::move(step));
    undone.Undo();
    AfterHistoryMove();
}

void Platte::Redo()
{
    ClearSelection(0);
    if (redoList_.empty())
        return;
    std::unique_ptr<UndoStep> step = std::move(redoList_.front());
    redoList_.pop_front();
    UndoStep& redone = *step;
    undoList_.push_back(std::move(step));
    redone.Redo();
    AfterHistoryMove();
}

std::int32_t Platte::GetUndoKind() const
{
    return undoList_.empty() ? 0 : undoList_.back()->GetKind();
}

std::int32_t Platte::GetRedoKind() const
{
    return redoList_.empty() ? 0 : redoList_.front()->GetUndoneKind();
}

void Platte::ClearUndo()
{
    if (!undoList_.empty()) {
        // The saved state is the current one when its step was last; any
        // other saved step of the list is destroyed and cannot be reached.
        if (savedPosition_ == undoList_.back()->GetSerial())
            savedPosition_ = NoSavedStep;
        else if (savedPosition_ == NoSavedStep)
            savedPosition_ = NoSavedState;
        else
            for (const std::unique_ptr<UndoStep>& step : undoList_)
                if (step->GetSerial() == savedPosition_)
                    savedPosition_ = NoSavedState;
    }
    undoList_.clear();
}

std::int32_t Platte::MergeLastUndoSteps(bool intoEarlier, bool asLead)
{
    if (undoList_.size() < 2)
        return intoEarlier ? 1 : 0;
    std::unique_ptr<UndoStep> last = std::move(undoList_.back());
    undoList_.pop_back();
    std::unique_ptr<UndoStep> earlier = std::move(undoList_.back());
    undoList_.pop_back();
    const std::uint64_t earlierSerial = earlier->GetSerial();
    const std::uint64_t lastSerial = last->GetSerial();
    // The state between the two steps is gone: a save there matches
    // nothing. A save after both follows the step that stays in the list.
    if (savedPosition_ == earlierSerial)
        savedPosition_ = NoSavedState;
    UndoStep* parent = nullptr;
    std::unique_ptr<UndoStep> child;
    if (intoEarlier) {
        parent = earlier.get();
        child = std::move(last);
        undoList_.push_back(std::move(earlier));
        if (savedPosition_ == lastSerial)
            savedPosition_ = earlierSerial;
    } else {
        parent = last.get();
        child = std::move(earlier);
        undoList_.push_back(std::move(last));
    }
    if (asLead)
        parent->AddLeadStep(std::move(child));
    else
        parent->AddTrailingStep(std::move(child));
    return 0;
}

} // namespace Halvorn::PWCore
