// The scripting layer's current panel: the handle that scripts see as the
// global frontpanel. The application sets it when another document becomes
// active; scripts set it when they make a panel. The handle shares its
// panel with the views that show it.
#pragma once

#include "Scripting/Frontpanel.h"

#include <memory>

namespace Scripting {

// The process-wide current panel's handle; empty when there is none. Used on
// the user-interface thread only.
extern std::shared_ptr<Frontpanel> CurrentFrontpanel;

// Empties the current panel, releasing its handle (and the panel, when this
// was its last holder); nothing when there is none.
void ClearCurrentFrontpanel();

} // namespace Scripting
