// The placement text: its items and values, the grammar errors that place
// nothing, and the blocking checks that take the whole text back.
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/DHole.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Halvorn::PWCore;

namespace {

// An outline of 100 x 50 mm, 2 mm thick, and the tool file's 1, 2 and 3 mm
// cutters.
struct PlacementText : testing::Test {
    PlacementText()
    {
        PanelTest::UseConfiguration();
        auto border = std::make_unique<Border>(panel);
        border->SetSize(100000, 50000);
        border->SetThickness(2000);
        border->Update();
        panel->AppendElement(std::move(border));
    }

    // The elements after the outline.
    std::vector<Element*> Placed() const
    {
        std::vector<Element*> elements;
        for (Element* e = panel->GetFirstElement()->GetNext(); e; e = e->GetNext())
            elements.push_back(e);
        return elements;
    }

    std::shared_ptr<Platte> panel = PanelTest::MakePanel();
};

TEST_F(PlacementText, EachItemPlacesItsElement)
{
    struct Case {
        const char* text;
        std::uint32_t type;
        Halvorn::Point<long, 3u> position;
        std::function<void(const Element&)> check;
    };
    const Case cases[] = {
        {"B 10,20,5;",
         3,
         {10000, 20000},
         [](const Element& e) {
             const auto& hole = static_cast<const Hole&>(e);
             EXPECT_EQ(hole.GetDiameter(), 5000);
             EXPECT_EQ(hole.GetThread(), 0);
             EXPECT_EQ(hole.GetCountersunk(), 0);
         }},
        // The character after the letter is skipped whatever it is: here the
        // "1" of 10, so x reads 0.
        {"B10,20,5;",
         3,
         {0, 20000},
         [](const Element& e) { EXPECT_EQ(static_cast<const Hole&>(e).GetDiameter(), 5000); }},
        {"b 2*5,10+10,5;",
         3,
         {10000, 20000},
         [](const Element& e) { EXPECT_EQ(static_cast<const Hole&>(e).GetDiameter(), 5000); }},
        {"B 10,20,5 S;",
         3,
         {10000, 20000},
         [](const Element& e) { EXPECT_EQ(static_cast<const Hole&>(e).GetCountersunk(), 1); }},
        {"R -15,-10,20,8,1,3,90;",
         4,
         {85000, 40000},
         [](const Element& e) {
             const auto& cutOut = static_cast<const RectHole&>(e);
             EXPECT_EQ(cutOut.GetWidth(), 20000);
             EXPECT_EQ(cutOut.GetHeight(), 8000);
             EXPECT_EQ(cutOut.GetCornerR(), 1000);
             EXPECT_EQ(cutOut.GetToolDiameter(), 3000);
             EXPECT_EQ(cutOut.GetAngle(), 90000);
         }},
        {"D 30,25,10,8,3.7,2,0;",
         9,
         {30000, 25000},
         [](const Element& e) {
             const auto& dhole = static_cast<const DHole&>(e);
             EXPECT_EQ(dhole.GetDiameter(), 10000);
             EXPECT_EQ(dhole.GetWidth(), 8000);
             EXPECT_EQ(dhole.GetDHoleShape(), 3) << "the integer part of 3.7";
             EXPECT_EQ(dhole.GetToolDiameter(), 2000);
             EXPECT_FALSE(dhole.GetProperty("AutoTool", true)->GetInt()) << "left out: off, the tool as written";
         }},
        {"D,0,0,10,8,1.7,2,45,1;",
         9,
         {0, 0},
         [](const Element& e) {
             const auto& dhole = static_cast<const DHole&>(e);
             EXPECT_EQ(dhole.GetDHoleShape(), 1);
             EXPECT_EQ(dhole.GetToolDiameter(), 2000);
             EXPECT_EQ(dhole.GetAngle(), 45000);
             EXPECT_TRUE(dhole.GetProperty("AutoTool", true)->GetInt());
         }},

    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        panel->Undo();
        panel->GetUndoHistory().ClearUndo();
        const auto [messages, valid] = panel->InsertFromText(c.text);
        EXPECT_TRUE(valid);
        EXPECT_TRUE(messages.empty()) << messages.front().text;
        ASSERT_EQ(Placed().size(), 1u);
        Element& placed = *Placed()[0];
        EXPECT_EQ(placed.GetType(), c.type);
        EXPECT_EQ(placed.GetPosition().x, c.position.x);
        EXPECT_EQ(placed.GetPosition().y, c.position.y);
        EXPECT_EQ(placed.GetFlags() & ElementFlags::SystemHole, ElementFlags::SystemHole);
        EXPECT_EQ(placed.GetUnitSystem(), 0);
        c.check(placed);
        EXPECT_EQ(panel->GetUndoCount(), 1);
        EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Placed);
    }
}

// Items whose element cannot be made with the fixture: the tool table has
// no thread mill, so G asks for a thread that blocks (the plain hole of the
// same size is placed above), and a pocket keeps a new pocket's depth of 0.
TEST_F(PlacementText, BlockedItemsNameTheirFault)
{
    struct Case {
        const char* text;
        const char* fault;
    };
    for (const Case& c :
         {Case{"B 10,20,5,G;", "Gewinde"}, Case{"B 10,20,5 GS;", "Gewinde"}, Case{"F 30,30;", "Tiefe"}}) {
        SCOPED_TRACE(c.text);
        const auto [messages, valid] = panel->InsertFromText(c.text);
        EXPECT_TRUE(valid);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages.front().text.find(c.fault), wxString::npos) << messages.front().text;
        EXPECT_TRUE(Placed().empty());
    }
}

TEST_F(PlacementText, TwoItemsOneStepAllSelected)
{
    const auto [messages, valid] = panel->InsertFromText("B 10,20,5;  ;\tB 30,20,5;");
    EXPECT_TRUE(valid);
    ASSERT_EQ(Placed().size(), 2u);
    EXPECT_EQ(panel->GetSelection(), Placed());
    EXPECT_EQ(panel->GetUndoCount(), 1);
    panel->Undo();
    EXPECT_TRUE(Placed().empty());
}

TEST_F(PlacementText, TextOffTheGrammarPlacesNothing)
{
    for (const char* text :
         {"B 10,20,5", "X 10,20;", "R 1,2,3,4,5,6,7 ;", "B,10,10,4 ;", "R 50,25,20 ;", "B 1e30,0,5;", "B 10,20,x;"}) {
        SCOPED_TRACE(text);
        const auto [messages, valid] = panel->InsertFromText(text);
        EXPECT_FALSE(valid);
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(Placed().empty());
        EXPECT_EQ(panel->GetUndoCount(), 0);
        EXPECT_FALSE(panel->IsModified());
    }
}

// Values left out at the end of an item count as 0: the text is valid,
// whatever the check then says of a cut-out without height.
TEST_F(PlacementText, ValuesLeftOutAtTheEndCountAsZero)
{
    for (const char* text : {"R 50,25,20;", "D 30,25,10,8;", "B 10,20,5;R 50,25,20,8"}) {
        SCOPED_TRACE(text);
        const auto [messages, valid] = panel->InsertFromText(text);
        EXPECT_EQ(valid, std::string(text).back() == ';');
        panel->Undo();
        panel->GetUndoHistory().ClearUndo();
    }
}

TEST_F(PlacementText, BlockingCheckTakesTheWholeTextBack)
{
    // No tool of the table drills 0.5 mm.
    const auto [messages, valid] = panel->InsertFromText("B 10,20,5;B 30,20,0.5;");
    EXPECT_TRUE(valid);
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(HasBlockingMessages(messages));
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(panel->GetSelection().empty());
    EXPECT_EQ(panel->GetUndoCount(), 0);
}

TEST_F(PlacementText, EmptyTextIsAnEmptyStep)
{
    const auto [messages, valid] = panel->InsertFromText("");
    EXPECT_TRUE(valid);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Placed);
    EXPECT_TRUE(panel->IsModified());
}

} // namespace
