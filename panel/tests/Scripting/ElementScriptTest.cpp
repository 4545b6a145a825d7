// Elements in scripts: the script classes of a loaded panel's elements, the
// wrapping of existing elements, the element methods' units, undo steps and
// errors, and copies outside every panel.
#include "ScriptPanels.h"

#include "Panel/Model/ElementProperties.h"
#include "Panel/UndoStep.h"
#include "Scripting/Classes/ElementObjects.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/ScriptElement.h"
#include "Scripting/Facade/ScriptSession.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace ScriptTest;

// The class of each element object by its type tests.
const char* const ClassNames = "function className(e) {"
                               " var tests = ['DrillHole', 'RectHole', 'DHole', 'CurvedSlot', 'Cavity', 'DxfContour',"
                               " 'TextEngraving', 'HpglEngraving', 'Line', 'Rectangle', 'Ellipse', 'Group', 'Bolt',"
                               " 'PressNut', 'PrintGraphic'];"
                               " return tests.filter(function(t) { return e['Is' + t](); }).join('+'); }\n";

// current is built from panel, so the order of the two members matters. Each test loads its own
// sample panel, so its changes do not reach the next test.
struct ElementScripts : testing::Test {
    std::shared_ptr<Platte> panel = LoadSamplePanel();
    CurrentPanel current{panel};

    // Walks the panel's linked list and gives the first element of that name, or null if there is
    // none. The pointer belongs to the panel.
    Element* Named(const char* name) const
    {
        for (Element* e = panel->GetFirstElement(); e; e = e->GetNext())
            if (e->GetName() == name)
                return e;
        return nullptr;
    }
};

TEST_F(ElementScripts, ElementsOfALoadedPanelHaveTheirClassesInListOrder)
{
    // className joins the names of all the tests that answer true with a plus sign. An element
    // that passed for two classes would read as Bolt+PressNut, so the expected list also shows
    // that each element has exactly one.
    EXPECT_EQ(Evaluate(std::string(ClassNames) + "frontpanel.Elements().map(className).join(',')"),
              "DrillHole,Cavity,Rectangle,PressNut,Bolt");
    EXPECT_EQ(Evaluate("var r = frontpanel.FindElement('rect'); [r.IsRectangle(), r.IsLine(), r.IsElement()]"),
              "true,false,true");
    EXPECT_EQ(Evaluate("frontpanel.Count()"), "5");
}

TEST(ElementWrapping, ABoltIsAPressNutByItsTypeIdentifier)
{
    // In these rows a press nut has an N with something after it: N1 and MUPIN1 are press nuts,
    // while N and XN, where the N comes last, are bolts. An empty identifier is a bolt as well.
    struct Case {
        const char* typeId;
        std::int32_t type;
    } const cases[] = {
        {"MUPIN1", Scripting::ScriptElementType::PressNut}, {"N1", Scripting::ScriptElementType::PressNut},
        {"GUPI01", Scripting::ScriptElementType::Bolt},     {"N", Scripting::ScriptElementType::Bolt},
        {"XN", Scripting::ScriptElementType::Bolt},         {"", Scripting::ScriptElementType::Bolt},
    };
    const auto panel = OutlinePanel();
    for (const Case& c : cases) {
        Halvorn::PWCore::Bolt bolt(panel);
        bolt.SetType(c.typeId);
        EXPECT_EQ(Scripting::EltyFromElement(bolt), c.type) << c.typeId;
    }
    // The outline has no wrapper; an engraved shape of another kind fails.
    EXPECT_EQ(Scripting::MakeElementFromElement(ScriptTest::Session(), panel->GetFirstElement()), nullptr);
    Halvorn::PWCore::GravurItem item(panel);
    item.SetGravurShape(7);
    EXPECT_THROW(Scripting::MakeElementFromElement(ScriptTest::Session(), &item), Scripting::ScriptError);
}

// ToNumber(value): the value through jsv2d.
bool ToNumber(JSContext* cx, unsigned argc, JS::Value* vp)
{
    // get(0) gives undefined when the argument is missing, so no count check is needed. The native
    // returns true whatever the conversion met; that is why a valueOf that throws ends as 0 in the
    // test below and not as an exception in the script.
    const JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    args.rval().setNumber(Scripting::jsv2d(cx, args.get(0)));
    return true;
}

TEST(ElementWrapping, ScriptValuesAsNumbers)
{
    DefineNative("ToNumber", ToNumber, 1);
    EXPECT_EQ(Evaluate("ToNumber('2.5')"), "2.5");
    EXPECT_EQ(Evaluate("ToNumber({ valueOf: function() { throw 1; } })"), "0");
}

TEST_F(ElementScripts, WrappingGivesMillimetresAndAnUnnamedElementTheNextDefaultName)
{
    auto hole = std::make_unique<Halvorn::PWCore::Hole>(panel);
    hole->SetDiameter(2000);
    // Append takes over the hole, and the raw pointer is kept to look at the element after the
    // script has wrapped it.
    Element* unnamed = Append(panel, std::move(hole), "");
    unnamed->SetUnitSystem(1);
    // Read after Append, so that the difference below comes from the wrapping alone.
    const std::int32_t steps = panel->GetUndoCount();
    const std::string name = Evaluate("var all = frontpanel.Elements(); all[all.length - 1].Name()");
    // The number is not fixed, because the shared session's count depends on the scripts that ran
    // before. Only the pattern is checked here, and the step to the next number below.
    EXPECT_TRUE(std::regex_match(name, std::regex("Element[0-9]+"))) << name;
    EXPECT_EQ(unnamed->GetName().utf8_string(), name);
    EXPECT_EQ(unnamed->GetUnitSystem(), 0);
    // Naming the element and setting its unit system back to 0 make a single undo step together.
    EXPECT_EQ(panel->GetUndoCount(), steps + 1);
    // The next default name draws the next number.
    const long first = std::stol(name.substr(7));
    EXPECT_EQ(ScriptTest::Session().MakeDefaultElementName(), wxString::Format("Element%ld", first + 1));
}

// Two sessions of one process, each with its count: the default names that
// the wrappers of one give go on from its own last, whatever the other gave.
TEST_F(ElementScripts, EachSessionCountsItsDefaultNames)
{
    Scripting::ScriptSession first(PanelTest::TestSettings());
    Scripting::ScriptSession second(PanelTest::TestSettings());
    // Each call appends another unnamed hole to the same panel and wraps it in the given session.
    // The wrapper itself is not used, since the name it gives is written to the element.
    const auto wrapUnnamed = [this](Scripting::ScriptSession& session) {
        auto hole = std::make_unique<Halvorn::PWCore::Hole>(panel);
        hole->SetDiameter(2000);
        Element* unnamed = Append(panel, std::move(hole), "");
        Scripting::MakeElementFromElement(session, unnamed);
        return unnamed->GetName().utf8_string();
    };
    EXPECT_EQ(wrapUnnamed(first), "Element0");
    EXPECT_EQ(wrapUnnamed(first), "Element1");
    // The panel already has an Element0 from the first session. The name is drawn from the
    // session's own count and is not compared with the panel's names.
    EXPECT_EQ(wrapUnnamed(second), "Element0");
    EXPECT_EQ(wrapUnnamed(first), "Element2");
    // Asking for a name directly draws from the same count as wrapping: the second session has
    // given 0, so 1 follows.
    EXPECT_EQ(second.MakeDefaultElementName(), "Element1");
}

TEST_F(ElementScripts, PositionAndAngleInScriptUnits)
{
    // The rows work on one element and build on each other, so their order matters. Angles are
    // reduced by full turns and keep their sign: -400 gives -40, 370 gives 10 and -365 gives -5.
    // The limits are those of a 32-bit integer counting thousandths. Rescale runs into them with a
    // width of 10 times 1e300, and the size stays 10,20 from the row before; the refused move
    // likewise leaves X at the first row's 10.001.
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"e.MoveTo(10.0009, -3.0009); [e.X(), e.Y()]", "10.001,-3.001"},
        {"e.SetAngle(0); e.Rotate(-400); e.Angle()", "-40"},
        {"e.SetAngle(350); e.Rotate(20); e.Angle()", "10"},
        {"e.SetAngle(-10); e.Rotate(-355); e.Angle()", "-5"},
        {"e.SetAngle(0); e.Resize(20, 10); var s = e.Size(); e.SetAngle(90); var b = e.BoundingBox();"
         "[s, b[2] - b[0], b[3] - b[1]]",
         "20,10,10,20"},
        {"try { e.Rescale(1e300); } catch (x) { x.message + ' ' + e.Size() }",
         "Ungültige Eigenschaft. Width: 1e+301 liegt nicht zwischen -2147483.648 und 2147483.647. 10,20"},
        {"try { e.MoveTo(1e300, 0); } catch (x) { x.message + ' ' + e.X() }",
         "Ungültige Eigenschaft. X: 1e+300 liegt nicht zwischen -2147483.648 und 2147483.647. 10.001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(std::string("var e = frontpanel.FindElement('pocket'); ") + c.script), c.result) << c.script;
    // The model holds whole thousandths of the script's unit: 10.0009 is rounded to 10.001 and
    // stored as 10001.
    EXPECT_EQ(Named("pocket")->GetPosition().x, 10001);
    EXPECT_EQ(Named("pocket")->GetPosition().y, -3001);
}

TEST_F(ElementScripts, MethodsNeedAnElementOfTheirOwn)
{
    // new Element() has no element behind it, so X throws, but the type tests answer false.
    // AddElement refuses such an object, yet passes over a class prototype without an error,
    // leaving the count at 5. That prototype still answers true to IsDrillHole, so a type test
    // alone does not prove that there is an element.
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"try { new Element().X(); } catch (x) { x.message }", "Element.X: called with wrong arguments"},
        {"try { Element.prototype.MoveTo.call(frontpanel, 1, 1); } catch (x) { x.message }",
         "Element.MoveTo: called with wrong arguments"},
        {"[new Element().IsElement(), new Element().IsDrillHole()]", "false,false"},
        {"try { new Dummy(); } catch (x) { x.message }", "Cannot create a dummy element by script."},
        {"try { frontpanel.AddElement(new Element(), 1, 1); } catch (x) { x.message }",
         "In Frontpanel.AddElement: parameter 1 is not an Element."},
        {"try { frontpanel.FindElement('hole').PropertyNames(); } catch (x) { x.message }", "Not implemented."},
        // A class prototype is an element object without element: skipped.
        {"var p = Object.getPrototypeOf(frontpanel.FindElement('hole')); frontpanel.AddElement(p, 1, 1);"
         "[p.IsDrillHole(), frontpanel.Count()]",
         "true,5"},
        {"try { frontpanel.FindElement('rect').SetEdgeMachining(1, 1, 0, 0); } catch (x) { x.message }",
         "Element does not support bevelling."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(c.script), c.result) << c.script;
}

TEST_F(ElementScripts, NamesGoIntoThePanelWithAnUndoStep)
{
    const std::int32_t steps = panel->GetUndoCount();
    // The empty name does not replace 'drill', but the two calls still make two undo steps
    // together, so both have to be undone to get 'hole' back.
    EXPECT_EQ(Evaluate("var e = frontpanel.FindElement('hole'); e.SetName('drill'); e.SetName(''); e.Name()"), "drill");
    EXPECT_EQ(panel->GetUndoCount(), steps + 2);
    panel->Undo();
    panel->Undo();
    EXPECT_NE(Named("hole"), nullptr);
}

TEST_F(ElementScripts, DuplicateIsInNoPanelUntilAdded)
{
    const std::int32_t steps = panel->GetUndoCount();
    // The copy gets a name and an id of its own and takes over the diameter but not the ExtInfo,
    // hence the empty place between the two commas. The panel still counts 5.
    EXPECT_EQ(Evaluate("var e = frontpanel.FindElement('hole'); e.SetExtInfo('extra');"
                       "var d = e.Duplicate();"
                       "[d.IsDrillHole(), d.Name() != e.Name(), d.IdString() != e.IdString(), d.ExtInfo(),"
                       " e.ExtInfo(), frontpanel.Count(), d.Diameter() === e.Diameter()].join(',')"),
              "true,true,true,,extra,5,true");
    // Neither SetExtInfo on the original nor Duplicate adds an undo step.
    EXPECT_EQ(panel->GetUndoCount(), steps);
    // The angle is set while the copy is in no panel and is kept when it is added. d goes on
    // standing for the added element, so X reads its new position.
    EXPECT_EQ(Evaluate("var d = frontpanel.FindElement('hole').Duplicate(); d.SetAngle(30);"
                       "frontpanel.AddElement(d, 40, 40); [frontpanel.Count(), d.X()]"),
              "6,40");
    // The added copy comes last in the list, at index 5 behind the five loaded elements.
    EXPECT_EQ(Evaluate("frontpanel.Elements()[5].Angle()"), "30");
}

TEST_F(ElementScripts, EdgeMachiningKeepsASideOfShapeZero)
{
    // The first call sets the front side to 45 and 0.2, the second the reverse side to 30 and 0.3.
    // A shape of 0 means that this side is left as it is, so both settings remain.
    EXPECT_EQ(Evaluate("var e = frontpanel.FindElement('hole'); e.SetEdgeMachining(45, 0.2, 0, 0, true);"
                       "e.SetEdgeMachining(0, 0, 30, 0.3); e.Name()"),
              "hole");
    const Element& hole = *Named("hole");
    using Halvorn::PWCore::GetPropertyInt;
    EXPECT_EQ(GetPropertyInt(hole, "Bevel/FrontShape"), 45);
    // Depths are stored in thousandths, 0.2 as 200.
    EXPECT_EQ(GetPropertyInt(hole, "Bevel/FrontDepth"), 200);
    EXPECT_EQ(GetPropertyInt(hole, "Bevel/RevShape"), 30);
    EXPECT_EQ(GetPropertyInt(hole, "Bevel/RevDepth"), 300);
    // The last argument is not kept as the sides are: the second call leaves it out, and that
    // resets the true of the first call to 0.
    EXPECT_EQ(GetPropertyInt(hole, "Bevel/OuterContourOnly"), 0);
}

} // namespace
