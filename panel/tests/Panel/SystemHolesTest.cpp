// System holes: the catalogue of the special folder, the nearest size, the
// descriptions with their references, the strategies for earlier system
// holes and the insertion through the placement text.
#include "LogRecorder.h"
#include "PanelConfiguration.h"
#include "ProcessFolder.h"
#include "TestElement.h"
#include "TestSettings.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Panel/SystemHoles.h"
#include "Panel/UndoStep.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace Halvorn::PWCore;

namespace {

// A special folder of the test's own with the files written into it, and a
// 100.2 x 49.9 mm panel.
struct SystemHoleFiles : testing::Test {
    // Order matters here: the configuration comes first, the folder exists before Write() is used,
    // because an output stream creates no directories, and SpecialPath is set before NewPanel()
    // hands the settings to the panel. The path ends in a slash because file names are appended to
    // it directly, as in the expected message with SpecialPath + "a.ini".
    SystemHoleFiles()
    {
        PanelTest::UseConfiguration();
        program = PanelTest::TestSettings();
        std::filesystem::create_directories(folder.path() / "special");
        program.SpecialPath = wxString::FromUTF8((folder.path() / "special").string() + "/");
        NewPanel();
    }

    // Replaces the panel, so pointers to elements of the former one must not be used afterwards.
    // Sizes are in thousandths of a millimetre: 100200 x 49900 is deliberately 0.2 mm and 0.1 mm
    // off the 100 x 50 mm the test files describe. The panel owns the border; outline merely
    // points to it and is set anew here.
    void NewPanel()
    {
        panel = std::make_shared<Platte>(program);
        auto border = std::make_unique<Border>(panel);
        border->SetSize(100200, 49900);
        border->SetThickness(2000);
        border->Update();
        outline = static_cast<Border*>(panel->AppendElement(std::move(border)));
    }

    // An existing file of the same name is replaced, which lets a loop reuse "a.ini" for one case
    // after another. Binary mode keeps the line ends as written on every platform. A catalogue has
    // to be made or reloaded after the writing to see the file.
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder.path() / "special" / name, std::ios::binary) << text;
    }

    // The elements after the outline.
    std::vector<Element*> Placed() const
    {
        // The walk starts behind the first element, so it relies on NewPanel() having appended the
        // outline before anything else; on a panel without elements GetFirstElement() could not be
        // followed.
        std::vector<Element*> elements;
        for (Element* e = panel->GetFirstElement()->GetNext(); e; e = e->GetNext())
            elements.push_back(e);
        return elements;
    }

    PanelTest::ProcessFolder folder{"pw-systemholes-"};
    // The settings of the test's program, which the catalogues and the
    // panel are made with; the process's record is left alone.
    GlobalSettingsRecord program;
    std::shared_ptr<Platte> panel;
    Border* outline = nullptr;
};

// Of four files two count: "c.txt" has the wrong extension and ".d.ini" is hidden. "b" is written
// first yet listed second, which shows the sorting. With the language EN a key with that suffix
// wins, and the plain key is the fallback for a name and a hint separately: "a" has HinweisEN but
// no NameEN, "b" the reverse.
TEST_F(SystemHoleFiles, ScanListsTheFamiliesInPathOrderWithTheirLanguage)
{
    Write("b.ini", "[Main]\nName=Zweite\nNameEN=Second\nHinweis=Hinweis zwei\n");
    Write("a.ini", "[Main]\nName=Erste\nHinweisEN=Hint one\n");
    Write("c.txt", "[Main]\nName=Keine\n");
    Write(".d.ini", "[Main]\nName=Versteckt\n");
    program.LanguageCode = "EN";
    SystemHoles catalogue(program);
    EXPECT_TRUE(catalogue.IsLoaded());
    ASSERT_EQ(catalogue.GetFiles().size(), 2u);
    EXPECT_EQ(catalogue.GetNames()[0], "Erste") << "without NameEN the translated Name";
    EXPECT_EQ(catalogue.GetFiles()[0].hint, "Hint one");
    EXPECT_EQ(catalogue.GetFiles()[0].file, "a");
    EXPECT_EQ(catalogue.GetNames()[1], "Second");
    EXPECT_EQ(catalogue.GetFiles()[1].hint, "Hinweis zwei");
}

TEST_F(SystemHoleFiles, ScanOfAFolderWithoutFilesFindsNothing)
{
    Write("c.txt", "[Main]\n");
    const auto catalogue = std::make_shared<SystemHoles>(program);
    EXPECT_FALSE(catalogue->IsLoaded());
    EXPECT_TRUE(catalogue->GetFiles().empty());
    // Reload() works on the registered instance, so the catalogue made before the file existed
    // must be registered first. It is then filled in place: the same object goes from no files to
    // one.
    SystemHoles::SetInstance(catalogue);
    Write("a.ini", "[Main]\nName=Neu\n");
    SystemHoles::Reload();
    EXPECT_TRUE(catalogue->IsLoaded());
    EXPECT_EQ(catalogue->GetFiles().size(), 1u);
    // The instance is shared by the whole process; clearing it keeps later tests from finding this
    // catalogue, whose folder and settings end with the test.
    SystemHoles::SetInstance(nullptr);
}

// The distance is measured from 100.2 x 49.9 mm. In the first case 100x50 is 200 + 100 = 300 away
// and 120x50 19800 + 100, so the later section wins. The third case shows that a decimal comma is
// read like a point and that the section name is returned as spelled, since ReadAndInsert() looks
// it up by that name.
TEST_F(SystemHoleFiles, BestDimensionIsTheNearestSizeFirstOnTies)
{
    struct Case {
        const char* sections;
        std::int32_t width, height;
        const char* section;
    };
    const Case cases[] = {
        {"[120x50]\n[100x50]\n", 100000, 50000, "100x50"},
        {"[100x50]\n[100.4x49.8]\n", 100000, 50000, "100x50"}, // 300 each: the earlier
        {"[100,5x50]\n[90x40]\n", 100500, 50000, "100,5x50"},
        {"[Main]\n", 2147483647, 2147483647, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sections);
        Write("a.ini", c.sections);
        SystemHoles catalogue(program);
        const SystemHoleDimension best = catalogue.FindBestDimension(panel, 0);
        EXPECT_EQ(best.width, c.width);
        EXPECT_EQ(best.height, c.height);
        EXPECT_EQ(best.section, c.section);
    }
}

// The nearest section is 100x50 although the panel is 0.2 mm wider and 0.1 mm lower, so the user
// is asked before the size is adapted. Once SetPanelSize() has made the sizes equal, the question
// is empty. The adaptation is an undo step of its own, and undoing it brings back the width of
// 100200.
TEST_F(SystemHoleFiles, QuestionOnlyWhenTheSizeDiffers)
{
    Write("a.ini", "[Main]\nName=A\n[100x50]\nE=B 5,5,3;\n[120x50]\nE=B 5,5,3;\n");
    SystemHoles catalogue(program);
    const SystemHoleDimension best = catalogue.FindBestDimension(panel, 0);
    EXPECT_EQ(best.question,
              wxString::FromUTF8("Für die Größe der aktuellen Frontplatte (100.20 x 49.90 mm) existieren keine Daten. "
                                 "Soll die Größe auf 100.00 x 50.00 mm angepasst werden?"));
    SystemHoles::SetPanelSize(panel, {best.width, best.height});
    EXPECT_EQ(outline->GetWidth(), 100000);
    EXPECT_EQ(outline->GetHeight(), 50000);
    EXPECT_TRUE(catalogue.FindBestDimension(panel, 0).question.empty());
    EXPECT_EQ(panel->GetUndoHistory().GetUndoKind(), UndoKind::Modified);
    panel->Undo();
    EXPECT_EQ(panel->GetBorder()->GetWidth(), 100200);
}

// A section that is neither Main nor a size fails the whole search, even though the valid 100x50
// stands before it. That is a Failure with a message, because the file's content causes it. A
// wrong argument is a Bug instead: index 1 is one past the single file, and strategy 3 is past the
// last one, 2.
TEST_F(SystemHoleFiles, MalformedSectionAndBadIndexAreRefused)
{
    Write("a.ini", "[Main]\n[100x50]\nE=B 5,5,3;\n[Zusatz]\nE=B 1,1,3;\n");
    SystemHoles catalogue(program);
    try {
        catalogue.FindBestDimension(panel, 0);
        ADD_FAILURE() << "no failure";
    } catch (const Halvorn::Failure& failure) {
        EXPECT_EQ(failure.Message(), "read_and_insert(): malformed sections entry: \"Zusatz\"");
    }
    EXPECT_THROW(catalogue.FindBestDimension(panel, 1), Halvorn::Bug);
    EXPECT_THROW(catalogue.ReadAndInsert(panel, 1, "100x50"), Halvorn::Bug);
    EXPECT_THROW(SystemHoles::HandleExcistSystemHoles(panel, 3), Halvorn::Bug);
}

// The values are joined in the order of their keys, not of the file: A comes before B although B
// is written first. ProduktNr is left out and the empty C adds nothing. A reference is replaced
// where it stands, so the "<" and ">" around it survive. An error discards the section as a whole:
// in 130x50 the complete "B 1,1,3;" before the unclosed bracket is lost too.
TEST_F(SystemHoleFiles, DescriptionsJoinTheValuesAndExpandReferences)
{
    Write("a.ini", "[100x50]\nProduktNr=PG-1\nB=R 50,25,20,10,1,2,0;\nA=B 5,5,3;\nC=\n"
                   "[120x50]\nA=<[100x50]>\n"
                   "[130x50]\nA=B 1,1,3;[140x50\n"
                   "[150x50]\nA=[160x50]\n[160x50]\nA=[150x50]\n"
                   "[170x50]\nA=[180x50]\n[180x50]\nZ=\n");
    const Halvorn::IniFile file(program.SpecialPath, "a");
    EXPECT_EQ(SystemHoles::GetSectionData(file, "100x50"), "B 5,5,3;R 50,25,20,10,1,2,0;");
    EXPECT_EQ(SystemHoles::GetSectionData(file, "120x50"), "<B 5,5,3;R 50,25,20,10,1,2,0;>");
    // An unclosed or cyclic reference is an error, logged once; a section
    // of no values, or none, is merely empty.
    const struct {
        const char* section;
        std::size_t errors;
    } empty[] = {{"130x50", 1}, {"150x50", 1}, {"170x50", 0}, {"missing", 0}};
    for (const auto& c : empty) {
        SCOPED_TRACE(c.section);
        PanelTest::LogRecorder log;
        EXPECT_EQ(SystemHoles::GetSectionData(file, c.section), "");
        EXPECT_EQ(log.At(wxLOG_Error).size(), c.errors);
    }
}

TEST_F(SystemHoleFiles, ReferencesNestUpToSixteenLevels)
{
    std::string text;
    // Builds a chain of 18 sections, 100x50 to 117x50, in which each of the first 17 refers to the
    // next and the last holds the hole. Starting at 101x50 takes 117 - 101 = 16 references, the
    // most allowed; starting at 100x50 takes 17, and the text comes back empty with one error
    // logged.
    for (int i = 0; i <= 17; ++i)
        text += "[" + std::to_string(100 + i) +
                "x50]\nA=" + (i < 17 ? "[" + std::to_string(101 + i) + "x50]" : "B 5,5,3;") + "\n";
    Write("a.ini", text);
    const Halvorn::IniFile file(program.SpecialPath, "a");
    EXPECT_EQ(SystemHoles::GetSectionData(file, "101x50"), "B 5,5,3;") << "16 references";
    PanelTest::LogRecorder log;
    EXPECT_EQ(SystemHoles::GetSectionData(file, "100x50"), "") << "17 references";
    EXPECT_EQ(log.At(wxLOG_Error).size(), 1u);
}

// The result tells three outcomes apart: placed (valid), refused (neither valid nor empty, with a
// text naming the file and the section) and nothing to place (empty, without a text). A caller
// that looks at valid alone would take the last for a failure.
TEST_F(SystemHoleFiles, ReadAndInsertPlacesMarkedElementsOrExplainsTheFailure)
{
    Write("a.ini", "[100x50]\nA=B 10,20,5;B -10,-10,5;\n[110x50]\nA=B10,20,5\n[120x50]\nA=[120x50]\n");
    SystemHoles catalogue(program);
    const SystemHoleInsertResult placed = catalogue.ReadAndInsert(panel, 0, "100x50");
    EXPECT_TRUE(placed.valid);
    EXPECT_TRUE(placed.error.empty());
    ASSERT_EQ(Placed().size(), 2u);
    // A negative coordinate counts from the opposite edge: 100200 - 10000 = 90200.
    EXPECT_EQ(Placed()[1]->GetPosition().x, 90200);
    EXPECT_TRUE(Placed()[1]->GetFlags() & ElementFlags::SystemHole);

    const SystemHoleInsertResult refused = catalogue.ReadAndInsert(panel, 0, "110x50");
    EXPECT_FALSE(refused.valid);
    EXPECT_FALSE(refused.empty);
    EXPECT_TRUE(refused.error.StartsWith("Die in der Datei \"" + program.SpecialPath + "a.ini\"")) << refused.error;
    EXPECT_NE(refused.error.find(wxString("Sektion: 110x50")), wxString::npos);
    // A cycle or a missing section expands to nothing: nothing to report.
    for (const char* section : {"120x50", ""}) {
        SCOPED_TRACE(section);
        PanelTest::LogRecorder log;
        const SystemHoleInsertResult nothing = catalogue.ReadAndInsert(panel, 0, section);
        EXPECT_FALSE(nothing.valid);
        EXPECT_TRUE(nothing.empty);
        EXPECT_TRUE(nothing.error.empty());
    }
    // The two holes of the first call are still the only ones, so a refused or empty section
    // leaves no partial insertion behind.
    EXPECT_EQ(Placed().size(), 2u);
}

// Every round starts with three system holes, one of them marked as changed, and one hole of the
// user's own. Strategy 0 removes all three and leaves 1, strategy 1 spares the changed one and
// leaves 2, and strategy 2 keeps all 4. The user's hole is never touched.
TEST_F(SystemHoleFiles, StrategiesForEarlierSystemHoles)
{
    struct Case {
        std::int32_t strategy;
        std::size_t left;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 4}}) {
        SCOPED_TRACE(c.strategy);
        NewPanel();
        ASSERT_TRUE(panel->InsertFromText("B 10,20,5;B 20,20,5;B 30,20,5;").second);
        Placed()[1]->SetFlags(ElementFlags::Changed, ElementFlags::Changed);
        auto own = std::make_unique<Hole>(panel);
        own->Update();
        panel->AppendElement(std::move(own));
        // A system hole is selected beforehand because the selection has to be emptied whatever
        // the strategy, also when nothing is removed.
        panel->SelectElement(Placed()[0], false, true, true);
        // The insertion may have left steps of its own, so the count is compared with this one. A
        // removal adds a single step however many holes go; keeping everything adds none.
        const std::int32_t steps = panel->GetUndoCount();
        SystemHoles::HandleExcistSystemHoles(panel, c.strategy);
        EXPECT_EQ(Placed().size(), c.left);
        EXPECT_TRUE(panel->GetSelection().empty());
        EXPECT_EQ(panel->GetUndoCount(), steps + (c.strategy == 2 ? 0 : 1));
    }
}

// Runs the sequence the functions are meant for on the data in the source tree: find the nearest
// size, adapt the panel to it, then insert that section. A change to the shipped files can
// therefore change the number of elements expected here.
TEST_F(SystemHoleFiles, ShippedFamilyPlacesItsSizes)
{
    program.SpecialPath = wxString::FromUTF8(PW_SOURCE_DIR "/data/System/");
    SystemHoles catalogue(program);
    ASSERT_FALSE(catalogue.GetFiles().empty());
    const SystemHoleDimension best = catalogue.FindBestDimension(panel, 0);
    EXPECT_EQ(best.section, "100x50");
    SystemHoles::SetPanelSize(panel, {best.width, best.height});
    const SystemHoleInsertResult placed = catalogue.ReadAndInsert(panel, 0, best.section);
    EXPECT_TRUE(placed.valid) << placed.error;
    // The text after << is evaluated only when the expectation fails, that is when there is a
    // message, so front() is not called on an empty list.
    EXPECT_TRUE(placed.messages.empty()) << placed.messages.front().text;
    EXPECT_EQ(Placed().size(), 5u);
}

} // namespace
