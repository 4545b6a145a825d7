/*
 * Provides the single definition of the event type declared in the header.
 */
#include "Display/CacheRefreshEvent.h"

wxDEFINE_EVENT(hvnEVT_CACHE_REFRESH, wxCommandEvent);
