/*
 * Keeps the process's single helper record, whose function pointer stays null until an installer
 * fills it.
 */
#include "Panel/Model/ElementModelHelpers.h"

namespace Halvorn::PWCore {

ElementModelHelpers& InstalledElementModelHelpers()
{
    static ElementModelHelpers helpers;
    return helpers;
}

} // namespace Halvorn::PWCore
