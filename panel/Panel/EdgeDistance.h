// The drill holes too close to the panel's edge, as the error list shows
// them.
#pragma once

#include "Panel/Model/ElementMessage.h"

namespace Halvorn::PWCore {

class Platte;

// The drill holes of the panel (members of groups too) on a rectangular
// outline whose wall comes closer to the outline's edge, its corner radii
// followed, than the web the material needs: the panel's thickness, at
// least 1 mm. One warning per hole, naming it, with that web in
// millimetres; a hole lying wholly outside the outline is named as lying
// outside the panel instead. Worked out from the panel as it is, so that it follows every
// move; empty without outline and for other outline shapes.
MessageList EdgeDistanceMessages(Platte& panel);

} // namespace Halvorn::PWCore
