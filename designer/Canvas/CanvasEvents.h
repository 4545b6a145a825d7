// The document canvas's own event types, command events whose numbers are
// allocated at start-up in this order:
//  - hvnEVT_PROPERTY_CHANGED: the property pane changed a property of the
//    panel or of a selected element; queued to the canvas that last pointed
//    the pane at its panel;
//  - hvnEVT_FOCUS_CANVAS: the canvas is to take the keyboard focus; queued
//    when the main frame turns to its page or the element list confirms.
#pragma once

#include <wx/event.h>

wxDECLARE_EVENT(hvnEVT_PROPERTY_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(hvnEVT_FOCUS_CANVAS, wxCommandEvent);
