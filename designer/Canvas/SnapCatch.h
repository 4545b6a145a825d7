// The catching of mouse positions by the panel's snap points: whether it is
// on, the last search's result and the marker the canvas draws of it.
#pragma once

#include "Geometry/Point.h"

// A snap point: where it lies, its kind, the side of its label (1 above, 2
// right, 3 below, 4 left) and the bounds of its element (micrometres).
struct SnapPoint {
    Halvorn::Point<long, 3u> point;
    int kind = 0;
    int side = 0;
    Halvorn::Point<long, 3u> first;
    Halvorn::Point<long, 3u> second;
};

class SnapCatch {
public:
    // Whether mouse positions are caught (the tool needs a point and the
    // input mode snaps). Off at first.
    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    // Records a search's result: whether a point was found and the search's
    // point and bounds; kind and side only for a found point (0 otherwise).
    void Record(bool found, const SnapPoint& result);
    // The last search's result; the point and bounds stay what the search
    // left when nothing was found.
    bool IsFound() const { return found_; }
    const SnapPoint& GetLast() const { return last_; }
    const Halvorn::Point<long, 3u>& GetPoint() const { return last_.point; }
    int GetKind() const { return last_.kind; }
    // The found point while the catch is on and found one, else the
    // fallback.
    const Halvorn::Point<long, 3u>& CaughtOr(const Halvorn::Point<long, 3u>& fallback) const
    {
        return ShouldShow() ? last_.point : fallback;
    }

    // The marker: the snap point it shows while it is drawn.
    bool IsMarkerDrawn() const { return markerDrawn_; }
    const SnapPoint& GetMarker() const { return marker_; }
    // A drawn marker that should not show any more (the catch is off,
    // nothing found, or the found point moved) is hidden: true, and the
    // caller repaints the marker's area.
    bool HideStaleMarker();
    // The marker takes the found point while the catch is on, found one and
    // no marker is drawn: true, and the caller repaints the marker's area.
    bool ShowMarker();

private:
    bool ShouldShow() const { return active_ && found_; }

    bool active_ = false;
    bool found_ = false;
    SnapPoint last_;
    bool markerDrawn_ = false;
    SnapPoint marker_;
};
