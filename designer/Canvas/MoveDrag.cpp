/*
 * Holds the state of one drag. Begin comes first, as it resets the kind, the grip and the flags; a
 * Become call then changes the kind, and Follow turns mouse moves into the offset.
 */
#include "Canvas/MoveDrag.h"

#include <cmath>
#include <cstdint>

void MoveDrag::Begin(const Halvorn::Point<long, 3u>& start, const wxPoint& startPixel)
{
    active_ = true;
    moved_ = false;
    drawn_ = false;
    cursorRefreshed_ = false;
    kind_ = SelectionMove;
    grip_ = -1;
    placed_ = nullptr;
    start_ = start;
    resizeFirst_ = start;
    startPixel_ = startPixel;
    offset_ = Halvorn::Point<long, 3u>();
}

void MoveDrag::BecomeNodeMove(int grip)
{
    kind_ = NodeMove;
    grip_ = grip;
}

void MoveDrag::BecomeResize(const ResizeDrag& drag, int grip)
{
    kind_ = GripResize;
    grip_ = grip;
    resize_ = drag;
    resizeFirst_ = drag.gripBoxFirst;
    resizeSecond_ = drag.gripBoxSecond;
}

void MoveDrag::BecomePlacement(Halvorn::PWCore::Element* element)
{
    placed_ = element;
    kind_ = PlaceMacro;
    // Lets the offset follow from the first mouse move, without the pixel threshold in Follow.
    moved_ = true;
}

void MoveDrag::End()
{
    drawn_ = false;
    active_ = false;
    moved_ = false;
    placed_ = nullptr;
}

bool MoveDrag::Follow(const wxPoint& pixel, const Halvorn::Point<long, 3u>& snapped)
{
    // Exactly 4 pixels is not enough; 3 across and 3 down, about 4.24, is. Coming back near the
    // start does not clear the flag, so the drag can still return to a zero offset.
    if (std::hypot(pixel.x - startPixel_.x, pixel.y - startPixel_.y) > 4.0)
        moved_ = true;
    if (moved_)
        offset_ = {static_cast<std::int32_t>(snapped.x - start_.x), static_cast<std::int32_t>(snapped.y - start_.y)};
    return moved_;
}

bool MoveDrag::TakeCursorRefresh()
{
    if (cursorRefreshed_ || (offset_.x == 0 && offset_.y == 0))
        return false;
    cursorRefreshed_ = true;
    return true;
}

void MoveDrag::SetResizeRect(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second)
{
    resizeFirst_ = first;
    resizeSecond_ = second;
}

void MoveDrag::SetBox(const wxPoint& first, const wxPoint& second)
{
    boxFirst_ = first;
    boxSecond_ = second;
}
