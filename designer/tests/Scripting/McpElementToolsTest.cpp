// The element tools run through the program's runner on panels made in the
// test: what each add, update, read and drawing tool makes of the panel and
// replies, the errors its script throws, and, over a real loopback socket
// with an active document, the panel's diagnostics in the replies.
#include "McpCurrentPanel.h"
#include "McpTestServer.h"
#include "McpToolRuns.h"
#include "PdfOfObjects.h"
#include "TestScriptSession.h"

#include "Scripting/McpRunner.h"
#include "Scripting/ScriptHost.h"

#include "Other/LengthUnits.h"
#include "Panel/Elements/Border.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Platte.h"
#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/ToolScripts/ToolArgumentReaders.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/BatchOperations.h"
#include "Scripting/Tools/Diagnostics.h"
#include "Scripting/Tools/ToolScriptWrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/pointer.h>

#include <wx/image.h>

namespace {

using namespace McpTest;
using Scripting::MCP::CallResult;

// The cases add to one panel and pile up on it, and the checks after the loop read the finished
// elements back through scripts. A reply that looks right is therefore not enough: the value must
// have reached the model.
TEST(McpElementTools, AddedElementsAndTheirReplies)
{
    const CurrentPanel current;
    // Several cases sit on a limit or show a conversion. A bolt of 2.5 mm gives GU25 and one of
    // 2.6 mm GU30, so a diameter between two sizes goes up, not to the nearest. The line from
    // (10,10) to (10,20) is reported by its middle: y = (10 + 20) / 2 = 15, length 10, angle 90.
    // The D-hole's width of 5.5 is exactly 0.55 times its diameter of 10, the smallest that is
    // accepted.
    const struct {
        const char* tool;
        const char* arguments;
        // The expected value is compared as JSON text, so a string carries its own quotes
        // ("\"left\"") while a number or a boolean stands bare.
        std::vector<std::pair<const char*, std::string>> values; // pointer, JSON
    } cases[] = {
        {"add_drill_hole",
         R"({"x":10,"y":10,"diameter":3})",
         {{"/created/isBlindHole", "false"}, {"/created/diameter", "3"}}},
        {"add_drill_hole",
         R"({"x":20,"y":10,"diameter":3,"depth":1})",
         {{"/created/isBlindHole", "true"}, {"/created/depth", "1"}}},
        {"add_text",
         R"({"x":10,"y":30,"text":"Ab"})",
         {{"/created/vAlignment", "\"baseline\""}, {"/created/alignment", "\"left\""}}},
        {"add_text",
         R"({"x":10,"y":40,"text":"Ab","alignment":"right","vAlignment":"center"})",
         {{"/created/vAlignment", "\"center\""}, {"/created/alignment", "\"right\""}}},
        {"add_cavity",
         R"({"x":50,"y":25,"type":"rectangular","width":10,"height":6,"depth":1})",
         {{"/created/cavityType", "\"rectangular\""}, {"/created/x", "50"}}},
        {"add_bolt", R"({"x":80,"y":10,"diameter":2.5})", {{"/created/boltType", "\"GU25\""}}},
        {"add_bolt", R"({"x":80,"y":20,"diameter":2.6})", {{"/created/boltType", "\"GU30\""}}},
        {"add_line",
         R"({"x1":10,"y1":10,"x2":10,"y2":20})",
         {{"/created/length", "10"}, {"/created/angle", "90"}, {"/created/x", "10"}, {"/created/y", "15"}}},
        {"add_dhole", R"({"x":30,"y":30,"diameter":10,"width":5.5})", {{"/created/shape", "\"single\""}}},
        {"add_curved_slot",
         R"({"x":60,"y":30,"innerRadius":10,"width":3,"arcLength":90,"cornerRadius":1.5})",
         {{"/created/type", "\"CurvedSlot\""}}},
    };
    for (const auto& c : cases) {
        const CallResult result = Tool(c.tool, c.arguments);
        EXPECT_FALSE(result.isError) << c.tool << " " << result.text;
        // The reply is parsed for each pointer, and the whole reply is printed on a mismatch,
        // since the pointer alone would not show what the tool made instead.
        for (const auto& [pointer, json] : c.values)
            EXPECT_EQ(At(result.text, pointer), json) << c.tool << " " << pointer << " in " << result.text;
    }
    // The text engraving stores 1 for the base line; the line's width
    // reaches the element, and the slot, narrower than a new slot's corners
    // allow, is made with its own corner radius.
    EXPECT_EQ(RunHere("Print(frontpanel.Elements().filter(function(e){return e.IsTextEngraving();})[0]"
                      ".VAlignment());")
                  .text,
              "1");
    // No element has this name. The failed lookup still replies with a JSON object, so its code
    // can be read by pointer.
    EXPECT_EQ(At(Tool("get_element", "{\"element\":\"" + std::string("line_") + "\"}").text, "/errorCode"),
              "\"ELEMENT_NOT_FOUND\"");
    // The script prints the width first and the name after a blank, because the name is made by
    // the program and is not known here.
    const std::string line = RunHere("var l = frontpanel.Elements().filter(function(e){return e.IsLine();})[0];"
                                     "Print(l.Width() + ' ' + l.Name());")
                                 .text;
    // The blank belongs to the comparison: it ends the number, so that a width such as 0.45 would
    // not pass for 0.4.
    EXPECT_EQ(line.substr(0, 4), "0.4 ") << line;
    const std::string slot = RunHere("Print(frontpanel.Elements().filter(function(e){return e.IsCurvedSlot();})[0]"
                                     ".CornerRadius());")
                                 .text;
    EXPECT_EQ(slot, "1.5");
}

// These calls pass the argument readers and fail inside the script that was built from them, so
// the reply has both a code and a message. The first D-hole misses the limit closely: 10 * 0.55 =
// 5.5 and the width given is 5.
TEST(McpElementTools, ErrorsThrownByTheScripts)
{
    const CurrentPanel current;
    const struct {
        const char* tool;
        const char* arguments;
        const char* errorCode;
        // The part is searched in the raw reply, which is JSON. A quote inside the message
        // therefore stands there with a backslash before it, and the expected text must hold that
        // backslash too.
        const char* text; // a part of the error
    } cases[] = {
        {"add_dhole", R"({"diameter":10,"width":5})", "D_HOLE_GEOMETRY_INVALID",
         "D-hole width (5) is less than diameter*0.55 (5.50)"},
        {"add_dhole", R"({"diameter":10,"shape":"triple"})", "INVALID_PARAMETER", "Invalid shape: \\\"triple\\\""},
        {"add_press_nut", R"({"type":"none"})", "TOOL_EXEC_FAILED", "Invalid press-nut type \\\"none\\\""},
        {"update_drillhole", R"({"element":"nothing"})", "ELEMENT_NOT_FOUND", "Element not found: nothing"},
    };
    for (const auto& c : cases) {
        const CallResult result = Tool(c.tool, c.arguments);
        EXPECT_TRUE(result.isError) << result.text;
        EXPECT_EQ(result.errorCode, c.errorCode) << result.text;
        EXPECT_NE(result.text.find(c.text), std::string::npos) << result.text;
    }
    // Checked once after the loop: a script that threw only after adding its element would leave
    // the count above 0.
    EXPECT_EQ(RunHere("Print(frontpanel.Elements().length);").text, "0") << "nothing added";
}

// The cases run in order on the same five elements, so a case starts from what the earlier ones
// left. Moving one can change what a later one lists as changed.
TEST(McpElementTools, UpdatesAndReads)
{
    const CurrentPanel current;
    // The names given here are how the later calls find the elements. The holes a and b are
    // selected one after the other and then grouped, which gives the group 'pair' its count of 2.
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new DrillHole('hole', 5), 20, 20);"
                         "frontpanel.AddElement(new DHole('dee', 0, 10, 7, 0), 40, 20);"
                         "frontpanel.AddElement(new Bolt('bolt', 'GU30', 6), 60, 20);"
                         "var a = new DrillHole('a', 3); frontpanel.AddElement(a, 70, 40);"
                         "var b = new DrillHole('b', 3); frontpanel.AddElement(b, 80, 40);"
                         "frontpanel.SelectElement(a); frontpanel.Select(b); frontpanel.GroupSelection('pair');")
                     .isError);
    // The hole is 5 mm wide already, the diameter that DIN74A-M5 brings with it, so the
    // countersink is the single change listed for it. The D-hole may grow to a diameter of 12 with
    // its width of 7, because 12 * 0.55 = 6.6 is still below 7.
    const struct {
        const char* tool;
        const char* arguments;
        std::vector<std::pair<const char*, std::string>> values;
    } cases[] = {
        {"update_drillhole", R"({"element":"hole"})", {{"/updated/changed", "[]"}}},
        // Neither the diameter it has nor a pitch without a thread changes
        // the hole.
        {"update_drillhole",
         R"({"pitch":0.8,"element":"hole","diameter":5})",
         {{"/updated/changed", "[]"}, {"/warnings", R"(["The pitch was given as 0.8 and is not used."])"}}},
        {"update_drillhole",
         R"({"element":"hole","countersink":"DIN74A-M5"})",
         {{"/updated/changed", R"(["countersink"])"}, {"/updated/specific/hasCountersink", "true"}}},
        {"update_dhole", R"({"element":"dee","diameter":12})", {{"/updated/changed", R"(["diameter"])"}}},
        // Another type of bolt has lengths of its own: the reply says so.
        {"update_bolt",
         R"({"element":"bolt","type":0})",
         {{"/updated/changed", R"(["type","length"])"},
          {"/updated/specific/length", "5"},
          {"/warnings/0", R"("The length changed from 6 to 5 with the change of type.")"}}},
        {"get_element",
         R"({"element":"pair"})",
         {{"/element/type", "\"Group\""}, {"/element/specific/count", "2"}, {"/element/color", "null"}}},
        {"get_element", R"({"element":"hole"})", {{"/element/type", "\"DrillHole\""}}},
    };
    for (const auto& c : cases) {
        const CallResult result = Tool(c.tool, c.arguments);
        EXPECT_FALSE(result.isError) << c.tool << " " << result.text;
        for (const auto& [pointer, json] : c.values)
            EXPECT_EQ(At(result.text, pointer), json) << c.tool << " " << pointer << " in " << result.text;
    }
    EXPECT_NE(At(Tool("get_element", R"({"element":"pair"})").text, "/element/specific/refPoint"), "<none>");
    // The change is read back from the element itself, by its property. What the property may
    // print after the number is cut off.
    EXPECT_EQ(RunHere("Print(frontpanel.FindElement('dee').Property('Diameter'));").text.substr(0, 2), "12");
    // The name has the right form but a size that is not among the presets. The error has to help
    // the caller on, so it shows a name that would be accepted.
    const CallResult invalid = Tool("update_drillhole", R"({"element":"hole","countersink":"DIN74A-M99"})");
    EXPECT_EQ(invalid.errorCode, "INVALID_PRESET") << invalid.text;
    EXPECT_NE(invalid.text.find("qualified form like \\\"DIN74A-M5\\\""), std::string::npos) << invalid.text;
    // The element exists, so the lookup succeeds and the refusal comes from its type: a drill hole
    // is no bolt.
    const CallResult wrongType = Tool("update_bolt", R"({"element":"hole","length":5})");
    EXPECT_EQ(wrongType.errorCode, "WRONG_ELEMENT_TYPE") << wrongType.text;
}

// Every place a call gives is stored as the nearest micrometre (32.3 mm
// times 1000 is 32299.999999999996), through each add tool, a batch and a
// script, on a panel in millimetres and one in inches.
TEST(McpElementTools, PositionsAreTheNearestMicrometre)
{
    // Two of the tools read a file, so a small picture and a plot file are made first. Both paths
    // go into the arguments below, and the folder must last as long as the calls.
    Folder folder;
    const std::string image = (folder.Path() / "dot.png").string();
    // Image handlers are registered for the whole process, and another test may have added this
    // one already. SaveFile below fails without it. wxImage takes over the handler, so it is not
    // deleted here.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(wxImage(8, 6).SaveFile(image, wxBITMAP_TYPE_PNG));
    const std::string hpgl = (folder.Path() / "line.plt").string();
    // The stream is a temporary: it is closed, and its text written out, at the end of this
    // statement, before a tool opens the file.
    std::ofstream(hpgl) << "IN;SP1;PU0,0;PD400,0;PU;";
    // The other arguments follow x and y in the object built below, so they are written without
    // braces and without a leading comma.
    const struct {
        const char* tool;
        std::string more; // the other arguments
    } tools[] = {
        {"add_drill_hole", R"("diameter":3)"},
        {"add_rect_hole", R"("width":4,"height":3)"},
        {"add_text", R"("text":"Ab")"},
        {"add_cavity", R"("type":"rectangular","width":10,"height":6,"depth":1)"},
        {"add_bolt", R"("diameter":3)"},
        {"add_rectangle", R"("width":5,"height":4)"},
        {"add_ellipse", R"("width":5,"height":4)"},
        {"add_dhole", R"("diameter":8,"width":6)"},
        {"add_curved_slot", R"("innerRadius":5,"width":2,"arcLength":90)"},
        {"add_press_nut", R"("type":"MU30")"},
        {"add_graph_file", R"("graphPath":")" + image + "\""},
        {"add_hpgl_engraving", R"("hpglPath":")" + hpgl + "\""},
    };
    // Cutting off instead of rounding would store 32299 for 32.3. The negative places check the
    // rounding on the other side of zero, and 3.175 and 32.258 are whole hundredths or eighths of
    // an inch in millimetres (25.4 / 8 and 25.4 * 1.27), which an inch panel might be tempted to
    // treat otherwise.
    const struct {
        double x, y;
        std::int32_t storedX, storedY;
    } places[] = {
        {32.3, 128.3, 32300, 128300},
        {16.1, -2.3, 16100, -2300},
        {-0.7, 3.175, -700, 3175},
        {32.258, 8.9, 32258, 8900},
    };
    // Twelve tools at four places make 48 elements on a panel. The expected integers are the same
    // in both rounds, because the arguments are millimetres whatever unit the panel shows.
    for (const bool inch : {false, true}) {
        // Made inside the loop, so that each unit starts on a panel of its own and the name
        // 'scripted' is not taken twice.
        const CurrentPanel current;
        if (inch)
            current.panel->GetBorder()->SetUnitSystem(UnitInch);
        // The model's integers, which X() and Y() give divided by 1000.
        const auto stored = [](const std::string& name) {
            // Math.round takes away the noise of dividing by 1000 and multiplying again, which is
            // far below one. A value stored one micrometre off is a whole number away and still
            // shows.
            return RunHere("var e = frontpanel.FindElement('" + name +
                           "'); Print(Math.round(e.X() * 1000) + ',' + Math.round(e.Y() * 1000));")
                .text;
        };
        for (const auto& tool : tools)
            for (const auto& place : places) {
                const std::string arguments = "{\"x\":" + Scripting::MCP::FormatNumber(place.x) +
                                              ",\"y\":" + Scripting::MCP::FormatNumber(place.y) + "," + tool.more + "}";
                const CallResult added = Tool(tool.tool, arguments);
                ASSERT_FALSE(added.isError) << tool.tool << " " << added.text;
                // The call gives no name, so the element is found again by the name that the reply
                // says it got.
                EXPECT_EQ(stored(Parsed(added.text)["created"]["name"].GetString()),
                          std::to_string(place.storedX) + "," + std::to_string(place.storedY))
                    << tool.tool << " " << arguments << (inch ? " on an inch panel" : "");
            }
        // The element is placed twice, by AddElement and then by MoveElement, and both take
        // millimetres. The check below sees the last place, so it is the move that is tested.
        const CallResult moved = RunHere("var d = new DrillHole('scripted', 2); frontpanel.AddElement(d, 128.3, 16.1);"
                                         "frontpanel.MoveElement(d, 32.3, -16.1); Print(d.Name());");
        ASSERT_FALSE(moved.isError) << moved.text;
        EXPECT_EQ(stored("scripted"), "32300,-16100");
        const Scripting::MCP::BatchContext batch{RunHere, nullptr, Translated, RunHere};
        // A batch nests the reply of each operation under results, by its position in the request,
        // as output. The created names are read from there, and the places must come out as they
        // do for single calls.
        const CallResult batched = Scripting::MCP::HandleBatchOperations(
            batch, R"({"operations":[{"tool":"add_drill_hole","args":{"x":32.3,"y":128.3,"diameter":2}},)"
                   R"({"tool":"add_text","args":{"x":16.1,"y":-2.3,"text":"B"}}]})");
        ASSERT_FALSE(batched.isError) << batched.text;
        EXPECT_EQ(stored(Parsed(batched.text)["results"][0]["output"]["created"]["name"].GetString()), "32300,128300");
        EXPECT_EQ(stored(Parsed(batched.text)["results"][1]["output"]["created"]["name"].GetString()), "16100,-2300");
    }
}

// What an add tool refuses, its update tool refuses alike: the element that
// an update would make is checked before anything changes.
TEST(McpElementTools, UpdatesRefuseWhatTheAddsRefuse)
{
    const CurrentPanel current;
    // The numbers are the diameter 8 and width 6 of the D-hole, and the inner radius 5, width 4,
    // arc 90 and corner radius 1 of the slot. The last check of the test reads them back
    // unchanged.
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new DHole('dee', 0, 8, 6, 0), 40, 20);"
                         "frontpanel.AddElement(new CurvedSlot('slot', 5, 4, 90, 1), 20, 20);")
                     .isError);
    // Each pair leads to the same faulty shape: the add spells it out, while the update gives one
    // value and the element supplies the rest. A width of 2 is below 8 * 0.55 = 4.4, and a
    // diameter of 12 would need a width of 6.6 where the D-hole has 6.
    const struct {
        const char* add;
        const char* update;
        const char* errorCode;
    } cases[] = {
        {R"({"x":10,"y":10,"diameter":8,"width":2})", R"({"element":"dee","width":2})", "D_HOLE_GEOMETRY_INVALID"},
        {R"({"x":10,"y":10,"diameter":12,"width":6})", R"({"element":"dee","diameter":12})", "D_HOLE_GEOMETRY_INVALID"},
        {R"({"x":10,"y":10,"innerRadius":5,"width":4,"arcLength":90,"cornerRadius":3})",
         R"({"element":"slot","cornerRadius":3})", "INVALID_PARAMETER"},
        {R"({"x":10,"y":10,"innerRadius":0.1,"width":4,"arcLength":90})", R"({"element":"slot","innerRadius":0.1})",
         "INVALID_PARAMETER"},
        {R"({"x":10,"y":10,"innerRadius":5,"width":4,"arcLength":400})", R"({"element":"slot","arcLength":400})",
         "INVALID_PARAMETER"},
    };
    for (const auto& c : cases) {
        // The element's name in the update's arguments tells which pair of tools the case is for,
        // so a new case has to use 'slot' or 'dee'.
        const bool slot = std::string(c.update).find("slot") != std::string::npos;
        const CallResult added = Tool(slot ? "add_curved_slot" : "add_dhole", c.add);
        const CallResult updated = Tool(slot ? "update_curved_slot" : "update_dhole", c.update);
        EXPECT_EQ(added.errorCode, c.errorCode) << c.add << " " << added.text;
        EXPECT_EQ(updated.errorCode, c.errorCode) << c.update << " " << updated.text;
        // The messages must be equal word for word. An add knows no existing element, so the
        // shared message cannot name the one being updated.
        EXPECT_EQ(At(updated.text, "/error"), At(added.text, "/error")) << c.update;
    }
    EXPECT_EQ(RunHere("Print(frontpanel.Elements().length);").text, "2") << "nothing added";
    // Each value that an update tried to set is read back, together with the D-hole's width and
    // diameter, since a refusal after a partial change would leave one of them altered.
    EXPECT_EQ(RunHere("var d = frontpanel.FindElement('dee'); var s = frontpanel.FindElement('slot');"
                      "Print([d.Diameter(), d.Width(), s.CornerRadius(), s.InnerRadius(), s.ArcLength()]);")
                  .text,
              "8,6,1,5,90")
        << "nothing changed";
}

// A countersink named by its size sets the hole's diameter: the reply lists
// the diameter among the changes and warns of it.
TEST(McpElementTools, ACorrectionIsListedAndWarnedOf)
{
    // The hole starts at 3 mm on purpose. With 5 mm the same countersink would have nothing to
    // correct, and the diameter would not be listed.
    const CurrentPanel current;
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new DrillHole('small', 3), 20, 20);").isError);
    const CallResult sunk = Tool("update_drillhole", R"({"element":"small","countersink":"DIN74A-M5"})");
    ASSERT_FALSE(sunk.isError) << sunk.text;
    // The value that was given comes first and the one that followed from it after. The comparison
    // is of the whole array, so the order counts.
    EXPECT_EQ(At(sunk.text, "/updated/changed"), R"(["countersink","diameter"])") << sunk.text;
    EXPECT_EQ(At(sunk.text, "/updated/specific/diameter"), "5") << sunk.text;
    EXPECT_EQ(At(sunk.text, "/warnings"), R"(["The diameter changed from 3 to 5 with the change of countersink."])")
        << sunk.text;
    // A change that corrects nothing warns of nothing.
    const CallResult plain = Tool("update_drillhole", R"({"element":"small","depth":1})");
    // The member is left out of the reply when there is nothing to warn of; an empty array would
    // fail here.
    EXPECT_EQ(At(plain.text, "/warnings"), "<none>") << plain.text;
}

// What the checks of an element say of a call's change is a warning of its
// reply, each message once and whole; a refused change names its messages
// in its error alone.
TEST(McpElementTools, WhatTheChecksSayOfAChangeIsAWarningOfItsReply)
{
    const CurrentPanel current;
    // The D-hole has diameter 10 and width 7, so that a width of 10 makes it a full circle. The
    // pocket starts 1 mm deep, and the label gives the refused change something to work on.
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new DHole('dee', 0, 10, 7, 0), 40, 20);"
                         "var c = new Cavity('pocket'); c.MakeRectangular(10, 6, 1, 0); frontpanel.AddElement(c, 20, "
                         "20);"
                         "frontpanel.AddElement(new TextEngraving('label', 'AB'), 10, 40);")
                     .isError);
    // The second case depends on the first: it sets the width back from 10 to 7, and the reply
    // must then have no warnings, so a warning does not linger from an earlier call. The German
    // messages come from the element checks and are compared whole, with their line break as the
    // JSON escape \n.
    const struct {
        const char* tool;
        const char* arguments;
        bool failed;
        const char* warnings; // JSON
    } cases[] = {
        {"update_dhole", R"({"element":"dee","width":10})", false,
         R"(["Warnung: Diese D-Bohrung entspricht einer (teuren) normalen runden Bohrung."])"},
        {"update_dhole", R"({"element":"dee","width":7})", false, "<none>"},
        {"update_cavity", R"({"element":"pocket","depth":2})", false,
         "[\"Warnung: Die Tiefe der Planfläche ist größer als oder genauso groß wie die Dicke des Materials. "
         "\\nSomit ist die Planfläche ein (teurer) Durchbruch.\"]"},
        {"update_text", R"({"element":"label","size":0.2})", true, "<none>"},
    };
    for (const auto& c : cases) {
        const CallResult result = Tool(c.tool, c.arguments);
        // The refused case goes through the same loop: it must fail and still have no warnings
        // member, because its messages belong to the error.
        EXPECT_EQ(result.isError, c.failed) << c.arguments << " " << result.text;
        EXPECT_EQ(At(result.text, "/warnings"), c.warnings) << c.arguments << " " << result.text;
    }
}

// A value that the element keeps otherwise than it was given is a warning of
// the reply with what the element holds; what the element's checks say of
// the change is one too, each message once.
TEST(McpElementTools, CorrectedValuesAreWarnedOfWithWhatIsKept)
{
    const CurrentPanel current;
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new DrillHole('small', 3), 20, 20);"
                         "frontpanel.AddElement(new DHole('dee', 0, 10, 7, 0), 40, 20);")
                     .isError);
    // In the first case the hole already has the diameter 3 that is given. It is listed as changed
    // all the same, because the countersink makes it 5. In the second the width of 50 is held to
    // the diameter of 8, which closes the circle and so brings the warning of the check as well.
    // The last gives a width finer than a micrometre, which is not worth a warning.
    const struct {
        const char* tool;
        const char* arguments;
        const char* changed; // JSON, <none> for an add tool
        std::vector<std::string> warnings;
    } cases[] = {
        {"update_drillhole",
         R"({"element":"small","countersink":"DIN74A-M5","diameter":3})",
         R"(["diameter","countersink"])",
         {"The diameter was given as 3 and is 5 with the change of countersink."}},
        {"add_dhole",
         R"({"x":70,"y":20,"diameter":8,"width":50})",
         "<none>",
         {"The width was given as 50 and is 8.", "Warnung: Diese D-Bohrung entspricht einer (teuren) normalen "
                                                 "runden Bohrung."}},
        // A D-hole of one flat has no height of its own.
        {"update_dhole", R"({"element":"dee","height":5})", "[]", {"The height was given as 5 and is 10."}},
        {"add_rect_hole", R"({"x":70,"y":40,"width":12.3456,"height":6})", "<none>", {}},
    };
    for (const auto& c : cases) {
        const CallResult result = Tool(c.tool, c.arguments);
        ASSERT_FALSE(result.isError) << c.tool << " " << result.text;
        EXPECT_EQ(At(result.text, "/updated/changed"), c.changed) << c.arguments << " " << result.text;
        // Builds the JSON array that the reply should hold. A length above 1 means that something
        // follows the opening bracket, so a comma is due: two warnings a and b give ["a","b"]. The
        // closing bracket is added in the comparison below.
        std::string warnings = "[";
        for (const std::string& warning : c.warnings)
            warnings += (warnings.size() > 1 ? ",\"" : "\"") + warning + "\"";
        // No expected warnings means that the member is missing, not that it is an empty array.
        EXPECT_EQ(At(result.text, "/warnings"), c.warnings.empty() ? "<none>" : warnings + "]")
            << c.arguments << " " << result.text;
    }
}

// No size of an element or a panel goes beyond the longest side of a panel
// that the materials allow (1000 mm in the shipped ones): a call that gives
// one, or makes one, is refused before anything changes, naming the limit.
TEST(McpElementTools, SizesBeyondTheLargestPanelAreRefused)
{
    // Both elements must stay as they are through all the refusals: the factors in the cases, and
    // the accepted call at the end, count on a hole of 5 mm.
    const CurrentPanel current;
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new DrillHole('hole', 5), 20, 20);"
                         "frontpanel.AddElement(new DHole('dee', 0, 10, 7, 0), 40, 20);")
                     .isError);
    // One line of text that sums up what the calls could change: the number of elements, one size
    // of each of the two elements and the width of the panel. Comparing it before and after a call
    // shows a change to any of these.
    const std::string panel = "Print([frontpanel.Elements().length, frontpanel.FindElement('hole').Diameter(), "
                              "frontpanel.FindElement('dee').Width(), frontpanel.Width()].join());";
    const std::string before = RunHere(panel).text;
    // A size counts by its amount, so -1001 is refused, and a number given as a string is held to
    // the limit too. Sizes that a call makes are checked as well: the factor 201 on the 5 mm hole
    // gives 1005 mm, and 1e308 * 5 is beyond the range of a double and becomes Infinity. The
    // D-hole's width of 2000 is refused for the limit, not reduced to the diameter.
    const struct {
        const char* tool;
        const char* arguments;
        const char* error; // the start of the error
    } cases[] = {
        {"add_drill_hole", R"({"x":10,"y":10,"diameter":1000000})", "diameter is 1000000 mm"},
        {"add_drill_hole", R"({"x":10,"y":10,"diameter":3,"depth":"1000.01"})", "depth is 1000.01 mm"},
        {"add_rect_hole", R"({"x":10,"y":10,"width":4,"height":-1001})", "height is -1001 mm"},
        {"add_text", R"({"x":10,"y":10,"text":"A","size":5000})", "size is 5000 mm"},
        {"add_line", R"({"x1":0,"y1":0,"x2":1200,"y2":0})", "x2 makes the line's length 1200 mm"},
        {"add_dxf_contour_draw",
         R"({"segments":[{"type":"start","x":0,"y":0},{"type":"lineTo","x":2000,"y":0},)"
         R"({"type":"lineTo","x":2000,"y":5},{"type":"finish"}]})",
         "segments makes the contour's longer side 2000 mm"},
        {"add_scale_linear", R"({"x":10,"y":10,"length":1500})", "length is 1500 mm"},
        {"update_drillhole", R"({"element":"hole","diameter":1e6})", "diameter is 1000000 mm"},
        {"update_dhole", R"({"element":"dee","width":2000})", "width is 2000 mm"},
        {"resize_element", R"({"element":"dee","width":5000,"height":5})", "width is 5000 mm"},
        {"rescale_element", R"({"element":"hole","factor":1e308})", "factor makes the width Infinity mm"},
        {"rescale_element", R"({"element":"hole","factor":1e6})", "factor makes the width 5000000 mm"},
        {"rescale_element", R"({"element":"hole","factor":201})", "factor makes the width 1005 mm"},
        {"update_panel", R"({"width":1200})", "width is 1200 mm"},
    };
    for (const auto& c : cases) {
        const CallResult result = Tool(c.tool, c.arguments);
        EXPECT_EQ(result.errorCode, "INVALID_PARAMETER") << c.tool << " " << c.arguments << " " << result.text;
        const std::string error = At(result.text, "/error");
        // rfind with position 0 tests the start of the text alone. At returns the message as JSON,
        // so the expected text begins and ends with a quote, and with the closing one the whole
        // message is compared.
        EXPECT_EQ(error.rfind("\"" + std::string(c.error) +
                                  "; a size is at most 1000 mm, the longest side of a panel "
                                  "that the materials allow\"",
                              0),
                  0u)
            << c.arguments << " " << error;
        // The limit is also a number of its own in the reply, so a caller need not read it out of
        // the message.
        EXPECT_EQ(At(result.text, "/maximum"), "1000") << c.arguments;
        EXPECT_EQ(RunHere(panel).text, before) << c.arguments;
    }
    // The longest side itself is a size.
    const CallResult longest = Tool("rescale_element", R"({"element":"hole","factor":200})");
    EXPECT_FALSE(longest.isError) << longest.text;
    // 5 mm times 200 is exactly 1000 mm, so the limit itself is accepted. This holds because none
    // of the refused calls has touched the hole.
    EXPECT_EQ(At(longest.text, "/rescaled/width"), "1000");
}

// A character beyond U+FFFF keeps its code in every text a call gives, as
// UTF-8 bytes or as a surrogate pair of escapes: names hold it, and an
// engraving text that the font cannot engrave with it is refused naming
// it; a NUL, which would cut the text, is refused.
TEST(McpElementTools, CharactersBeyondTheFirstPlaneKeepTheirCode)
{
    const CurrentPanel current;
    ASSERT_FALSE(RunHere("frontpanel.AddElement(new DrillHole('hole', 5), 20, 20);").isError);
    const std::string bolt = "\xF0\x9F\x94\xA9"; // U+1F529
    const std::string named = "\"" + bolt + "\" (U+1F529)";
    const CallResult refusedText = Tool("add_text", R"({"x":10,"y":30,"text":"M5 )" + bolt + R"("})");
    ASSERT_TRUE(refusedText.isError) << refusedText.text;
    // The message is taken from the parsed reply, so that it is compared as plain text whichever
    // way the reply writes the character.
    EXPECT_NE(std::string(Parsed(refusedText.text)["error"].GetString()).find(named), std::string::npos)
        << refusedText.text;
    const CallResult text = Tool("add_text", R"({"x":10,"y":30,"text":"M5"})");
    ASSERT_FALSE(text.isError) << text.text;
    // Kept for the update further down, which needs an existing text to be refused on.
    const std::string name = Parsed(text.text)["created"]["name"].GetString();
    // The first case renames the hole by escapes, and the second looks it up by the raw bytes, so
    // they must run in this order. The hole was added first and is therefore Elements()[0].
    const struct {
        const char* tool;
        std::string arguments;
        std::string script; // printing what the element holds
        std::string held;
    } cases[] = {
        {"set_element_name", R"({"element":"hole","newName":"\ud83d\udd29 a"})",
         "Print(frontpanel.Elements()[0].Name());", bolt + " a"},
        {"find_element", R"({"element":")" + bolt + R"( a"})", "Print(frontpanel.Elements()[0].Name());", bolt + " a"},
    };
    for (const auto& c : cases) {
        const CallResult result = Tool(c.tool, c.arguments);
        ASSERT_FALSE(result.isError) << c.tool << " " << result.text;
        EXPECT_EQ(RunHere(c.script).text, c.held) << c.arguments;
    }
    // The opposite way to the second case: the name is now given in escapes and must match what is
    // stored.
    EXPECT_EQ(At(Tool("find_element", R"({"element":"\ud83d\udd29 a"})").text, "/found"), "true");
    // Given as a surrogate pair of escapes, each character is named by its
    // own code, and the text stays as it was.
    const CallResult update =
        Tool("update_text", R"({"element":")" + name + R"(","text":"\ud83d\ude00)" + bolt + R"("})");
    // The text mixes the two spellings, one character as escapes and one as raw bytes. The checks
    // below want both named in the one error.
    ASSERT_TRUE(update.isError) << update.text;
    const std::string error = Parsed(update.text)["error"].GetString();
    EXPECT_NE(error.find("\"\xF0\x9F\x98\x80\" (U+1F600)"), std::string::npos) << error;
    EXPECT_NE(error.find(named), std::string::npos) << error;
    EXPECT_EQ(RunHere("Print(frontpanel.FindElement('" + name + "').Text());").text, "M5");
    for (const char* refused :
         {R"({"element":"hole","newName":"a\u0000b"})", R"({"element\u0000x":"hole","newName":"b"})"})
        EXPECT_EQ(Tool("set_element_name", refused).text.rfind("BUILD: INVALID_PARAMETER:", 0), 0u) << refused;
    EXPECT_EQ(Tool("add_text", R"({"x":1,"y":1,"text":"a\u0000b"})").text,
              "BUILD: INVALID_PARAMETER:text holds a NUL character (\\u0000), which no name, text or file name may "
              "hold");
    // What is left is the renamed hole and the text M5: the refused texts added nothing, and the
    // refused names did not replace the one set before.
    EXPECT_EQ(RunHere("Print(frontpanel.Elements().length + ' ' + frontpanel.Elements()[0].Name());").text,
              "2 " + bolt + " a");
}

TEST(McpElementTools, AMirroredGraphicUnmirroredInOneUndoStep)
{
    const CurrentPanel current;
    Folder folder;
    const std::string image = (folder.Path() / "dot.png").string();
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(wxImage(8, 8).SaveFile(image, wxBITMAP_TYPE_PNG));
    // The graphic is mirrored as it is added, so that the update has something to undo. Its name
    // is taken from the reply, as the call gives none.
    const CallResult added = Tool("add_graph_file", R"({"x":50,"y":25,"mirror":true,"graphPath":")" + image + "\"}");
    ASSERT_FALSE(added.isError) << added.text;
    const std::string name = Parsed(added.text)["created"]["name"].GetString();
    // The scripts for the mirror state and for the undo count are kept as strings, because they
    // run both before and after the update.
    const std::string mirror = "Print(frontpanel.FindElement('" + name + "').Property('Mirror'));";
    EXPECT_EQ(RunHere(mirror).text, "1");
    const std::string undos = "Print(GetPanelUndoCount(frontpanel));";
    // The count is taken after the add, so that the add's own undo steps do not enter the
    // difference.
    const int before = std::stoi(RunHere(undos).text);
    const CallResult updated = Tool("update_print_graphic", "{\"element\":\"" + name + "\",\"mirror\":false}");
    ASSERT_FALSE(updated.isError) << updated.text;
    EXPECT_EQ(At(updated.text, "/updated/changed"), R"(["mirror"])");
    EXPECT_EQ(RunHere(mirror).text, "0");
    // Exactly one more: a single undo by the user has to bring the mirrored graphic back.
    EXPECT_EQ(std::stoi(RunHere(undos).text), before + 1);
    // Unmirrored already: nothing toggles.
    ASSERT_FALSE(Tool("update_print_graphic", "{\"element\":\"" + name + "\",\"mirror\":false}").isError);
    EXPECT_EQ(RunHere(mirror).text, "0");
    // The device exists and can be opened, but it is no regular file and reading it would not end.
    // It has to be refused by its kind, before its content is read.
    const CallResult fifo = Tool("add_graph_file", R"({"graphPath":"/dev/zero"})");
    EXPECT_EQ(fifo.text, "BUILD: INVALID_PARAMETER:graphPath must name a regular file of at most 256 MiB");
}

// A PDF of one page that draws its images, each of the declared width x
// height grey pixels (their data left short: only the declared sizes count).
std::string PdfOfImages(const std::vector<std::pair<int, int>>& images)
{
    // The references in these strings count on the objects being numbered from 1 in the order of
    // this vector: 1 the catalog, 2 the page tree, 3 the page, 4 its content and from 5 on the
    // images. An object put in between would shift the references.
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"};
    std::string resources, content;
    // Collects two texts for each image: the entry that ties its name to its object, and the
    // commands that draw it 100 by 80 units large. The first gives "/Im0 5 0 R" drawn at x = 10,
    // the second "/Im1 6 0 R" at x = 120, so two lie side by side on the page, which is 300 wide.
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::string name = "/Im" + std::to_string(i);
        resources += name + " " + std::to_string(5 + i) + " 0 R ";
        content += "q 100 0 0 80 " + std::to_string(10 + 110 * i) + " 20 cm " + name + " Do Q\n";
    }
    // The page is pushed after the loop because it holds the finished resources, and before the
    // content, because it must be object 3.
    objects.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R /Resources << /XObject << " + resources +
        ">> >> >>");
    // The length covers the drawing commands alone; the line break before endstream is not part of
    // the stream.
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream");
    for (const auto& [width, height] : images)
        objects.push_back(
            "<< /Type /XObject /Subtype /Image /Width " + std::to_string(width) + " /Height " + std::to_string(height) +
            " /ColorSpace /DeviceGray /BitsPerComponent 8 /Length 4 >>\nstream\n\x80\x80\x80\x80\nendstream");
    return PdfOfObjects(objects);
}

// The picture limit counts every image a call loads, those inside a PDF
// too, by their declared sizes together.
TEST(McpElementTools, APdfOfImagesOverThePictureLimitIsRefusedNamingIt)
{
    const CurrentPanel current;
    Folder folder;
    // The first PDF exceeds the limit with one image: 6000 * 5000 = 30000000. In the second each
    // image has 14000000 pixels and would pass by itself, so only the sum of 28000000 is over
    // 25000000.
    const struct {
        std::vector<std::pair<int, int>> images;
        std::string refusal;
    } cases[] = {
        {{{6000, 5000}},
         "BUILD: INVALID_PARAMETER:graphPath holds a PDF whose images have 30000000 pixels together; a call loads at "
         "most 25000000 pixels"},
        {{{4000, 3500}, {3500, 4000}},
         "BUILD: INVALID_PARAMETER:graphPath holds a PDF whose images have 28000000 pixels together; a call loads at "
         "most 25000000 pixels"},
    };
    for (const auto& c : cases) {
        // The number of images goes into the file name, so the two cases write different files.
        const std::string path = (folder.Path() / ("images-" + std::to_string(c.images.size()) + ".pdf")).string();
        // Opened as binary, because a translated line end would change the lengths and positions
        // inside the PDF. The temporary stream is closed before the tool reads the file.
        std::ofstream(path, std::ios::binary) << PdfOfImages(c.images);
        EXPECT_EQ(Tool("add_graph_file", R"({"x":50,"y":25,"graphPath":")" + path + "\"}").text, c.refusal);
    }
    // A refusal must not leave the file behind in the panel's collection of graph files, even when
    // no element was made.
    EXPECT_EQ(current.panel->GetGraphFiles().GetCount(), 0);
}

TEST(McpElementTools, DrawnContoursAndEngravings)
{
    const CurrentPanel current;
    // Clockwise from (10,0) about the origin to (-10,0) passes (0,-10), so
    // with the top edge at y = 5 the contour is 15 mm high.
    const CallResult arc =
        Tool("add_dxf_contour_draw",
             R"({"x":50,"y":25,"segments":[{"type":"start","x":10,"y":0},)"
             R"({"type":"arcToMP","x":-10,"y":0,"mx":0,"my":0,"dir":1},{"type":"lineTo","x":-10,"y":5},)"
             R"({"type":"lineTo","x":10,"y":5},{"type":"finish"}]})");
    ASSERT_FALSE(arc.isError) << arc.text;
    EXPECT_EQ(At(arc.text, "/created/type"), "\"DxfContourDraw\"");
    // The height is the proof of the direction: it runs from -10 to 5, while an arc over the top
    // would reach from 0 to 10. Drawn curves are measured, so a hundredth of a millimetre is
    // allowed.
    EXPECT_NEAR(Parsed(arc.text)["created"]["height"].GetDouble(), 15, 0.01) << arc.text;
    EXPECT_NEAR(Parsed(arc.text)["created"]["width"].GetDouble(), 20, 0.01) << arc.text;

    // One path as a complete JSON object, used twice in the call below.
    const std::string path = R"({"segments":[{"type":"start","x":0,"y":0},{"type":"lineTo","x":5,"y":0},)"
                             R"({"type":"lineTo","x":5,"y":5},{"type":"finish"}]})";
    // The second path is the first with "pen":2 put in behind its opening brace: substr(0, 1) is
    // the brace and substr(1) the rest. The first path names no pen. The first pen likewise names
    // no tool, so both ways of leaving something out are covered.
    const CallResult hpgl =
        Tool("add_hpgl_draw", R"({"x":20,"y":20,"pens":[{"color":1},{"color":2,"tool":"engraver_0_4mm"},)"
                              R"({"color":3,"tool":"engraver_0_8mm"}],"paths":[)" +
                                  path + "," + path.substr(0, 1) + R"("pen":2,)" + path.substr(1) + "]}");
    ASSERT_FALSE(hpgl.isError) << hpgl.text;
    EXPECT_EQ(At(hpgl.text, "/created/pens"), "3");
    EXPECT_EQ(At(hpgl.text, "/created/paths"), "2");
    const std::string name = Parsed(hpgl.text)["created"]["name"].GetString();
    const std::string pens = At(Tool("get_element", "{\"element\":\"" + name + "\"}").text, "/element/specific/pens");
    // The index counts from 0, so index 1 is the second pen of the call. Its tool comes back as a
    // number, 400 for the engraver of 0.4 mm.
    EXPECT_NE(pens.find(R"({"index":1,"color":2,"tool":400})"), std::string::npos) << pens;
}

// A document window of the test: its panel the current script panel.
class PanelCanvas : public ScriptHost {
public:
    explicit PanelCanvas(std::shared_ptr<Halvorn::PWCore::Platte> panel) : panel_(std::move(panel)) {}
    void SetOrigin(const Halvorn::Point<long, 3u>&) override {}
    std::shared_ptr<Halvorn::PWCore::Platte> GetPanel() const override { return panel_; }
    // There is no view here, so the requests to redraw, to zoom or to fill the property pane have
    // nothing to do.
    void RecalcAndRefresh() override {}
    void UpdatePropertyPane(bool) override {}
    void ZoomTo(const Halvorn::Point<long, 3u>&, const Halvorn::Point<long, 3u>&,
                const Halvorn::Point<long, 3u>&) override
    {
    }
    wxString GetDisplayName() const override { return "a.plw"; }
    wxString GetFileName() const override { return wxString(); }
    bool SaveBeforeOrder() override { return true; }
    void ZoomToPanel() override {}

private:
    std::shared_ptr<Halvorn::PWCore::Platte> panel_;
};

// The six calls go through one client in a fixed order, since each reply is told relative to the
// one before it: what is new, what is resolved and what has not changed. The replies are collected
// first and checked after the loop has ended.
TEST(McpElementTools, DiagnosticsInTheRepliesOverTheSocket)
{
    const TestServer server;
    const CurrentPanel current;
    PanelCanvas canvas(current.panel);
    ScriptHostWindow window;
    // Atomic because the client code below clears it while the window's callback may be reading
    // it.
    std::atomic<ScriptHost*> active = &canvas;
    // The callback holds a reference to the local variable, so it sees the later change to
    // nullptr, and it must be taken out of the session before the test returns.
    window.ActiveCanvas = [&active] { return active.load(); };
    ScriptTest::DesignSession().SetHostWindow(window);
    // White printed over an underprint of white: the coloured outline
    // advises nothing.
    Halvorn::PWCore::Border* outline = current.panel->GetBorder();
    outline->SetPrintWhite(true);
    outline->SetPrintUPWhite(true);
    outline->Update();
    // The tool's own reply is JSON inside a string of the protocol's reply, so it is parsed out
    // here first, and At then parses the result a second time.
    const auto text = [](const std::string& reply) {
        const rapidjson::Document document = Parsed(reply);
        return std::string(document["result"]["content"][0]["text"].GetString());
    };
    std::string inside, outside, again, near, away, without;
    RunMainLoopWhile([&] {
        Client client(server.Port());
        // A missing reply becomes an empty string, so that the remaining calls still run and the
        // checks see what failed.
        inside = client.Ask(ToolCall(1, "add_drill_hole", R"({"x":10,"y":10,"diameter":3})")).value_or("");
        outside = client.Ask(ToolCall(2, "add_drill_hole", R"({"x":-1,"y":10,"diameter":3})")).value_or("");
        again = client.Ask(ToolCall(3, "add_drill_hole", R"({"x":20,"y":10,"diameter":3})")).value_or("");
        // 1 mm from the lower edge, then moved to the middle.
        near = client.Ask(ToolCall(4, "add_drill_hole", R"({"x":50,"y":1,"diameter":3})")).value_or("");
        // At gives the id as JSON, with its quotes, so it goes into the next arguments as it is.
        // For a missing reply an empty JSON string takes its place, which keeps those arguments
        // well formed.
        const std::string id = near.empty() ? "\"\"" : At(text(near), "/created/id");
        away = client.Ask(ToolCall(5, "move_element", R"({"element":)" + id + R"(,"x":50,"y":25})")).value_or("");
        // From here on there is no active document. The last hole is still added, but its reply
        // has no panel to diagnose.
        active = nullptr;
        without = client.Ask(ToolCall(6, "add_drill_hole", R"({"x":30,"y":10,"diameter":3})")).value_or("");
    });
    // Takes the window out of the session before active and canvas, which its callback leads to,
    // go out of scope.
    ScriptTest::DesignSession().SetHostWindow({});
    // With nothing to report yet, the member is missing altogether. Later, when known problems
    // merely continue, it is there as an empty list.
    EXPECT_EQ(text(inside).find("diagnostics"), std::string::npos) << inside;
    EXPECT_EQ(text(inside).rfind("{\"success\":true,\"created\":{\"type\":\"DrillHole\"", 0), 0u) << inside;
    // The hole across the panel's edge, its centre outside, is too close to
    // the edge as well.
    const std::string added = text(outside);
    const std::string edgeText = At(added, "/diagnostics/0/message");
    EXPECT_EQ(edgeText.rfind("\"Warnung: Die Bohrung liegt zu nah am Rand der Frontplatte.", 0), 0u) << added;
    EXPECT_EQ(At(added, "/diagnostics/1/message"), "\"" + std::string(Scripting::MCP::OutsidePanelText) + "\"")
        << added;
    // The two messages above are the full list, sent because this call changed it.
    EXPECT_EQ(At(added, "/diagnosticsSummary/includesFullList"), "true");
    // The hole at x = 20 adds no problem. The two known ones still stand, but they are not
    // repeated: the list is empty and the summary says that nothing has changed.
    EXPECT_EQ(At(text(again), "/diagnostics"), "[]");
    EXPECT_EQ(At(text(again), "/diagnosticsSummary/unchangedSinceLast"), "true");
    // The near hole joins the edge warning: a new key of two holes for the
    // old one of the hole beside the panel.
    const std::string closer = text(near);
    // The hole at y = 1 has a radius of 1.5 and so reaches over the lower edge, while its centre
    // stays inside. That is why it joins the edge warning and brings no second message of lying
    // outside.
    EXPECT_EQ(At(closer, "/diagnostics/0/message"), edgeText) << closer;
    EXPECT_EQ(At(closer, "/diagnostics/0/elementIds/1"), At(closer, "/created/id")) << closer;
    EXPECT_EQ(At(closer, "/diagnosticsSummary/addedThisOp"), "1");
    EXPECT_EQ(At(closer, "/diagnosticsSummary/resolvedThisOp"), "1");
    const std::string moved = text(away);
    // With the near hole in the middle of the panel, the edge warning is back to the one hole
    // beside the panel, the same list of ids as in the second reply.
    EXPECT_EQ(At(moved, "/diagnostics/0/elementIds"), At(added, "/diagnostics/0/elementIds")) << moved;
    // The two are the edge warning and the one for the centre outside the panel, both from the
    // second call.
    EXPECT_EQ(At(moved, "/diagnosticsSummary/totalActive"), "2");
    EXPECT_EQ(At(moved, "/diagnosticsSummary/resolvedThisOp"), "1");
    EXPECT_EQ(text(without).find("diagnostics"), std::string::npos) << without;
}

} // namespace
