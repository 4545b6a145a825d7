// The methods of the script class PrintGraphic: reference point, scales in
// percent and crops in millimetres, each a native over the wrapper's
// operation (PrintGraphicWrapper.h). The scale setters hand the wrapper
// tenths of a percent and both report wrong arguments as
// "PrintGraphic.SetScale".
#pragma once

#include <js/PropertySpec.h>

namespace Scripting {

extern const JSFunctionSpec PrintGraphicMethods[];

} // namespace Scripting
