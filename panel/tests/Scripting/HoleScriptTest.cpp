// Holes, cut-outs, D-holes, curved slots and pockets made and changed by
// scripts: the constructors' optional values, the units, the countersink
// and thread names, several keys as one change, and the pocket's kinds.
#include "ScriptPanels.h"

#include "Panel/Elements/DHole.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/SlotCircle.h"
#include "Scripting/Facade/HolePresetNames.h"
#include "Scripting/Facade/HoleWrappers.h"
#include "Scripting/Facade/ScriptElement.h"
#include "Scripting/Facade/ScriptProperties.h"

#include <gtest/gtest.h>

namespace {

using namespace ScriptTest;

// The panel starts without elements but has to be current, because the constructors refuse to work
// without one.
struct HoleScripts : testing::Test {
    std::shared_ptr<Platte> panel = OutlinePanel();
    CurrentPanel current{panel};
};

TEST_F(HoleScripts, ConstructorsWriteTheGivenValues)
{
    // A negative diameter gives the same 3 as an omitted one. Lengths are kept in thousandths, so
    // 1.2345 becomes 1.235 and 1.9994 becomes 1.999. The limits in the error texts are those of a
    // 32-bit integer divided by 1000, and NaN is refused by the same check. Array results appear
    // as their entries joined by commas.
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"var h = new DrillHole('h'); [h.Diameter(), h.IsBlindHole(), h.Name()]", "3,false,h"},
        {"new DrillHole('h', -1).Diameter()", "3"},
        {"new DrillHole('h', 1.2345).Diameter()", "1.235"},
        {"var r = new RectHole('r', 20, 10); [r.Width(), r.Height(), r.CornerRadius()]", "20,10,1.5"},
        {"new RectHole('r', 20, 10, 0.5).CornerRadius()", "0.5"},
        {"var d = new DHole('d', 1, 6); [d.Shape(), d.Diameter()]", "1,6"},
        {"var s = new CurvedSlot('s', 30, 5, 90, 1); [s.InnerRadius(), s.ArcLength(), s.CornerRadius()]", "30,90,1"},
        {"var c = new Cavity('c'); [c.Depth(), c.Type()]", "1,0"},
        {"new Cavity('c').SetDepth(1.9994).Depth()", "1.999"},
        {"try { new DrillHole(); } catch (x) { x.message }", "DrillHole: called with wrong arguments"},
        {"try { new DrillHole('h', 1e300); } catch (x) { x.message }",
         "Ungültige Eigenschaft. Diameter: 1e+300 liegt nicht zwischen -2147483.648 und 2147483.647."},
        {"try { new DrillHole('h', NaN); } catch (x) { x.message }",
         "Ungültige Eigenschaft. Diameter: nan liegt nicht zwischen -2147483.648 und 2147483.647."},
        {"try { DrillHole.prototype.Diameter.call(new RectHole('r')); } catch (x) { x.message }",
         "DrillHole.Diameter: called with wrong arguments"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(c.script), c.result) << c.script;
    // None of them is on the panel yet.
    EXPECT_EQ(Evaluate("frontpanel.Count()"), "0");
}

TEST_F(HoleScripts, ACurvedSlotTakesItsWidth)
{
    const Scripting::CurvedSlot slot(ScriptTest::Session(), "s", 30, 5, 90, 1);
    // The properties hold thousandths of the script's unit: a width of 5 is stored as 5000 and an
    // inner radius of 30 as 30000.
    EXPECT_EQ(Scripting::GetIntProperty(*slot.element, "Width"), 5000);
    EXPECT_EQ(Scripting::GetIntProperty(*slot.element, "InnerR"), 30000);
}

TEST_F(HoleScripts, AnUnnamedHoleGetsTheNextDefaultName)
{
    // Asking for a default name uses up its number. If this call returns "Element12", the hole
    // made below is named "Element13".
    const wxString next = ScriptTest::Session().MakeDefaultElementName();
    long number = 0;
    // The first seven characters are the word "Element"; what follows must be a number for the
    // comparison below to mean anything.
    ASSERT_TRUE(next.Mid(7).ToLong(&number));
    EXPECT_EQ(Evaluate("new DrillHole('').Name()"), wxString::Format("Element%ld", number + 1).utf8_string());
}

TEST_F(HoleScripts, ConstructorsNeedACurrentPanel)
{
    // The fixture has made a panel current, so it is taken away here before the constructors run.
    ScriptTest::Session().ClearCurrentFrontpanel();
    for (const char* script : {"new DrillHole('h')", "new Cavity('c')", "new CurvedSlot('s')"})
        EXPECT_EQ(Evaluate(std::string("try { ") + script + "; } catch (x) { x.message }"),
                  "No active frontpanel. Create one with 'new Frontpanel(...)' before creating elements.")
            << script;
}

TEST_F(HoleScripts, CountersinkAndThreadNames)
{
    // A name is a category, a hyphen and a size, and the size may hold a hyphen itself, as in
    // "UNF-#1-72". Both lookups return 0 for a name they do not know. Case and spelling must match
    // exactly, and the size must exist in that category: "Metric-M5" is thread 1, while
    // "Metric-M1" is 0.
    struct Case {
        const char* name;
        std::int32_t countersink;
        std::int32_t thread;
    } const cases[] = {
        {"DIN74A-M5", 1, 0}, {"ANSI80-#10", 6, 0}, {"DIN74A", 0, 0},      {"DIN74A-", 0, 0},
        {"-M5", 0, 0},       {"din74a-M5", 0, 0},  {"DIN74A-M5.0", 0, 0}, {"DIN74B-M2", 0, 0},
        {"UNF-#1-72", 0, 4}, {"Metric-M1", 0, 0},  {"Metric-M5", 0, 1},
    };
    // Each name goes through both lookups, which also shows that a countersink name is not taken
    // for a thread or the other way round.
    for (const Case& c : cases) {
        EXPECT_EQ(Scripting::CountersinkTypeOfName(c.name), c.countersink) << c.name;
        EXPECT_EQ(Scripting::ThreadTypeOfName(c.name), c.thread) << c.name;
    }
    EXPECT_EQ(Scripting::CountersinkTypeNames().size(), 6u);
    EXPECT_EQ(Scripting::ThreadTypeNames().back(), "UNEF");
}

TEST_F(HoleScripts, CountersinksAndThreadsOnAHole)
{
    // Setting a depth turns the hole into a blind one, and switching to blind without a depth
    // gives depth 1. The setters return the hole, which is what lets SetDiameter and SetDepth be
    // chained.
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"h.SetCountersink('DIN74A-M5'); [h.HasCountersink(), h.HasThreading()]", "true,false"},
        {"try { h.SetCountersink('DIN74B-M2'); } catch (x) { x.message }", "Ungültiger Senkungstyp: DIN74B-M2"},
        {"try { h.SetThreading('Metric-M1'); } catch (x) { x.message }", "Ungültiger Gewindetyp: Metric-M1"},
        {"h.SetThreading('Metric-M5'); [h.HasThreading(), h.HasCountersink()]", "true,false"},
        {"h.SetDiameter(4).SetDepth(2); [h.IsBlindHole(), h.Depth()]", "true,2"},
        {"h.SetBlindHole(true); h.Depth()", "1"},
    };
    // Every case starts from a new hole of diameter 5, so no countersink or thread carries over
    // from the case before.
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(std::string("var h = new DrillHole('h', 5); ") + c.script), c.result) << c.script;
}

TEST_F(HoleScripts, FreeCountersinkParametersAreOneChange)
{
    // The values depend on each other and are checked together, not one by one. The cone diameter
    // 10.0004 reads back as 10 after rounding to thousandths.
    EXPECT_EQ(Evaluate("var h = new DrillHole('h', 5); h.SetCountersinkWithParameters(10.0004, 5.5, 1, 90);"
                       "[h.HasCountersink(), h.ConeDiameter(), h.DrillHoleDiameter(), h.SinkDepth(), h.ConeAngle()]"),
              "true,10,5.5,1,90");
    // A named countersink afterwards leaves the free parameters switched on.
    EXPECT_EQ(Evaluate("var h = new DrillHole('h', 5); h.SetCountersinkWithParameters(10, 5.5, 1, 90);"
                       "h.SetCountersink('DIN74A-M5'); h.Property('FreeSunk')"),
              "1");
}

TEST_F(HoleScripts, ARefusedCommitLeavesNoPendingWrites)
{
    // A cone narrower than the bore is refused as a whole; the next write
    // is applied at once.
    EXPECT_EQ(Evaluate("var h = new DrillHole('h', 5);"
                       "try { h.SetCountersinkWithParameters(3, 5, 1, 90); } catch (x) { }"
                       "h.SetDiameter(6); [h.HasCountersink(), h.Diameter()]"),
              "false,6");
    // If the failed call had left its collected writes open, the later SetDiameter would have been
    // held back with them.
    EXPECT_FALSE(Scripting::ArePendingWritesOpen());
    // A change of two keys at once still works after the refused one.
    EXPECT_EQ(Evaluate("var r = new RectHole('r', 20, 10); r.SetTrapezoid(10, 20); [r.AngleLeft(), r.AngleRight()]"),
              "10,20");
}

TEST_F(HoleScripts, CavityKinds)
{
    // The kinds are 0 circle, 1 rectangle, 2 rectangle in rectangle, 3 circle in circle, 4 circle
    // in rectangle and 5 rectangle in circle. Some values share a property: a rectangle of 40 by
    // 20 reads its height 20 as diameter, and an inner circle of 10 also reads as inner height 10.
    // Omitted offsets are 0, and setting an inner diameter does not change the kind.
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"c.MakeCircular(20, 2); [c.Type(), c.Diameter(), c.Depth()]", "0,20,2"},
        {"c.MakeRectangular(40, 20, 2, 3); [c.Type(), c.Diameter(), c.Width(), c.CornerRadius()]", "1,20,40,3"},
        {"c.MakeCircleInCircle(30, 2, 10); [c.Type(), c.DiameterInner(), c.HeightInner()]", "3,10,10"},
        {"c.MakeRectInRect(40, 30, 2, 10, 8, 2, 1); [c.Type(), c.OffsetX(), c.OffsetY()]", "2,0,0"},
        {"c.MakeRectInRect(40, 30, 2, 10, 8, 2, 1, 3, -2); [c.OffsetX(), c.OffsetY()]", "3,-2"},
        {"c.MakeCircleInRect(40, 30, 2, 10, 2, 1, 1); [c.Type(), c.DiameterInner()]", "4,10"},
        {"c.MakeRectInCircle(40, 2, 10, 8, 1, 1, 1); [c.Type(), c.WidthInner(), c.RadiusInner()]", "5,10,1"},
        {"c.MakeRectangular(40, 20, 2, 3); c.SetDiameterInner(5); c.Type()", "1"},
        {"try { c.MakeCircleInRect(40, 30, 2, 10, 2, 1); } catch (x) { x.message }",
         "Cavity.MakeCircleInRect: called with wrong arguments"},
        // A refused depth keeps the new kind and the values before it.
        {"try { c.MakeRectangular(40, 20, 0, 3); } catch (x) { }; [c.Type(), c.Width(), c.Depth()]", "1,40,1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(std::string("var c = new Cavity('c'); ") + c.script), c.result) << c.script;
}

TEST_F(HoleScripts, AnUnknownPocketShapeReadsAsRectangular)
{
    // The pocket is built directly on the core class, because the Make functions yield just the
    // kinds 0 to 5 and the test needs a 7.
    auto pocket = std::make_unique<Halvorn::PWCore::Plane>(panel);
    pocket->SetPocketShape(7);
    Append(panel, std::move(pocket), "odd");
    EXPECT_EQ(Evaluate("frontpanel.FindElement('odd').Type()"), "1");
}

TEST_F(HoleScripts, ChangesOfAnElementOnThePanelAreUndoSteps)
{
    EXPECT_EQ(Evaluate("var h = new DrillHole('h', 5); frontpanel.AddElement(h, 20, 20); h.SetThreading('Metric-M5');"
                       "frontpanel.FindElement('h').HasThreading()"),
              "true");
    // The count is taken after adding and threading the hole, so the comparison below covers the
    // change of diameter alone.
    const std::int32_t steps = panel->GetUndoCount();
    // The element found on the panel comes back as a drill hole and so lacks a method that belongs
    // to rectangular holes.
    EXPECT_EQ(Evaluate("frontpanel.FindElement('h').SetTrapezoid === undefined"), "true");
    EXPECT_EQ(Evaluate("frontpanel.FindElement('h').SetDiameter(6).Diameter()"), "6");
    // The change made through the found wrapper is recorded as exactly one step, and reading the
    // diameter back adds none.
    EXPECT_EQ(panel->GetUndoCount(), steps + 1);
}

} // namespace
