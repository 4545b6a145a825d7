/*
 * Defines the one shared handle and releases it on request.
 */
#include "Scripting/CurrentFrontpanel.h"

namespace Scripting {

std::shared_ptr<Frontpanel> CurrentFrontpanel;

void ClearCurrentFrontpanel()
{
    CurrentFrontpanel.reset();
}

} // namespace Scripting
