// The diagnostics step of the tool scripts' runs: the panel of the active
// document gives its diagnostics to the reply.
#pragma once

#include "Scripting/Tools/Diagnostics.h"
#include "Scripting/Tools/ToolCallRecords.h"

namespace Halvorn::PWCore {
class Platte;
}

struct ScriptHostWindow;

namespace Scripting::MCP {

// Writes the diagnostics of the host window's active canvas's panel into the result's
// text (Scripting/Tools/Diagnostics.h), held for the step, compared with the
// server's previous keys, which they replace; without an active canvas, or
// one without a panel, leaves the text and the previous keys as they are. On the user-interface thread, after a run without a script
// error. The panel's elements are checked first unless it is checkedPanel,
// which the caller has just checked.
void AttachDiagnostics(const ScriptHostWindow& window, CallResult& result, DiagnosticKeySet& previousKeys,
                       const Halvorn::PWCore::Platte* checkedPanel = nullptr);

} // namespace Scripting::MCP
