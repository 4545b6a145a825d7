// The choice among the elements stacked under a click: how many the hit
// test found, whether Shift was held at the click, whether the choice runs
// and which candidate is highlighted, and whether the left release that
// follows a choice is to be ignored.
#pragma once

class CandidateChoice {
public:
    // After a hit test: the number of candidates and Shift at the click.
    void Record(int count, bool shift);
    int GetCount() const { return count_; }
    // Whether Shift was held at the click: the chosen candidate is toggled
    // in the selection rather than selected alone.
    bool WasShiftHeld() const { return shiftAtClick_; }

    // Starts the choice with the first candidate highlighted.
    void Begin();
    bool IsActive() const { return active_; }
    // The highlighted candidate's index into the panel's hit list; -1 for
    // none.
    int GetHighlighted() const { return highlighted_; }
    void SetHighlighted(int index) { highlighted_ = index; }
    // The right button's step while the choice runs: the next candidate,
    // after the last the first. Whether it stepped (false without a running
    // choice or candidates).
    bool HighlightNext();
    // Ends a running choice: the next left release is ignored and nothing
    // stays highlighted. The candidate highlighted until then; -1 without a
    // running choice (which stays as it was).
    int End();
    // Ends the choice without a release to ignore (the canvas goes).
    void Drop();
    // For a mouse event: whether it is the left release to ignore (the
    // first event after the choice ended decides; then none is).
    bool TakeIgnoredRelease(bool leftUp);

private:
    int count_ = 0;
    bool shiftAtClick_ = false;
    bool active_ = false;
    int highlighted_ = -1;
    bool ignoreNextRelease_ = false;
};
