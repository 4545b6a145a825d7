/*
 * Compares the last snap search with a copy of the point drawn as marker. A moved point needs
 * HideStaleMarker first, since ShowMarker refuses while a marker is drawn.
 */
#include "Canvas/SnapCatch.h"

void SnapCatch::Record(bool found, const SnapPoint& result)
{
    found_ = found;
    last_ = result;
    if (!found) {
        last_.kind = 0;
        last_.side = 0;
    }
}

bool SnapCatch::HideStaleMarker()
{
    if (!markerDrawn_ || (ShouldShow() && marker_.point == last_.point))
        return false;
    markerDrawn_ = false;
    return true;
}

bool SnapCatch::ShowMarker()
{
    if (!ShouldShow() || markerDrawn_)
        return false;
    marker_ = last_;
    markerDrawn_ = true;
    return true;
}
