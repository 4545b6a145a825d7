/*
 * Runs one script text in a session and gathers the outcome in a ScriptRunResult, emptying the
 * session's buffers first so that what is read back belongs to this run.
 */
#include "Scripting/Globals/RunScriptText.h"

#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Globals/ScriptJS.h"

#include <memory>
#include <optional>

namespace Scripting {

ScriptRunResult RunScriptText(EngineSession& session, const wxString& text, const wxString& format,
                              const wxString* name, wxWindow* runWindow, ResultShown shown)
{
    ScriptRunResult result;
    session.Output().ClearPrintOutput();
    session.Output().ClearErrorOutput();
    // Declared outside the if so that a pushed name is still on the stack when Script_JS reads it,
    // and until the function returns.
    std::optional<PushedName> pushed;
    if (name != nullptr) {
        session.SetHalted(false);
        pushed.emplace(session.Names(), *name);
    }
    ScriptEnv_JS* environment = session.Environment();
    if (environment == nullptr) {
        result.compileError = "The script engine is not running.";
        return result;
    }
    std::unique_ptr<Script_JS> script;
    try {
        script = std::make_unique<Script_JS>(*environment, text);
        result.compiled = true;
    } catch (const ScriptError& error) {
        result.compileError = error.Message();
    }
    if (script)
        result.ran = script->run(format, runWindow, shown);
    // Read after a failed compilation too, since the engine's report of it is then in the error
    // buffer and error line.
    result.halted = session.Halted();
    result.printed = session.Output().GetPrintOutput();
    result.errors = session.Output().GetErrorOutput();
    result.errorLine = session.ErrorLine();
    return result;
}

} // namespace Scripting
