// The undo history of one panel: the undo list (oldest step first), the redo
// list (the step undone last first) and the position of the last save among
// the steps, which tells whether an undo or a redo reaches the saved state.
// The steps perform their changes on the panel; the panel makes the history
// move and does what follows a move (selection, extents, modified flag).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Halvorn::PWCore {

class UndoStep;

class UndoHistory {
public:
    UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;
    ~UndoHistory();

    // Appends the step, which has made its change, to the undo list (its
    // group edits finished) and destroys the redo list. Nothing for a null
    // step.
    void Add(std::unique_ptr<UndoStep> step);
    // Moves the last undo step to the front of the redo list and takes its
    // change back; false, changing nothing, with an empty undo list.
    bool Undo();
    // Moves the first redo step to the end of the undo list and does its
    // change again; false, changing nothing, with an empty redo list.
    bool Redo();

    // The kind of the last undo step and the undone kind of the first redo
    // step; 0 when there is none.
    std::int32_t GetUndoKind() const;
    std::int32_t GetRedoKind() const;
    std::int32_t GetUndoCount() const { return static_cast<std::int32_t>(undoList_.size()); }
    std::int32_t GetRedoCount() const { return static_cast<std::int32_t>(redoList_.size()); }
    // The last undo step; null when there is none.
    UndoStep* GetLastUndoStep() const { return undoList_.empty() ? nullptr : undoList_.back().get(); }

    // Destroys every undo step; the redo list stays. The saved state stays
    // reachable only when it is the current one.
    void ClearUndo();
    // Destroys the redo steps, then the undo steps.
    void Clear();
    // Makes the last step a child of the one before (intoEarlier) or the one
    // before a child of the last, as a lead step with asLead, else as a
    // trailing step. With fewer than two steps nothing changes and the
    // answer is intoEarlier; else 0.
    std::int32_t MergeLastUndoSteps(bool intoEarlier, bool asLead);
    // Makes the last count steps (two or more, at most the undo count) one
    // step: each becomes the lead step of the one after it, and the last one,
    // given the kind, stays in the list. The step that stays.
    UndoStep& FoldLastSteps(std::size_t count, std::int32_t kind);

    // Whether the state after the last undo step (or the empty history) is
    // the saved one.
    bool IsAtSavedState() const;
    // The state after the last undo step (or the empty history) becomes the
    // saved one.
    void MarkSaved();
    // No undo or redo reaches the saved state any more: a change was made
    // outside the history.
    void ForgetSavedState() { savedPosition_ = NoSavedState; }

private:
    // The serial number of the last undo step, NoSavedStep for none.
    std::uint64_t CurrentPosition() const;

    // The serial number of the undo step that was last at the last save:
    // NoSavedStep for an empty history, NoSavedState when the saved state
    // can no longer be reached (its step was destroyed or merged away).
    static constexpr std::uint64_t NoSavedStep = 0;
    static constexpr std::uint64_t NoSavedState = ~std::uint64_t{0};
    std::uint64_t savedPosition_ = NoSavedStep;
    std::vector<std::unique_ptr<UndoStep>> undoList_;
    std::deque<std::unique_ptr<UndoStep>> redoList_;
};

} // namespace Halvorn::PWCore
