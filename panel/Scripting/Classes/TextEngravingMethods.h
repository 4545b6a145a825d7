// The methods of the script class TextEngraving: the text, its font, the
// heights (both getters read the font height), width factor, line distance,
// slant and the alignments, each a native over the wrapper's operation
// (TextEngravingWrapper.h). The alignment setters clamp their code to the
// codes that exist (0 to 2 across, 0 and 1 upright); SetTextHeight reports
// wrong arguments as "TextEngraving.SetHeight".
#pragma once

#include <js/PropertySpec.h>

namespace Scripting {

extern const JSFunctionSpec TextEngravingMethods[];

} // namespace Scripting
