// A move drag on the canvas: the selection moved (or copied), rescaled by a
// resize grip, an element node moved, or a macro from the side bar placed;
// from its start to the mouse's offset, with the box of its feedback.
#pragma once

#include "Geometry/Point.h"

#include <wx/gdicmn.h>

namespace Halvorn::PWCore {
class Element;
}

// What a resize grip drag works on.
struct ResizeDrag {
    Halvorn::Point<long, 3u> gripBoxFirst;  // lower-left corner (d, c)
    Halvorn::Point<long, 3u> gripBoxSecond; // upper-right corner (a, b)
    int gripType = 0;                       // 1 lower-left corner ... 8 lower edge centre
    Halvorn::Point<long, 3u> moved;         // the grip's position plus the mouse's offset
    Halvorn::Point<long, 3u> constrained;   // the same through the grip's constraint
    bool proportional = false;              // Ctrl, or not freely scalable
    bool aboutReferencePoint = false;       // Shift
    Halvorn::Point<long, 3u> referencePoint;
};

class MoveDrag {
public:
    enum MoveKind {
        SelectionMove = 0, // the selection moves by the offset (copied with Ctrl at the drop)
        GripResize = 1,    // the selection is rescaled to the grip's resize rectangle
        PlaceMacro = 2,    // a macro element from the side bar
        NodeMove = 3,
    };

    // Starts a selection move at the panel point and its virtual pixel:
    // not moved, nothing drawn, no grip, no placed element, the offset
    // (0, 0), the resize rectangle's first corner the start.
    void Begin(const Halvorn::Point<long, 3u>& start, const wxPoint& startPixel);
    // The pixel from which the mouse must move more than 4 pixels.
    void SetStartPixel(const wxPoint& pixel) { startPixel_ = pixel; }
    // The drag becomes a node move by the grip (its index).
    void BecomeNodeMove(int grip);
    // The drag becomes a resize by the grip (its index; -1 for none) over
    // the grip box, the resize rectangle the grip box.
    void BecomeResize(const ResizeDrag& drag, int grip);
    // The drag becomes the placement of the macro element (null for none),
    // moved from the start.
    void BecomePlacement(Halvorn::PWCore::Element* element);
    // Ends the drag: not active, not moved, nothing drawn, no placed
    // element.
    void End();

    // The mouse at the virtual pixel and its grid-snapped panel point: the
    // drag counts as moved once the pixel is more than 4 pixels from the
    // start pixel, and from then on the offset follows the snapped point.
    // Whether the drag has moved.
    bool Follow(const wxPoint& pixel, const Halvorn::Point<long, 3u>& snapped);
    // Once per drag, when it first has an offset other than (0, 0): true,
    // and the caller shows the cursor of copy or move at once.
    bool TakeCursorRefresh();

    bool IsActive() const { return active_; }
    bool IsMoved() const { return moved_; }
    int GetKind() const { return kind_; }
    // The placed macro element; null for none.
    Halvorn::PWCore::Element* GetPlacedElement() const { return placed_; }
    // The dragged grip's index; -1 for none.
    int GetGrip() const { return grip_; }
    const Halvorn::Point<long, 3u>& GetOffset() const { return offset_; }
    const ResizeDrag& GetResizeDrag() const { return resize_; }

    // The resize rectangle's corners (micrometres); for a node move the
    // first is the node's target.
    const Halvorn::Point<long, 3u>& GetResizeFirst() const { return resizeFirst_; }
    const Halvorn::Point<long, 3u>& GetResizeSecond() const { return resizeSecond_; }
    void SetResizeRect(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second);
    void SetNodeTarget(const Halvorn::Point<long, 3u>& target) { resizeFirst_ = target; }

    // The feedback's box: two pixel corners (lower-left, upper-right), and
    // whether the feedback is drawn.
    const wxPoint& GetBoxFirst() const { return boxFirst_; }
    const wxPoint& GetBoxSecond() const { return boxSecond_; }
    void SetBox(const wxPoint& first, const wxPoint& second);
    bool IsDrawn() const { return drawn_; }
    void SetDrawn(bool drawn) { drawn_ = drawn; }

private:
    bool active_ = false;
    bool moved_ = false;
    int kind_ = SelectionMove;
    Halvorn::PWCore::Element* placed_ = nullptr;
    int grip_ = -1;
    Halvorn::Point<long, 3u> start_;
    wxPoint startPixel_;
    bool drawn_ = false;
    bool cursorRefreshed_ = false;
    Halvorn::Point<long, 3u> offset_;
    wxPoint boxFirst_;
    wxPoint boxSecond_;
    ResizeDrag resize_;
    Halvorn::Point<long, 3u> resizeFirst_;
    Halvorn::Point<long, 3u> resizeSecond_;
};
