/*
 * Holds the geometry and grips of the selection frame for the canvas to draw and hit-test.
 */
#include "Canvas/SelectionFrame.h"

#include "Display/GripList.h"

#include <cstddef>
#include <utility>

SelectionFrame::SelectionFrame() = default;
// Defined here because the unique_ptr needs the complete GripList to delete it.
SelectionFrame::~SelectionFrame() = default;

void SelectionFrame::Set(const wxRect& frame, const wxRect& secondBox, bool nested, std::unique_ptr<GripList> grips,
                         const wxRect& gripFrame)
{
    frame_ = frame;
    secondBox_ = secondBox;
    nested_ = nested;
    grips_ = std::move(grips);
    // An empty list is dropped, so a non-null GetGrips has at least one grip.
    if (grips_ && grips_->Size() == 0)
        grips_.reset();
    gripFrame_ = gripFrame;
}

void SelectionFrame::Clear()
{
    drawn_ = false;
    grips_.reset();
}

const hvnNode* SelectionFrame::GripAt(int index) const
{
    if (!grips_ || index < 0 || index >= static_cast<int>(grips_->Size()))
        return nullptr;
    return &grips_->At(static_cast<std::size_t>(index));
}
