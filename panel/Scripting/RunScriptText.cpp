/*
 * Compiles and runs one script text and gathers output, errors and halt state into one result.
 */
#include "Scripting/RunScriptText.h"

#include "Scripting/ScriptEnv.h"
#include "Scripting/ScriptError.h"
#include "Scripting/ScriptJS.h"
#include "Scripting/ScriptNames.h"
#include "Scripting/ScriptOutput.h"
#include "Scripting/ScriptStop.h"

#include <memory>
#include <optional>

namespace Scripting {

ScriptRunResult RunScriptText(const wxString& text, const wxString& format, const wxString* name, wxWindow* runWindow)
{
    ScriptRunResult result;
    ClearPrintOutput();
    ClearErrorOutput();
    std::optional<PushedName> pushed;
    if (name != nullptr) {
        // Only a named run clears the flag; a run without a name keeps a halt that is already set
        // and reports it in halted.
        HaltFlag = false;
        pushed.emplace(*name);
    }
    ScriptEnv_JS* environment = ScriptEnvironment();
    if (environment == nullptr) {
        result.compileError = "The script engine is not running.";
        return result;
    }
    std::unique_ptr<Script_JS> script;
    try {
        script = std::make_unique<Script_JS>(*environment, text);
        result.compiled = true;
    } catch (const ScriptError& error) {
        // The script pointer stays empty here, so the run below is skipped while the output and
        // error texts are still collected.
        result.compileError = error.Message();
    }
    if (script)
        result.ran = script->run(format, runWindow);
    result.halted = HaltFlag;
    result.printed = GetPrintOutput();
    result.errors = GetErrorOutput();
    result.errorLine = ErrorLine;
    return result;
}

} // namespace Scripting
