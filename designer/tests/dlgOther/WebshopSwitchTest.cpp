// The web-shop switch: the model's choices and their invariants, the view's
// boxes following the model, the clicks on the boxes, and the two links
// (the shop's entry page with the token; the order help).
#include "dlgOther/Orders/Change2ShopModel.h"
#include "dlgOther/Orders/Change2ShopView.h"

#include "Support/ModalRuns.h"
#include "Support/StoreDialogHost.h"
#include "UserInput.h"

#include "Other/GlobalSettings.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

namespace {

using Halvorn::PWGui::Change2ShopView;

struct State {
    bool useWebshop, askAgain, askAgainEnabled;
    friend bool operator==(const State&, const State&) = default;
};

State StateOf(const Change2ShopModel& model)
{
    return {model.GetUseWebshop(), model.GetAskAgain(), model.GetAskAgainEnabled()};
}

TEST(WebshopSwitchModel, TheChoicesKeepTheirInvariants)
{
    // Each step: 'W'/'w' web shop on/off, 'A'/'a' ask again on/off.
    struct Case {
        const char* steps;
        State after;
    } const cases[] = {
        {"", {false, false, true}},   {"W", {true, false, false}},   {"Ww", {false, false, true}},
        {"A", {false, true, true}},   {"AW", {true, false, false}},  {"WA", {false, true, false}},
        {"Aa", {false, false, true}}, {"AWw", {false, false, true}},
    };
    for (const Case& c : cases) {
        Change2ShopModel model(nullptr);
        int updates = 0;
        model.notifier.Subscribe("update", [&] { ++updates; });
        for (const char* step = c.steps; *step != '\0'; ++step) {
            if (*step == 'W' || *step == 'w')
                model.SetUseWebshop(*step == 'W');
            else
                model.SetAskAgain(*step == 'A');
        }
        EXPECT_EQ(StateOf(model), c.after) << c.steps;
        EXPECT_EQ(updates, static_cast<int>(std::string(c.steps).size())) << c.steps;
    }
}

// Clicks a box as the user does: its value toggled and its event sent.
void Click(wxCheckBox& box)
{
    box.SetValue(!box.GetValue());
    wxCommandEvent clicked(wxEVT_CHECKBOX, box.GetId());
    clicked.SetInt(box.GetValue() ? 1 : 0);
    clicked.SetEventObject(&box);
    box.GetEventHandler()->ProcessEvent(clicked);
}

TEST(WebshopSwitchView, TheBoxesFollowTheModelAndTheShopLinkCarriesTheToken)
{
    TestSupport::StoreDialogHost host(nullptr);
    std::vector<std::string> opened;
    host.SetAddressOpener([&](const wxString& address) { opened.push_back(address.utf8_string()); });
    // The program's record, another than the test program's.
    GlobalSettingsRecord settings = PanelTest::TestSettings();
    settings.ShopURL = "shop.example.com/login?t=%s&x=100%";

    Change2ShopModel model(nullptr);
    std::vector<State> shown;
    int code = 0;
    {
        TestSupport::ModalRuns runs([&](wxDialog& dialog) {
            auto& view = dynamic_cast<Change2ShopView&>(dialog);
            const auto look = [&] {
                shown.push_back({view.GetUseWebshopBox()->GetValue(), view.GetAskAgainBox()->GetValue(),
                                 view.GetAskAgainBox()->IsEnabled()});
            };
            look();
            Click(*view.GetUseWebshopBox());
            look();
            Click(*view.GetUseWebshopBox());
            look();
            Click(*view.GetAskAgainBox());
            look();
            wxMouseEvent down(wxEVT_LEFT_DOWN);
            down.SetEventObject(view.GetShopLink());
            view.GetShopLink()->GetEventHandler()->ProcessEvent(down);
            std::filesystem::create_directories(PW_SCREENSHOT_DIR);
            TestSupport::SaveWindowPicture(&view, std::string(PW_SCREENSHOT_DIR) + "/webshop-switch.png");
            EXPECT_TRUE(view.IsModal()) << "a link leaves the dialog open";
            view.Close(false);
        });
        Change2ShopView view(host, nullptr, &model, settings);
        EXPECT_EQ(view.GetId(), 10000);
        EXPECT_EQ(view.GetShopLink()->GetForegroundColour(), *wxBLUE);
        EXPECT_EQ(view.GetShopLink()->GetLabel().Left(1), " ");
        code = view.ShowModal();
    }
    EXPECT_EQ(code, wxID_CANCEL);
    EXPECT_EQ(shown, (std::vector<State>{
                         {false, false, true}, {true, false, false}, {false, false, true}, {false, true, true}}));
    EXPECT_EQ(StateOf(model), (State{false, true, true}));
    // The setting is no format: only the first "%s" takes the (empty) token.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://shop.example.com/login?t=&x=100%"}));
    // The view has gone: the model's notifications reach nobody.
    model.SetUseWebshop(true);
}

TEST(WebshopSwitchView, EnterClosesTheQuestionWithTheDefaultAndItsButtonShowsWhole)
{
    TestSupport::StoreDialogHost host(nullptr);
    Change2ShopModel model(nullptr);
    Change2ShopView view(host, nullptr, &model, PanelTest::TestSettings());
    view.Show();
    for (int i = 0; i < 20; ++i) {
        TestSupport::Settle();
        wxMilliSleep(10);
    }
    auto* close = dynamic_cast<wxButton*>(view.FindWindow(wxID_CANCEL));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetLabel(), wxString::FromUTF8("Schließen"));
    // The button is as large as it wants to be, inside the window, below
    // the last box.
    const wxSize best = close->GetBestSize();
    EXPECT_GE(close->GetSize().y, best.y);
    EXPECT_GE(close->GetSize().x, best.x);
    EXPECT_TRUE(wxRect(view.GetClientSize()).Contains(close->GetRect())) << "the button is cut";
    EXPECT_GE(close->GetPosition().y, view.GetAskAgainBox()->GetRect().GetBottom());
    EXPECT_TRUE(TestSupport::SaveWindowPicture(&view, std::string(PW_SCREENSHOT_DIR) + "/webshop-question.png"));
    // Enter where the question opened, on the web-shop box, and on the
    // ask-again box: the question closes, both choices off.
    for (wxCheckBox* box : {view.GetUseWebshopBox(), view.GetAskAgainBox()}) {
        view.Show();
        TestSupport::Settle();
        TestSupport::PressKey(box, GDK_KEY_Return);
        EXPECT_FALSE(view.IsShown());
        EXPECT_EQ(StateOf(model), (State{false, false, true}));
    }
}

} // namespace
