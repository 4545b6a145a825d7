// Installs the element classes' helpers of the element model (see
// Model/ElementModelHelpers.h) for the process.
#pragma once

namespace Halvorn::PWCore {

// The description of elements (GetElementDescription). Installing again
// changes nothing.
void InstallElementModelHelpers();

} // namespace Halvorn::PWCore
