// The displays that build a 3D model of the panel from the draw infos handed
// to them (the 3D model builder is one). The display manager of a panel's
// views tells them apart from the 2D displays by this type.
#pragma once

#include "Display/Display.h"

namespace Halvorn::PWCore {

class ModelDisplay : public Display {};

} // namespace Halvorn::PWCore
