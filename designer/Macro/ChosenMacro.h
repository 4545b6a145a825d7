// The macro element the user picked in the macro side bar, inserted into a
// panel: what the canvas's macro tool and macro placement insert.
#pragma once

#include "Geometry/Point.h"

namespace Halvorn::PWCore {
class Element;
class Platte;
} // namespace Halvorn::PWCore

// Inserts the chosen macro's element into the panel with its reference
// point at the point (one undo step) and gives it; null when nothing was
// inserted. chosen tells whether a macro was chosen at all: without one
// nothing is inserted. Until the macro libraries come, none is ever chosen.
Halvorn::PWCore::Element* InsertChosenMacro(Halvorn::PWCore::Platte& panel, const Halvorn::Point<long, 3u>& point,
                                            bool& chosen);
