#include "Figures/EngineGlobals.h"

namespace Halvorn::Mirel {

std::int32_t EngineMode = 0;
std::vector<FigurePoint> TightCornerPoints;

} // namespace Halvorn::Mirel
