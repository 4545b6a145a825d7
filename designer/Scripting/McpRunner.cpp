#include "Scripting/McpRunner.h"

#include "Scripting/DesignerScriptSession.h"
#include "Scripting/McpBoxCapture.h"
#include "Scripting/McpDiagnostics.h"
#include "Scripting/PanelViews.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Engine/ScriptEnv.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Globals/RunScriptText.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/StateScript.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/thread.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <glib.h>

namespace Scripting::MCP {

namespace {

// A queued call; the keys are its server's (none for a piece of a batch),
// kept while its connection thread waits for the call's result.
struct PendingCall {
    RunnerSession session;
    std::string script;
    std::shared_ptr<std::promise<CallResult>> promise;
    CancelFlag cancelled;
    RunKind kind = RunKind::Whole;
    DiagnosticKeySet* diagnosticKeys = nullptr;
};

thread_local CancelFlag threadCancelFlag;

bool IsCancelled(const CancelFlag& flag)
{
    return flag && flag->load();
}

// The queue lives on to the end of the process: connection threads may
// still reach it while the program's statics go.
struct CallQueue {
    std::mutex mutex;
    std::deque<PendingCall> calls;
    bool closed = false;
};

CallQueue& Queue()
{
    static CallQueue* queue = new CallQueue;
    return *queue;
}

// How long a call that may not run yet waits before it is looked at again.
constexpr int RetryMilliseconds = 20;

CallResult ShuttingDown()
{
    CallResult result;
    result.isError = true;
    result.text = ShuttingDownText;
    return result;
}

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// A member read up to its first NUL character.
std::string StringUpToNul(const rapidjson::Value& value)
{
    return std::string(value.GetString());
}

const rapidjson::Value* FirstMember(const rapidjson::Value& object, const char* name)
{
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

// The texts appended to the list, each once: an element checked at each of
// its changes says the same again, and a logged message may repeat one.
void AppendOnce(std::vector<std::string>& list, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        if (!text.empty() && std::find(list.begin(), list.end(), text) == list.end())
            list.push_back(text);
}

// What the checks of the elements and the panel said of the run's changes,
// each message a warning of its own.
std::vector<std::string> CheckedMessages(ScriptSession& session)
{
    std::vector<std::string> texts;
    for (const wxString& message : session.Output().GetCheckedMessages())
        AppendOnce(texts, {Utf8(message)});
    return texts;
}

// An error object printed by the script marks the result as failed.
void ReadPrintedReply(CallResult& result)
{
    rapidjson::Document reply;
    if (!ParseJsonText(result.text.c_str(), reply) || !reply.IsObject() || reply.MemberCount() == 0)
        return;
    const rapidjson::Value* error = FirstMember(reply, "error");
    const rapidjson::Value* code = FirstMember(reply, "errorCode");
    const bool failed =
        (error != nullptr && (error->IsString() || error->IsObject())) || (code != nullptr && code->IsString());
    if (!failed)
        return;
    result.isError = true;
    if (code != nullptr && code->IsString())
        result.errorCode = StringUpToNul(*code);
    std::string details = error != nullptr && error->IsString() ? StringUpToNul(*error) : std::string();
    const rapidjson::Value* more = FirstMember(reply, "details");
    if (more != nullptr && more->IsString()) {
        if (!details.empty())
            details += " | ";
        details += StringUpToNul(*more);
    }
    if (!details.empty())
        result.details = details;
}

// The active canvas gets a focus event, as when the person clicks it: it
// becomes active again and its panel the current script panel.
void FocusActiveCanvas(const ScriptHostWindow& window)
{
    ScriptHost* active = window.ActiveCanvas ? window.ActiveCanvas() : nullptr;
    auto* canvas = dynamic_cast<wxWindow*>(active);
    if (canvas == nullptr)
        return;
    wxFocusEvent focus(wxEVT_SET_FOCUS, canvas->GetId());
    focus.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(focus);
}

CallResult Cancelled()
{
    CallResult result;
    result.isError = true;
    result.errorCode = CancelledCode;
    result.text = CancelledText;
    return result;
}

CallResult DialogOpen()
{
    CallResult result;
    result.isError = true;
    result.errorCode = DialogOpenCode;
    result.text = DialogOpenText;
    return result;
}

// Takes the call out of the queue; false when it has left it already (it
// runs, or has run).
bool Withdraw(const std::shared_ptr<std::promise<CallResult>>& promise)
{
    const std::lock_guard<std::mutex> lock(Queue().mutex);
    for (auto it = Queue().calls.begin(); it != Queue().calls.end(); ++it)
        if (it->promise == promise) {
            Queue().calls.erase(it);
            return true;
        }
    return false;
}

// Whether the queued calls are held back by a modal dialog (or another loop
// nested in the main one), as the user-interface thread last found; read by
// the waiting connection threads.
std::atomic<bool> heldByDialog{false};

// The main loop itself, not a loop nested in it, and no script of the
// session running. A modal dialog runs a loop of its own: the toolkit's, or
// for a native one (a message box, a file dialog) GTK's, in which the main
// loop still counts as the toolkit's active one but GLib dispatches a level
// deeper.
bool MayRunNow(const RunnerSession& handed)
{
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    const bool nested = loop == nullptr || !loop->IsMain() || g_main_depth() > 1;
    const std::shared_ptr<const DesignerScriptSession> session = handed.lock();
    const bool scriptRuns = session != nullptr && session->IsScriptRunning();
    heldByDialog = nested && !scriptRuns;
    return !nested && !scriptRuns;
}

void RunNextCall();

class RetryTimer : public wxTimer {
public:
    void Notify() override { RunNextCall(); }
};

RetryTimer* retryTimer = nullptr;

void RetryLater()
{
    if (retryTimer == nullptr)
        retryTimer = new RetryTimer;
    if (!retryTimer->IsRunning())
        retryTimer->StartOnce(RetryMilliseconds);
}

// Runs the first queued call when that may be done now, else looks again
// after a short time.
void RunNextCall()
{
    RunnerSession first;
    {
        const std::lock_guard<std::mutex> lock(Queue().mutex);
        if (Queue().calls.empty())
            return;
        first = Queue().calls.front().session;
    }
    if (!MayRunNow(first)) {
        RetryLater();
        return;
    }
    PendingCall call;
    {
        const std::lock_guard<std::mutex> lock(Queue().mutex);
        if (Queue().calls.empty())
            return;
        call = std::move(Queue().calls.front());
        Queue().calls.pop_front();
    }
    // A call its client withdrew while it waited is answered, not run.
    DiagnosticKeySet pieceKeys;
    if (IsCancelled(call.cancelled)) {
        call.promise->set_value(Cancelled());
    } else {
        // Held for the run: the session goes on the user-interface thread.
        const std::shared_ptr<DesignerScriptSession> session = call.session.lock();
        RunJsOnUiThread(session.get(), call.script, call.promise,
                        call.diagnosticKeys ? *call.diagnosticKeys : pieceKeys, call.kind);
    }
    const std::lock_guard<std::mutex> lock(Queue().mutex);
    if (!Queue().calls.empty() && wxTheApp != nullptr)
        wxTheApp->CallAfter(&RunNextCall);
}

} // namespace

namespace {

// The keys are null for a piece, which reads no diagnostics.
CallResult Execute(const RunnerSession& session, const std::string& script, RunKind kind,
                   DiagnosticKeySet* diagnosticKeys);

} // namespace

void SetThreadCancelFlag(CancelFlag flag)
{
    threadCancelFlag = std::move(flag);
}

CallResult ExecuteJsOnUiThread(const RunnerSession& session, const std::string& script,
                               DiagnosticKeySet& diagnosticKeys)
{
    return Execute(session, script, RunKind::Whole, &diagnosticKeys);
}

CallResult ExecuteJsReadOnUiThread(const RunnerSession& session, const std::string& script,
                                   DiagnosticKeySet& diagnosticKeys)
{
    return Execute(session, script, RunKind::Read, &diagnosticKeys);
}

CallResult ExecuteJsPieceOnUiThread(const RunnerSession& session, const std::string& script)
{
    return Execute(session, script, RunKind::Piece, nullptr);
}

namespace {

CallResult Execute(const RunnerSession& session, const std::string& script, RunKind kind,
                   DiagnosticKeySet* diagnosticKeys)
{
    if (wxThread::IsMain())
        throw Halvorn::Bug("A tool script was handed over on the user-interface thread, which would wait for itself.");
    auto promise = std::make_shared<std::promise<CallResult>>();
    std::future<CallResult> result = promise->get_future();
    {
        const std::lock_guard<std::mutex> lock(Queue().mutex);
        if (Queue().closed || wxTheApp == nullptr)
            return ShuttingDown();
        if (IsCancelled(threadCancelFlag))
            return Cancelled();
        Queue().calls.push_back({session, script, promise, threadCancelFlag, kind, diagnosticKeys});
        wxTheApp->CallAfter(&RunNextCall);
    }
    // A call that has waited its time while a modal dialog holds the
    // user-interface thread is taken back and answered; once it runs, its
    // end is waited for.
    const auto queued = std::chrono::steady_clock::now();
    while (result.wait_for(DialogCheckInterval) != std::future_status::ready) {
        if (IsCancelled(threadCancelFlag) && Withdraw(promise))
            return Cancelled();
        if (std::chrono::steady_clock::now() - queued >= DialogWaitLimit && heldByDialog && Withdraw(promise))
            return DialogOpen();
    }
    try {
        return result.get();
    } catch (const std::future_error&) {
        return ShuttingDown();
    }
}

} // namespace

std::string ComposeScriptErrorText(ScriptSession& session, const std::string& prefix, const std::string& message)
{
    const std::string printed = Utf8(session.Output().GetPrintOutput());
    std::string text = prefix;
    if (!message.empty()) {
        text += message;
    } else {
        const std::string errors = Utf8(session.Output().GetErrorOutput());
        if (!errors.empty())
            text += " " + errors;
    }
    if (!printed.empty())
        text += "\nOutput before error: " + printed;
    session.Output().ClearPrintOutput();
    session.Output().ClearErrorOutput();
    return text;
}

void RunJsOnUiThread(DesignerScriptSession* running, const std::string& script,
                     const std::shared_ptr<std::promise<CallResult>>& promise, DiagnosticKeySet& diagnosticKeys,
                     RunKind kind)
{
    if (running == nullptr) {
        promise->set_value(ShuttingDown());
        return;
    }
    DesignerScriptSession& session = *running;
    const ScriptHostWindow& window = session.HostWindow();
    CallResult result;
    result.isError = true;
    result.text = "Unknown error";
    // Nobody may be at the screen to answer: what the run would show goes
    // into its reply.
    const BoxCapture boxes;
    std::vector<std::string> warnings;
    session.Output().ClearPrintOutput();
    session.Output().ClearErrorOutput();
    // A batch ended before its tail (a stop, the heap limit) leaves its own
    // Print on the global, which would swallow every later reply.
    if (ScriptEnv_JS* environment = session.Environment())
        environment->RestoreGlobalPrint();
    try {
        // Scripts are UTF-8; bytes that are not stay as private-use
        // characters instead of losing the whole text.
        const wxString wide(script.data(), wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA), script.size());
        const ScriptRunResult run = RunScriptText(session, wide, wxString(), nullptr, nullptr);
        if (!run.compiled)
            throw ScriptError(run.compileError);
        const std::string printed = Utf8(run.printed);
        result.isError = !run.ran;
        if (run.ran) {
            result.text = printed.empty() ? std::string("OK") : printed;
            ReadPrintedReply(result);
            // A text with a letter no font draws, a hole too close to the
            // edge: what the elements' checks said goes with a reply of
            // success (a refusal names the messages that refused it).
            if (!result.isError)
                warnings = CheckedMessages(session);
        } else {
            const std::string errors = Utf8(run.errors);
            result.text = "JS Execution failed.";
            if (!errors.empty())
                result.text += " Error: " + errors;
            if (!printed.empty())
                result.text += " Output: " + printed;
        }
        session.Output().ClearPrintOutput();
        session.Output().ClearErrorOutput();
        if (kind == RunKind::Whole) {
            const Halvorn::PWCore::Platte* checked = RefreshAllPanelViews(window);
            FocusActiveCanvas(window);
            if (run.ran)
                AttachDiagnostics(window, result, diagnosticKeys, checked);
        } else if (kind == RunKind::Read && run.ran) {
            AttachDiagnostics(window, result, diagnosticKeys, nullptr);
        }
    } catch (const ScriptError& error) {
        const std::string message = Utf8(error.Message());
        result.isError = true;
        result.text = ComposeScriptErrorText(session, "ScriptError: ", message.empty() ? "(no message)" : message);
    } catch (...) {
        result.isError = true;
        result.text = ComposeScriptErrorText(session, "ScriptError.", std::string());
    }
    AppendOnce(warnings, boxes.Texts());
    AddWarnings(result.text, warnings);
    promise->set_value(std::move(result));
}

std::optional<std::string> ReadStateResource(const RunnerSession& session, DiagnosticKeySet& diagnosticKeys)
{
    std::string error;
    const std::string script = GetStateScript(error);
    if (!error.empty())
        return std::nullopt;
    CallResult result = ExecuteJsReadOnUiThread(session, script, diagnosticKeys);
    if (result.isError)
        return std::nullopt;
    return std::move(result.text);
}

void CloseToolCalls()
{
    std::deque<PendingCall> answered;
    {
        const std::lock_guard<std::mutex> lock(Queue().mutex);
        Queue().closed = true;
        answered.swap(Queue().calls);
    }
    for (PendingCall& call : answered)
        call.promise->set_value(ShuttingDown());
    if (wxThread::IsMain()) {
        delete retryTimer;
        retryTimer = nullptr;
    }
}

} // namespace Scripting::MCP
