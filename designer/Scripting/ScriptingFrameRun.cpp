// The script manager's runs: the editor's script and the console's inputs,
// the output panes, the start and stop button, the console's keys and its
// history.
#include "Scripting/ScriptingFrame.h"

#include "Scripting/DesignerScriptSession.h"
#include "Scripting/PanelViews.h"
#include "Scripting/ScriptCollection.h"
#include "Scripting/ScriptRunUndo.h"

#include "Scripting/Engine/ScriptEngine.h"
#include "Scripting/Globals/RunScriptText.h"

#include <wx/button.h>
#include <wx/stc/stc.h>
#include <wx/textctrl.h>

namespace {

// Append tests the limits before it writes: a pane holding exactly 1000 lines still takes the next
// text, and the call after that empties it first. A single long text can carry a pane past its
// limit.
constexpr int MaxOutputLines = 1000;
constexpr int MaxSideOutputLines = 100;
// The length of the "> " that WritePrompt writes; the two must change together. Positions 0 and 1
// belong to the prompt, the input starts at 2.
constexpr long PromptLength = 2;

const wxColour IdleColour(55, 223, 64);
const wxColour RunningColour(230, 92, 89);

wxString AlreadyRunning()
{
    return ScriptUiText("Es läuft bereits ein Skript.");
}

// The working folder for as long as it lives, the old one back afterwards.
class WorkingFolderChange {
public:
    // Members are initialised in the order of their declaration, so old_ reads the folder before
    // changed_ switches it. With the two declared the other way round, old_ would hold the new
    // folder.
    explicit WorkingFolderChange(const wxString& folder) : old_(wxGetCwd()), changed_(wxSetWorkingDirectory(folder)) {}
    ~WorkingFolderChange()
    {
        if (changed_)
            wxSetWorkingDirectory(old_);
    }
    WorkingFolderChange(const WorkingFolderChange&) = delete;
    WorkingFolderChange& operator=(const WorkingFolderChange&) = delete;
    bool Changed() const { return changed_; }

private:
    wxString old_;
    bool changed_;
};

// Keys that insert no text, which pass while the caret stands in the prompt.
bool InsertsNoText(int code)
{
    // The ranges rest on the order of wxKeyCode. Home, Left, Up and Right lie between End and Down
    // there and need no entry, as OnConsoleKeyDown returns on them before it asks here.
    return code == WXK_ESCAPE || code == WXK_RETURN || code == WXK_NUMPAD_ENTER ||
           (code >= WXK_START && code <= WXK_END) || (code >= WXK_DOWN && code <= WXK_SCROLL) || code == WXK_PAGEDOWN ||
           (code >= WXK_NUMPAD_F1 && code <= WXK_NUMPAD_F4) || code == WXK_NUMPAD_PAGEDOWN || code == WXK_NUMPAD_END ||
           code == WXK_NUMPAD_INSERT || (code >= WXK_NUMPAD_EQUAL && code <= WXK_NUMPAD_DIVIDE) ||
           code == WXK_WINDOWS_LEFT || code == WXK_WINDOWS_RIGHT || code == WXK_WINDOWS_MENU;
}

// The lines the pane holds: the control also counts the empty line after
// the last line break.
int HeldLines(wxTextCtrl& pane)
{
    const int lines = pane.GetNumberOfLines();
    // Two lines that each end in a break are counted as three by the control and give 2 here. An
    // unfinished last line counts as it is.
    return lines > 0 && pane.GetValue().EndsWith("\n") ? lines - 1 : lines;
}

// Whether a script runs in the session.
bool SessionRuns(const DesignerScriptSession* session)
{
    return session != nullptr && session->IsScriptRunning();
}

} // namespace

// Each pane is emptied by its own limit before the write, so the new text stands in both
// afterwards, even when the older lines went.
void ScriptingFrame::Append(const wxString& text, const wxTextAttr& style)
{
    if (HeldLines(*output_) > MaxOutputLines)
        output_->Clear();
    if (HeldLines(*sideOutput_) > MaxSideOutputLines)
        sideOutput_->Clear();
    for (wxTextCtrl* pane : {output_, sideOutput_}) {
        // The default style holds for text appended after it, so it has to be set before the two
        // appends.
        pane->SetDefaultStyle(style);
        pane->AppendText(text);
        pane->AppendText("\n");
    }
    for (wxTextCtrl* pane : {output_, sideOutput_}) {
        pane->SetInsertionPointEnd();
        pane->ShowPosition(pane->GetLastPosition());
    }
}

void ScriptingFrame::AppendOutput(const wxString& text)
{
    Append(text, normalStyle_);
}

void ScriptingFrame::AppendInfo(const wxString& text)
{
    Append(text, infoStyle_);
}

void ScriptingFrame::AppendError(const wxString& text)
{
    Append(text, errorStyle_);
}

// Clear running_ before calling this: PaintStartButton takes the colour from it and would leave
// the button red under the idle label.
void ScriptingFrame::ShowIdleButton()
{
    startButton_->SetLabel(ScriptUiText("Start!"));
    PaintStartButton();
}

void ScriptingFrame::PaintStartButton()
{
    // A disabled button gets the null colour, which gives it back the platform's own look; so this
    // has to run again after each change of the enabled state, as in EnableScriptButtons.
    if (!startButton_->IsEnabled())
        startButton_->SetBackgroundColour(wxNullColour);
    else
        startButton_->SetBackgroundColour(running_ ? RunningColour : IdleColour);
    startButton_->Refresh();
}

// Runs the text to its end before returning, for the editor and the console alike. True means that
// the script ran or halted, or that there was no text; false means no session, a run already
// going, or a script that failed.
bool ScriptingFrame::RunScript(const wxString& text, const wxString& name)
{
    if (text.empty())
        return true;
    // The window's session; without one nothing runs.
    DesignerScriptSession* const session = session_;
    if (session == nullptr)
        return false;
    // The member alone is not enough: OnButtonStartClick clears running_ at once, while the
    // stopped script may still be on its way out, and then the session's own answer keeps a second
    // run away.
    if (running_ || session->IsScriptRunning()) {
        AppendError(AlreadyRunning());
        return false;
    }
    // A stop asked for after the last run's final check must not end this one.
    session->RequestStop(false);
    // Cleared ahead of the run, because RunSelectedScript reads it afterwards to tell a stop from
    // a failure; a value left from an earlier run would misreport this one.
    stopped_ = false;
    running_ = true;
    startButton_->SetLabel(ScriptUiText("Stop!"));
    PaintStartButton();
    ScriptRunUndo undo(*session);
    const Scripting::ScriptRunResult result = Scripting::RunScriptText(
        *session, text, ScriptUiText("\n[Rückgabewert: %s]"), &name, this, Scripting::ResultShown::Telling);
    undo.Finish();
    running_ = false;
    ShowIdleButton();

    // What the script printed comes first, also for a failed one, so that the error stands below
    // the output that led up to it.
    if (!result.printed.empty())
        AppendOutput(result.printed);
    session->Output().ClearPrintOutput();
    if (!result.ran && !result.halted) {
        if (!result.compileError.empty())
            AppendError(ScriptUiText("Fehler: ") + result.compileError);
        if (!result.errors.empty())
            AppendError(result.errors);
        session->Output().ClearErrorOutput();
        if (result.errorLine > 0) {
            editor_->GotoLine(result.errorLine - 1);
            editor_->SetFocus();
        }
    }
    RefreshAllPanelViews(session->HostWindow());
    Raise();
    // A close asked for during the run is made up for now. CallAfter puts it off until the event
    // loop is back, because RunScript and its caller still use the window, for instance to append
    // the closing message.
    if (closeRequested_) {
        closeRequested_ = false;
        CallAfter([this] { Close(); });
    }
    return result.ran || result.halted;
}

void ScriptingFrame::RunSelectedScript()
{
    if (!m_currentScript.IsOk())
        return;
    // RunScript makes the same test, but by then the announcement would be in the output and the
    // working folder changed.
    if (running_ || SessionRuns(session_)) {
        AppendError(AlreadyRunning());
        return;
    }
    const bool bundle = IsBundleEntry(m_currentScript);
    const wxString name = bundle ? CurrentScriptFile().GetFullPath() : m_currentScript.GetFullName();
    AppendInfo(wxString::Format(ScriptUiText("Führe Skript %s aus..."), name));
    // The editor's text is what runs, including changes not yet saved to the file.
    const wxString text = editor_->GetText();
    // A bundle runs in its own folder, a single script in the user's script folder, wherever its
    // file lies. The object lives to the end of the method, so the old folder comes back after the
    // run on every way out.
    const WorkingFolderChange folder(bundle ? m_currentScript.GetPath() : UserScriptFolder(settings_).GetPath());
    if (!folder.Changed())
        return;
    if (RunScript(text, name))
        AppendInfo(ScriptUiText("Skript erfolgreich beendet."));
    else if (stopped_)
        AppendInfo(ScriptUiText("Skript angehalten."));
    else
        AppendError(ScriptUiText("Skriptausführung fehlgeschlagen."));
}

// The one button starts or stops, depending on running_. A stop is a request: the script ends some
// time later inside RunScript, while the button turns idle at once.
void ScriptingFrame::OnButtonStartClick(wxCommandEvent&)
{
    if (!running_) {
        RunSelectedScript();
        return;
    }
    if (session_ != nullptr)
        session_->RequestStop(true);
    // Read by RunSelectedScript once RunScript has come back with false.
    stopped_ = true;
    running_ = false;
    ShowIdleButton();
}

void ScriptingFrame::WritePrompt()
{
    // Clearing removes the input as well, so whoever still needs it must have fetched it before.
    // The normal style is set last, for the text the user types behind the prompt.
    console_->Clear();
    console_->SetDefaultStyle(infoStyle_);
    console_->AppendText("> ");
    console_->SetDefaultStyle(normalStyle_);
}

wxString ScriptingFrame::GetConsoleInput() const
{
    // Starts behind the prompt and cuts blanks and line breaks off the end: "> 1+2 " gives "1+2",
    // and nothing but blanks gives an empty input. Blanks at the front stay.
    wxString input = console_->GetRange(PromptLength, console_->GetLastPosition());
    while (!input.empty() && wxString(" \t\n\r\f\v").Find(input.Last()) != wxNOT_FOUND)
        input.RemoveLast();
    return input;
}

void ScriptingFrame::SetConsoleInput(const wxString& text)
{
    WritePrompt();
    console_->AppendText(text);
    console_->SetInsertionPointEnd();
}

void ScriptingFrame::HistoryAdd(const wxString& text)
{
    history_.Add(text);
}

void ScriptingFrame::HistoryPrevious()
{
    // The text in the console goes to the history before the step, since SetConsoleInput wipes it.
    // When there is no further entry, the console stays as it is.
    history_.StoreCurrent(GetConsoleInput());
    if (const std::optional<wxString> text = history_.Previous())
        SetConsoleInput(*text);
}

void ScriptingFrame::HistoryNext()
{
    history_.StoreCurrent(GetConsoleInput());
    if (const std::optional<wxString> text = history_.Next())
        SetConsoleInput(*text);
}

void ScriptingFrame::RunConsoleInput()
{
    // Nothing runs inside a run; the input stays for later.
    if (running_ || SessionRuns(session_)) {
        AppendError(AlreadyRunning());
        return;
    }
    // Fetched before the run and kept, so that the history gets the input as it was entered,
    // whatever the run does to the console.
    const wxString input = GetConsoleInput();
    RunScript(input, "(repl)");
    // An input that failed is added too and can be called back and corrected; an empty one is left
    // out but still gets a fresh prompt.
    if (!input.empty())
        HistoryAdd(input);
    WritePrompt();
    console_->DiscardEdits();
    console_->SetFocus();
}

// Keeps the caret and the edits out of the prompt. A key reaches the control when the event is
// skipped; a return without Skip swallows it. The order of the tests matters: the keys with a
// meaning of their own come first, then the rest are split by whether the caret stands in the
// prompt.
void ScriptingFrame::OnConsoleKeyDown(wxKeyEvent& event)
{
    long from = 0;
    long to = 0;
    console_->GetSelection(&from, &to);
    // A selection reaching into the prompt is cut back to the input, 0 to 7 becoming 2 to 7, so
    // that typing over it or deleting it spares the prompt.
    if (from != to && from < PromptLength) {
        console_->SetSelection(PromptLength, to);
        from = PromptLength;
    }
    const long pos = console_->GetInsertionPoint();
    const int code = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    const bool ctrlAlone = modifiers == wxMOD_CONTROL;
    // A control key may arrive as the capital, the small letter or the control character: for 'A'
    // the codes 65, 97 and 1. Further modifiers beside Ctrl rule it out.
    const auto ctrlLetter = [&](char letter) {
        return ctrlAlone && (code == letter || code == letter - 'A' + 'a' || code == letter - 'A' + 1);
    };

    if (code == WXK_HOME || code == WXK_PAGEUP || code == WXK_NUMPAD_HOME || code == WXK_NUMPAD_PAGEUP ||
        code == WXK_NUMPAD_BEGIN || ctrlLetter('A')) {
        console_->SetInsertionPoint(PromptLength);
        return;
    }
    // With the caret at 2 the key is swallowed, as it would step into the prompt or delete its
    // blank; from 3 on the control handles it.
    if (code == WXK_LEFT || code == WXK_NUMPAD_LEFT || code == WXK_BACK || ctrlLetter('B')) {
        if (pos > PromptLength)
            event.Skip();
        return;
    }
    if (code == WXK_UP || code == WXK_NUMPAD_UP || ctrlLetter('P')) {
        HistoryPrevious();
        return;
    }
    if (code == WXK_DOWN || code == WXK_NUMPAD_DOWN || ctrlLetter('N')) {
        HistoryNext();
        return;
    }
    // Enter with a modifier is not taken here and goes on to the tests below, which pass it to the
    // control.
    if ((code == WXK_RETURN || code == WXK_NUMPAD_ENTER) &&
        (modifiers & (wxMOD_CONTROL | wxMOD_SHIFT | wxMOD_ALT | wxMOD_META)) == 0) {
        // The consumed key-down event makes no character event.
        RunConsoleInput();
        return;
    }
    if (pos >= PromptLength) {
        event.Skip();
        return;
    }
    if (code == WXK_RIGHT || code == WXK_NUMPAD_RIGHT) {
        console_->SetInsertionPoint(PromptLength);
        return;
    }
    // A character typed in the prompt goes to the start of the input instead. A selection is left
    // standing, because the typed text is to replace it and moving the caret would drop it.
    if (!InsertsNoText(code) && from == to)
        console_->SetInsertionPoint(PromptLength);
    event.Skip();
}
