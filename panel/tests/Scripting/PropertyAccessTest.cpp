// Property access by key: truncating setters and the rounding text setter,
// unknown keys, validation with rollback and its report, the undo step taken
// before the change, several keys as one change, elements without panel,
// and font names.
#include "ScriptPanels.h"

#include "Scripting/Engine/EngineSession.h"
#include "Scripting/Engine/ScriptError.h"
#include "Scripting/Facade/ElementWrappers.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/ScriptElement.h"
#include "Scripting/Facade/ScriptProperties.h"

#include <gtest/gtest.h>

namespace {

using namespace ScriptTest;

// Tests reading and writing element properties by key, both through the Scripting functions and
// from script text. The fixture builds a panel of outline, hole and square, in that order, and
// makes it the session's current panel, so scripts find by name the same elements that the C++
// side holds by pointer. The number setter takes lengths in micrometres, while scripts give them
// in millimetres. After a write the tests look at the stored value, the error text, the undo count
// or the modified flag.
struct PropertyAccess : testing::Test {
    PropertyAccess()
    {
        hole = Append(panel, std::make_unique<Halvorn::PWCore::Hole>(panel), "hole");
        square = Append(panel, std::make_unique<SquareElement>(panel), "square");
    }

    // The text of the ScriptError that the call throws; empty when none.
    template <class Call>
    static std::string ErrorOf(Call&& call)
    {
        // Only ScriptError is turned into text; an exception of another type leaves this function
        // and fails the test.
        try {
            call();
        } catch (const Scripting::ScriptError& error) {
            return Halvorn::JoinTexts(error, "\n").utf8_string();
        }
        return std::string();
    }

    std::shared_ptr<Platte> panel = OutlinePanel();
    // Raw pointers into elements that the panel owns. Tests that call Undo or Redo fetch the
    // element from the panel again instead of reusing these.
    Halvorn::PWCore::Hole* hole = nullptr;
    SquareElement* square = nullptr;
    // Declared after panel because it is built from it. Members are destroyed in reverse order, so
    // the session lets go of the panel before the fixture does.
    CurrentPanel current{panel};
};

TEST_F(PropertyAccess, SettersAndTheTextSetterRoundToTheNearest)
{
    // 1.001 times 1000 is 1000.9999999999999: the nearest micrometre is meant.
    Scripting::SetNumberProperty(*hole, "Diameter", 1.001 * 1000.0);
    EXPECT_EQ(hole->GetDiameter(), 1001);
    Scripting::SetNumberProperty(*hole, "Diameter", 1999.4);
    EXPECT_EQ(hole->GetDiameter(), 1999);
    // An exact half goes up: 1000.5 becomes 1001, where rounding half to even would give 1000.
    Scripting::SetNumberProperty(*hole, "Diameter", 1000.5);
    EXPECT_EQ(hole->GetDiameter(), 1001);
    EXPECT_EQ(Evaluate("frontpanel.FindElement('hole').SetProperty('Diameter', '1.001').Name()"), "hole");
    EXPECT_EQ(hole->GetDiameter(), 1001);
    // 3e9 micrometres do not fit in 32 bits. The message gives value and limits in millimetres, so
    // 2147483647 appears as 2147483.647.
    EXPECT_EQ(ErrorOf([&] { Scripting::SetNumberProperty(*hole, "Diameter", 3e9); }),
              "Ungültige Eigenschaft. Diameter: 3e+06 liegt nicht zwischen -2147483.648 und 2147483.647.");
    EXPECT_EQ(hole->GetDiameter(), 1001);
}

TEST_F(PropertyAccess, UnknownKeys)
{
    EXPECT_EQ(ErrorOf([&] { Scripting::GetIntProperty(*hole, "Nope"); }), "No such property: Nope");
    EXPECT_EQ(ErrorOf([&] { Scripting::SetIntProperty(*hole, "Nope", 1); }), "No such property: Nope");
    // Scripts get no exception for an unknown key: Property gives undefined, which join turns into
    // an empty text, and SetProperty still returns the element, so Name() can follow.
    EXPECT_EQ(Evaluate("var e = frontpanel.FindElement('hole');"
                       "[e.HasProperty('Nope'), e.Property('Nope'), e.SetProperty('Nope', '1').Name()].join(',')"),
              "false,,hole");
    // "Font" is resolved first, also for an element without it; "font" is
    // only a key.
    EXPECT_EQ(ErrorOf([&] { Scripting::SetTextProperty(*hole, "Font", "zz"); }),
              "Unknown font: 'zz'. Use GetAvailableFonts() for valid font ids.");
    EXPECT_EQ(ErrorOf([&] { Scripting::SetTextProperty(*hole, "font", "zz"); }), "No such property: font");
}

TEST_F(PropertyAccess, ValuesValidOnlyTogetherNeedOneChange)
{
    const std::int32_t steps = panel->GetUndoCount();
    // Width 20 with height 10 would raise message 5, so Resize has to set both values before the
    // element is validated.
    EXPECT_EQ(Evaluate("var s = frontpanel.FindElement('square'); s.Resize(20, 20); s.Width === undefined"), "false");
    EXPECT_EQ(square->width, 20000);
    EXPECT_EQ(square->height, 20000);
    ASSERT_EQ(panel->GetUndoCount(), steps + 2);
    // Both steps hold the size from before the call.
    panel->Undo();
    // Found by position: outline, hole, square.
    square = static_cast<SquareElement*>(panel->GetFirstElement()->GetNext()->GetNext());
    EXPECT_EQ(square->width, 10000);
    EXPECT_EQ(square->height, 10000);
    panel->Redo();
    square = static_cast<SquareElement*>(panel->GetFirstElement()->GetNext()->GetNext());
    const std::int32_t before = panel->GetUndoCount();
    // SetWidth alone leaves 30000 against a height of 20000, which the square refuses. The script
    // catches the exception and prints its message.
    const Scripting::ScriptRunResult run = RunText("var s = frontpanel.FindElement('square'); var m = '';"
                                                   "try { s.SetWidth(30); } catch (x) { m = x.message; } m",
                                                   "%s");
    EXPECT_EQ(run.printed.utf8_string().rfind("Ungültige Eigenschaft. Width = 30.00 mm | Fehler: Die Gänge", 0), 0u)
        << run.printed;
    // The validation message is in the error output although the script caught the exception.
    EXPECT_NE(run.errors.Find("Fehler: Die Gänge des Gewindes"), wxNOT_FOUND) << run.errors;
    EXPECT_EQ(square->width, 20000);
    // A refused write leaves neither an undo step nor an open set of pending writes behind.
    EXPECT_EQ(panel->GetUndoCount(), before);
    EXPECT_FALSE(Scripting::ArePendingWritesOpen());
}

TEST_F(PropertyAccess, WarningsKeepTheChange)
{
    square->raise = {12};
    // As while a script of the session runs.
    const Scripting::RunningSessionScope running(ScriptTest::Session());
    ScriptTest::Session().Output().ClearErrorOutput();
    // The width equals the height, so the square does not raise message 5 and only the warning set
    // in raise is added.
    Scripting::SetNumberProperty(*square, "Width", 10000.0);
    EXPECT_NE(ScriptTest::Session().Output().GetErrorOutput().Find("Warnung: Die Tiefe des Sacklochs"), wxNOT_FOUND);
}

TEST_F(PropertyAccess, AnUnaddedCopyIsCheckedWithoutUndoStep)
{
    Scripting::DrillHole wrapper(ScriptTest::Session(), static_cast<Element*>(hole));
    std::unique_ptr<Scripting::Element> copy = wrapper.Duplicate();
    // Counted after Duplicate, so the comparison at the end covers the two writes alone.
    const std::int32_t steps = panel->GetUndoCount();
    Scripting::SetNumberProperty(*copy->element, "Diameter", 5000.0);
    EXPECT_EQ(static_cast<Halvorn::PWCore::Hole*>(copy->element)->GetDiameter(), 5000);
    EXPECT_NE(ErrorOf([&] { Scripting::SetNumberProperty(*copy->element, "Diameter", -2000.0); }), "");
    EXPECT_EQ(static_cast<Halvorn::PWCore::Hole*>(copy->element)->GetDiameter(), 5000);
    EXPECT_EQ(panel->GetUndoCount(), steps);
}

TEST_F(PropertyAccess, WritesOfAnElementInItsPanelRecordAStepAndMarkIt)
{
    // Clears the flag that building the panel may have set, so IsModified below reflects the
    // write.
    panel->ClearModified(false);
    const std::int32_t diameter = hole->GetDiameter();
    const std::int32_t steps = panel->GetUndoCount();
    Scripting::SetNumberProperty(*hole, "Diameter", 4000.0);
    EXPECT_EQ(panel->GetUndoCount(), steps + 1);
    EXPECT_TRUE(panel->IsModified());
    panel->Undo();
    EXPECT_EQ(static_cast<Halvorn::PWCore::Hole*>(panel->GetFirstElement()->GetNext())->GetDiameter(), diameter);
}

} // namespace
