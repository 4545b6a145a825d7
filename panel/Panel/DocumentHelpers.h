// The helpers of the panel document that live above it, with the scripting
// layer: letting go of the panel that scripts see. The scripting layer
// installs them once for the process (InstallDocumentHelpers in
// Scripting/); every program that links the panel library has them
// installed before its first panel view is made.
#pragma once

namespace Halvorn::PWCore {

struct DocumentHelpers {
    // Makes the scripting layer forget its current panel, whichever panel
    // that is.
    void (*forgetCurrentPanel)() = nullptr;
};

// The helpers installed for the process; none until they are installed.
// Not synchronised: installed before the first panel view is made.
DocumentHelpers& InstalledDocumentHelpers();

} // namespace Halvorn::PWCore
