// The scripting layer's current panel: the one panel that scripts see. It
// is shared with the view that shows it, so a panel stays alive while the
// scripting layer still holds it.
#pragma once

#include <memory>

namespace Halvorn::PWCore {
class Platte;
}

namespace Scripting {

// The process-wide current panel; empty when there is none. Used on the
// user-interface thread only.
extern std::shared_ptr<Halvorn::PWCore::Platte> CurrentFrontpanel;

// Empties the current panel, releasing it when this was its last holder;
// nothing when there is none.
void ClearCurrentFrontpanel();

} // namespace Scripting
