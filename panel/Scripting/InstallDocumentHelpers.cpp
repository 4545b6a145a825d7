/*
 * Lets the document code forget the current panel through a stored pointer to
 * ClearCurrentFrontpanel.
 */
#include "Scripting/InstallDocumentHelpers.h"

#include "Panel/DocumentHelpers.h"
#include "Scripting/CurrentFrontpanel.h"

namespace Scripting {

void InstallDocumentHelpers()
{
    Halvorn::PWCore::InstalledDocumentHelpers().forgetCurrentPanel = &ClearCurrentFrontpanel;
}

} // namespace Scripting
