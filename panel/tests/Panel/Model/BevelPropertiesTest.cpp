// The edge machining's properties, settings and validation against its
// owner and panel.
#include "CheckedElement.h"

#include "IO/ToolTable.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementProperties.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
using PanelTest::CheckedElement;
using PanelTest::MakePanel;
using PanelTest::RectangleSurface;

namespace {

// Messages are compared as their numbers in BevelMessageDefs and as a whole vector, so an expected
// {6, 8} also fixes the order in which they are told.
std::vector<std::uint32_t> Numbers(const MessageList& messages)
{
    return PanelTest::MessageNumbers(messages, BevelMessageDefs());
}

TEST(BevelValidation, DepthsAgainstOwnerAndPanel)
{
    // Lengths are in thousandths of a millimetre. On the 4000 panel the sides 1500 + 2000 = 3500
    // fit, while 1500 + 2600 = 4100 meet and give 8. An outline of 3000 keeps 3000 - 2500 = 500
    // and gives 9, but exactly 600 left is accepted. 4001 is one step past the 4 mm limit. One
    // depth can break two rules, as 2500 does in a pocket 2000 deep.
    struct Case {
        const char* name;
        std::int32_t ownerType;
        std::int32_t ownerDepth;
        std::int32_t thickness;
        std::int32_t frontShape, frontDepth, backShape, backDepth;
        std::vector<std::uint32_t> messages;
    } const cases[] = {
        {"through hole, 4 mm", 3, -1, 4000, 45, 1500, 45, 2000, {}},
        {"through hole, sides overlap", 3, -1, 4000, 45, 1500, 45, 2600, {8}},
        {"front beyond 4 mm", 3, -1, 6000, 45, 4500, 0, 0, {6}},
        {"30 degrees beyond 2 mm", 3, -1, 6000, 30, 2500, 0, 0, {6}},
        {"back beyond 4 mm", 3, -1, 6000, 0, 0, 60, 4001, {7}},
        {"outline keeps less than 0.6 mm", 2, 0, 3000, 45, 1500, 45, 1000, {9}},
        {"outline keeps 0.6 mm", 2, 0, 3000, 45, 1500, 45, 900, {}},
        {"pocket of 2 mm", 5, 2000, 3000, 45, 2500, 0, 0, {6, 8}},
    };
    for (const Case& c : cases) {
        const auto panel = MakePanel();
        panel->SetDefaultThickness(c.thickness);
        // AppendElement takes the ownership and hands back the element it was given, so the cast
        // holds only because a CheckedElement was made here. The reference lives as long as the
        // panel does.
        auto& owner = static_cast<CheckedElement&>(
            *panel->AppendElement(std::make_unique<CheckedElement>(std::weak_ptr<Platte>(), c.ownerType)));
        owner.depth = c.ownerDepth;
        Bevel& bevel = *owner.GetBevel();
        bevel.SetFrontShape(c.frontShape);
        bevel.SetFrontDepth(c.frontDepth);
        bevel.SetBackShape(c.backShape);
        bevel.SetBackDepth(c.backDepth);
        const MessageList messages = owner.Validate(ToolTable(), true, false);
        EXPECT_EQ(Numbers(messages), c.messages) << c.name;
        for (const ElementMessage& message : messages) {
            // The messages carry the id of the owner, which is the element in the panel's list,
            // not an id of the edge machining. They hold the panel weakly, hence the lock.
            EXPECT_EQ(message.elementIds, (std::vector<std::uint32_t>{owner.GetId()})) << c.name;
            EXPECT_EQ(message.panel.lock(), panel);
        }
        // The owner must also keep the result, so that it can be asked for after the validation
        // without running it again.
        EXPECT_EQ(Numbers(owner.GetMessages(1)), c.messages) << c.name;
    }
}

TEST(BevelValidation, InactiveOrWithoutOwnerNothingIsChecked)
{
    const auto panel = MakePanel();
    CheckedElement owner(panel);
    // The shape stays 0, which means no machining, so even a depth of 9000 is not held against the
    // 4 mm limit.
    owner.GetBevel()->SetFrontDepth(9000);
    EXPECT_TRUE(owner.Validate(ToolTable(), true, false).empty());
    // Here the side is active with shape 45, but there is no owner whose depth and kind could be
    // checked against.
    Bevel loose(panel, nullptr, nullptr);
    loose.SetFrontShape(45);
    loose.SetFrontDepth(9000);
    EXPECT_TRUE(loose.Validate(ToolTable(), true, false).empty());
}

TEST(BevelProperties, ShapeChoiceAndItsDefaultDepth)
{
    // The labels belong to the class and not to one edge machining, so they are reset before their
    // text is compared.
    Bevel::ResetShapeChoiceLabels();
    CheckedElement owner(MakePanel());
    PropertyInfo shape = *owner.GetProperty("Bevel/FrontShape", false);
    EXPECT_EQ(shape.kind, PropertyKind::ValueChoice);
    EXPECT_EQ(shape.values, (std::vector<std::int32_t>{0, 30, 45, 60, 110, 115, 120, 125, 130}));
    // Nine values need nine labels, which are parted by eight line breaks with none after the
    // last. Label and value go together by their place, so 0 has the first label.
    EXPECT_EQ(shape.unitOrLabels.Freq('\n'), 8);
    EXPECT_TRUE(shape.unitOrLabels.StartsWith(L"Keine Bearbeitung\nFase 30°\n"));
    EXPECT_EQ(shape.GetText(true), "Keine Bearbeitung");

    // Choosing a shape through the property also fills in a depth when the side has none: 0
    // becomes 1000. A depth that is already there survives the change of chamfer, so the 700 stays
    // when 45 turns into 60.
    shape.SetInt(45);
    owner.SetProperty(shape);
    Bevel& bevel = *owner.GetBevel();
    EXPECT_EQ(bevel.GetFrontShape(), 45);
    EXPECT_EQ(bevel.GetFrontDepth(), 1000);
    bevel.SetFrontDepth(700);
    owner.SetPropertyInt("Bevel/FrontShape", 60);
    EXPECT_EQ(bevel.GetFrontDepth(), 700);

    // The default depth depends on the unit system: with 1 it is 1270 in place of 1000. The back
    // side still had no depth, so it takes the default. The owner finds the key although it is
    // written in capitals.
    bevel.SetUnitSystem(1);
    owner.SetPropertyInt("BEVEL/REVSHAPE", 30);
    EXPECT_EQ(bevel.GetBackDepth(), 1270);
    // The edge machining itself compares its keys exactly.
    bevel.SetProperty(PropertyInfo("bevel/revdepth", PropertyKind::LengthValue, 5, "0", ""));
    EXPECT_EQ(bevel.GetBackDepth(), 1270);

    // A rounding: its radius is its depth, which is then read-only.
    owner.SetPropertyInt("Bevel/FrontShape", 120);
    // Unlike the chamfer of 60, which kept the 700, the rounding brings its own depth. Code 120
    // gives 2000, and the edge made from it is a circular one with that same radius.
    owner.Update();
    EXPECT_EQ(bevel.GetFrontDepth(), 2000);
    const EdgeKind edge = bevel.GetFrontEdge();
    ASSERT_TRUE(edge.GetIf<CircularEdge>());
    EXPECT_EQ(edge.GetIf<CircularEdge>()->radius, 2000.0);
    // With false as second argument a read-only property is not returned at all; with true it
    // comes back and is marked read-only. The same call therefore serves as the test for editable
    // further down.
    EXPECT_FALSE(owner.GetProperty("Bevel/FrontDepth", false));
    EXPECT_TRUE(owner.GetProperty("Bevel/FrontDepth", true)->readOnly);

    // A depth typed without unit while the unit is not set yet: millimetres.
    CheckedElement fresh(MakePanel());
    fresh.SetPropertyInt("Bevel/FrontShape", 45);
    ASSERT_EQ(fresh.GetBevel()->GetUnitSystem(), -1);
    fresh.SetPropertyText("Bevel/FrontDepth", "2");
    EXPECT_EQ(fresh.GetBevel()->GetFrontDepth(), 2000);

    // No machining has no depth, whatever the side had: the dialog shows
    // 0 and a later chamfer starts from the default again.
    owner.SetPropertyInt("Bevel/FrontShape", 0);
    EXPECT_EQ(bevel.GetFrontDepth(), 0);
    owner.SetPropertyInt("BEVEL/REVSHAPE", 0);
    EXPECT_EQ(bevel.GetBackDepth(), 0);
    owner.SetPropertyInt("BEVEL/REVSHAPE", 45);
    // Again 1270 and not 1000, because this edge machining still has the unit system 1 set above.
    EXPECT_EQ(bevel.GetBackDepth(), 1270);

    // A code that is not offered selects nothing.
    bevel.SetBackShape(50);
    // 50 is not among the nine values of the choice, so the property shows -1 as its value and an
    // empty text in place of a label.
    EXPECT_EQ(owner.GetProperty("Bevel/RevShape", true)->value, -1);
    EXPECT_EQ(GetPropertyText(owner, "Bevel/RevShape", true), "");
}

TEST(BevelProperties, ReadOnlyRulesOfTheOwner)
{
    // The back side is closed to a pocket (type 5) and open to the other types here. The choice of
    // the outer contour only needs an inner contour to leave out: shape 16 of the pocket, or a
    // free contour (type 13) with a hole. A hole alone is not enough, as the rectangular cut-out
    // shows.
    struct Case {
        const char* name;
        std::int32_t type;
        std::int32_t depth;
        std::int32_t shape;
        bool withHole;
        bool backEditable;
        bool outerEditable;
    } const cases[] = {
        {"through hole", 3, -1, 0, false, true, false},
        {"pocket", 5, 2000, 1, false, false, false},
        {"pocket with island", 5, 2000, 16, false, false, true},
        {"rectangular cut-out", 4, -1, 0, true, true, false},
        {"outline", 2, 0, 0, false, true, false},
        {"free contour with hole", 13, -1, 0, true, true, true},
        {"free contour", 13, -1, 0, false, true, false},
    };
    for (const Case& c : cases) {
        const auto panel = MakePanel();
        CheckedElement owner(panel, c.type);
        owner.depth = c.depth;
        owner.shape = c.shape;
        // A square of 9 by 9 with one inner square from 1 to 2, which is the least surface that
        // has a hole.
        if (c.withHole)
            owner.surfaces = {Halvorn::CompositeSurface(
                Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({0, 0}, {9, 9}))),
                {Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({1, 1}, {2, 2})))})};
        EXPECT_EQ(owner.GetProperty("Bevel/RevShape", false).has_value(), c.backEditable) << c.name;
        EXPECT_EQ(owner.GetProperty("Bevel/OuterContourOnly", false).has_value(), c.outerEditable) << c.name;
    }
}

TEST(BevelProperties, KeysSettingsAndRollback)
{
    // The argument makes no difference to the list for this owner: both calls give the five keys
    // and the closing "*" in this order.
    const std::vector<wxString> keys = {"Bevel/FrontShape", "Bevel/FrontDepth",       "Bevel/RevShape",
                                        "Bevel/RevDepth",   "Bevel/OuterContourOnly", "*"};
    const auto panel = MakePanel();
    panel->SetDefaultThickness(3000);
    auto& owner = static_cast<CheckedElement&>(*panel->AppendElement(std::make_unique<CheckedElement>()));
    Bevel& first = *owner.GetBevel();
    EXPECT_EQ(*first.GetPropertyNames(true), keys);
    EXPECT_EQ(*first.GetPropertyNames(false), keys);

    owner.SetPropertyInt("Bevel/FrontShape", 45);
    owner.SetPropertyText("Bevel/FrontDepth", "0.5 mm");
    owner.Update();
    const BevelSettings settings = owner.GetBevel()->GetSettings();
    EXPECT_EQ(settings.frontShape, 45);
    EXPECT_EQ(settings.frontDepth, 500);
    BevelSettings other = settings;
    other.outerContourOnly = true;
    // The comparison leaves outerContourOnly out: settings that differ in this flag alone count as
    // the same. A different depth on either side must not be added to that exception, so backDepth
    // is changed next.
    EXPECT_FALSE(settings != other);
    other.backDepth = 1;
    EXPECT_TRUE(settings != other);
    const Bevel made(panel, &owner, settings);
    EXPECT_EQ(made.GetFrontDepth(), 500);
    // The edge machining has no place of its own to report here; it answers with the position of
    // its owner.
    EXPECT_EQ(made.GetPosition(), owner.GetPosition());

    // Too deep for the panel: put back as it was, the messages told.
    PropertyInfo depth = *owner.GetProperty("Bevel/FrontDepth", true);
    depth.SetText("3.5 mm");
    const MessageList messages = SetPropertyAndValidate(owner, depth, ToolTable(), true);
    EXPECT_EQ(Numbers(messages), (std::vector<std::uint32_t>{6, 8}));
    // 3.5 mm is 3500 on a panel of 3000, so the 500 typed before comes back, and the shape is
    // still 45.
    EXPECT_EQ(owner.GetBevel()->GetFrontDepth(), 500);
    EXPECT_EQ(owner.GetBevel()->GetFrontShape(), 45);
    depth.SetText("2 mm");
    // With 2 mm there are no messages, so nothing is put back and the new 2000 stays.
    EXPECT_TRUE(SetPropertyAndValidate(owner, depth, ToolTable(), true).empty());
    EXPECT_EQ(owner.GetBevel()->GetFrontDepth(), 2000);
}

} // namespace
