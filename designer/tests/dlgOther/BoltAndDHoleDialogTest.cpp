// The bolt and D-hole dialogs on real elements: what their tables show and
// hide as the user changes the shape or the system, and a bolt the
// catalogue lacks, whose preview says so instead of failing.
#include "dlgOther/Elements/EditBoltDlg.h"
#include "dlgOther/Elements/EditDHoleDlg.h"
#include "dlgOther/Elements/PreviewPanel.h"

#include "BoltCatalogue.h"
#include "Panel/Elements/Bolt.h"
#include "Panel/Elements/BoltList.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Model/ElementFlags.h"
#include "Support/ElementDialogSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/radiobox.h>

namespace Bd = BoltDialogId;
namespace Dh = DHoleDialogId;
namespace Id = ElementDialogId;

namespace {

// First among the fixture's bases: the dialog makes an element of its type
// as it is made.
struct BoltCatalogue {
    BoltCatalogue() { TestSupport::ProvideBoltCatalogue(); }
};

template <class Dialog, class Kind>
struct ElementDialog : BoltCatalogue, testing::Test, TestSupport::HolePanel {
    ElementDialog() : dialog(host, nullptr, 10058, "dialog", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
    {
        host.panel = panel;
        auto made = std::make_unique<Kind>(panel);
        made->SetPosition({50000, 25000});
        made->Update();
        element = static_cast<Kind*>(panel->AppendElement(std::move(made)));
    }
    ~ElementDialog() override { dialog.Destroy(); }
    void Open()
    {
        dialog.SetElement(element);
        dialog.TransferDataToWindow();
    }
    bool Shown(int id) { return dialog.FindWindow(id)->IsShown(); }
    bool Enabled(int id) { return dialog.FindWindow(id)->IsEnabled(); }

    TestSupport::TestDialogHost host;
    Dialog dialog;
    Kind* element = nullptr;
};

using DHoleDialog = ElementDialog<hvnEditDHoleDlg, Halvorn::PWCore::DHole>;
using BoltDialog = ElementDialog<hvnEditBoltDlg, Halvorn::PWCore::Bolt>;

// Clicks the radio button, as the user does.
void Click(wxWindow& dialog, int id, int index)
{
    auto& radios = TestSupport::ControlOf<wxRadioBox>(dialog, id);
    radios.SetSelection(index);
    TestSupport::SendFrom(radios, wxEVT_RADIOBOX, index);
}

} // namespace

TEST_F(DHoleDialog, FourFlatsShowTheHeightRow)
{
    Open();
    EXPECT_EQ(dialog.GetHelpTopic(), "plw_Elements_Milling_DHole");
    Click(dialog, Dh::Shape, 2);
    EXPECT_EQ(dialog.GetWorkElement()->GetProperty("Shape", true)->GetInt(), 3);
    for (int id : {Dh::Height, Dh::HeightLabel, Dh::HeightUnit})
        EXPECT_TRUE(Shown(id)) << id;
    const int messageHeight = dialog.FindWindow(Id::MessageLine)->GetSize().GetHeight();
    Click(dialog, Dh::Shape, 1);
    EXPECT_EQ(dialog.GetWorkElement()->GetProperty("Shape", true)->GetInt(), 1);
    for (int id : {Dh::Height, Dh::HeightLabel, Dh::HeightUnit})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_EQ(dialog.FindWindow(Id::MessageLine)->GetSize().GetHeight(), messageHeight);
}

TEST_F(DHoleDialog, TheToolFollowsTheAutomaticChoice)
{
    Open();
    TestSupport::Tick(dialog, Id::AutoTool, true);
    EXPECT_FALSE(Enabled(Id::Tool));
    TestSupport::Tick(dialog, Id::AutoTool, false);
    EXPECT_TRUE(Enabled(Id::Tool));
    EXPECT_FALSE(Shown(Dh::MillAfterwards)) << "the material has no coating";
}

TEST_F(BoltDialog, APressInSystemHidesTheDepthOffsetRow)
{
    Open();
    EXPECT_EQ(dialog.GetHelpTopic(), "plw_Elements_Special_StudsStandoff");
    auto& systems = TestSupport::ControlOf<wxComboBox>(dialog, Bd::System);
    ASSERT_EQ(systems.GetCount(), 2u) << "threaded studs come in both systems";
    std::set<bool> seen;
    for (unsigned index = 0; index < systems.GetCount(); ++index) {
        TestSupport::Choose(dialog, Bd::System, static_cast<int>(index));
        const auto& work = dynamic_cast<const Halvorn::PWCore::Bolt&>(*dialog.GetWorkElement());
        const bool pif =
            Halvorn::PWCore::GetBoltList(work.GetProgramSettings()).TypesById().at(work.GetTypeId()).System == "PIF";
        for (int id : {Bd::DepthOffsetLabel, Bd::DepthOffset, Id::Unit})
            EXPECT_EQ(Shown(id), !pif) << id << " " << work.GetTypeId();
        seen.insert(pif);
    }
    EXPECT_EQ(seen.size(), 2u) << "both systems were chosen";
}

TEST_F(BoltDialog, ABoltTheCatalogueLacksIsNamedInThePreview)
{
    Open();
    element->SetBoltId("XX99");
    dialog.SetElement(element);
    wxBitmap bitmap(200, 200, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    EXPECT_NO_THROW(dialog.DrawPreview(dc));
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    bool ink = false;
    for (int y = 0; y < 30 && !ink; ++y)
        for (int x = 0; x < 200 && !ink; ++x)
            ink = image.GetRed(x, y) < 128;
    EXPECT_TRUE(ink) << "the message is written";
}

// A new bolt lies on the reverse side; the check box moves it to the front.
// On the front side the bolt stands up from the panel's section along the
// lower edge; on the reverse side the picture is turned over: the section
// along the upper edge, the bolt hanging from it down to the lower margin.
TEST_F(BoltDialog, TheSideViewIsTurnedOverOnTheReverseSide)
{
    Open();
    ASSERT_TRUE(dialog.GetWorkElement()->GetFlags() & Halvorn::PWCore::ElementFlags::ReverseSide);
    std::filesystem::create_directories(PW_SCREENSHOT_DIR);
    const struct {
        bool reverse;
        const char* picture;
    } cases[] = {{false, "dialog-bolt.png"}, {true, "dialog-bolt-reverse.png"}};
    for (const auto& c : cases) {
        TestSupport::Tick(dialog, Bd::ReverseSide, c.reverse);
        ASSERT_EQ((dialog.GetWorkElement()->GetFlags() & Halvorn::PWCore::ElementFlags::ReverseSide) != 0, c.reverse);
        const wxSize size = dialog.FindWindow(Id::Preview)->GetClientSize();
        wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dialog.DrawPreview(dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        image.SaveFile(wxString::FromUTF8(std::string(PW_SCREENSHOT_DIR) + "/" + c.picture), wxBITMAP_TYPE_PNG);
        const int w = image.GetWidth();
        const int h = image.GetHeight();
        const auto inkIn = [&](int y) {
            int dark = 0;
            for (int x = 0; x < w; ++x)
                dark += image.GetRed(x, y) < 128 ? 1 : 0;
            return dark;
        };
        // The section's edges are the only lines across the whole width.
        std::vector<int> edges;
        for (int y = 0; y < h; ++y)
            if (inkIn(y) > w * 9 / 10)
                edges.push_back(y);
        ASSERT_FALSE(edges.empty()) << c.picture;
        for (int y : edges)
            EXPECT_EQ(y < h / 2, c.reverse) << c.picture << " row " << y;
        // The bolt's end reaches the margin on the far side of the section.
        bool far = false;
        for (int y = 0; y < 30 && !far; ++y)
            far = inkIn(c.reverse ? h - 1 - y : y) > 0;
        EXPECT_TRUE(far) << c.picture;
    }
}
