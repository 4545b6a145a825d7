// The windows a window of the program reaches through the window it lies in:
// the main window owns its panes, its element picker and its price window,
// and a canvas on one of its pages finds them there.
#pragma once

#include <functional>

class wxWindow;

// The first window inside the top-level window of the given one (itself,
// its children, theirs, and the dialogs and frames it owns, depth first)
// that the test accepts; null without one, or for null.
wxWindow* FindWithinTopLevel(wxWindow* window, const std::function<bool(wxWindow*)>& test);

// The first window of the type inside the top-level window of the given
// one (FindWithinTopLevel); null without one.
template <typename Window>
Window* FindWithinTopLevel(wxWindow* window)
{
    return static_cast<Window*>(
        FindWithinTopLevel(window, [](wxWindow* each) { return dynamic_cast<Window*>(each) != nullptr; }));
}
