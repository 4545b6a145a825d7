// The panel's messages as the program tells them to a person: those of its
// elements, then the drill holes too close to its edge.
#pragma once

#include "Panel/Model/ElementMessage.h"

#include <cstdint>
#include <functional>

namespace Halvorn::PWCore {

class Element;
class Platte;

// The committed messages of at least the severity of the panel's top-level
// elements in panel order (a group's those of its members), then the
// warnings of EdgeDistanceMessages of at least the severity. With a filter,
// only the top-level elements and the holes it holds true for tell theirs;
// without one, all do. Nothing is validated here.
MessageList PanelMessages(Platte& panel, std::int32_t minimumSeverity,
                          const std::function<bool(const Element&)>& tells = {});

} // namespace Halvorn::PWCore
