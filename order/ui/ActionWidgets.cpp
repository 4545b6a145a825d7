/*
 * Turns a change or click in one of these controls into an interpreter action for a receiver
 * window. The event tables catch the control's own spin or button event, the handler makes an Expr
 * value from the current state, and PostAction queues it together with the stored action.
 * Evaluation is left to the receiver and does not happen inside the handler. The spin controls
 * also keep a reset value apart from the value shown, so that they can be put back to their start.
 */
#include "ui/ActionWidgets.h"

#include "ui/ArticleActionEvent.h"

#include "Interpreter/Core/Object.h"

#include <cmath>

#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

WithActionData::WithActionData() : action_(Expr::NIL), receiver_(nullptr)
{
}

void WithActionData::PostAction(Expr::Object* value) const
{
    if (receiver_ == nullptr)
        return;
    // AddPendingEvent queues a clone, so this local event may go out of scope. The clone holds the
    // same two pointers, which must stay valid until it is handled.
    ArticleActionEvent event(wxEVT_ARTICLE_ACTION, -1, action_, value);
    receiver_->GetEventHandler()->AddPendingEvent(event);
}

// --- Spin controls ---------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(Action_SpinCtrl, wxSpinCtrlDbl);

wxBEGIN_EVENT_TABLE(Action_SpinCtrl, wxSpinCtrlDbl) EVT_SPINCTRL(wxID_ANY, Action_SpinCtrl::OnValueChanged)
    wxEND_EVENT_TABLE()

Action_SpinCtrl::Action_SpinCtrl(wxWindow* parent, wxWindowID id, long style, double minimum, double maximum,
                                 std::int32_t initial, const wxString& name)
    : resetValue_(initial)
{
    Create(parent, id, wxString(), wxPoint(0, 0), wxDefaultSize, style, minimum, maximum, initial, 1.0, 0, name);
    // Char events do not climb to the parent window, so the handler is bound to the field and the
    // buttons themselves; a null part is passed over.
    for (wxWindow* part : {static_cast<wxWindow*>(GetTextCtrl()), static_cast<wxWindow*>(GetSpinButton())})
        if (part != nullptr)
            part->Bind(wxEVT_CHAR, &Action_SpinCtrl::OnStepKey, this);
}

void Action_SpinCtrl::OnStepKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int step = key == '+' || key == WXK_NUMPAD_ADD ? 1 : key == '-' || key == WXK_NUMPAD_SUBTRACT ? -1 : 0;
    if (step == 0 || event.ControlDown() || event.AltDown()) {
        event.Skip();
        return;
    }
    // A count being typed counts from what it shows.
    if (GetTextCtrl() != nullptr && GetTextCtrl()->IsModified())
        ApplyTextValue(false, true);
    // At a limit the key is swallowed without a change: with a maximum of 10 and 10 shown, + gives
    // 11 and no event is sent.
    const double next = GetValue() + step;
    if (!IsInRange(next))
        return;
    // The value is set before the event goes out, because OnValueChanged reads GetValue() and not
    // the event.
    SetValue(next);
    SendChangeEvent();
}

void Action_SpinCtrl::Reset()
{
    SetValue(resetValue_);
}

void Action_SpinCtrl::Restart(std::int32_t minimum, std::int32_t maximum, std::int32_t initial)
{
    // The range comes first, so that the initial value is set within the new limits.
    if (GetMin() != minimum || GetMax() != maximum)
        SetRange(minimum, maximum);
    if (GetDefaultValue() != initial)
        SetDefaultValue(initial);
    // Comparing the text as well catches typing not yet applied: with initial 3, the field may
    // show 37 while GetValue() still gives 3.
    const wxString text = wxString::Format(GetFormat(), static_cast<double>(initial));
    if (GetValue() != initial || (GetTextCtrl() != nullptr && GetTextCtrl()->GetValue() != text))
        SetValue(initial);
    resetValue_ = initial;
}

void Action_SpinCtrl::OnValueChanged(wxSpinEvent&)
{
    // lround takes halves away from zero: 2.5 is sent as 3 and -2.5 as -3.
    PostAction(Expr::NewInteger(static_cast<std::int32_t>(std::lround(GetValue()))));
}

wxIMPLEMENT_DYNAMIC_CLASS(Action_SpinCtrlDbl, wxSpinCtrlDbl);

wxBEGIN_EVENT_TABLE(Action_SpinCtrlDbl, wxSpinCtrlDbl) EVT_SPINCTRL(wxID_ANY, Action_SpinCtrlDbl::OnValueChanged)
    wxEND_EVENT_TABLE()

Action_SpinCtrlDbl::Action_SpinCtrlDbl(wxWindow* parent, wxWindowID id, long style, double minimum, double maximum,
                                       double initial, double increment, int digits, const wxString& name)
    : resetValue_(initial)
{
    Create(parent, id, wxString(), wxPoint(0, 0), wxDefaultSize, style, minimum, maximum, initial, increment, digits,
           name);
}

void Action_SpinCtrlDbl::Reset()
{
    SetValue(resetValue_);
}

// The doubles are compared exactly; text typed but not yet applied, or a missing text control,
// also gives false.
bool Action_SpinCtrlDbl::ShowsAsMade(double minimum, double maximum, double initial) const
{
    return GetMin() == minimum && GetMax() == maximum && GetValue() == initial && GetDefaultValue() == initial &&
           resetValue_ == initial && GetTextCtrl() != nullptr &&
           GetTextCtrl()->GetValue() == wxString::Format(GetFormat(), initial);
}

void Action_SpinCtrlDbl::OnValueChanged(wxSpinEvent&)
{
    PostAction(Expr::NewFloat(GetValue()));
}

// --- Buttons ---------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(Action_Button, wxButton);

wxBEGIN_EVENT_TABLE(Action_Button, wxButton) EVT_BUTTON(wxID_ANY, Action_Button::OnClick) wxEND_EVENT_TABLE()

Action_Button::Action_Button(wxWindow* parent, wxWindowID id, const wxString& label, long style, const wxString& name)
    : wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name)
{
}

void Action_Button::OnClick(wxCommandEvent&)
{
    PostAction(nullptr);
}

wxIMPLEMENT_DYNAMIC_CLASS(Action_BitmapButton, wxBitmapButton);

wxBEGIN_EVENT_TABLE(Action_BitmapButton, wxBitmapButton) EVT_BUTTON(wxID_ANY, Action_BitmapButton::OnClick)
    wxEND_EVENT_TABLE()

Action_BitmapButton::Action_BitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, long style,
                                         const wxString& name)
    : wxBitmapButton(parent, id, bitmap, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, name)
{
}

void Action_BitmapButton::OnClick(wxCommandEvent&)
{
    PostAction(nullptr);
}
