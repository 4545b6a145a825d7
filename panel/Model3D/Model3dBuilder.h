// The 3D model's display: it builds the panel's solid from the draw infos
// handed to it.
#pragma once

#include "Display/ModelDisplay.h"

namespace Halvorn::PWCore {

class Model3dBuilder : public ModelDisplay {};

} // namespace Halvorn::PWCore
