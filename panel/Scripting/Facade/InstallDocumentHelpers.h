// Installs the scripting layer's helpers of the panel document (see
// Panel/DocumentHelpers.h) for the process.
#pragma once

namespace Scripting {

// Forgetting the current panel of the sessions of the calling thread
// (ForgetCurrentPanelsOfThisThread, SessionRegistry.h). Installing again
// changes nothing.
void InstallDocumentHelpers();

} // namespace Scripting
