// The macro element the user picked in the macro side bar, inserted into a
// panel: what the canvas's macro tool and macro placement insert.
#pragma once

#include "Geometry/Point.h"

struct SelectedMacroRecord;

namespace Halvorn::PWCore {
class Element;
class Platte;
} // namespace Halvorn::PWCore

// Inserts the selected macro (a side bar's; null for none) into the panel,
// which must be held by a shared pointer, with its reference point at the
// point (one undo step) and gives it; null when nothing was inserted (its
// data could not be read, or the panel refused it). chosen tells whether a
// macro is selected at all (its library still open): without one nothing is
// inserted.
Halvorn::PWCore::Element* InsertChosenMacro(SelectedMacroRecord* selected, Halvorn::PWCore::Platte& panel,
                                            const Halvorn::Point<long, 3u>& point, bool& chosen);
