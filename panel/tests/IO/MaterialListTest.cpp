// The material configuration read from real material and substance files:
// the two passes, the defaults, thickness lists, replacements, the order, the
// queries, the user's special powder colours and the failures.
#include "IoFixtures.h"
#include "ScopedLocale.h"
#include "TestSettings.h"

#include "IO/ColorDatabases.h"
#include "IO/MaterialList.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;

namespace {

using Thicknesses = std::vector<std::array<std::int32_t, 3>>;

// Turns each thickness into a plain array of three numbers in the order Dicke, MaxKlein, MaxGross,
// so that a whole list can be compared with == and printed by the test framework when it differs.
// The order of the entries is kept, as it is part of what is compared.
Thicknesses ThicknessesOf(const MaterialColor& color)
{
    Thicknesses list;
    for (const MaterialThickness& t : color.Dicken)
        list.push_back({t.Dicke, t.MaxKlein, t.MaxGross});
    return list;
}

// Each test gets a new fixture, so files and log entries of one test do not reach the next. The
// members are destroyed in reverse order: the log recorder goes first and the folder last.
class MaterialListTest : public ::testing::Test {
protected:
    // Writes the two files (an empty text writes no file) and sets the folders.
    void Files(const std::string& material, const std::string& substance = "")
    {
        // Because an empty text writes nothing, a test can't use this helper to get an existing
        // but empty file; it has to write that one through the folder itself.
        if (!material.empty())
            folder.Write("Material.ini", material);
        if (!substance.empty())
            folder.Write("Stoff.ini", substance);
        folder.Use();
    }

    IoTest::ConfigFolder folder;
    ScopedLocale locale{"en_US.UTF-8"};
    IoTest::LogRecorder log;
};

// [M.rot] stands before its material [M], so it can only be attached once all materials are known.
// Sections without Nummer are numbered by the colours attached so far: rot becomes 1, alt takes 2
// as a replacement, and blau gets 2 as well because alt was not counted.
TEST_F(MaterialListTest, ColourSectionsAttachInTheSecondPass)
{
    Files("[M.rot]\nRefMat=M\nName=rot\n[M]\nNummer=7\n[M.alt]\nRefMat=M\nErsetzen=1\n[M.blau]\nRefMat=M\n"
          "[M.gruen]\nRefMat=M\nNummer=5\nErsetzen=2\n[M.gelb]\nRefMat=M\nNummer=5\nErsetzen=1\n");
    const MaterialList list(PanelTest::TestSettings());
    const MaterialInfo* material = list.FindMaterial(7);
    ASSERT_NE(material, nullptr);
    // Stops the test here if the number is wrong, since the lines below index the first two
    // colours.
    ASSERT_EQ(material->Colors.size(), 2u);
    // Replacements count no colour: the colours are 1 and 2.
    EXPECT_EQ(material->Colors[0]->Nummer, 1);
    EXPECT_EQ(material->Colors[1]->Nummer, 2);
    Halvorn::MultiLangString name = material->Colors[1]->Name;
    EXPECT_EQ(name.get(), "M"); // a colour's name defaults to the material's key
    // The number of colours at that point (1) plus 1; a later entry replaces an earlier one.
    EXPECT_EQ(material->ColorReplacements, (std::map<std::int32_t, std::int32_t>{{2, 1}, {5, 1}}));
}

// Lengths are written in millimetres and kept in micrometres. The comma only separates entries, so
// "1,5" is two thicknesses of 1000 and 5000, while "1.5" is one of 1500. A missing Dicken key
// gives the default of 2000, but a key with an empty value gives no thickness at all.
TEST_F(MaterialListTest, ThicknessLists)
{
    // The limits pair with the thicknesses by position, and the last limit serves the remaining
    // ones: MaxKlein=300,200 for three thicknesses gives 300000, 200000, 200000. A limit whose key
    // is missing is -1. An empty entry between two commas reads as 0, while a comma at the end
    // adds nothing.
    struct Case {
        const char* keys;
        Thicknesses expected;
    };
    const Case cases[] = {
        {"", {{2000, -1, -1}}},
        {"Dicken=", {}},
        {"Dicken=1,5", {{1000, -1, -1}, {5000, -1, -1}}},
        {"Dicken=1.5", {{1500, -1, -1}}},
        {"Dicken=1,,2,", {{1000, -1, -1}, {0, -1, -1}, {2000, -1, -1}}},
        {"Dicken=1,2,3\nMaxKlein=800", {{1000, 800000, -1}, {2000, 800000, -1}, {3000, 800000, -1}}},
        {"Dicken=1,2,3\nMaxKlein=300,200\nMaxGroß=500",
         {{1000, 300000, 500000}, {2000, 200000, 500000}, {3000, 200000, 500000}}},
        {"Dicken=2.0005,abc", {{2001, -1, -1}, {0, -1, -1}}},
        // A length beyond the 32-bit range of micrometres reads as 0, as a non-number does.
        {"Dicken=3000000,-3000000,2147.483\nMaxKlein=3000000", {{0, 0, -1}, {0, 0, -1}, {2147483, 0, -1}}},
    };
    for (const Case& c : cases) {
        // Every case has a folder of its own, so the files of one case can't be read by the next.
        IoTest::ConfigFolder own;
        // [C] has no Nummer and is the only colour, so it becomes colour 1 of material 1, which
        // FirstColor finds below.
        own.Write("Material.ini", std::string("[M]\nNummer=1\n[C]\nRefMat=M\n") + c.keys + "\n");
        own.Use();
        const MaterialList list(PanelTest::TestSettings());
        ASSERT_NE(list.FirstColor(1), nullptr) << c.keys;
        EXPECT_EQ(ThicknessesOf(*list.FirstColor(1)), c.expected) << c.keys;
    }
}

// One file serves all queries: B and C share the number 3, A has no number and is kept as -1, and
// D is withdrawn in favour of 3 through Ersetzen. The only colour belongs to D, so the other three
// also show how a material without colours behaves.
TEST_F(MaterialListTest, MaterialDefaultsOrderAndQueries)
{
    Files("[B]\nNummer=3\nName=Zweite\nBeschichtet=2\n[A]\nName=Ohne Nummer\n[C]\nNummer=3\nName=Dritte\n"
          "[D]\nNummer=2\nName=Alt\nErsetzen=3\nKdMat=0\nDruckenFlags=0x10001\nGerichtet=yes\n"
          "[D.1]\nRefMat=D\nName=weiß\nNameKurz=ws\nDruckenFarbFlags=0\nDicken=1.5,2.5\n");
    const MaterialList list(PanelTest::TestSettings());
    std::vector<std::string> keys;
    for (const auto& material : list.Materials())
        keys.push_back(material->Key.utf8_string());
    // Sorted by number, with equal numbers left in file order: A (-1), D (2), B (3), C (3). The
    // sort has to be stable, as FindMaterial(3) is expected to return B.
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "D", "B", "C"}));

    const MaterialInfo* second = list.FindMaterial(3);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Key, "B"); // the earlier of equal numbers
    // B has no KdMat key and reads as false, whereas A, which lacks both KdMat and Nummer, reads
    // as true further down. The default is therefore not the same for every material.
    EXPECT_FALSE(second->KdMat);
    Halvorn::MultiLangString shortName = second->NameKurz;
    EXPECT_EQ(shortName.get(), "Zweite");
    EXPECT_TRUE(list.FindMaterial(-1)->KdMat);
    EXPECT_EQ(list.FindMaterialByName("Dritte"), list.Materials()[3].get());
    // The search by name respects upper and lower case.
    EXPECT_EQ(list.FindMaterialByName("dritte"), nullptr);

    const MaterialInfo* old = list.FindMaterial(2);
    // The file holds 0x10001, which is 65537; only the 1 in the low part is left.
    EXPECT_EQ(old->DruckenFlags, 1);
    EXPECT_TRUE(old->Gerichtet);
    EXPECT_TRUE(list.IsMaterialPrintable(2));
    // Material 2 itself is printable, yet its colour 1 is not, because that section sets
    // DruckenFarbFlags=0. The two queries can disagree.
    EXPECT_FALSE(list.IsColorPrintable(2, 1));
    EXPECT_FALSE(list.IsMaterialPrintable(9));

    wxArrayString names, materialKeys;
    // The 99 is there to show that the list is emptied before it is filled; otherwise it would
    // still stand in front of -1.
    std::vector<std::int32_t> numbers{99};
    list.ListMaterials(names, materialKeys, &numbers, true);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{-1, 3, 3})); // the withdrawn material left out
    EXPECT_EQ(names[1], "Zweite");

    wxArrayString colorNames, colorNumbers, texts;
    std::vector<MaterialColor*> colors;
    list.ListColors(2, colorNames, colorNumbers, &colors);
    EXPECT_EQ(colorNames[0].utf8_string(), "weiß");
    EXPECT_EQ(colorNumbers[0], "1");
    EXPECT_EQ(colors.front(), list.FindColor(2, 1));
    std::vector<std::int32_t> values;
    list.ListThicknesses(2, 1, texts, &values);
    EXPECT_EQ(values, (std::vector<std::int32_t>{1500, 2500}));
    EXPECT_EQ(texts[0], "1.50 mm");
    // Material 2 has no colour 2. The values of the call before must be cleared in that case too,
    // or the caller would go on with 1500 and 2500.
    list.ListThicknesses(2, 2, texts, &values);
    EXPECT_TRUE(values.empty());

    // 2000 lies exactly between 1500 and 2500, and the tie goes to the thinner one. At 2001 the
    // distances are 501 and 499, so the thicker one wins.
    EXPECT_EQ(list.FindColor(2, 1)->FindNearestThickness(2000)->Dicke, 1500);
    EXPECT_EQ(list.FindColor(2, 1)->FindNearestThickness(2001)->Dicke, 2500);
    EXPECT_EQ(list.GetMaterialName(9), "Material not found!");
    EXPECT_EQ(list.GetColorName(2, 1, true), "ws");
    EXPECT_EQ(list.GetColorName(2, 7, false), "Color not found");
    // Material 3 exists but has no colours, so the result is null just as for a colour that can't
    // be found.
    EXPECT_EQ(list.FirstColor(3), nullptr);
}

// The same text 010 is read in two ways: as decimal 10 in a colour section and as octal 8 in a
// substance section. In both the lowest byte is red, then come green and blue.
TEST_F(MaterialListTest, SubstancesAndColourValues)
{
    // Colour a names no Stoff and takes Alu from its material, while b overrides it with Neu, a
    // name that the substance file does not hold.
    Files("[M]\nNummer=1\nStoff=Alu\n[M.a]\nRefMat=M\nFarbe=010\n[M.b]\nRefMat=M\nFarbe=0xFF0000FF\nStoff=Neu\n",
          "[Alu]\nDichte=2700\nFarbe=010\nGlanz=35\n[Klar]\nFarbe=0xFF112233\n[Wort]\nFarbe=rot\n");
    const MaterialList list(PanelTest::TestSettings());
    const MaterialColor* a = list.FindColor(1, 1);
    EXPECT_EQ(a->Farbe, (ColorValue{10, 0, 0, 255}));
    EXPECT_EQ(a->Stoff->Dichte, 2700);
    EXPECT_EQ(a->Stoff->Farbe, (ColorValue{8, 0, 0, 255})); // octal, no top byte: opaque
    EXPECT_EQ(a->Stoff->Glanz, 35);
    const MaterialColor* b = list.FindColor(1, 2);
    EXPECT_EQ(b->Farbe, (ColorValue{255, 0, 0, 255}));
    EXPECT_EQ(b->Stoff->Farbe, (ColorValue{0, 0, 0, 0})); // a substance the file lacks
    // A substance's top byte counts the other way round from alpha: 0xFF gives alpha 0, and a
    // missing top byte gives 255. For 0xFF112233 this makes red 0x33, green 0x22, blue 0x11, alpha
    // 0.
    EXPECT_EQ(list.Substances().at("Klar")->Farbe, (ColorValue{0x33, 0x22, 0x11, 0}));
    // A value that is no number reads as 0, which has no top byte either and so becomes opaque
    // black.
    EXPECT_EQ(list.Substances().at("Wort")->Farbe, (ColorValue{0, 0, 0, 255}));
    // Alu, Klar and Wort come from the file; the fourth is Neu, which was created when colour b
    // referred to it.
    EXPECT_EQ(list.Substances().size(), 4u);
}

TEST_F(MaterialListTest, MissingFilesAreNoError)
{
    // The folder is put to use without any file in it, so neither configuration can be found.
    folder.Use();
    {
        const MaterialList none(PanelTest::TestSettings());
        EXPECT_TRUE(none.Materials().empty());
        EXPECT_EQ(none.FindColor(1, 1), nullptr);
        EXPECT_FALSE(none.IsMaterialPrintable(1));
        EXPECT_EQ(none.GetMaterialName(1), "Material not found!");
    }
    // Without a substance file a colour's substance is transparent black.
    folder.Write("Material.ini", "[M]\nNummer=1\nStoff=Alu\n[M.a]\nRefMat=M\n");
    const MaterialList list(PanelTest::TestSettings());
    ASSERT_NE(list.FindColor(1, 1), nullptr);
    EXPECT_EQ(list.FindColor(1, 1)->Stoff->Dichte, 0);
    EXPECT_EQ(list.FindColor(1, 1)->Stoff->Farbe, (ColorValue{0, 0, 0, 0}));
    // Covers both lists built above: a missing file must not leave a message, unlike a file that
    // can't be parsed.
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(log.failures.empty());
}

TEST_F(MaterialListTest, ColourSectionsOfNoMaterialAreCorrupted)
{
    // Three ways to miss a material: D refers to C, which is itself a colour section; X does not
    // exist; and an empty RefMat still makes the section a colour, though it names no material.
    for (const char* text : {"[M]\n[C]\nRefMat=M\n[D]\nRefMat=C\n", "[M]\n[C]\nRefMat=X\n", "[C]\nRefMat=\n"}) {
        IoTest::ConfigFolder own;
        own.Write("Material.ini", text);
        own.Use();
        try {
            const MaterialList list(PanelTest::TestSettings());
            ADD_FAILURE() << "no error: " << text;
        } catch (const Halvorn::Error& error) {
            EXPECT_EQ(error.Message(), "Material config files are corrupted") << text;
            EXPECT_TRUE(error.CustomerMessage().empty());
        }
    }
    // RefMat is recognised as written, not in another case.
    IoTest::ConfigFolder own;
    own.Write("Material.ini", "[M]\nrefmat=X\n");
    own.Use();
    // With the key in lower case, [M] counts as a material instead of a colour without one, so
    // nothing is thrown and the list holds one entry.
    EXPECT_EQ(MaterialList(PanelTest::TestSettings()).Materials().size(), 1u);
}

// Parse errors don't throw, unlike colours that have no material. They are logged and the affected
// list stays empty, so callers get a usable object without entries.
TEST_F(MaterialListTest, UnreadableFilesAreReportedAndLeaveTheListEmpty)
{
    // The material file is in order here; the line without an equals sign in the substance file is
    // enough to leave both lists empty.
    Files("[M]\nNummer=1\n[M.a]\nRefMat=M\n", "no entry\n");
    {
        const MaterialList list(PanelTest::TestSettings());
        EXPECT_TRUE(list.Materials().empty());
        EXPECT_TRUE(list.Substances().empty());
    }
    folder.Write("Stoff.ini", "[Alu]\nDichte=2700\n");
    // Files in Material.d are read along with Material.ini, so a bad line in one of them costs all
    // materials, including [M] from the intact main file. The substances read before it remain.
    folder.Write("Material.d/x.ini", "[M.b]\nRefMat=M\n=\n");
    const MaterialList list(PanelTest::TestSettings());
    EXPECT_TRUE(list.Materials().empty());
    EXPECT_EQ(list.Substances().size(), 1u);
    // One failure for each of the two lists built above.
    EXPECT_EQ(log.failures.size(), 2u);
}

// The fixture's available powder colours and, selected by the user, those of
// the numbers.
void SelectPowderColours(const IoTest::ConfigFolder& folder, const std::vector<std::int32_t>& numbers)
{
    folder.WriteAvailable(ColorSystem::RAL_POWDER, {{5010, "RAL 5010, Enzianblau", 0x4B290E, {1, 1, 1, 1}},
                                                    {9005, "RAL 9005, Tiefschwarz", 0x0A0A0A, {1, 1, 1, 1}}});
    const ColorDatabasePaths paths(PanelTest::TestSettings());
    for (const std::int32_t number : numbers) {
        SpecialColor color;
        // An ASSERT in a helper leaves only the helper, and it needs a function that returns void.
        // The calling test goes on after a failure here.
        ASSERT_TRUE(SpecialColors::insertUserSelectedColorByNr(paths, number, color));
    }
}

// The colours selected by the user are added to AluPC and to AluPCchro. AluPC has a colour to copy
// from, AluPCchro has none, so the two show both ways in which a new colour gets its remaining
// values.
TEST_F(MaterialListTest, SelectedPowderColoursJoinBothPowderMaterials)
{
    const std::int32_t blue = SpecialColors::CheckRalNumber(5010, 0, 1);
    const std::int32_t black = SpecialColors::CheckRalNumber(9005, 0, 1);
    const std::int32_t unselected = SpecialColors::CheckRalNumber(7035, 0, 1);
    Files("[AluPC]\nNummer=10\nStoff=Alu\n[AluPCchro]\nNummer=11\nStoff=Alu\n"
          "[AluPC.1]\nRefMat=AluPC\nPreisBasis=2500\nWarnung1=Achtung Farbe\nDruckenFarbFlags=0\nDicken=2,3\n"
          "MaxGroß=800\n"
          "[AluPC.x]\nRefMat=AluPC\nNummer=" +
          std::to_string(unselected) + "\n");
    // Selected with black first on purpose: the list must follow the numbers and not the order of
    // selection.
    SelectPowderColours(folder, {black, blue});
    const MaterialList list(PanelTest::TestSettings());

    const MaterialInfo* powder = list.FindMaterial(10);
    ASSERT_EQ(powder->Colors.size(), 3u); // the unselected special colour is gone
    const MaterialColor& added = *powder->Colors[1];
    EXPECT_EQ(added.Nummer, blue); // in the order of the numbers
    // The database value 0x4B290E has red in its lowest byte, which gives 0x0E, 0x29, 0x4B, and
    // the colour is opaque.
    EXPECT_EQ(added.Farbe, (ColorValue{0x0E, 0x29, 0x4B, 255}));
    Halvorn::MultiLangString name = added.Name, shortName = added.NameKurz, warning = added.Warnung1;
    EXPECT_EQ(name.get(), "* Enzianblau (RAL5010)");
    // The short name is what follows the comma in "RAL 5010, Enzianblau", with its leading blank
    // kept.
    EXPECT_EQ(shortName.get(), " Enzianblau");
    EXPECT_EQ(warning.get(), "Achtung Farbe");
    EXPECT_EQ(added.PreisBasis, 2500);
    EXPECT_EQ(added.DruckenFarbFlags, 0);
    EXPECT_EQ(ThicknessesOf(added), (Thicknesses{{2000, -1, 800000}, {3000, -1, 800000}}));
    // The second copies the first: the last colour at that moment.
    EXPECT_EQ(powder->Colors[2]->Nummer, black);
    EXPECT_EQ(powder->Colors[2]->PreisBasis, 2500);

    // A powder material without any colour takes the defaults of a colour
    // section instead of a colour to copy.
    const MaterialInfo* bare = list.FindMaterial(11);
    ASSERT_EQ(bare->Colors.size(), 2u);
    const MaterialColor& first = *bare->Colors[0];
    EXPECT_EQ(first.PreisBasis, 0);
    EXPECT_EQ(first.PreisFlaeche, 0);
    Halvorn::MultiLangString bareWarning = first.Warnung1;
    EXPECT_TRUE(bareWarning.get().empty());
    EXPECT_EQ(first.DruckenFarbFlags, 1);
    EXPECT_EQ(ThicknessesOf(first), (Thicknesses{{2000, -1, -1}}));
    // Compares pointers: the added colour shares the substance object of the list instead of
    // having its own.
    EXPECT_EQ(first.Stoff, list.Substances().at("Alu").get());
    EXPECT_TRUE(log.At(wxLOG_Warning).empty());
}

// AddSpecialColor reports by its result whether something was added, and throws only for a missing
// material. The list is not const here because the call changes it.
TEST_F(MaterialListTest, AddingASpecialColour)
{
    Files("[AluPC]\nNummer=10\n[AluPC.1]\nRefMat=AluPC\n");
    // Selects nothing but still writes the file of available colours, from which AddSpecialColor
    // has to take its colour.
    SelectPowderColours(folder, {});
    MaterialList list(PanelTest::TestSettings());
    EXPECT_THROW(list.AddSpecialColor(nullptr, 0), Halvorn::Error);
    const std::int32_t blue = SpecialColors::CheckRalNumber(5010, 0, 2);
    EXPECT_TRUE(list.AddSpecialColor(list.FindMaterial(10), blue));
    ASSERT_NE(list.FindColor(10, blue), nullptr);
    EXPECT_FALSE(list.AddSpecialColor(list.FindMaterial(10), blue)); // already selected
    // RAL 1000 is not among the two available colours, so nothing is added and the count below
    // stays at the file's own colour plus the blue one.
    EXPECT_FALSE(list.AddSpecialColor(list.FindMaterial(10), SpecialColors::CheckRalNumber(1000, 0, 1)));
    EXPECT_EQ(list.FindMaterial(10)->Colors.size(), 2u);
}

// The two accessors: the first call fails on corrupted files, the next one
// reads them anew; the outline and the scripts have lists of their own.
void Accessors()
{
    // Runs in a child process, because the accessors keep their lists for the life of the process
    // and would carry them from one test to another.
    IoTest::UseChildFolders();
    const std::filesystem::path file =
        std::filesystem::path(PanelTest::TestSettings().IniPath.utf8_string()) / "Material.ini";
    try {
        GetOutlineMaterialList(PanelTest::TestSettings());
        TestSupport::Report("first", "built");
    } catch (const Halvorn::Error& error) {
        TestSupport::Report("first", error.Message());
    }
    TestSupport::ProgramFolder::WriteFile(file, "[M]\nNummer=4\n");
    MaterialList& outline = GetOutlineMaterialList(PanelTest::TestSettings());
    TestSupport::Report("second", outline.GetMaterialName(4));
    // Changes the file after the outline list was built. The outline accessor must return the same
    // object regardless, while the script accessor, called for the first time, reads the new
    // contents and finds N.
    TestSupport::ProgramFolder::WriteFile(file, "[N]\nNummer=5\n");
    TestSupport::Report("again", &GetOutlineMaterialList(PanelTest::TestSettings()) == &outline ? "same" : "other");
    TestSupport::Report("scripts", GetScriptMaterialList(PanelTest::TestSettings()).GetMaterialName(5));
}
// Registers the function while static objects are initialised, before main runs. The name has to
// match the one given to RunChild below.
const bool AccessorsChild = TestSupport::RegisterChild("MaterialAccessors", Accessors);

TEST_F(MaterialListTest, AFailedFirstUseIsTriedAgain)
{
    // Leaves a colour section without a material for the child's first call to fail on; the child
    // then overwrites the file itself.
    folder.Write("Material.ini", "[C]\nRefMat=X\n");
    const TestSupport::ChildOutput out = TestSupport::RunChild("MaterialAccessors", folder.Environment());
    EXPECT_EQ(out.exitCode, 0) << out.raw;
    EXPECT_EQ(out["first"], "Material config files are corrupted");
    EXPECT_EQ(out["second"], "M");
    EXPECT_EQ(out["again"], "same");
    EXPECT_EQ(out["scripts"], "N");
}

} // namespace
