// Old order files read into order lines: the records, the masked report of
// panel-file lines, the embedded panel files and files that end early or
// hold counts they cannot.
#include "PWOrder/IOUnitPLX.h"

#include "LogRecorder.h"
#include "OldOrderFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <stdlib.h>

namespace {

using TestSupport::OldOrderFile;

// A fresh folder for the files of one test, removed with its contents.
class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-plx-XXXXXX").string();
        // mkdtemp replaces the six X in place, hence the writable string. If it fails the path
        // stays empty.
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~Folder()
    {
        // The overload with an error code does not throw when removal fails, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its name is handed out. An existing file of that name is overwritten.
        std::ofstream(File(name), std::ios::binary) << bytes;
        return File(name);
    }

private:
    std::filesystem::path path_;
};

// A file that cannot be opened gives an empty string, so a comparison with non-empty contents
// fails for a missing file too.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test gets a new fixture object, and with it an empty folder and a log of its own.
class IOUnitPLXTest : public ::testing::Test {
protected:
    Folder folder;
    PanelTest::LogRecorder log;

    wxString Write(const std::string& name, const OldOrderFile& file)
    {
        return wxString::FromUTF8(folder.Write(name, file.Bytes()));
    }
    // The project file of the checks: an article, a panel file, a type-7
    // record and a second header block after it.
    static OldOrderFile Project(const std::string* embedded = nullptr,
                                const std::string& path = "C:\\Panels\\front.plw")
    {
        // The count of 4 covers the article, the panel file, the bare head of type 7 and the extra
        // block.
        OldOrderFile file(4);
        file.Article("OLD-1", 2, {{5, 1500}, {2, 250}, {5, 1750}})
            .Panel(path, 1, 3, embedded)
            .Head(7)
            .Extra(11, 12, "extra");
        return file;
    }
};

TEST_F(IOUnitPLXTest, ProjectFileLines)
{
    IOUnitPLX file(Write("old.pwp", Project()), false);
    file.Load();
    ASSERT_EQ(file.Lines.size(), 2u);
    const auto* article = dynamic_cast<const TOtherItem*>(file.Lines[0].get());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->ArticleNo, "OLD-1");
    EXPECT_EQ(article->Quantity, 2);
    // Values are stored in thousandths, and a later entry replaces an earlier one of the same
    // number: 5 comes as 1500 and then 1750, so 1.75 stays, and 250 becomes 0.25.
    EXPECT_EQ(article->Parameters, (std::map<std::int32_t, double>{{2, 0.25}, {5, 1.75}}));
    EXPECT_EQ(article->ValueD, 100000); // stored 0
    EXPECT_EQ(article->GetNumber1(), -1);

    const auto* panel = dynamic_cast<const TFile*>(file.Lines[1].get());
    ASSERT_NE(panel, nullptr);
    // Stored paths are Windows paths, so the name is what follows the last backslash, also on
    // systems where a backslash is no separator. The display name keeps the whole path.
    EXPECT_EQ(panel->GetFileName(), "front.plw");
    EXPECT_EQ(file.GetLineDisplayName(1), "C:\\Panels\\front.plw");
    EXPECT_EQ(panel->Quantity, 3);
    // The panel was stored with status 1, so its number and its report come out masked.
    EXPECT_EQ(panel->GetNumber1(), -20000);
    EXPECT_EQ(panel->GetReportText(), "??????????????");
    EXPECT_EQ(panel->ValueC, 0);
    EXPECT_EQ(panel->FixedText, "fixed");
    EXPECT_TRUE(panel->GetFlagA());
    EXPECT_TRUE(panel->GetFlagB());
    // The type-7 record took only its head: the block after it was read.
    EXPECT_EQ(file.ExtraValue1, 11);
    EXPECT_EQ(file.ExtraValue2, 12);
    EXPECT_EQ(file.ExtraText, "extra");
    EXPECT_TRUE(log.At(wxLOG_Error).empty());

    // A second load appends.
    file.Load();
    // Two loads of two lines make four; whoever wants a clean order needs a new object.
    EXPECT_EQ(file.Lines.size(), 4u);
}

TEST_F(IOUnitPLXTest, MaskedReports)
{
    // Status 0 shows the stored values, status 1 masks them with -20000 and question marks, 2 and
    // 3 with -10000 and the letter x. The masks are 14 characters long whatever the text was.
    const struct {
        std::int32_t status;
        std::int32_t number1, number2, number4;
        const char* report;
    } cases[] = {{0, 46, 42, 41, "rep"},
                 {1, -20000, -20000, -20000, "??????????????"},
                 {2, -10000, -10000, -10000, "xxxxxxxxxxxxxx"},
                 {3, -10000, -10000, -10000, "xxxxxxxxxxxxxx"}};
    for (const auto& c : cases) {
        TFile line;
        line.Status = c.status;
        // The getters do not follow the numbers in the field names: GetNumber1 reads FileValue6,
        // GetNumber2 reads FileValue2 and GetNumber4 reads FileValue1. Distinct values make a
        // mix-up show.
        line.FileValue1 = 41;
        line.FileValue2 = 42;
        line.FileValue6 = 46;
        line.ReportText = "rep";
        EXPECT_EQ(line.GetNumber1(), c.number1) << c.status;
        EXPECT_EQ(line.GetNumber2(), c.number2) << c.status;
        EXPECT_EQ(line.GetNumber4(), c.number4) << c.status;
        EXPECT_EQ(line.GetReportText(), c.report) << c.status;
    }
}

TEST_F(IOUnitPLXTest, HeadersTextsAndTextBlocks)
{
    // Header texts with a NUL inside end there; the next field is read at
    // its place.
    OldOrderFile file(4);
    // The fixed part of the header is 112 bytes; what is not set below stays 0.
    std::string header(112, '\0');
    OldOrderFile::Put(header, 0, std::int16_t{-3});
    OldOrderFile::Put(header, 6, std::int16_t{9});
    OldOrderFile::Put(header, 12, std::int32_t{1500});
    // The byte lengths of the two texts after the fixed part. The first is 5 though its text ends
    // after "ab": a reader that stopped at the NUL would read "cdx" as the second text.
    OldOrderFile::Put(header, 16, std::int32_t{5});
    OldOrderFile::Put(header, 20, std::int32_t{3});
    // The explicit length keeps the NUL and "cd"; a plain literal would end at the NUL.
    file.Head(0).Raw(header + std::string("ab\0cd", 5) + "xyz");
    // Two blocks, to show what adds up and what is replaced. The second is ISO 8859-1, and its
    // literal is split because the "e" would otherwise be read as part of the hex escape.
    file.Block("one\r\ntwo")
        .Block("Gr\xFC\xDF"
               "e\nlast\n")
        .Article("N", 1, {});
    IOUnitPLX unit(Write("h.pwp", file), false);
    unit.Load();
    EXPECT_EQ(unit.HeaderValue1, -3);
    EXPECT_EQ(unit.HeaderValue3, 9);
    EXPECT_EQ(unit.HeaderValue5, 1500);
    EXPECT_EQ(unit.HeaderText1, "ab");
    EXPECT_EQ(unit.HeaderText2, "xyz");
    // BlockText holds only the last block, while TextLines below collects the lines of both.
    EXPECT_EQ(unit.BlockText, wxString::FromUTF8("Grüße\nlast\n"));
    // Lines are split at the line feed alone, so a carriage return stays at the end of "one", and
    // a final line feed leaves an empty last line.
    EXPECT_EQ(unit.TextLines, (std::vector<wxString>{"one\r", "two", wxString::FromUTF8("Grüße"), "last", ""}));
    ASSERT_EQ(unit.Lines.size(), 1u);
    // The magic without a second header block: both extra values 0.
    EXPECT_EQ(unit.ExtraValue1, 0);
    EXPECT_EQ(unit.ExtraValue2, 0);

    // With PA19 as the magic the article is not taken, and ExtraValue2 is 7, not the 0 of the file
    // above.
    IOUnitPLX other(Write("o.pwp", OldOrderFile(1, "PA19").Article("N", 1, {})), false);
    other.Load();
    EXPECT_TRUE(other.Lines.empty());
    EXPECT_EQ(other.ExtraValue1, 0);
    EXPECT_EQ(other.ExtraValue2, 7);
}

TEST_F(IOUnitPLXTest, AnEmptyTextBlockIsAnEmptyText)
{
    // Kept as found: the first byte picks the reading (even: a project file,
    // odd: an order file), the rest is the file; its record count is far
    // beyond what follows.
    std::ifstream in(std::string(PW_TEST_DATA_DIR) + "/plx/empty-text-block", std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(in), {}};
    // The NUL is part of the comparison, hence the explicit length. A data file that is missing
    // reads as empty and stops the test here.
    ASSERT_EQ(kept.substr(0, 5), std::string("\0PA20", 5));
    // Leaves out the leading byte, which is not part of the file; it is 0, so even, and the
    // project reading is used.
    IOUnitPLX unit(wxString::FromUTF8(folder.Write("empty.pwp", kept.substr(1))), false);
    unit.Load();
    EXPECT_EQ(unit.BlockText, "");
    // An empty text still counts as one empty line.
    EXPECT_EQ(unit.TextLines, (std::vector<wxString>{""}));
    EXPECT_TRUE(unit.Lines.empty());
}

TEST_F(IOUnitPLXTest, EmbeddedPanelFiles)
{
    const std::string panel = "PANEL BYTES";
    const wxString path = Write("order.plx", Project(&panel));
    {
        IOUnitPLX unit(path, false);
        unit.LoadPLX(false);
        // The folder for the embedded files is named after the order file without its extension,
        // and the stored path ends in a slash.
        EXPECT_EQ(unit.Folder, wxString::FromUTF8(folder.File("order/")));
        ASSERT_EQ(unit.Lines.size(), 2u);
        EXPECT_EQ(unit.ExtraText, "extra"); // reading went on after the file
        // The panel comes second in the order, hence 002. With false as the second constructor
        // argument the stored name is not used.
        EXPECT_EQ(ReadFile(folder.Path() / "order" / "002.plw"), panel);
    }
    {
        // With true the embedded file takes the last part of its stored path as its name.
        IOUnitPLX unit(path, true);
        unit.LoadPLX(false);
        EXPECT_EQ(ReadFile(folder.Path() / "order" / "front.plw"), panel);
    }
    // Stored names that are no file names take the numbered name.
    for (const char* stored : {"C:\\Panels\\..", "C:\\Panels\\.", "C:\\Panels\\", "D:"}) {
        // Clears the previous round's output, which could otherwise satisfy the checks of this
        // one.
        std::filesystem::remove_all(folder.Path() / "named");
        // The last parts of these paths are "..", ".", nothing and a bare drive. Used as names
        // they would point at a folder or at nothing, and ".." would lead out of the order's
        // folder.
        IOUnitPLX unit(Write("named.plx", Project(&panel, stored)), true);
        unit.LoadPLX(false);
        EXPECT_EQ(ReadFile(folder.Path() / "named" / "002.plw"), panel) << stored;
        // Exactly one entry: nothing was written beside the numbered file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "named"),
                                std::filesystem::directory_iterator()),
                  1)
            << stored;
    }
    {
        IOUnitPLX unit(Write("skip.plx", Project(&panel)), false);
        // With true the embedded bytes are passed over: both lines are still read, but no folder
        // is made.
        unit.LoadPLX(true);
        EXPECT_EQ(unit.Lines.size(), 2u);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "skip"));
    }
    IOUnitPLX missing(wxString::FromUTF8(folder.File("none.plx")), false);
    // A missing file leaves an empty order and throws nothing.
    missing.LoadPLX(false);
    EXPECT_TRUE(missing.Lines.empty());
}

TEST_F(IOUnitPLXTest, CountsNeverReadPastTheData)
{
    // Fields patched at their offsets: 8 bytes of file head, 6 of record
    // head, then the record's fixed part.
    const auto patched = [](std::string bytes, std::size_t offset, std::int64_t value, int width) {
        if (width == 2)
            OldOrderFile::Put(bytes, offset, static_cast<std::int16_t>(value));
        else
            OldOrderFile::Put(bytes, offset, static_cast<std::int32_t>(value));
        return bytes;
    };
    const std::string panel = "P";
    // The first article record takes 100 bytes with its head, so the second begins at 8 + 100 =
    // 108. A cut at 150 therefore falls 42 bytes into it.
    const std::string twoArticles = OldOrderFile(2).Article("A", 1, {}).Article("B", 1, {{1, 1}}).Bytes();
    // The last field is the number of lines that remain: those read before the damage, and the
    // panel line itself when only the length of its embedded file is broken.
    const struct {
        const char* name;
        std::string bytes;
        std::size_t lines;
    } cases[] = {
        {"a million records in 30 bytes", OldOrderFile(1000000).Raw(std::string(22, '\x03')).Bytes(), 0},
        {"a huge record count", OldOrderFile(1000000).Article("A", 1, {}).Bytes(), 1},
        {"ends inside the second record", twoArticles.substr(0, 150), 1},
        {"a negative text count", patched(twoArticles, 8 + 6 + 40, -5, 2), 0},
        {"a huge text count", patched(OldOrderFile(1).Extra(1, 2, "").Bytes(), 8 + 6 + 8, 0x7FFF, 2), 0},
        {"negative parameter entries", patched(twoArticles, 8 + 100 + 6 + 44, -1, 2), 1},
        {"more parameter entries than bytes", patched(twoArticles, 8 + 100 + 6 + 44, 0x7FFF, 2), 1},
        {"a huge text block", OldOrderFile(2).Article("A", 1, {}).Head(4, 0x7FFFFFFF).Raw("abc").Bytes(), 1},
        {"a negative text block", OldOrderFile(2).Article("A", 1, {}).Head(4, -1).Raw("abc").Bytes(), 1},
        {"a huge embedded file",
         patched(OldOrderFile(1).Panel("p.plw", 0, 1, &panel).Bytes(), 8 + 6 + 612 + 5, 0x7FFFFFFF, 4), 1},
        {"a negative embedded file",
         patched(OldOrderFile(1).Panel("p.plw", 0, 1, &panel).Bytes(), 8 + 6 + 612 + 5, -1, 4), 1},
    };
    for (const auto& c : cases) {
        // Each round overwrites the same file.
        const wxString path = wxString::FromUTF8(folder.Write("broken.plx", c.bytes));
        IOUnitPLX load(path, false);
        load.Load();
        EXPECT_EQ(load.Lines.size(), c.lines) << c.name;
        // A second object, because loading again into the first would append to its lines.
        IOUnitPLX plx(path, false);
        plx.LoadPLX(true);
        // With embedded files a panel line whose file length is broken is
        // not taken.
        const bool brokenFile = std::string(c.name) == "a negative embedded file";
        EXPECT_EQ(plx.Lines.size(), brokenFile ? 0u : c.lines) << c.name;
    }
    // Checked once for all cases together; it does not show which of them logged an error.
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(IOUnitPLXTest, RemovingLinesAndArticleNumbers)
{
    TAuftrag order("x");
    // The quantity serves as a mark of each line's original place, 0 to 4.
    for (int i = 0; i < 5; ++i) {
        order.Lines.push_back(std::make_unique<TOtherItem>());
        order.Lines.back()->Quantity = i;
    }
    order.RemoveLines(1, 3);
    ASSERT_EQ(order.Lines.size(), 2u);
    EXPECT_EQ(order.Lines[0]->Quantity, 0);
    EXPECT_EQ(order.Lines[1]->Quantity, 4);
    order.RemoveLine(7);
    order.RemoveLine(0);
    ASSERT_EQ(order.Lines.size(), 1u);
    EXPECT_EQ(order.Lines[0]->Quantity, 4);

    // The mapping minds the case of the letters, and numbers it does not know come back unchanged.
    EXPECT_EQ(MapArticleNo("KNB-10"), "KNB-10A");
    EXPECT_EQ(MapArticleNo("knb-10"), "knb-10");
    EXPECT_EQ(MapArticleNo("OLD-1"), "OLD-1");
}

} // namespace
