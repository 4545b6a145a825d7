// The value controls of script-built dialogs: what each appends for the
// value its parameter object's get gives, the values it refuses with its
// message, and the grid layouts.
#include "ScriptTestSupport.h"

#include "Scripting/Facade/DialogData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Scripting::Dlgelem;
using ScriptTest::Evaluate;
using ScriptTest::ScopedDialogHook;

// get reads value through this, so it gives the value only when it is called as a method of the
// object P returned. set drops its argument, so a case's value stays what the script passed to P.
const char* parameterObjects = "function P(value) { return { value: value,"
                               " get: function() { return this.value; }, set: function(v) {} }; }";

// The records that the script's dialog d shows, or none when the script
// failed; the failure's message, or the result, in outcome.
std::vector<Dlgelem> Shown(const std::string& script, std::string& outcome)
{
    // The records reach the hook by reference during Show, so the fields the tests compare are
    // copied one by one into a vector that outlives the call. If the hook is never called, the
    // vector stays empty, which the callers read as nothing appended.
    std::vector<Dlgelem> shown;
    const ScopedDialogHook hook([&](const wxString&, std::vector<Dlgelem>& records) {
        for (const Dlgelem& record : records) {
            Dlgelem& copy = shown.emplace_back();
            copy.type = record.type;
            copy.num1 = record.num1;
            copy.num2 = record.num2;
            copy.num3 = record.num3;
            copy.num4 = record.num4;
            copy.text = record.text;
            copy.cells = record.cells;
        }
        return 1;
    });
    // The call is compared with d inside the try, so r becomes true for a method that returns its
    // dialog, or the message of what it threw. Show stands outside the try and runs in both cases,
    // which lets a refused call prove that it appended nothing. The closing r makes that value the
    // script's result, whatever Show returns.
    outcome = Evaluate(std::string("var d = new Dialog('T'); var r; try { r = (") + script +
                       ") === d; } catch (e) { r = e.message; } d.Show(); r");
    return shown;
}

class DialogValueControls : public ::testing::Test {
protected:
    // P is defined once for the whole suite and the cases use it without defining it, so they rely
    // on Evaluate running its scripts against one lasting global object. A function declaration
    // has no value of its own, hence "undefined".
    static void SetUpTestSuite() { ASSERT_EQ(Evaluate(parameterObjects), "undefined"); }
    // The session is shared by the tests, so error text left by the refused calls is dropped
    // before the next test starts.
    void TearDown() override { ScriptTest::Session().Output().ClearErrorOutput(); }
};

TEST_F(DialogValueControls, EachMethodAppendsItsRecordOrRefusesTheValue)
{
    // The numbers stand in the order of the record's fields: SpinValue(P(2), 0, 9, 0.5) gives num1
    // = 2, num2 = 0, num3 = 9 and num4 = 0.5. Slider keeps 10 and 0 as given, though the first is
    // the larger. Values are not converted: true, '3' and null are refused where a number is due.
    // RadioBox checks the value before numCols, so P('x') with -1 reports the value.
    const struct {
        const char* script;
        const char* outcome; // "true": the method returned d
        std::int32_t kind;   // -1: nothing appended
        double num1 = 0, num2 = 0, num3 = 0, num4 = 0;
        const char* text = "";
    } cases[] = {
        {"d.CheckBox(P(3), 'Rand')", "true", 12, 3, 0, 0, 0, "Rand"},
        {"d.CheckBox(P(true), 'Rand')", "Dialog.CheckBox(): Parameter 'value' muss eine Zahl sein.", -1},
        {"d.CheckBox(P(3), 'Rand')", "true", 12, 3, 0, 0, 0, "Rand"},
        {"d.Slider(P(5), 10, 0, '')", "true", 8, 5, 10, 0, 0, ""},
        {"d.Slider(P('3'), 0, 10, '%d')", "Dialog.Slider(): Parameter value, min, max müssen Zahlen sein", -1},
        {"d.TextEntry(2, P('Front'))", "true", 7, 2, 0, 0, 0, "Front"},
        {"d.TextEntry(1, P(5))", "Dialog.TextEntry(): Parameter 2 muss ein String sein", -1},
        {"d.Selection('a\\nb', P(1.5))", "true", 9, 1.5, 0, 0, 0, "a\nb"},
        {"d.Selection('a', P('1'))", "Dialog.Selection(): Parameter 'value' muss eine Zahl sein.", -1},
        {"d.SpinValue(P(2), 0, 9, 0.5)", "true", 10, 2, 0, 9, 0.5, ""},
        {"d.SpinValue(P(null), 0, 9, 1)", "Dialog.SpinValue(): Parameter müssen Zahlen sein.", -1},
        {"d.RadioBox(P(1), 'L\\na\\nb')", "true", 13, 1, 0, 0, 0, "L\na\nb"},
        {"d.RadioBox(P(1), 'L', 2.5)", "true", 13, 1, 2.5, 0, 0, "L"},
        {"d.RadioBox(P(1), 'L', -1)",
         "Dialog.RadioBox(): Parameter 'numCols' bestimmt die maximale Anzahl der Spalten und muss eine "
         "nicht-negative Zahl sein.",
         -1},
        {"d.RadioBox(P('x'), 'L', -1)", "Dialog.RadioBox(): Parameter 'value' muss eine Zahl sein.", -1},
        // A get that cannot be called yields false, which no control takes.
        {"d.CheckBox({}, 'x')", "Dialog.CheckBox(): Parameter 'value' muss eine Zahl sein.", -1},
        {"d.Slider(P(5), 0, 10)", "Dialog.Slider: called with wrong arguments", -1},
        {"d.Grid(P(0))", "Dialog.Grid: called with wrong arguments", -1},
    };
    // Shown makes a new Dialog for each case, so a record can come only from that case's call.
    for (const auto& c : cases) {
        std::string outcome;
        const std::vector<Dlgelem> records = Shown(c.script, outcome);
        EXPECT_EQ(outcome, c.outcome) << c.script;
        if (c.kind < 0) {
            EXPECT_TRUE(records.empty()) << c.script;
            continue;
        }
        // An assertion that ends the test, because the lines below index records[0], which an
        // empty vector does not have.
        ASSERT_EQ(records.size(), 1u) << c.script;
        EXPECT_EQ(records[0].type, c.kind) << c.script;
        EXPECT_EQ(records[0].num1, c.num1) << c.script;
        EXPECT_EQ(records[0].num2, c.num2) << c.script;
        EXPECT_EQ(records[0].num3, c.num3) << c.script;
        EXPECT_EQ(records[0].num4, c.num4) << c.script;
        // The table's texts are UTF-8 bytes and the record's text is a wxString, so the expected
        // side is converted first.
        EXPECT_EQ(records[0].text, wxString::FromUTF8(c.text)) << c.script;
    }
}

TEST_F(DialogValueControls, GetIsCalledOnceAndGridReadsNoValue)
{
    // The get of q counts its own calls. CheckBox and Slider call it once each, which gives 2; a
    // Grid that read its value would make it 3. The dialog is never shown, so the calls come from
    // appending alone.
    EXPECT_EQ(Evaluate("var n = 0; var q = { get: function() { ++n; return 1; }, set: function(v) {} };"
                       "var d = new Dialog('T'); d.CheckBox(q, 'a').Slider(q, 0, 1, '').Grid(q, []); n"),
              "2");
}

TEST_F(DialogValueControls, AGridLayoutBecomesItsCells)
{
    // An empty string in cells expects a grid record without cells, while "-" expects no record.
    // The cell of kind 7 is left out without an error and its neighbours stay, but a known kind
    // with wrong parameters refuses the whole grid, even after a valid cell. Kind '0' as a string
    // is a broken layout.
    const struct {
        const char* layout;
        const char* outcome;
        const char* cells; // kind:label:text or value:unit per cell; "-" no grid
    } cases[] = {
        {"[['Breite',[2,100,10,500,0.5],'mm'],['Name',[0,'Front'],''],['Helligkeit',[1,50,0,100],'%']]", "true",
         "2:Breite:100/10/500/0.5:mm,0:Name:Front:,1:Helligkeit:50/0/100/0:%"},
        {"[['a',[1,1.5,0,2],''],['b',[7],'x'],['c',[0,'t'],'']]", "true", "1:a:1.5/0/2/0:,0:c:t:"},
        {"[]", "true", ""},
        {"[['a',[0,'t'],''],['b',[2,1,2,3],'']]", "Dialog.Grid(): grid_spinvalue needs 4 double parameters", "-"},
        {"[['a',[1,1,'2',3],'']]", "Dialog.Grid(): grid_slider needs 3 double parameters", "-"},
        {"[['a',[0,5],'']]", "Dialog.Grid(): grid_textentry needs a string parameter", "-"},
        {"[['a',[0,'t']]]", "Dialog.Grid(): broken layout", "-"},
        {"[['a',['0','t'],'']]", "Dialog.Grid(): broken layout", "-"},
        {"[5]", "Dialog.Grid(): broken layout", "-"},
        {"null", "Dialog.Grid(): broken layout", "-"},
    };
    for (const auto& c : cases) {
        std::string outcome;
        const std::vector<Dlgelem> records = Shown(std::string("d.Grid(P(0), ") + c.layout + ")", outcome);
        EXPECT_EQ(outcome, c.outcome) << c.layout;
        // Wrapped in a std::string so that the characters are compared and not the two pointers.
        if (std::string(c.cells) == "-") {
            EXPECT_TRUE(records.empty()) << c.layout;
            continue;
        }
        ASSERT_EQ(records.size(), 1u) << c.layout;
        EXPECT_EQ(records[0].type, Scripting::DialogGrid);
        std::string cells;
        for (const Scripting::GridCell& cell : records[0].cells) {
            cells += cells.empty() ? "" : ",";
            cells += std::to_string(cell.type) + ":" + cell.label.utf8_string() + ":";
            // Kind 0 shows its text, the others their four numbers. %g drops trailing zeros, so
            // [1,50,0,100] reads 50/0/100/0, the last number being the field the layout did not
            // give.
            cells += cell.type == 0
                         ? cell.text.utf8_string()
                         : wxString::Format("%g/%g/%g/%g", cell.num1, cell.num2, cell.num3, cell.num4).utf8_string();
            cells += ":" + cell.unit.utf8_string();
        }
        EXPECT_EQ(cells, c.cells) << c.layout;
    }
}

} // namespace
