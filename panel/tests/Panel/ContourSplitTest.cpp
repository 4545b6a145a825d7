// Splitting free contours whose file holds several contours: derived file
// names and ids, the insertion as one undo step of kind 14, the files
// reused by a second split, and the split of members while a panel is read.
#include "EditingPanel.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/UndoStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// One contour file is registered in the panel, and each test builds elements on it, hands them to
// the panel and compares elements, selection, undo count and saved bytes. The file's three
// rectangles sit in two inner lists, and the tests count three parts, so a split goes by the
// rectangles and not by the inner lists. Tests that need a contour with nothing to split overwrite
// the file's contours first and build the element afterwards.
struct ContourSplit : PanelTest::EditingPanel {
    ContourSplit()
    {
        auto made = std::make_unique<hvnContour>();
        made->Name = L"/d/front.dxf";
        made->FileId = 7;
        made->Contours = {{PanelTest::RectangleSurface(0, 0, 10, 10), PanelTest::RectangleSurface(20, 0, 30, 10)},
                          {PanelTest::RectangleSurface(40, 0, 50, 10)}};
        made->ComputeBounds();
        // Add takes ownership and returns an index, which GetFile turns back into a pointer. The
        // panel's list keeps the object alive, so the fixture stores just the raw pointer.
        file =
            static_cast<hvnContour*>(panel->GetContourFiles().GetFile(panel->GetContourFiles().Add(std::move(made))));
    }

    // Each call gives a new element on the same shared file. It belongs to the caller until it is
    // moved into the panel, a group or the templates.
    std::unique_ptr<DXFContour> MakeContour()
    {
        auto contour = std::make_unique<DXFContour>(panel);
        contour->SetFile(file);
        contour->SetUnitSystem(0);
        contour->Update();
        return contour;
    }

    // The names come in index order, so comparing them also checks that derived files are appended
    // behind the original one.
    std::vector<std::string> FileNames() const
    {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < panel->GetContourFiles().GetCount(); ++i)
            names.push_back(panel->GetContourFiles().GetFile(i)->Name.utf8_string());
        return names;
    }

    hvnContour* file = nullptr;
};

TEST(DerivedContourFiles, NamesAndIds)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* derived;
    };
    // The number goes in front of the extension. A dot in a directory name, as in "/d.x/front",
    // does not start an extension, so there the number goes at the end.
    const std::vector<Case> cases{{L"C:\\dxf\\front.dxf", L"C:\\dxf\\front#2.dxf"},
                                  {L"/d/front.dxf", L"/d/front#2.dxf"},
                                  {L"/d.x/front", L"/d.x/front#2"},
                                  {L"front", L"front#2"}};
    for (const Case& c : cases)
        EXPECT_EQ(DerivedContourFileName(c.name, 2), wxString(c.derived)) << wxString(c.name);
    // The sum wraps into the sign bit: 2147483647 + 1 is 2147483648 unsigned, which reads as
    // -2147483648 when signed. The expected value is written as a subtraction because the literal
    // 2147483648 does not fit into an int.
    EXPECT_EQ(static_cast<std::int32_t>(DerivedContourFileId(2147483647u, 1)), -2147483647 - 1);
    EXPECT_EQ(DerivedContourFileId(7u, 3), 10u);
}

TEST_F(ContourSplit, InsertionSplitsInOneUndoStep)
{
    // CreateElement starts from the template, so the new contour already refers to the file with
    // three contours and has to be split on insertion.
    panel->GetTemplates().Set(MakeContour());
    const auto before = Bytes();
    // The last argument lets the edit hook be asked. The fixture's answer of 1 accepts the
    // element, so creation carries on to the split.
    Element* made = panel->CreateElement(ElementTypeNumber::DXFContour, 0, {50000, 25000}, true);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->GetType(), ElementTypeNumber::Group);
    auto* group = static_cast<Group*>(made);
    EXPECT_EQ(group->GetMemberCount(), 3);
    EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{made});
    EXPECT_EQ(FileNames(),
              (std::vector<std::string>{"/d/front.dxf", "/d/front#1.dxf", "/d/front#2.dxf", "/d/front#3.dxf"}));
    // The original has id 7 and the parts are numbered from 1, which gives 7 + 1, 7 + 2 and 7 + 3
    // in member order.
    std::vector<std::uint32_t> ids;
    group->ForEachDirectMember([&ids](Element& m) { ids.push_back(static_cast<DXFContour&>(m).GetFile()->FileId); });
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{8, 9, 10}));
    EXPECT_EQ(panel->GetUndoCount(), 1);
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::GroupedSelectionReset);
    // A single undo has to take back the insertion, the grouping and the selection together, and
    // also return the panel to its unmodified state.
    panel->Undo();
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(panel->GetSelectionCount(), 0);
    EXPECT_FALSE(panel->IsModified());
    panel->Redo();
    EXPECT_EQ(TopLevel().back()->GetType(), ElementTypeNumber::Group);
    // A second contour of the same file reuses the derived files.
    panel->CreateElement(ElementTypeNumber::DXFContour, 0, {50000, 40000}, true);
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 4);
}

TEST_F(ContourSplit, PartsLieOverTheirContours)
{
    // The contour is appended just to be placed, then unlinked again, because SplitMultiContours
    // takes ownership of an element that is in no list.
    Element* original = panel->AppendElement(MakeContour());
    original->SetPosition({50000, 25000});
    original->Update();
    std::unique_ptr<Element> taken = panel->UnlinkElement(original);
    std::unique_ptr<Element> split = panel->SplitMultiContours(std::move(taken), false, true);
    ASSERT_EQ(split->GetType(), ElementTypeNumber::Group);
    // Worked through: the rectangles' centres lie at 5, 25 and 45 mm and the file's centre at 25
    // mm. The offsets of -20, 0 and 20 mm around x = 50000 give 30000, 50000 and 70000.
    std::vector<long> xs;
    static_cast<Group&>(*split).ForEachDirectMember([&xs](Element& m) { xs.push_back(m.GetPosition().x); });
    // The file spans 0 to 50 mm with its centre on the element's position.
    EXPECT_EQ(xs, (std::vector<long>{30000, 50000, 70000}));
}

TEST_F(ContourSplit, ReadingSplitsDirectMembersInPlaceAndDropsTheHistory)
{
    // The move leaves a step in the history. Without it, the undo count of 0 at the end would hold
    // even if the split kept the history.
    panel->SetSelection({first});
    panel->MoveSelection({1000, 1000}, false, true);
    auto outer = std::make_unique<Group>(panel);
    auto inner = std::make_unique<Group>(panel);
    std::vector<std::unique_ptr<Element>> deep;
    deep.push_back(MakeContour());
    deep.push_back(MakeHole(90000, 40000));
    inner->SetMembers(std::move(deep));
    // The contour stands between a hole and a group, so the expected types also show that its
    // parts take over its index instead of moving to the end.
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(MakeHole(80000, 40000));
    members.push_back(MakeContour());
    members.push_back(std::move(inner));
    outer->SetMembers(std::move(members));
    std::unique_ptr<Element> read = panel->SplitMultiContours(std::move(outer), false, true);
    auto& group = static_cast<Group&>(*read);
    std::vector<std::uint32_t> types;
    group.ForEachDirectMember([&types](Element& m) { types.push_back(m.GetType()); });
    EXPECT_EQ(types, (std::vector<std::uint32_t>{ElementTypeNumber::Hole, ElementTypeNumber::Group,
                                                 ElementTypeNumber::Group}));
    // The member two levels deep is left as it is.
    const auto* nested = static_cast<const Group*>(group.GetMember(2));
    EXPECT_EQ(nested->GetMember(0)->GetType(), ElementTypeNumber::DXFContour);
    EXPECT_EQ(panel->GetUndoCount(), 0);
}

TEST_F(ContourSplit, SplitOfAPanelsContour)
{
    struct Case {
        const char* name;
        bool inGroup;
        bool groupResult;
        // The number of undo steps the split itself adds: three when the parts end up in a new
        // group, one when they stay loose.
        std::int32_t steps;
    };
    for (const Case& c : {Case{"top level, grouped", false, true, 3}, Case{"top level, ungrouped", false, false, 1},
                          Case{"in a group, ungrouped", true, false, 1}}) {
        // Earlier cases leave steps behind, and the count below must belong to this case alone.
        panel->GetUndoHistory().ClearUndo();
        Element* original = nullptr;
        if (c.inGroup) {
            std::unique_ptr<DXFContour> made = MakeContour();
            // The raw pointer is taken before ownership moves to the group, since the checks below
            // identify the contour by its address.
            original = made.get();
            group->AddMember(std::move(made));
            group->RecomputeReference();
            group->Update();
        } else {
            original = panel->AppendElement(MakeContour());
        }
        // Taken after the contour is in the panel. Adding it records no step, so undoing the
        // split's own steps has to lead back to exactly this state.
        const auto before = Bytes();
        panel->MakeDxfContourFromElement(original, c.groupResult);
        EXPECT_FALSE(panel->ContainsElement(original)) << c.name;
        EXPECT_EQ(panel->GetUndoCount(), c.steps) << c.name;
        const std::vector<Element*> selected = panel->GetSelection();
        if (c.groupResult) {
            ASSERT_EQ(selected.size(), 1u) << c.name;
            EXPECT_EQ(static_cast<Group*>(selected.front())->GetMemberCount(), 3) << c.name;
            EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Grouped) << c.name;
        } else {
            ASSERT_EQ(selected.size(), 3u) << c.name;
            // Loose parts stay on the level of the contour they replace: in its group if it had
            // one, otherwise at the top level.
            for (Element* part : selected)
                EXPECT_EQ(panel->FindParentGroup(part), c.inGroup ? group : nullptr) << c.name;
            EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Removed) << c.name;
        }
        // Undo must bring back the same object and not an equal one, because the check after it
        // looks for the original pointer.
        for (std::int32_t i = 0; i < c.steps; ++i)
            panel->Undo();
        EXPECT_TRUE(Bytes() == before) << c.name;
        EXPECT_TRUE(panel->ContainsElement(original)) << c.name;
        for (std::int32_t i = 0; i < c.steps; ++i)
            panel->Redo();
        EXPECT_FALSE(panel->ContainsElement(original)) << c.name;
        // The last undo leaves this case's contour whole in the panel, so the next case starts
        // with one more element than this one did.
        for (std::int32_t i = 0; i < c.steps; ++i)
            panel->Undo();
    }
    // The derived files were made once.
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 4);
}

TEST_F(ContourSplit, NothingToSplitChangesNothing)
{
    panel->SetSelection({first});
    // Another kind, a free contour the panel does not hold, one of a single
    // contour.
    std::unique_ptr<DXFContour> outside = MakeContour();
    // Asks for the grouped split and expects both the selection and the empty history to survive
    // it.
    const auto unchanged = [&](Element* element) {
        panel->MakeDxfContourFromElement(element, true);
        EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{first});
        EXPECT_EQ(panel->GetUndoCount(), 0);
    };
    unchanged(first);
    // This contour still has three parts to give, so it is turned down for not being in the panel.
    // That is why the file is cut to one contour after this call and not before.
    unchanged(outside.get());
    file->Contours = {{PanelTest::RectangleSurface(0, 0, 10, 10)}};
    unchanged(panel->AppendElement(MakeContour()));
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);
}

TEST_F(ContourSplit, FreeContourMovedAsACopy)
{
    file->Contours = {{PanelTest::RectangleSurface(0, 0, 10, 10)}};
    Element* original = panel->AppendElement(MakeContour());
    original->SetPosition({50000, 25000});
    panel->SetSelection({original});
    // The target is the new position itself, not an offset: the copy ends at (60000, 25000) while
    // the original keeps its place.
    panel->MoveSelection({60000, 25000}, true, true);
    const std::vector<Element*> selected = panel->GetSelection();
    ASSERT_EQ(selected.size(), 1u);
    ASSERT_NE(selected.front(), original);
    const auto* copy = dynamic_cast<const DXFContour*>(selected.front());
    ASSERT_NE(copy, nullptr);
    // Copying an element does not copy its file; both point to the same object in the panel's
    // list.
    EXPECT_EQ(copy->GetFile(), file);
    EXPECT_EQ(copy->GetPosition(), (Element::Position(60000, 25000)));
    EXPECT_EQ(original->GetPosition(), (Element::Position(50000, 25000)));
    EXPECT_FALSE(copy->GetOutline().empty());
    // The angle is in thousandths of a degree, so this is a quarter turn. The element is fetched
    // from the selection again afterwards instead of through the earlier pointer.
    panel->RotateSelection({60000, 25000}, 90000, true);
    ASSERT_EQ(panel->GetSelectionCount(), 1);
    EXPECT_EQ(static_cast<const DXFContour*>(panel->GetSelection().front())->GetFile(), file);
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);
}

TEST_F(ContourSplit, SingleContoursAndContoursWithoutFileStay)
{
    file->Contours = {{PanelTest::RectangleSurface(0, 0, 10, 10)}};
    std::unique_ptr<Element> single = MakeContour();
    // Kept to compare addresses: with nothing to split, the very object passed in has to come
    // back. The returned element dies with the comparison, so the pointer must not be followed
    // later.
    Element* kept = single.get();
    EXPECT_EQ(panel->SplitMultiContours(std::move(single), false, true).get(), kept);
    auto bare = std::make_unique<DXFContour>(panel);
    Element* alone = bare.get();
    EXPECT_EQ(panel->SplitMultiContours(std::move(bare), false, true).get(), alone);
}

} // namespace
