/*
 * Turns the mouse's distance from the press point into a scroll position, measured from the start
 * values rather than the last move.
 */
#include "Canvas/Panning.h"

void Panning::Start(const wxPoint& client, const wxPoint& viewStart)
{
    running_ = true;
    startClient_ = client;
    startView_ = viewStart;
}

wxPoint Panning::ViewStartFor(const wxPoint& client, int step) const
{
    const wxPoint shift = startClient_ - client;
    // Whole steps count: with a step of 10, a drag of 19 pixels scrolls by 1 unit.
    return wxPoint(startView_.x + shift.x / step, startView_.y + shift.y / step);
}
