// The colour databases on real SQLite files: lookups in the available
// databases, the user's selection, adding one colour and replacing the
// selection, and the errors that are logged.
#include "IoFixtures.h"
#include "ScopedLocale.h"
#include "TestSettings.h"

#include "IO/ColorDatabases.h"
#include "IO/SpecialColorNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

using namespace Halvorn::PWCore;
using namespace Halvorn::PWCore::SpecialColors;
using IoTest::Row;

namespace {

// Gives the text as UTF-8 bytes, so that names such as "glatt, glänzend" compare with the source
// literals byte by byte, independent of the conversion wxString would take from the current
// locale.
std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

// Available databases of all three systems in a fresh fixture.
class ColorDatabasesTest : public ::testing::Test {
protected:
    // Writes the database files first, then sets the folders, then builds the paths from the
    // settings. A database exception becomes a fatal failure that shows its text, and GoogleTest
    // then skips the test body, so no test runs on half-written files.
    void SetUp() override
    {
        try {
            Write();
        } catch (const wxSQLite3Exception& e) {
            FAIL() << e.GetMessage().utf8_string();
        }
        folder.Use();
        // Needed after Use(): the member was built from the settings as they stood before the
        // folders were set, so without this line the lookups would not go to this fixture's files.
        paths = ColorDatabasePaths(PanelTest::TestSettings());
    }

    // Each row stands for a case. The second RAL 5010 has every coating, so a lookup that wrongly
    // used it would find coating 2, which the first row lacks. The NCS ids 7 and 8 differ from the
    // row positions 1 and 2, so a mix-up of the two shows.
    void Write()
    {
        folder.WriteAvailable(ColorSystem::RAL_POWDER,
                              {{5010, "RAL 5010, Enzianblau", 0x4B290E, {1, 1, 0, 1}, {11, 12, 13, 14}},
                               {5010, "RAL 5010 doppelt", 0x111111, {1, 1, 1, 1}, {0, 0, 0, 0}},
                               {9005, "RAL 9005, Tiefschwarz", 0x0A0A0A, {1, 0, 1, 0}, {21, 22, 23, 24}}});
        folder.WriteAvailable(ColorSystem::RAL_INFILL, {{3020, "RAL 3020, Verkehrsrot", 0x0506CC}});
        folder.WriteAvailable(ColorSystem::NCS_INFILL,
                              {{7, "NCS S 0500-N", 0xF0F2F2}, {8, "NCS S 1050-Y90R", 0x6070E9}});
    }

    IoTest::ConfigFolder folder;
    ScopedLocale locale{"en_US.UTF-8"};
    // Active from construction, before SetUp runs, so the tests that expect an empty log also
    // cover messages logged while the folders are set.
    IoTest::LogRecorder log;
    // Only a first value, because the folders are not set yet when the members are constructed;
    // SetUp replaces it.
    ColorDatabasePaths paths{PanelTest::TestSettings()};
};

TEST_F(ColorDatabasesTest, PathsNameTheSixFiles)
{
    const ColorDatabasePaths built(PanelTest::TestSettings());
    for (int system = 0; system < 3; ++system) {
        // The index runs through the available databases first and the user's databases after
        // them: system 1 is at 1 and at 1 + 3 = 4.
        EXPECT_EQ(Utf8(built[static_cast<std::size_t>(system)]), folder.Available(system).string());
        EXPECT_EQ(Utf8(built[static_cast<std::size_t>(system) + 3]), folder.User(system).string());
    }
    // A system outside 0 to 2 gives an empty path rather than an error; callers get the error only
    // when they try to open it.
    EXPECT_TRUE(built.User(3).empty());
}

TEST_F(ColorDatabasesTest, AvailableColoursOfEachSystem)
{
    const SpecialColorSet powder = loadAvailableColors(paths, ColorSystem::RAL_POWDER);
    // Two rows of RAL 5010: the first one read stays.
    ASSERT_EQ(powder.size(), 2u);
    // The set is ordered by number, so RAL 5010 comes before RAL 9005 whatever the order of the
    // rows.
    const SpecialColor& blue = *powder.begin();
    // A powder row stands for up to four coatings, but is loaded once, with coating 1 in its
    // number. The description stays empty here; a lookup for a certain coating fills it in.
    EXPECT_EQ(blue.number, CheckRalNumber(5010, 0, 1));
    EXPECT_EQ(Utf8(blue.name), "RAL 5010, Enzianblau");
    EXPECT_EQ(blue.rgb, 0x4B290E);
    EXPECT_EQ(blue.availability, (std::array<std::int32_t, 4>{1, 1, 0, 1}));
    EXPECT_EQ(blue.colorIds, (std::array<std::int32_t, 4>{11, 12, 13, 14}));
    EXPECT_TRUE(blue.description.empty());

    const SpecialColorSet infill = loadAvailableColors(paths, ColorSystem::RAL_INFILL);
    ASSERT_EQ(infill.size(), 1u);
    EXPECT_EQ(infill.begin()->number, CheckRalNumber(3020, 1, 1));
    EXPECT_EQ(Utf8(infill.begin()->description), "RAL Auslegefarbe");

    const SpecialColorSet ncs = loadAvailableColors(paths, ColorSystem::NCS_INFILL);
    ASSERT_EQ(ncs.size(), 2u);
    // NCS ids are the row positions, not the column.
    EXPECT_EQ(ncs.begin()->number, 682907914);
    // S 1050-Y90R is the second row, hence id 2 although its column says 8. It still comes first
    // in the set, as its number is smaller than that of S 0500-N.
    EXPECT_EQ(ncs.begin()->id, 2);
    EXPECT_EQ(Utf8(ncs.begin()->description), "NCS Auslegefarbe");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(ColorDatabasesTest, PowderLookupNeedsTheCoating)
{
    SpecialColor color;
    // The coating counts from 0 into the availability: {1, 1, 0, 1} has 0 at index 2, so coating 2
    // is refused, while coating 3 is found at index 3. The duplicate row with all four coatings
    // does not help.
    EXPECT_FALSE(findColorByNumber(paths, CheckRalNumber(5010, 0, 2), color));
    EXPECT_EQ(color.number, 0); // untouched
    ASSERT_TRUE(findColorByNumber(paths, CheckRalNumber(5010, 0, 3), color));
    EXPECT_EQ(Utf8(color.description), "glatt, glänzend");
    // The result carries the number asked for, not the one the row was loaded with, so the coating
    // is kept.
    EXPECT_EQ(color.number, CheckRalNumber(5010, 0, 3));
    EXPECT_EQ(color.colorSystem, 0);
    EXPECT_EQ(Utf8(color.name), "RAL 5010, Enzianblau");
}

TEST_F(ColorDatabasesTest, InfillLookupIgnoresTheCoatingAndNcsNeedsTheExactNumber)
{
    SpecialColor color;
    // The infill row has no coating set at all, yet coating 3 is found: availability counts for
    // powder only.
    ASSERT_TRUE(findColorByNumber(paths, CheckRalNumber(3020, 1, 3), color));
    EXPECT_EQ(color.number, CheckRalNumber(3020, 1, 3));
    EXPECT_EQ(Utf8(color.description), "RAL Auslegefarbe");

    ASSERT_TRUE(findColorByNumber(paths, ParseNcs("S 0500-N", 2), color));
    EXPECT_EQ(Utf8(color.name), "NCS S 0500-N");
    // One more than a valid NCS number matches no row. There is no rounding to a neighbour and no
    // part of the number that is ignored.
    EXPECT_FALSE(findColorByNumber(paths, ParseNcs("S 0500-N", 2) + 1, color));
    // Systems 3 to 7 are never found and read nothing.
    EXPECT_FALSE(findColorByNumber(paths, CheckRalNumber(3020, 3, 1), color));
    EXPECT_TRUE(log.entries.empty());
    // The label puts "* " before the name in the database; a number without a row gives an empty
    // label and no exception.
    EXPECT_EQ(Utf8(GetLabelOfNumber(paths, ParseNcs("S 1050-Y90R", 2))), "* NCS S 1050-Y90R");
    EXPECT_TRUE(GetLabelOfNumber(paths, CheckRalNumber(1000, 1, 1)).empty());
}

// The colour of the number as a scan of every row read anew finds it: the
// first row of its RAL number (powder: with the coating), NCS by the number.
std::optional<SpecialColor> ScanReadAnew(const ColorDatabasePaths& paths, std::int32_t number)
{
    const std::int32_t system = GetColorSystem(number);
    for (const SpecialColor& candidate : loadColors(paths, "SELECT * FROM colors", paths.Available(system), system)) {
        if (system == ColorSystem::NCS_INFILL) {
            // An NCS number has no coating part to set aside, so the whole number must be equal.
            if (candidate.number == number)
                return candidate;
            continue;
        }
        std::int32_t ral = 0, ignored = 0, coating = 0;
        DecodeRal(number, ral, ignored, coating);
        unsigned long leading = 0;
        // The RAL number is taken from the digits in the name, "RAL 5010, Enzianblau" giving 5010.
        // Comparing whole numbers would miss rows, since the number asked for also holds a
        // coating.
        if (!GetLeadingDigits(candidate.name).ToULong(&leading) || static_cast<std::int32_t>(leading) != ral)
            continue;
        // The coating is a zero-based index into the four availability values, and only the value
        // 1 counts as available.
        if (system == ColorSystem::RAL_POWDER && candidate.availability[static_cast<std::size_t>(coating)] != 1)
            continue;
        SpecialColor found = candidate;
        // The row is copied and then given the number asked for and, for powder, the finish name
        // of its coating, because the lookup under test returns the colour in this form.
        found.number = number;
        if (system == ColorSystem::RAL_POWDER)
            found.description = GetFinishName(coating);
        return found;
    }
    return std::nullopt;
}

// Puts all the compared fields into one line, so that a single comparison covers them and a
// failure shows both colours in full. Availability and colour id are paired per coating: the first
// RAL 5010 row ends in "|1/11|1/12|0/13|1/14".
std::string Describe(const SpecialColor& c)
{
    std::string text = std::to_string(c.id) + "|" + Utf8(c.name) + "|" + Utf8(c.description) + "|" +
                       std::to_string(c.rgb) + "|" + std::to_string(c.colorSystem) + "|" + std::to_string(c.number);
    for (std::size_t i = 0; i < 4; ++i)
        text += "|" + std::to_string(c.availability[i]) + "/" + std::to_string(c.colorIds[i]);
    return text;
}

// Lookups keep what they read of a file only while it is unchanged: after a
// change in place (same size and file), a second change at once and a new
// file under the name, each lookup gives what a scan of the file read anew
// gives.
TEST_F(ColorDatabasesTest, LookupsFollowTheFileAsItChanges)
{
    const std::filesystem::path powder = folder.Available(ColorSystem::RAL_POWDER);
    const std::filesystem::path ncs = folder.Available(ColorSystem::NCS_INFILL);
    // Dates both files an hour back, so the first lookups meet files that were not written just
    // now, and the first update moves the write time clearly forward. The second update follows at
    // once, when the write time alone may hardly differ.
    for (const auto& file : {powder, ncs})
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    // Opens a connection of its own and closes it again, so the change is in the file before the
    // next lookup and comes from outside the code under test.
    const auto update = [](const std::filesystem::path& file, const char* statement) {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(file.string()));
        db.ExecuteUpdate(statement);
        db.Close();
    };
    // The numbers cover hits and misses on both files: 5010 with coating 2 is found only after the
    // first update, 9005 has coating 2 but not 1, and 7035 and S 2060-G exist only in the new
    // files.
    const std::int32_t numbers[] = {CheckRalNumber(5010, 0, 1), CheckRalNumber(5010, 0, 2), CheckRalNumber(5010, 0, 3),
                                    CheckRalNumber(9005, 0, 1), CheckRalNumber(9005, 0, 2), CheckRalNumber(7035, 0, 1),
                                    ParseNcs("S 0500-N", 2),    ParseNcs("S 2060-G", 2)};
    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"first", [] {}},
        {"kept", [] {}},
        {"changed in place", [&] { update(powder, "UPDATE colors SET avail_coat3 = 1 WHERE name LIKE '%Enzian%'"); }},
        {"changed again at once", [&] { update(powder, "UPDATE colors SET rgb0color = 7 WHERE id = 9005"); }},
        {"new file",
         [&] {
             folder.WriteAvailable(ColorSystem::RAL_POWDER, {{7035, "RAL 7035, Lichtgrau", 0x112233, {0, 1, 0, 0}}});
             folder.WriteAvailable(ColorSystem::NCS_INFILL, {{3, "NCS S 2060-G", 0x445566}});
         }},
    };
    for (const auto& step : steps) {
        step.change();
        for (const std::int32_t number : numbers) {
            SpecialColor found;
            // The lookup runs before the scan, so that it has to notice the change by itself and
            // cannot profit from the scan having read the file.
            const bool ok = findColorByNumber(paths, number, found);
            const std::optional<SpecialColor> expected = ScanReadAnew(paths, number);
            ASSERT_EQ(ok, expected.has_value()) << step.step << " " << number;
            if (ok) {
                EXPECT_EQ(Describe(found), Describe(*expected)) << step.step;
            }
        }
    }
    SpecialColor found;
    // Fixed expectations beside the comparison with the scan, which would also pass if both sides
    // were wrong in the same way.
    EXPECT_TRUE(findColorByNumber(paths, CheckRalNumber(7035, 0, 1), found));
    EXPECT_FALSE(findColorByNumber(paths, CheckRalNumber(5010, 0, 2), found));
    // A file gone is an error each time, as the first time.
    std::filesystem::remove(powder);
    EXPECT_FALSE(findColorByNumber(paths, CheckRalNumber(7035, 0, 1), found));
    EXPECT_FALSE(findColorByNumber(paths, CheckRalNumber(7035, 0, 1), found));
    EXPECT_EQ(log.At(wxLOG_Error).size(), 2u);
}

TEST_F(ColorDatabasesTest, AddingOneColourCreatesTheUserDatabase)
{
    // A user database that does not exist yet is an empty selection, not an error, so nothing is
    // logged.
    EXPECT_TRUE(getUserSelectedColors(paths, ColorSystem::RAL_POWDER).empty());
    EXPECT_TRUE(log.entries.empty());

    const std::int32_t number = CheckRalNumber(5010, 0, 3);
    SpecialColor added;
    EXPECT_TRUE(insertUserSelectedColorByNr(paths, number, added));
    EXPECT_TRUE(std::filesystem::exists(folder.User(ColorSystem::RAL_POWDER)));
    EXPECT_EQ(Utf8(added.description), "glatt, glänzend");
    EXPECT_TRUE(log.entries.empty());

    SpecialColor again;
    // The same number a second time is refused by the write and logged with the path of the user
    // database. The row stored first stays as it was, as the checks below show.
    EXPECT_FALSE(insertUserSelectedColorByNr(paths, number, again));
    ASSERT_EQ(log.At(wxLOG_Error).size(), 1u);
    EXPECT_TRUE(log.At(wxLOG_Error)[0].StartsWith("Fehler beim Schreiben in die Datenbank " +
                                                  wxString::FromUTF8(folder.User(0).string()) + ": "))
        << log.At(wxLOG_Error)[0];
    EXPECT_EQ(log.entries[0].function, "insertUserSelectedColorByNr");

    const SpecialColorSet selected = getUserSelectedColors(paths, ColorSystem::RAL_POWDER);
    ASSERT_EQ(selected.size(), 1u);
    const SpecialColor& stored = *selected.begin();
    EXPECT_EQ(stored.number, number);
    EXPECT_EQ(stored.colorSystem, 0);
    // Id, availability and colour ids are copied from the available row, so the selection holds
    // the full colour and not just its number.
    EXPECT_EQ(stored.id, 5010);
    EXPECT_EQ(Utf8(stored.name), "RAL 5010, Enzianblau");
    EXPECT_EQ(Utf8(stored.description), "glatt, glänzend");
    EXPECT_EQ(stored.rgb, 0x4B290E);
    EXPECT_EQ(stored.availability, (std::array<std::int32_t, 4>{1, 1, 0, 1}));
    EXPECT_EQ(stored.colorIds, (std::array<std::int32_t, 4>{11, 12, 13, 14}));
}

TEST_F(ColorDatabasesTest, AColourThatIsNotAvailableIsNotAdded)
{
    const std::int32_t number = CheckRalNumber(5010, 0, 2);
    SpecialColor color;
    EXPECT_FALSE(insertUserSelectedColorByNr(paths, number, color));
    EXPECT_EQ(log.At(wxLOG_Error),
              std::vector<wxString>{wxString::Format("Keine Farbe mit FarbNr=%d gefunden.", number)});
    // The colour is looked up before the user database is created, so a number that is not found
    // leaves no empty file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.User(ColorSystem::RAL_POWDER)));
}

TEST_F(ColorDatabasesTest, OpeningWithClearEmptiesTheTable)
{
    SpecialColor color;
    ASSERT_TRUE(insertUserSelectedColorByNr(paths, ParseNcs("S 0500-N", 2), color));
    // The order matters: opening without clear must leave the one row for the pass with clear to
    // remove. The database is closed before each read.
    for (const bool clear : {false, true}) {
        wxSQLite3Database database;
        ASSERT_TRUE(createOrOpenUserColorsDb(paths, database, ColorSystem::NCS_INFILL, clear));
        database.Close();
        EXPECT_EQ(getUserSelectedColors(paths, ColorSystem::NCS_INFILL).size(), clear ? 0u : 1u) << clear;
    }
    wxSQLite3Database database;
    EXPECT_FALSE(createOrOpenUserColorsDb(paths, database, 3, false));
    EXPECT_EQ(log.At(wxLOG_Error), std::vector<wxString>{"Unbekanntes Farbsystem: 3"});
}

TEST_F(ColorDatabasesTest, ReplacingTheSelectionGoesSystemBySystem)
{
    SpecialColor color;
    ASSERT_TRUE(insertUserSelectedColorByNr(paths, CheckRalNumber(5010, 0, 1), color));
    ASSERT_TRUE(insertUserSelectedColorByNr(paths, CheckRalNumber(3020, 1, 1), color));

    SpecialColorSet wanted;
    for (const char* ncs : {"S 0500-N", "S 1050-Y90R"}) {
        SpecialColor entry;
        entry.colorSystem = ColorSystem::NCS_INFILL;
        entry.number = ParseNcs(ncs, 2);
        entry.name = ncs;
        wanted.insert(entry);
    }
    insertUserSelectedColors(paths, wanted);
    // The wanted set holds NCS colours only, yet the powder and infill selections are emptied too:
    // a system without an entry in the set ends up with no rows.
    EXPECT_TRUE(getUserSelectedColors(paths, ColorSystem::RAL_POWDER).empty());
    EXPECT_TRUE(getUserSelectedColors(paths, ColorSystem::RAL_INFILL).empty());
    const SpecialColorSet ncs = getUserSelectedColors(paths, ColorSystem::NCS_INFILL);
    ASSERT_EQ(ncs.size(), 2u);
    // The names are stored as given in the set, "S 0500-N", and not taken from the available
    // database, which has "NCS S 0500-N".
    EXPECT_EQ(Utf8(ncs.rbegin()->name), "S 0500-N");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(ColorDatabasesTest, AFailedReplacementKeepsThePreviousRows)
{
    SpecialColor color;
    ASSERT_TRUE(insertUserSelectedColorByNr(paths, CheckRalNumber(3020, 1, 1), color));
    // A trigger of the user database refuses the second of the new rows.
    wxSQLite3Database database;
    ASSERT_TRUE(createOrOpenUserColorsDb(paths, database, ColorSystem::RAL_INFILL, false));
    // In SQLite, ABORT undoes only the failing statement and leaves an open transaction open. The
    // old row can therefore come back only if the replacement rolls back its delete and the first
    // insert itself.
    database.ExecuteUpdate("CREATE TRIGGER refuse BEFORE INSERT ON colors WHEN NEW.name = 'refused' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    database.Close();
    SpecialColorSet wanted;
    for (const auto& [ral, name] : {std::pair{1000, "accepted"}, std::pair{2000, "refused"}}) {
        SpecialColor entry;
        entry.colorSystem = ColorSystem::RAL_INFILL;
        entry.number = CheckRalNumber(ral, 1, 1);
        entry.name = name;
        wanted.insert(entry);
    }
    insertUserSelectedColors(paths, wanted);

    const SpecialColorSet kept = getUserSelectedColors(paths, ColorSystem::RAL_INFILL);
    // Neither "accepted" nor an empty table is left: a system's rows are replaced all together or
    // not at all, with one logged error.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->number, CheckRalNumber(3020, 1, 1));
    ASSERT_EQ(log.At(wxLOG_Error).size(), 1u);
    EXPECT_TRUE(log.At(wxLOG_Error)[0].StartsWith("Fehler beim Schreiben in die Datenbank " +
                                                  wxString::FromUTF8(folder.User(1).string()) + ": "))
        << log.At(wxLOG_Error)[0];
}

TEST_F(ColorDatabasesTest, DatabaseErrorsAreLoggedNotThrown)
{
    std::filesystem::remove(folder.Available(ColorSystem::RAL_INFILL));
    EXPECT_TRUE(loadAvailableColors(paths, ColorSystem::RAL_INFILL).empty());
    // System 4 has no file, so its message has an empty path between "Datenbank " and the colon.
    EXPECT_TRUE(loadAvailableColors(paths, 4).empty());
    std::ofstream(folder.User(ColorSystem::NCS_INFILL)) << "no database";
    EXPECT_TRUE(getUserSelectedColors(paths, ColorSystem::NCS_INFILL).empty());
    const std::vector<wxString> errors = log.At(wxLOG_Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(errors[0].StartsWith("Fehler beim Laden der Datenbank " +
                                     wxString::FromUTF8(folder.Available(1).string()) + ": "))
        << errors[0];
    EXPECT_TRUE(errors[1].StartsWith("Fehler beim Laden der Datenbank : ")) << errors[1];
    EXPECT_TRUE(
        errors[2].StartsWith("Fehler beim Laden der Datenbank " + wxString::FromUTF8(folder.User(2).string()) + ": "))
        << errors[2];
}

TEST_F(ColorDatabasesTest, ARowWithoutValidNotationThrowsItsNotationError)
{
    folder.WriteAvailable(ColorSystem::RAL_INFILL, {{1, "Sonderton", 0}});
    folder.WriteAvailable(ColorSystem::NCS_INFILL, {{1, "NCS S 1050-Q", 0}});
    SpecialColor color;
    EXPECT_THROW(loadAvailableColors(paths, ColorSystem::RAL_INFILL), std::invalid_argument);
    // The lookup is for S 0500-N, but the notation of the bad row is parsed while the file is
    // read, so one invalid row makes each NCS lookup in this file throw.
    EXPECT_THROW(findColorByNumber(paths, ParseNcs("S 0500-N", 2), color), std::invalid_argument);
    // The database was closed: it can be replaced at once.
    EXPECT_TRUE(std::filesystem::remove(folder.Available(ColorSystem::NCS_INFILL)));
}

} // namespace
