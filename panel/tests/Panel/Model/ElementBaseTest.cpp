/*
 * Checks the state that elements have in common: first values, copying, comparing, flags, tool,
 * messages and the settings record they read. Beside it stand the search in the tool table, the
 * bounds of an imported file and the appending to a panel. An element refers to its panel weakly
 * and has an edge machining that points back to it, so several tests follow one fact through both.
 * Panels are made as shared pointers, because appending depends on it. The settings tests compare
 * addresses, not contents, to tell which record is read.
 */
#include "TestElement.h"
#include "TestSettings.h"

#include "IO/ToolTable.h"
#include "Other/DefaultSettings.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/ElementReading.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/RefPointChanger.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Objects/HPGLFile.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Halvorn::PWCore;
using PanelTest::MakePanel;
using PanelTest::TestElement;

namespace {

// An element class of another kind.
class OtherElement : public Element {
public:
    // Type 4 with no panel. It serves as the source that a TestElement must refuse to copy.
    OtherElement() : Element(4, {}) {}
    bool CopyData(const Element& source) override { return dynamic_cast<const OtherElement*>(&source) != nullptr; }
};

TEST(ElementBase, NewElementHasAnEdgeMachiningWithoutEdgesExceptTheEdgeMachiningItself)
{
    const auto panel = MakePanel();
    const TestElement element(panel);
    ASSERT_NE(element.GetBevel(), nullptr);
    EXPECT_EQ(element.GetBevel()->GetFrontShape(), 0);
    EXPECT_EQ(element.GetBevel()->GetBackShape(), 0);
    EXPECT_EQ(element.GetBevel()->GetOwner(), &element);
    EXPECT_EQ(element.GetBevel()->GetPanel(), panel);
    EXPECT_FALSE(element.HasActiveBevel());
    EXPECT_EQ(element.GetBevel()->GetFirstChangeCounter(), -1);

    const Bevel bevel(panel, nullptr, nullptr);
    EXPECT_EQ(bevel.GetType(), 60u);
    // An edge machining is an element too. If it were given one of its own, making an element
    // would never come to an end.
    EXPECT_EQ(bevel.GetBevel(), nullptr);
}

TEST(ElementBase, InitialFields)
{
    const TestElement element;
    EXPECT_EQ(element.GetType(), 3u);
    EXPECT_EQ(element.GetFlags(), 0);
    // -1 stands for a value not set yet, in the unit system, the outline length and the tool
    // diameter. Flags, engraving and angle start at 0 instead.
    EXPECT_EQ(element.GetUnitSystem(), -1);
    EXPECT_EQ(element.GetOutlineLengthField(), -1);
    EXPECT_EQ(element.GetToolDiameter(), -1);
    EXPECT_EQ(element.GetEngraveMode(), 0);
    EXPECT_EQ(element.GetAngle(), 0);
    EXPECT_EQ(element.GetNext(), nullptr);
    EXPECT_EQ(element.GetPanel(), nullptr);
    EXPECT_TRUE(element.GetName().empty());
    EXPECT_EQ(element.GetSize(), Element::Position(0, 0));
}

TEST(ElementBase, LostPanelCountsAsNoPanel)
{
    auto panel = MakePanel();
    const TestElement element(panel);
    // This drops the last reference. Neither the element nor its edge machining keeps the panel
    // alive, so both must answer null from here on and not a stale pointer.
    panel.reset();
    EXPECT_EQ(element.GetPanel(), nullptr);
    EXPECT_EQ(element.GetBevel()->GetPanel(), nullptr);
}

TEST(ElementBase, CopyFromTakesTheCommonStateAndKeepsIdNameAndExtensionBytes)
{
    TestElement source;
    // The mask ~0 clears all bits first, so the flags are exactly 0x42 whatever they were before.
    source.SetFlags(~0, 0x42);
    source.SetUnitSystem(1);
    source.SetOutlineLengthField(12345);
    source.SetToolDiameter(2000);
    source.SetPosition({7000, 8000});
    source.SetAngle(45000);
    source.SetEngraveType(2, true);
    source.SetName("source");
    // Three states with only the middle one active show that the copy keeps both their number and
    // their order.
    source.GetCommittedMessages().resize(3);
    source.GetCommittedMessages()[1].active = true;
    source.GetBevel()->SetFrontShape(45);
    source.GetBevel()->SetFrontDepth(500);
    source.surfaces = {PanelTest::RectangleSurface(0, 0, 10, 10)};
    source.Update();

    TestElement target;
    target.SetName("target");
    target.SetExtensionBytes({1, 2, 3});
    const std::uint32_t id = target.GetId();

    ASSERT_TRUE(target.CopyFrom(source));
    EXPECT_EQ(target.GetFlags(), 0x42);
    EXPECT_EQ(target.GetUnitSystem(), 1);
    EXPECT_EQ(target.GetOutlineLengthField(), 12345);
    EXPECT_EQ(target.GetToolDiameter(), 2000);
    EXPECT_EQ(target.GetPosition(), Element::Position(7000, 8000));
    EXPECT_EQ(target.GetAngle(), 45000);
    EXPECT_EQ(target.GetEngraveMode(), 2);
    EXPECT_EQ(target.GetCommittedMessages(), source.GetCommittedMessages());
    // The working states follow the class's table, which is empty here.
    EXPECT_TRUE(target.GetWorkingMessages().empty());
    EXPECT_EQ(target.GetBevel()->GetFrontShape(), 45);
    EXPECT_EQ(target.GetBevel()->GetFrontDepth(), 500);
    // The shape and depth are taken over, but the edge machining still belongs to the target.
    // Pointing to the source's owner would leave it with a dangling pointer once the source is
    // gone.
    EXPECT_EQ(target.GetBevel()->GetOwner(), &target);
    EXPECT_EQ(target.GetName(), "target");
    EXPECT_EQ(target.GetExtensionBytes(), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(target.GetId(), id);
    // Update ran on the copied geometry: 10 x 10 mm grown by 0.5 mm.
    EXPECT_EQ(target.GetSize(), source.GetSize());
    EXPECT_GT(target.GetSize().x, 10000);
}

TEST(ElementBase, CopyFromAnotherKindAnswersFalseAndChangesNothing)
{
    OtherElement source;
    source.SetFlags(~0, 0x40);
    source.SetPosition({5, 5});
    TestElement target;
    EXPECT_FALSE(target.CopyFrom(source));
    EXPECT_EQ(target.GetFlags(), 0);
    EXPECT_EQ(target.GetPosition(), Element::Position(0, 0));
    // A refused copy does not even run Update, so the target's geometry is not built anew.
    EXPECT_EQ(target.updates, 0);
}

TEST(ElementBase, CopyFromAnEdgeMachiningSizesTheWorkingStatesToItsTable)
{
    TestElement owner;
    Bevel source(std::weak_ptr<Platte>(), &owner, nullptr);
    source.GetCommittedMessages().resize(BevelMessageDefs().size());
    Bevel target(std::weak_ptr<Platte>(), nullptr, nullptr);
    ASSERT_TRUE(target.CopyFrom(source));
    // Copied directly, an edge machining takes over the owner of its source. That differs from the
    // copy of a whole element above, where the target remains the owner.
    EXPECT_EQ(target.GetOwner(), &owner);
    EXPECT_EQ(target.GetWorkingMessages().size(), BevelMessageDefs().size());
}

TEST(ElementBase, IsEqualComparesTypeAndThreeDistances)
{
    // The position (3, 4) lies 5 away from the origin. A tolerance of 5 is enough and 4 is not,
    // although neither axis differs by more than 4, so the distance is the straight one and the
    // limit is included. Another type is never equal, however large the tolerance.
    struct Case {
        std::int32_t otherType;
        std::int32_t tolerance;
        bool equal;
    } const cases[] = {{3, 5, true}, {3, 4, false}, {7, 5, false}, {7, 1000000, false}};
    for (const Case& c : cases) {
        TestElement a;
        TestElement b({}, c.otherType);
        a.Update();
        b.Update();
        b.SetPosition({3, 4});
        EXPECT_EQ(a.IsEqual(b, c.tolerance), c.equal) << c.otherType << " " << c.tolerance;
    }
    TestElement a, b;
    EXPECT_TRUE(a.IsEqual(b, 0));
    b.SetPosition({1, 0});
    EXPECT_FALSE(a.IsEqual(b, 0));
}

TEST(ElementBase, SetFlagsReplacesOnlyTheMaskedBits)
{
    TestElement element;
    element.SetFlags(~0, 0x2042);
    // The mask names the bits to clear: 0x2042 without 0x40 leaves 0x2002.
    element.SetFlags(0x40, 0);
    EXPECT_EQ(element.GetFlags(), 0x2002);
    // The second argument is added as it is, even where the mask has no bit: 0x2002 loses 0x2 and
    // gains 0x10, which gives 0x2010.
    element.SetFlags(0x2, 0x10);
    EXPECT_EQ(element.GetFlags(), 0x2010);
}

TEST(ElementBase, SetToolTakesTheDiameterOfTheTool)
{
    ToolInfo small, large;
    small.Durchmesser = 1000;
    large.Durchmesser = 6000;
    const ToolTable tools({small, large});
    TestElement element;
    element.SetTool(1, tools);
    EXPECT_EQ(element.GetToolDiameter(), 6000);
    // -1 means no tool and leaves the diameter as it was. The index 2 is one past the two tools
    // and throws, and the diameter must be unchanged after that as well.
    element.SetTool(-1, tools);
    EXPECT_EQ(element.GetToolDiameter(), 6000);
    EXPECT_THROW(element.SetTool(2, tools), Halvorn::NotAvailableError);
    EXPECT_EQ(element.GetToolDiameter(), 6000);
}

TEST(ToolTable, FindToolByDiameterThreadRangeAndEdgeKeys)
{
    ToolInfo drill, cutter, nullCutter, thread, edge;
    drill.Durchmesser = 3000;
    drill.Art = ToolKind::Drill;
    nullCutter.Durchmesser = 0;
    nullCutter.Art = ToolKind::Cutter;
    cutter.Durchmesser = 3000;
    cutter.Art = ToolKind::Cutter;
    cutter.MaxTiefe = 5000;
    thread.Art = ToolKind::ThreadMill;
    thread.SpezialParameter1 = 4000;
    thread.SpezialParameter2 = 6000;
    edge.Art = ToolKind::EdgeTool;
    edge.SpezialParameter1 = 45;
    edge.SpezialParameter2 = 1000;
    // The order fixes the indexes expected below, from 0 for the drill to 4 for the edge tool. The
    // cutter of diameter 0 stands before the real one, so a search from 0 to 3000 would meet it
    // first if it were not passed over.
    const ToolTable tools({drill, nullCutter, cutter, thread, edge});

    // A depth of -1 asks for no depth, and a result of -1 means that no tool fits. The cutter
    // reaches 5000, so 6000 rules it out. For the thread mill with its range of 4000 to 6000, one
    // end of the search has to lie in that range: 5000 does and so does 4000, but 1000 and 9000 do
    // not. For an edge tool the two numbers are keys that must both match exactly, so 1001 finds
    // nothing.
    struct Case {
        std::int32_t minimum, maximum, kinds, depth, found;
    } const cases[] = {
        {3000, 3000, ToolKind::Cutter, -1, 2},    // the drill has another kind
        {0, 3000, ToolKind::Cutter, -1, 2},       // never a tool of diameter 0
        {3000, 3000, ToolKind::Cutter, 6000, -1}, // too deep
        {3000, 3000, ToolKind::Drill, 6000, 0},
        {5000, 9000, ToolKind::ThreadMill, -1, 3},  // range holds the minimum
        {1000, 4000, ToolKind::ThreadMill, -1, 3},  // range holds the maximum
        {1000, 9000, ToolKind::ThreadMill, -1, -1}, // range strictly inside
        {45, 1000, ToolKind::EdgeTool, -1, 4},
        {45, 1001, ToolKind::EdgeTool, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tools.FindTool(c.minimum, c.maximum, c.kinds, c.depth), c.found)
            << c.minimum << " " << c.maximum << " " << c.kinds << " " << c.depth;
}

TEST(ToolTable, GetToolOutsideTheTableNamesTheIndex)
{
    const ToolTable tools({ToolInfo()});
    EXPECT_EQ(tools.GetTool(0).Durchmesser, 3000);
    // With one tool in the table, -1 and 1 are the nearest indexes outside it on either side.
    for (std::int32_t index : {-1, 1}) {
        try {
            tools.GetTool(index);
            ADD_FAILURE() << index;
        } catch (const Halvorn::NotAvailableError& e) {
            EXPECT_EQ(e.Message(), wxString::Format("Werkzeug %d nicht vorhanden", index));
        }
    }
}

// An element of an imported file, with or without its file.
class FileElement : public RefPointChanger {
public:
    Halvorn::Point<long, 3u> GetFileOriginOffset() const override { return {0, 0}; }
    const hvnFreeFormFile* GetRefFile() const override { return file; }
    // Null until a test sets it, which gives the case without a file. The element only points to
    // the file and does not own it.
    const hvnFreeFormFile* file = nullptr;
};

using TestFile = THPGLFile;

TEST(RefPointChanger, FileBoundsNeedTheFileAndOffsetFromTheElementIsRefused)
{
    FileElement element;
    // Both ends of the bounds need the file, so both are called through a member pointer and must
    // fail with the same message.
    for (auto call : {&RefPointChanger::GetFileBoundsMin, &RefPointChanger::GetFileBoundsMax}) {
        try {
            (element.*call)();
            ADD_FAILURE();
        } catch (const Halvorn::ValueError& e) {
            EXPECT_EQ(e.Message(), "File is null!");
        }
    }
    TestFile file;
    // The odd 3001 and the negative -1000 would show any rounding or shifting on the way through
    // the element.
    file.BoundsMin = {-1000, 2000};
    file.BoundsMax = {3001, 5000};
    element.file = &file;
    EXPECT_EQ(element.GetFileBoundsMin(), Element::Position(-1000, 2000));
    EXPECT_EQ(element.GetFileBoundsMax(), Element::Position(3001, 5000));
    try {
        // Refused although the file is set by now: this error does not depend on the file.
        element.GetOffsetFromElement();
        ADD_FAILURE();
    } catch (const Halvorn::ValueError& e) {
        EXPECT_EQ(e.Message(), "This element cannot process the input 'offset from the element'");
    }
}

TEST(Platte, AppendedElementsBelongToThePanelInListOrder)
{
    const auto panel = MakePanel();
    Element* first = panel->AppendElement(std::make_unique<TestElement>());
    Element* second = panel->AppendElement(std::make_unique<TestElement>());
    // The ids run against the order of the list, so the search by ids below can show which of the
    // two orders it follows.
    first->SetId(7);
    second->SetId(3);
    EXPECT_EQ(panel->GetFirstElement(), first);
    EXPECT_EQ(first->GetNext(), second);
    EXPECT_EQ(first->GetPanel(), panel);
    EXPECT_TRUE(panel->ContainsElement(second));
    EXPECT_EQ(panel->FindParentGroup(second), nullptr);
    // The result follows the order of the ids asked for, not that of the list: 3 is the second
    // element and comes first. The id 99 belongs to none and is left out without an error.
    EXPECT_EQ(FindElementsByIds(panel.get(), {3, 7, 99}), (std::vector<Element*>{second, first}));
    EXPECT_TRUE(FindElementsByIds(nullptr, {3}).empty());
    int visited = 0;
    // Two visits for two elements: their edge machinings are not visited as elements of their own.
    panel->ForEachElement([&](Element&) { ++visited; }, true);
    EXPECT_EQ(visited, 2);
}

TEST(Platte, AppendNeedsAPanelOwnedBySharedPointer)
{
    // This panel lives on the stack with no shared pointer to it, so there is nothing an element
    // could refer to weakly. The exception has to come before the element is linked in, which
    // leaves the list empty.
    Platte panel(PanelTest::TestSettings());
    EXPECT_THROW(panel.AppendElement(std::make_unique<TestElement>()), std::bad_weak_ptr);
    EXPECT_EQ(panel.GetFirstElement(), nullptr);
}

// An element of another kind, made for the record it is handed, with one
// message that blocks outside administrator mode only.
class MadeForElement : public Element {
public:
    // The record is handed on as a pointer and may be null, which stands for an element made for
    // no record.
    explicit MadeForElement(const GlobalSettingsRecord* settings) : Element(4, {}, settings) {}
    const MessageDefs& GetMessageDefs() const override
    {
        // Both are static because a reference to the table is returned, which has to outlive the
        // call.
        static const MessageDef defs[] = {{MessageSeverity::AdminError, L"admin error", false}};
        static const MessageDefs table(defs);
        return table;
    }
};

// An element made one way for a record: the element kept, and the one whose
// record is read (itself or its edge machining).
struct Made {
    // Keeps the element alive while reader is in use, since reader may be the edge machining that
    // goes with it.
    std::unique_ptr<Element> element;
    const Element* reader = nullptr;
};

Made Kept(std::unique_ptr<Element> element)
{
    // The address is taken before the move, which empties the parameter. Moving the pointer does
    // not move the element, so the address stays good.
    const Element* reader = element.get();
    return {std::move(element), reader};
}

// An element reads the record of its panel's program; without a panel the
// record it was made for (made, given, copied or last placed with), never
// another's nor the record installed for the process, and the defaults when
// it was made for none.
TEST(ElementBase, WithoutAPanelTheElementReadsTheRecordItWasMadeFor)
{
    GlobalSettingsRecord a;
    // This bit puts a into administrator mode, while b has none set. The two must therefore give
    // opposite answers below.
    a.AdminFlags = 0x04;
    a.IniPath = "/a/";
    GlobalSettingsRecord b;
    b.AdminFlags = 0;
    b.IniPath = "/b/";
    const struct {
        const char* path;
        std::function<Made(const GlobalSettingsRecord&)> make;
    } cases[] = {
        {"made for it", [](const GlobalSettingsRecord& r) { return Kept(std::make_unique<MadeForElement>(&r)); }},
        {"given it",
         [](const GlobalSettingsRecord& r) {
             auto element = std::make_unique<TestElement>();
             element->SetProgramSettings(r);
             return Kept(std::move(element));
         }},
        {"copied from one made for it",
         [](const GlobalSettingsRecord& r) {
             // The source ends with this function, so the copy must refer to the record itself and
             // not reach it through the source.
             TestElement source;
             source.SetProgramSettings(r);
             auto copy = std::make_unique<TestElement>();
             EXPECT_TRUE(copy->CopyFrom(source));
             return Kept(std::move(copy));
         }},
        {"a hole copied without a panel",
         [](const GlobalSettingsRecord& r) {
             Hole source{std::weak_ptr<ElementPanel>()};
             source.SetProgramSettings(r);
             return Kept(CreateElementCopy(source, {}));
         }},
        {"its panel gone",
         [](const GlobalSettingsRecord& r) {
             // The panel's only shared pointer ends with the function. The element is left without
             // a panel and must still know the record it was last placed with.
             const auto panel = std::make_shared<Platte>(r);
             return Kept(std::make_unique<TestElement>(panel));
         }},
        {"the edge machining of one made for it",
         [](const GlobalSettingsRecord& r) {
             Made made = Kept(std::make_unique<MadeForElement>(&r));
             made.reader = made.element->GetBevel();
             return made;
         }},
    };
    // Each way is run for both records. A way that always answered with one fixed record would
    // pass for one of them at most.
    for (const auto& c : cases)
        for (const GlobalSettingsRecord* record : {&a, &b}) {
            const Made made = c.make(*record);
            ASSERT_NE(made.reader, nullptr) << c.path;
            EXPECT_EQ(made.reader->GetPanel(), nullptr) << c.path;
            // The same address is asked for, so a copy of the record with equal contents is not
            // enough.
            EXPECT_EQ(&made.reader->GetProgramSettings(), record) << c.path << " " << record->IniPath;
            EXPECT_EQ(made.reader->InAdminMode(), record == &a) << c.path;
        }

    // Its messages block by that record's administrator mode.
    for (const GlobalSettingsRecord* record : {&a, &b}) {
        MadeForElement element(record);
        element.ResetMessages();
        element.RaiseMessage(0);
        const MessageList messages = element.CollectMessages(element.GetWorkingMessages(), 1);
        ASSERT_EQ(messages.size(), 1u);
        // The message is raised in both cases, but it blocks only with b, where the administrator
        // mode is off.
        EXPECT_EQ(messages.front().IsBlocking(), record == &b) << record->IniPath;
    }

    // Made for none: the defaults, not the record the process installed.
    const MadeForElement alone(nullptr);
    // Null falls back to the one default record. It has no administrator mode and an empty path,
    // and it is a different object from the record of the tests.
    EXPECT_EQ(&alone.GetProgramSettings(), &DefaultSettings());
    EXPECT_NE(&alone.GetProgramSettings(), &PanelTest::TestSettings());
    EXPECT_FALSE(alone.InAdminMode());
    EXPECT_EQ(alone.GetProgramSettings().IniPath, wxString());
}

} // namespace
