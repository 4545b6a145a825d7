#include "Scripting/Facade/InstallDocumentHelpers.h"

#include "Panel/DocumentHelpers.h"
#include "Scripting/Facade/CurrentFrontpanel.h"

namespace Scripting {

void InstallDocumentHelpers()
{
    Halvorn::PWCore::InstalledDocumentHelpers().forgetCurrentPanel = &ClearCurrentFrontpanel;
}

} // namespace Scripting
