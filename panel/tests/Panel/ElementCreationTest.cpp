// Creating elements: templates, the edit hook's answers, dragged holes,
// cut-outs and engraved shapes, the next insertion point, the insertion's
// warning, taking elements over from another panel and unique ids.
#include "CheckedElement.h"
#include "EditingPanel.h"

#include "Other/UserNotices.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Elements/Group.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/UndoStep.h"
#include "RecordedNotices.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// These tests insert elements by click, by drag, directly and from a second panel, then compare
// the returned pointer, the top-level list, the selection and the undo count. The base fixture
// supplies four top-level elements, an empty undo history and a hook that records each element it
// is asked about. A placed element becomes the pattern for the next one of its type and the start
// for the next insertion point, so the order of calls within a test matters.
struct ElementCreation : PanelTest::EditingPanel {};

TEST_F(ElementCreation, HookAnswers)
{
    struct Case {
        std::int32_t answer;
        bool placed;
    };
    // Answer 2 discards the new element, while 0 and 1 both place it.
    for (const Case c : {Case{2, false}, Case{0, true}, Case{1, true}}) {
        SCOPED_TRACE(c.answer);
        // Placed elements stay in the panel from one case to the next, so the checks compare
        // against counts taken at the start of each case.
        const std::int32_t steps = panel->GetUndoCount();
        const std::size_t elements = TopLevel().size();
        hookAnswer = c.answer;
        Element* made = panel->CreateElement(ElementTypeNumber::Hole, 0, {5000, 5000}, true);
        EXPECT_EQ(made != nullptr, c.placed);
        EXPECT_EQ(panel->GetUndoCount(), steps + (c.placed ? 1 : 0));
        EXPECT_EQ(TopLevel().size(), elements + (c.placed ? 1 : 0));
        if (made) {
            EXPECT_EQ(made->GetPosition(), Point(5000, 5000));
            EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{made});
        }
    }
    // The hook was asked in the refused case as well: the answer decides about an element that is
    // already built.
    EXPECT_EQ(edited.size(), 3u);
}

TEST_F(ElementCreation, WithoutHookNoDialogIsAsked)
{
    // Here a hook is set but the last argument turns it off. The next call asks for it with none
    // set, and a missing hook counts as consent.
    EXPECT_NE(panel->CreateElement(ElementTypeNumber::Hole, 0, {5000, 5000}, false), nullptr);
    panel->EditHook = nullptr;
    EXPECT_NE(panel->CreateElement(ElementTypeNumber::Hole, 0, {5000, 5000}, true), nullptr);
    EXPECT_TRUE(edited.empty());
}

TEST_F(ElementCreation, TypesWithoutCreationGiveNone)
{
    // A type that cannot be created gives null instead of an exception and leaves no undo step.
    for (const std::uint32_t type : {0u, 7u, 12u, 16u})
        EXPECT_EQ(panel->CreateElement(type, 0, {0, 0}, false), nullptr) << type;
    EXPECT_EQ(panel->GetUndoCount(), 0);
}

TEST_F(ElementCreation, NextElementStartsFromTheLastPlaced)
{
    auto* made = static_cast<Hole*>(panel->CreateElement(ElementTypeNumber::Hole, 0, {5000, 5000}, false));
    // With nothing placed before, the new hole matches one built straight from the class.
    EXPECT_EQ(made->GetDiameter(), Hole(panel).GetDiameter());
    // Placing a finished element also makes it the pattern, so the next created hole takes the
    // 6000 diameter and not the default.
    panel->PlaceNewElement(MakeHole(0, 0, 6000), {8000, 8000});
    auto* next = static_cast<Hole*>(panel->CreateElement(ElementTypeNumber::Hole, 0, {9000, 9000}, false));
    EXPECT_EQ(next->GetDiameter(), 6000);
}

TEST_F(ElementCreation, UndoTakesThePlacedElementOut)
{
    const auto before = Bytes();
    Element* made = panel->CreateElement(ElementTypeNumber::Hole, 0, {5000, 5000}, false);
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Inserted);
    EXPECT_TRUE(panel->IsModified());
    panel->Undo();
    // The pointer is still good for this check and for the one after Redo, where the same object
    // has to be back in the panel.
    EXPECT_FALSE(panel->ContainsElement(made));
    EXPECT_FALSE(panel->IsModified());
    EXPECT_TRUE(Bytes() == before);
    panel->Redo();
    EXPECT_TRUE(panel->ContainsElement(made));
}

// The horizontal extent alone sets the diameter: from 20000 to 28000 gives 8000, whatever the
// height of 3000. The centre is the middle of the dragged box, (24000, 11500).
TEST_F(ElementCreation, DraggedHoleTakesTheWidthAndTheCentre)
{
    auto* hole =
        static_cast<Hole*>(panel->CreateElementByDrag(ElementTypeNumber::Hole, 0, {20000, 10000}, {28000, 13000}, 0));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->GetDiameter(), 8000);
    EXPECT_EQ(hole->GetPosition(), Point(24000, 11500));
    EXPECT_EQ(hole->GetCountersunk(), 0);
    EXPECT_EQ(hole->GetThread(), 0);
    // 1.5 rounds away from zero.
    Element* other = panel->CreateElementByDrag(ElementTypeNumber::Hole, 0, {10001, 20000}, {13002, 20000}, 0);
    ASSERT_NE(other, nullptr);
    // The middle of 10001 and 13002 is 11501.5, which becomes 11502. The drag has no height at all
    // and still makes a hole, since the width is what counts.
    EXPECT_EQ(other->GetPosition().x, 11502);
}

TEST_F(ElementCreation, DraggedCutOutLowersItsCornerRadius)
{
    // The pattern's radius of 3000 is too large for the box dragged below. With sides of 10000 and
    // 4000, the radius can be at most half the shorter side, so 2000 is expected.
    auto pattern = std::make_unique<RectHole>(panel);
    pattern->SetCornerR(3000);
    panel->GetTemplates().Set(std::move(pattern));
    auto* cutOut = static_cast<RectHole*>(
        panel->CreateElementByDrag(ElementTypeNumber::RectHole, 0, {30000, 30000}, {40000, 34000}, 0));
    ASSERT_NE(cutOut, nullptr);
    EXPECT_EQ(cutOut->GetWidth(), 10000);
    EXPECT_EQ(cutOut->GetHeight(), 4000);
    EXPECT_EQ(cutOut->GetCornerR(), 2000);
    EXPECT_EQ(cutOut->GetPosition(), Point(35000, 32000));
}

// The whole body is a function try block, so a Goof thrown while a shape is created fails the test
// with its own message.
TEST_F(ElementCreation, DraggedShapes)
try {
    // The second argument picks the engraved shape: 4 gives a rectangle and 3 a line.
    auto* rectangle = static_cast<GravurItem*>(
        panel->CreateElementByDrag(ElementTypeNumber::GravurItem, 4, {10000, 10000}, {16000, 13000}, 0));
    ASSERT_NE(rectangle, nullptr);
    EXPECT_EQ(rectangle->GetGravurShape(), GravurShape::Rectangle);
    EXPECT_EQ(rectangle->GetWidth(), 6000);
    EXPECT_EQ(rectangle->GetHeight(), 3000);
    auto* line = static_cast<GravurItem*>(
        panel->CreateElementByDrag(ElementTypeNumber::GravurItem, 3, {10000, 10000}, {13000, 14000}, 0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetGravurShape(), GravurShape::Line);
    // A line stores its length as width and its direction as angle. Steps of 3000 across and 4000
    // up give a length of 5000 and an angle of 53.130 degrees, held as 53130.
    EXPECT_EQ(line->GetWidth(), 5000);
    EXPECT_EQ(line->GetAngle(), 53130);
    const std::int32_t steps = panel->GetUndoCount();
    // Both refusals return null: a line whose ends coincide has no length, and a Plane cannot be
    // made by dragging. Neither may leave an undo step.
    EXPECT_EQ(panel->CreateElementByDrag(ElementTypeNumber::GravurItem, 3, {10000, 10000}, {10000, 10000}, 0), nullptr);
    EXPECT_EQ(panel->CreateElementByDrag(ElementTypeNumber::Plane, 0, {10000, 10000}, {12000, 12000}, 0), nullptr);
    EXPECT_EQ(panel->GetUndoCount(), steps);
} catch (const Halvorn::Goof& e) {
    FAIL() << e.Message().utf8_string();
}

TEST_F(ElementCreation, NextInsertionPointContinuesTheRow)
{
    panel->CreateElement(ElementTypeNumber::Hole, 0, {5000, 5000}, false);
    // After a single insertion, the proposed point lies 5000 further on in both directions.
    EXPECT_EQ(panel->GetElementSelection().GetLastAction().Point, Point(10000, 10000));
    panel->CreateElement(ElementTypeNumber::Hole, 0, {4000, 10000}, false);
    panel->CreateElement(ElementTypeNumber::Hole, 0, {10000, 10000}, false);
    EXPECT_EQ(panel->GetElementSelection().GetLastAction().Kind, 1);
    EXPECT_EQ(panel->GetElementSelection().GetLastAction().Value, static_cast<std::int32_t>(ElementTypeNumber::Hole));
    // The distance between the last two insertions is repeated: from x = 4000 to 10000 is 6000, so
    // the next point is 16000, and y stays at 10000 because it did not change.
    EXPECT_EQ(panel->GetElementSelection().GetLastAction().Point, Point(16000, 10000));
    // Repeating uses up the stored action: it inserts another element at the proposed point and
    // selects it.
    panel->RepeatLastAction();
    EXPECT_EQ(panel->GetSelection().front()->GetPosition(), Point(16000, 10000));
}

TEST_F(ElementCreation, InsertionWithErrorsWarnsAndGoesOn)
{
    // Must exist before the insertions, as it collects the message boxes they raise.
    PanelTest::RecordedNotices notices;
    auto faulty = std::make_unique<PanelTest::CheckedElement>(panel);
    faulty->raise = {5};
    // InsertElement takes over a raw pointer, so ownership is released here and the address is
    // kept for the checks below.
    Element* inserted = faulty.release();
    EXPECT_TRUE(panel->InsertElement(inserted, true, true, true, false));
    auto fine = std::make_unique<PanelTest::CheckedElement>(panel);
    // The second insertion has its first two flags off, and the selection and the single undo step
    // below still belong to the first element.
    EXPECT_TRUE(panel->InsertElement(fine.release(), false, false, true, true));
    std::vector<std::string> boxes;
    for (const PanelTest::RecordedNotices::Box& box : notices.messageBoxes)
        boxes.push_back(box.caption.utf8_string() + ": " + box.text.utf8_string());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Achtung: Das Einfügen des Elementes führt zu Fehlern, die vor dem nächsten Speichern behoben "
                        "werden müssen.\nBitte beachten Sie die Hinweise im Meldungsfenster");
    EXPECT_TRUE(panel->ContainsElement(inserted));
    EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{inserted});
    // An element with errors is inserted all the same, selected and undoable; the warning does not
    // stop the insertion.
    EXPECT_EQ(panel->GetUndoCount(), 1);
}

TEST_F(ElementCreation, TakeOverRefusals)
{
    auto other = PanelTest::MakePanel();
    // An empty weak pointer stands for the panel, which gives an element without an owner.
    auto orphan = std::make_unique<Hole>(std::weak_ptr<Platte>());
    // This element reports type number 1 but is not a Group object, so the type number and the
    // actual class disagree.
    Element* fakeGroup = other->AppendElement(std::make_unique<PanelTest::TestElement>(other, 1));
    // Selected on purpose, so that the empty selection checked after the loop shows how far the
    // third refusal got.
    other->SelectElement(fakeGroup, false, true, false);
    struct Case {
        Element* element;
        std::string text;
    };
    for (const Case& c : {Case{nullptr, "Platte::TakeOverElement: Element must not be null."},
                          Case{orphan.get(), "Platte::TakeOverElement: Owner must not be null."},
                          Case{fakeGroup, "Platte::TakeOverElement: Element is supposed to be a group but isn't."}}) {
        bool asValueError = false;
        // Stays empty if nothing is thrown, and the comparison of texts then fails. The missing
        // element and the missing owner arrive as ValueError, the false group as another kind of
        // Error.
        std::string text;
        try {
            panel->TakeOverElement(c.element, true);
        } catch (const Halvorn::ValueError& error) {
            asValueError = true;
            text = error.Message().utf8_string();
        } catch (const Halvorn::Error& error) {
            text = error.Message().utf8_string();
        }
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(asValueError, c.element != fakeGroup);
    }
    // The group check comes after the element left its owner's selection.
    EXPECT_EQ(other->GetSelectionCount(), 0);
    // The fixture's outline, two holes and group are still alone: no refused element was added.
    EXPECT_EQ(TopLevel().size(), 4u);
}

// An element of the other panel's list moves over as it is; a member of a
// group there is copied and stays in its group.
TEST_F(ElementCreation, TakeOverMovesAListedElementAndCopiesAMember)
{
    auto other = PanelTest::MakePanel();
    Element* source = other->AppendElement(MakeHole(1000, 2000, 5000));
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(MakeHole(3000, 4000, 2500));
    auto group = std::make_unique<Group>(other);
    group->SetMembers(std::move(members));
    auto* owning = static_cast<Group*>(other->AppendElement(std::move(group)));
    Element* member = owning->GetMember(0);

    Element* moved = panel->TakeOverElement(source, true);
    // The same object changes panels, so pointers held to it remain valid and its owner is now the
    // receiving panel.
    EXPECT_EQ(moved, source);
    EXPECT_EQ(moved->GetPanel(), panel);
    EXPECT_FALSE(other->ContainsElement(source));
    EXPECT_EQ(other->GetFirstElement(), owning);
    EXPECT_EQ(static_cast<Hole*>(moved)->GetDiameter(), 5000);
    EXPECT_EQ(moved->GetPosition(), (Element::Position(1000, 2000)));
    EXPECT_EQ(TopLevel().back(), moved);
    EXPECT_EQ(panel->GetSelection(), std::vector<Element*>{moved});

    Element* copy = panel->TakeOverElement(member, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, member);
    EXPECT_EQ(copy->GetPanel(), panel);
    EXPECT_EQ(static_cast<Hole*>(copy)->GetDiameter(), 2500);
    EXPECT_EQ(copy->GetPosition(), (Element::Position(3000, 4000)));
    EXPECT_EQ(TopLevel().back(), copy);
    EXPECT_TRUE(other->ContainsElement(member));
    EXPECT_EQ(owning->GetMember(0), member);
}

TEST_F(ElementCreation, TakeOverReusesAnIdenticalFile)
{
    // Builds separate objects with equal name, id and contours, so a match between the two panels
    // has to come from their content and not from their address.
    const auto contourFile = [](std::uint32_t id) {
        auto file = std::make_unique<hvnContour>();
        file->Name = L"/d/front.dxf";
        file->FileId = id;
        file->Contours = {{PanelTest::RectangleSurface(0, 0, 10, 10)}};
        file->ComputeBounds();
        return file;
    };
    auto other = PanelTest::MakePanel();
    other->GetContourFiles().Add(contourFile(7));
    panel->GetContourFiles().Add(contourFile(7));
    auto contour = std::make_unique<DXFContour>(other);
    contour->SetFile(static_cast<hvnContour*>(other->GetContourFiles().GetFile(0)));
    contour->Update();
    auto* source = static_cast<DXFContour*>(other->AppendElement(std::move(contour)));
    auto* copy = static_cast<DXFContour*>(panel->TakeOverElement(source, false));
    ASSERT_NE(copy, nullptr);
    // The file moved here was the same as the one the panel had: both
    // elements now refer to that one, and the other panel keeps none.
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);
    EXPECT_EQ(other->GetContourFiles().GetCount(), 0);
    EXPECT_EQ(copy->GetFile(), panel->GetContourFiles().GetFile(0));
    // The two panels together list one file now, so a pointer left on the duplicate would refer to
    // a file that neither of them holds.
    EXPECT_EQ(source->GetFile(), copy->GetFile());
}

// A group's members take their files along in one move: the file this
// panel has already is reused, the other moved, and a file two members
// share comes to both as one.
TEST_F(ElementCreation, TakeOverOfAGroupMovesTheFilesOfItsMembers)
{
    // The width makes the files differ in content as well as in name and id.
    const auto contourFile = [](std::uint32_t id, double width) {
        auto file = std::make_unique<hvnContour>();
        file->Name = L"/d/part" + std::to_wstring(id) + L".dxf";
        file->FileId = id;
        file->Contours = {{PanelTest::RectangleSurface(0, 0, width, 10)}};
        file->ComputeBounds();
        return file;
    };
    auto other = PanelTest::MakePanel();
    hvnContourFiles& from = other->GetContourFiles();
    from.Add(contourFile(7, 10));
    from.Add(contourFile(8, 20));
    // Equal to the other panel's first file, so that one is reused at index 0 and just the file
    // with id 8 is added, at index 1.
    panel->GetContourFiles().Add(contourFile(7, 10));
    const auto member = [&](std::int32_t file) {
        auto contour = std::make_unique<DXFContour>(other);
        contour->SetFile(static_cast<hvnContour*>(from.GetFile(file)));
        contour->Update();
        return contour;
    };
    // The first and third member share a file. After the move their files must read as index 0, 1
    // and 0 in this panel, with the sharing kept.
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(member(0));
    members.push_back(member(1));
    members.push_back(member(0));
    auto group = std::make_unique<Group>(other);
    group->SetMembers(std::move(members));
    auto* source = static_cast<Group*>(other->AppendElement(std::move(group)));
    auto* copy = static_cast<Group*>(panel->TakeOverElement(source, false));
    ASSERT_NE(copy, nullptr);
    const hvnContourFiles& here = panel->GetContourFiles();
    ASSERT_EQ(here.GetCount(), 2);
    EXPECT_EQ(here.GetFile(1)->FileId, 8u);
    EXPECT_EQ(other->GetContourFiles().GetCount(), 0);
    std::vector<const hvnFreeFormFile*> files;
    copy->ForEachDirectMember([&files](Element& e) { files.push_back(static_cast<DXFContour&>(e).GetFile()); });
    EXPECT_EQ(files, (std::vector<const hvnFreeFormFile*>{here.GetFile(0), here.GetFile(1), here.GetFile(0)}));
}

TEST_F(ElementCreation, MakeIdsUniqueRenumbersOnlyCollisions)
{
    auto made = std::make_unique<Group>(panel);
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(MakeHole(1000, 1000));
    members.push_back(MakeHole(2000, 1000));
    // Sets up one collision with an element already in the panel, next to an id that is free
    // there.
    members[0]->SetId(first->GetId());
    members[1]->SetId(4242);
    made->SetMembers(std::move(members));
    // Fetched before the group is released. The members stay with their group when the panel takes
    // it over, so both pointers hold after the insertion.
    Element* a = made->GetMember(0);
    Element* b = made->GetMember(1);
    panel->InsertElement(made.release(), false, false, false, true);
    EXPECT_NE(a->GetId(), first->GetId());
    EXPECT_EQ(b->GetId(), 4242u);
    // The replacement id must also be entered in the panel's set of ids, or a later element could
    // be given the same one.
    EXPECT_TRUE(panel->GetElementIds().count(a->GetId()));
}

} // namespace
