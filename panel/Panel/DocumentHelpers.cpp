/*
 * Creates one shared helper set on first call, returned by reference.
 */
#include "Panel/DocumentHelpers.h"

namespace Halvorn::PWCore {

DocumentHelpers& InstalledDocumentHelpers()
{
    static DocumentHelpers helpers;
    return helpers;
}

} // namespace Halvorn::PWCore
