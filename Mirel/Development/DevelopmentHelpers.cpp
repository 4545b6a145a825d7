/*
 * Hands out one process-wide helpers record, built on first call with both pointers null.
 */
#include "Development/DevelopmentHelpers.h"

namespace Halvorn::Mirel {

DevelopmentHelpers& InstalledDevelopmentHelpers()
{
    static DevelopmentHelpers helpers;
    return helpers;
}

} // namespace Halvorn::Mirel
