// The tool table read from a tool file and its drop-in folder: creating,
// changing and deleting tools across sections and files, derived defaults,
// placement by priority, the milling ranks and the searches.
#include "IoFixtures.h"
#include "TestSettings.h"

#include "IO/ToolTable.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;

namespace {

// The table of the tool file text and the drop-in files (name, text).
ToolTable TableOf(const std::string& text, const std::vector<std::pair<std::string, std::string>>& dropIns = {})
{
    IoTest::ConfigFolder folder;
    folder.Write("Werkzeug.ini", text);
    for (const auto& [name, dropIn] : dropIns)
        folder.Write("Werkzeug.d/" + name, dropIn);
    return ToolTable(wxString::FromUTF8(folder.Config().string()), "Werkzeug", wxConvUTF8,
                     PanelTest::TestSettings().Notices);
}

std::vector<std::string> Ids(const ToolTable& table)
{
    std::vector<std::string> ids;
    for (std::int32_t i = 0; i < table.GetCount(); ++i)
        ids.push_back(table.GetTool(i).ID.utf8_string());
    return ids;
}

TEST(ToolTable, GlobalValuesAndToolsInPriorityOrder)
{
    const ToolTable table = TableOf("[global]\nID=T-1\nKuehlmittel=1\nMaterialList=1,2\nMinMatThickness=500\n"
                                    "[T1]\nPrioritaet=5\n[T2]\nPrioritaet=9\n[T3]\nPrioritaet=5\n[T4]\n");
    EXPECT_EQ(table.GetTableId(), "T-1");
    EXPECT_EQ(table.GetCoolant(), 1);
    EXPECT_EQ(table.GetMaterialList(), "1,2");
    EXPECT_EQ(table.GetMinMatThickness(), 500);
    EXPECT_EQ(table.GetMaxMatThickness(), 50000);
    // The section Global in any letter case is no tool.
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"T2", "T1", "T3", "T4"}));
    EXPECT_EQ(table.GetName(), "Werkzeug");
}

TEST(ToolTable, MillingPrioritiesBecomeRanks)
{
    const ToolTable table = TableOf("[A]\nFraesPrioritaet=10\n[B]\nFraesPrioritaet=-1\n"
                                    "[C]\nFraesPrioritaet=30\n[D]\nFraesPrioritaet=10\n");
    std::vector<std::int32_t> ranks;
    for (std::int32_t i = 0; i < table.GetCount(); ++i)
        ranks.push_back(table.GetTool(i).FraesPrioritaet);
    EXPECT_EQ(ranks, (std::vector<std::int32_t>{2, -1, 1, 3}));
}

TEST(ToolTable, DropInsChangeAndDeleteTools)
{
    const ToolTable table =
        TableOf("[T1]\nName=Fräser\nDurchmesser=2000\n[T2]\nPrioritaet=3\n[T3]\n[T4]\n",
                {{"a.ini", "[x]\nID=T1\nLoeschen=1\n"},
                 {"b.ini", "[y]\nID=T2\nDurchmesser=4000\nName=anders\nPrioritaet=-9\n[z]\nID=T9\nLoeschen=1\n"}});
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_EQ(Ids(table), (std::vector<std::string>{"T2", "T3", "T4"}));
    // A later section changes only its keys: name, ID and place stay.
    const ToolInfo& changed = table.GetTool(0);
    EXPECT_EQ(changed.Durchmesser, 4000);
    EXPECT_EQ(changed.Prioritaet, -9);
    Halvorn::MultiLangString name = changed.Name;
    EXPECT_EQ(name.get(), "T2");
    try {
        table.GetTool(3);
        FAIL() << "no error";
    } catch (const Halvorn::NotAvailableError& error) {
        EXPECT_EQ(error.Message(), "Werkzeug 3 nicht vorhanden");
    }
    EXPECT_THROW(table.GetTool(-1), Halvorn::NotAvailableError);
}

TEST(ToolTable, DerivedDefaultsOfNewTools)
{
    const ToolTable table = TableOf("[A]\nDurchmesser=6000\nMaxEintauchTiefe=1500\n[B]\nDurchmesser=1000\n"
                                    "[C]\nMaxEinTiefeSchlicht=5000\n[A2]\nID=A\nMaxEintauchTiefe=900\n"
                                    "[D]\nDurchmesser=2147483647\n");
    const ToolInfo& a = table.GetTool(0);
    EXPECT_EQ(a.MaxEintauchTiefe, 900);
    EXPECT_EQ(a.MaxDurchbruchTiefe, 1500); // derived when created only
    EXPECT_EQ(a.MaxEinTiefeSchlicht, 16000);
    EXPECT_EQ(a.MaxDurchTiefeSchlicht, 16000);
    EXPECT_EQ(table.GetTool(1).MaxEinTiefeSchlicht, 2666);
    EXPECT_EQ(table.GetTool(2).MaxDurchTiefeSchlicht, 5000);
    // 8/3 of a diameter beyond a third of the range is held at its end.
    EXPECT_EQ(table.GetTool(3).MaxEinTiefeSchlicht, INT32_MAX);
    const ToolInfo defaults = table.GetTool(2);
    EXPECT_EQ(defaults.Art, 3);
    EXPECT_EQ(defaults.MaxTiefe, 7900);
    EXPECT_EQ(defaults.Drehzahl, -1);
    EXPECT_EQ(defaults.MinDurchAdd, 750);
}

TEST(ToolTable, MachinesAndFlag)
{
    const ToolTable table = TableOf("[A]\nMaschine=1, 3,3,x,99999999999\nFlags=0x30\n[B]\nFlags=0x20\n"
                                    "[A2]\nID=A\nMaschine=\nFlags=0x1\n");
    EXPECT_EQ(table.GetTool(0).Maschinen, (std::set<std::int32_t>{1, 3})); // an empty Maschine keeps the set
    EXPECT_FALSE(table.GetTool(0).Flag);
    EXPECT_FALSE(table.GetTool(1).Flag);
    EXPECT_TRUE(TableOf("[A]\nFlags=0x30\n").GetTool(0).Flag);
}

// A table of tools for the searches, in list order.
ToolTable SearchTable()
{
    return TableOf("[Drill3]\nArt=0x20\nDurchmesser=3000\n"
                   "[Zero]\nArt=1\nDurchmesser=0\n"
                   "[Cut3]\nArt=1\nDurchmesser=3000\nMaxTiefe=2000\n"
                   "[Cut3b]\nArt=1\nDurchmesser=3000\n"
                   "[Eng05]\nArt=2\nDurchmesser=500\n"
                   "[Thread]\nArt=0x10\nDurchmesser=2400\nSpezialParameter1=3000\nSpezialParameter2=10000\n"
                   "MaxGewSteigung=1500\n"
                   "[Edge]\nArt=0x40\nSpezialParameter1=1\nSpezialParameter2=45000\n");
}

TEST(ToolTable, FindTool)
{
    const ToolTable table = SearchTable();
    struct Case {
        std::int32_t minimum, maximum, kinds, depth, expected;
    };
    const Case cases[] = {
        {3000, 3000, 0x01, 1000, 2}, // not the drill, though it has the diameter
        {3000, 3000, 0x01, 5000, 3}, // the first cutter is too short
        {0, 6000, 0x01, -1, 2},      // never a tool of diameter 0
        {0, 1000, 0x03, 0, 4},       {2950, 3050, 0x20, 0, 0}, {5000, 6000, 0x10, 0, 5},
        {2000, 3000, 0x10, 0, 5},   // the range holds the maximum
        {2000, 12000, 0x10, 0, -1}, // a range strictly inside is not found
        {1, 45000, 0x40, 0, 6},      {1, 30000, 0x40, 0, -1},  {3000, 3000, 0x01, 9000, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.FindTool(c.minimum, c.maximum, c.kinds, c.depth), c.expected)
            << c.minimum << " " << c.maximum << " " << c.kinds << " " << c.depth;
}

TEST(ToolTable, FindSmallestAndThreadTool)
{
    const ToolTable table = SearchTable();
    EXPECT_EQ(table.FindSmallestTool(2500, 0x01, 0), 2); // the first of equal diameters
    EXPECT_EQ(table.FindSmallestTool(2500, 0x01, 3000), 3);
    EXPECT_EQ(table.FindSmallestTool(0, 0x03, 0), 1);
    EXPECT_EQ(table.FindSmallestTool(0, 0x20, 0), -1); // drills are never asked this way
    EXPECT_EQ(table.FindSmallestTool(4000, 0x03, 0), -1);
    EXPECT_EQ(table.FindThreadTool(2500, 1500, 0), 5);
    EXPECT_EQ(table.FindThreadTool(2000, 1000, 0), -1);
    EXPECT_EQ(table.FindThreadTool(3000, 1750, 0), -1);
}

TEST(ToolTable, MissingAndUnreadableFiles)
{
    IoTest::LogRecorder log;
    const ToolTable missing = ToolTable("/nonexistent/folder/", "Werkzeug");
    EXPECT_EQ(missing.GetCount(), 0);
    EXPECT_EQ(missing.FindTool(0, 100000, 0x7F, -1), -1);
    EXPECT_TRUE(log.failures.empty());

    const ToolTable broken = TableOf("[T1]\n", {{"a.ini", "no entry\n"}});
    EXPECT_EQ(broken.GetCount(), 0);
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_NE(log.failures[0].Find("Invalid line"), wxNOT_FOUND) << log.failures[0];
}

// The default tool table twice in one process, the second call after the
// tool file is gone.
void DefaultTable()
{
    IoTest::UseChildFolders();
    const ToolTable& first = Platte::GetDefaultToolTable(PanelTest::TestSettings());
    TestSupport::Report("count", first.GetCount());
    std::filesystem::remove(std::filesystem::path(PanelTest::TestSettings().IniPath.utf8_string()) / "Werkzeug.ini");
    TestSupport::Report("same", &Platte::GetDefaultToolTable(PanelTest::TestSettings()) == &first ? "yes" : "no");
    TestSupport::Report("name", first.GetTool(0).ID);
}
const bool DefaultTableChild = TestSupport::RegisterChild("DefaultToolTable", DefaultTable);

TEST(ToolTable, TheDefaultTableIsBuiltOnce)
{
    IoTest::ConfigFolder folder;
    folder.Write("Werkzeug.ini", "[Global]\n[F3]\nDurchmesser=3000\n[F2]\nPrioritaet=1\n");
    const TestSupport::ChildOutput out = TestSupport::RunChild("DefaultToolTable", folder.Environment());
    EXPECT_EQ(out.exitCode, 0) << out.raw;
    EXPECT_EQ(out["count"], "2");
    EXPECT_EQ(out["same"], "yes");
    EXPECT_EQ(out["name"], "F2");
}

// Two records that name two configuration folders get a table each, and
// each record its own table at every call.
TEST(ToolTable, EachConfigurationFolderHasItsOwnDefaultTable)
{
    IoTest::ConfigFolder first;
    first.Write("Werkzeug.ini", "[Global]\n[F3]\nDurchmesser=3000\n");
    IoTest::ConfigFolder second;
    second.Write("Werkzeug.ini", "[Global]\n[S6]\nDurchmesser=6000\n[S2]\nDurchmesser=2000\n");
    GlobalSettingsRecord one;
    one.IniPath = wxString::FromUTF8(first.Config().string() + "/");
    GlobalSettingsRecord two;
    two.IniPath = wxString::FromUTF8(second.Config().string() + "/");

    const ToolTable& ofOne = Platte::GetDefaultToolTable(one);
    const ToolTable& ofTwo = Platte::GetDefaultToolTable(two);
    EXPECT_EQ(Ids(ofOne), std::vector<std::string>{"F3"});
    EXPECT_EQ(Ids(ofTwo), (std::vector<std::string>{"S6", "S2"}));
    EXPECT_EQ(&Platte::GetDefaultToolTable(one), &ofOne);
    EXPECT_EQ(&Platte::GetDefaultToolTable(two), &ofTwo);
}

} // namespace
