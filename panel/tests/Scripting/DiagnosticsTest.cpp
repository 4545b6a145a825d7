// The panel's diagnostics in tool replies, on real panels with real
// validation: the collected array, the identity keys, the runs that carry
// only what changed, a request for a level, and replies that are no
// object.
#include "ScriptPanels.h"

#include "Scripting/ToolScripts/McpJson.h"
#include "Scripting/Tools/Diagnostics.h"

#include <gtest/gtest.h>

namespace {

using namespace ScriptTest;
using namespace Scripting::MCP;
using Halvorn::PWCore::Hole;

// The warning of a drill hole too close to the edge of a panel 2 mm thick.
const std::string EdgeText = "Warnung: Die Bohrung liegt zu nah am Rand der Frontplatte. \n"
                             "Der Steg zum Rand sollte mindestens 2.0 mm breit sein.";

// The same as a JSON string.
const std::string EdgeJson =
    WriteJson(rapidjson::Value(EdgeText.c_str(), static_cast<rapidjson::SizeType>(EdgeText.size())));

rapidjson::Document Parsed(const std::string& text)
{
    rapidjson::Document document;
    EXPECT_TRUE(ParseJsonText(text.c_str(), document)) << text;
    return document;
}

std::string Member(const std::string& reply, const char* name)
{
    const rapidjson::Document document = Parsed(reply);
    const auto member = document.FindMember(name);
    return member == document.MemberEnd() ? "<none>" : WriteJson(member->value);
}

struct Diagnostics : testing::Test {
    std::shared_ptr<Platte> panel = OutlinePanel();
    // The keys of the test's tool server.
    DiagnosticKeySet previousKeys;

    Diagnostics()
    {
        // Black anodising: a colour that asks for white underneath a print.
        panel->GetBorder()->SetMatColor(2);
        OutlineWarning(false);
    }

    // The outline of coloured material advises an underprint, which white
    // printed over an underprint of white answers.
    void OutlineWarning(bool on)
    {
        Halvorn::PWCore::Border* outline = panel->GetBorder();
        outline->SetPrintWhite(!on);
        outline->SetPrintUPWhite(!on);
        outline->Update();
    }

    // A drill hole of 5 mm at the point (mm), set up by the callable.
    template <class Setup>
    Hole* AddHole(const char* name, double x, double y, Setup setup)
    {
        auto hole = std::make_unique<Hole>(panel);
        hole->SetDiameter(5000);
        setup(*hole);
        hole->SetPosition(Halvorn::PWCore::Element::Position(static_cast<std::int32_t>(x * 1000),
                                                             static_cast<std::int32_t>(y * 1000)));
        return Append(panel, std::move(hole), name);
    }
    Hole* AddHole(const char* name, double x, double y)
    {
        return AddHole(name, x, y, [](Hole&) {});
    }
    // A blind hole as deep as the panel: a warning.
    Hole* AddThroughBlindHole(const char* name, double x, double y)
    {
        return AddHole(name, x, y, [](Hole& h) { h.SetBlindHole(true, 2000); });
    }
    // A countersink of 0 degrees: an undrawable value.
    Hole* AddFlatCone(const char* name, double x, double y)
    {
        return AddHole(name, x, y, [](Hole& h) {
            h.SetCountersunk(1), h.SetCountersinkValues(false, {.holeDia = 2960, .coneDia = 6000});
        });
    }

    std::string Attach(const std::string& reply)
    {
        CallResult result;
        result.text = reply;
        AttachDiagnostics(result, *panel, previousKeys);
        return result.text;
    }

    std::string Id(const Hole* hole) const { return std::to_string(hole->GetId()); }
};

TEST(DiagnosticNames, SeveritiesLevelsAndKeys)
{
    const std::pair<std::int32_t, const char*> names[] = {{0, "Unknown"}, {1, "Info"},     {2, "Warning"},
                                                          {3, "Error"},   {4, "Critical"}, {5, "Undrawable"},
                                                          {6, "Unknown"}, {-1, "Unknown"}};
    for (const auto& [severity, name] : names)
        EXPECT_EQ(SeverityName(severity), name);
    const std::pair<const char*, unsigned> levels[] = {{"info", 0},     {"warning", 1},  {"error", 2},
                                                       {"critical", 3}, {"Critical", 9}, {"", 9}};
    for (const auto& [word, level] : levels)
        EXPECT_EQ(ParseSeverityLevel(word, 9), level) << word;

    const struct {
        const char* item;
        std::string key;
    } keys[] = {
        {R"({"severity":"Warning","message":"m","elementIds":["7","12"]})", "Warning\x1Fm\x1F"
                                                                            "12,7,"},
        {R"({"severity":"Warning","message":"m","elementIds":[]})", "Warning\x1Fm\x1F"},
        {R"({"severity":2,"message":"m","elementIds":["1",3,"10"]})", "\x1Fm\x1F"
                                                                      "1,10,"},
        {R"([1])", "\x1F\x1F"},
    };
    for (const auto& k : keys)
        EXPECT_EQ(DiagnosticKey(Parsed(k.item)), k.key) << k.item;
}

TEST_F(Diagnostics, FourRunsCarryOnlyWhatChanged)
{
    OutlineWarning(true);
    Hole* blind = AddThroughBlindHole("blind", 20, 20);
    AddHole("plain", 60, 20);

    const rapidjson::Document first = Parsed(Attach(R"({"success":true})"));
    ASSERT_TRUE(first.HasMember("diagnostics")) << WriteJson(first);
    const rapidjson::Value& items = first["diagnostics"];
    ASSERT_EQ(items.Size(), 2u) << WriteJson(items);
    // The outline is in no name map: its type name stands for its name.
    EXPECT_STREQ(items[0]["severity"].GetString(), "Warning");
    EXPECT_STREQ(items[0]["elementName"].GetString(), "Rahmen");
    EXPECT_FALSE(items[0].HasMember("displayName"));
    EXPECT_EQ(WriteJson(items[0]["elementIds"]), "[\"" + std::to_string(panel->GetBorder()->GetId()) + "\"]");
    EXPECT_STREQ(items[1]["elementName"].GetString(), "blind");
    EXPECT_STREQ(items[1]["displayName"].GetString(), "Bohrung");
    EXPECT_EQ(WriteJson(items[1]["elementIds"]), "[\"" + Id(blind) + "\"]");
    EXPECT_STREQ(first.MemberBegin()->name.GetString(), "success");
    EXPECT_EQ(WriteJson(first["diagnosticsSummary"]), R"({"totalActive":2,"addedThisOp":2,"resolvedThisOp":0,)"
                                                      R"("unchangedSinceLast":false,"includesFullList":true})");

    const std::string second = Attach(R"({"success": true})");
    EXPECT_EQ(second, R"({"success":true,"diagnostics":[],"diagnosticsSummary":{"totalActive":2,"addedThisOp":0,)"
                      R"("resolvedThisOp":0,"unchangedSinceLast":true,"includesFullList":false}})");

    Hole* cone = AddFlatCone("cone", 40, 20);
    const std::string third = Attach(R"({"success":true})");
    const rapidjson::Document added = Parsed(Member(third, "diagnostics"));
    ASSERT_EQ(added.Size(), 1u) << third;
    EXPECT_STREQ(added[0]["severity"].GetString(), "Undrawable");
    EXPECT_STREQ(added[0]["elementName"].GetString(), "cone");
    EXPECT_EQ(Member(third, "diagnosticsSummary"), R"({"totalActive":3,"addedThisOp":1,"resolvedThisOp":0,)"
                                                   R"("unchangedSinceLast":false,"includesFullList":false})");

    OutlineWarning(false);
    panel->UnlinkElement(blind);
    panel->UnlinkElement(cone);
    const rapidjson::Document fourth = Parsed(Attach(R"({"success":true})"));
    EXPECT_FALSE(fourth.HasMember("diagnostics"));
    EXPECT_EQ(WriteJson(fourth["diagnosticsSummary"]), R"({"totalActive":0,"addedThisOp":0,"resolvedThisOp":3,)"
                                                       R"("unchangedSinceLast":false,"includesFullList":false})");
    ASSERT_EQ(fourth["diagnosticsResolved"].Size(), 3u);
    EXPECT_EQ(std::string(fourth["diagnosticsResolved"][0].GetString()).rfind("Undrawable\x1F", 0), 0u);
    EXPECT_NE(WriteJson(fourth["diagnosticsResolved"]).find("\\u001F"), std::string::npos);
    EXPECT_EQ(Attach(R"({ "success" : true })"), R"({"success":true})");
    EXPECT_TRUE(previousKeys.empty());
}

// Two tool servers of one process, each with its keys: what one has reported
// is still new to the other, and what went on one is gone for it alone.
TEST_F(Diagnostics, EachServerComparesWithItsOwnLastReply)
{
    AddThroughBlindHole("blind", 20, 20);
    const auto attach = [this](DiagnosticKeySet& keys) {
        CallResult result;
        result.text = R"({"success":true})";
        AttachDiagnostics(result, *panel, keys);
        return Parsed(result.text);
    };
    DiagnosticKeySet other;
    EXPECT_TRUE(attach(previousKeys)["diagnosticsSummary"]["includesFullList"].GetBool());
    const rapidjson::Document first = attach(other);
    EXPECT_EQ(first["diagnostics"].Size(), 1u);
    EXPECT_TRUE(first["diagnosticsSummary"]["includesFullList"].GetBool());
    EXPECT_EQ(first["diagnosticsSummary"]["addedThisOp"].GetInt(), 1);

    Hole* cone = AddFlatCone("cone", 40, 20);
    EXPECT_EQ(attach(previousKeys)["diagnosticsSummary"]["addedThisOp"].GetInt(), 1);
    panel->UnlinkElement(cone);
    // The other never saw the cone: nothing went for it.
    const rapidjson::Document unchanged = attach(other);
    EXPECT_TRUE(unchanged["diagnosticsSummary"]["unchangedSinceLast"].GetBool());
    EXPECT_FALSE(unchanged.HasMember("diagnosticsResolved"));
    const rapidjson::Document resolved = attach(previousKeys);
    ASSERT_TRUE(resolved.HasMember("diagnosticsResolved"));
    EXPECT_EQ(resolved["diagnosticsResolved"].Size(), 1u);
    EXPECT_EQ(previousKeys, other);
}

TEST_F(Diagnostics, ARequestForALevelAndTheFullList)
{
    AddThroughBlindHole("blind", 20, 20);
    AddFlatCone("cone", 40, 20);
    // Beside the panel, and so too close to its edge as well.
    AddHole("outside", 20, 60);
    const std::string critical = Attach(R"({"success":true,"_diagRequest":{"minSeverity":"critical"},"n":1})");
    EXPECT_EQ(critical.find("_diagRequest"), std::string::npos) << critical;
    const rapidjson::Document reply = Parsed(critical);
    EXPECT_EQ(reply["n"].GetInt(), 1);
    ASSERT_EQ(reply["diagnostics"].Size(), 1u) << critical;
    EXPECT_STREQ(reply["diagnostics"][0]["severity"].GetString(), "Undrawable");
    EXPECT_EQ(previousKeys.size(), 1u);

    // The default level again: the warnings count as added.
    const rapidjson::Document again = Parsed(Attach(R"({"success":true})"));
    EXPECT_EQ(again["diagnostics"].Size(), 3u);
    EXPECT_EQ(again["diagnosticsSummary"]["addedThisOp"].GetInt(), 3);

    const rapidjson::Document full = Parsed(Attach(R"({"_diagRequest":{"minSeverity":"info","full":true}})"));
    EXPECT_EQ(full["diagnostics"].Size(), 4u);
    EXPECT_TRUE(full["diagnosticsSummary"]["includesFullList"].GetBool());

    // A request that is no object stays and asks for nothing.
    EXPECT_EQ(Member(Attach(R"({"_diagRequest":"full"})"), "_diagRequest"), "\"full\"");
}

TEST_F(Diagnostics, TheOutsideWarningAndRepliesThatAreNoObject)
{
    EXPECT_EQ(Attach("OK"), "OK");
    // Across the left edge, its centre outside.
    Hole* left = AddHole("left", -1, 25);
    Hole* border = AddHole("border", 100, 50);
    Hole* inside = AddHole("inside", 99, 1);
    Hole* help = AddThroughBlindHole("", 50, -1);
    help->SetFlags(Halvorn::PWCore::ElementFlags::HelpElement, Halvorn::PWCore::ElementFlags::HelpElement);
    // All but the help element are too close to the edge as well.
    const std::string expected =
        "[{\"severity\":\"Warning\",\"message\":" + EdgeJson +
        ",\"elementName\":\"left\",\"displayName\":\"Bohrung\",\"elementIds\":[\"" + Id(left) + "\",\"" + Id(border) +
        "\",\"" + Id(inside) + "\"]}," + "{\"severity\":\"Warning\",\"message\":\"" + std::string(OutsidePanelText) +
        "\",\"elementName\":\"left\",\"elementIds\":[\"" + Id(left) + "\",\"" + Id(help) + "\"]}]";
    EXPECT_EQ(CollectDiagnostics(*panel, 1), expected);
    EXPECT_EQ(CollectDiagnostics(*panel, 2), "[]");
    EXPECT_EQ(Attach("OK"), "OK\n\nDiagnostics: " + expected);
    EXPECT_EQ(Attach(""), "\n\nDiagnostics: " + expected);
    EXPECT_EQ(previousKeys.size(), 2u);
}

TEST_F(Diagnostics, AHoleTooCloseToTheEdgeComesAndGoesWithItsPlace)
{
    Hole* hole = AddHole("near", 50, 25);
    EXPECT_EQ(Attach("{}"), "{}");
    const std::string key = "Warning\x1F" + EdgeText + "\x1F" + Id(hole) + ",";
    const struct {
        double x, y;
        std::int32_t corner; // the radius of the outline's corners (micrometres)
        bool close;
    } cases[] = {
        {50, 30, 0, false},  // well inside
        {50, 3, 0, true},    // 0.5 mm to the lower edge
        {50, 47, 0, true},   // to the upper one
        {1.5, 25, 0, true},  // the wall on the left edge
        {98, 25, 0, true},   // 0.5 mm to the right edge
        {5, 5, 0, false},    // 2.5 mm from both edges of a sharp corner
        {5, 5, 10000, true}, // but too close to a rounded one
    };
    for (const auto& c : cases) {
        panel->GetBorder()->SetCornerR(c.corner);
        hole->SetPosition(Halvorn::PWCore::Element::Position(static_cast<std::int32_t>(c.x * 1000),
                                                             static_cast<std::int32_t>(c.y * 1000)));
        const rapidjson::Document placed = Parsed(Attach("{}"));
        if (!c.close) {
            EXPECT_FALSE(placed.HasMember("diagnostics")) << c.x << ", " << c.y;
            continue;
        }
        ASSERT_TRUE(placed.HasMember("diagnostics")) << c.x << ", " << c.y;
        const rapidjson::Value& entry = placed["diagnostics"][0];
        EXPECT_STREQ(entry["severity"].GetString(), "Warning");
        EXPECT_EQ(entry["message"].GetString(), EdgeText);
        EXPECT_STREQ(entry["elementName"].GetString(), "near");
        EXPECT_EQ(DiagnosticKey(entry), key) << c.x << ", " << c.y;
        EXPECT_EQ(placed["diagnosticsSummary"]["addedThisOp"].GetInt(), 1);

        // Moved away, the warning goes.
        hole->SetPosition(Halvorn::PWCore::Element::Position(50000, 25000));
        const rapidjson::Document away = Parsed(Attach("{}"));
        EXPECT_FALSE(away.HasMember("diagnostics"));
        ASSERT_TRUE(away.HasMember("diagnosticsResolved")) << c.x << ", " << c.y;
        EXPECT_EQ(away["diagnosticsResolved"].Size(), 1u);
        EXPECT_EQ(away["diagnosticsResolved"][0].GetString(), key);
        EXPECT_TRUE(previousKeys.empty());
    }

    // From one edge to another the warning stays the same one.
    panel->GetBorder()->SetCornerR(0);
    hole->SetPosition(Halvorn::PWCore::Element::Position(50000, 3000));
    Attach("{}");
    hole->SetPosition(Halvorn::PWCore::Element::Position(98000, 25000));
    EXPECT_EQ(Member(Attach("{}"), "diagnosticsSummary"), R"({"totalActive":1,"addedThisOp":0,"resolvedThisOp":0,)"
                                                          R"("unchangedSinceLast":true,"includesFullList":false})");
}

TEST_F(Diagnostics, NewMembersReplaceOldOnesAtTheEnd)
{
    AddThroughBlindHole("blind", 20, 20);
    const rapidjson::Document reply = Parsed(Attach(R"({"a":1,"diagnostics":"old","b":2})"));
    std::vector<std::string> names;
    for (const auto& member : reply.GetObject())
        names.emplace_back(member.name.GetString());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "diagnostics", "diagnosticsSummary"}));
}

TEST_F(Diagnostics, OneDiagnosticForTheSameTextOfTwoElements)
{
    Hole* first = AddThroughBlindHole("first", 20, 20);
    Hole* second = AddThroughBlindHole("", 40, 20);
    EXPECT_EQ(Member(Attach("{}"), "diagnostics"), Member("{\"d\":" + CollectDiagnostics(*panel, 1) + "}", "d"));
    const rapidjson::Document items = Parsed(CollectDiagnostics(*panel, 1));
    ASSERT_EQ(items.Size(), 1u);
    EXPECT_EQ(WriteJson(items[0]["elementIds"]), "[\"" + Id(first) + "\",\"" + Id(second) + "\"]");
    EXPECT_STREQ(items[0]["elementName"].GetString(), "first");
}

} // namespace
