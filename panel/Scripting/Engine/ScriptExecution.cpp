/*
 * Runs compiled scripts and keeps the program's windows alive meanwhile. ExecuteScript brackets
 * each run with an ExecutionScope, and the operation callback calls ServeUserInterface in between.
 * Both share the session's RunArrangement: the outermost execution sets it up and clears it,
 * nested ones only change the depth.
 */
#include "Scripting/Engine/ScriptExecution.h"

#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/RunArrangement.h"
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

void BeginExecution(ScriptEnv_JS& environment, wxWindow* runWindow)
{
    RunArrangement& run = environment.Session().Arrangement();
    if (run.depth == 0) {
        run.runWindow = runWindow;
        // Remembered apart from the weak reference, which turns null if the window is destroyed
        // during the run; the Stop box stays away even then.
        run.hadRunWindow = runWindow != nullptr;
        run.started = std::chrono::steady_clock::now();
        environment.Watchdog().Start();
    }
    ++run.depth;
    environment.Session().SetScriptRunning(true);
}

void EndExecution(ScriptEnv_JS& environment)
{
    RunArrangement& run = environment.Session().Arrangement();
    environment.Session().SetScriptRunning(false);
    if (--run.depth > 0)
        return;
    environment.Watchdog().Stop();
    // The windows are enabled again before the box vanishes, so that focus can return to one of
    // them.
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
    ExecutionScope(ScriptEnv_JS& environment, wxWindow* runWindow)
        : environment_(environment), running_(environment.Session())
    {
        BeginExecution(environment_, runWindow);
    }
    // The body runs before `running_` is destroyed, so the session still counts as the thread's
    // running one while the execution ends.
    ~ExecutionScope() { EndExecution(environment_); }
    ExecutionScope(const ExecutionScope&) = delete;
    ExecutionScope& operator=(const ExecutionScope&) = delete;

private:
    ScriptEnv_JS& environment_;
    RunningSessionScope running_;
};

} // namespace

bool ExecuteScript(ScriptEnv_JS& environment, JS::HandleScript script, JS::MutableHandleValue result,
                   wxWindow* runWindow)
{
    const ExecutionScope scope(environment, runWindow);
    return JS_ExecuteScript(environment.Context(), script, result);
}

void ServeUserInterface(EngineSession& session)
{
    if (wxTheApp == nullptr)
        return;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // A yield inside a yield is refused, so events handled below cannot pump the loop again
    // through a nested script.
    if (loop == nullptr || loop->IsYielding())
        return;
    RunArrangement& run = session.Arrangement();
    if (run.depth > 0) {
        // Made at the first serving, so a script that ends sooner never disables a window. It also
        // precedes the box, which is created afterwards and thus stays enabled.
        if (!run.disabler)
            run.disabler = std::make_unique<wxWindowDisabler>(run.runWindow.get());
        if (!run.hadRunWindow && !run.box && std::chrono::steady_clock::now() - run.started >= RunBoxDelay) {
            auto* box = new ScriptRunBox(wxTheApp->GetTopWindow(), session);
            run.box = box;
            box->Show();
        }
    }
    loop->Yield();
}

} // namespace Scripting
