// Where the mouse was last seen over the canvas: its client position, its
// virtual pixel (the scrolled picture's), the panel point under it and
// that point moved to the grid while the grid snapping is on.
#pragma once

#include "Geometry/Point.h"

#include <wx/gdicmn.h>

class MousePosition {
public:
    // Records the mouse at the client position and virtual pixel over the
    // panel point, and the grid-snapped point (the same point without grid
    // snapping).
    void Record(const wxPoint& client, const wxPoint& virtualPixel, const Halvorn::Point<long, 3u>& panelPoint,
                const Halvorn::Point<long, 3u>& snapped);
    // Whether the mouse has been seen: (-1, -1) for the positions before.
    bool IsKnown() const { return client_.x >= 0; }
    const wxPoint& GetClient() const { return client_; }
    const wxPoint& GetVirtual() const { return virtual_; }
    const Halvorn::Point<long, 3u>& GetPanelPoint() const { return panelPoint_; }
    const Halvorn::Point<long, 3u>& GetSnapped() const { return snapped_; }

private:
    wxPoint client_{-1, -1};
    wxPoint virtual_{-1, -1};
    Halvorn::Point<long, 3u> panelPoint_;
    Halvorn::Point<long, 3u> snapped_;
};
