/*
 * Stores the four coordinates of one mouse sighting together, so the getters agree with each
 * other.
 */
#include "Canvas/MousePosition.h"

void MousePosition::Record(const wxPoint& client, const wxPoint& virtualPixel,
                           const Halvorn::Point<long, 3u>& panelPoint, const Halvorn::Point<long, 3u>& snapped)
{
    client_ = client;
    virtual_ = virtualPixel;
    panelPoint_ = panelPoint;
    snapped_ = snapped;
}
