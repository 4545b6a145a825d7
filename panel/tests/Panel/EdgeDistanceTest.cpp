// The holes too close to the outline's edge: the web between the hole's wall
// and the edge against the panel's thickness (at least 1 mm), the corner
// radii followed, group members included, the outline's shape and the
// panel as it is after a move.
#include "EditingPanel.h"

#include "Panel/EdgeDistance.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementMessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

struct EdgeDistance : PanelTest::EditingPanel {
    // The ids the messages name, in order.
    std::vector<std::uint32_t> Named()
    {
        std::vector<std::uint32_t> ids;
        for (const ElementMessage& message : EdgeDistanceMessages(*panel)) {
            EXPECT_EQ(message.GetSeverity(), MessageSeverity::Warning);
            EXPECT_TRUE(message.text.StartsWith("Warnung: Die Bohrung liegt zu nah am Rand der Frontplatte.") ||
                        message.text == wxString::FromUTF8("Warnung: Die Bohrung liegt außerhalb der Frontplatte."))
                << message.text;
            ids.insert(ids.end(), message.elementIds.begin(), message.elementIds.end());
        }
        return ids;
    }
};

TEST_F(EdgeDistance, TheWebMustBeAsThickAsThePanel)
{
    // The fixture's panel (100 x 50 mm, 2 mm thick, holes of 3 mm well
    // inside) has none.
    EXPECT_TRUE(Named().empty());
    const struct {
        std::int32_t x, y, diameter, thickness, corner;
        bool close;
    } cases[] = {
        {50000, 4000, 6500, 2000, 0, true},    // 0.75 mm to the lower edge
        {50000, 3500, 3000, 2000, 0, false},   // exactly 2 mm
        {50000, 3400, 3000, 2000, 0, true},    // 1.9 mm
        {98000, 25000, 3000, 2000, 0, true},   // 0.5 mm to the right edge
        {50000, 47000, 3000, 2000, 0, true},   // 1.5 mm to the upper edge: too little at 2 mm ...
        {50000, 47000, 3000, 500, 0, false},   // ... enough at 0.5 mm, whose web is 1 mm ...
        {50000, 47800, 3000, 500, 0, true},    // ... but 0.7 mm is not
        {50000, 6000, 3000, 5000, 0, true},    // 4.5 mm on a 5 mm panel
        {4000, 4000, 3000, 2000, 0, false},    // 2.5 mm from both edges of a sharp corner
        {4000, 4000, 3000, 2000, 10000, true}, // but only 0.01 mm from a rounded one
        {-5000, 25000, 3000, 2000, 0, true},   // beside the panel
    };
    for (const auto& c : cases) {
        outline->SetThickness(c.thickness);
        outline->SetCornerR(c.corner);
        Element* hole = panel->AppendElement(MakeHole(c.x, c.y, c.diameter));
        panel->MakeIdsUnique(*hole);
        EXPECT_EQ(Named(), c.close ? std::vector<std::uint32_t>{hole->GetId()} : std::vector<std::uint32_t>{})
            << c.x << ", " << c.y << " diameter " << c.diameter << " thickness " << c.thickness;
        panel->UnlinkElement(hole);
    }
}

TEST_F(EdgeDistance, AHoleThatMissesThePanelLiesOutsideIt)
{
    const std::string close = "Warnung: Die Bohrung liegt zu nah am Rand der Frontplatte. \nDer Steg zum Rand "
                              "sollte mindestens 2.0 mm breit sein.";
    const std::string outside = "Warnung: Die Bohrung liegt außerhalb der Frontplatte.";
    const struct {
        std::int32_t x, y;
        const std::string& text;
    } cases[] = {
        {3000000, 3000000, outside}, // 3 m away, as pasted far off
        {-5000, 25000, outside},     // beside the left edge
        {50000, 51600, outside},     // just above, its wall 0.1 mm off the edge
        {50000, 51400, close},       // its wall 0.1 mm across the edge
        {-1000, 25000, close},       // its centre outside, its wall inside
    };
    for (const auto& c : cases) {
        Element* hole = panel->AppendElement(MakeHole(c.x, c.y, 3000));
        panel->MakeIdsUnique(*hole);
        const MessageList messages = EdgeDistanceMessages(*panel);
        ASSERT_EQ(messages.size(), 1u) << c.x << ", " << c.y;
        EXPECT_EQ(messages.front().elementIds, std::vector<std::uint32_t>{hole->GetId()});
        EXPECT_EQ(messages.front().text.utf8_string(), c.text) << c.x << ", " << c.y;
        panel->UnlinkElement(hole);
    }
}

TEST_F(EdgeDistance, GroupMembersAreCheckedAndAMoveTakesTheWarningAway)
{
    auto* member = group->GetAllMembers(false).front();
    member->SetPosition({60000, 1000});
    EXPECT_EQ(Named(), std::vector<std::uint32_t>{member->GetId()});
    member->SetPosition({60000, 30000});
    EXPECT_TRUE(Named().empty());

    Element* close = panel->AppendElement(MakeHole(50000, 2000));
    panel->MakeIdsUnique(*close);
    EXPECT_EQ(Named(), std::vector<std::uint32_t>{close->GetId()});
    panel->ClearSelection(0);
    panel->SelectElement(close, false, true, false);
    panel->MoveSelection({50000, 25000}, false, true);
    EXPECT_TRUE(Named().empty());
}

TEST_F(EdgeDistance, OnlyRectangularOutlinesAreMeasured)
{
    panel->AppendElement(MakeHole(50000, 1000));
    outline->SetBorderShape(BorderShape::Ellipse);
    EXPECT_TRUE(Named().empty());
}

} // namespace
