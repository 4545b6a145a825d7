// Element helpers: the depth order of the panel, the effective depth, the
// engraving and shape-recognition classes, groups and the text cursor.
#include "CheckedElement.h"

#include "Panel/DepthSortedList.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/TextCursor.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
using PanelTest::CheckedElement;
using PanelTest::MakePanel;

namespace {

// Builds an element without a panel whose flags are exactly those given: the mask ~0 replaces each
// flag instead of adding to the present ones. The depth is set afterwards because the constructor
// does not take it.
std::unique_ptr<CheckedElement> Make(std::int32_t type, std::int32_t depth, std::int32_t flags = 0)
{
    auto element = std::make_unique<CheckedElement>(std::weak_ptr<Platte>(), type);
    element->depth = depth;
    element->SetFlags(~0, flags);
    return element;
}

// Copies the pointers in list order, so that an expected order can be compared by the identity of
// the elements and not by their values.
std::vector<const Element*> Order(const DepthSortedList& list)
{
    return std::vector<const Element*>(list.begin(), list.end());
}

TEST(DepthSortedList, HelpElementsReverseSideFrontThenThrough)
{
    const auto hole = Make(ElementTypeNumber::Hole, -1);
    const auto engraving = Make(ElementTypeNumber::GravurItem, 200);
    const auto pocket = Make(ElementTypeNumber::Plane, 2000, ElementFlags::ReverseSide);
    const auto helpLine = Make(ElementTypeNumber::GravurItem, 200, ElementFlags::HelpElement);
    // Has the same type, depth and flags as the first hole, so only the order of insertion can
    // tell the two apart.
    const auto secondHole = Make(ElementTypeNumber::Hole, -1);
    const auto throughHelp = Make(ElementTypeNumber::Hole, -1, ElementFlags::HelpElement);
    const auto outline = Make(ElementTypeNumber::Border, 0);
    DepthSortedList list;
    // The elements go in unsorted, so the expected order must come from Insert(). The list holds
    // plain pointers, and the unique pointers above keep the elements alive until the end of the
    // test.
    for (const auto* element : {hole.get(), engraving.get(), pocket.get(), helpLine.get(), secondHole.get(),
                                throughHelp.get(), outline.get()})
        list.Insert(const_cast<CheckedElement*>(element));
    // Among the help elements the through one precedes the one of depth 200, while among the
    // ordinary elements the through holes come last. The outline with depth 0 precedes them all.
    EXPECT_EQ(Order(list), (std::vector<const Element*>{outline.get(), throughHelp.get(), helpLine.get(), pocket.get(),
                                                        engraving.get(), hole.get(), secondHole.get()}));
    EXPECT_EQ(list.size(), 7u);
}

TEST(DepthSortedList, EqualKeysKeepTheirOrderAndHelpTextsGoToTheEndOfTheRange)
{
    const auto first = Make(ElementTypeNumber::GravurItem, 200);
    const auto deep = Make(ElementTypeNumber::Plane, 3000);
    // The type differs from the first element's, but the depth is the same: the type does not
    // separate equal depths, and the order of insertion remains.
    const auto second = Make(ElementTypeNumber::TextGravur, 200);
    const auto helpText = Make(ElementTypeNumber::TextGravur, 200, ElementFlags::HelpElement);
    const auto through = Make(ElementTypeNumber::Hole, -1);
    const auto shallow = Make(ElementTypeNumber::GraphItem, 0);
    DepthSortedList list;
    for (CheckedElement* element :
         {through.get(), first.get(), deep.get(), second.get(), helpText.get(), shallow.get()})
        list.Insert(element);
    EXPECT_EQ(Order(list), (std::vector<const Element*>{shallow.get(), first.get(), second.get(), deep.get(),
                                                        helpText.get(), through.get()}));
    // The key is -1999800, the smallest in this list, yet the help text stands behind the element
    // of depth 3000. Its place therefore cannot be derived from the key alone.
    EXPECT_EQ(DepthSortedList::SortKey(*helpText), 200 - 2000000);
}

TEST(DepthSortedList, AGroupIsAppendedAsTheBlockOfItsSortedMembers)
{
    const auto before = Make(ElementTypeNumber::Plane, 3000);
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(Make(ElementTypeNumber::Hole, -1));
    members.push_back(Make(ElementTypeNumber::Plane, 2000));
    members.push_back(Make(ElementTypeNumber::Plane, 2000, ElementFlags::ReverseSide));
    members.push_back(Make(ElementTypeNumber::GravurItem, 200));
    // The pointers are collected before the members move into the group, because the vector is
    // empty afterwards. Moving the unique pointers leaves the elements at their addresses.
    std::vector<const Element*> m;
    for (const auto& member : members)
        m.push_back(member.get());
    Group group({});
    group.SetMembers(std::move(members));

    DepthSortedList list;
    list.Insert(before.get());
    list.Insert(&group);
    // Inserted singly, the member on the reverse side would precede the element that is already
    // there. The group stays together as a block behind it and is sorted only within itself.
    EXPECT_EQ(Order(list), (std::vector<const Element*>{before.get(), m[2], m[3], m[1], m[0]}));
    // Without all, the members on the reverse side stay out.
    EXPECT_EQ(Order(DepthSortedList(group, false)), (std::vector<const Element*>{m[3], m[1], m[0]}));
}

TEST(ElementHelpers, EffectiveDepthOfThroughElements)
{
    auto panel = MakePanel();
    panel->SetDefaultThickness(3000);
    CheckedElement element(panel);
    // A through element reaches 500 beyond the panel: thickness 3000 gives 3500. A depth of its
    // own, such as 1200 below, is returned unchanged.
    EXPECT_EQ(GetEffectiveDepth(element), 3500);
    element.depth = 1200;
    EXPECT_EQ(GetEffectiveDepth(element), 1200);
    element.depth = -1;
    // The element does not keep its panel alive. Without one there is no thickness to add, so the
    // mark -1 itself comes back.
    panel.reset();
    EXPECT_EQ(GetEffectiveDepth(element), -1);
}

TEST(ElementHelpers, EngravingClasses)
{
    // The tool limit lies between the first and the third case: 400 still counts as fine, 401 as
    // coarse. A help element or a hole counts as coarse even with a tool of 300, and
    // MillAfterwards changes nothing.
    struct Case {
        std::int32_t type;
        std::int32_t tool;
        std::int32_t flags;
        bool coarse;
    } const cases[] = {
        {ElementTypeNumber::TextGravur, 400, 0, false},
        {ElementTypeNumber::HPGLGravur, 300, ElementFlags::MillAfterwards, false},
        {ElementTypeNumber::GravurItem, 401, 0, true},
        {ElementTypeNumber::TextGravur, 300, ElementFlags::HelpElement, true},
        {ElementTypeNumber::Hole, 300, 0, true},
    };
    const auto panel = MakePanel();
    for (const Case& c : cases) {
        CheckedElement element(panel, static_cast<std::int32_t>(c.type));
        element.SetToolDiameter(c.tool);
        element.SetFlags(~0, c.flags);
        EXPECT_EQ(element.IsCoarseOrNotEngraving(), c.coarse) << c.type << " " << c.tool;
        // The panel's material is not coated: never fine on coated.
        EXPECT_FALSE(element.IsFineEngravingOnCoated());
    }
}

TEST(ElementHelpers, SurfaceRecognitionKindAndGroupsOfTopLevelElements)
{
    CheckedElement hole(MakePanel(), 3);
    EXPECT_EQ(GetSurfaceRecognitionKind(&hole), 1);
    hole.thread = true;
    EXPECT_EQ(GetSurfaceRecognitionKind(&hole), 2);
    // Types without a kind of their own, here 9 and 2, give 0, the same answer as a null pointer
    // below.
    for (const auto& [type, kind] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{4, 3}, {5, 4}, {13, 5}, {9, 0}, {2, 0}}) {
        const CheckedElement element({}, type);
        EXPECT_EQ(GetSurfaceRecognitionKind(&element), kind) << type;
    }
    EXPECT_EQ(GetSurfaceRecognitionKind(nullptr), 0);
    EXPECT_EQ(hole.GetGroupDepth(), 0);
    EXPECT_EQ(hole.GetTopGroup(), nullptr);
}

TEST(TextCursor, TokensValuesAndIntegers)
{
    const wxString text = " ,\"a b\";x";
    std::size_t cursor = 0;
    EXPECT_EQ(ReadNextToken(text, cursor), "a b");
    // The blank and the comma in front are skipped, and the cursor stops on the closing quote at
    // index 6, not behind it. The caller has to step over the quote itself.
    EXPECT_EQ(cursor, 6u);
    EXPECT_EQ(text[cursor], '"');
    ++cursor;
    // The semicolon at index 7 ends the token at once: the result is empty, and the cursor stays
    // there however often it is read.
    EXPECT_EQ(ReadNextToken(text, cursor), "");
    EXPECT_EQ(cursor, 7u);

    const wxString values = "2*3, 17 ,x12;\"open";
    cursor = 0;
    // A value may be an expression, so 2*3 is calculated to 6. The blanks and commas between the
    // entries are skipped by the next read.
    EXPECT_DOUBLE_EQ(ReadNextValue(values, cursor), 6.0);
    EXPECT_EQ(ReadNextInteger(values, cursor), 17);
    // The entry x12 is no number and gives 0, but it is still consumed: the cursor stands on the
    // semicolon, so a bad entry does not hold up the reader.
    EXPECT_EQ(ReadNextInteger(values, cursor), 0);
    EXPECT_EQ(values[cursor], ';');
    ++cursor;
    // A quote that is not closed takes everything up to the end of the text, and a further read
    // there gives an empty token.
    EXPECT_EQ(ReadNextToken(values, cursor), "open");
    EXPECT_EQ(cursor, values.length());
    EXPECT_EQ(ReadNextToken(values, cursor), "");

    cursor = 0;
    EXPECT_THROW(ReadNextValue("(1", cursor), Halvorn::FormatError);
    cursor = 0;
    // The number exceeds the 32-bit range; it gives 0 and is not cut down to some other value. A
    // broken expression, in contrast, throws.
    EXPECT_EQ(ReadNextInteger("99999999999", cursor), 0);
}

} // namespace
