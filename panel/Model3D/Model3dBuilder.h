// The 3D model's display: it builds the panel's solid from the draw infos
// handed to it. The display manager of panel views tells it apart from the
// other displays by this type.
#pragma once

#include "Display/Display.h"

namespace Halvorn::PWCore {

class Model3dBuilder : public Display {};

} // namespace Halvorn::PWCore
