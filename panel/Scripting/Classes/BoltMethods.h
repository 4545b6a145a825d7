// The methods of the script classes Bolt and PressNut: length, the bolt's
// identifier (its thread's display text) and the choice of another bolt of
// the bolt list, each a native over the wrapper's operation
// (BoltWrappers.h).
#pragma once

#include <js/PropertySpec.h>

namespace Scripting {

extern const JSFunctionSpec BoltMethods[];
extern const JSFunctionSpec PressNutMethods[];

} // namespace Scripting
