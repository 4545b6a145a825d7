/*
 * Defines the engine's shared state with its start values: switches off, lists empty and no report
 * list installed.
 */
#include "Figures/EngineGlobals.h"

namespace Halvorn::Mirel {

std::int32_t EngineMode = 0;
std::vector<FigurePoint> TightCornerPoints;
std::int32_t EngineArcFlags = 0;
bool ArcAnalysisSwitch = false;
std::vector<std::int32_t> CutterTable;
double DegreeToRadian = 0.017453292519943295;
std::vector<EngineError>* EngineErrorList = nullptr;

} // namespace Halvorn::Mirel
