/*
 * Checks reading, saving, checksumming and measuring PDF files, and the box that a placed page
 * takes up. OnePagePdf composes a document in memory, the fixture writes it to a temporary folder,
 * and PdfDocument loads it from there; PdfImage then joins the document with a page number, a
 * placement and a transformation. The folder is made before each test and deleted afterwards, so
 * no file may be expected to last from one test to the next.
 */
#include "Paths/PdfDocumentBuffer.h"
#include "Paths/PdfImage.h"
#include "Paths/PdfPageSizer.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

using namespace Halvorn;
using Halvorn::PdfBuffers::PdfDocument;

namespace {

using P = Point<double, 0u>;

// A one-page PDF with a correct cross-reference table; the page's own
// entries (box, rotation) are given as text.
std::string OnePagePdf(const std::string& pageEntries)
{
    // The position fixes the object number, index 0 being object 1, and the references "2 0 R" and
    // "3 0 R" depend on it.
    const std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R " + pageEntries + " >>",
    };
    std::string pdf = "%PDF-1.4\n";
    // Four entries: the free entry 0 that the format demands and the three objects.
    std::string xref = "xref\n0 4\n0000000000 65535 f \n";
    for (int i = 0; i < 3; ++i) {
        char entry[32];
        // The offset is taken before the object is appended; the first one follows the nine bytes
        // of the header and gets 0000000009. An entry must be exactly 20 bytes long, hence the
        // blank before the line break.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", pdf.size());
        xref += entry;
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t start = pdf.size();
    pdf += xref + "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + std::to_string(start) + "\n%%EOF\n";
    return pdf;
}

// In points of 1/72 inch: 595.2756 * 25.4 / 72 is 210 mm and 841.8898 gives 297 mm.
const std::string a4Box = "/MediaBox [0 0 595.2756 841.8898]";

class PdfImageTest : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's folder.
    PdfImageTest() : folder_(std::filesystem::temp_directory_path() / ("pw_pdf_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder_);
    }
    ~PdfImageTest() override { std::filesystem::remove_all(folder_); }

    wxString Write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = folder_ / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anyone reads it. Binary mode keeps the offsets in the PDF valid.
        std::ofstream(path, std::ios::binary) << bytes;
        return wxString::FromUTF8(path.string());
    }

    static std::string Read(const wxString& file)
    {
        std::ifstream in(file.utf8_string(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Gives the path without creating the file, for save targets and missing files.
    wxString Name(const std::string& name) const { return wxString::FromUTF8((folder_ / name).string()); }

    std::filesystem::path folder_;
};

TEST_F(PdfImageTest, ReadAndSavedBytesAreTheSameWithTheirChecksum)
{
    const std::string bytes = OnePagePdf(a4Box);
    const PdfDocument document(Write("page.pdf", bytes));
    EXPECT_EQ(document.size, bytes.size());
    EXPECT_EQ(document.crc, PdfBuffers::Crc64Of(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(document.Save(Name("copy.pdf")));
    EXPECT_EQ(Read(Name("copy.pdf")), bytes);

    const PdfDocument digits(Write("digits", "123456789"));
    // A fixed value for the usual check input of CRC routines. The comparison above calls Crc64Of
    // itself and would not notice a change of the algorithm.
    EXPECT_EQ(digits.crc, 0x995DC9BBDF1939FAull);

    const PdfDocument copy = document;
    // Copying a document shares the buffer and does not duplicate the bytes.
    EXPECT_EQ(copy.data.get(), document.data.get());
}

TEST_F(PdfImageTest, FailuresOfReadingAndSaving)
{
    try {
        PdfDocument missing(Name("missing.pdf"));
        ADD_FAILURE() << "no error";
    } catch (const IOError& e) {
        EXPECT_EQ(e.Messages().front(), "Unable to open file: " + Name("missing.pdf"));
    }
    // A folder opens like a file; a kernel attribute file claims a length of
    // 4096 bytes and gives fewer.
    std::vector<wxString> unreadable = {wxString::FromUTF8(folder_.string())};
    for (const char* attribute : {"/sys/kernel/mm/transparent_hugepage/enabled", "/sys/power/state"}) {
        // Not every system has these files; the first one found is used, and without any the
        // folder remains the only case.
        if (std::filesystem::is_regular_file(attribute)) {
            unreadable.emplace_back(attribute);
            break;
        }
    }
    for (const wxString& name : unreadable) {
        try {
            PdfDocument document(name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const IOError& e) {
            EXPECT_EQ(e.Messages().front(), "Unable to read file: " + name);
        }
    }
    try {
        // An empty document throws, whereas a target that cannot be written makes Save return
        // false.
        PdfDocument().Save(Name("empty.pdf"));
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Messages().front(), "Save: PdfDocument is empty.");
    }
    const PdfDocument document(Write("page.pdf", OnePagePdf(a4Box)));
    // A folder cannot be written, and a full device takes no bytes.
    EXPECT_FALSE(document.Save(wxString::FromUTF8(folder_.string())));
    if (std::filesystem::exists("/dev/full")) {
        // The document is small enough to fit a stream buffer, so the error may appear only when
        // that is flushed; Save has to report it even then.
        EXPECT_FALSE(document.Save("/dev/full"));
    }
}

TEST_F(PdfImageTest, PageSizesInMillimetres)
{
    // A quarter turn exchanges width and height, and a crop box takes precedence over the media
    // box: 283.4646 points are 100 mm. Pages count from 1. A page out of range or unreadable data
    // gives the size (0, 0) and no exception.
    const struct {
        const char* name;
        std::string pdf;
        std::int32_t page;
        P size;
    } cases[] = {
        {"A4 portrait", OnePagePdf(a4Box), 1, {210, 297}},
        {"A4 turned a quarter", OnePagePdf(a4Box + " /Rotate 90"), 1, {297, 210}},
        {"A4 turned a half", OnePagePdf(a4Box + " /Rotate 180"), 1, {210, 297}},
        {"the visible area", OnePagePdf(a4Box + " /CropBox [0 0 283.4646 141.7323]"), 1, {100, 50}},
        {"a page that is not there", OnePagePdf(a4Box), 2, {0, 0}},
        {"no page number", OnePagePdf(a4Box), 0, {0, 0}},
        {"not a PDF", "%PDF-1.4\nnothing else", 1, {0, 0}},
    };
    for (const auto& c : cases) {
        const PdfImage image(PdfDocument(Write("sized.pdf", c.pdf)), c.page, {{0, 0}, {0, 0}}, Transformation());
        EXPECT_NEAR(image.pageSize.x, c.size.x, 1e-3) << c.name;
        EXPECT_NEAR(image.pageSize.y, c.size.y, 1e-3) << c.name;
        // Without a placement size the box is that of the page.
        const Rect<double, 0u> box = image.BoundingBox();
        EXPECT_NEAR(box.Left(), 0, 1e-9) << c.name;
        EXPECT_NEAR(box.Bottom(), 0, 1e-9) << c.name;
        EXPECT_NEAR(box.Right(), c.size.x, 1e-3) << c.name;
        EXPECT_NEAR(box.Top(), c.size.y, 1e-3) << c.name;
    }
    const std::string bytes = OnePagePdf(a4Box);
    // The claimed length of 2^31 is one more than a signed 32-bit integer holds and far more than
    // the buffer has, so the size must be refused before any byte is read.
    EXPECT_EQ(
        PdfPageSizer::PageSize(reinterpret_cast<const std::uint8_t*>(bytes.data()), std::uint64_t{1} << 31, 1, true),
        P(0, 0));
}

TEST_F(PdfImageTest, PlacementAndTransformationGiveTheBox)
{
    const PdfDocument document(Write("page.pdf", OnePagePdf(a4Box)));
    // The placement contributes its size, 60 - 10 = 50 by 40 - 10 = 30, and the transformation the
    // position. Were both positions added, the box would begin at (20, 20).
    const PdfImage image(document, 1, {{10, 10}, {60, 40}}, Transformation(P(10, 10)));
    EXPECT_EQ(image.document.data.get(), document.data.get());
    Rect<double, 0u> box = image.BoundingBox();
    EXPECT_NEAR(box.Left(), 10, 1e-9);
    EXPECT_NEAR(box.Bottom(), 10, 1e-9);
    EXPECT_NEAR(box.Right(), 60, 1e-9);
    EXPECT_NEAR(box.Top(), 40, 1e-9);

    // A transformation given replaces the image's own.
    box = image.BoundingBox(Transformation(DeformationInfo(1e-10, 0.5 * std::acos(-1.0), 1, 1, 0), P(0, 0)));
    // The 50 by 30 area starts at the origin and is turned by a quarter, which takes its corner
    // (50, 30) to (-30, 50). The image's own shift by (10, 10) has no part in it.
    EXPECT_NEAR(box.Left(), -30, 1e-9);
    EXPECT_NEAR(box.Right(), 0, 1e-9);
    EXPECT_NEAR(box.Bottom(), 0, 1e-9);
    EXPECT_NEAR(box.Top(), 50, 1e-9);
}

} // namespace
