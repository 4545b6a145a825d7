// What one tool server keeps from call to call: the numbers that keep the
// names of its scripts unique (taken on its connection threads), the keys of
// the diagnostics of its last reply (on the user-interface thread) and the
// documentation database it has installed (behind its lock). The server
// owns it, shared with the handlers of its tool list, and hands it to the
// translation of its calls, the runs of their scripts and its search; two
// servers of one process share none of it.
#pragma once

#include "Scripting/ToolScripts/ToolCallNumbers.h"
#include "Scripting/Tools/Diagnostics.h"
#include "Scripting/Tools/DocDatabase.h"

namespace Scripting::MCP {

struct ToolServerState {
    ToolCallNumbers numbers;
    DiagnosticKeySet diagnosticKeys;
    InstalledDocDatabase documentation;
};

} // namespace Scripting::MCP
