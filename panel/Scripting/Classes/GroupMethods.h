// The methods of the script class Group: its reference point or reference
// member, adding members, its members as new script objects (new ones at
// every call), the member of a name (false when none has it) and the
// member count, each a native over the wrapper's operation
// (GroupWrapper.h).
#pragma once

#include <js/PropertySpec.h>

namespace Scripting {

extern const JSFunctionSpec GroupMethods[];

} // namespace Scripting
