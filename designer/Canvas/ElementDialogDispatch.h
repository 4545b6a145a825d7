// The panels' edit hook: the dialog of an element's type.
#pragma once

#include <cstdint>

namespace Halvorn::PWCore {
class Element;
}

// The element's dialog, modal. 1 confirmed with a change (the error pane
// refreshed for the current canvas), 0 confirmed without change, a type
// without dialog or a library element (refused with a message), 2 cancelled
// or closed.
std::int32_t ShowElementDialog(Halvorn::PWCore::Element& element);
