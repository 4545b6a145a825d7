// The edge machining on the elements that really carry it: when it is
// active, its checks against the owner and the panel, its properties through
// the owner and its record behind the owner's.
#include "CheckedElement.h"

#include "IO/ToolTable.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Halvorn::PWCore;

namespace {

// Depths are in micrometres, like the panel thickness. Zero for all four values switches the
// machining off again, which the record test relies on.
void SetSides(Bevel& bevel, std::int32_t frontShape, std::int32_t frontDepth, std::int32_t backShape,
              std::int32_t backDepth)
{
    bevel.SetFrontShape(frontShape);
    bevel.SetFrontDepth(frontDepth);
    bevel.SetBackShape(backShape);
    bevel.SetBackDepth(backDepth);
}

// The numbers of the edge machining's messages among the owner's.
std::vector<std::uint32_t> BevelNumbers(const MessageList& messages)
{
    // A message points at its entry in the table of its kind, so the address tells whose message
    // it is and the distance from the table's start is its number. Messages of the owner itself
    // fall outside the range and are left out; the order of the rest is kept.
    const MessageDefs& table = BevelMessageDefs();
    std::vector<std::uint32_t> numbers;
    for (const ElementMessage& message : messages)
        if (message.def >= table.data() && message.def < table.data() + table.size())
            numbers.push_back(static_cast<std::uint32_t>(message.def - table.data()));
    return numbers;
}

TEST(BevelOnOwners, ChecksAgainstTheOwnersDepthAndThePanel)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Element>(std::shared_ptr<Platte>)> make;
        std::int32_t thickness;
        std::int32_t frontShape, frontDepth, backShape, backDepth;
        std::vector<std::uint32_t> messages;
        // Whether the owner offers the back shape when only editable properties are asked for.
        bool backShapeEditable;
    };
    const auto throughHole = [](std::shared_ptr<Platte> panel) { return std::make_unique<Hole>(panel); };
    const auto pocket = [](std::shared_ptr<Platte> panel) {
        auto made = std::make_unique<Plane>(panel);
        made->SetPocketDepth(2000);
        return made;
    };
    const auto countersunk = [](std::shared_ptr<Platte> panel) {
        auto made = std::make_unique<Hole>(panel);
        made->SetCountersunk(1);
        return made;
    };
    // The sides share the depth: 1500 + 2000 = 3500 fits into 4000, while 1500 + 2600 = 4100 does
    // not and gives message 8. A front of 4500 gives 6 although the panel is 6000 thick. For the
    // pocket its own 2000 counts, not the panel's 3000, so a front of 2500 gives both.
    const Case cases[] = {
        {"through hole", throughHole, 4000, 45, 1500, 45, 2000, {}, true},
        {"through hole, sides overlap", throughHole, 4000, 45, 1500, 45, 2600, {8}, true},
        {"through hole, 6 mm, front beyond 4 mm", throughHole, 6000, 45, 4500, 0, 0, {6}, true},
        {"pocket of 2 mm in 3 mm", pocket, 3000, 45, 2500, 0, 0, {6, 8}, false},
        {"countersunk hole carries none", countersunk, 4000, 45, 9000, 45, 9000, {}, false},
    };
    for (const Case& c : cases) {
        const auto panel = PanelTest::MakePanel();
        // The thickness is set before the owner is made and updated, so that the owner never works
        // with another depth.
        panel->SetDefaultThickness(c.thickness);
        const std::unique_ptr<Element> owner = c.make(panel);
        owner->Update();
        SetSides(*owner->GetBevel(), c.frontShape, c.frontDepth, c.backShape, c.backDepth);
        const MessageList messages = owner->Validate(ToolTable(), true, false);
        EXPECT_EQ(BevelNumbers(messages), c.messages) << c.name;
        // This runs over all messages, not only the filtered ones: those of the edge machining
        // must name the owner's id and nothing else.
        for (const ElementMessage& message : messages)
            EXPECT_EQ(message.elementIds, (std::vector<std::uint32_t>{owner->GetId()})) << c.name;
        EXPECT_EQ(owner->GetProperty("Bevel/RevShape", false).has_value(), c.backShapeEditable) << c.name;
    }
}

TEST(BevelOnOwners, RecordFollowsTheOwnerOnlyWhileActive)
{
    const auto panel = PanelTest::MakePanel();
    // Shape 0 keeps a depth of 700, which shows that a depth alone does not make the machining
    // active.
    for (const std::int32_t shape : {0, 30}) {
        Hole hole(panel);
        SetSides(*hole.GetBevel(), shape, 700, 0, 0);
        hole.Update();
        // An active machining adds its own record and 6 bytes more; without them the size must
        // equal that of the same hole with all sides at zero.
        const std::uint32_t plain = hole.GetSaveSize(0) - (shape != 0 ? 6 + Bevel::SaveSize : 0);
        SetSides(*hole.GetBevel(), 0, 0, 0, 0);
        EXPECT_EQ(hole.GetSaveSize(0), plain) << shape;
        // The sides were cleared for the size comparison and must be set again before the hole is
        // written.
        SetSides(*hole.GetBevel(), shape, 700, 0, 0);

        const std::vector<std::uint8_t> image = WriteElementsToMemory({&hole}, *panel, 0);
        TCodeRead reader(image.data(), image.size());
        // The reader moves forward through the image, so the panel's part has to be consumed
        // before the element can be read.
        reader.ReadPanelInfo(nullptr);
        const std::unique_ptr<Element> read = ReadElement(reader, panel, 0);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->HasActiveBevel(), shape != 0);
        EXPECT_EQ(read->GetBevel()->GetFrontShape(), shape);
        // The 700 of an inactive machining is not written, so the element read back has depth 0.
        EXPECT_EQ(read->GetBevel()->GetFrontDepth(), shape != 0 ? 700 : 0);
        EXPECT_EQ(read->GetBevel()->GetOwner(), read.get());
    }
}

// Without owner, or once the panel is gone, nothing says how deep the owner
// goes: the edge machining checks nothing and offers neither the back shape
// nor the outer-contour switch.
TEST(BevelOnOwners, UnsettledWithoutOwnerOrPanel)
{
    auto panel = PanelTest::MakePanel();
    panel->SetDefaultThickness(2000);
    Hole hole(panel);
    SetSides(*hole.GetBevel(), 45, 9000, 45, 9000);
    Bevel loose(panel, nullptr, nullptr);
    SetSides(loose, 45, 9000, 45, 9000);
    // While the panel lives, the same values do give messages. Without this check the empty lists
    // below would prove nothing.
    ASSERT_FALSE(BevelNumbers(hole.Validate(ToolTable(), true, false)).empty());
    // This drops the test's own reference; the expectations hold only if neither the hole nor the
    // machining keeps the panel alive.
    panel.reset();
    for (Bevel* bevel : {hole.GetBevel(), &loose}) {
        EXPECT_TRUE(bevel->Validate(ToolTable(), true, false).empty());
        EXPECT_FALSE(bevel->GetProperty("Bevel/RevShape", false).has_value());
        // Asked with true, a property that cannot be edited is still returned, marked read-only;
        // asked with false it is missing altogether.
        EXPECT_TRUE(bevel->GetProperty("Bevel/RevShape", true)->readOnly);
        EXPECT_TRUE(bevel->GetProperty("Bevel/OuterContourOnly", true)->readOnly);
        EXPECT_TRUE(bevel->GetProperty("Bevel/FrontShape", false).has_value());
    }
}

} // namespace
