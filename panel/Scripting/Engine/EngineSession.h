// The state of one script session, as the engine sees it: the settings
// record of its program, the engine environment the session owns, the halt
// flag, the stop request, the line of
// the last error report, the print and error buffers, the script-name
// stack, whether a script runs and the arrangement of its execution. The
// program (or a test) that runs scripts makes one and keeps it for as long
// as its engine lives; the engine gives it to the native functions through
// its context (SessionOf). Everything but the stop request is used on the
// session's thread only; the scripting layers above add what they keep per
// session (Scripting/Facade/ScriptSession.h).
#pragma once

#include "Scripting/Engine/ScriptNames.h"
#include "Scripting/Engine/ScriptOutput.h"

#include <atomic>
#include <cstdint>
#include <memory>

struct GlobalSettingsRecord;
struct JSContext;

namespace Scripting {

class ScriptEnv_JS;
struct RunArrangement;

class EngineSession {
public:
    // A session of the program whose settings record is handed in; the
    // record must outlive the session.
    explicit EngineSession(const GlobalSettingsRecord& programSettings);
    // Ends the session's environment first, when it has one.
    virtual ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    // The program's settings record the session was made with: the folders
    // of the start-up scripts, the language the scripts' texts are chosen in.
    const GlobalSettingsRecord& GetProgramSettings() const { return programSettings_; }

    // The session's environment; null before InitScriptEngine has made it
    // and after ShutdownScriptEngine.
    ScriptEnv_JS* Environment() const { return environment_.get(); }
    // Makes the environment the session's (null: none), ending the one it
    // had.
    void SetEnvironment(std::unique_ptr<ScriptEnv_JS> environment);
    // Gives up the session's environment to the caller.
    std::unique_ptr<ScriptEnv_JS> TakeEnvironment();

    // Whether the script function Halt ended the last run; the runners clear
    // it before a run and tell a halted script from a failed one by it.
    bool Halted() const { return halted_; }
    void SetHalted(bool halted) { halted_ = halted; }

    // Sets the stop request to the value; the stop buttons pass true. May be
    // called from any thread.
    void RequestStop(bool stop) { stopRequested_.store(stop); }
    // Whether a stop is requested; clears the request. Only the operation
    // callback consumes it.
    bool TakeStopRequest() { return stopRequested_.exchange(false); }

    // The line of the last error report; each run starts with 0.
    std::int32_t ErrorLine() const { return errorLine_; }
    void SetErrorLine(std::int32_t line) { errorLine_ = line; }

    // The print and error buffers.
    ScriptOutput& Output() { return output_; }
    const ScriptOutput& Output() const { return output_; }

    // The script-name stack.
    ScriptNames& Names() { return names_; }

    // Whether a script of the session runs at this moment (it lets the user
    // interface process events while it runs); false while none runs.
    bool IsScriptRunning() const { return runningScripts_ > 0; }
    // Marks a script execution as begun or ended; every execution does,
    // nested ones counted.
    void SetScriptRunning(bool running);

    // The arrangement of the outermost execution (ScriptExecution.h).
    RunArrangement& Arrangement() { return *arrangement_; }

    // Counts one call of the engine's operation callback.
    void CountOperationCall() { ++operationCalls_; }
    // The number of operation callback calls in the session's life, wrapping
    // at 32 bits; never reset.
    std::uint32_t OperationCallCount() const { return operationCalls_; }

private:
    const GlobalSettingsRecord& programSettings_;
    std::unique_ptr<ScriptEnv_JS> environment_;
    bool halted_ = false;
    std::atomic<bool> stopRequested_{false};
    std::int32_t errorLine_ = 0;
    ScriptOutput output_;
    ScriptNames names_;
    int runningScripts_ = 0;
    std::unique_ptr<RunArrangement> arrangement_;
    std::uint32_t operationCalls_ = 0;
};

// The session whose environment owns the context (every context the engine
// environment makes has one).
EngineSession& SessionOf(JSContext* cx);

// The session whose script runs on the calling thread (that of the innermost
// execution); null outside every execution. Only for the panel side's checks
// of a change, which run below the natives and their setters and know no
// context; everything else is handed its session.
EngineSession* RunningSession();

// Makes the session the calling thread's running one while it lives, and
// the one before it again after; every execution has one.
class RunningSessionScope {
public:
    explicit RunningSessionScope(EngineSession& session);
    ~RunningSessionScope();
    RunningSessionScope(const RunningSessionScope&) = delete;
    RunningSessionScope& operator=(const RunningSessionScope&) = delete;

private:
    EngineSession* previous_;
};

} // namespace Scripting
