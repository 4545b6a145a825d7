// Running tool scripts on the user-interface thread: the connection thread
// of a call queues the script and waits; the user-interface thread runs the
// queued scripts one at a time, in arrival order, from the application's
// main loop only (never in a modal dialog's loop) and never while another
// script runs, reads what each printed, refreshes the document windows and
// fulfils the call's promise. A call never runs while a modal dialog is
// open, and is answered instead when one keeps it waiting too long; a call
// itself never opens one.
#pragma once

#include "Scripting/Tools/Diagnostics.h"
#include "Scripting/Tools/ToolCallRecords.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class DesignerScriptSession;
class wxTimer;

namespace Scripting {
class ScriptSession;
}

namespace Scripting::MCP {

// The text of every call answered while or after the program shuts down.
inline constexpr const char* ShuttingDownText = "Program is shutting down.";

// The error code and text of a call that waited its time while a modal
// dialog was open, and never ran.
inline constexpr const char* DialogOpenCode = "DIALOG_OPEN";
inline constexpr const char* DialogOpenText =
    "Platewright is waiting for a dialog to be closed, so the call was not run. Ask the user to close the dialog "
    "in Platewright, then call again.";
// The error code and text of a call whose client withdrew it
// ("notifications/cancelled") before it ran (CancelledCode); it never runs.
inline constexpr const char* CancelledText = "The client cancelled the call before it ran, so it was not run.";

// Set by the connection that a call came on once its client withdraws it.
using CancelFlag = std::shared_ptr<std::atomic<bool>>;

// The flag that the calls handed over on this thread from now on carry
// (none: they cannot be withdrawn).
void SetThreadCancelFlag(CancelFlag flag);

// The script session a server's calls run in: the one the server was
// handed, looked at on the user-interface thread only; a call whose session
// is gone is answered as at shut-down.
using RunnerSession = std::weak_ptr<DesignerScriptSession>;

// How long a call may wait to run while a modal dialog is open, and how
// often that is looked at.
inline constexpr std::chrono::seconds DialogWaitLimit{30};
inline constexpr std::chrono::milliseconds DialogCheckInterval{250};

// What a run does after the script: a whole call refreshes the windows and
// adds the diagnostics, a read only adds the diagnostics, a batch's piece
// neither.
enum class RunKind {
    Whole,
    Read,
    Piece
};

// Runs the script (UTF-8) on the user-interface thread, the engine's own
// Print put back first, and fulfils the promise exactly once: the printed text ("OK" for none), failed when the
// run failed or printed an error object ("error" a string or an object, or
// "errorCode" a string: errorCode and details "error | details" taken from
// it); a failed run gives "JS Execution failed." with " Error: " and the
// engine's reports and " Output: " and the printed text; a script that does
// not compile gives "ScriptError: " and the compile message. After every
// run that compiled the open documents are refreshed and the active canvas
// gets the focus event. No dialog opens and no logged message waits for a
// box meanwhile: what they would say is added to the reply as its
// "warnings" (BoxCapture, AddWarnings), after the messages that the checks
// of the elements and the panel gave in a run that succeeded
// (GetCheckedMessages), each text once.
// A read (RunKind::Read) is run without the refresh and the focus event, a
// piece of a batch without the diagnostics too. The script runs in the
// session, whose host window's documents are refreshed and give the
// diagnostics; without a session the call gives isError and
// ShuttingDownText. The diagnostics are compared with the server's keys,
// which they replace.
void RunJsOnUiThread(DesignerScriptSession* session, const std::string& script,
                     const std::shared_ptr<std::promise<CallResult>>& promise, DiagnosticKeySet& diagnosticKeys,
                     RunKind kind = RunKind::Whole);

// The error text of a script that ended in an exception: the prefix, then
// the message, or without one a blank and the error buffer when it holds
// something; then "\nOutput before error: " and the print buffer when it
// holds something: the buffers of the session. Empties both.
std::string ComposeScriptErrorText(Scripting::ScriptSession& session, const std::string& prefix,
                                   const std::string& message);

// The tool calls of one tool server that its connection threads hand to
// the user-interface thread: queued in arrival order, run one at a time from
// the application's main loop (RunJsOnUiThread), each answered through its
// promise. The server makes it (std::make_shared) and hands it to its
// handlers; a connection thread still waiting holds a share, so it outlives
// the server. Its calls run in the session it is made with. Two servers'
// queues share nothing but the one user-interface thread.
class ToolCallQueue : public std::enable_shared_from_this<ToolCallQueue> {
public:
    // A queue whose calls run in the session (none: every call is answered
    // as at shut-down).
    explicit ToolCallQueue(RunnerSession session);
    // Deletes its retry timer on the user-interface thread; elsewhere leaves
    // it, as the toolkit's timers are that thread's.
    ~ToolCallQueue();
    ToolCallQueue(const ToolCallQueue&) = delete;
    ToolCallQueue& operator=(const ToolCallQueue&) = delete;

    // Runs the script on the user-interface thread and gives its result.
    // Called on a connection thread only. A call still waiting to run 30 s
    // after it came, while a modal dialog is open, is taken out of the queue
    // and gives isError with DialogOpenCode and DialogOpenText (it never
    // runs); a call whose flag (SetThreadCancelFlag) is set before it runs
    // gives isError with CancelledCode and CancelledText and never runs;
    // once it runs, its end is waited for without a time-out. Once the
    // queue is closed (Close), or without an application object, gives
    // isError and ShuttingDownText at once. The call does not run while a
    // script of the queue's session runs. The diagnostics are compared
    // with the server's keys, which the run replaces; they are kept until
    // the call is answered.
    CallResult ExecuteJsOnUiThread(const std::string& script, DiagnosticKeySet& diagnosticKeys);

    // ExecuteJsOnUiThread of one piece of a batch: the run neither refreshes
    // the windows nor reads the panel's diagnostics (the batch's last run
    // does), so that the diagnostics of the batch are those since its start.
    CallResult ExecuteJsPieceOnUiThread(const std::string& script);

    // ExecuteJsOnUiThread of a tool that changes nothing (its readOnlyHint):
    // the run leaves the windows as they are (no refresh, no repaint of a
    // panel that may hold thousands of elements, no zoom undone, no focus
    // event) and only adds the panel's diagnostics, compared with the
    // server's keys.
    CallResult ExecuteJsReadOnUiThread(const std::string& script, DiagnosticKeySet& diagnosticKeys);

    // The document state as JSON: the state script run with
    // ExecuteJsReadOnUiThread and the server's keys (so on a connection
    // thread only), its printed text; nothing when the run failed (no panel
    // open among them).
    std::optional<std::string> ReadStateResource(DiagnosticKeySet& diagnosticKeys);

    // Answers every queued call, and every later one, with isError and
    // ShuttingDownText. Called by the server's stop on the user-interface
    // thread.
    void Close();

private:
    // A queued call; the keys are its server's (none for a piece of a
    // batch), kept while its connection thread waits for the call's result.
    struct PendingCall {
        std::string script;
        std::shared_ptr<std::promise<CallResult>> promise;
        CancelFlag cancelled;
        RunKind kind = RunKind::Whole;
        DiagnosticKeySet* diagnosticKeys = nullptr;
    };
    class RetryTimer;

    CallResult Execute(const std::string& script, RunKind kind, DiagnosticKeySet* diagnosticKeys);
    // Runs the first queued call when that may be done now, else looks
    // again after a short time; on the user-interface thread.
    void RunNextCall();
    // Asks the user-interface thread to run the next call; under the lock.
    void PostRunNextCall();
    bool MayRunNow();
    void RetryLater();
    // Takes the call out of the queue; false when it has left it already
    // (it runs, or has run).
    bool Withdraw(const std::shared_ptr<std::promise<CallResult>>& promise);

    const RunnerSession session_;
    std::mutex mutex_;
    std::deque<PendingCall> calls_;
    bool closed_ = false;
    // Whether the queued calls are held back by a modal dialog (or another
    // loop nested in the main one), as the user-interface thread last
    // found; read by the waiting connection threads.
    std::atomic<bool> heldByDialog_{false};
    // Made and deleted on the user-interface thread only.
    std::unique_ptr<wxTimer> retryTimer_;
};

} // namespace Scripting::MCP
