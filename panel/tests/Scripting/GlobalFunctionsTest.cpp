// The global script functions: the language part of __, running script
// files, errors and halts, the log file, panel files, macros, the lists of
// the configuration and the undo history of a panel.
#include "ScriptPanels.h"
#include "TestSettings.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"
#include "Scripting/Engine/ScriptNames.h"
#include "Scripting/Facade/ElementWrapping.h"
#include "Scripting/Facade/ScriptHooks.h"
#include "Scripting/Globals/LanguageParts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace ScriptTest;

// Binary mode keeps line ends as they were written, so the comparison is byte for byte. A file
// that cannot be opened reads as an empty text.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of the test's output folder with the text, its path.
std::string WriteFile(const std::string& name, const std::string& text)
{
    const std::string path = OutputFile(name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a script opens it by the returned path. Text from an earlier run is replaced,
    // not extended.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A script string literal of the path.
std::string Quoted(const std::string& path)
{
    // The path goes in unescaped, so it must hold no apostrophe and no backslash; either would end
    // or change the script literal.
    return "'" + path + "'";
}

// Languages 0, 1 and 2 take the first, second and third part, and the tested higher numbers fall
// back to the second. An empty or absent part is filled from another one: "D||F" with 1 finds
// nothing between the bars and gives "D", while "|E|" gives "E" for 0 and 2. A fourth part is cut
// off, so "a|b|c|d" with 2 is "c" and not "c|d".
TEST(LanguageParts, TheLanguageChoosesItsPartAndEmptyPartsAreFilled)
{
    struct Case {
        const char* text;
        std::int32_t language;
        const char* part;
    } const cases[] = {
        {"De|En|Fr", 1, "En"}, {"De|En|Fr", 2, "Fr"}, {"De|En|Fr", 0, "De"}, {"De|En|Fr", 3, "En"},
        {"De|En|Fr", 4, "En"}, {"De|En|Fr", 5, "En"}, {"X", 0, "X"},         {"X", 1, "X"},
        {"X", 2, "X"},         {"X", 5, "X"},         {"|E|", 0, "E"},       {"|E|", 2, "E"},
        {"D||F", 1, "D"},      {"a|b|c|d", 0, "a"},   {"a|b|c|d", 1, "b"},   {"a|b|c|d", 2, "c"},
        {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scripting::ChooseLanguagePart(c.text, c.language), c.part) << c.text << " " << c.language;
}

// Each test gets its own sample panel, made current under the name "Front", while the script
// session is shared with the other tests. The panel must be declared before the member that makes
// it current, because members are initialised in that order.
struct GlobalFunctions : testing::Test {
    std::shared_ptr<Platte> panel = LoadSamplePanel();
    CurrentPanel current{panel, "Front"};
    // The halted state lives in the shared session and outlasts the test. Without this reset, a
    // test that runs Halt() would hand a halted session to the next one.
    ~GlobalFunctions() override { ScriptTest::Session().SetHalted(false); }
};

TEST_F(GlobalFunctions, EvalFileRunsAFileInTheGlobalObjectAndLeavesTheNameStack)
{
    // The value of a file is that of its last expression statement. The function declaration
    // contributes none, so EvalFile returns 6 * 7 = 42, and Twice stays defined for the calling
    // script.
    const std::string defines = WriteFile("defines.pwjs", "function Twice(x) { return 2 * x; }\n6 * 7");
    const std::string broken = WriteFile("broken.pwjs", "function (");
    const std::string throws = WriteFile("throws.pwjs", "throw new Error('own');");
    const std::string halts = WriteFile("halts.pwjs", "Halt(); 1");
    struct Case {
        std::string script;
        const char* result;
    } const cases[] = {
        {"EvalFile(" + Quoted(defines) + ")", "42"},
        {"EvalFile(" + Quoted(defines) + "); Twice(4)", "8"},
        {"String(EvalFile(" + Quoted(OutputFile("missing.pwjs")) + "))", "undefined"},
        {"try { EvalFile(''); } catch (x) { x.message }", "EvalFile: Missing filename."},
        {"try { EvalFile(" + Quoted(broken) + "); } catch (x) { x.message }", "EvalFile: Couldn't compile script."},
        {"try { EvalFile(" + Quoted(throws) + "); } catch (x) { x.message }", "EvalFile: Script failed."},
    };
    // The top of the name stack is noted once and compared after every case, the failing ones
    // included: an EvalFile that throws has to take its own name off again just like one that
    // succeeds.
    const wxString top = ScriptTest::Session().Names().Current();
    for (const Case& c : cases) {
        EXPECT_EQ(Evaluate(c.script), c.result) << c.script;
        EXPECT_EQ(ScriptTest::Session().Names().Current(), top) << c.script;
    }
    // Halt() ends the evaluated file before its final 1. The calling script sees this as an
    // ordinary failure it can catch, yet the session stays halted afterwards, which is why this
    // case stands outside the table.
    EXPECT_EQ(Evaluate("try { EvalFile(" + Quoted(halts) + "); 'on' } catch (x) { x.message }"),
              "EvalFile: Script failed.");
    EXPECT_TRUE(ScriptTest::Session().Halted());
}

TEST_F(GlobalFunctions, ErrorFailsCatchablyAndHaltEndsTheScriptUncatchably)
{
    // Called without new, Error throws with a line break added to the message. JSON.stringify
    // makes that break visible as a backslash and an n in the result.
    EXPECT_EQ(Evaluate("try { Error('boom'); } catch (x) { JSON.stringify(x.message) }"), "\"boom\\n\"");
    // With new it still makes the engine's errors.
    EXPECT_EQ(Evaluate("var e = new Error('made'); [e.message, e instanceof Error, new TypeError('t') instanceof "
                       "Error].join(',')"),
              "made,true,true");
    // The catch block would print "caught" if Halt() could be caught like an error. The empty
    // output below shows that the block did not run.
    const Scripting::ScriptRunResult halted = RunText("try { Halt(); } catch (x) { Print('caught'); }", "%s");
    EXPECT_FALSE(halted.ran);
    EXPECT_TRUE(ScriptTest::Session().Halted());
    EXPECT_EQ(halted.printed, "");
}

TEST_F(GlobalFunctions, WriteLogAppendsTheTextWithoutLineBreak)
{
    const std::string path = OutputFile("log.txt");
    // WriteLog appends, so a log left by an earlier run would turn the expected "aa" into "aaaa".
    std::filesystem::remove(path);
    EXPECT_EQ(Evaluate("WriteLog(" + Quoted(path) + ", 'a'); WriteLog(" + Quoted(path) + ", 'a'); 'ok'"), "ok");
    EXPECT_EQ(ReadFile(path), "aa");
    // A log file that cannot be created, here because its folder is missing, raises no script
    // error; the script goes on to its last expression.
    EXPECT_EQ(Evaluate("WriteLog(" + Quoted(OutputFile("no/such/folder/log.txt")) + ", 'a'); 'ok'"), "ok");
    // Unlike WriteLog, Print ends its text with a line break. Evaluate returns the printed text in
    // front of the script's value, hence "ok" on the second line.
    EXPECT_EQ(Evaluate("Print('x\\u00e4'); 'ok'"), "x\u00e4\nok");
}

TEST_F(GlobalFunctions, SaveFrontpanelRefusesAnExistingFileWithoutOverwrite)
{
    const std::string path = OutputFile("saved.plw");
    // The first save below passes false for overwriting and succeeds only if no file from an
    // earlier run is in the way.
    std::filesystem::remove(path);
    // The call is left open after the path, so that each use below adds its own overwrite argument
    // and the closing bracket.
    const std::string save = "SaveFrontpanel(frontpanel, " + Quoted(path);
    EXPECT_EQ(Evaluate(save + ", false); 'saved'"), "saved");
    const auto written = std::filesystem::file_size(path);
    EXPECT_GT(written, 0u);
    EXPECT_EQ(Evaluate("try { " + save + ", false); } catch (x) { x.message }"),
              "SaveFrontpanel(): Couldn't write file " + path);
    // The unchanged size shows that the refused save did not truncate the existing file before it
    // failed.
    EXPECT_EQ(std::filesystem::file_size(path), written);
    EXPECT_EQ(Evaluate(save + ", true); 'again'"), "again");
    // Permission to overwrite does not help an empty path. The message ends in a blank because the
    // path it would name is empty.
    EXPECT_EQ(Evaluate("try { SaveFrontpanel(frontpanel, '', true); } catch (x) { x.message }"),
              "SaveFrontpanel(): Couldn't write file ");
    // Frontpanel.prototype passes the check of the parameter's type but has no panel behind it, so
    // the function itself refuses it. The number 1 in the next case already fails at the type
    // check and gets the other message.
    EXPECT_EQ(Evaluate("try { SaveFrontpanel(Frontpanel.prototype, 'x.plw', true); } catch (x) { x.message }"),
              "SaveFrontpanel(): no frontpanel");
    EXPECT_EQ(Evaluate("try { SaveFrontpanel(1, 'x.plw', true); } catch (x) { x.message }"),
              "In SaveFrontpanel: parameter 1 is not of type Frontpanel.");
}

TEST_F(GlobalFunctions, LoadFrontpanelMakesTheLoadedPanelCurrent)
{
    const std::string path = OutputFile("loadable.plw");
    EXPECT_EQ(Evaluate("SaveFrontpanel(frontpanel, " + Quoted(path) + ", true); 'saved'"), "saved");
    // A missing file makes LoadFrontpanel return false instead of throwing, and the panel that was
    // current stays so.
    EXPECT_EQ(Evaluate("String(LoadFrontpanel(" + Quoted(OutputFile("missing.plw")) + ", 'M'))"), "false");
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel()->panel, panel);
    // The drill hole is created but not added, so the loaded panel still counts the five elements
    // of the sample panel it was saved from.
    EXPECT_EQ(Evaluate("var p = LoadFrontpanel(" + Quoted(path) +
                       ", 'Loaded'); new DrillHole('new');"
                       "[HasFrontpanel(), p.Count()].join(',')"),
              "true,5");
    // The pointer has to be checked first, because the following lines dereference it.
    ASSERT_TRUE(ScriptTest::Session().CurrentFrontpanel());
    EXPECT_NE(ScriptTest::Session().CurrentFrontpanel()->panel, panel);
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel()->name, "Loaded");
    // Neither saving the first panel nor loading another one in its place leaves an undo step on
    // it.
    EXPECT_EQ(panel->GetUndoCount(), 0);
}

TEST_F(GlobalFunctions, AddFrontpanelDuringARunOnlyRenamesTheBusyPanel)
{
    // NewFrontpanelEx makes its panel current at once; the handle read on the next line is
    // therefore the new panel and not the fixture's.
    EXPECT_EQ(Evaluate("var kept = NewFrontpanelEx('Kept', 2, 80, 40); HasFrontpanel()"), "true");
    const std::shared_ptr<Platte> made = ScriptTest::Session().CurrentFrontpanel()->panel;
    EXPECT_NE(made, panel);
    // The fixture's panel is made current again, so that the script below adds a panel other than
    // the one it runs on.
    ScriptTest::Session().SetCurrentHandle(std::make_shared<Scripting::Frontpanel>(panel, "Front"));
    // While the script runs, its panel cannot be exchanged: the current handle keeps the fixture's
    // panel and takes over just the name "Kept".
    EXPECT_EQ(Evaluate("AddFrontpanel(kept); 'added'"), "added");
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel()->panel, panel);
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel()->name, "Kept");
    // Outside a run nothing holds the current panel, so here both the panel and the name change.
    Scripting::DefaultAddFrontpanel(ScriptTest::Session(), std::make_shared<Scripting::Frontpanel>(made, "Other"));
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel()->panel, made);
    EXPECT_EQ(ScriptTest::Session().CurrentFrontpanel()->name, "Other");
}

// The error repeats the path as the script gave it.
TEST_F(GlobalFunctions, LoadMacroOfAPathNoDatabaseHolds)
{
    EXPECT_EQ(Evaluate("try { LoadMacro('no/such/macro'); } catch (x) { x.message }"),
              "Macro not found: no/such/macro");
}

TEST_F(GlobalFunctions, LoadMacroWithoutPanelAndWithoutOpenDatabaseFindsNothing)
{
    // A database that could not be opened stays in the list, closed.
    MacroFileList files(PanelTest::TestSettings(), nullptr);
    // The list may start with databases taken from the settings. It is emptied so that the closed
    // one added below is the sole entry to search.
    while (files.size() > 0)
        files.RemoveAt(0);
    files.Add(wxString::FromUTF8(OutputFile("no-such-folder/closed.pml")), true);
    // If the database were open after all, the lookup below would not test the closed case, so the
    // test stops here.
    ASSERT_FALSE(files[files.size() - 1].IsOpen());
    // This is a reference into the shared session, so assigning to it changes the hook for all
    // later scripts. The copy on the next line is what brings the old one back.
    auto& hook = ScriptTest::Session().Hooks().MacroFiles;
    const auto previousHook = hook;
    // The hook points to a local list and must be replaced before that list is destroyed at the
    // end of the test.
    hook = [&files] { return &files; };
    const std::shared_ptr<Scripting::Frontpanel> previous = ScriptTest::Session().CurrentFrontpanel();
    // With no current panel and no open database, LoadMacro has to reach its "not found" error
    // without relying on either.
    ScriptTest::Session().SetCurrentHandle(nullptr);
    EXPECT_EQ(Evaluate("try { LoadMacro('a/b'); } catch (x) { x.message }"), "Macro not found: a/b");
    ScriptTest::Session().SetCurrentHandle(previous);
    hook = previousHook;
}

TEST_F(GlobalFunctions, TheListsOfTheConfiguration)
{
    // The counts, the first and the last entries are fixed values of the configuration, so adding
    // or reordering presets changes them. Numbers below 1 are refused before any lookup, while
    // unknown ones are named in the error. The colour 12632256 is 192 * 65536 + 192 * 256 + 192;
    // with three equal components it says nothing about their order.
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"GetThreadingPresets().length", "77"},
        {"JSON.stringify(GetThreadingPresets()[0])", "{\"category\":\"Metric\",\"name\":\"M1.6\",\"diameter\":1.6,"
                                                     "\"pitch\":0.35}"},
        {"GetCountersinkPresets().length", "83"},
        {"var c = GetCountersinkPresets(); c[c.length - 1].category + ' ' + c[c.length - 1].name", "ANSI80 7/16"},
        {"JSON.stringify(GetCountersinkPresets()[0])",
         "{\"category\":\"DIN74A\",\"name\":\"M1\",\"threadDiameter\":1,\"drillDiameter\":1.1,"
         "\"coneDiameter\":2,\"flatDepth\":0.2}"},
        {"GetAvailableThicknesses(1, 1).map(function(t) { return t.thickness; }).join(',')",
         "1500,2000,2500,3000,4000,5000,6000"},
        {"GetAvailableThicknesses(1, 1)[1].maxL2", "1000000"},
        {"try { GetAvailableThicknesses(0, 1); } catch (x) { x.message }",
         "GetAvailableThicknesses: materialNr and colorNr must be greater than 0."},
        {"try { GetAvailableThicknesses(1, 999); } catch (x) { x.message }",
         "GetAvailableThicknesses: Material 1, Color 999 not found."},
        {"try { GetAvailableColors(999); } catch (x) { x.message }", "GetAvailableColors: Material 999 not found."},
        {"var c = GetAvailableColors(1)[0]; [c.nr, c.name, c.colorRGB].join(',')", "1,natur,12632256"},
        {"var m = GetAvailableMaterials()[0]; [m.nr, m.sectionName, m.coatingType].join(',')", "1,AluElox,0"},
        {"GetAvailableMaterials().every(function(m) { return m.nr > 0; })", "true"},
        {"GetInfillColors().length > 0 && typeof GetInfillColors()[0].id", "string"},
        {"var f = GetAvailableFonts(); f.length > 0 && f.filter(function(x) { return x.isDefault; }).length > 0",
         "true"},
        {"GetPressNutTypes().length > 0", "true"},
        {"try { GetAvailableColors(); } catch (x) { x.message }", "GetAvailableColors: called with wrong arguments"},
    };
    // Cases that test a length before an element yield "false" for an empty list, so they fail
    // with a readable difference instead of a script exception.
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(c.script), c.result) << c.script;
}

TEST_F(GlobalFunctions, PressNutsAreTheBoltsWhoseTypeEndsInNAndOneCharacter)
{
    const std::string listed = Evaluate("GetPressNutTypes().map(function(n) { return n.name; }).join(',')");
    // Every bolt of the list is checked in both directions: a press nut must be among the script's
    // names, and any other bolt must be absent from them.
    for (const auto& [id, bolt] : Halvorn::PWCore::GetBoltList(PanelTest::TestSettings()).BoltsById()) {
        const auto* type = Halvorn::PWCore::GetBoltList(PanelTest::TestSettings()).GetSpecBoltType(bolt.Type);
        // The length is tested before the index, since for a shorter identifier the unsigned
        // length minus 2 would wrap around. A bolt whose type is unknown counts as no press nut.
        const bool pressNut = type != nullptr && type->Id.length() >= 2 && type->Id[type->Id.length() - 2] == 'N';
        // The commas around both texts make a whole name match; without them an identifier would
        // also be found inside a longer one.
        EXPECT_EQ(("," + listed + ",").find("," + id.utf8_string() + ",") != std::string::npos, pressNut)
            << id << " " << bolt.Type;
    }
    // In "PN1" the last character but one is N. "N" is too short to have one, and in "PIN" it is
    // I, so an N at the very end does not count.
    EXPECT_TRUE(Scripting::IsPressNutType("PN1"));
    EXPECT_FALSE(Scripting::IsPressNutType("N"));
    EXPECT_FALSE(Scripting::IsPressNutType("PIN"));
}

TEST_F(GlobalFunctions, NestUndosSinceFoldsTheStepsSinceTheCountIntoOne)
{
    const std::string changes = "frontpanel.AddElement(new DrillHole('a'), 5, 5);"
                                "frontpanel.AddElement(new DrillHole('b'), 6, 6);"
                                "frontpanel.AddElement(new DrillHole('c'), 7, 7);";
    // The first NestUndosSince finds no step since n0 and must change nothing. After three
    // additions the second one folds three steps into one, giving count 1, with 5 + 3 = 8
    // elements.
    EXPECT_EQ(Evaluate("var n0 = GetPanelUndoCount(frontpanel); NestUndosSince(frontpanel, n0);" + changes +
                       "NestUndosSince(frontpanel, n0); [n0, GetPanelUndoCount(frontpanel), frontpanel.Count()]"
                       ".join(',')"),
              "0,1,8");
    // One undo takes back all three additions, from 8 to 5 elements, and leaves one step to redo.
    // The second undo finds nothing and returns false. The array is evaluated from left to right,
    // so the order of its entries matters.
    EXPECT_EQ(Evaluate("[PanelUndo(frontpanel), frontpanel.Count(), GetPanelRedoCount(frontpanel),"
                       "PanelUndo(frontpanel)].join(',')"),
              "true,5,1,false");
    EXPECT_EQ(Evaluate("[PanelRedo(frontpanel), frontpanel.Count(), PanelRedo(frontpanel)].join(',')"), "true,8,false");
    // Folding a single step leaves it as it is: the count is still one above n1.
    EXPECT_EQ(Evaluate("var n1 = GetPanelUndoCount(frontpanel); frontpanel.AddElement(new DrillHole('d'), 8, 8);"
                       "NestUndosSince(frontpanel, n1); GetPanelUndoCount(frontpanel) - n1"),
              "1");
}

// The prototype is a Frontpanel without a panel. The counting functions answer 0 for it, while
// those that would change a panel throw. null and a plain object fail earlier, at the check of the
// parameter's type.
TEST_F(GlobalFunctions, TheUndoFunctionsOnAnObjectWithoutPanel)
{
    struct Case {
        const char* script;
        const char* result;
    } const cases[] = {
        {"GetPanelUndoCount(Frontpanel.prototype)", "0"},
        {"GetPanelRedoCount(Frontpanel.prototype)", "0"},
        {"try { PanelUndo(Frontpanel.prototype); } catch (x) { x.message }", "Invalid frontpanel object"},
        {"try { NestUndosSince(Frontpanel.prototype, 0); } catch (x) { x.message }", "Invalid frontpanel object"},
        {"try { GetPanelUndoCount(null); } catch (x) { x.message }",
         "In GetPanelUndoCount: parameter 1 is not of type Frontpanel."},
        {"try { PanelRedo({}); } catch (x) { x.message }", "In PanelRedo: parameter 1 is not of type Frontpanel."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Evaluate(c.script), c.result) << c.script;
}

} // namespace
