// Script dialogs on the test display: the window a script's Dialog becomes,
// its slider and button ids, the slider labels, the codes that end it and
// the values that come back, the enabling conditions, unbalanced boxes,
// showing twice, and a picture of every control kind.
#include "Scripting/ScriptDialog.h"
#include "TestScriptSession.h"

#include "UiTestSupport.h"
#include "UserInput.h"

#include "Other/SpinCtrlDbl.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Globals/RunScriptText.h"
#include "Scripting/ScriptHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/modalhook.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Runs the step in each script dialog's modal loop once it is on the
// screen; a dialog the step leaves open is ended with button number 1. At
// the dialog's entry, before any event, each step of atEntry sees it.
class DialogSteps : public wxModalDialogHook {
public:
    using Step = std::function<void(wxDialog&)>;
    // The queued step refers to this object, so the hook has to outlive the dialogs it serves; the
    // tests keep it as a local until the script has returned.
    explicit DialogSteps(Step step, Step atEntry = {}) : step_(std::move(step)), atEntry_(std::move(atEntry))
    {
        Register();
    }
    ~DialogSteps() override { Unregister(); }
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        // atEntry is optional, and calling an empty std::function would throw.
        if (atEntry_)
            atEntry_(*dialog);
        // The step is queued, because at this point the modal loop does not run yet and there is
        // nothing that EndModal could end. The queued call is handled once the loop takes events.
        wxTheApp->CallAfter([this, dialog] {
            TestSupport::Settle();
            step_(*dialog);
            // The step may have ended the dialog itself. Otherwise code 1 ends it, so a script
            // whose step leaves the dialog open gets 1 from Show().
            if (dialog->IsModal())
                dialog->EndModal(1);
        });
        // Lets the dialog open as usual; any other value would become the result of ShowModal
        // without a window being shown.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    Step step_;
    Step atEntry_;
};

// The result of the script, printed with "%s", or its errors.
std::string RunDialogScript(const std::string& script)
{
    const wxString name = "(test)";
    const Scripting::ScriptRunResult result =
        Scripting::RunScriptText(ScriptTest::Session(), wxString::FromUTF8(script), "%s", &name, nullptr);
    // Comes before the result is looked at, so the session's error text is cleared after a failed
    // run as well and does not reach the next one.
    ScriptTest::Session().Output().ClearErrorOutput();
    // A failure becomes a text that no test expects, so the failed comparison prints the script's
    // errors.
    if (!result.ran)
        return "<failed: " + result.errors.utf8_string() + result.compileError.utf8_string() + ">";
    return result.printed.utf8_string();
}

// P(v) is the script's value holder, with the get and set that the dialog's controls use. After
// Show() the script reads p.value to tell what was written back.
const std::string parameters = "function P(v) { return { value: v, get: function() { return this.value; },"
                               " set: function(x) { this.value = x; } }; }";

// The ids of the buttons start 100 below those of the sliders, so number 7 is the first slider id
// minus 93. The event goes to the dialog directly, without a mouse.
void Press(wxDialog& dialog, int number)
{
    wxCommandEvent click(wxEVT_BUTTON, ScriptDialogFirstSliderId - 100 + number);
    dialog.ProcessWindowEvent(click);
}

// The labels have no known id, so the label is found by its place in the slider's sizer: slider,
// space, label. The texts in angle brackets make a failed search visible in the comparison.
wxString LabelOf(wxDialog& dialog, int sliderId)
{
    wxWindow* slider = dialog.FindWindow(sliderId);
    if (slider == nullptr)
        return "<no slider>";
    wxSizerItem* item = slider->GetContainingSizer()->GetItem(slider);
    wxSizerItemList& items = slider->GetContainingSizer()->GetChildren();
    for (auto it = items.begin(); it != items.end(); ++it)
        if (*it == item) {
            std::advance(it, 2); // the space, then the label
            return (*it)->GetWindow()->GetLabel();
        }
    return "<no label>";
}

// Two holders, p = 5 on a slider from 0 to 100 without a format and q = 7 from 0 to 10 shown as a
// percentage. The script ends before Show(), so each test appends its own call and the values it
// wants back.
const std::string sliders = parameters + "; var p = P(5); var q = P(7); var d = new Dialog('');"
                                         "d.Newline().Slider(p, 0, 100, '').Slider(q, 0, 10, '%d%%')"
                                         ".DlgButton(7, 'Sieben').DlgButton(0, 'Null');";

// The labels are looked at twice. At entry they hold the upper end of the range and a blank, "100
// " and "10% "; once events have run they show the values, 5 and 7%.
TEST(ScriptDialog, SlidersGetTheirIdsAndLabelsAndTheButtonEndsWithItsNumber)
{
    std::vector<wxString> atEntry;
    const DialogSteps steps(
        [&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Scriptdialog");
            EXPECT_EQ(dialog.GetName(), "ScriptDialog");
            EXPECT_EQ(LabelOf(dialog, 20100), "5");
            EXPECT_EQ(LabelOf(dialog, 20101), "7%");
            // Moves just the control. That p becomes 9 in the result therefore shows that the
            // values are read from the controls when the button ends the dialog.
            static_cast<wxSlider*>(dialog.FindWindow(20100))->SetValue(9);
            Press(dialog, 7);
        },
        [&](wxDialog& dialog) {
            atEntry.push_back(LabelOf(dialog, 20100));
            atEntry.push_back(LabelOf(dialog, 20101));
        });
    EXPECT_EQ(RunDialogScript(sliders + "d.Show() + ',' + p.value + ',' + q.value"), "7,9,7");
    EXPECT_EQ(atEntry, (std::vector<wxString>{"100 ", "10% "}));
}

// Button 0 and Escape cancel (nothing is read back); the close box ends
// the window with the toolkit's cancel code, which reads the values back.
TEST(ScriptDialog, ButtonZeroEscapeAndTheCloseBoxReturnZero)
{
    enum class End {
        ButtonZero,
        Escape,
        CloseBox
    };
    // All three ways return 0, so p's value has to tell them apart: it stays 5 where nothing is
    // read back and becomes 9 where the slider's value is.
    const struct {
        End end;
        const char* result; // the code, then p's value
    } cases[] = {{End::ButtonZero, "0,5"}, {End::Escape, "0,5"}, {End::CloseBox, "0,9"}};
    for (const auto& c : cases) {
        bool endedByItself = false;
        const DialogSteps steps([&](wxDialog& dialog) {
            static_cast<wxSlider*>(dialog.FindWindow(20100))->SetValue(9);
            if (c.end == End::CloseBox)
                dialog.Close();
            else if (c.end == End::Escape)
                TestSupport::PressKey(dialog.FindWindow(20100), GDK_KEY_Escape);
            else
                Press(dialog, 0);
            // Has to be read inside the step, since the hook ends any dialog that is still open
            // right after it.
            endedByItself = !dialog.IsModal();
        });
        EXPECT_EQ(RunDialogScript(sliders + "d.Show() + ',' + p.value"), c.result) << static_cast<int>(c.end);
        EXPECT_TRUE(endedByItself) << static_cast<int>(c.end);
    }
}

TEST(ScriptDialog, ACheckBoxEnablesItsDependantsOnlyWhileChecked)
{
    const DialogSteps steps([](wxDialog& dialog) {
        wxCheckBox* box = nullptr;
        wxTextCtrl* field = nullptr;
        // The test knows no ids for these controls, so it takes the first check box and the first
        // text field among the dialog's direct children.
        for (wxWindow* child : dialog.GetChildren()) {
            box = box != nullptr ? box : dynamic_cast<wxCheckBox*>(child);
            field = field != nullptr ? field : dynamic_cast<wxTextCtrl*>(child);
        }
        // A failed assertion leaves just this step; the hook then still ends the dialog, so the
        // script does not hang.
        ASSERT_NE(box, nullptr);
        ASSERT_NE(field, nullptr);
        // c starts as 0, so the condition is already applied when the dialog opens, before any
        // click.
        EXPECT_FALSE(field->IsEnabled());
        for (const bool checked : {true, false}) {
            // SetValue sends no event, so the event that a click would bring is built by hand
            // below.
            box->SetValue(checked);
            wxCommandEvent changed(wxEVT_CHECKBOX, box->GetId());
            changed.SetEventObject(box);
            changed.SetInt(checked ? 1 : 0);
            box->ProcessWindowEvent(changed);
            EXPECT_EQ(field->IsEnabled(), checked);
        }
        EXPECT_EQ(GetControllerValue(box), 0);
    });
    EXPECT_EQ(RunDialogScript(parameters +
                              "; var c = P(0); var t = P('x'); var d = new Dialog('T');"
                              "d.Newline().CheckBox(c, 'an').Newline().TextEntry(1, t).EnableIf(c); d.Show()"),
              "1");
}

// The surplus EndBox is reported by Show() as a script exception before any window opens; the
// catch clause makes its message the script's result.
TEST(ScriptDialog, OneEndBoxTooManyFailsAndBalancedBoxesShow)
{
    int shown = 0;
    const DialogSteps steps([&](wxDialog&) { ++shown; });
    EXPECT_EQ(RunDialogScript("var d = new Dialog('T'); d.Newline().Box().EndBox().EndBox();"
                              "try { d.Show(); } catch (e) { e.message }"),
              "Superfluous EndBox.");
    EXPECT_EQ(shown, 0);
    // The last Box() here is left open, and that is no error: the dialog shows and returns 1.
    EXPECT_EQ(
        RunDialogScript("var d = new Dialog('T'); d.Newline().Box().Newline().Text('a').EndBox().Box(); d.Show()"),
        "1");
    EXPECT_EQ(shown, 1);
}

// Showing must not use up or alter the script's description of the dialog. The second window has
// to have as many controls as the first, with the slider ids starting at 20100 again.
TEST(ScriptDialog, ShowingTheSameDialogTwiceShowsTheSameControls)
{
    std::vector<std::size_t> children;
    const DialogSteps steps([&](wxDialog& dialog) {
        children.push_back(dialog.GetChildren().size());
        EXPECT_NE(dialog.FindWindow(20100), nullptr);
        EXPECT_TRUE(dialog.FindWindow(20100)->GetContainingSizer() != nullptr);
    });
    EXPECT_EQ(RunDialogScript(sliders + "d.Show() + ',' + d.Show()"), "1,1");
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], children[1]);
}

TEST(ScriptDialog, EveryControlKindInOneDialog)
{
    bool saved = false;
    const DialogSteps steps([&](wxDialog& dialog) {
        dialog.Raise();
        TestSupport::Settle();
        saved = TestSupport::SaveWindowPicture(&dialog, std::string(PW_SCREENSHOT_DIR) + "/script-dialog.png");
        int spins = 0;
        // Looks at direct children and wants both the type and the window name to fit; exactly one
        // may match.
        for (wxWindow* child : dialog.GetChildren())
            spins += dynamic_cast<wxSpinCtrlDbl*>(child) != nullptr && child->GetName() == "wxSpinCtrlDbl";
        EXPECT_EQ(spins, 1);
    });
    EXPECT_EQ(RunDialogScript(parameters +
                              "; var d = new Dialog('Alle Elemente', 500, 300);"
                              "d.NewlineC().Text('Frontplatte', 1, 14).Newline().Box()"
                              ".Newline().Text('Name').TextEntry(1, P('Front'))"
                              ".Newline().Text('Breite').Slider(P(50), 0, 100, '%d mm')"
                              ".Newline().Text('Dicke').SpinValue(P(2), 1, 10, 0.5)"
                              ".Newline().Selection('Alu\\nStahl', P(1)).CheckBox(P(1), 'eloxiert')"
                              ".EndBox().Box().Newline().RadioBox(P(2), 'Farbe\\nrot\\ngrün\\nblau', 2)"
                              ".Newline().Grid(P(0), [['Tiefe', [2, 1, 0, 5, 0.1], 'mm'], ['Text', [0, 'A'], ''],"
                              " ['Winkel', [1, 45, 0, 90], '°']]).EndBox()"
                              ".NewlineC().Divider().NewlineC().Spacer(0).DlgButton(1, 'OK').DlgButton(0, 'Abbruch');"
                              "d.Show()"),
              "1");
    // Starts as false and is checked after the run, so the test also fails if the step did not run
    // at all.
    EXPECT_TRUE(saved);
}

} // namespace
