// The methods of the script class DxfContour: its values (reference point,
// scale, pocket and depth) and the drawing of its outline segment by
// segment, each a native over the wrapper's operation (DxfContourWrapper.h);
// setters and drawing steps give this, so that they chain.
#pragma once

#include <js/PropertySpec.h>

namespace Scripting {

extern const JSFunctionSpec DxfContourMethods[];

} // namespace Scripting
