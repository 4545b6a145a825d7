// The arrangement of a session's outermost script execution: how deep the
// executions are nested, the run's own window, when it began, the disabled
// windows and the Stop box (ScriptExecution.h).
#pragma once

#include "Scripting/Engine/ScriptRunBox.h"

#include <chrono>
#include <memory>

#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace Scripting {

struct RunArrangement {
    int depth = 0;
    wxWeakRef<wxWindow> runWindow;
    bool hadRunWindow = false;
    std::chrono::steady_clock::time_point started;
    std::unique_ptr<wxWindowDisabler> disabler;
    wxWeakRef<ScriptRunBox> box;
};

} // namespace Scripting
