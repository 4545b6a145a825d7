// Panning with the middle button: whether it runs, and the mouse position
// and scroll position it started from.
#pragma once

#include <wx/gdicmn.h>

class Panning {
public:
    // Starts panning from the client position at the view start (scroll
    // units).
    void Start(const wxPoint& client, const wxPoint& viewStart);
    void Stop() { running_ = false; }
    bool IsRunning() const { return running_; }
    // The view start (scroll units of the step in pixels) that keeps the
    // panel under the mouse at the client position.
    wxPoint ViewStartFor(const wxPoint& client, int step) const;

private:
    bool running_ = false;
    wxPoint startClient_;
    wxPoint startView_;
};
