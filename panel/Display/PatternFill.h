// The fill pattern images of hatched surfaces, as the drawing areas put them
// on their devices: turned in quarter turns with the surface and tinted with
// the area's colour key.
#pragma once

#include "Display/DrawArea.h"

#include <wx/image.h>

// 0, 1, 2 or 3 for an angle (radians) that is 0, 90, 180 or 270 degrees
// once rounded to whole degrees (half away from zero) and reduced to
// 0-359; 4 for any other angle and for one that is not finite.
int PatternQuadrant(double angle);

// The image as it is (quadrant 0), turned 90 degrees counter-clockwise (1),
// half a turn (2) or 90 degrees clockwise (3); an empty image for any other
// quadrant.
wxImage RotateByQuadrant(const wxImage& image, int quadrant);

// The image scaled by the factor (each side at least one pixel), white as
// its mask colour, opaque, and every pixel tinted with the key's red, green
// and blue: a mid-grey pixel (channel sum 384) takes the key, darker pixels
// darken it toward black and lighter ones lighten it toward white; channels
// are clamped to 0-255.
wxImage TintPattern(const wxImage& image, const TDrawArea::Color& key, double factor);
