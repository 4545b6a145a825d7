// The panel document: its element walks and lookups, the properties read
// from its outline and its trial override, the engraving mill order, and the
// modified flag with its listeners.
#include "PanelConfiguration.h"
#include "TestElement.h"
#include "TestFiles.h"

#include "IO/MaterialList.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Panel/DepthSortedList.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/EngravedElement.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <wx/init.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;
using PanelTest::MakePanel;
using PanelTest::TestElement;
using PanelTest::UseConfiguration;

namespace {

// An engraving whose print switch the test sets.
class TestEngraving : public EngravedElement {
public:
    // The panel is held weakly, since it owns the element and a strong pointer back would keep
    // both alive for good.
    explicit TestEngraving(std::weak_ptr<Platte> panel, std::int32_t flags, bool printed = false,
                           bool ownColour = false)
        : EngravedElement(6, std::move(panel)), printed_(printed), ownColour_(ownColour)
    {
        SetFlags(-1, flags);
    }
    bool IsPrinted() const override { return printed_; }
    // An engraving without a colour of its own takes the panel's, which is what the colour tests
    // below turn on.
    bool IsColorUnset() const override { return !ownColour_; }

private:
    bool printed_;
    bool ownColour_;
};

// A printed graphic whose content the test sets.
class TestGraphic : public TestElement {
public:
    // Only the answer about visible content varies, as it decides whether a graphic counts for
    // underprinting.
    TestGraphic(std::weak_ptr<Platte> panel, bool visible) : TestElement(std::move(panel), 15), visible_(visible) {}
    bool HasVisibleContent() const override { return visible_; }

private:
    bool visible_;
};

using PanelTest::FileUser;
using PanelTest::TestFile;

// Gives each test a new panel on the shared configuration. The helpers append elements and return
// plain pointers to them. The panel owns the elements, so these pointers end when a test replaces
// the panel.
struct PanelDocument : testing::Test {
    PanelDocument() { UseConfiguration(); }

    // Passes the panel as the first constructor argument and the rest after it. The cast is sound
    // because the object handed in was made as a T just here.
    template <class T, class... Args>
    T* Add(Args&&... args)
    {
        return static_cast<T*>(panel->AppendElement(std::make_unique<T>(panel, std::forward<Args>(args)...)));
    }
    Element* AddTest(std::uint32_t id)
    {
        Element* e = Add<TestElement>();
        e->SetId(id);
        return e;
    }
    // Thickness is in micrometres. The material is a number from the configuration's material
    // file, though a number missing there can be set too.
    Border* AddOutline(std::int32_t thickness, std::int32_t material)
    {
        auto* outline = Add<Border>();
        outline->SetThickness(thickness);
        outline->SetMaterial(material);
        return outline;
    }
    // A group of new test elements with the ids, appended to the panel.
    Group* AddGroup(const std::vector<std::uint32_t>& ids)
    {
        std::vector<std::unique_ptr<Element>> members;
        for (std::uint32_t id : ids) {
            members.push_back(std::make_unique<TestElement>(panel));
            members.back()->SetId(id);
        }
        // The group is appended empty and filled afterwards. Its members belong to the group and
        // are not entries of the panel's own list, so a lookup has to descend into groups to find
        // them.
        auto* group = Add<Group>();
        group->SetMembers(std::move(members));
        return group;
    }

    std::shared_ptr<Platte> panel = MakePanel();
};

TEST_F(PanelDocument, NewPanelAnswersTheValuesOfAPanelWithoutOutline)
{
    EXPECT_EQ(panel->GetBorder(), nullptr);
    // Without an outline to read from, the panel falls back to fixed values: 2500 um, material 1
    // in colour 1, and -1 for no engraving colour.
    EXPECT_EQ(panel->GetThickness(), 2500);
    EXPECT_EQ(panel->GetMaterial(), 1);
    EXPECT_EQ(panel->GetMaterialColor(), 1);
    EXPECT_EQ(panel->GetEngravingColor(), -1);
    EXPECT_TRUE(panel->GetPrintWhite());
    EXPECT_FALSE(panel->IsCustomerMaterial());
    EXPECT_FALSE(panel->IsMaterialCoated());
    EXPECT_FALSE(panel->HasMaterialCoating());
    EXPECT_TRUE(panel->MaterialAllowsBolts());
    EXPECT_FALSE(panel->IsMilledAfterCoating());
    EXPECT_FALSE(panel->IsModified());
}

TEST_F(PanelDocument, PropertiesComeFromTheOutlineEvenWhenItIsNotFirst)
{
    // Put in front so that the outline is second in the list.
    AddTest(1);
    Border* outline = AddOutline(2000, 2);
    outline->SetEngraving(EngravePrint);
    EXPECT_EQ(panel->GetBorder(), outline);
    EXPECT_EQ(panel->GetThickness(), 2000);
    EXPECT_EQ(panel->GetMaterial(), 2);
    EXPECT_EQ(panel->GetEngravingColor(), EngravePrint);
}

// The outline is the first element of type 2 of the list, whatever comes
// in before it or leaves.
TEST_F(PanelDocument, TheOutlineIsTheFirstListedThroughInsertionsAndRemovals)
{
    AddTest(1);
    Border* first = AddOutline(2000, 2);
    EXPECT_EQ(panel->GetBorder(), first);
    // Inserted at index 0, so the newer outline comes before the older one and takes over.
    auto* front = static_cast<Border*>(panel->InsertElementAt(std::make_unique<Border>(panel), 0, nullptr));
    EXPECT_EQ(panel->GetBorder(), front);
    // Appended behind the others, so it changes nothing until both outlines before it are gone.
    Border* last = AddOutline(3000, 1);
    EXPECT_EQ(panel->GetBorder(), front);
    // The panel must look for its outline again here. An answer remembered from before would point
    // to an element no longer in the list.
    panel->UnlinkElement(front);
    EXPECT_EQ(panel->GetBorder(), first);
    panel->UnlinkElement(first);
    EXPECT_EQ(panel->GetBorder(), last);
    EXPECT_EQ(panel->GetThickness(), 3000);
    panel->UnlinkElement(last);
    EXPECT_EQ(panel->GetBorder(), nullptr);
}

TEST_F(PanelDocument, ABorrowerAnswersTheLendersOutlineFilesAndItsOwnThickness)
{
    Border* outline = AddOutline(2000, 2);
    panel->GetContourFiles().Add(std::make_unique<hvnContour>());
    auto borrower = MakePanel();
    // Outline and file collections are borrowed separately, each by its own call.
    borrower->BorrowOutline(panel);
    borrower->BorrowFileCollections(panel);
    EXPECT_EQ(borrower->GetBorder(), outline);
    EXPECT_EQ(borrower->GetThickness(), 2000);
    EXPECT_EQ(borrower->GetMaterial(), 2);
    // The addresses are compared: the borrower works on the lender's collection itself, not on a
    // copy.
    EXPECT_EQ(&borrower->GetContourFiles(), &panel->GetContourFiles());
    EXPECT_TRUE(borrower->HasBorrowedFiles());
    // The borrower keeps the new thickness to itself. Written through to the outline, it would
    // change the lender.
    borrower->SetThickness(3000);
    EXPECT_EQ(borrower->GetThickness(), 3000);
    EXPECT_EQ(outline->GetThickness(), 2000);
    // The borrower frees nothing of the lender's; without the lender it
    // answers with its own again.
    borrower.reset();
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);
    // A second borrower is needed, as the first is gone and now the lender goes first.
    auto second = MakePanel();
    second->BorrowOutline(panel);
    second->BorrowFileCollections(panel);
    // Borrowing does not keep the lender alive, so this destroys it. The borrower has to notice
    // and return to its own empty collections and default values.
    panel.reset();
    EXPECT_EQ(second->GetBorder(), nullptr);
    EXPECT_EQ(second->GetContourFiles().GetCount(), 0);
    EXPECT_FALSE(second->HasBorrowedFiles());
    EXPECT_EQ(second->GetThickness(), 2500);
}

TEST_F(PanelDocument, TrialOverrideAnswersOnlyTheGetterOfItsKind)
{
    AddOutline(2000, 1);
    PanelOverride& trial = panel->GetTrialOverride();
    EXPECT_EQ(trial.Kind, PanelOverride::KindNone);

    // Two different kinds override the thickness, and neither may touch the material.
    for (std::int32_t kind : {PanelOverride::KindThickness, PanelOverride::KindThicknessToo}) {
        trial.Thickness = 3000;
        trial.Kind = kind;
        EXPECT_EQ(panel->GetThickness(), 3000) << kind;
        EXPECT_EQ(panel->GetMaterial(), 1) << kind;
    }
    trial.Material = 50;
    trial.Kind = PanelOverride::KindMaterial;
    // The record still holds the thickness 3000, but the kind now selects the material only, so
    // the outline's 2000 answers again.
    EXPECT_EQ(panel->GetThickness(), 2000);
    EXPECT_EQ(panel->GetMaterial(), 50);
    // Unlike the coating, the question about bolts follows the overridden material.
    EXPECT_FALSE(panel->MaterialAllowsBolts());
    EXPECT_FALSE(panel->IsMaterialCoated()) << "the coating never reads the override";
    // Resetting the kind alone ends the override. The values may stay in the record.
    trial.Kind = PanelOverride::KindNone;
    EXPECT_EQ(panel->GetThickness(), 2000);
    EXPECT_TRUE(panel->MaterialAllowsBolts());
    // The getter hands out the same record each time, so a change made through the reference takes
    // effect at once.
    EXPECT_EQ(&panel->GetTrialOverride(), &trial);
}

TEST_F(PanelDocument, CoatingFollowsTheOutlinesMaterialInItsList)
{
    struct Case {
        std::int32_t material;
        bool coated;
        bool anyCoating;
    };
    // IsMaterialCoated is true for coating 1 only, HasMaterialCoating for coating 1 or 2. Material
    // 77 is not in the file and counts as uncoated.
    const Case cases[] = {{1, false, false}, {2, true, true}, {3, false, true}, {77, false, false}};
    Border* outline = AddOutline(2000, 1);
    // Without a list, materials 1 and 77 would give the expected answers for the wrong reason.
    ASSERT_NE(outline->GetMaterials(), nullptr);
    for (const Case& c : cases) {
        outline->SetMaterial(c.material);
        EXPECT_EQ(panel->IsMaterialCoated(), c.coated) << c.material;
        EXPECT_EQ(panel->HasMaterialCoating(), c.anyCoating) << c.material;
    }
}

TEST_F(PanelDocument, EngravingMillOrderAndMillingAfterCoating)
{
    const std::int32_t after = ElementFlags::MillAfterwards;
    const std::int32_t help = ElementFlags::HelpElement;
    struct Engraving {
        std::int32_t flags;
        bool printed;
    };
    struct Case {
        std::vector<Engraving> engravings;
        std::int32_t order;
        bool afterCoatingOnCoated;
    };
    // Printed engravings and help elements do not count. Of the rest, 0 means there are none, 1
    // that some are milled afterwards and some not, 2 that all are, 3 that none is. In the third
    // case the printed engraving drops out and the one left is milled afterwards, hence 2.
    const Case cases[] = {
        {{}, 0, true},
        {{{0, true}, {help, false}}, 0, true},
        {{{after, false}, {0, true}}, 2, true},
        {{{0, false}, {after, true}}, 3, false},
        {{{0, false}, {after, false}}, 1, true},
    };
    for (const Case& c : cases) {
        // Each case starts with a new panel, as engravings left from the case before would change
        // the order.
        panel = MakePanel();
        Border* outline = AddOutline(2000, 2);
        for (const Engraving& e : c.engravings)
            Add<TestEngraving>(e.flags, e.printed);
        EXPECT_EQ(panel->GetEngravingMillOrder(), c.order);
        EXPECT_EQ(panel->IsMilledAfterCoating(), c.afterCoatingOnCoated) << c.order;
        // On the coated material every order but 3 means milling after coating. On the uncoated
        // one only order 2 does, so a panel without engravings answers differently on the two.
        outline->SetMaterial(1);
        EXPECT_EQ(panel->IsMilledAfterCoating(), c.order == 2) << "uncoated, order " << c.order;
    }
}

TEST_F(PanelDocument, EngravingsInGroupsCount)
{
    auto* group = Add<Group>();
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(std::make_unique<TestEngraving>(panel, ElementFlags::MillAfterwards));
    // The engraving sits only inside the group. If the search stopped at the panel's own list, the
    // order would be 0.
    group->SetMembers(std::move(members));
    EXPECT_EQ(panel->GetEngravingMillOrder(), 2);
}

TEST_F(PanelDocument, CollectElementsExpandsGroupsAndPutsTheOutlineFirst)
{
    AddTest(1);
    Group* group = AddGroup({2, 3});
    group->SetId(10);
    // Added last on purpose, so that finding it in front comes from the collecting and not from
    // the list.
    Border* outline = AddOutline(2000, 1);
    outline->SetId(20);

    auto ids = [](const std::vector<Element*>& elements) {
        std::vector<std::uint32_t> result;
        for (const Element* e : elements)
            result.push_back(e->GetId());
        return result;
    };
    // The first switch adds the outline, the second the groups themselves. Members are listed
    // either way, and a group that is listed stands directly before its members.
    EXPECT_EQ(ids(CollectElements(panel.get(), false, false)), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(ids(CollectElements(panel.get(), true, true)), (std::vector<std::uint32_t>{20, 1, 10, 2, 3}));
    EXPECT_EQ(ids(GetElementList(panel.get(), true, false)), (std::vector<std::uint32_t>{20, 1, 2, 3}));
    // No panel gives an empty list.
    EXPECT_TRUE(CollectElements(nullptr, true, true).empty());
}

TEST_F(PanelDocument, FindElementsByIdsKeepsTheOrderOfTheIdsAndReachesGroupMembers)
{
    AddTest(7);
    AddGroup({3});
    // The ids are asked for against the order of the list, and 3 lies inside a group. The unknown
    // 99 is skipped without a gap, so the result can be shorter than the request and must not be
    // matched to it by index.
    const std::vector<Element*> found = FindElementsByIds(panel.get(), {3, 7, 99});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->GetId(), 3u);
    EXPECT_EQ(found[1]->GetId(), 7u);
    EXPECT_TRUE(FindElementsByIds(MakePanel().get(), {3}).empty());
}

TEST_F(PanelDocument, SetUnitSystemPropagatesOnlyWhenAsked)
{
    Element* e = AddTest(1);
    // Remembered, not assumed, so the check holds whatever unit system a new element starts with.
    const std::int32_t own = e->GetUnitSystem();
    panel->SetUnitSystem(2, false);
    EXPECT_EQ(panel->GetUnitSystem(), 2);
    EXPECT_EQ(e->GetUnitSystem(), own);
    panel->SetUnitSystem(1, true);
    EXPECT_EQ(e->GetUnitSystem(), 1);
}

// Records every call with the listener's name.
struct Listener : Closure<void, bool> {
    // Keeps a reference to the list, so that several listeners write into one and their order can
    // be seen.
    Listener(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void Call(bool modified) override { calls.push_back(name + (modified ? "+" : "-")); }
    std::vector<std::string>& calls;
    std::string name;
};

TEST_F(PanelDocument, ListenersHearOnlyChangesOfTheModifiedFlagNewestFirst)
{
    std::vector<std::string> calls;
    Listener first(calls, "a");
    Listener second(calls, "b");
    panel->AddObserver(&first);
    panel->AddObserver(&second);

    // The new panel is unmodified already, so clearing it again is no change and calls no one.
    panel->ClearModified(false);
    EXPECT_TRUE(calls.empty());
    // SetModified returns the state before the call: false the first time, then true. Only the
    // first call changes the flag, so each listener hears it once.
    EXPECT_FALSE(panel->SetModified());
    EXPECT_TRUE(panel->SetModified());
    EXPECT_EQ(calls, (std::vector<std::string>{"b+", "a+"}));

    panel->RemoveObserver(&second);
    // The first call turns the flag off and is heard, the second finds it off. The removed
    // listener hears neither.
    panel->ClearModified(true);
    panel->ClearModified(true);
    EXPECT_FALSE(panel->IsModified());
    EXPECT_EQ(calls, (std::vector<std::string>{"b+", "a+", "a-"}));
}

} // namespace

namespace {

TEST_F(PanelDocument, SaveSizeCountsTheBlockOrTheSelectionAndTheFilesInUse)
{
    // The size of the panel's own block, which is the base of the sums below.
    EXPECT_EQ(panel->GetSaveSize(), 696);
    Element* first = AddTest(1);
    // Each element takes 6 bytes on top of its own save size.
    const std::int32_t record = 6 + static_cast<std::int32_t>(first->GetSaveSize(0));
    EXPECT_EQ(panel->GetSaveSize(), 696 + record);

    panel->GetContourFiles().Add(std::make_unique<TestFile>(1, 100));
    panel->GetContourFiles().Add(std::make_unique<TestFile>(2, 40));
    // Of the two files only the one of 40 bytes will have a user.
    hvnFreeFormFile* used = panel->GetContourFiles().GetFile(1);
    Element* user = Add<FileUser>(used);
    const std::int32_t userRecord = 6 + static_cast<std::int32_t>(user->GetSaveSize(0));
    // Asking for the size also marks the files in use. The unused file of 100 bytes is neither
    // counted nor marked.
    EXPECT_EQ(panel->GetSaveSize(), 696 + record + userRecord + 40);
    EXPECT_FALSE(panel->GetContourFiles().GetFile(0)->InUse);

    panel->SelectElement(first, false, true, true);
    // With a selection only its elements are counted, after 27 bytes in place of the 696. The
    // element using the file is not selected, so the mark set by the call before has to be taken
    // back.
    EXPECT_EQ(panel->GetSaveSize(), 27 + record); // the selection uses no file
    EXPECT_FALSE(used->InUse);
}

TEST_F(PanelDocument, RemovingAFileClearsTheTemplatesReference)
{
    panel->GetContourFiles().Add(std::make_unique<TestFile>(1, 10));
    panel->GetContourFiles().Add(std::make_unique<TestFile>(2, 10));
    hvnFreeFormFile* second = panel->GetContourFiles().GetFile(1);
    // The template is not an element of the panel's list but refers to a file all the same, so the
    // removal has to look there too.
    panel->GetTemplates().Set(std::make_unique<FileUser>(panel, second));
    panel->RemoveContourFile(1);
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);
    // The reference must be cleared, or the template would point to a file that is gone.
    EXPECT_EQ(static_cast<FileUser*>(panel->GetTemplates().Get(13))->file, nullptr);
}

TEST_F(PanelDocument, UnderprintElements)
{
    struct Case {
        const char* name;
        std::function<void(PanelDocument&)> add;
        bool expected;
    };
    // A graphic counts when it has no visible content, an engraving when it is printed in a colour
    // of its own. A help element standing alone in the panel never counts.
    const std::vector<Case> cases = {
        {"graphic without content", [](PanelDocument& t) { t.Add<TestGraphic>(false); }, true},
        {"graphic with content", [](PanelDocument& t) { t.Add<TestGraphic>(true); }, false},
        {"printed engraving with its own colour", [](PanelDocument& t) { t.Add<TestEngraving>(0, true, true); }, true},
        {"printed engraving without colour", [](PanelDocument& t) { t.Add<TestEngraving>(0, true, false); }, false},
        {"engraved, not printed", [](PanelDocument& t) { t.Add<TestEngraving>(0, false, true); }, false},
        {"help element", [](PanelDocument& t) { t.Add<TestGraphic>(false)->SetFlags(-1, ElementFlags::HelpElement); },
         false},
        {"in a group, help inside",
         [](PanelDocument& t) {
             std::vector<std::unique_ptr<Element>> members;
             members.push_back(std::make_unique<TestEngraving>(t.panel, ElementFlags::HelpElement, true, true));
             members.push_back(std::make_unique<TestElement>(t.panel));
             t.Add<Group>()->SetMembers(std::move(members));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel = MakePanel();
        // Called after the new panel is in place, since the functions add to the panel the fixture
        // holds at that moment.
        c.add(*this);
        EXPECT_EQ(panel->HasUnderprintElements(), c.expected);
    }
}

TEST_F(PanelDocument, EngravingColourOneFromThePanelUnlessHelp)
{
    Border* outline = AddOutline(2000, 1);
    outline->SetEngraving(2);
    // This engraving has no colour of its own, so the answer follows the panel's colour: false for
    // 2 and true for 1.
    Add<TestEngraving>(0);
    EXPECT_FALSE(panel->UsesEngravingColorOne());
    outline->SetEngraving(1);
    EXPECT_TRUE(panel->UsesEngravingColorOne());
    // Now the panel's colour is 1, but neither engraving makes use of it: one is a help element
    // and the other has its own colour.
    panel = MakePanel();
    AddOutline(2000, 1)->SetEngraving(1);
    Add<TestEngraving>(ElementFlags::HelpElement);
    Add<TestEngraving>(0, false, true); // its own colour
    EXPECT_FALSE(panel->UsesEngravingColorOne());
}

TEST_F(PanelDocument, ClearModifiedAlsoClearsTheSpecialProcessings)
{
    // The list has a modified flag of its own beside the panel's. Left set, it would report a
    // change after the panel was declared unmodified.
    panel->GetSettings().SpecialProcessings.Append({"EDGR", 1000});
    panel->ClearModified(true);
    EXPECT_FALSE(panel->GetSettings().SpecialProcessings.IsModified());
}

TEST_F(PanelDocument, DepthSortedElementsSkipTheReverseSideUnlessAsked)
{
    AddTest(1);
    AddTest(2)->SetFlags(-1, ElementFlags::ReverseSide);
    // By default the element flagged for the reverse side is left out. Asking for it gives both.
    EXPECT_EQ(panel->GetDepthSortedElements(false)->size(), 1u);
    EXPECT_EQ(panel->GetDepthSortedElements(true)->size(), 2u);
}

} // namespace
