/*
 * Keeps undo steps in two lists and moves the owning pointer between them on each undo or redo.
 * The saved state is remembered as the serial number of the step that was last when saving, so
 * undo and redo need not touch it, while clearing and merging must adjust it.
 */
#include "Panel/UndoHistory.h"

#include "Panel/UndoStep.h"

#include <algorithm>
#include <utility>

namespace Halvorn::PWCore {

// Defined here, like the destructor, because the header only forward-declares UndoStep and the
// lists need the complete type to destroy steps.
UndoHistory::UndoHistory() = default;

UndoHistory::~UndoHistory()
{
    Clear();
}

void UndoHistory::Add(std::unique_ptr<UndoStep> step)
{
    if (!step)
        return;
    step->FinishGroupEdits();
    undoList_.push_back(std::move(step));
    // A saved step of the redo list is destroyed with it: its serial number
    // then matches no step any more.
    redoList_.clear();
}

bool UndoHistory::Undo()
{
    if (undoList_.empty())
        return false;
    std::unique_ptr<UndoStep> step = std::move(undoList_.back());
    undoList_.pop_back();
    // The reference is taken before the pointer moves on. The redo list already owns the step when
    // its Undo runs, so an exception there does not destroy it.
    UndoStep& undone = *step;
    redoList_.push_front(std::move(step));
    undone.Undo();
    return true;
}

bool UndoHistory::Redo()
{
    if (redoList_.empty())
        return false;
    std::unique_ptr<UndoStep> step = std::move(redoList_.front());
    redoList_.pop_front();
    UndoStep& redone = *step;
    undoList_.push_back(std::move(step));
    redone.Redo();
    return true;
}

std::int32_t UndoHistory::GetUndoKind() const
{
    return undoList_.empty() ? 0 : undoList_.back()->GetKind();
}

std::int32_t UndoHistory::GetRedoKind() const
{
    // An undone step has kind 0 and keeps its former kind as the undone kind, so that one is asked
    // for.
    return redoList_.empty() ? 0 : redoList_.front()->GetUndoneKind();
}

void UndoHistory::ClearUndo()
{
    if (!undoList_.empty()) {
        // The saved state is the current one when its step was last; any
        // other saved step of the list is destroyed and cannot be reached.
        if (savedPosition_ == undoList_.back()->GetSerial())
            savedPosition_ = NoSavedStep;
        else if (savedPosition_ == NoSavedStep)
            savedPosition_ = NoSavedState;
        else if (std::any_of(undoList_.begin(), undoList_.end(), [this](const std::unique_ptr<UndoStep>& step) {
                     return step->GetSerial() == savedPosition_;
                 }))
            savedPosition_ = NoSavedState;
    }
    undoList_.clear();
}

void UndoHistory::Clear()
{
    redoList_.clear();
    undoList_.clear();
}

std::int32_t UndoHistory::MergeLastUndoSteps(bool intoEarlier, bool asLead)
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
        // With serials 7 and 8 and a save at 8, the list now ends in step 7, so the saved position
        // becomes 7. In the other branch step 8 stays and its serial still matches.
        if (savedPosition_ == lastSerial)
            savedPosition_ = earlierSerial;
    } else {
        parent = last.get();
        child = std::move(earlier);
        undoList_.push_back(std::move(last));
    }
    // A lead step is undone after its parent's own change and redone before it; a trailing step is
    // undone before it and redone after it.
    if (asLead)
        parent->AddLeadStep(std::move(child));
    else
        parent->AddTrailingStep(std::move(child));
    return 0;
}

// The count must lie between 1 and the list size, or the index wraps. For steps A, B, C and count
// 3, A becomes a lead step of B and B one of C. C keeps its serial, so a save made after C still
// matches.
UndoStep& UndoHistory::FoldLastSteps(std::size_t count, std::int32_t kind)
{
    std::unique_ptr<UndoStep> folded = std::move(undoList_[undoList_.size() - count]);
    for (std::size_t i = undoList_.size() - count + 1; i < undoList_.size(); ++i) {
        undoList_[i]->AddLeadStep(std::move(folded));
        folded = std::move(undoList_[i]);
    }
    // Drops the slots whose pointers were moved out, before the folded step is appended.
    undoList_.resize(undoList_.size() - count);
    folded->SetKind(kind);
    UndoStep& kept = *folded;
    undoList_.push_back(std::move(folded));
    return kept;
}

std::uint64_t UndoHistory::CurrentPosition() const
{
    return undoList_.empty() ? NoSavedStep : undoList_.back()->GetSerial();
}

bool UndoHistory::IsAtSavedState() const
{
    return CurrentPosition() == savedPosition_;
}

void UndoHistory::MarkSaved()
{
    // Serial numbers start at 1, so the value for an empty history cannot be mistaken for a step.
    savedPosition_ = CurrentPosition();
}

} // namespace Halvorn::PWCore
