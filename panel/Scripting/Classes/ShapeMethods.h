// The methods of the script classes Line, Rectangle and Ellipse: length,
// widths and corner radius, each a native over the wrapper's operation
// (ShapeWrappers.h); the width setters switch to the automatic tool first.
#pragma once

#include <js/PropertySpec.h>

namespace Scripting {

extern const JSFunctionSpec LineMethods[];
extern const JSFunctionSpec RectangleMethods[];
extern const JSFunctionSpec EllipseMethods[];

} // namespace Scripting
