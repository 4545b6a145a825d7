/*
 * Supplies the default result receiver, which leaves every answer untouched.
 */
#include "Model3D/BuildAnswers.h"

namespace Halvorn::PWCore {

void VirtualAnswer::Answer(BuildResult&, const BuildProgress&)
{
}

} // namespace Halvorn::PWCore
