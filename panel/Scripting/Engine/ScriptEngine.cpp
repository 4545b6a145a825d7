#include "Scripting/Engine/ScriptEngine.h"

#include "Other/GlobalSettings.h"
#include "Scripting/Engine/EngineLibrary.h"
#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/StartupScripts.h"

#include <memory>

namespace Scripting {

void InitScriptEngine(EngineSession& session)
{
    if (session.Environment() != nullptr)
        return;
    // Made the session's before the start-up scripts run, so that what they
    // call finds it; taken back when they fail.
    session.SetEnvironment(std::make_unique<ScriptEnv_JS>(session));
    try {
        const GlobalSettingsRecord& program = session.GetProgramSettings();
        RunStartupScripts(*session.Environment(), program.AppScriptPath, program.UserScriptPath);
    } catch (...) {
        session.SetEnvironment(nullptr);
        throw;
    }
}

void ShutdownScriptEngine(EngineSession& session)
{
    // Taken first, so that nothing reaches it while it ends.
    std::unique_ptr<ScriptEnv_JS> environment = session.TakeEnvironment();
    environment.reset();
}

void ShutdownEngineLibrary()
{
    EndEngineLibrary();
}

bool IsScriptEngineStarted(const EngineSession& session)
{
    return session.Environment() != nullptr;
}

} // namespace Scripting
