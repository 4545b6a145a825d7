#include "Scripting/Engine/ScriptEngine.h"

#include "Other/GlobalSettings.h"
#include "Scripting/Engine/EngineLibrary.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/StartupScripts.h"

#include <memory>

namespace Scripting {

namespace {

int runningScripts = 0;

} // namespace

void InitScriptEngine()
{
    if (ScriptEnvironment() != nullptr)
        return;
    auto environment = std::make_unique<ScriptEnv_JS>();
    // Made the program's before the start-up scripts run, so that what they
    // call finds it; taken back when they fail.
    SetScriptEnvironment(environment.get());
    try {
        RunStartupScripts(*environment, GlobalSettings.AppScriptPath, GlobalSettings.UserScriptPath);
    } catch (...) {
        SetScriptEnvironment(nullptr);
        throw;
    }
    environment.release();
}

void ShutdownScriptEngine()
{
    ScriptEnv_JS* environment = ScriptEnvironment();
    SetScriptEnvironment(nullptr);
    delete environment;
}

void ShutdownEngineLibrary()
{
    if (ScriptEnvironment() == nullptr)
        EndEngineLibrary();
}

bool IsScriptEngineStarted()
{
    return ScriptEnvironment() != nullptr;
}

bool IsScriptRunning()
{
    return runningScripts > 0;
}

void SetScriptRunning(bool running)
{
    if (running)
        ++runningScripts;
    else if (runningScripts > 0)
        --runningScripts;
}

} // namespace Scripting
