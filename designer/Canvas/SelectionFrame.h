// The frame the canvas draws round the panel's selection: the selection
// box, the second box that takes in the parent groups of nested selected
// elements, the grip frame and the grips, and whether the frame is drawn.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

class GripList;
class hvnNode;

class SelectionFrame {
public:
    SelectionFrame();
    ~SelectionFrame();
    SelectionFrame(const SelectionFrame&) = delete;
    SelectionFrame& operator=(const SelectionFrame&) = delete;

    // The frame of a selection: its box and second box in virtual pixels
    // (top-left corner and size; sizes may be negative), whether it holds
    // nested elements (round grips), its grips (none for an empty list)
    // and the grip frame. Not drawn until SetDrawn.
    void Set(const wxRect& frame, const wxRect& secondBox, bool nested, std::unique_ptr<GripList> grips,
             const wxRect& gripFrame);
    // No selection: no grips, not drawn; the boxes stay as they were.
    void Clear();
    bool IsDrawn() const { return drawn_; }
    void SetDrawn(bool drawn) { drawn_ = drawn; }

    const wxRect& GetFrame() const { return frame_; }
    const wxRect& GetSecondBox() const { return secondBox_; }
    const wxRect& GetGripFrame() const { return gripFrame_; }
    bool IsNested() const { return nested_; }
    // The grips; null without.
    const GripList* GetGrips() const { return grips_.get(); }
    // The grip of the index; null for an index out of the grips (or
    // without grips).
    const hvnNode* GripAt(int index) const;

private:
    bool drawn_ = false;
    wxRect frame_;
    wxRect secondBox_;
    wxRect gripFrame_;
    bool nested_ = false;
    std::unique_ptr<GripList> grips_;
};
