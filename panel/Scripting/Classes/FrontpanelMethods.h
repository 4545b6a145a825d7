// The methods of the script class Frontpanel: thin natives over the panel
// handle (Frontpanel.h) and the outline's keys. A method named modified
// marks the panel modified after its change.
#pragma once

#include <js/PropertySpec.h>

namespace Scripting {

extern const JSFunctionSpec FrontpanelMethods[];

} // namespace Scripting
