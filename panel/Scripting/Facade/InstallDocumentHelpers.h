// Installs the scripting layer's helpers of the panel document (see
// Panel/DocumentHelpers.h) for the process.
#pragma once

namespace Scripting {

// Forgetting the current panel (ClearCurrentFrontpanel). Installing again
// changes nothing.
void InstallDocumentHelpers();

} // namespace Scripting
