// The methods of the script class Element, which every element class
// inherits: type tests, size and place, mirroring and sides, colour, angle
// and tool, names and identity, copies, edge machining and properties by
// key. Each is a thin native over the wrapper (ScriptElement.h) and the
// property access (ScriptProperties.h).
#pragma once

#include <js/PropertySpec.h>

namespace Scripting {

extern const JSFunctionSpec ElementMethods[];

} // namespace Scripting
