// The JavaScript engine library of the process: started once before the
// first context, ended once after the last. Ended, it cannot start again.
#pragma once

namespace Scripting {

// Starts the library when it has not been started; whether it runs (false
// when it cannot start or has been ended).
bool StartEngineLibrary();

// Ends the library when it runs; nothing otherwise. No context may exist.
void EndEngineLibrary();

} // namespace Scripting
