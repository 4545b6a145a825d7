// The scripting layer's current panel: the handle that scripts see as the
// global frontpanel. The application sets it when another document becomes
// active; scripts set it when they make a panel. The handle shares its
// panel with the views that show it.
#pragma once

#include "Scripting/Facade/Frontpanel.h"

#include <memory>

namespace Scripting {

// The process-wide current panel's handle; empty when there is none. Used on
// the user-interface thread only.
extern std::shared_ptr<Frontpanel> CurrentFrontpanel;

// Empties the current panel, releasing its handle (and the panel, when this
// was its last holder); nothing when there is none.
void ClearCurrentFrontpanel();

// With a handle: a new plain handle that shares the handle's panel, under
// its name and not busy, becomes the current panel (never the caller's
// handle itself). With null: ClearCurrentFrontpanel.
void SetCurrentFrontpanel(const std::shared_ptr<Frontpanel>& handle);

// The default AddFrontpanel hook. A handle with a panel: when the current
// panel is busy (a run uses it as its frontpanel) it stays and only takes
// the handle's name (unless it is that very handle), else
// SetCurrentFrontpanel. A handle without panel releases the current panel.
// Always true.
bool DefaultAddFrontpanel(const std::shared_ptr<Frontpanel>& handle);

} // namespace Scripting
