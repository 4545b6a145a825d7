/*
 * Keeps a session's script environment and its count of running scripts, and tracks for each
 * thread which session is running. SessionOf finds a session through the context's private
 * pointer, which must already be set to it.
 */
#include "Scripting/Engine/EngineSession.h"

#include "Other/GlobalSettings.h"
#include "Scripting/Engine/RunArrangement.h"
#include "Scripting/Engine/ScriptEnv.h"

#include <js/Context.h>

namespace Scripting {

namespace {

thread_local EngineSession* running = nullptr;

} // namespace

EngineSession::EngineSession(const GlobalSettingsRecord& programSettings)
    : programSettings_(programSettings), arrangement_(std::make_unique<RunArrangement>())
{
}

EngineSession::~EngineSession()
{
    // Reset by hand so that the environment goes while the other members, arrangement_ among them,
    // still exist.
    environment_.reset();
}

void EngineSession::SetEnvironment(std::unique_ptr<ScriptEnv_JS> environment)
{
    environment_ = std::move(environment);
}

std::unique_ptr<ScriptEnv_JS> EngineSession::TakeEnvironment()
{
    return std::move(environment_);
}

void EngineSession::SetScriptRunning(bool running)
{
    // Counted rather than flagged, so after two starts one end still leaves a script running.
    if (running)
        ++runningScripts_;
    else if (runningScripts_ > 0)
        --runningScripts_;
}

EngineSession& SessionOf(JSContext* cx)
{
    return *static_cast<EngineSession*>(JS_GetContextPrivate(cx));
}

EngineSession* RunningSession()
{
    return running;
}

// Scopes may nest: each puts back the session it found, so they have to end in reverse order.
RunningSessionScope::RunningSessionScope(EngineSession& session) : previous_(running)
{
    running = &session;
}

RunningSessionScope::~RunningSessionScope()
{
    running = previous_;
}

} // namespace Scripting
