// The methods of the script class HpglEngraving: reference point, scale and
// the pens' colours and tools, and the drawing of strokes pen by pen, each
// a native over the wrapper's operation (HpglEngravingWrapper.h); setters
// and drawing steps give this.
#pragma once

#include <js/PropertySpec.h>

namespace Scripting {

extern const JSFunctionSpec HpglEngravingMethods[];

} // namespace Scripting
