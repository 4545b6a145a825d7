// The bolt catalogue: reading Bolt.ini with every problem it logs, the
// groups of a product line, the lookups, the inch fractions and the length
// texts, the shipped catalogue and the program's one catalogue.
#include "ChildProcess.h"
#include "LogRecorder.h"
#include "TestSettings.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/BoltList.h"
#include "Paths/PenPartList.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <stdlib.h>

using namespace Halvorn::PWCore;
using PanelTest::LogRecorder;

namespace {

// A folder of the test's own, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "boltlist-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself, so the pattern has to be a
        // writable string and holds the real name afterwards. If it fails, the path stays empty.
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder()
    {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    void Write(const std::string& name, const std::string& text) const
    {
        // The temporary stream is closed at the end of the statement, so the whole text is on disk
        // before a catalogue reads it. Binary mode keeps the line ends as given.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    wxString Path() const { return wxString::FromUTF8(path_.string()); }

private:
    std::filesystem::path path_;
};

const wxString FixtureFolder = PW_TEST_DATA_DIR "/Bolts";

TEST(BoltList, ReadsSystemsTypesGroupsAndBolts)
{
    // The catalogue logs while it is constructed, so the recorder has to exist first.
    LogRecorder log;
    const CBoltList list(FixtureFolder);
    EXPECT_EQ(log.At(wxLOG_Error), (std::vector<wxString>{
                                       "CBoltList: Type doubled: Type:GUXX01",
                                       "CBoltList: Type not found: MUPIN1",
                                       "CBoltList: System not found: XYZ",
                                       "CBoltList: Type not found: NONE",
                                   }));

    ASSERT_EQ(list.SystemsById().size(), 2u);
    EXPECT_EQ(list.GetSystem("PIF")->Price, 5);
    EXPECT_EQ(list.GetSystem("SWB")->Name.get(), wxString::FromUTF8("Schweißbolzen"));

    // One product line in two systems, listed in system order; the refused
    // type is nowhere.
    const BoltTypeGroup* line = list.GetTypeGroup("GU01");
    ASSERT_NE(line, nullptr);
    // GUPI01 and GUSW01 share the key GU01, made of the first two and the last two characters; the
    // characters between them do not count.
    EXPECT_EQ(line->TypesBySystem, (std::map<wxString, wxString>{{"PIF", "GUPI01"}, {"SWB", "GUSW01"}}));
    EXPECT_EQ(line->GetType("XYZ"), "");
    EXPECT_EQ(list.TypesById().count("GUXX01"), 0u);
    EXPECT_EQ(list.GetTypeGroup("AB02")->TypesBySystem.size(), 1u);
    EXPECT_EQ(list.GetTypeGroup("SY")->GetType("XYZ"), "NOSY"); // kept with its unknown system

    // Type fields and their defaults; a system value is trimmed.
    const BoltType& studs = *list.GetSpecBoltType("GUPI01");
    EXPECT_EQ(studs.System, "PIF");
    EXPECT_EQ(studs.Price, 350);
    EXPECT_EQ(studs.SocketHeight, 1100);
    EXPECT_FALSE(studs.Standoff);
    EXPECT_TRUE(studs.MillAfterwards);
    EXPECT_EQ(studs.DrawPathDotted, "M0,$DO$ L$TD$,$L$");
    const BoltType& welded = *list.GetSpecBoltType("GUSW01");
    EXPECT_EQ(welded.SocketHeight, 1300);
    EXPECT_FALSE(welded.MillAfterwards);
    const BoltType& standoff = *list.GetSpecBoltType("ABPI02");
    EXPECT_TRUE(standoff.Standoff);
    // Numbers read as the INI reader reads integers: "1.5" gives its leading
    // 1, and nothing is logged for it.
    EXPECT_EQ(standoff.Price, 1);

    // Bolt fields, defaults derived from others, and the loading order.
    const BoltInfo& gu30 = *list.GetBolt("GU30");
    // Lengths stay in the order of the file and are not sorted. Thread lengths belong to them by
    // position, so the third length, 12000, has none of its own here.
    EXPECT_EQ(gu30.Lengths, (std::vector<std::int32_t>{10000, 8000, 12000}));
    EXPECT_EQ(gu30.ThreadLengths, (std::vector<std::int32_t>{9000, 7000}));
    EXPECT_EQ(gu30.P1, 2700);
    EXPECT_EQ(gu30.MillDiameter, 3201);
    EXPECT_EQ(gu30.MinMatThick, 1234);
    EXPECT_FALSE(gu30.InchUnit);
    EXPECT_EQ(gu30.GetTypeGroupKey(), "GU01");
    EXPECT_EQ(gu30.GetSystemId(), "PIF");
    const BoltInfo& aa10 = *list.GetBolt("AA10");
    EXPECT_TRUE(aa10.InchUnit);
    EXPECT_EQ(aa10.P1, -300);
    EXPECT_EQ(aa10.PlateDiameter, 2000);
    EXPECT_EQ(aa10.MillDiameter, 2000);
    EXPECT_TRUE(aa10.Lengths.empty());
    // Index counts the bolts from 0 as they were read. It preserves the file order, which the ids
    // cannot: sorted by id, AA10 would come before GU30.
    EXPECT_EQ(list.GetBolt("LATE")->Index, 0);
    EXPECT_EQ(gu30.Index, 1);
    EXPECT_EQ(aa10.Index, 2);
    EXPECT_EQ(list.GetBolt("ORPHAN")->Index, 3);

    // A bolt read before its type finds it now; one of a type that never
    // came has no system.
    EXPECT_EQ(list.GetBolt("LATE")->GetSystemId(), "PIF");
    EXPECT_EQ(list.GetBolt("ORPHAN")->GetSystemId(), "");
    EXPECT_EQ(BoltInfo().GetSystemId(), "");
}

TEST(BoltList, LookupsOfMissingRecords)
{
    // Here the list comes before the recorder, so that the problems of the fixture itself are not
    // among the messages compared below.
    const CBoltList list(FixtureFolder);
    LogRecorder log;
    EXPECT_EQ(list.GetSystem("pif"), nullptr); // exact comparison
    EXPECT_EQ(list.GetSpecBoltType("X"), nullptr);
    EXPECT_EQ(list.GetBolt("gu30"), nullptr);
    // A missing group is an ordinary answer: it gives null like the others but adds no message to
    // the three expected.
    EXPECT_EQ(list.GetTypeGroup("none"), nullptr);
    EXPECT_EQ(log.At(wxLOG_Error),
              (std::vector<wxString>{"CBoltList: System not found: pif", "CBoltList: Type not found: X",
                                     "CBoltList: Bolt not found: gu30"}));
}

// Each case: the sections after a system S and a type T01X, what is logged
// and what the catalogue then holds.
TEST(BoltList, SectionNamesAndLengthLists)
{
    struct Case {
        const char* sections;
        std::vector<wxString> logged;
        std::function<void(const CBoltList&)> check;
    };
    // A faulty entry keeps its place, so later values do not move up: "6000,,8000" gives 6000, 0,
    // 8000. Its leading digits still count, as in "12mm" for 12, and each faulty entry logs once.
    // A blank is accepted before a number but not after it, and a comma at the end adds no entry.
    const auto lengths = [](std::vector<std::int32_t> expected, std::vector<std::int32_t> threads = {}) {
        // The captures are copies because the returned check runs long after the parameters are
        // gone.
        return [=](const CBoltList& list) {
            ASSERT_EQ(list.BoltsById().count("X"), 1u);
            EXPECT_EQ(list.BoltsById().at("X").Lengths, expected);
            EXPECT_EQ(list.BoltsById().at("X").ThreadLengths, threads);
        };
    };
    const auto noBolts = [](const CBoltList& list) { EXPECT_TRUE(list.BoltsById().empty()); };
    const auto onlyBolt = [](const char* id) {
        return [=](const CBoltList& list) {
            ASSERT_EQ(list.BoltsById().size(), 1u);
            EXPECT_EQ(list.BoltsById().begin()->first, id);
        };
    };
    // The word before the colon must match exactly, in case and blanks, while the id after it is
    // trimmed and may contain another colon. A section without a colon passes silently if its name
    // is known. In the last two cases the types collide by group key within one system: T01X and
    // U01X both give "1X", AB and CD both give the empty key, and the first one read stays.
    const Case cases[] = {
        {"[Bolt]\nType=T01X\n", {}, noBolts},
        {"[bolt:X]\nType=T01X\n", {"CBoltList: Type not defined: bolt"}, noBolts},
        {"[Bolt :X]\nType=T01X\n", {"CBoltList: Type not defined: Bolt "}, noBolts},
        {"[Bolt:]\nType=T01X\n", {"CBoltList: ID is empty: Bolt:"}, noBolts},
        {"[Bolt:A:B]\nType=T01X\n", {}, onlyBolt("A:B")},
        {"[Bolt: X ]\nType=T01X\n", {}, onlyBolt("X")},
        {"[Bolt:X]\nType=T01X\nLengths=6000,8000,10000\n", {}, lengths({6000, 8000, 10000})},
        {"[Bolt:X]\nType=T01X\nLengths=6000, 8000\n", {}, lengths({6000, 8000})},
        {"[Bolt:X]\nType=T01X\nLengths=6000,8000,\n", {}, lengths({6000, 8000})},
        {"[Bolt:X]\nType=T01X\nLengths=6000,,8000\n",
         {"CBoltList: Bolt length invalid: Bolt:X"},
         lengths({6000, 0, 8000})},
        {"[Bolt:X]\nType=T01X\nLengths=6000 ,12mm\n",
         {"CBoltList: Bolt length invalid: Bolt:X", "CBoltList: Bolt length invalid: Bolt:X"},
         lengths({6000, 12})},
        {"[Bolt:X]\nType=T01X\nLengths=1,2\nThreadLengths=x,-5\n",
         {"CBoltList: Bolt ThreadLength invalid: Bolt:X"},
         lengths({1, 2}, {0, -5})},
        {"[Type:U01X]\nSystem=S\n",
         {"CBoltList: Type doubled: Type:U01X"},
         [](const CBoltList& list) { EXPECT_EQ(list.TypesById().count("U01X"), 0u); }},
        {"[Type:AB]\nSystem=S\n[Type:CD]\nSystem=S\n",
         {"CBoltList: Type doubled: Type:CD"},
         [](const CBoltList& list) { EXPECT_EQ(list.GetTypeGroup("")->GetType("S"), "AB"); }},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // The system and the type come first in the file, so a case logs only what its own
        // sections cause.
        folder.Write("Bolt.ini", std::string("[System:S]\n[Type:T01X]\nSystem=S\n") + c.sections);
        LogRecorder log;
        const CBoltList list(folder.Path());
        EXPECT_EQ(log.At(wxLOG_Error), c.logged) << c.sections;
        c.check(list);
    }
}

TEST(BoltList, WithoutSectionsThereIsNoCatalogue)
{
    // The empty text stands for no file at all, since nothing is written for it; the other is a
    // file holding only a comment. Both must fail alike.
    for (const char* text : {"", "; nothing\n"}) {
        TempFolder folder;
        if (*text)
            folder.Write("Bolt.ini", text);
        try {
            const CBoltList list(folder.Path());
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << "no error";
        } catch (const Halvorn::IOError& error) {
            EXPECT_EQ(error.Message(), "A valid Bolt.ini was expected under '" + folder.Path() + "'");
            EXPECT_TRUE(error.CustomerMessage().StartsWith("Fehler: Die Vorlagendatei"));
        }
    }
}

TEST(BoltList, GroupKeysAndInchFractions)
{
    // Six characters lose the middle two, four leave only the last two, and anything shorter has
    // the empty key. Short ids therefore all fall into one group.
    const std::pair<const char*, const char*> keys[] = {{"ABCDEF", "ABEF"}, {"ABCD", "CD"}, {"ABC", ""}, {"", ""}};
    for (const auto& [id, key] : keys)
        EXPECT_EQ(BoltTypeGroupKey(id), key) << id;

    // An inch is 25400 micrometres, so 9525 is exactly 3/8. A near miss still becomes a fraction:
    // 3125 is 50 short of 1/8 (3175). At 3000 the gap is 175, and the decimal form is used, with a
    // blank before the inch sign. Whole inches keep the denominator 1, and zero is not reduced.
    const std::pair<std::int32_t, const char*> fractions[] = {
        {9525, "3/8\""},  {12700, "1/2\""}, {25400, "1/1\""}, {50800, "2/1\""},
        {76200, "3/1\""}, {0, "0/16\""},    {3125, "1/8\""},  {3000, "0.1181 \""},
    };
    for (const auto& [micrometres, text] : fractions)
        EXPECT_EQ(FormatInchFraction(micrometres), text) << micrometres;
}

TEST(BoltList, LengthsTextInTheBoltsUnitFirst)
{
    BoltInfo bolt;
    EXPECT_EQ(bolt.GetLengthsText(), "");
    bolt.Lengths = {12700, 3000};
    EXPECT_EQ(bolt.GetLengthsText(), "12.70 mm (1/2\")\n3.00 mm (0.1181 \")");
    // The unit flag only swaps which value stands first and which in brackets; the stored lengths
    // remain micrometres.
    bolt.InchUnit = true;
    EXPECT_EQ(bolt.GetLengthsText(), "1/2\" (12.70 mm)\n0.1181 \" (3.00 mm)");
}

// The shipped catalogue reads without a problem, holds the default bolt and
// the kinds of entry the program offers, and every path it draws parses with
// the values the bolt element supplies.
TEST(BoltList, ShippedCatalogue)
{
    LogRecorder log;
    const CBoltList list(PW_SOURCE_DIR "/data/Config");
    EXPECT_TRUE(log.At(wxLOG_Error).empty());

    const BoltInfo* standard = list.GetBolt("GU30");
    ASSERT_NE(standard, nullptr);
    EXPECT_GE(standard->Lengths.size(), 2u);
    EXPECT_EQ(standard->GetSystemId(), "PIF");
    EXPECT_GE(list.SystemsById().size(), 2u);
    // Collected over the whole catalogue and checked together after the loop, because no single
    // entry can show all four.
    bool twoSystems = false, oneSystem = false, standoff = false, nut = false;
    for (const auto& [key, group] : list.GroupsByKey()) {
        twoSystems |= group.TypesBySystem.size() >= 2;
        oneSystem |= group.TypesBySystem.size() == 1;
    }
    // Keys are the names that paths write between dollar signs: in "M0,$DO$ L$TD$,$L$" they supply
    // 500, 3000 and 10000.
    const std::map<wxString, double> values = {{"MT", 2000}, {"TD", 3000},  {"PD", 3200}, {"P1", 2700}, {"SH", 1100},
                                               {"L", 10000}, {"LM", 10000}, {"DO", 500},  {"DL", 500}};
    for (const auto& [id, type] : list.TypesById()) {
        standoff |= type.Standoff;
        // A nut is told by the last character but one of its type id, as in MUPIN1. The length
        // test keeps the index from falling below zero.
        nut |= id.length() >= 2 && id[id.length() - 2] == 'N';
        // Loading keeps a type whose system is unknown and merely logs it, so the reference is
        // checked here for each type.
        EXPECT_TRUE(list.SystemsById().count(type.System)) << id;
        for (const wxString& path : {type.DrawPath, type.DrawPathDotted, type.DrawPathPanel}) {
            // A fresh list for each path, so that no parts of an earlier one are left in it.
            Halvorn::PenPartList parts;
            EXPECT_TRUE(parts.ParseSvgPathData(path, 1.0, &values)) << id << ": " << path;
        }
    }
    EXPECT_TRUE(twoSystems && oneSystem && standoff && nut);
    for (const auto& [id, bolt] : list.BoltsById())
        EXPECT_TRUE(list.TypesById().count(bolt.Type)) << id;
}

// The program's one catalogue comes from the configuration folder; a folder
// without one makes the first use throw, and the next use tries again.
void OneCatalogue()
{
    const std::string folder = std::getenv("PW_BOLT_FOLDER");
    // The folder has to be in the settings before the first call, which looks for the catalogue
    // there.
    PanelTest::TestSettings().IniPath = wxString::FromUTF8(folder);
    try {
        GetBoltList(PanelTest::TestSettings());
        TestSupport::Report("first", "loaded");
    } catch (const Halvorn::IOError& error) {
        TestSupport::Report("first", error.Message());
    }
    // The file appears only after the failed first use, so the second call can succeed only if the
    // failure was not remembered.
    std::filesystem::copy_file(std::string(PW_TEST_DATA_DIR) + "/Bolts/Bolt.ini", folder + "/Bolt.ini");
    const CBoltList& list = GetBoltList(PanelTest::TestSettings());
    TestSupport::Report("second", static_cast<long long>(list.BoltsById().size()));
    // Equal addresses show that a loaded catalogue is handed out again and not read anew.
    TestSupport::Report("same", &GetBoltList(PanelTest::TestSettings()) == &list ? "yes" : "no");
}

// The constant exists for its initializer, which registers the function under its name during
// start-up, so that the child can find it.
const bool kOneCatalogueChild = TestSupport::RegisterChild("OneCatalogue", OneCatalogue);

TEST(BoltList, TheProgramsCatalogueIsRetriedUntilItLoads)
{
    // Starts empty, which makes the first use fail, and outlives the child, which copies the
    // fixture into it.
    TempFolder folder;
    const TestSupport::ChildOutput out =
        TestSupport::RunChild("OneCatalogue", {"PW_BOLT_FOLDER=" + folder.Path().utf8_string()});
    EXPECT_EQ(out["first"], "A valid Bolt.ini was expected under '" + folder.Path().utf8_string() + "'") << out.raw;
    EXPECT_EQ(out["second"], "10");
    EXPECT_EQ(out["same"], "yes");
}

} // namespace
