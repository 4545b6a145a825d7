// The measures of a weighing image (red and green the depth removed from
// the front and the back, blue the panel material, each 0..255): the
// volume of material that remains and the area that keeps some material.
#pragma once

#include "Geometry/Point.h"

#include <wx/image.h>

namespace Halvorn {

class Drafter2dWeight;

// The sum over the pixels whose channels a + b are at most 254 of
// max(0, c - a - b), times size.x x size.y (millimetres, the area the image
// covers) x depthScale (the thickness in micrometres that a level of 255
// stands for), divided by width x height x 255,000: with channels red,
// green, blue (0, 1, 2) the remaining volume in cubic millimetres. 0 for an
// image without pixels.
double MeasureChannelInk(double depthScale, const wxImage& image, const Point<double, 0u>& size, int a, int b, int c);

// MeasureChannelInk with the weighing drafter's depth scale (the panel
// thickness it was made with).
double MeasureChannelVolume(const Drafter2dWeight& drafter, const wxImage& image, const Point<double, 0u>& size, int a,
                            int b, int c);

// The number of pixels whose channel c is greater than a + b, times
// size.x x size.y / (width x height): with channels 0, 1, 2 the area that
// keeps material in square millimetres. 0 for an image without pixels.
double MeasureChannelArea(const wxImage& image, const Point<double, 0u>& size, int a, int b, int c);

} // namespace Halvorn
