/*
 * Keeps the engine's started flag and the count of running scripts, and leaves the real work to
 * the installed starter and stopper.
 */
#include "Scripting/ScriptEngine.h"

namespace Scripting {

ScriptEngineStartFunction ScriptEngineStarter;
ScriptEngineStopFunction ScriptEngineStopper;

namespace {

bool started = false;
int runningScripts = 0;

} // namespace

void InitScriptEngine()
{
    if (ScriptEngineStarter) {
        try {
            ScriptEngineStarter();
        } catch (const ScriptError&) {
            throw;
        } catch (const Halvorn::Goof& failure) {
            throw ScriptError(JoinTexts(failure, "\n"), failure.CustomerMessage());
        }
    }
    started = true;
}

void ShutdownScriptEngine()
{
    if (started && ScriptEngineStopper)
        ScriptEngineStopper();
    started = false;
}

void ShutdownEngineLibrary()
{
}

bool IsScriptEngineStarted()
{
    return started;
}

bool IsScriptRunning()
{
    return runningScripts > 0;
}

void SetScriptRunning(bool running)
{
    // Two begins and one end leave 1, so an outer run still counts. An end without a begin leaves
    // 0, never a negative count.
    if (running)
        ++runningScripts;
    else if (runningScripts > 0)
        --runningScripts;
}

} // namespace Scripting
