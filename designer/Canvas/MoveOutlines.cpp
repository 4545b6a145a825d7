/*
 * Caches the outline mask of a move drag, keyed by elements, places and zoom.
 */
#include "Canvas/MoveOutlines.h"

bool MoveOutlines::Shows(const Elements& elements, const Places& places, double zoom) const
{
    return elements == elements_ && places == places_ && zoom == zoom_ && mask_.IsOk();
}

void MoveOutlines::Begin(const Elements& elements, const Places& places, double zoom, const wxRect& area)
{
    elements_ = elements;
    places_ = places;
    zoom_ = zoom;
    area_ = area;
    // Keeps Shows false until KeepMask.
    mask_ = wxImage();
}
