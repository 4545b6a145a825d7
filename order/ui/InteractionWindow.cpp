/*
 * Runs an interpreter console inside one text control: the expression before the caret goes in,
 * and pending output is written back at the caret. Evaluate takes its text from GetExpression,
 * appends it to the input stream and reads forms from that stream until it is used up, printing to
 * the output or error stream. ShowOutput moves what waits in those two streams into the text. The
 * streams belong to the caller, and evaluation does nothing until SetStreams has supplied all
 * three.
 */
#include "ui/InteractionWindow.h"

#include "Articles/Paths.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

namespace {

constexpr const char* kScratchName = "scratch-pad.lisp";

const wxString kIntroduction = ";; Lisp interpreter interaction; press Shift+Enter to evaluate\n"
                               ";; the expression preceding the cursor or the selected text.\n\n";

bool IsBlank(wxUniChar c)
{
    // Other space characters, such as a no-break space, count as part of an expression.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

wxString ConsoleExpressionBefore(const wxString& text)
{
    // Signed, because an empty text starts at -1 and a blank one counts down to it.
    long k = static_cast<long>(text.length()) - 1;
    while (k >= 0 && IsBlank(text[k]))
        --k;
    if (k < 0)
        return wxString();
    const auto escaped = [&](long i) { return i > 0 && text[i - 1] == '\\'; };
    // The nearest unescaped double quote before index from, searched down to
    // the second character; -1 when there is none.
    const auto previousQuote = [&](long from) {
        for (long i = from - 1; i >= 1; --i)
            if (text[i] == '"' && !escaped(i))
                return i;
        return -1L;
    };
    const wxUniChar last = text[k];
    if (last == '"') {
        // The search leaves out index 0, so -1 is taken to mean that the string opens there: for
        // "ab" with its quotes, k is 3 and the whole text is returned.
        const long start = previousQuote(k);
        return text.Mid(start < 0 ? 0 : start, k - (start < 0 ? 0 : start) + 1);
    }
    if (last == ')' && escaped(k))
        return text.Mid(k - 1, 2);
    if (last == ')') {
        int depth = 1;
        long i = k - 1;
        // Walks back to the matching parenthesis and jumps over strings, so that parentheses
        // inside them do not count. In x '(a ")" b) the scan starts at index 10, meets the quote
        // at 8, jumps to its partner at 6 and finds the opening parenthesis at 3; the result
        // starts at 2, with the quote prefix.
        for (; i >= 0; --i) {
            const wxUniChar c = text[i];
            if (c == ')' && !escaped(i)) {
                ++depth;
            } else if (c == '(' && !escaped(i)) {
                if (--depth == 0)
                    break;
            } else if (c == '"' && !escaped(i)) {
                i = previousQuote(i);
                if (i < 0)
                    return wxString();
            }
        }
        // A list that opens at index 0 and one with no opening parenthesis, where i ends at -1,
        // both start at 0; a b) is returned whole.
        const long start = i <= 0 ? 0 : i - 1;
        return text.Mid(start, k - start + 1);
    }
    long start = k;
    while (start > 0 && !IsBlank(text[start - 1]))
        --start;
    return text.Mid(start, k - start + 1);
}

wxBEGIN_EVENT_TABLE(InteractionWindow, wxFrame) EVT_CLOSE(InteractionWindow::OnClose)
    EVT_BUTTON(InteractionWindow::ID_EVAL, InteractionWindow::OnEval)
        EVT_BUTTON(InteractionWindow::ID_SAVE_SCRATCH, InteractionWindow::OnSaveScratch)
            EVT_BUTTON(InteractionWindow::ID_LOAD_SCRATCH, InteractionWindow::OnLoadScratch)
                EVT_BUTTON(InteractionWindow::ID_CLOSE, InteractionWindow::OnCloseButton) wxEND_EVENT_TABLE()

InteractionWindow::InteractionWindow(Expr::Context& interpreter, wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : interpreter_(interpreter)
{
    // Init comes first because CreateControls loads the scratch file and needs its path; the
    // controls in turn need the created frame as their parent.
    Init();
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    CreateControls();
    Centre(wxBOTH | wxCENTRE_ON_SCREEN);
}

void InteractionWindow::Init()
{
    Expr::Context* context = &interpreter_;
    try {
        scratchPath_ = UserFilePath(*context, kScratchName);
    } catch (const Expr::Exn&) {
        // Without a user folder there is no scratch pad.
        scratchPath_.clear();
    }
}

void InteractionWindow::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    text_ = new wxTextCtrl(this, ID_TEXT, wxString(), wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_RICH2 | wxTE_PROCESS_TAB | wxWANTS_CHARS);
    column->Add(text_, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    buttons->Add(new wxButton(this, ID_EVAL, _("Eval")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                 wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_SAVE_SCRATCH, _("Save to scratch")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, ID_LOAD_SCRATCH, _("Load from scratch")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0,
                 wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_CLOSE, _("Close")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Character events do not travel up to the parent window, so the handler is bound on the text
    // control itself and not through the frame's event table.
    text_->Bind(wxEVT_CHAR, &InteractionWindow::OnChar, this);
    LoadScratch();
    text_->SetInsertionPointEnd();
    text_->SetFocus();
}

void InteractionWindow::SetStreams(Expr::Stream* input, Expr::Stream* output, Expr::Stream* error)
{
    input_ = input;
    output_ = output;
    error_ = error;
    ShowOutput();
}

void InteractionWindow::ShowOutput()
{
    if (error_ != nullptr) {
        const std::u16string errors = error_->ReadAll();
        if (!errors.empty()) {
            // Without restoring the style, results and typed text after an error would be red too.
            const wxTextAttr previous = text_->GetDefaultStyle();
            text_->SetDefaultStyle(wxTextAttr(*wxRED, *wxWHITE));
            text_->WriteText(Expr::ToWxString(errors));
            text_->SetDefaultStyle(previous);
        }
    }
    if (output_ != nullptr) {
        const std::u16string output = output_->ReadAll();
        if (!output.empty())
            text_->WriteText(Expr::ToWxString(output));
    }
}

wxString InteractionWindow::GetExpression()
{
    long from = 0;
    long to = 0;
    text_->GetSelection(&from, &to);
    if (from != to) {
        const wxString selected = text_->GetRange(from, to);
        // Dropping the selection lets results go in after the expression instead of over it.
        text_->SetSelection(to, to);
        text_->SetInsertionPoint(to);
        return selected;
    }
    return ConsoleExpressionBefore(text_->GetRange(0, text_->GetInsertionPoint()));
}

void InteractionWindow::Evaluate()
{
    Expr::Context* context = &interpreter_;
    if (input_ == nullptr || output_ == nullptr || error_ == nullptr)
        return;
    input_->Append(Expr::ToUtf16(GetExpression()));
    try {
        // One pass per form: the selection 1 2 gives two results, and the third read returns the
        // end object. The caret's column is tested before each form, so a result does not continue
        // a line already begun. A form that fails leaves the effects of those before it in place.
        for (;;) {
            long column = 0;
            long line = 0;
            if (text_->PositionToXY(text_->GetInsertionPoint(), &column, &line) && column != 0)
                output_->Put(u'\n');
            Expr::Object* form = context->Read(*input_);
            if (form == context->EofObject())
                break;
            Expr::Object* result = context->eval(form);
            if (result != nullptr)
                output_->PrintPlain(result);
        }
    } catch (const Expr::Exn& error) {
        error_->PutString(error.Message());
        error_->Put(u'\n');
    }
    // What an error left unread must not be read before the next expression.
    input_->ReadAll();
}

void InteractionWindow::LoadScratch()
{
    if (!scratchPath_.empty() && wxFileName::FileExists(scratchPath_) && text_->LoadFile(scratchPath_))
        return;
    text_->SetValue(kIntroduction);
}

void InteractionWindow::SaveScratch()
{
    if (!scratchPath_.empty())
        text_->SaveFile(scratchPath_, wxTEXT_TYPE_ANY);
}

void InteractionWindow::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == 10) && event.ShiftDown() && !event.ControlDown() &&
        !event.AltDown() && !event.MetaDown()) {
        // Returning without Skip keeps the key from also inserting a line break.
        Evaluate();
        return;
    }
    event.Skip();
}

void InteractionWindow::OnClose(wxCloseEvent&)
{
    // The owner's pointer is cleared before the window goes, but only while it still names this
    // window, so a later console registered there is kept.
    if (owner_ != nullptr && *owner_ == this)
        *owner_ = nullptr;
    Destroy();
}

void InteractionWindow::OnCloseButton(wxCommandEvent& event)
{
    // Close leads to OnClose, whose Destroy defers the deletion of a frame, so the event can still
    // be skipped afterwards.
    Close();
    event.Skip();
}
