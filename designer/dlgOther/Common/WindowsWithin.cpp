/*
 * Climbs from a window to its top-level window and searches downwards from there, so the result
 * may lie in a quite different branch from the window it started at.
 */
#include "dlgOther/Common/WindowsWithin.h"

#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

wxWindow* FindBelow(wxWindow* window, const std::function<bool(wxWindow*)>& test)
{
    if (test(window))
        return window;
    for (wxWindow* child : window->GetChildren())
        if (wxWindow* found = FindBelow(child, test))
            return found;
    return nullptr;
}

} // namespace

wxWindow* FindWithinTopLevel(wxWindow* window, const std::function<bool(wxWindow*)>& test)
{
    wxWindow* top = window != nullptr ? wxGetTopLevelParent(window) : nullptr;
    return top != nullptr ? FindBelow(top, test) : nullptr;
}
