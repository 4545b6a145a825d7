// The controls that generated article pages embed: spin controls and
// buttons that send an interpreter action to the main window when used.
#pragma once

#include "Other/SpinCtrlDbl.h"

#include <cstdint>

#include <wx/bmpbuttn.h>
#include <wx/button.h>

namespace Expr {
struct Object;
}

// The action a control sends and the window that receives it.
class WithActionData {
public:
    // NIL action and no receiver.
    WithActionData();
    WithActionData(Expr::Object* action, wxWindow* receiver) : action_(action), receiver_(receiver) {}

    Expr::Object* GetAction() const { return action_; }
    wxWindow* GetReceiver() const { return receiver_; }
    void SetActionData(Expr::Object* action, wxWindow* receiver)
    {
        action_ = action;
        receiver_ = receiver;
    }

    // Queues an ArticleActionEvent (id -1) with the action and the value on
    // the receiver (the application's main window when the control was
    // made); nothing when there is none.
    void PostAction(Expr::Object* value) const;

private:
    Expr::Object* action_;
    wxWindow* receiver_;
};

// A control that can be set back to the value it started with.
class Resettable {
public:
    virtual void Reset() = 0;

protected:
    ~Resettable() = default;
};

// A spin control for whole numbers: sends an INTEGER, the value rounded.
// Besides the arrow keys, + and - (also the keypad's) step it by one, in its
// field and on its -/+ buttons, which Tab reaches.
class Action_SpinCtrl : public wxSpinCtrlDbl, public WithActionData, public Resettable {
public:
    Action_SpinCtrl() = default;
    Action_SpinCtrl(wxWindow* parent, wxWindowID id, long style, double minimum, double maximum, std::int32_t initial,
                    const wxString& name = "Action_SpinCtrl");

    void SetResetValue(std::int32_t value) { resetValue_ = value; }
    std::int32_t GetResetValue() const { return resetValue_; }
    void Reset() override;
    // Shows what a control made with the range and the initial value (within
    // the range) shows: the range, the initial value as value, default and
    // reset value, and its text. What is so already stays untouched.
    void Restart(std::int32_t minimum, std::int32_t maximum, std::int32_t initial);

private:
    void OnValueChanged(wxSpinEvent& event);
    // + and - step the count; every other key goes on.
    void OnStepKey(wxKeyEvent& event);

    std::int32_t resetValue_ = 0;

    wxDECLARE_DYNAMIC_CLASS(Action_SpinCtrl);
    wxDECLARE_EVENT_TABLE();
};

// A spin control for decimal numbers: sends a FLOAT.
class Action_SpinCtrlDbl : public wxSpinCtrlDbl, public WithActionData, public Resettable {
public:
    Action_SpinCtrlDbl() = default;
    Action_SpinCtrlDbl(wxWindow* parent, wxWindowID id, long style, double minimum, double maximum, double initial,
                       double increment, int digits, const wxString& name = "Action_SpinCtrlDbl");

    void SetResetValue(double value) { resetValue_ = value; }
    double GetResetValue() const { return resetValue_; }
    void Reset() override;
    // Whether the control shows what one made with the range and the
    // initial value shows: that range, the initial value as value, default
    // and reset value, and the initial value's text.
    bool ShowsAsMade(double minimum, double maximum, double initial) const;

private:
    void OnValueChanged(wxSpinEvent& event);

    double resetValue_ = 0;

    wxDECLARE_DYNAMIC_CLASS(Action_SpinCtrlDbl);
    wxDECLARE_EVENT_TABLE();
};

// A text button: sends NIL.
class Action_Button : public wxButton, public WithActionData {
public:
    Action_Button() = default;
    Action_Button(wxWindow* parent, wxWindowID id, const wxString& label, long style, const wxString& name = "button");

private:
    void OnClick(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(Action_Button);
    wxDECLARE_EVENT_TABLE();
};

// A bitmap button: sends NIL.
class Action_BitmapButton : public wxBitmapButton, public WithActionData {
public:
    Action_BitmapButton() = default;
    Action_BitmapButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, long style,
                        const wxString& name = "bmbutton");

private:
    void OnClick(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(Action_BitmapButton);
    wxDECLARE_EVENT_TABLE();
};
