// The expression spin control as a real window on the test display: typing
// expressions, confirming with Enter and by leaving the field, the arrows
// and the step keys, the range, snapping, formats, dynamic creation, the
// locale of the numbers (in a child under de_DE.UTF-8) and a picture of a
// form with such fields. Keys reach the text field as the toolkit delivers
// them; a key that the field's handlers pass on is then inserted as the
// native field would insert it.
#include "Other/SpinCtrlDbl.h"

#include "ChildProcess.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

using TestSupport::Report;

namespace {

// The number in C's notation, whatever the locale.
std::string Plain(double value)
{
    // The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308,
    // so 32 are enough. std::to_chars writes no terminating zero, hence the string is built from
    // the two ends.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// One change as the frame received it. The number is the event's integer, so a fraction arrives
// rounded, halves upwards in the cases here (99.5 as 100, 98.5 as 99); the exact value has to be
// read from the text or from the control.
struct ChangeEvent {
    int number;
    std::string text;
    bool operator==(const ChangeEvent&) const = default;
};

// Lets GoogleTest print the events of a failed comparison readably instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ChangeEvent& event)
{
    return out << "{" << event.number << ", \"" << event.text << "\"}";
}

// Holds one frame, the control made last and the changes it reported. Tests make the control with
// Make, clear the events collected so far, act through Key, Type, Enter, LeaveField or Arrow and
// compare value, text and events.
class SpinCtrlDblTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "Spin", wxPoint(0, 0), wxSize(300, 200));
        // Spin events are command events and travel up from the control to its parent, so one
        // binding on the frame serves each control that Make creates.
        frame_->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) {
            events.push_back({event.GetInt(), event.GetString().utf8_string()});
            // Compared with the member at the time of the event: Make assigns it only after the
            // constructor has returned, so an event sent during construction would fail here.
            EXPECT_EQ(event.GetEventObject(), control);
            EXPECT_EQ(event.GetId(), 4711);
        });
        frame_->Show();
    }
    void TearDown() override
    {
        // Destroying a frame is deferred until the event loop is idle, so the events are run here
        // before the next test starts.
        frame_->Destroy();
        TestSupport::Settle();
    }

    // The frame owns the control. An earlier control stays on the frame unless the test destroys
    // it, and events are not cleared here.
    wxSpinCtrlDbl* Make(double minimum, double maximum, double initial, double increment, int digits = -1)
    {
        control = new wxSpinCtrlDbl(frame_, 4711, wxString(), wxPoint(10, 10), wxSize(120, -1), wxTE_PROCESS_ENTER,
                                    minimum, maximum, initial, increment, digits);
        return control;
    }

    wxTextCtrl* Text() const { return control->GetTextCtrl(); }
    std::string Shown() const { return Text()->GetValue().utf8_string(); }

    // Sends the key to the text field; true when a handler consumed it.
    bool Key(int code, int modifiers = wxMOD_NONE, wxChar character = 0)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        // Codes below WXK_START are characters themselves, so '2' arrives as key code and as
        // character; for keys such as WXK_UP the character stays 0.
        event.m_uniChar = character != 0 ? character : (code < WXK_START ? static_cast<wxChar>(code) : 0);
        event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
        event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
        event.SetAltDown((modifiers & wxMOD_ALT) != 0);
        event.SetEventObject(Text());
        event.SetId(Text()->GetId());
        // ProcessEvent is false when no handler took the event or the handler skipped it. The
        // native field never sees this event, so nothing is inserted by it.
        return Text()->GetEventHandler()->ProcessEvent(event);
    }
    // Types the characters one by one, at the end of the text.
    void Type(const std::string& characters)
    {
        for (const char c : characters) {
            // A consumed key leaves the text alone. One passed on is written by hand; WriteText
            // sends the text event that ChangeValue would suppress, so the control can react after
            // each character.
            if (!Key(static_cast<unsigned char>(c))) {
                Text()->SetInsertionPointEnd();
                Text()->WriteText(wxString(c));
            }
        }
    }
    void Enter()
    {
        wxCommandEvent event(wxEVT_TEXT_ENTER, Text()->GetId());
        event.SetEventObject(Text());
        Text()->GetEventHandler()->ProcessEvent(event);
    }
    // Only the handlers run; the real focus does not move, so the result does not depend on the
    // display's focus handling.
    void LeaveField()
    {
        wxFocusEvent event(wxEVT_KILL_FOCUS, Text()->GetId());
        event.SetEventObject(Text());
        Text()->GetEventHandler()->ProcessEvent(event);
    }
    void Arrow(bool up)
    {
        wxSpinButton* button = control->GetSpinButton();
        wxSpinEvent event(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    wxSpinCtrlDbl* control = nullptr;
    // What arrived since the test last cleared it.
    std::vector<ChangeEvent> events;

private:
    wxFrame* frame_ = nullptr;
};

// SetValue and SetValueText under the locale of LC_ALL, and a typed
// expression with a decimal comma.
void GermanNumbers()
{
    // Runs in a child process because setlocale changes the number format of the whole process.
    // When the locale is not installed "none" is reported, and the parent stops there.
    Report("locale", std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ? "de" : "none");
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Spin");
    auto* control = new wxSpinCtrlDbl(frame, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER,
                                      0, 100, 0, 0.25);
    Report("automatic", control->GetFormat());
    control->SetFormat("%.2f");
    control->SetValue(1.5);
    Report("shown", control->GetTextCtrl()->GetValue());
    Report("value", Plain(control->GetValue()));
    control->SetValueText("2,25", false);
    Report("readBack", Plain(control->GetValue()));
    Report("readBackShown", control->GetTextCtrl()->GetValue());
    // ChangeValue sends no event, so the expression stays unread until ApplyTextValue evaluates
    // it: 1,5*3 gives 4.5.
    control->GetTextCtrl()->ChangeValue("1,5*3");
    control->ApplyTextValue(false, true);
    Report("typed", Plain(control->GetValue()));
    Report("typedShown", control->GetTextCtrl()->GetValue());
    frame->Destroy();
}

// Registered during static initialisation; the name must be the one handed to RunChild below.
const bool kGermanNumbersChild = TestSupport::RegisterChild("GermanNumbers", GermanNumbers);

} // namespace

TEST_F(SpinCtrlDblTest, TypedExpressionsChangeTheValueAsTheyBecomeValid)
{
    Make(0, 100, 0, 1);
    Text()->SelectAll();
    Text()->Remove(0, -1);
    // Cleared after the old text is removed, so that only the typing counts.
    events.clear();
    Type("2*(3+4)");
    EXPECT_EQ(control->GetValue(), 14);
    EXPECT_EQ(Shown(), "2*(3+4)");
    // The evaluator reads a missing operand as 0, so "2*" is 0; the
    // unclosed brackets are no expression and send nothing.
    EXPECT_EQ(events, (std::vector<ChangeEvent>{{2, "2"}, {0, "2*"}, {14, "2*(3+4)"}}));

    // Enter shows the value; nothing was clamped or changed, so no event.
    events.clear();
    Enter();
    EXPECT_EQ(Shown(), "14");
    EXPECT_TRUE(events.empty());
    LeaveField();
    EXPECT_TRUE(events.empty());
}

TEST_F(SpinCtrlDblTest, TypingBeyondTheRangeClamps)
{
    Make(0, 100, 0, 1);
    Text()->Remove(0, -1);
    events.clear();
    Type("150");
    EXPECT_EQ(control->GetValue(), 100);
    EXPECT_EQ(Shown(), "150");
    // Only the last event is compared, as the prefixes 1 and 15 are valid values too. The event
    // pairs the clamped number with the text as typed.
    EXPECT_EQ(events.back(), (ChangeEvent{100, "150"}));
    events.clear();
    Enter();
    EXPECT_EQ(Shown(), "100");
    // Unlike in the test above, Enter reports here, because it replaces 150 by the clamped 100.
    EXPECT_EQ(events, (std::vector<ChangeEvent>{{100, "100"}}));

    // An invalid expression keeps the value; leaving the field restores the
    // text of the value.
    Text()->Remove(0, -1);
    events.clear();
    // With the missing operand read as 0 this is 3+0, so 3; the star then makes "3+*", which is no
    // expression.
    Type("3+");
    EXPECT_EQ(control->GetValue(), 3);
    Type("*");
    EXPECT_EQ(control->GetValue(), 3);
    LeaveField();
    EXPECT_EQ(Shown(), "3");
    // Letters outside the expression alphabet never reach the field.
    Type("zyw");
    EXPECT_EQ(Shown(), "3");
}

TEST_F(SpinCtrlDblTest, ArrowsStayInTheRangeAndKeysAlwaysReport)
{
    Make(0, 100, 99.5, 1, 1);
    events.clear();
    // 99.5 + 1 would be 100.5: the arrow neither steps nor clamps to 100, and stays silent. The Up
    // key leaves the value alike but still reports it.
    Arrow(true);
    EXPECT_EQ(control->GetValue(), 99.5);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Key(WXK_UP));
    EXPECT_EQ(control->GetValue(), 99.5);
    EXPECT_EQ(events, (std::vector<ChangeEvent>{{100, "99.5"}}));

    events.clear();
    Arrow(false);
    EXPECT_EQ(control->GetValue(), 98.5);
    EXPECT_EQ(events, (std::vector<ChangeEvent>{{99, "98.5"}}));
}

TEST_F(SpinCtrlDblTest, StepKeysWithModifiers)
{
    struct Case {
        int key;
        int modifiers;
        double value;
    };
    // Shift multiplies the step by 2, Control by 10, Alt by 100 and the page keys by 10, all
    // combined: Page Up with Shift and Control moves 2 * 10 * 10 = 200, from 500 to 700.
    const Case cases[] = {
        {WXK_UP, wxMOD_NONE, 501},       {WXK_DOWN, wxMOD_SHIFT, 498},
        {WXK_PAGEUP, wxMOD_NONE, 510},   {WXK_PAGEUP, wxMOD_SHIFT | wxMOD_CONTROL, 700},
        {WXK_PAGEDOWN, wxMOD_ALT, -500}, {WXK_UP, wxMOD_SHIFT | wxMOD_CONTROL | wxMOD_ALT, 2500},
    };
    for (const Case& c : cases) {
        Make(-10000, 10000, 500, 1);
        EXPECT_TRUE(Key(c.key, c.modifiers));
        EXPECT_EQ(control->GetValue(), c.value) << c.key << " " << c.modifiers;
        // Removes the control at once, which leaves the member dangling until the next Make.
        control->Destroy();
    }

    // Escape restores the default and reports; Space reformats.
    Make(0, 100, 7, 1);
    control->SetValue(40);
    events.clear();
    EXPECT_TRUE(Key(WXK_ESCAPE));
    EXPECT_EQ(control->GetValue(), 7);
    EXPECT_EQ(events, (std::vector<ChangeEvent>{{7, "7"}}));
    // Set without an event, so the blanks are still there when Space arrives. Space is consumed
    // and not inserted, while Tab is passed on.
    Text()->ChangeValue("  7");
    EXPECT_TRUE(Key(WXK_SPACE));
    EXPECT_EQ(Shown(), "7");
    EXPECT_FALSE(Key(WXK_TAB));
}

TEST_F(SpinCtrlDblTest, TheAdaptiveStepFollowsTheValue)
{
    // A negative increment makes the step depend on the value: 60 moves by 5, 0.5 and 0 by 0.1.
    Make(-1000, 1000, 60, -0.1);
    Arrow(true);
    EXPECT_DOUBLE_EQ(control->GetValue(), 65);
    control->SetValue(0.5);
    Arrow(true);
    EXPECT_DOUBLE_EQ(control->GetValue(), 0.6);
    control->SetValue(0);
    Arrow(false);
    EXPECT_DOUBLE_EQ(control->GetValue(), -0.1);
    EXPECT_EQ(control->GetFormat(), "%.1f");
}

TEST_F(SpinCtrlDblTest, RangeSnappingAndFormats)
{
    // The snapping grid runs through the initial 0.5, not through the minimum 0: 2.9 goes to 2.5,
    // and 3.0, halfway, goes up to 3.5.
    Make(0, 10, 0.5, 1, 1);
    control->SetSnapToIncrement(true);
    control->SetValue(2.9);
    EXPECT_EQ(control->GetValue(), 2.5);
    control->SetValue(3.0);
    EXPECT_EQ(control->GetValue(), 3.5);
    // Out of range: refused, not clamped.
    control->SetValue(11);
    EXPECT_EQ(control->GetValue(), 3.5);
    // Another range brings the value into it, without an event.
    control->SetSnapToIncrement(false);
    events.clear();
    control->SetRange(0, 2);
    EXPECT_EQ(control->GetValue(), 2);
    control->SetRange(2.5, 3);
    EXPECT_EQ(control->GetValue(), 2.5);
    EXPECT_TRUE(events.empty());
    // A maximum below the minimum removes the range.
    control->SetRange(10, 0);
    control->SetValue(1e6);
    EXPECT_EQ(control->GetValue(), 1e6);

    struct Case {
        int digits;
        wxSpinCtrlDbl::FormatKind kind;
        double increment;
        const char* format;
    };
    const Case cases[] = {
        {-1, wxSpinCtrlDbl::FixedFormat, 0.25, "%.2f"}, {-1, wxSpinCtrlDbl::FixedFormat, 2, "%.0f"},
        {-1, wxSpinCtrlDbl::GeneralFormat, 1, "%g"},    {3, wxSpinCtrlDbl::ExponentFormat, 1, "%.3e"},
        {2, wxSpinCtrlDbl::GeneralFormat, 1, "%.2g"},   {-2, wxSpinCtrlDbl::FixedFormat, 1, "%.2g"},
    };
    for (const Case& c : cases) {
        // The increment comes first, since -1 digits in the fixed format takes the decimals from
        // it: 0.25 gives two, 2 gives none.
        control->SetIncrement(c.increment);
        control->SetDigits(c.digits, c.kind);
        EXPECT_EQ(control->GetFormat(), c.format) << c.digits << " " << c.increment;
    }
    // A format that formats nothing is refused.
    control->SetFormat("");
    EXPECT_EQ(control->GetFormat(), "%.2g");
    control->SetFormat("%.3f mm");
    control->SetValue(2);
    EXPECT_EQ(Shown(), "2.000 mm");
}

TEST_F(SpinCtrlDblTest, TheShownValueIsTheValue)
{
    Make(0, 100, 0, 0.1);
    // The increment 0.1 gives one decimal, and the value is what that text says: 1.26 becomes 1.3,
    // and 42.04 below becomes 42.
    control->SetValue(1.26);
    EXPECT_EQ(Shown(), "1.3");
    EXPECT_EQ(control->GetValue(), 1.3);
    // A text that is no number stays only with force.
    control->SetValueText("abc", false);
    EXPECT_EQ(Shown(), "1.3");
    control->SetValueText("abc", true);
    EXPECT_EQ(Shown(), "abc");
    EXPECT_FALSE(Text()->IsModified());
    EXPECT_EQ(control->GetValue(), 1.3);
    control->SetValueText("42.04", false);
    EXPECT_EQ(control->GetValue(), 42);
    // The default outside the range is not taken.
    control->SetDefaultValue(500);
    EXPECT_EQ(control->GetDefaultValue(), 0);
    // A default within the range also becomes the current value, here replacing 42.
    control->SetDefaultValue(5);
    EXPECT_EQ(control->GetValue(), 5);
}

TEST_F(SpinCtrlDblTest, IsCreatedByItsClassName)
{
    wxObject* object = wxCreateDynamicObject("wxSpinCtrlDbl");
    auto* made = wxDynamicCast(object, wxSpinCtrlDbl);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTextCtrl(), nullptr);
    // Before Create there is no text field, and setting a value has no effect.
    made->SetValue(5);
    EXPECT_EQ(made->GetValue(), 0);
    // Assigned before Create, since Shown and Text go through this member.
    control = made;
    ASSERT_TRUE(made->Create(wxTheApp->GetTopWindow() ? wxTheApp->GetTopWindow() : nullptr, 4711, "12 mm"));
    EXPECT_EQ(Shown(), "12 mm");
    EXPECT_EQ(made->GetValue(), 0);
    EXPECT_EQ(made->GetLabel(), "wxSpinCtrlDbl");
    EXPECT_EQ(made->GetSize().x, Text()->GetSize().x + made->GetSpinButton()->GetSize().x);
}

TEST(SpinCtrlDblLocaleTest, NumbersFollowTheLocale)
{
    const TestSupport::ChildOutput out =
        TestSupport::RunChild("GermanNumbers", {"LC_ALL=de_DE.UTF-8", "GSETTINGS_BACKEND=memory"});
    // Asserted, because without a clean exit and the German locale the comparisons below would
    // mean nothing.
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    ASSERT_EQ(out["locale"], "de");
    EXPECT_EQ(out["automatic"], "%.2f");
    EXPECT_EQ(out["shown"], "1,50");
    EXPECT_EQ(out["value"], "1.5");
    EXPECT_EQ(out["readBack"], "2.25");
    EXPECT_EQ(out["readBackShown"], "2,25");
    EXPECT_EQ(out["typed"], "4.5");
    EXPECT_EQ(out["typedShown"], "4,50");
}

TEST(SpinCtrlDblPictureTest, AFormWithNumberFields)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Bohrung", wxPoint(0, 0), wxSize(380, 210));
    auto* panel = new wxPanel(frame);
    auto* grid = new wxFlexGridSizer(2, 8, 12);
    const char* labels[] = {"Durchmesser (mm)", "Tiefe (mm)", "Winkel (°)", "Toleranz"};
    wxSpinCtrlDbl* fields[4];
    for (int i = 0; i < 4; ++i) {
        // The labels are UTF-8 (the degree sign), so they are converted explicitly, whatever the
        // locale.
        grid->Add(new wxStaticText(panel, wxID_ANY, wxString::FromUTF8(labels[i])), 0, wxALIGN_CENTER_VERTICAL);
        fields[i] = new wxSpinCtrlDbl(panel, wxID_ANY);
        grid->Add(fields[i]);
    }
    fields[0]->SetRange(0.5, 200);
    fields[0]->SetIncrement(0.1);
    // After the increment, so that one decimal is derived from 0.1 before the value is set and 6.4
    // keeps its fraction.
    fields[0]->SetDigits(-1);
    fields[0]->SetValue(6.4);
    fields[1]->SetIncrement(0.25);
    fields[1]->SetDigits(-1);
    fields[1]->SetValue(2.75);
    fields[2]->SetRange(-360, 360);
    // Stays in the picture as an unevaluated expression, as ChangeValue sends no event.
    fields[2]->GetTextCtrl()->ChangeValue("90/4");
    fields[3]->SetDigits(2, wxSpinCtrlDbl::ExponentFormat);
    fields[3]->SetValue(0.05);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(grid, 0, wxALL, 12);
    panel->SetSizer(outer);
    frame->Show();
    frame->Layout();
    const std::string path = std::string(PW_TEST_OUTPUT_DIR) + "/spin-control-form.png";
    EXPECT_TRUE(TestSupport::SaveWindowPicture(frame, path));
    // The fields show their values beside the arrows.
    EXPECT_EQ(fields[0]->GetTextCtrl()->GetValue(), "6.4");
    EXPECT_EQ(fields[1]->GetTextCtrl()->GetValue(), "2.75");
    EXPECT_EQ(fields[3]->GetTextCtrl()->GetValue(), "5.00e-02");
    for (wxSpinCtrlDbl* field : fields) {
        EXPECT_GT(field->GetTextCtrl()->GetSize().x, 20);
        // The arrows begin exactly where the text field ends, without gap or overlap.
        EXPECT_EQ(field->GetSpinButton()->GetPosition().x, field->GetTextCtrl()->GetSize().x);
    }
    frame->Destroy();
    TestSupport::Settle();
}
