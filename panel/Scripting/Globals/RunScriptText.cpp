#include "Scripting/Globals/RunScriptText.h"

#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Engine/ScriptNames.h"
#include "Scripting/Engine/ScriptOutput.h"
#include "Scripting/Engine/ScriptStop.h"
#include "Scripting/Globals/ScriptJS.h"

#include <memory>
#include <optional>

namespace Scripting {

ScriptRunResult RunScriptText(const wxString& text, const wxString& format, const wxString* name, wxWindow* runWindow,
                              ResultShown shown)
{
    ScriptRunResult result;
    ClearPrintOutput();
    ClearErrorOutput();
    std::optional<PushedName> pushed;
    if (name != nullptr) {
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
        result.compileError = error.Message();
    }
    if (script)
        result.ran = script->run(format, runWindow, shown);
    result.halted = HaltFlag;
    result.printed = GetPrintOutput();
    result.errors = GetErrorOutput();
    result.errorLine = ErrorLine;
    return result;
}

} // namespace Scripting
