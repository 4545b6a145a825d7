// The Frontpanel script object: a new panel and the current panel, the
// checked thickness and material, finding, adding, moving, removing and
// selecting elements, grouping, and the boxes of elements.
#include "ScriptPanels.h"

#include "Scripting/Facade/ScriptSession.h"

#include <gtest/gtest.h>

namespace {

using namespace ScriptTest;

// The sample panel holds five elements, hole, pocket, rect, MU30 and GU30, and the counts in the
// tests start from that. As current is built from panel, the order of the two members matters.
struct FrontpanelScripts : testing::Test {
    std::shared_ptr<Platte> panel = LoadSamplePanel();
    CurrentPanel current{panel};

    // Finds elements in the model itself, past the script objects, to check what a script did. The
    // pointers belong to the panel, so the tests ask again after an undo or redo.
    std::vector<Element*> Named(const char* name) const
    {
        std::vector<Element*> found;
        for (Element* e : Halvorn::PWCore::CollectElements(panel.get(), false, true))
            if (e->GetName() == name)
                found.push_back(e);
        return found;
    }
};

// Runs without the fixture, as the script itself makes the current panel. The width 100 is stored
// as 100000 thousandths. Count called on the prototype has no panel behind it and says so.
TEST(NewFrontpanel, HasItsValuesAndBecomesTheCurrentPanel)
{
    EXPECT_EQ(Evaluate("var p = new Frontpanel('P', 2, 100, 50);"
                       "[p.Thickness(), p.Width(), p.Height(), p.Material(), p.MaterialColor(), p.Count(),"
                       " p.Elements().length, p.Name()].join(',')"),
              "2,100,50,1,1,0,0,P");
    ASSERT_TRUE(ScriptTest::Session().CurrentFrontpanel());
    ASSERT_TRUE(ScriptTest::Session().CurrentFrontpanel()->panel);
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel()->panel->GetBorder()->GetWidth(), 100000);
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel()->name, "P");
    EXPECT_EQ(Evaluate("try { Frontpanel.prototype.Count(); } catch (x) { x.message }"), "No frontpanel.");
    EXPECT_EQ(Evaluate("try { new Frontpanel('P', 2); } catch (x) { x.message }"),
              "Frontpanel: called with wrong arguments");
    // The session outlives the test; without this the panel P would stay current for whatever runs
    // next in the process.
    ScriptTest::Session().ClearCurrentFrontpanel();
}

// A search without result gives false, which the script then returns as it is. Upper and lower
// case differ, and an empty name finds nothing.
TEST_F(FrontpanelScripts, FindsTopLevelElementsByTheirExactName)
{
    struct Case {
        const char* name;
        const char* result;
    } const cases[] = {{"hole", "hole"}, {"HOLE", "false"}, {"none", "false"}, {"", "false"}};
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(std::string("var e = frontpanel.FindElement('") + c.name + "'); e ? e.Name() : e"), c.result)
            << c.name;
}

// The hole reaches from 8.5 to 11.5 on both axes, so a box with just these corners holds it and
// one beginning at 8.6 does not. Corners are not sorted: from 11.5 to 8.5 nothing is found.
TEST_F(FrontpanelScripts, ElementsInABoxCountItsEdgesAsInside)
{
    // The hole of 3 mm at (10, 10).
    struct Case {
        const char* box;
        const char* result;
    } const cases[] = {
        {"8.5, 8.5, 11.5, 11.5", "hole"},
        {"8.6, 8.5, 11.5, 11.5", ""},
        {"11.5, 8.5, 8.5, 11.5", ""},
        {"0, 0, 100, 50", "hole,pocket,rect,MU30,GU30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(std::string("frontpanel.ElementsInBoundingBox(") + c.box +
                           ").map(function(e) { return e.Name(); }).join(',')"),
                  c.result)
            << c.box;
}

// Removing and adding are two steps: the first undo takes away the hole at (5, 5), the second
// brings it back at (10, 10), and redo repeats the removal.
TEST_F(FrontpanelScripts, ARemovedElementAddedAgainIsInThePanelOnce)
{
    EXPECT_EQ(Evaluate("var e = frontpanel.FindElement('hole'); frontpanel.RemoveElement(e);"
                       "var gone = frontpanel.FindElement('hole'); frontpanel.AddElement(e, 5, 5);"
                       "[gone, frontpanel.Count(), e.X()].join(',')"),
              "false,5,5");
    ASSERT_EQ(Named("hole").size(), 1u);
    EXPECT_EQ(Named("hole")[0]->GetPosition().x, 5000);
    panel->Undo();
    EXPECT_TRUE(Named("hole").empty());
    panel->Undo();
    ASSERT_EQ(Named("hole").size(), 1u);
    EXPECT_EQ(Named("hole")[0]->GetPosition().x, 10000);
    panel->Redo();
    EXPECT_TRUE(Named("hole").empty());
}

// Here e still refers to a hole that another script object has removed, so adding it puts in a
// copy. From then on e stands for that copy: the second AddElement moves it to 8 and adds no
// other, so the count stays 5. Two undos lead back to the hole at its first place.
TEST_F(FrontpanelScripts, AnElementRemovedThroughAnotherObjectIsAddedAsACopy)
{
    EXPECT_EQ(Evaluate("var e = frontpanel.FindElement('hole');"
                       "frontpanel.RemoveElement(frontpanel.FindElement('hole')); frontpanel.AddElement(e, 7, 7);"
                       "frontpanel.AddElement(e, 8, 8); [frontpanel.Count(), e.X()].join(',')"),
              "5,8");
    ASSERT_EQ(Named("hole").size(), 1u);
    panel->Undo();
    panel->Undo();
    ASSERT_EQ(Named("hole").size(), 1u);
    EXPECT_EQ(Named("hole")[0]->GetPosition().x, 10000);
    panel->GetUndoHistory().ClearUndo();
}

// A duplicate belongs to no panel. Removing it returns it and leaves the panel unmodified,
// selecting it selects nothing, and moving it sets its place without an undo step.
TEST_F(FrontpanelScripts, ElementsOfNoPanelAreNeitherRemovedNorSelected)
{
    const std::int32_t steps = panel->GetUndoCount();
    EXPECT_EQ(Evaluate("var d = frontpanel.FindElement('hole').Duplicate(); frontpanel.UnsetModified();"
                       "var same = frontpanel.RemoveElement(d) === d && !frontpanel.IsModified();"
                       "frontpanel.Select(d);"
                       "var n = frontpanel.Selection().length; frontpanel.MoveElement(d, 3, 4);"
                       "frontpanel.Select(frontpanel.FindElement('hole'));"
                       "[same, n, frontpanel.Selection().length, d.X(), d.Y()].join(',')"),
              "true,0,1,3,4");
    EXPECT_EQ(panel->GetUndoCount(), steps);
    EXPECT_EQ(Evaluate("frontpanel.SelectElement(frontpanel.FindElement('hole').Duplicate());"
                       "frontpanel.Selection().length"),
              "0");
}

// Both coordinates change in one step, so a single undo restores the place.
TEST_F(FrontpanelScripts, MovingAnElementOfThePanelIsOneStep)
{
    const std::int32_t steps = panel->GetUndoCount();
    EXPECT_EQ(Evaluate("var e = frontpanel.MoveElement(frontpanel.FindElement('hole'), 20, 30); [e.X(), e.Y()]"),
              "20,30");
    EXPECT_EQ(panel->GetUndoCount(), steps + 1);
    panel->Undo();
    EXPECT_EQ(Named("hole")[0]->GetPosition().x, 10000);
}

// With nothing selected, grouping returns false and records no step. Grouping two of five elements
// leaves 5 - 2 + 1 = 4, Ungroup on rect, which is no group, changes nothing, and dissolving the
// group gives 5 again: two steps in total.
TEST_F(FrontpanelScripts, GroupsTheSelectionAndDissolvesTheGroup)
{
    const std::int32_t steps = panel->GetUndoCount();
    EXPECT_EQ(Evaluate("frontpanel.GroupSelection('G')"), "false");
    EXPECT_EQ(panel->GetUndoCount(), steps);
    EXPECT_EQ(Evaluate("frontpanel.Select(frontpanel.FindElement('hole'));"
                       "frontpanel.Select(frontpanel.FindElement('pocket'));"
                       "var g = frontpanel.GroupSelection('G'); var r = [g.IsGroup(), g.Name(), frontpanel.Count()];"
                       "frontpanel.Ungroup(frontpanel.FindElement('rect')); r.push(frontpanel.Count());"
                       "frontpanel.Ungroup(g); r.push(frontpanel.Count()); r.join(',')"),
              "true,G,4,4,5");
    EXPECT_EQ(panel->GetUndoCount(), steps + 2);
}

// The square is set to refuse a thickness of 2500 thousandths and material 2. Both setters must
// throw and keep the old values, so the script prints 2 and 1 after the two messages.
TEST_F(FrontpanelScripts, ABlockingThicknessChangesNothing)
{
    auto* square = Append(panel, std::make_unique<SquareElement>(panel), "square");
    square->blockThickness = 2500;
    square->blockMaterial = 2;
    const Scripting::ScriptRunResult run =
        RunText("var m = []; try { frontpanel.SetThickness(2.5); } catch (x) { m.push(x.message); }"
                "try { frontpanel.SetMaterial(2); } catch (x) { m.push(x.message); }"
                "m.push(frontpanel.Thickness(), frontpanel.Material()); m.join('\\n')",
                "%s");
    const std::string printed = run.printed.utf8_string();
    EXPECT_EQ(printed.rfind("Konnte Dicke der Frontplatte nicht auf 2.500000 setzen. | ", 0), 0u) << printed;
    EXPECT_NE(printed.find("\nKonnte Material der Frontplatte nicht auf 2 setzen. | "), std::string::npos) << printed;
    EXPECT_NE(printed.find("Fehler: Die Gänge des Gewindes"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\n2\n1"), std::string::npos) << printed;
    // Beside the exceptions, the run's errors carry the messages under a heading for each of the
    // two setters.
    EXPECT_NE(run.errors.Find("Meldungen beim Setzen der Dicke:\n"), wxNOT_FOUND) << run.errors;
    EXPECT_NE(run.errors.Find("Meldungen beim Setzen des Materials:\n"), wxNOT_FOUND) << run.errors;
    EXPECT_EQ(panel->GetBorder()->GetThickness(), 2000);
}

// The chained calls rely on the setters returning the panel. UnsetFilledIn clears the printed flag
// as well, which is why IsPrinted turns from true to false.
TEST_F(FrontpanelScripts, PanelFlagsAndArguments)
{
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"frontpanel.UnsetModified().IsModified()", "false"},
        {"frontpanel.SetModified().IsModified()", "true"},
        {"frontpanel.SetPrinted(); var p = frontpanel.IsPrinted(); frontpanel.UnsetFilledIn();"
         "[p, frontpanel.IsPrinted(), frontpanel.IsFilledIn()].join(',')",
         "true,false,false"},
        {"frontpanel.SetOrigin(1.5, -2).Origin().join(',')", "1.5,-2"},
        {"try { frontpanel.InteractiveCoordinates(); } catch (x) { x.message }", "Not implemented."},
        {"try { frontpanel.SetBorderContour(frontpanel.FindElement('hole')); } catch (x) { x.message }",
         "In Frontpanel.SetBorderContour: parameter 1 is not of type DxfContour."},
        {"try { frontpanel.Select({}); } catch (x) { x.message }",
         "In Frontpanel.Select: parameter 1 is not an Element."},
        {"try { frontpanel.SetThickness(); } catch (x) { x.message }",
         "Frontpanel.SetThickness: called with wrong arguments"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(c.script), c.result) << c.script;
}

} // namespace
