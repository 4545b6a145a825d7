// Element groups: members, flattening, pricing, messages, the group record,
// placement about the reference point and the group's properties.
#include "TestElement.h"

#include "Panel/DepthSortedList.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/GroupPose.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/PanelVisitors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Halvorn::PWCore;
using PanelTest::MakePanel;
using PanelTest::RectangleSurface;
using PanelTest::TestElement;
using P = Halvorn::Point<long, 3u>;

namespace {

// A member that notes the property keys it is given; its record holds its
// position and angle.
class Member : public TestElement {
public:
    // The constructor's 1 by 1 mm surface is the one a member reads back with, since the record
    // carries no surface. Tests that compare a group with its read-back copy depend on this size,
    // because the group's box and centre follow from its members' surfaces.
    explicit Member(std::weak_ptr<ElementPanel> panel = {}) : TestElement(std::move(panel))
    {
        surfaces = {RectangleSurface(0, 0, 1, 1)};
    }
    // Writes 12 bytes in all: x, y and angle, each as a little-endian 32-bit integer, whatever the
    // mode. DoLoad reads the same three in the same order, and DoGetSaveSize must go on giving the
    // same total.
    void DoSave(TCodeWrite& writer, std::uint8_t) const override
    {
        std::uint8_t bytes[12];
        PutLittleEndian<std::int32_t>(bytes, position_.x);
        PutLittleEndian<std::int32_t>(bytes + 4, position_.y);
        PutLittleEndian<std::int32_t>(bytes + 8, angle_);
        writer.Write(bytes, sizeof bytes);
    }
    void DoLoad(TCodeRead& reader, std::uint8_t) override
    {
        std::uint8_t bytes[12];
        ReadExactly(reader, bytes, sizeof bytes);
        position_ = P(GetLittleEndian<std::int32_t>(bytes), GetLittleEndian<std::int32_t>(bytes + 4));
        angle_ = GetLittleEndian<std::int32_t>(bytes + 8);
    }
    std::uint32_t DoGetSaveSize(std::uint8_t) const override { return 12; }
    // The key is noted before the base class handles the property, so the list shows what the
    // group passed down and in which order, whether or not the base accepts it.
    bool SetProperty(const PropertyInfo& descriptor) override
    {
        keys.push_back(descriptor.key);
        return TestElement::SetProperty(descriptor);
    }
    // Counts the call and leaves the position alone. A member that changes place when its group is
    // mirrored has therefore been moved by the group.
    void MirrorX() override { ++mirrors; }
    std::vector<wxString> keys;
    int mirrors = 0;
};

// With a source the new member takes over its data, and a source that CopyFrom refuses gives a
// null pointer instead of a half-filled member. Without a source the member keeps its
// constructor's values.
std::unique_ptr<Element> CreateMember(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    auto member = std::make_unique<Member>(std::move(panel));
    if (source && !member->CopyFrom(*source))
        return nullptr;
    return member;
}

std::unique_ptr<Element> CreateHole(std::weak_ptr<ElementPanel> panel, const Element* source)
{
    return std::make_unique<Hole>(std::move(panel), source);
}

// The members' records are read as members while a test runs; the hole's
// type is read as a hole again after it, as the other element tests read it.
class GroupTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterElementClass(3, &CreateMember); }
    void TearDown() override { RegisterElementClass(ElementTypeNumber::Hole, &CreateHole); }

    // A member whose one surface is the rectangle (in mm, about its
    // reference point) at the position.
    static std::unique_ptr<Member> At(P position, double w = 1, double h = 1, std::weak_ptr<ElementPanel> panel = {})
    {
        auto member = std::make_unique<Member>(std::move(panel));
        // The surface is given in mm while positions count thousandths of a mm, so a width of 1
        // reaches 1000 position units to the right of the reference point. Update comes last, once
        // both surface and position are set.
        member->surfaces = {RectangleSurface(0, 0, w, h)};
        member->SetPosition(position);
        member->Update();
        return member;
    }

    static std::unique_ptr<Group> GroupOf(std::vector<std::unique_ptr<Element>> members,
                                          std::weak_ptr<ElementPanel> panel = {})
    {
        auto group = std::make_unique<Group>(std::move(panel));
        group->SetMembers(std::move(members));
        return group;
    }

    template <typename... M>
    static std::vector<std::unique_ptr<Element>> List(M... members)
    {
        // A braced initializer list would have to copy its elements, which unique_ptr forbids, so
        // the members are moved in one at a time. The fold runs from left to right, so the
        // argument order becomes the member order that the tests index by.
        std::vector<std::unique_ptr<Element>> list;
        (list.push_back(std::move(members)), ...);
        return list;
    }
};

TEST_F(GroupTest, EmptyGroup)
{
    Group group({});
    group.Update();
    EXPECT_FALSE(group.HitTest({0, 0}));
    EXPECT_TRUE(group.CanMirror());
    EXPECT_TRUE(group.IsScalable());
    EXPECT_TRUE(group.IsFreelyScalable());
    EXPECT_TRUE(group.CanReverseSide());
    // 73 bytes is the size of the record in mode 0 when no member adds to it.
    EXPECT_EQ(group.DoGetSaveSize(0), 73u);
    EXPECT_TRUE(group.GetLeafMembers().empty());
    EXPECT_EQ(group.GetSize(), P(0, 0));
    EXPECT_EQ(group.GetPosition(), P(0, 0));
    EXPECT_EQ(group.GetRefOffset(), P(0, 0));
}

TEST_F(GroupTest, NestedMembersFlattenedPricedAndFound)
{
    auto inner = GroupOf(List(At({1000, 0}), At({2000, 0})));
    // Plain pointers are taken before the owning pointers are moved into the outer group. The move
    // hands over ownership without moving the objects, so they stay valid for the checks below.
    Element* innerHole = inner->GetMember(0);
    Group* innerGroup = inner.get();
    auto outer = GroupOf(List(At({0, 0}), std::move(inner)));
    Element* hole = outer->GetMember(0);

    // The three leaves are the outer group's own member and the two inside the inner group. The
    // inner group itself is not a leaf.
    EXPECT_EQ(outer->GetLeafMembers().size(), 3u);
    // With true, nested groups are listed as well, each ahead of its own members: the direct
    // member, the inner group, then that group's two members.
    EXPECT_EQ(outer->GetAllMembers(true),
              (std::vector<Element*>{hole, innerGroup, innerHole, innerGroup->GetLeafMembers()[1]}));
    EXPECT_EQ(outer->GetMemberGroups(), (std::vector<Group*>{innerGroup}));
    EXPECT_EQ(outer->FindParentOf(innerHole), innerGroup);
    EXPECT_EQ(outer->FindParentOf(hole), outer.get());
    // A group is not its own parent, so searching for the group itself finds nothing.
    EXPECT_EQ(outer->FindParentOf(outer.get()), nullptr);

    struct Prices : GroupPriceSink {
        void AddElement(const Element& element) override { added.push_back(&element); }
        std::vector<const Element*> added;
    } prices;
    outer->AddToPrice(prices);
    // The price sink is handed the three leaves and not the inner group, so nesting does not add
    // an entry.
    EXPECT_EQ(prices.added.size(), 3u);
    EXPECT_EQ(ExpandGroups({outer.get(), hole}).size(), 4u);

    // A group in a group in a group: only the middle one is reported.
    auto top = GroupOf(List(std::move(outer)));
    std::vector<Element*> seen;
    top->ForEachMember([&](Element& e) { seen.push_back(&e); }, true);
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](Element* e) { return e->GetType() == 1; }), 1);
    // Four visits are the three leaves plus the one group counted above.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(GroupTest, ReferencePointOfTheCentreRoundsHalvesAwayFromZero)
{
    // 0.003 by 0.005 mm is 3 by 5 position units, which puts the centre at (1.5, 2.5) and,
    // rounded, at (2, 3). The 2.5 matters: rounding halves to even would give 2 there, and
    // truncation would give (1, 2).
    auto group = GroupOf(List(At({0, 0}, 0.003, 0.005)));
    EXPECT_EQ(group->GetPosition(), P(2, 3));
    EXPECT_EQ(group->GetSize(), P(3, 5));
    EXPECT_EQ(group->GetRefOffset(), P(2, 3));
}

TEST_F(GroupTest, MirroringSwapsLeftAndRightKindsAndNegatesTheAngle)
{
    // The table holds both directions of each pair, 0 with 3 and 1 with 4, while 2 maps to itself.
    // Mirroring twice must therefore bring back the first kind.
    struct Case {
        std::int32_t kind;
        std::int32_t mirrored;
    } cases[] = {{0, 3}, {4, 1}, {1, 4}, {3, 0}, {2, 2}};
    for (const Case& c : cases) {
        auto group = GroupOf(List(At({0, 0}), At({5000, 2000})));
        group->SetPropertyInt("RefPoint", c.kind);
        // Angles count thousandths of a degree, so this is 30 degrees and a quarter turn is 90000.
        group->SetAngle(30000);
        group->MirrorX();
        EXPECT_EQ(group->GetReferenceKind(), c.mirrored) << c.kind;
        EXPECT_EQ(group->GetAngle(), -30000) << c.kind;
        group->MirrorX();
        EXPECT_EQ(group->GetReferenceKind(), c.kind);
    }
    auto group = GroupOf(List(At({0, 0}), At({5000, 2000})));
    // Kind 0 puts the reference point at (0, 0), so x = 5000 becomes -5000. About the centre of
    // the box, which spans 0 to 6000 in x, the same member would land at 1000 instead.
    group->SetPropertyInt("RefPoint", 0);
    group->MirrorX();
    // Members go to the other side of the reference point (0, 0).
    EXPECT_EQ(group->GetLeafMembers()[1]->GetPosition(), P(-5000, 2000));
    // Besides being moved, the member has its own MirrorX called, exactly once.
    EXPECT_EQ(static_cast<Member*>(group->GetLeafMembers()[1])->mirrors, 1);
}

// p turned about c by a quarter turn.
P Quarter(P p, P c)
{
    return P(c.x - (p.y - c.y), c.y + (p.x - c.x));
}

TEST_F(GroupTest, TurningPlacesEveryMemberFromItsOwnRecord)
{
    const P first(0, 0), middle(4000, 1000), last(9000, 3000);
    auto group = GroupOf(List(At(first), At(middle), At(last)));
    // The members span 0 to 10000 by 0 to 4000, so the centre is (5000, 2000). The middle member
    // lies inside that box, so removing it leaves the centre as it is and the value taken here
    // stays usable.
    const P centre = group->GetPosition();
    std::unique_ptr<Element> removed = group->RemoveMember(group->GetLeafMembers()[1]);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(group->GetMemberCount(), 2);
    // The member's record has to go with the member. If it stayed, the last member would be placed
    // from the middle one's record and land at (6000, 1000) instead of (4000, 6000) after the
    // quarter turn.
    EXPECT_EQ(group->GetRecords().size(), 2u);
    // The element still exists, held by the caller, but it is no longer a member, so a second
    // removal returns null.
    EXPECT_EQ(group->RemoveMember(removed.get()), nullptr);

    group->SetAngle(90000);
    const std::vector<Element*> members = group->GetLeafMembers();
    EXPECT_EQ(members[0]->GetPosition(), Quarter(first, centre));
    EXPECT_EQ(members[1]->GetPosition(), Quarter(last, centre));
    EXPECT_EQ(members[0]->GetAngle(), 90000);
    EXPECT_EQ(members[1]->GetAngle(), 90000);
    // Back to 0, everything is where it was.
    group->SetAngle(0);
    EXPECT_EQ(group->GetLeafMembers()[1]->GetPosition(), last);
}

TEST_F(GroupTest, MovingAndScalingCarryTheMembers)
{
    auto group = GroupOf(List(At({0, 0}), At({4000, 0})));
    group->SetPropertyInt("RefPoint", 0);
    group->SetPosition({10000, 20000});
    EXPECT_EQ(group->GetLeafMembers()[1]->GetPosition(), P(14000, 20000));
    EXPECT_EQ(group->GetPosition(), P(10000, 20000));
    // Distances from the reference point are scaled: 4000 times 1.5 is 6000, and 10000 + 6000
    // gives x = 16000. The member's y offset is 0, so the factor 2 does not change its y.
    group->Scale(1.5, 2);
    EXPECT_EQ(group->GetLeafMembers()[1]->GetPosition(), P(16000, 20000));
    EXPECT_EQ(static_cast<Member*>(group->GetLeafMembers()[1])->scales.size(), 1u);
}

TEST_F(GroupTest, PropertiesOfTheGroupAndOfItsMembers)
{
    auto group = GroupOf(List(At({0, 0}), At({4000, 0})));
    auto* a = static_cast<Member*>(group->GetLeafMembers()[0]);
    auto* b = static_cast<Member*>(group->GetLeafMembers()[1]);

    // The leading "Elements/" is taken off before the key reaches the members, while a key without
    // it is passed on unchanged. Both forms arrive at every member, in the order they were set.
    group->SetProperty(
        PropertyInfo("Elements/Bevel/FrontDepth", PropertyKind::IntegerValue, 1, wxString(), wxString()));
    group->SetProperty(PropertyInfo("Bevel/BackDepth", PropertyKind::IntegerValue, 1, wxString(), wxString()));
    EXPECT_EQ(a->keys, (std::vector<wxString>{"Bevel/FrontDepth", "Bevel/BackDepth"}));
    EXPECT_EQ(b->keys, a->keys);
    EXPECT_NE(b->GetFlags() & ElementFlags::Changed, 0);

    std::optional<PropertyInfo> number = group->GetProperty("RefObjNo", true);
    ASSERT_TRUE(number);
    // The labels count members from 1, one line each, but the value counts from 0: setting 1
    // further down picks the second member, the one at (4000, 0).
    EXPECT_EQ(number->unitOrLabels, "1\n2");
    EXPECT_TRUE(number->readOnly);
    EXPECT_FALSE(group->GetProperty("RefObjNo", false));

    PropertyInfo refPoint = *group->GetProperty("RefPoint", false);
    refPoint.key = "Group/RefPoint";
    refPoint.SetInt(20);
    group->SetProperty(refPoint);
    EXPECT_EQ(group->GetReferenceKind(), 20);
    // The member number can be edited once kind 20 is chosen, since that kind takes the reference
    // point from a member. With the earlier kind it was read-only.
    EXPECT_FALSE(group->GetProperty("RefObjNo", true)->readOnly);
    group->SetPropertyInt("RefObjNo", 1);
    EXPECT_EQ(group->GetPosition(), P(4000, 0));
    EXPECT_EQ(group->GetProperty("RefPoint", false)->GetInt(), 20);
    // The member number beyond the members falls back to the centre.
    group->SetPropertyInt("RefPoint", 2);
    // The number is set while the kind is 2, so the fallback shows when kind 20 is asked for. Two
    // members have the numbers 0 and 1, so 5 names none, and the kind ends at 2 and the number at
    // 0.
    group->SetPropertyInt("RefObjNo", 5);
    group->SetPropertyInt("RefPoint", 20);
    EXPECT_EQ(group->GetReferenceKind(), 2);
    EXPECT_EQ(group->GetReferenceNumber(), 0);
}

using Bytes = std::vector<std::uint8_t>;

Bytes Image(const Element& element, std::uint8_t mode = 0)
{
    // The calls follow the order of the file: panel info, then the element, then Close. ReadBack
    // must take the parts in the same order, passing the panel info before it asks for the
    // element.
    TCodeWrite writer(1);
    writer.WritePanelInfo(nullptr);
    writer.WriteElement(element, mode);
    writer.Close();
    return writer.TakeBuffer();
}

std::unique_ptr<Element> ReadBack(const Bytes& image)
{
    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    return ReadElement(reader, {}, 0);
}

TEST_F(GroupTest, RecordRoundTripKeepsMembersAndTheReferenceMember)
{
    for (const std::int32_t angle : {0, 45000}) {
        auto group = GroupOf(List(At({0, 0}), At({4000, 1000})));
        // Kind 20 with number 1 makes the second member the reference, so the copy has to bring
        // back both values to find the same position.
        group->SetPropertyInt("RefPoint", 20);
        group->SetPropertyInt("RefObjNo", 1);
        group->SetAngle(angle);
        const Bytes first = Image(*group);
        // Header, panel info byte, record header, record, closing zeros.
        EXPECT_EQ(first.size(), 18u + 1 + 6 + group->GetSaveSize(0) + 8);

        std::unique_ptr<Element> read = ReadBack(first);
        // The cast gives a plain view of the element, which the pointer named read goes on owning.
        // A record read as another type would give null and stop the test here.
        auto* copy = dynamic_cast<Group*>(read.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetMemberCount(), 2);
        EXPECT_EQ(copy->GetReferenceKind(), 20);
        EXPECT_EQ(copy->GetReferenceNumber(), 1);
        EXPECT_EQ(copy->GetAngle(), angle);
        EXPECT_EQ(copy->GetPosition(), group->GetPosition());
        for (int i : {0, 1})
            EXPECT_EQ(copy->GetLeafMembers()[i]->GetPosition(), group->GetLeafMembers()[i]->GetPosition()) << angle;
        // Unturned, even the box block written again is the same.
        if (angle == 0) {
            EXPECT_EQ(Image(*copy), first);
        }
    }
}

TEST_F(GroupTest, AMemberTakenAsItStandsTurnsAsTheGroupReadBackDoes)
{
    // Each reference kind, the reference member (kind 20) being the one
    // that moves on its own. The members' record keeps no size: they are
    // all of the size a member reads back with.
    for (const std::int32_t kind : {0, 2, 4, 20}) {
        SCOPED_TRACE(kind);
        auto group = GroupOf(List(At({2300, 1100}), At({9700, 4300}), At({5100, 8800})));
        group->SetPropertyInt("RefPoint", kind);
        if (kind == 20) {
            group->SetPropertyInt("RefObjNo", 1);
        }
        group->SetAngle(37200);
        const std::vector<Element*> members = group->GetLeafMembers();
        // The second member is shifted by (1300, -700) and turned a further 11.4 degrees on its
        // own, so it no longer stands where the group's angle of 37.2 degrees would place it.
        const P moved(members[1]->GetPosition().x + 1300, members[1]->GetPosition().y - 700);
        members[1]->SetPosition(moved);
        members[1]->SetAngle(members[1]->GetAngle() + 11400);
        members[1]->Update();
        // The places are noted before the call, because the group may take over new records but
        // must not move a member while doing so.
        std::vector<P> places;
        for (const Element* member : members)
            places.push_back(member->GetPosition());

        group->TakeMembersAsTheyStand();
        for (std::size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(members[i]->GetPosition(), places[i]) << "no member moves, " << i;
        if (kind == 20) {
            EXPECT_EQ(group->GetPosition(), moved);
        }
        std::unique_ptr<Element> read = ReadBack(Image(*group));
        auto* copy = dynamic_cast<Group*>(read.get());
        ASSERT_NE(copy, nullptr);
        // Positions are whole units and pass through a turn and a rounding on the way, so a
        // difference of up to 2 units is accepted. Angles are compared exactly.
        EXPECT_NEAR(copy->GetPosition().x, group->GetPosition().x, 2);
        EXPECT_NEAR(copy->GetPosition().y, group->GetPosition().y, 2);
        // Both groups are turned to a new angle so that their members are placed afresh. The live
        // group and the one read from its record must then agree, which shows that both describe
        // the same arrangement.
        group->SetAngle(61100);
        copy->SetAngle(61100);
        for (std::size_t i = 0; i < members.size(); ++i) {
            const Element* read = copy->GetLeafMembers()[i];
            EXPECT_NEAR(members[i]->GetPosition().x, read->GetPosition().x, 2) << i;
            EXPECT_NEAR(members[i]->GetPosition().y, read->GetPosition().y, 2) << i;
            EXPECT_EQ(members[i]->GetAngle(), read->GetAngle()) << i;
        }
        // The member's own extra turn survives as an offset to the group's angle: 61100 + 11400 =
        // 72500.
        EXPECT_EQ(members[1]->GetAngle(), 61100 + 11400);
    }
}

TEST_F(GroupTest, APoseIsPutBackOnlyOnTheMembersItWasTakenFrom)
{
    auto inner = GroupOf(List(At({6100, 2900}), At({8400, 5300}, 2, 1)));
    Element* nested = inner->GetLeafMembers()[1];
    auto group = GroupOf(List(At({1200, 3400}, 1.5, 1), std::move(inner)));
    group->SetAngle(23700);
    const GroupPose pose = group->GetPose();
    const P corner = group->GetCornerA();
    const P nestedAt = nested->GetPosition();
    group->SetAngle(-52900);
    // Checks that the turn really moved the nested member. Otherwise finding it at its old place
    // after SetPose would prove nothing.
    ASSERT_NE(nested->GetPosition(), nestedAt);
    EXPECT_TRUE(group->SetPose(pose));
    EXPECT_EQ(nested->GetPosition(), nestedAt);
    EXPECT_EQ(group->GetAngle(), 23700);
    EXPECT_EQ(group->GetCornerA(), corner);

    // A member gone: nothing is put back.
    group->SetAngle(-52900);
    std::unique_ptr<Element> removed = group->RemoveMember(group->GetMember(0));
    EXPECT_FALSE(group->SetPose(pose));
    EXPECT_EQ(group->GetAngle(), -52900);
    EXPECT_NE(nested->GetPosition(), nestedAt);
}

TEST_F(GroupTest, NegativeMemberCountGivesAnEmptyGroupWithItsDefaultKind)
{
    auto group = GroupOf(List(At({0, 0})));
    group->SetPropertyInt("RefPoint", 4);
    Bytes image = Image(*group);
    // The record's head follows the file header, the info byte and the
    // record header: kind at 25, count at 26.
    image[25] = 0;
    // Four bytes of 0xFF read as a signed 32-bit integer are -1. The offsets add up from the parts
    // before them: 18 for the file header, 1 for the info byte and 6 for the record header make
    // 25.
    image[26] = image[27] = image[28] = image[29] = 0xFF;
    // The member record that follows is left unread; reading stops there.
    TCodeRead reader(image.data(), image.size());
    reader.ReadPanelInfo(nullptr);
    RecordHeader header;
    // The record header is read by hand because the Group constructor below starts at the record
    // itself.
    ASSERT_TRUE(reader.ReadRecordHeader(&header));
    Group read(reader, {});
    EXPECT_EQ(read.GetMemberCount(), 0);
    // The kind is neither the 4 that was saved nor the 0 patched into the image, but the default
    // 2.
    EXPECT_EQ(read.GetReferenceKind(), 2);
}

TEST_F(GroupTest, CopiesAreDeepAndOnlyGroupsAreCopied)
{
    auto group = GroupOf(List(At({0, 0}), At({4000, 1000})));
    group->SetPropertyInt("RefPoint", 3);
    Group copy(*group, {});
    EXPECT_EQ(copy.GetMemberCount(), 2);
    EXPECT_EQ(copy.GetReferenceKind(), 3);
    EXPECT_NE(copy.GetLeafMembers()[0], group->GetLeafMembers()[0]);
    EXPECT_EQ(copy.GetLeafMembers()[1]->GetPosition(), P(4000, 1000));
    Member hole;
    // A single element is not a group, so CopyData refuses it and the two members already copied
    // stay.
    EXPECT_FALSE(copy.CopyData(hole));
    EXPECT_EQ(copy.GetMemberCount(), 2);
}

TEST_F(GroupTest, GroupsInThePanel)
{
    const auto panel = MakePanel();
    Element* a = panel->AppendElement(At({0, 0}, 1, 1, panel));
    Element* b = panel->AppendElement(At({5000, 0}, 1, 1, panel));
    std::vector<std::unique_ptr<Element>> members;
    members.emplace_back(a);
    members.emplace_back(b);
    auto inner = GroupOf(std::move(members), panel);
    // Grouping takes both members out of the panel's own list, and the inner group has not been
    // appended yet, so the panel has no first element.
    EXPECT_EQ(panel->GetFirstElement(), nullptr);
    Element* outer = panel->AppendElement(GroupOf(List(std::move(inner)), panel));

    EXPECT_TRUE(panel->ContainsElement(a));
    // ContainsElement answers for a member two groups down but not for the group, even though the
    // group is what was appended.
    EXPECT_FALSE(panel->ContainsElement(outer));
    EXPECT_EQ(a->GetGroupDepth(), 2);
    EXPECT_EQ(a->GetDrawInfo(0, 3).groupDepth, 2);
    EXPECT_EQ(a->GetTopGroup(), outer);
    // The identification names the outermost group by its id in decimal, not the group that holds
    // the member directly.
    EXPECT_EQ(a->GetAttributes(AttributeKind::Identification).values.at("plw.group"),
              wxString::Format("%u", outer->GetId()));

    // Moving a member makes the group at angle 0 measure anew.
    a->SetPosition({-3000, 0});
    // Position less reference offset is the left edge of the group's box. The member's surface
    // starts at its own position, so that edge has to reach -3000 or further, through both groups.
    EXPECT_LE(outer->GetPosition().x - outer->GetRefOffset().x, -3000);

    // The snap search walks members and groups: the lower-left corner that
    // the member and both groups share is found.
    const SnapSearch snap = panel->FindSnapPoint({-3200, 0}, 500);
    EXPECT_EQ(snap.bestPoint, (P(outer->GetPosition().x - outer->GetRefOffset().x, 0)));

    DepthSortedList sorted;
    sorted.Insert(outer);
    // Inserting a group enters its two leaves, and neither the outer nor the inner group takes an
    // entry.
    EXPECT_EQ(sorted.size(), 2u);

    // The member is found two groups down and handed to the caller, who owns it from here on.
    std::unique_ptr<Element> unlinked = panel->UnlinkElement(b);
    EXPECT_EQ(unlinked.get(), b);
    EXPECT_FALSE(panel->ContainsElement(b));
}

} // namespace
