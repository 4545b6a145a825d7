// Waiting for GTK's layout: a window shown or resized gets its place on the
// screen in a later cycle of GTK's frame clock, not in the pending events.
#pragma once

#include "UiTestSupport.h"

#include <wx/utils.h>
#include <wx/window.h>
#include <gtk/gtk.h>

namespace TestSupport {

// Runs the pending work and the layout of the window's top-level window
// until GTK has given the window the size the toolkit has for it (at most
// two seconds); whether it has.
inline bool WaitForLayout(wxWindow* window)
{
    for (int i = 0; i < 200; ++i) {
        Settle();
        GtkWidget* top = gtk_widget_get_toplevel(window->GetHandle());
        if (GTK_IS_CONTAINER(top))
            gtk_container_check_resize(GTK_CONTAINER(top));
        GtkAllocation allocation;
        gtk_widget_get_allocation(window->GetHandle(), &allocation);
        const wxSize size = window->GetSize();
        if (allocation.width > 1 && allocation.height > 1 && allocation.width == size.x && allocation.height == size.y)
            return true;
        wxMilliSleep(10);
    }
    return false;
}

} // namespace TestSupport
