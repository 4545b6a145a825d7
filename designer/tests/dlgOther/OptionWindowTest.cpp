// The option window template: controls found by id at any depth, the error
// of a missing or wrong control, the rules of each item operation, and the
// colour swatch's enabled and disabled backgrounds.
#include "dlgOther/Common/AbstractWxWindow.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/frame.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

using Halvorn::PWCore::AbstractWxWindow;
using Halvorn::PWCore::ColoredWxPanel;

namespace {

// The ids run on from 501, so TextId is 505. No control is given MissingId, which lies well clear
// of them.
enum : int {
    ChoiceId = 501,
    BoxCheckId,
    SwatchId,
    BoxSwatchId,
    TextId,
    MissingId = 599
};

// Holds the kinds of control the operations expect, some directly in the window and some one level
// down in a static box. The wxWidgets parents own the controls, so the plain pointers are valid as
// long as the window lives.
class TestWindow : public AbstractWxWindow<int> {
public:
    explicit TestWindow(wxWindow* parent) : AbstractWxWindow<int>(parent, wxID_ANY)
    {
        choice = new wxChoice(this, ChoiceId);
        // Two entries make 0 and 1 the valid selections, and 2 the first one past the end.
        choice->Append("a");
        choice->Append("b");
        box = new wxStaticBox(this, wxID_ANY, "box");
        check = new wxCheckBox(box, BoxCheckId, "check");
        swatch = new ColoredWxPanel(this, SwatchId, *wxRED);
        boxSwatch = new ColoredWxPanel(box, BoxSwatchId, *wxBLUE);
        text = new wxTextCtrl(this, TextId, "text");
    }
    // Answers with the colour it was handed, so choosing a colour needs no user and changes
    // nothing.
    wxColour ChooseColour(wxColourData& data) override { return data.GetColour(); }

    wxChoice* choice;
    wxStaticBox* box;
    wxCheckBox* check;
    ColoredWxPanel* swatch;
    ColoredWxPanel* boxSwatch;
    wxTextCtrl* text;
};

class OptionWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "options");
        window = new TestWindow(frame);
        frame->Show();
    }
    // The frame takes the test window and its controls with it; both pointers are stale
    // afterwards. Top-level windows are ended with Destroy, which lets wxWidgets delete them once
    // their pending events are done.
    void TearDown() override { frame->Destroy(); }
    wxFrame* frame = nullptr;
    TestWindow* window = nullptr;
};

// Passes when the operation throws the library's error with exactly this text, leading space
// included. An exception of another type is not caught here and fails the test in GoogleTest.
void ExpectItemNotFound(const std::function<void()>& operation)
{
    try {
        operation();
        ADD_FAILURE() << "no error";
    } catch (const Halvorn::Error& error) {
        EXPECT_EQ(error.Message(), " AbstractWxWindow: Item not found!");
    }
}

TEST_F(OptionWindowTest, MissingOrWrongControlsThrowTheItemError)
{
    ExpectItemNotFound([&] { window->SetSelection(MissingId, 0); });
    // This id exists but belongs to a check box: a control of the wrong kind gives the same error
    // as a missing one.
    ExpectItemNotFound([&] { window->SetSelection(BoxCheckId, 0); });
    ExpectItemNotFound([&] { window->SetItems(TextId, {}); });
    ExpectItemNotFound([&] { window->SetColour(ChoiceId, *wxRED); });
    ExpectItemNotFound([&] { window->SetCheck(ChoiceId, true); });
    ExpectItemNotFound([&] { window->ShowItem(MissingId, true); });
    ExpectItemNotFound([&] { window->SetLabel(MissingId, "x"); });
    // Refreshing skips an id without a control, and GetCheck answers false for a missing or wrong
    // one; neither throws, unlike the setters above.
    window->RefreshItems({MissingId, ChoiceId});
    EXPECT_FALSE(window->GetCheck(TextId));
    EXPECT_FALSE(window->GetCheck(MissingId));
}

TEST_F(OptionWindowTest, ControlsInsideAStaticBoxAreFound)
{
    // The box is the check box's parent, so a search among the window's direct children alone
    // would miss it.
    window->SetCheck(BoxCheckId, true);
    EXPECT_TRUE(window->check->GetValue());
    EXPECT_TRUE(window->GetCheck(BoxCheckId));
    window->SetLabel(BoxCheckId, "other");
    EXPECT_EQ(window->check->GetLabel(), "other");
    window->ShowItem(BoxCheckId, false);
    EXPECT_FALSE(window->check->IsShown());
}

TEST_F(OptionWindowTest, ASelectionOutsideTheEntriesIsIgnored)
{
    window->SetSelection(ChoiceId, 1);
    // One index below and one above the valid range 0 to 1. For a plain wxChoice -1 means no
    // selection and would clear it; here entry 1 must stay selected.
    for (int index : {-1, 2}) {
        window->SetSelection(ChoiceId, index);
        EXPECT_EQ(window->choice->GetSelection(), 1) << index;
    }
    // An empty list removes the two old entries, which shows that SetItems replaces the entries
    // instead of appending to them.
    window->SetItems(ChoiceId, {});
    EXPECT_EQ(window->choice->GetCount(), 0u);
    wxArrayString items;
    items.Add("x");
    items.Add("y");
    items.Add("z");
    window->SetItems(ChoiceId, items);
    ASSERT_EQ(window->choice->GetCount(), 3u);
    EXPECT_EQ(window->choice->GetString(2), "z");
}

TEST_F(OptionWindowTest, EnableItemsChangesEveryFoundControlThenThrowsOnce)
{
    // The missing id stands between two existing ones. That the text control behind it is disabled
    // as well shows that the error is thrown after the whole list was handled.
    ExpectItemNotFound([&] { window->EnableItems({ChoiceId, MissingId, TextId}, false); });
    EXPECT_FALSE(window->choice->IsEnabled());
    EXPECT_FALSE(window->text->IsEnabled());
    window->EnableItems({ChoiceId, TextId}, true);
    EXPECT_TRUE(window->choice->IsEnabled());
    EXPECT_TRUE(window->text->IsEnabled());
}

TEST_F(OptionWindowTest, ADisabledSwatchKeepsItsColourUntilEnabled)
{
    EXPECT_EQ(window->swatch->GetBackgroundColour(), *wxRED);
    window->EnableItems({SwatchId}, false);
    // A disabled swatch takes on its parent's background, so its own colour is out of sight.
    EXPECT_EQ(window->swatch->GetBackgroundColour(), window->GetBackgroundColour());
    // A colour set while disabled is remembered but not painted: GetColour gives green at once,
    // the background only after enabling.
    window->SetColour(SwatchId, *wxGREEN);
    EXPECT_NE(window->swatch->GetBackgroundColour(), *wxGREEN);
    EXPECT_EQ(window->swatch->GetColour(), *wxGREEN);
    window->EnableItems({SwatchId}, true);
    EXPECT_EQ(window->swatch->GetBackgroundColour(), *wxGREEN);

    // The parent here is the box, given a colour of its own to tell it from the window's. The
    // swatch is disabled directly, so the rule must hold without EnableItems.
    window->box->SetBackgroundColour(wxColour(10, 20, 30));
    window->boxSwatch->Enable(false);
    EXPECT_EQ(window->boxSwatch->GetBackgroundColour(), wxColour(10, 20, 30));
}

} // namespace
