/*
 * Keeps one focus handler for the whole program; a new installation replaces the previous one.
 */
#include "Scripting/ScriptEditorFocus.h"

#include <utility>

namespace {

ScriptEditorFocusHandler installed;

} // namespace

void InstallScriptEditorFocusHandler(ScriptEditorFocusHandler handler)
{
    installed = std::move(handler);
}

void ReportScriptEditorFocus(bool acceleratorsWanted)
{
    // Calling an empty std::function would throw.
    if (installed)
        installed(acceleratorsWanted);
}
