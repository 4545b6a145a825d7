#include "Scripting/Engine/ScriptExecution.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/ScriptRunBox.h"

#include <js/CompilationAndEvaluation.h>
#include <jsapi.h>

#include <memory>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace Scripting {

namespace {

// The arrangement of the outermost execution.
struct RunArrangement {
    int depth = 0;
    wxWeakRef<wxWindow> runWindow;
    bool hadRunWindow = false;
    std::chrono::steady_clock::time_point started;
    std::unique_ptr<wxWindowDisabler> disabler;
    wxWeakRef<ScriptRunBox> box;
};

RunArrangement run;

void BeginExecution(ScriptEnv_JS& environment, wxWindow* runWindow)
{
    if (run.depth == 0) {
        run.runWindow = runWindow;
        run.hadRunWindow = runWindow != nullptr;
        run.started = std::chrono::steady_clock::now();
        environment.Watchdog().Start();
    }
    ++run.depth;
    SetScriptRunning(true);
}

void EndExecution(ScriptEnv_JS& environment)
{
    SetScriptRunning(false);
    if (--run.depth > 0)
        return;
    environment.Watchdog().Stop();
    run.disabler.reset();
    if (ScriptRunBox* box = run.box.get()) {
        box->Hide();
        box->Destroy();
    }
    run.box = nullptr;
    run.runWindow = nullptr;
}

// Ends the execution however it is left.
class ExecutionScope {
public:
    ExecutionScope(ScriptEnv_JS& environment, wxWindow* runWindow) : environment_(environment)
    {
        BeginExecution(environment_, runWindow);
    }
    ~ExecutionScope() { EndExecution(environment_); }
    ExecutionScope(const ExecutionScope&) = delete;
    ExecutionScope& operator=(const ExecutionScope&) = delete;

private:
    ScriptEnv_JS& environment_;
};

} // namespace

bool ExecuteScript(ScriptEnv_JS& environment, JS::HandleScript script, JS::MutableHandleValue result,
                   wxWindow* runWindow)
{
    const ExecutionScope scope(environment, runWindow);
    return JS_ExecuteScript(environment.Context(), script, result);
}

void ServeUserInterface()
{
    if (wxTheApp == nullptr)
        return;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop == nullptr || loop->IsYielding())
        return;
    if (run.depth > 0) {
        if (!run.disabler)
            run.disabler = std::make_unique<wxWindowDisabler>(run.runWindow.get());
        if (!run.hadRunWindow && !run.box && std::chrono::steady_clock::now() - run.started >= RunBoxDelay) {
            auto* box = new ScriptRunBox(wxTheApp->GetTopWindow());
            run.box = box;
            box->Show();
        }
    }
    loop->Yield();
}

} // namespace Scripting
