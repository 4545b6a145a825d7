/*
 * Resets the measured pair; equal points keep HasLine false until the end moves.
 */
#include "Canvas/Measurement.h"

void Measurement::Start(const Halvorn::Point<long, 3u>& point)
{
    points_[0] = point;
    points_[1] = point;
}

void Measurement::Clear()
{
    points_[0] = Halvorn::Point<long, 3u>();
    points_[1] = Halvorn::Point<long, 3u>();
}
