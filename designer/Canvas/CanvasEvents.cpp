#include "Canvas/CanvasEvents.h"

// Definition order is allocation order.
wxDEFINE_EVENT(hvnEVT_PROPERTY_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(hvnEVT_FOCUS_CANVAS, wxCommandEvent);
