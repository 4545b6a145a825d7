// The pocket depth dialog on its presenter: the error of a depth of 0 with
// OK refused, no message below a 2 mm thickness and the blue warning at
// it, the unit switch keeping the length, and the subscriptions ending
// with the view; a picture of it.
#include "dlgOther/Tools/PlanePresetPresenter.h"
#include "dlgOther/Tools/PlanePresetView.h"

#include "Support/ElementDialogSteps.h"
#include "Support/ModalRuns.h"

#include "Other/SpinCtrlDbl.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

namespace Hp = HoleToPlaneDialogId;
using Halvorn::PWGui::PlanePresetPresenter;
using Halvorn::PWGui::PlanePresetView;

namespace {

// The shown message line: its text when shown, else empty, and its colour.
struct Message {
    wxString text;
    wxColour colour;
};

// The message line is the static text beside the prompt.
Message ShownMessage(wxDialog& dialog)
{
    // The line is found by exclusion: it is the first static text among the direct children whose
    // label does not begin like the prompt. A hidden line is still found and gives an empty text
    // with its colour.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child); text != nullptr && !text->GetLabel().StartsWith("Geben"))
            return {text->IsShown() ? text->GetLabel() : wxString(), text->GetForegroundColour()};
    // Without such a child, the text is empty and the colour is an invalid one.
    return {};
}

} // namespace

TEST(PocketDepthDialog, TheDepthIsCheckedAgainstTheThickness)
{
    // The thickness is in microns, so 2000 is 2 mm, and unit 0 is millimetres.
    PlanePresetPresenter presenter(2000, 0);
    // The steps have to be in place before ShowModal, which does not return until the dialog has
    // been closed.
    TestSupport::ModalRuns runs([](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetId(), 10000);
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("Planflächentiefe"));
        auto& depth = TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Hp::Depth);
        EXPECT_EQ(depth.GetDigits(), 2);
        EXPECT_EQ(TestSupport::ControlOf<wxComboBox>(dialog, Hp::Unit).GetStringSelection(), "Millimeter");
        // The depth starts at 0, so the dialog opens with the error showing and OK disabled.
        EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
        Message shown = ShownMessage(dialog);
        EXPECT_EQ(shown.text, wxString::FromUTF8("Fehler: Die Tiefe muss größer sein als 0."));
        EXPECT_EQ(shown.colour, wxColour(255, 0, 0));
        EXPECT_EQ(dialog.FindWindow(wxID_HELP), nullptr);
        TestSupport::EnterNumber(dialog, Hp::Depth, 1.99);
        EXPECT_TRUE(ShownMessage(dialog).text.empty());
        EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
        // The warning begins at equality: 2.00 mm is 2000 microns, the full thickness. It informs
        // only, so OK stays enabled.
        TestSupport::EnterNumber(dialog, Hp::Depth, 2.00);
        shown = ShownMessage(dialog);
        EXPECT_TRUE(shown.text.StartsWith("Warnung: Die Tiefe ist"));
        EXPECT_EQ(shown.colour, wxColour(0, 0, 255));
        EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
        EXPECT_TRUE(TestSupport::KeepDialogPicture(dialog, "dialog-pocket-depth.png"));
        TestSupport::Press(dialog, wxID_OK);
    });
    {
        // The presenter is declared outside these braces because it must outlive the view, whose
        // destructor gives back both subscriptions.
        PlanePresetView view(nullptr, &presenter);
        EXPECT_EQ(presenter.TopicCount(), 2u);
        EXPECT_EQ(view.ShowModal(), wxID_OK);
    }
    EXPECT_EQ(presenter.TopicCount(), 0u) << "the view unsubscribed";
    EXPECT_EQ(presenter.GetDepthMicrons(), 2000);
}

TEST(PocketDepthDialog, AnInvalidDepthKeepsTheDialogOpenAndUnitsConvert)
{
    // Unit 1 is inches, shown with 4 digits where millimetres have 2.
    PlanePresetPresenter presenter(2000, 1);
    TestSupport::ModalRuns runs([](wxDialog& dialog) {
        auto& depth = TestSupport::ControlOf<wxSpinCtrlDbl>(dialog, Hp::Depth);
        EXPECT_EQ(depth.GetDigits(), 4);
        // An OK that still arrives is refused.
        dialog.FindWindow(wxID_OK)->Enable();
        // The button was enabled behind the presenter's back, so this press reaches the check made
        // on OK itself. The depth is still 0, and the dialog must stay open.
        TestSupport::Press(dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        TestSupport::EnterNumber(dialog, Hp::Depth, 1);
        // Switching the unit keeps the length and changes the number: 1 inch becomes 25.4 mm.
        TestSupport::Choose(dialog, Hp::Unit, 0);
        EXPECT_DOUBLE_EQ(depth.GetValue(), 25.4);
        EXPECT_EQ(depth.GetDigits(), 2);
        dialog.Close();
    });
    PlanePresetView view(nullptr, &presenter);
    EXPECT_EQ(view.ShowModal(), wxID_CANCEL) << "the close box cancels";
    // The presenter keeps the entered depth even after a cancel, so a caller has to go by the
    // result of ShowModal.
    EXPECT_EQ(presenter.GetDepthMicrons(), 25400);
}

TEST(PocketDepthPresenter, DepthsAgainstTheThickness)
{
    struct Case {
        std::int32_t thickness;
        int unit;
        double depth;
        int status;
        bool valid;
        std::int64_t microns;
    };
    // Status 0 is no message, 1 the warning from the full thickness on, 2 the error for 0 and
    // below; only 2 is invalid. In the third row 0.1 inch is 2540 microns, still under 3000. A
    // depth of 1.0005 mm is expected as 1000 whole microns.
    const Case cases[] = {
        {2000, 0, 1.999, 0, true, 1999},  {2000, 0, 2.0, 1, true, 2000}, {3000, 1, 0.1, 0, true, 2540},
        {2000, 0, 1.0005, 0, true, 1000}, {2000, 0, 0, 2, false, 0},     {2000, 0, -1, 2, false, -1000},
    };
    for (const Case& c : cases) {
        PlanePresetPresenter presenter(c.thickness, c.unit);
        // A new presenter has a depth of 0 and so begins in the error state, whatever its
        // thickness or unit.
        EXPECT_FALSE(presenter.IsValid());
        EXPECT_EQ(presenter.GetStatus(), 2);
        presenter.SetDepth(c.depth);
        EXPECT_EQ(presenter.GetStatus(), c.status) << c.depth;
        EXPECT_EQ(presenter.IsValid(), c.valid) << c.depth;
        EXPECT_EQ(presenter.GetMessage().empty(), c.status == 0) << c.depth;
        EXPECT_EQ(presenter.GetDepthMicrons(), c.microns) << c.depth;
    }
    // 0.1 inch shown in millimetres: 2.54 with 2 digits, the check kept.
    PlanePresetPresenter presenter(3000, 1);
    presenter.SetDepth(0.1);
    presenter.SetUnit(0);
    EXPECT_NEAR(presenter.GetDepth(), 2.54, 1e-12);
    EXPECT_EQ(presenter.GetDigits(), 2);
    EXPECT_DOUBLE_EQ(presenter.GetIncrement(), -0.5);
    // The status is unchanged by the unit, as 2540 microns are still below the thickness of 3000.
    EXPECT_EQ(presenter.GetStatus(), 0);
}
