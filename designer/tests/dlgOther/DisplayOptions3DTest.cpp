// The 3D display options window under Xvfb: records shown and read back,
// the fallbacks of values outside the lists, the gradient's dependent
// controls, the colour swap and choice (the colour dialog answered by the
// window's ChooseColour), the preview built once after the first paint; and
// the 3D window's settings dialog around it, with a picture.
#include "dlgOther/View3D/DisplayOptions3D.h"
#include "dlgOther/View3D/DisplayOptions3DPanel.h"
#include "dlgOther/View3D/OciCanvas.h"

#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"
#include "Support/ViewerWindow.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/stattext.h>

using Halvorn::PWCore::DefaultWin3DOptions;
using Halvorn::PWCore::DisplayOptions3D;
using Halvorn::PWCore::Win3DOptions;
namespace Id = Halvorn::PWCore::Options3DId;

namespace {

// The options window whose colour dialog answers with a given colour and
// keeps the data it was handed.
class AnsweredOptions : public DisplayOptions3D {
public:
    using DisplayOptions3D::DisplayOptions3D;
    // The window calls this wherever it would open the colour dialog, so a test sets answer
    // beforehand and reads offered afterwards, and no modal loop starts.
    wxColour ChooseColour(wxColourData& data) override
    {
        offered = data;
        // An invalid answer plays the cancelled dialog: the starting colour in data comes back,
        // and the window sets the colour it already had.
        return answer.IsOk() ? answer : data.GetColour();
    }
    wxColour answer;
    wxColourData offered;
};

class DisplayOptions3DTest : public ::testing::Test {
protected:
    // The options window is a child of the frame and goes with it, so only the frame is destroyed
    // in TearDown. Each test gets a new pair, which keeps values set by one test out of the next.
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "3D options");
        options = new AnsweredOptions(frame, wxID_ANY);
        frame->Fit();
    }
    void TearDown() override { frame->Destroy(); }

    // Looks the control up by its id below the options window. The cast makes a control of another
    // class count as missing, and the failure prints the id.
    template <typename Control>
    Control& Item(int id)
    {
        auto* item = dynamic_cast<Control*>(options->FindWindow(id));
        EXPECT_NE(item, nullptr) << id;
        return *item;
    }
    // SetValue sends no event, so the checkbox event is built by hand. It is sent to the control's
    // own handler and, being a command event, climbs to the parents, where the options window can
    // take it.
    void Toggle(int id, bool value)
    {
        Item<wxCheckBox>(id).SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetInt(value);
        event.SetEventObject(&Item<wxCheckBox>(id));
        Item<wxCheckBox>(id).GetEventHandler()->ProcessEvent(event);
    }
    // Mouse events do not climb to the parent as command events do, so the press has to go to the
    // very control that handles it.
    void Click(int id)
    {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        options->FindWindow(id)->GetEventHandler()->ProcessEvent(down);
    }

    wxFrame* frame = nullptr;
    AnsweredOptions* options = nullptr;
};

TEST_F(DisplayOptions3DTest, ARecordInTheListsComesBackWhole)
{
    // The records take the ends of the lists: gradient 1 and 8, anti-aliasing 0 and 8, both
    // projections, and 0 for no gradient. The colours have differing top bytes (0x12, 0x00, 0x7f),
    // so a lost or forced alpha would show.
    const Win3DOptions records[] = {
        DefaultWin3DOptions,
        {0x12345678u, 0x9abcdef0u, 1, 0, 1},
        {0x00000000u, 0xffffffffu, 8, 8, 0},
        {0x7f102030u, 0x7f102030u, 0, 2, 1},
    };
    // One window takes all the records in turn, so a control that kept the state of the record
    // before would fail here.
    for (const Win3DOptions& record : records) {
        options->SetValues(record);
        EXPECT_EQ(options->GetValues(), record) << record.windowGradient;
    }
}

TEST_F(DisplayOptions3DTest, ValuesOutsideTheListsTakeTheFallbacks)
{
    // The gradients lie just outside the valid range 1 to 8, and -1 below it. Anti-aliasing 3 and
    // projection 7 are in no list either.
    for (int gradient : {0, 9, -1}) {
        options->SetValues(Win3DOptions{1, 2, gradient, 3, 7});
        EXPECT_TRUE(Item<wxCheckBox>(Id::NoGradient).GetValue()) << gradient;
        for (int id : {Id::Swap, Id::Colour2, Id::Gradient})
            EXPECT_FALSE(options->FindWindow(id)->IsEnabled()) << id;
        EXPECT_EQ(Item<wxChoice>(Id::Gradient).GetStringSelection(), "Ecke oben links");
        EXPECT_EQ(Item<wxChoice>(Id::AntiAlias).GetStringSelection(), "aus");
        EXPECT_EQ(Item<wxChoice>(Id::Projection).GetStringSelection(), "Parallelperspektive");
        // Only the three listed values fall back to 0; the colours 1 and 2 come through untouched.
        EXPECT_EQ(options->GetValues(), (Win3DOptions{1, 2, 0, 0, 0}));
    }
    Toggle(Id::NoGradient, false);
    // While the box is ticked the gradient reads 0, whatever the list shows. Unticking it makes
    // the list count again, and its fallback entry "Ecke oben links" stands for gradient 5.
    EXPECT_EQ(options->GetValues().windowGradient, 5);
    for (int id : {Id::Swap, Id::Colour2, Id::Gradient})
        EXPECT_TRUE(options->FindWindow(id)->IsEnabled()) << id;
}

TEST_F(DisplayOptions3DTest, TheChoicesCarryTheirLabels)
{
    const wxArrayString antiAlias = Item<wxChoice>(Id::AntiAlias).GetStrings();
    ASSERT_EQ(antiAlias.size(), 4u);
    EXPECT_EQ(antiAlias[1], wxString(L" \u00d72"));
    EXPECT_EQ(Item<wxChoice>(Id::Gradient).GetCount(), 8u);
    EXPECT_EQ(Item<wxChoice>(Id::Projection).GetString(1), "Fluchtpunktperspektive");
    // The selection alone sends nothing; the event below brings the choice to the window. The
    // entries stand for values, not positions: the last one, index 3, gives 8.
    Item<wxChoice>(Id::AntiAlias).SetSelection(3);
    wxCommandEvent chosen(wxEVT_CHOICE, Id::AntiAlias);
    chosen.SetInt(3);
    options->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(options->GetValues().antiAlias3D, 8);
    // A choice event with -1 carries no selection and must leave the value at 8.
    chosen.SetInt(-1);
    options->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(options->GetValues().antiAlias3D, 8);
}

TEST_F(DisplayOptions3DTest, SwappingTwiceRestoresTheColours)
{
    // Colours are packed as alpha, blue, green, red from the top byte down, so 0xff0000ff is red
    // and 0xff00ff00 is green.
    options->SetValues(Win3DOptions{0xff0000ffu, 0xff00ff00u, 5, 4, 0});
    Click(Id::Swap);
    EXPECT_EQ(options->GetValues().windowFGColor, 0xff00ff00u);
    // The swap has to reach the coloured panel as well as the record, so both are checked.
    EXPECT_EQ(Item<Halvorn::PWCore::ColoredWxPanel>(Id::Colour1).GetColour(), *wxGREEN);
    Click(Id::Swap);
    EXPECT_EQ(options->GetValues().windowFGColor, 0xff0000ffu);
    EXPECT_EQ(options->GetValues().windowBGColor, 0xff00ff00u);
}

// Counts the custom slots that hold a colour; a slot never filled gives an invalid one.
int CustomColours(const wxColourData& data)
{
    int count = 0;
    for (int i = 0; i < wxColourData::NUM_CUSTOM; ++i)
        count += data.GetCustomColour(i).IsOk() ? 1 : 0;
    return count;
}

TEST_F(DisplayOptions3DTest, TheColourDialogOffersTheColoursInPlay)
{
    // Foreground and background start equal, which gives three custom colours. After the first
    // choice they differ and the count is four.
    options->SetValues(Win3DOptions{0xff112233u, 0xff112233u, 5, 4, 0});
    options->answer = wxColour(10, 20, 30);
    Click(Id::Colour1);
    EXPECT_EQ(CustomColours(options->offered), 3);
    // 0xff112233 holds red in its lowest byte, so the dialog starts with red 0x33, green 0x22 and
    // blue 0x11.
    EXPECT_EQ(options->offered.GetColour(), wxColour(0x33, 0x22, 0x11));
    // The way back: 30, 20, 10 are 0x1e, 0x14, 0x0a, packed blue first below an alpha of 0xff.
    EXPECT_EQ(options->GetValues().windowFGColor, 0xff1e140au);
    Click(Id::Colour2);
    EXPECT_EQ(CustomColours(options->offered), 4);
    EXPECT_EQ(options->offered.GetCustomColour(1), wxColour(10, 20, 30));
    // A cancelled dialog hands back the starting colour.
    options->answer = wxColour();
    Click(Id::Colour2);
    // The click before had already given the background 10, 20, 30, and the cancelled one must not
    // alter it.
    EXPECT_EQ(options->GetValues().windowBGColor, 0xff1e140au);
}

TEST_F(DisplayOptions3DTest, ThePreviewIsBuiltOnceAfterTheFirstPaint)
{
    const Win3DOptions record{0xff0000ffu, 0xff00ff00u, 2, 0, 1};
    options->SetValues(record);
    // The frame is still hidden, so nothing has been painted and the values alone must not build
    // the preview.
    EXPECT_EQ(options->PreviewBuilds(), 0);
    frame->Show();
    // The paint comes through the event loop at a time the test cannot fix, so it polls, with at
    // least 10 ms a round and at most 100 rounds, and stops as soon as the preview is there.
    for (int i = 0; i < 100 && options->PreviewBuilds() == 0; ++i) {
        TestSupport::Settle();
        wxMilliSleep(10);
    }
    // Stops the test on failure, because the lines below use the preview.
    ASSERT_EQ(options->PreviewBuilds(), 1);
    EXPECT_EQ(options->Preview()->GetOptions(), record);
    EXPECT_EQ(options->Preview()->Shown().size(), 1u);
    // Forces a second paint, which must find the preview in place and not build another.
    options->Refresh();
    options->Update();
    TestSupport::Settle();
    EXPECT_EQ(options->PreviewBuilds(), 1);
    TestSupport::KeepPicture(TestSupport::ViewPicture(options->Preview()->View()), "options-3d-preview.png");
}

TEST(DisplayOptions3D, UnknownChoicesAndMissingControlsAreErrors)
{
    // Made with the default constructor, the window has no controls, so the first lookup in
    // SetValues throws.
    DisplayOptions3D bare;
    try {
        bare.SetValues(DefaultWin3DOptions);
        ADD_FAILURE() << "no error";
    } catch (const Halvorn::Error& error) {
        EXPECT_EQ(error.Message(), " AbstractWxWindow: Item not found!");
    }
    // The model works on the bare window; the throw comes from the control id, which has no list
    // of labels.
    Halvorn::PWCore::Win3DOptionsModel model(&bare);
    EXPECT_THROW(model.ChoiceLabels(18117), Halvorn::NotAvailableError);
    try {
        model.ChoiceLabels(0);
        ADD_FAILURE() << "no error";
    } catch (const Halvorn::NotAvailableError& error) {
        EXPECT_EQ(error.Message(), "unknown combobox type.");
    }
}

TEST(DisplayOptions3DPanel, TheDialogOffersToKeepTheSettingsAsDefault)
{
    TestSupport::StoreDialogHost host(nullptr);
    auto* parent = new wxFrame(nullptr, wxID_ANY, "3D");
    parent->Show();
    // Carries the result out of the steps: whether the dialog was still modal after Help, checked
    // once ShowModal has returned.
    int helpOpenAfter = 0;
    // The steps run while ShowModal blocks further down, so they have to be set up before it is
    // called.
    TestSupport::ModalRuns runs([&](wxDialog& dialog) {
        auto& settings = dynamic_cast<Halvorn::PWCore::DisplayOptions3DPanel&>(dialog);
        DisplayOptions3D* options = settings.Options();
        auto* asDefault = wxDynamicCast(options->FindWindow(Id::AsDefault), wxCheckBox);
        ASSERT_NE(asDefault, nullptr);
        EXPECT_TRUE(asDefault->IsShownOnScreen());
        EXPECT_FALSE(asDefault->GetValue());
        EXPECT_EQ(asDefault->GetLabel(), wxString::FromUTF8("Diese Einstellungen als Standard übernehmen"));
        EXPECT_FALSE(options->FindWindow(Id::ForAllPanels)->IsShown());
        // The dialog is created with 400 x 500 but must end up with a size of its own, which is
        // also its minimum.
        EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
        EXPECT_NE(dialog.GetSize(), wxSize(400, 500));
        wxCommandEvent help(wxEVT_BUTTON, wxID_HELP);
        help.SetEventObject(dialog.FindWindow(wxID_HELP));
        dialog.FindWindow(wxID_HELP)->GetEventHandler()->ProcessEvent(help);
        helpOpenAfter = dialog.IsModal() ? 1 : 0;
        // The dialog paints only once its loop runs, and the picture below needs the preview to
        // exist.
        for (int i = 0; i < 100 && settings.Options()->PreviewBuilds() == 0; ++i) {
            TestSupport::Settle();
            wxMilliSleep(10);
        }
        TestSupport::KeepWindowWithView(dialog, *options->Preview(), "options-3d-dialog.png");
        // Cancel ends the modal loop, and its id is what ShowModal returns.
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        cancel.SetEventObject(dialog.FindWindow(wxID_CANCEL));
        dialog.FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(cancel);
    });
    Halvorn::PWCore::DisplayOptions3DPanel dialog(host, parent, 18500, "Einstellungen 3D-Ansicht", wxDefaultPosition,
                                                  wxSize(400, 500));
    dialog.Options()->SetValues(DefaultWin3DOptions);
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(helpOpenAfter, 1);
    dialog.Destroy();
    parent->Destroy();
}

} // namespace
