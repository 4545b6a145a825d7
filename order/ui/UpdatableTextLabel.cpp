/*
 * Evaluates a stored interpreter expression on each UpdateValue() call and puts a string result
 * into the label. ShowsWholeText() separately tells whether the current text fits the label's
 * width, keeping its last measurement in mutable fields.
 */
#include "ui/UpdatableTextLabel.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include <wx/log.h>

wxIMPLEMENT_CLASS(Updatable_TextLabel, wxStaticText);

Updatable_TextLabel::Updatable_TextLabel(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                         const wxSize& size, long style, const wxString& name)
    : wxStaticText(parent, id, label, pos, size, style, name), expression_(Expr::NIL)
{
}

void Updatable_TextLabel::UpdateValue(Expr::Context& context)
{
    // The null pointer and the interpreter's NIL both count as no expression; NIL is what the
    // constructor sets.
    if (expression_ == nullptr || expression_ == Expr::NIL)
        return;
    Expr::Object* value = context.eval(expression_);
    if (value != nullptr && Expr::Is(value, Expr::kStringType)) {
        SetLabel(Expr::ToWxString(static_cast<Expr::StringObject*>(value)->text));
        return;
    }
    wxLogger(wxLOG_Error, "updatable-widget", 0, "UpdateValue", wxLOG_COMPONENT)
        .Log("Updatable_TextLabel::UpdateValue(): eval'ing updatable_value_expr didn't yield a string.");
}

bool Updatable_TextLabel::ShowsWholeText() const
{
    // Measuring costs the toolkit a layout of the text, and every refresh of
    // a page asks each of its labels.
    const wxString text = GetLabel();
    const int width = GetClientSize().GetWidth();
    // measuredWidth_ starts at -1, which no real client width equals, so the first call measures.
    if (width != measuredWidth_ || text != measuredText_) {
        measuredText_ = text;
        measuredWidth_ = width;
        fitted_ = GetTextExtent(text).GetWidth() <= width;
    }
    return fitted_;
}
