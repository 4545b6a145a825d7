/*
 * Joins a text field and a spin button into one number field around a single stored value. Typed
 * keys pass from the text field to the owner, which either steps the value or lets the text change
 * and evaluates it; Enter, loss of focus and a step settle the text into a formatted number.
 * SetValue is where a settled value is checked, snapped, shown and read back from its text, so the
 * number format also limits the precision kept. SetValue sends no change event; the handlers of
 * user actions send it themselves.
 */
#include "Other/SpinCtrlDbl.h"

#include "Other/SpinStepRules.h"
#include "Support/Expression.h"
#include "Support/Goof.h"

#include <climits>
#include <clocale>

#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/tooltip.h>
#include <wx/valtext.h>

namespace {

// The characters that an expression may hold.
const char kExpressionCharacters[] = " 0123456789+-eE*/(),.sqrtincoaexp";

// The size of a native spin control, measured once with the first control
// as parent.
wxSize NativeSpinSize(wxWindow* parent)
{
    // Shared by all controls. The fallbacks below keep it from staying at the default size, so the
    // probe is made only once.
    static wxSize size;
    if (size == wxSize()) {
        auto* probe = new wxSpinCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                                     100, 0, "wxSpinCtrl");
        wxSize best = probe->GetBestSize();
        delete probe;
        if (best.x < 20)
            best.x = 95;
        if (best.y <= 9)
            best.y = 22;
        size = best;
    }
    return size;
}

} // namespace

// Key and focus events do not propagate to the parent window, so the text field catches them
// itself and calls its owner. Text, Enter and spin events do propagate and are handled in the
// owner's own table.
wxBEGIN_EVENT_TABLE(wxSpinCtrlDblTextCtrl, wxTextCtrl) EVT_CHAR(wxSpinCtrlDblTextCtrl::OnChar)
    EVT_KILL_FOCUS(wxSpinCtrlDblTextCtrl::OnKillFocus) wxEND_EVENT_TABLE()

wxSpinCtrlDblTextCtrl::wxSpinCtrlDblTextCtrl(wxSpinCtrlDbl* owner, wxWindowID id, const wxString& value,
                                             const wxPoint& position, const wxSize& size, long style,
                                             const wxValidator& validator, const wxString& name)
    : wxTextCtrl(owner, id, value, position, size, style, validator, name), owner(owner)
{
}

void wxSpinCtrlDblTextCtrl::OnChar(wxKeyEvent& event)
{
    if (owner != nullptr)
        owner->OnChar(event);
    else
        event.Skip();
}

void wxSpinCtrlDblTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    // The selection is dropped first, then the text is settled, which may rewrite it and send a
    // change event.
    SetSelection(0, 0);
    if (owner != nullptr)
        owner->ApplyTextValue(true, true);
    event.Skip();
}

wxIMPLEMENT_DYNAMIC_CLASS(wxSpinCtrlDbl, wxControl);

wxBEGIN_EVENT_TABLE(wxSpinCtrlDbl, wxControl) EVT_SPIN_UP(wxID_ANY, wxSpinCtrlDbl::OnSpinUp)
    EVT_SPIN_DOWN(wxID_ANY, wxSpinCtrlDbl::OnSpinDown) EVT_TEXT_ENTER(wxID_ANY, wxSpinCtrlDbl::OnTextEnter)
        EVT_TEXT(wxID_ANY, wxSpinCtrlDbl::OnText) EVT_SET_FOCUS(wxSpinCtrlDbl::OnSetFocus) wxEND_EVENT_TABLE()

void wxSpinCtrlDbl::Init()
{
    // The null pointers mark a control that Create has not filled yet; the methods that use the
    // children test for them.
    spinButton_ = nullptr;
    text_ = nullptr;
    minimum_ = 0;
    maximum_ = 100;
    value_ = 0;
    defaultValue_ = 0;
    increment_ = 1.0;
    digits_ = -1;
    snapToIncrement_ = false;
    numberFormat_.clear();
    decimalSeparator_.clear();
    typed_ = false;
}

wxSpinCtrlDbl::~wxSpinCtrlDbl()
{
    // The owner is cleared before the field is deleted, because losing the focus during deletion
    // would otherwise call ApplyTextValue on a control that is being destroyed. A deleted child
    // leaves its parent's list, so the base class does not delete it again.
    if (text_ != nullptr) {
        text_->owner = nullptr;
        delete text_;
        text_ = nullptr;
    }
    delete spinButton_;
    spinButton_ = nullptr;
}

bool wxSpinCtrlDbl::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                           const wxSize& size, long style, double minimum, double maximum, double initial,
                           double increment, int digits, const wxString& name)
{
    if (!wxControl::Create(parent, id, position, size, style | wxNO_BORDER, wxDefaultValidator, name))
        return false;
    SetLabel(name);
    SetBackgroundColour(parent->GetBackgroundColour());
    SetForegroundColour(parent->GetForegroundColour());

    const wxSize best = DoGetBestSize();
    const int width = size.x == -1 ? best.x : size.x;
    const int height = size.y == -1 ? best.y : size.y;

    wxTextValidator validator(wxFILTER_INCLUDE_CHAR_LIST);
    wxArrayString characters;
    for (const char* c = kExpressionCharacters; *c != '\0'; ++c)
        characters.Add(wxString(*c));
    validator.SetIncludes(characters);

    // Must be known before SetDigits below, which looks for it in the formatted increment.
    decimalSeparator_ = wxString(std::localeconv()->decimal_point, wxConvLibc);

    text_ = new wxSpinCtrlDblTextCtrl(this, id, value, wxPoint(0, 0), wxSize(width, height), style, validator, "text");
    spinButton_ = new wxSpinButton(this, id, wxPoint(0, 0), wxSize(-1, height), style | wxSP_VERTICAL | wxSP_ARROW_KEYS,
                                   "wxSpinButton");
    // The button's own position is not used, only the direction of a click. The widest range keeps
    // it from stopping at a limit of its own; the real limits are tested in OnSpinUp and
    // OnSpinDown.
    spinButton_->SetRange(INT_MIN, INT_MAX);

    // The requested width is that of the text field alone; the button's width comes on top.
    const wxSize whole(width + spinButton_->GetSize().x, height);
    SetSize(position.x, position.y, whole.x, whole.y);
    SetInitialSize(whole);

    // Range, value and increment come before SetDigits, which may derive the format from the
    // increment and ends by showing the value.
    typed_ = false;
    minimum_ = minimum;
    maximum_ = maximum;
    value_ = initial;
    defaultValue_ = initial;
    increment_ = increment;
    SetDigits(digits, FixedFormat);

    // ChangeValue sends no text event, unlike SetValue. A given text is shown as it is and not
    // evaluated here.
    text_->ChangeValue(!value.empty() ? value : wxString::Format(numberFormat_, value_));
    return true;
}

wxSize wxSpinCtrlDbl::DoGetBestSize() const
{
    // Without a window of its own the control cannot be the parent of the measuring probe.
    if (GetHandle() == nullptr)
        return wxSize(95, 22);
    return NativeSpinSize(const_cast<wxSpinCtrlDbl*>(this));
}

void wxSpinCtrlDbl::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    if (width < 0 || height < 0) {
        const wxSize best = DoGetBestSize();
        if (width < 0)
            width = best.x;
        if (height < 0)
            height = best.y;
    }
    wxControl::DoSetSize(x, y, width, height, sizeFlags);
    // The base class may set a size while the children do not exist yet, hence the stand-by button
    // size and the null tests. With a width of 120 and a button 20 wide, the text field gets 100
    // and the button starts at 100.
    const wxSize button = spinButton_ != nullptr ? spinButton_->GetSize() : wxSize(15, 22);
    if (text_ != nullptr)
        text_->SetSize(0, 0, width - button.x, height, wxSIZE_AUTO);
    if (spinButton_ != nullptr)
        spinButton_->SetSize(width - button.x, 0, -1, height, wxSIZE_AUTO);
}

void wxSpinCtrlDbl::DoSetToolTip(wxToolTip* tip)
{
    // A window takes ownership of its tool tip, so the tip goes to one window only.
    if (text_ != nullptr)
        text_->SetToolTip(tip);
    else
        wxControl::DoSetToolTip(tip);
}

bool wxSpinCtrlDbl::SetFont(const wxFont& font)
{
    return text_ != nullptr && text_->SetFont(font);
}

wxFont wxSpinCtrlDbl::GetFont() const
{
    return text_ != nullptr ? text_->GetFont() : wxControl::GetFont();
}

void wxSpinCtrlDbl::SetValue(double x)
{
    if (text_ == nullptr)
        return;
    if (HasRange() && !IsInRange(x))
        return;
    if (snapToIncrement_ && increment_ != 0)
        x = SnapToIncrement(x, defaultValue_, increment_);
    const wxString shown = wxString::Format(numberFormat_, x);
    // Nothing to do when both number and text agree; this spares a text event. The text is
    // compared too, since a typed expression such as 2*5 may already have made the value 10.
    if (x == value_ && text_->GetValue() == shown)
        return;
    // This raises a text event that may run OnText, so the value is set afterwards and wins over
    // anything stored there. It also clears the field's modified mark.
    text_->SetValue(shown);
    value_ = x;
    // The value is what the user sees.
    double readBack = 0;
    // With "%.2f", 0.126 is shown as 0.13 and the value becomes 0.13. A format with extra text,
    // such as a unit, does not read back, and x stays.
    if (shown.ToDouble(&readBack))
        value_ = readBack;
}

void wxSpinCtrlDbl::SetValueText(const wxString& text, bool force)
{
    if (text_ == nullptr)
        return;
    double number = 0;
    if (text.ToDouble(&number)) {
        SetValue(number);
    } else if (force) {
        text_->SetValue(text);
        text_->DiscardEdits();
    }
}

void wxSpinCtrlDbl::ResetToDefault()
{
    SetValue(defaultValue_);
}

bool wxSpinCtrlDbl::HasRange() const
{
    return maximum_ >= minimum_;
}

bool wxSpinCtrlDbl::IsInRange(double x) const
{
    return !HasRange() || (minimum_ <= x && x <= maximum_);
}

double wxSpinCtrlDbl::Clamped(double x) const
{
    if (!HasRange())
        return x;
    // The order of the arguments matters for a NaN: the comparison fails and the minimum is
    // returned.
    return x > maximum_ ? maximum_ : std::max(minimum_, x);
}

void wxSpinCtrlDbl::ApplyTextValue(bool sendEvent, bool force)
{
    if (text_ == nullptr)
        return;
    double result = 0;
    try {
        result = Halvorn::EvaluateExpression(text_->GetValue(), nullptr);
    } catch (const Halvorn::FormatError&) {
        // Puts the last value that did evaluate back in place of the invalid text.
        if (force)
            SetValue(value_);
        return;
    }
    double applied = result;
    if (force)
        applied = Clamped(result);
    else if (HasRange() && !IsInRange(result))
        return;
    SetValue(applied);
    // With a range of 0 to 100, a forced 250 is applied as 100 and reported because it differs
    // from the result. With "%.2f", 12.346 is reported because it reads back as 12.35. An in-range
    // number that shows exactly sends nothing here; typing has already announced it through
    // OnText.
    if (sendEvent && (value_ != applied || applied != result))
        SendChangeEvent();
}

void wxSpinCtrlDbl::SetRange(double minimum, double maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    if (!HasRange())
        return;
    if (value_ > maximum_)
        SetValue(maximum_);
    else if (value_ < minimum_)
        SetValue(minimum_);
}

void wxSpinCtrlDbl::SetIncrement(double increment)
{
    // The digit count is not derived again. With "%.0f" and an increment of 0.25, SetValue would
    // show 0.25 as 0, so call SetDigits with -1 when the digits should follow the increment.
    increment_ = increment;
    SetValue(value_);
}

void wxSpinCtrlDbl::SetDefaultValue(double x)
{
    if (!IsInRange(x))
        return;
    defaultValue_ = x;
    ResetToDefault();
}

void wxSpinCtrlDbl::SetSnapToIncrement(bool snap)
{
    if (snap == snapToIncrement_)
        return;
    snapToIncrement_ = snap;
    SetValue(value_);
}

void wxSpinCtrlDbl::SetDigits(int digits, FormatKind kind)
{
    if (digits < -1)
        return;
    // The doubled percent sign survives the first formatting: two digits turn "%%.%df" into
    // "%.2f".
    if (digits >= 0 || kind == GeneralFormat) {
        digits_ = digits;
        if (kind == GeneralFormat && digits == -1)
            numberFormat_ = wxString::Format("%%g");
        else if (kind == GeneralFormat)
            numberFormat_ = wxString::Format("%%.%dg", digits);
        else if (kind == ExponentFormat)
            numberFormat_ = wxString::Format("%%.%de", digits);
        else
            numberFormat_ = wxString::Format("%%.%df", digits);
    } else {
        // From here digits_ holds the derived count, not -1: an increment of 0.25 gives 2.
        digits_ = AutomaticSpinDigits(increment_, kind == ExponentFormat, decimalSeparator_);
        numberFormat_ = wxString::Format(kind == ExponentFormat ? "%%.%de" : "%%.%df", digits_);
    }
    // Showing the value again also rounds it to the new format; a later change to more digits does
    // not bring the lost ones back.
    SetValue(value_);
}

void wxSpinCtrlDbl::SetFormat(const wxString& format)
{
    // The trial number keeps out a format that yields no text.
    if (!wxString::Format(format, 123456.123456).empty())
        numberFormat_ = format;
    SetValue(value_);
}

void wxSpinCtrlDbl::SendChangeEvent()
{
    wxSpinEvent event(wxEVT_SPINCTRL, GetId());
    event.SetEventObject(this);
    // The event number is whole, so a handler that needs the fraction has to use GetValue or the
    // event's string.
    event.SetInt(SpinEventNumber(value_));
    if (text_ != nullptr)
        event.SetString(text_->GetValue());
    HandleWindowEvent(event);
}

double wxSpinCtrlDbl::Step() const
{
    return increment_ < 0 ? AdaptiveSpinStep(value_, increment_) : increment_;
}

void wxSpinCtrlDbl::StepBy(double change)
{
    // A pending expression is settled first so that the step starts from it. It sends no event, as
    // the step sends one itself.
    if (text_ != nullptr && text_->IsModified())
        ApplyTextValue(false, true);
    // SetValue refuses a target outside the range: in 0 to 100, a change of 10 leaves 95 as it is,
    // and the event is sent all the same.
    SetValue(value_ + change);
    SendChangeEvent();
}

void wxSpinCtrlDbl::OnSpinUp(wxSpinEvent&)
{
    if (text_ != nullptr && text_->IsModified())
        ApplyTextValue(false, true);
    const double next = value_ + Step();
    if (!IsInRange(next))
        return;
    // Set before SetValue so that steps finer than the format add up. With "%.0f" and an increment
    // of 0.25, the text stays 0 at 0.25 and 0.5, SetValue returns early and the value is kept;
    // 0.75 then shows as 1 and reads back as 1.
    value_ = next;
    SetValue(next);
    SendChangeEvent();
}

void wxSpinCtrlDbl::OnSpinDown(wxSpinEvent&)
{
    if (text_ != nullptr && text_->IsModified())
        ApplyTextValue(false, true);
    const double next = value_ - Step();
    if (!IsInRange(next))
        return;
    value_ = next;
    SetValue(next);
    SendChangeEvent();
}

void wxSpinCtrlDbl::OnChar(wxKeyEvent& event)
{
    const double factor = SpinKeyFactor(event.ShiftDown(), event.ControlDown(), event.AltDown());
    switch (event.GetKeyCode()) {
    case WXK_UP:
        StepBy(Step() * factor);
        return;
    case WXK_DOWN:
        StepBy(-Step() * factor);
        return;
    case WXK_PAGEUP:
        StepBy(Step() * 10 * factor);
        return;
    case WXK_PAGEDOWN:
        StepBy(-Step() * 10 * factor);
        return;
    case WXK_ESCAPE:
        ResetToDefault();
        SendChangeEvent();
        return;
    case WXK_SPACE:
        SetValue(value_);
        return;
    case WXK_TAB:
        event.Skip();
        return;
    default:
        // Tells OnText that the coming text change stems from a key, not from SetValue. It has to
        // be set before the key reaches the field.
        typed_ = true;
        event.Skip();
        return;
    }
}

void wxSpinCtrlDbl::OnText(wxCommandEvent& event)
{
    if (typed_ && text_ != nullptr && !text_->GetValue().empty()) {
        // Cleared before the event is sent, so a handler that sets this control's text does not
        // start another evaluation.
        typed_ = false;
        try {
            // The value follows the expression as it is typed; the text
            // stays as typed until it is confirmed.
            value_ = Clamped(Halvorn::EvaluateExpression(text_->GetValue(), nullptr));
            SendChangeEvent();
        } catch (const Halvorn::FormatError&) {
        }
    }
    event.Skip();
}

void wxSpinCtrlDbl::OnTextEnter(wxCommandEvent& event)
{
    ApplyTextValue(true, true);
    // With all text selected, the next key typed replaces the number.
    if (text_ != nullptr)
        text_->SelectAll();
    event.Skip();
}

void wxSpinCtrlDbl::OnSetFocus(wxFocusEvent& event)
{
    if (text_ != nullptr) {
        text_->SetFocus();
        text_->SelectAll();
    }
    event.Skip();
}
