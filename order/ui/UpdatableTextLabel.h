// A static text showing the string value of an interpreter expression,
// evaluated anew on request: the order form's summaries and the labels in
// generated article pages.
#pragma once

#include <wx/stattext.h>
#include <wx/string.h>

namespace Expr {
class Context;
struct Object;
} // namespace Expr

class Updatable_TextLabel : public wxStaticText {
public:
    Updatable_TextLabel(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = 0,
                        const wxString& name = "Updatable_TextLabel");

    // Stores the expression (not owned; its creator keeps it alive).
    void SetValueExpr(Expr::Object* expression) { expression_ = expression; }
    Expr::Object* GetValueExpr() const { return expression_; }
    // Shows the expression's value when it is a STRING; another value is
    // logged as an error and leaves the text. Nothing for NIL. Interpreter
    // errors pass on.
    void UpdateValue(Expr::Context& context);
    // Whether the label is wide enough for all of its text. The text is
    // measured once for each text and width the label has.
    bool ShowsWholeText() const;

private:
    Expr::Object* expression_;
    // The text and the width last measured, and whether the text fitted.
    mutable wxString measuredText_;
    mutable int measuredWidth_ = -1;
    mutable bool fitted_ = true;

    wxDECLARE_CLASS(Updatable_TextLabel);
};
