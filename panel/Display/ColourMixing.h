// The simulation of printed colours on the panel's colour in the 2D
// display: a colour is mixed onto a key colour (the panel's) as ink of its
// alpha's coverage would look printed there.
#pragma once

#include "Display/DrawArea.h"

namespace Halvorn {

// The colour seen when the colour is printed onto the key: white, a
// transparent colour or a hidden one give the key; otherwise the colour's
// white share is removed, the key darkened by it and tinted with it, and
// coverage lost on the way is given back with the key. Red, green and blue
// (the alpha of the result is 0).
TDrawArea::Color MixColor(const TDrawArea::Color& colour, const TDrawArea::Color& key, bool hidden);
// The drawing area's converter: MixColor of the input onto the key, not
// hidden, into the output's red, green and blue.
void MixColorConverter(const TDrawArea::Color& input, TDrawArea::Color& output, const TDrawArea::Color& key);

} // namespace Halvorn
