/*
 * Registers GetElementDescription as a plain function pointer through which the element model
 * reaches element code.
 */
#include "Panel/Elements/InstallElementModelHelpers.h"

#include "Panel/Elements/ElementDescription.h"
#include "Panel/Model/ElementModelHelpers.h"

namespace Halvorn::PWCore {

void InstallElementModelHelpers()
{
    InstalledElementModelHelpers().describe = &GetElementDescription;
}

} // namespace Halvorn::PWCore
