// The number field of the dialogs: a spin control for real numbers, made of
// a text field and a spin button, whose text may be an arithmetic expression
// (digits, signs, operators, brackets, sqrt, sin, cos, tan, exp) evaluated
// while the user types and when the text is confirmed. It keeps a range, a
// default value, an increment (a negative one grows the step with the value)
// and an optional snapping to the increment's grid, shows its value in a
// printf-style number format, and steps with the arrows, the arrow and page
// keys (Shift x2, Ctrl x10, Alt x100). Numbers are shown and read in the
// current C locale. Every change sends a wxEVT_SPINCTRL event. Registered
// for dynamic creation as "wxSpinCtrlDbl".
#pragma once

#include <wx/containr.h>
#include <wx/control.h>
#include <wx/textctrl.h>

class wxSpinButton;
class wxSpinEvent;
class wxSpinCtrlDbl;

// The text field of a wxSpinCtrlDbl: hands its keys to the owner and
// applies the text when it loses the focus.
class wxSpinCtrlDblTextCtrl : public wxTextCtrl {
public:
    wxSpinCtrlDblTextCtrl(wxSpinCtrlDbl* owner, wxWindowID id, const wxString& value, const wxPoint& position,
                          const wxSize& size, long style, const wxValidator& validator, const wxString& name);

    // Not owned; cleared by the owner's destructor.
    wxSpinCtrlDbl* owner;

private:
    void OnChar(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    wxDECLARE_EVENT_TABLE();
};

class wxSpinCtrlDbl : public wxNavigationEnabled<wxControl> {
public:
    enum FormatKind {
        FixedFormat = 0,    // "f"
        ExponentFormat = 1, // "e"
        GeneralFormat = 2,  // "g"
    };

    // A control without windows; Create makes them.
    wxSpinCtrlDbl() { Init(); }
    wxSpinCtrlDbl(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTE_PROCESS_ENTER, double minimum = 0, double maximum = 100, double initial = 0,
                  double increment = 1, int digits = -1, const wxString& name = "wxSpinCtrlDbl")
    {
        Init();
        Create(parent, id, value, position, size, style, minimum, maximum, initial, increment, digits, name);
    }
    ~wxSpinCtrlDbl() override;

    // Creates the control with its text field and spin button; false when
    // the control window cannot be made. The field shows the value text when
    // one is given (the value stays the initial value), else the initial
    // value in the number format of the digits (-1: from the increment).
    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxString(),
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTE_PROCESS_ENTER, double minimum = 0, double maximum = 100, double initial = 0,
                double increment = 1, int digits = -1, const wxString& name = "wxSpinCtrlDbl");

    // Shows x (snapped when snapping is on) and makes it the value, read
    // back from the text shown. A value outside the range is refused. Sends
    // no event.
    virtual void SetValue(double x);
    // SetValue with the number when the whole text reads as one (current C
    // locale); otherwise, with force, shows the text as it is and clears
    // the field's modified mark.
    virtual void SetValueText(const wxString& text, bool force);
    // SetValue with the default value.
    virtual void ResetToDefault();
    // Whether the maximum is at least the minimum.
    virtual bool HasRange() const;
    // Whether the range, when there is one, holds x.
    virtual bool IsInRange(double x) const;
    // Evaluates the text field's expression: with force, clamps the result
    // into the range and restores the text of the value for an invalid
    // expression; without force, an invalid or out-of-range result changes
    // nothing. With sendEvent, sends the change event when the value shown
    // differs from the result.
    virtual void ApplyTextValue(bool sendEvent, bool force);

    // Stores the range and brings the value into it; sends no event. A
    // maximum below the minimum removes the range.
    void SetRange(double minimum, double maximum);
    // Stores the increment and shows the value on its grid.
    void SetIncrement(double increment);
    // Makes x the default and the value when the range holds it.
    void SetDefaultValue(double x);
    void SetSnapToIncrement(bool snap);
    // The number format: digits >= 0 give "%.<digits>f", "%.<digits>e" or
    // "%.<digits>g"; -1 gives "%g" for the general kind and otherwise the
    // digits of the increment. Digits below -1 are ignored.
    void SetDigits(int digits, FormatKind kind = FixedFormat);
    // Takes the printf-style format (one double) when it formats a number to
    // some text; shows the value again in any case.
    void SetFormat(const wxString& format);
    // Sends the wxEVT_SPINCTRL event: the control's id, the value plus 0.5
    // truncated as its number and the text field's text as its string.
    void SendChangeEvent();

    // The text field's font; the control's own without a text field.
    wxFont GetFont() const;
    // Gives the font to the text field; false without one.
    bool SetFont(const wxFont& font) override;

    double GetValue() const { return value_; }
    double GetMin() const { return minimum_; }
    double GetMax() const { return maximum_; }
    double GetIncrement() const { return increment_; }
    double GetDefaultValue() const { return defaultValue_; }
    int GetDigits() const { return digits_; }
    const wxString& GetFormat() const { return numberFormat_; }
    bool GetSnapToIncrement() const { return snapToIncrement_; }
    wxSpinCtrlDblTextCtrl* GetTextCtrl() const { return text_; }
    wxSpinButton* GetSpinButton() const { return spinButton_; }

    // The keys of the text field: the arrow and page keys step, Escape
    // restores the default, Space reformats; every other key goes on to
    // the field.
    void OnChar(wxKeyEvent& event);

protected:
    wxSize DoGetBestSize() const override;
    void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;
    void DoSetToolTip(wxToolTip* tip) override;

private:
    void Init();
    // The step of the arrows and keys at the current value.
    double Step() const;
    // The result clamped into the range, when there is one.
    double Clamped(double x) const;
    void StepBy(double change);

    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);
    void OnTextEnter(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    wxSpinButton* spinButton_;
    wxSpinCtrlDblTextCtrl* text_;
    double minimum_;
    double maximum_;
    double value_;
    double defaultValue_;
    double increment_;
    int digits_;
    bool snapToIncrement_;
    wxString numberFormat_;
    wxString decimalSeparator_;
    bool typed_;

    wxDECLARE_DYNAMIC_CLASS(wxSpinCtrlDbl);
    wxDECLARE_EVENT_TABLE();
};
