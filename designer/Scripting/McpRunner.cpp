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

thread_local CancelFlag threadCancelFlag;

bool IsCancelled(const CancelFlag& flag)
{
    return flag && flag->load();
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

// The main loop itself, not a loop nested in it. A modal dialog runs a
// loop of its own: the toolkit's, or for a native one (a message box, a
// file dialog) GTK's, in which the main loop still counts as the toolkit's
// active one but GLib dispatches a level deeper.
bool InMainLoop()
{
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    return loop != nullptr && loop->IsMain() && g_main_depth() <= 1;
}

} // namespace

// Looks at the queue again after a short time, as long as the queue lives.
class ToolCallQueue::RetryTimer : public wxTimer {
public:
    explicit RetryTimer(std::weak_ptr<ToolCallQueue> queue) : queue_(std::move(queue)) {}
    void Notify() override
    {
        if (const std::shared_ptr<ToolCallQueue> queue = queue_.lock())
            queue->RunNextCall();
    }

private:
    std::weak_ptr<ToolCallQueue> queue_;
};

ToolCallQueue::ToolCallQueue(RunnerSession session) : session_(std::move(session))
{
}

ToolCallQueue::~ToolCallQueue()
{
    // A timer of the toolkit is its thread's to delete; elsewhere it is left
    // (it finds no queue any more when it fires).
    if (retryTimer_ && !wxThread::IsMain())
        static_cast<void>(retryTimer_.release());
}

bool ToolCallQueue::Withdraw(const std::shared_ptr<std::promise<CallResult>>& promise)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = calls_.begin(); it != calls_.end(); ++it)
        if (it->promise == promise) {
            calls_.erase(it);
            return true;
        }
    return false;
}

// The main loop itself, not a loop nested in it, and no script of the
// session running.
bool ToolCallQueue::MayRunNow()
{
    const bool nested = !InMainLoop();
    const std::shared_ptr<const DesignerScriptSession> session = session_.lock();
    const bool scriptRuns = session != nullptr && session->IsScriptRunning();
    heldByDialog_ = nested && !scriptRuns;
    return !nested && !scriptRuns;
}

void ToolCallQueue::RetryLater()
{
    if (retryTimer_ == nullptr)
        retryTimer_ = std::make_unique<RetryTimer>(weak_from_this());
    if (!retryTimer_->IsRunning())
        retryTimer_->StartOnce(RetryMilliseconds);
}

void ToolCallQueue::PostRunNextCall()
{
    wxTheApp->CallAfter([queue = weak_from_this()] {
        if (const std::shared_ptr<ToolCallQueue> alive = queue.lock())
            alive->RunNextCall();
    });
}

void ToolCallQueue::RunNextCall()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (calls_.empty())
            return;
    }
    if (!MayRunNow()) {
        RetryLater();
        return;
    }
    PendingCall call;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (calls_.empty())
            return;
        call = std::move(calls_.front());
        calls_.pop_front();
    }
    // A call its client withdrew while it waited is answered, not run.
    DiagnosticKeySet pieceKeys;
    if (IsCancelled(call.cancelled)) {
        call.promise->set_value(Cancelled());
    } else {
        // Held for the run: the session goes on the user-interface thread.
        const std::shared_ptr<DesignerScriptSession> session = session_.lock();
        RunJsOnUiThread(session.get(), call.script, call.promise,
                        call.diagnosticKeys ? *call.diagnosticKeys : pieceKeys, call.kind);
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!calls_.empty() && wxTheApp != nullptr)
        PostRunNextCall();
}

void SetThreadCancelFlag(CancelFlag flag)
{
    threadCancelFlag = std::move(flag);
}

CallResult ToolCallQueue::ExecuteJsOnUiThread(const std::string& script, DiagnosticKeySet& diagnosticKeys)
{
    return Execute(script, RunKind::Whole, &diagnosticKeys);
}

CallResult ToolCallQueue::ExecuteJsReadOnUiThread(const std::string& script, DiagnosticKeySet& diagnosticKeys)
{
    return Execute(script, RunKind::Read, &diagnosticKeys);
}

CallResult ToolCallQueue::ExecuteJsPieceOnUiThread(const std::string& script)
{
    return Execute(script, RunKind::Piece, nullptr);
}

// The keys are null for a piece, which reads no diagnostics.
CallResult ToolCallQueue::Execute(const std::string& script, RunKind kind, DiagnosticKeySet* diagnosticKeys)
{
    if (wxThread::IsMain())
        throw Halvorn::Bug("A tool script was handed over on the user-interface thread, which would wait for itself.");
    auto promise = std::make_shared<std::promise<CallResult>>();
    std::future<CallResult> result = promise->get_future();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (closed_ || wxTheApp == nullptr)
            return ShuttingDown();
        if (IsCancelled(threadCancelFlag))
            return Cancelled();
        calls_.push_back({script, promise, threadCancelFlag, kind, diagnosticKeys});
        PostRunNextCall();
    }
    // A call that has waited its time while a modal dialog holds the
    // user-interface thread is taken back and answered; once it runs, its
    // end is waited for.
    const auto queued = std::chrono::steady_clock::now();
    while (result.wait_for(DialogCheckInterval) != std::future_status::ready) {
        if (IsCancelled(threadCancelFlag) && Withdraw(promise))
            return Cancelled();
        if (std::chrono::steady_clock::now() - queued >= DialogWaitLimit && heldByDialog_ && Withdraw(promise))
            return DialogOpen();
    }
    try {
        return result.get();
    } catch (const std::future_error&) {
        return ShuttingDown();
    }
}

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

std::optional<std::string> ToolCallQueue::ReadStateResource(DiagnosticKeySet& diagnosticKeys)
{
    std::string error;
    const std::string script = GetStateScript(error);
    if (!error.empty())
        return std::nullopt;
    CallResult result = ExecuteJsReadOnUiThread(script, diagnosticKeys);
    if (result.isError)
        return std::nullopt;
    return std::move(result.text);
}

void ToolCallQueue::Close()
{
    std::deque<PendingCall> answered;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        answered.swap(calls_);
    }
    for (PendingCall& call : answered)
        call.promise->set_value(ShuttingDown());
    if (wxThread::IsMain())
        retryTimer_.reset();
}

} // namespace Scripting::MCP
