// The macro container files of older versions: the index, finding and
// loading entries, files that lie about their counts and sizes, and the
// import into a macro database.
#include "MacroFixtures.h"
#include "TestSettings.h"

#include "Macro/MacroContainer.h"
#include "Macro/MacroDatabase.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Halvorn::PWCore::GetLittleEndian;
using Halvorn::PWCore::PutLittleEndian;
using MacroTest::Sql;
using PanelTest::TestSettings;

// One entry before it is encoded. The name is given as Latin-1 bytes, of which 128 fit into the
// header; flags of 1 make the entry read back as deleted.
struct EntrySpec {
    std::string latin1Name;
    std::string data;
    std::int16_t flags = 0;
};

// A container of the entries; count as given, or the number of entries.
std::string Container(const std::vector<EntrySpec>& entries, std::int32_t count = -1)
{
    // Each entry is a header of 134 bytes followed directly by its data. The header holds the name
    // in bytes 0 to 127, filled up with zeros, the data size at 128 and the flags at 132, both
    // little-endian. The array is cleared first, so a short name leaves no stray bytes behind it.
    std::string body;
    for (const EntrySpec& entry : entries) {
        char header[134] = {};
        std::memcpy(header, entry.latin1Name.data(), std::min<std::size_t>(entry.latin1Name.size(), 128));
        PutLittleEndian<std::int32_t>(reinterpret_cast<std::uint8_t*>(header) + 128,
                                      static_cast<std::int32_t>(entry.data.size()));
        PutLittleEndian<std::int16_t>(reinterpret_cast<std::uint8_t*>(header) + 132, entry.flags);
        body.append(header, sizeof header);
        body += entry.data;
    }
    // The file starts with 12 bytes: the four letters, the entry count and the size of the whole
    // file. A count of 0 or more is written even if it contradicts the entries, which lets tests
    // build files with a wrong index; a negative one stands for the real number.
    std::uint8_t numbers[8];
    PutLittleEndian<std::int32_t>(numbers, count >= 0 ? count : static_cast<std::int32_t>(entries.size()));
    PutLittleEndian<std::int32_t>(numbers + 4, static_cast<std::int32_t>(12 + body.size()));
    return "PM20" + std::string(reinterpret_cast<char*>(numbers), sizeof numbers) + body;
}

struct MacroContainerTest : MacroTest::ScratchFolder {
    std::filesystem::path Write(const std::string& name, const std::string& bytes)
    {
        const auto path = folder.path() / name;
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before a container opens it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // The entries of the shipped element library as specs.
    std::vector<EntrySpec> ShippedEntries()
    {
        // The container supplies names, offsets, sizes and flags, while the data is cut from the
        // raw bytes of the same file. Passing the result to Container gives a file in the scratch
        // folder that a test may rename or truncate without touching the shipped one.
        MacroContainer shipped(Path(MacroTest::ShippedData / "PTLib" / "LibMacros.pwm"));
        std::ifstream file(MacroTest::ShippedData / "PTLib" / "LibMacros.pwm", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<EntrySpec> specs;
        for (const MacroContainer::Entry& entry : shipped.GetEntries())
            specs.push_back(
                {std::string(entry.name.mb_str(wxCSConv(wxFONTENCODING_ISO8859_1))),
                 bytes.substr(static_cast<std::size_t>(entry.dataOffset), static_cast<std::size_t>(entry.dataSize)),
                 entry.flags});
        return specs;
    }
};

TEST_F(MacroContainerTest, ReadsTheIndexWithTheDataOffsets)
{
    // 120 letters and 7 umlaut bytes make 127, which leaves one zero byte in the name field of
    // 128.
    const std::string umlauts = std::string(120, 'a') + "\xe4\xf6\xfc\xc4\xd6\xdc\xdf";
    ASSERT_EQ(umlauts.size(), 127u);
    MacroContainer container(
        Path(Write("two.pwm", Container({{umlauts, std::string(10, 'x')}, {"Zweiter", std::string(20, 'y'), 1}}))));
    const auto& entries = container.GetEntries();
    ASSERT_EQ(entries.size(), 2u);
    // The first data starts after the file header and one entry header, 12 + 134 = 146. The second
    // follows 10 bytes of data and another header, 146 + 10 + 134 = 290.
    EXPECT_EQ(entries[0].dataOffset, 146);
    EXPECT_EQ(entries[1].dataOffset, 290);
    EXPECT_EQ(entries[0].name, wxString(std::string(120, 'a')) + wxString(L"äöüÄÖÜß"));
    EXPECT_TRUE(entries[1].IsDeleted());
    // The search ignores case, for umlauts too, and also finds an entry marked as deleted.
    EXPECT_EQ(container.FindEntry("ZWEITER"), 1);
    EXPECT_EQ(container.FindEntry(wxString(std::string(120, 'A')) + wxString(L"ÄÖÜÄÖÜß")), 0);
    EXPECT_EQ(container.FindEntry("Dritter"), -1);

    // The count decides here: an entry is present in the file, but a count of 0 lists none.
    MacroContainer empty(Path(Write("zero.pwm", Container({{"a", "b"}}, 0))));
    EXPECT_TRUE(empty.GetEntries().empty());
    MacroContainer missing(Path(folder.path() / "missing.pwm"));
    EXPECT_TRUE(missing.GetEntries().empty());
    EXPECT_FALSE(missing.ReadIndex());
}

TEST_F(MacroContainerTest, AFileThatEndsEarlyKeepsTheEntriesReadWhole)
{
    // The data sizes differ so that each cut below falls at a known place: the first entry takes
    // 134 + 4 = 138 bytes, so the second header begins at 150.
    const std::string whole = Container({{"eins", "1111"}, {"zwei", "22222222"}, {"drei", "333"}});
    std::string negative = Container({{"eins", "1111"}, {"zwei", "22"}});
    // This is the size field of the second entry: 12 bytes of file header, 138 of the first entry,
    // then 128 of name.
    PutLittleEndian<std::int32_t>(reinterpret_cast<std::uint8_t*>(negative.data()) + 12 + 138 + 128, -5);
    // Reading stops at the first entry that is not whole and keeps those before it. Losing the
    // last byte spoils only the third entry, which leaves 2; a cut at byte 200 lies inside the
    // second header, which leaves 1. A count of 2^30 must end at the end of the file after the
    // single real entry, and 7 bytes do not even hold the file header.
    const struct {
        const char* name;
        std::string bytes;
        std::size_t entries;
    } cases[] = {
        {"cut in data", whole.substr(0, whole.size() - 1), 2},
        {"cut in a header", whole.substr(0, 12 + 138 + 50), 1},
        {"count of 2^30", Container({{"eins", "1111"}}, 1 << 30), 1},
        {"negative size", negative, 1},
        {"header only", whole.substr(0, 7), 0},
    };
    for (const auto& c : cases) {
        // A recorder for each case keeps the warnings apart, so that exactly one can be demanded
        // and compared with this case's path.
        PanelTest::LogRecorder recorded;
        const auto path = Write(std::string(c.name) + ".pwm", c.bytes);
        MacroContainer container(Path(path));
        EXPECT_EQ(container.GetEntries().size(), c.entries) << c.name;
        const auto warnings = recorded.At(wxLOG_Warning);
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find(Path(path)), wxString::npos) << c.name;
    }
}

TEST_F(MacroContainerTest, LoadsEntriesAsElementsOfThePanel)
{
    const auto path = Write("lib.pwm", Container(ShippedEntries()));
    MacroContainer container(Path(path));
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    const auto element = container.LoadEntry("sonderformen - quadrat 20MM", *panel);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetType(), Halvorn::PWCore::ElementTypeNumber::RectHole);
    // Loading only builds the element for the panel; it is not put into the panel's list.
    EXPECT_EQ(panel->GetFirstElement(), nullptr);
    EXPECT_NE(container.LoadEntry(L"Sonderformen - Schlüsselloch alt", *panel), nullptr);
    EXPECT_EQ(container.LoadEntry("nichts", *panel), nullptr);

    // An entry whose data is gone when it is read again gives none.
    std::filesystem::resize_file(path, 200);
    // Lost data gives a null pointer like an unknown name, whereas data that is present but
    // damaged throws, as the next test shows.
    EXPECT_EQ(container.LoadEntry("Sonderformen - Bohrbild Potentiometer", *panel), nullptr);
}

// Old containers kept from fuzzing, whose group entry gives the group and
// its members extreme 32-bit angles (the records behind them damaged):
// the entry is read as far as its damage, bad data, and sets off nothing.
TEST_F(MacroContainerTest, GroupsWithExtremeAnglesAreReadToTheirEnd)
{
    for (const char* name : {"group-angles-extreme.pwm", "group-angles-extreme-2.pwm"}) {
        MacroContainer container(wxString::FromUTF8(PW_TEST_DATA_DIR "/") + name);
        ASSERT_EQ(container.GetEntries().size(), 1u) << name;
        const auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
        // Returning at all counts as a failure, even with a null pointer: the damage has to arrive
        // as a load error with the code for bad data.
        try {
            container.LoadEntry(container.GetEntries().front().name, *panel);
            ADD_FAILURE() << name << " loaded";
        } catch (const Halvorn::PWCore::TLoadError& error) {
            EXPECT_EQ(error.GetCode(), Halvorn::PWCore::LoadErrorBadData) << name;
        }
        // The group that was read in part must not stay behind in the panel.
        EXPECT_EQ(panel->GetFirstElement(), nullptr) << name;
    }
}

TEST_F(MacroContainerTest, ImportsLiveEntriesAsMacrosOfANewCategory)
{
    const auto database = CopyShipped("UserMacros.pml", "user.pml");
    const auto path = Write("Alte Makros.pwm", Container(ShippedEntries()));
    MacroContainer container(Path(path));
    {
        // The block closes the database before the sqlite3 shell reads the file.
        MacroDatabase db(TestSettings(), Path(database), false);
        container.ImportIntoDatabase(db, 1);
    }
    // The new category lies under category 1 and is named after the container file without its
    // extension. The entry "Sonderformen - Schlüsselloch alt", which LoadEntry still gives in the
    // test above, is missing from the three stored macros.
    EXPECT_EQ(Sql(database, "SELECT ID, ParentID FROM Categories ORDER BY ID;"
                            "SELECT Name FROM Categories_trns WHERE idDataset=2;"
                            "SELECT o.ID, o.Category, t.Lang, t.Name FROM Objects o JOIN Objects_trns t ON "
                            "o.ID = t.idDataset ORDER BY o.ID;"),
              "1|\n2|1\nAlte Makros\n"
              "1|2|DE|Sonderformen - Langloch 10x5\n"
              "2|2|DE|Sonderformen - Quadrat 20mm\n"
              "3|2|DE|Sonderformen - Bohrbild Potentiometer\n");
    {
        // Opened read-only this time: reading back an imported macro by its path works, while the
        // second import fails at its category.
        MacroDatabase db(TestSettings(), Path(database), true);
        const auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
        EXPECT_NE(db.InsertMacroByPath("Benutzer/Alte Makros/Sonderformen - Quadrat 20mm", panel, std::nullopt, true),
                  nullptr);
        // Under a category the database cannot make, nothing is stored.
        container.ImportIntoDatabase(db, 1);
    }
    // The counts are those of the first import, and the failed one logged a single error.
    EXPECT_EQ(Sql(database, "SELECT COUNT(*) FROM Categories; SELECT COUNT(*) FROM Objects;"), "2\n3\n");
    EXPECT_EQ(log.Errors().size(), 1u);
}

} // namespace
