/*
 * Points the document helpers' forgetCurrentPanel hook at ForgetCurrentPanelsOfThisThread; it must
 * run before that hook is needed.
 */
#include "Scripting/Facade/InstallDocumentHelpers.h"

#include "Panel/DocumentHelpers.h"
#include "Scripting/Facade/SessionRegistry.h"

namespace Scripting {

void InstallDocumentHelpers()
{
    Halvorn::PWCore::InstalledDocumentHelpers().forgetCurrentPanel = &ForgetCurrentPanelsOfThisThread;
}

} // namespace Scripting
