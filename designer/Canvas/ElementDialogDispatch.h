// The panels' edit hook: the dialog of an element's type.
#pragma once

#include <cstdint>

class DialogHost;

namespace Halvorn::PWCore {
class Element;
}

// The element's dialog on the dialogs' host, modal. 1 confirmed with a
// change (the host's error pane refreshed), 0 confirmed without change, a
// type without dialog or a library element (refused with a message), 2
// cancelled or closed.
std::int32_t ShowElementDialog(DialogHost& host, Halvorn::PWCore::Element& element);
