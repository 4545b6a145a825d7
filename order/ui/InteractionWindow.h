// The interpreter console: a window in which an expert types interpreter
// expressions and evaluates them with Shift+Enter or "Eval"; results and
// error messages (in red) are written into the same text right after the
// expression. Its text can be kept in a scratch-pad file of the user folder.
#pragma once

#include <wx/frame.h>

class wxKeyEvent;
class wxTextCtrl;

namespace Expr {
class Context;
class Stream;
} // namespace Expr

// The expression that ends with the last non-blank character of the text
// (the text up to the caret): a string literal from its opening quote, a
// list from the character before its opening parenthesis (so that a quote
// prefix goes with it; strings inside are skipped), an escaped ")" by
// itself, else the run of non-blank characters. Empty for a blank text and
// for an unmatched string inside a list.
wxString ConsoleExpressionBefore(const wxString& text);

class InteractionWindow : public wxFrame {
public:
    static constexpr wxWindowID ID_TEXT = 10024;
    static constexpr wxWindowID ID_EVAL = 10147;
    static constexpr wxWindowID ID_SAVE_SCRATCH = 10034;
    static constexpr wxWindowID ID_LOAD_SCRATCH = 10031;
    static constexpr wxWindowID ID_CLOSE = 10025;

    // The console of the interpreter, which it evaluates in and whose user
    // folder holds its scratch file.
    InteractionWindow(Expr::Context& interpreter, wxWindow* parent, wxWindowID id, const wxString& title,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_FRAME_STYLE);

    // The streams it evaluates with (not owned); shows what they hold.
    void SetStreams(Expr::Stream* input, Expr::Stream* output, Expr::Stream* error);
    // The field that holds this console, cleared when it closes.
    void SetOwnerField(InteractionWindow** field) { owner_ = field; }

    // Writes the pending text of the error stream (in red) and of the
    // output stream at the caret.
    void ShowOutput();
    // Evaluates every form of the expression before the caret (or of the
    // selection) in the application's interpreter, printing each result;
    // an error is shown and ends the evaluation. Unread text of the input
    // stream is dropped afterwards.
    void Evaluate();
    // The selection (the caret moves to its end), or the expression before
    // the caret.
    wxString GetExpression();
    // The scratch pad into the text, or the introduction when it cannot be
    // loaded.
    void LoadScratch();
    // The whole text into the scratch pad.
    void SaveScratch();
    const wxString& ScratchPath() const { return scratchPath_; }
    wxTextCtrl* GetTextCtrl() const { return text_; }

private:
    void Init();
    void CreateControls();
    void OnChar(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    void OnEval(wxCommandEvent&) { Evaluate(); }
    void OnSaveScratch(wxCommandEvent&) { SaveScratch(); }
    void OnLoadScratch(wxCommandEvent&) { LoadScratch(); }

    Expr::Context& interpreter_;
    wxString scratchPath_;
    Expr::Stream* input_ = nullptr;
    Expr::Stream* output_ = nullptr;
    Expr::Stream* error_ = nullptr;
    wxTextCtrl* text_ = nullptr;
    InteractionWindow** owner_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};
