/*
 * Finds the active canvas's panel and passes it to the overload that does the diagnostics.
 */
#include "Scripting/McpDiagnostics.h"

#include "Scripting/ScriptHost.h"

#include "Panel/Platte.h"
#include "Scripting/Tools/Diagnostics.h"

#include <memory>

namespace Scripting::MCP {

void AttachDiagnostics(const ScriptHostWindow& window, CallResult& result, DiagnosticKeySet& previousKeys,
                       const Halvorn::PWCore::Platte* checkedPanel)
{
    ScriptHost* canvas = window.ActiveCanvas ? window.ActiveCanvas() : nullptr;
    if (canvas == nullptr)
        return;
    // Holding the shared pointer keeps the panel alive during the step.
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas->GetPanel();
    if (!panel)
        return;
    // Same object, not equal content, decides whether the caller's check counts.
    AttachDiagnostics(result, *panel, previousKeys, panel.get() == checkedPanel);
}

} // namespace Scripting::MCP
