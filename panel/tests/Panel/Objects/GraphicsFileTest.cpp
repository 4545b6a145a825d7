// Graphics files: images and PDFs taken in as one-page PDFs, the page
// question, the size limit, record 102 with its external copy, the cache
// path and the page numbers of placements. The fixtures are written by the
// test (PNG through the toolkit, TIFF with libtiff, PDF with cairo); the
// PDFs made are checked with qpdf and rendered with pdftoppm for a person.
#include "CheckedElement.h"
#include "ImportFixtures.h"
#include "TestSettings.h"

#include "Drawing/PdfInstance.h"
#include "Drawing/PdfPagePicker.h"
#include "DynaPdfWrapper/PdfPreview.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "Other/GlobalSettings.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Platte.h"
#include "Paths/PdfDocumentBuffer.h"
#include "Paths/PdfPageSizer.h"

#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>
#include <tiffio.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/mstream.h>

using Halvorn::PWCore::LoadErrorAborted;
using Halvorn::PWCore::LoadErrorBadData;
using Halvorn::PWCore::LoadErrorExternalMissing;
using Halvorn::PWCore::LoadErrorGraphics;
using Halvorn::PWCore::TLoadError;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes FileBytes(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An image of the size and kind (PNG without a resolution, or JPEG at
// the resolution in dots per cm).
std::string Image(int width, int height, wxBitmapType type = wxBITMAP_TYPE_PNG, int perCm = 0)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxImage::AddHandler(new wxBMPHandler);
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 30, 90, 200);
    image.SetRGB(wxRect(width / 4, height / 4, width / 2, height / 2), 250, 200, 0);
    if (perCm > 0) {
        image.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_CM);
        image.SetOption(wxIMAGE_OPTION_RESOLUTIONX, perCm);
        image.SetOption(wxIMAGE_OPTION_RESOLUTIONY, perCm);
    }
    wxMemoryOutputStream out;
    image.SaveFile(out, type);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A PDF whose page i (from 0) is (100 + 100 i) x 100 points.
std::string Pdf(int pages)
{
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(&Append, &bytes, 100, 100);
    cairo_t* context = cairo_create(surface);
    for (int i = 0; i < pages; ++i) {
        cairo_pdf_surface_set_size(surface, 100.0 + 100.0 * i, 100.0);
        cairo_rectangle(context, 10, 10, 50, 50);
        cairo_fill(context);
        cairo_show_page(context);
    }
    cairo_destroy(context);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

// A TIFF of images whose image i (from 0) is (10 + 10 i) x 10 pixels, 8-bit
// grey, at 100 dots per inch.
void WriteTiff(const std::string& path, int images)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    for (int i = 0; i < images; ++i) {
        const std::uint32_t width = 10 + 10 * i;
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 10u);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 100.0f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 100.0f);
        std::vector<std::uint8_t> row(width, static_cast<std::uint8_t>(40 * i));
        for (std::uint32_t y = 0; y < 10; ++y)
            TIFFWriteScanline(tiff, row.data(), y, 0);
        TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
}

// The page of the graphics file as (width, height) in points.
std::pair<long, long> PagePoints(const hvnGraphFile& file)
{
    const auto size = Halvorn::PdfPageSizer::PageSize(file.Document.GetBytes(), file.Document.GetSize(), 1, false);
    return {std::lround(size.x / Halvorn::millimetresPerPoint), std::lround(size.y / Halvorn::millimetresPerPoint)};
}

std::int32_t Pages(const hvnGraphFile& file)
{
    return Halvorn::PdfPagePicker(file.Document.GetBytes(), file.Document.GetSize()).PageCount();
}

struct GraphicsFile : testing::Test {
    GraphicsFile()
    {
        wxInitialize();
        saved = PageChooserHook;
        PageChooserHook = [this](const wxString&, const wxString& prompt, const wxString& caption, long, long,
                                 long maximum) {
            asked.push_back(caption + "|" + prompt + "|" + std::to_string(maximum));
            return answer;
        };
    }
    ~GraphicsFile() override
    {
        PageChooserHook = saved;
        wxUninitialize();
    }

    // The file at the name loaded into a new graphics file of the panel;
    // the load error's code, 0 when it loads.
    std::int32_t LoadCode(hvnGraphFile& file, const wxString& path)
    {
        try {
            file.Load(path);
            return 0;
        } catch (const TLoadError& error) {
            return error.GetCode();
        }
    }

    // Writes the document to the test's output folder, checks it with qpdf
    // and renders its page to a PNG for a person to look at.
    void CheckAndRender(const hvnGraphFile& file, const std::string& name)
    {
        const std::filesystem::path pdf = std::filesystem::path(PW_TEST_OUTPUT_DIR) / (name + ".pdf");
        std::ofstream(pdf, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.Document.GetBytes()),
                   static_cast<std::streamsize>(file.Document.GetSize()));
        EXPECT_EQ(std::system(("qpdf --check '" + pdf.string() + "' > /dev/null").c_str()), 0) << name;
        const std::string png = (std::filesystem::path(PW_TEST_OUTPUT_DIR) / name).string();
        EXPECT_EQ(std::system(("pdftoppm -png -r 36 -singlefile '" + pdf.string() + "' '" + png + "'").c_str()), 0);
    }

    const TestSupport::Scratch scratch;
    std::shared_ptr<Halvorn::PWCore::Platte> panel =
        std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    PageChooser saved;
    long answer = 1;
    std::vector<wxString> asked;
};

TEST_F(GraphicsFile, ImageBecomesAPageOfItsSize)
{
    const std::string png = Image(1200, 600);
    const wxString path = scratch.Write("Logo.PNG", png);
    hvnGraphFile file(panel.get());
    ASSERT_EQ(LoadCode(file, path), 0);
    EXPECT_EQ(PagePoints(file), std::make_pair(288L, 144L)); // 300 dpi when the file gives none
    EXPECT_EQ(Pages(file), 1);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(file.Name, path);
    EXPECT_TRUE(file.ContentHashValid);
    const std::uint64_t crc =
        Halvorn::PdfBuffers::Crc64Of(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    EXPECT_EQ(file.ContentHash, crc);
    EXPECT_EQ(file.ExternalName, wxString::Format("%016llX.pdf", static_cast<unsigned long long>(crc)));
    EXPECT_EQ(file.DataSize, static_cast<std::int32_t>(file.Document.GetSize()));
    CheckAndRender(file, "graphics_png_page");
}

TEST_F(GraphicsFile, JpegKeepsItsBytesAndResolution)
{
    // 100 dots per cm: 254 dpi, so 254 pixels are 72 points.
    hvnGraphFile file(panel.get());
    ASSERT_EQ(LoadCode(file, scratch.Write("photo.jpg", Image(254, 127, wxBITMAP_TYPE_JPEG, 100))), 0);
    EXPECT_EQ(PagePoints(file), std::make_pair(72L, 36L));
    const std::string pdf(reinterpret_cast<const char*>(file.Document.GetBytes()), file.Document.GetSize());
    EXPECT_NE(pdf.find("/DCTDecode"), std::string::npos);
    CheckAndRender(file, "graphics_jpeg_page");
}

TEST_F(GraphicsFile, ChosenImageOfATiff)
{
    const wxString path = scratch.Write("scan.Tiff", "");
    WriteTiff(path.utf8_string(), 3);
    answer = 2;
    hvnGraphFile file(panel.get());
    ASSERT_EQ(LoadCode(file, path), 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Mehrere Seiten gefunden|Welche Seite soll verwendet werden? (1 - 3)|3");
    const Bytes bytes = FileBytes(path);
    EXPECT_EQ(file.ContentHash, Halvorn::PdfBuffers::Crc64Of(bytes.data(), bytes.size()) + 2);
    EXPECT_EQ(file.Name, path);
    EXPECT_EQ(PagePoints(file), std::make_pair(14L, 7L)); // the second image: 20 x 10 pixels at 100 dpi
    CheckAndRender(file, "graphics_tiff_page");
}

TEST_F(GraphicsFile, ChosenPageOfAPdf)
{
    const std::string pdf = Pdf(3);
    const wxString path = scratch.Write("plan.pdf", pdf);
    answer = 2;
    hvnGraphFile file(panel.get());
    ASSERT_EQ(LoadCode(file, path), 0);
    EXPECT_EQ(Pages(file), 1);
    EXPECT_EQ(PagePoints(file), std::make_pair(200L, 100L));
    EXPECT_EQ(file.ContentHash,
              Halvorn::PdfBuffers::Crc64Of(reinterpret_cast<const std::uint8_t*>(pdf.data()), pdf.size()) + 2);
    EXPECT_EQ(file.Name, path + " (Seite 2 von 3)");
    EXPECT_FALSE(file.ContentHashValid);
    CheckAndRender(file, "graphics_pdf_page");
}

// A page given in advance answers the page question without asking it; a
// page the file does not have is refused as an answer out of range is.
TEST_F(GraphicsFile, APageGivenIsTakenWithoutAQuestion)
{
    const wxString tiff = scratch.Write("scan.tif", "");
    WriteTiff(tiff.utf8_string(), 3);
    const wxString pdf = scratch.Write("plan.pdf", Pdf(3));
    const wxString png = scratch.Write("logo.png", Image(300, 150));
    answer = 1;
    const struct {
        wxString path;
        std::int32_t page;
        std::int32_t code;
        std::int32_t pages; // SourcePages
        std::pair<long, long> points;
    } cases[] = {
        {tiff, 3, 0, 3, {22, 7}}, // the third image: 30 x 10 pixels at 100 dpi
        {tiff, 4, 99, 3, {}},     {pdf, 2, 0, 3, {200, 100}}, {pdf, 3, 0, 3, {300, 100}},
        {pdf, 5, 99, 3, {}},      {png, 1, 0, 1, {72, 36}},   {png, 2, 99, 1, {}},
    };
    for (const auto& c : cases) {
        hvnGraphFile file(panel.get());
        std::int32_t code = 0;
        try {
            file.Load(c.path, c.page);
        } catch (const TLoadError& error) {
            code = error.GetCode();
        }
        EXPECT_EQ(code, c.code) << c.path << " " << c.page;
        EXPECT_EQ(file.SourcePages, c.pages) << c.path;
        if (code == 0)
            EXPECT_EQ(PagePoints(file), c.points) << c.path << " " << c.page;
    }
    EXPECT_TRUE(asked.empty());
}

TEST_F(GraphicsFile, OnePagePdfIsKeptByteForByte)
{
    const std::string pdf = Pdf(1);
    hvnGraphFile file(panel.get());
    ASSERT_EQ(LoadCode(file, scratch.Write("one.pdf", pdf)), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.Document.GetBytes()), file.Document.GetSize()), pdf);
    EXPECT_FALSE(file.ContentHashValid);
    EXPECT_TRUE(asked.empty());
}

TEST_F(GraphicsFile, CancelledPageQuestionAddsNothing)
{
    answer = -1;
    hvnGraphFiles& files = panel->GetGraphFiles();
    const TestSupport::LogCapture log;
    EXPECT_EQ(files.Add(scratch.Write("three.pdf", Pdf(3))), nullptr);
    EXPECT_EQ(files.GetCount(), 0);
    EXPECT_EQ(log.errors, std::vector<wxString>{"Abbruch durch Benutzer!"});
    hvnGraphFile file(panel.get());
    EXPECT_EQ(LoadCode(file, scratch.Write("three.pdf", Pdf(3))), LoadErrorAborted);
}

TEST_F(GraphicsFile, UnreadableFilesAreLoggedAndRefused)
{
    // A sparse file just above the limit: refused before it is read.
    const std::string sparse = scratch.Write("huge.pdf", "").utf8_string();
    std::filesystem::resize_file(sparse, MaxGraphicsFileSize + 1);
    const struct {
        wxString path;
        const char* logged;
    } cases[] = {
        {scratch.Write("plan.jpg.pdf", Pdf(1)), "Unbekanntes Grafikformat oder Datei fehlerhaft."}, // an image by name
        {scratch.Write("broken.pdf", "%PDF-1.4 nothing"), "Die Datei ist defekt."},
        {wxString::FromUTF8(sparse),
         "Datei überschreitet maximale Import-Größe: 2097152001 Bytes, Maximum: 2097152000"},
        {wxString::FromUTF8((scratch.path() / "missing.png").string()),
         "Datei kann nicht gelesen werden. Rechteproblem?"},
    };
    for (const auto& c : cases) {
        const TestSupport::LogCapture log;
        hvnGraphFile file(panel.get());
        EXPECT_EQ(LoadCode(file, c.path), LoadErrorGraphics) << c.path;
        ASSERT_EQ(log.errors.size(), 1u) << c.path;
        EXPECT_EQ(log.errors[0], wxString::FromUTF8(c.logged));
    }
}

// The process's peak resident memory in kB since the peak was last reset.
long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Pictures whose header announces more than the budget, kept from fuzzing
// (a 183-byte TIFF of 60,000 x 60,000 pixels, a 54-byte BMP of 3 x
// 134,217,726, also named as a PNG, and a PNG of 1 x 20,001, whose height
// stands after its width), are refused with the message before a pixel is
// allocated; a BMP whose rows the file does not hold is broken, and one
// within the budget is taken in.
TEST_F(GraphicsFile, ImagesOverTheBudgetAreRefusedBeforeTheyAreDecoded)
{
    const std::string data = PW_TEST_DATA_DIR "/graphics/";
    const Bytes huge = FileBytes(wxString::FromUTF8(data + "huge-height.bmp"));
    std::string rowless = Image(100, 80, wxBITMAP_TYPE_BMP);
    rowless.resize(54 + 100 * 3 * 40);
    const struct {
        wxString path;
        const char* logged; // none: taken in
    } cases[] = {
        {wxString::FromUTF8(data + "huge-60000x60000.tif"),
         "Das Bild ist zu groß: 60000 × 60000 Bildpunkte. Aufgenommen werden Bilder bis 20000 × 20000 Bildpunkte und "
         "400 MB entpackt."},
        {wxString::FromUTF8(data + "huge-height.bmp"),
         "Das Bild ist zu groß: 3 × 134217726 Bildpunkte. Aufgenommen werden Bilder bis 20000 × 20000 Bildpunkte und "
         "400 MB entpackt."},
        {scratch.Write("huge-height.png", std::string(huge.begin(), huge.end())),
         "Das Bild ist zu groß: 3 × 134217726 Bildpunkte. Aufgenommen werden Bilder bis 20000 × 20000 Bildpunkte und "
         "400 MB entpackt."},
        {wxString::FromUTF8(data + "tall-1x20001.png"),
         "Das Bild ist zu groß: 1 × 20001 Bildpunkte. Aufgenommen werden Bilder bis 20000 × 20000 Bildpunkte und "
         "400 MB entpackt."},
        {scratch.Write("rowless.bmp", rowless), "Unbekanntes Grafikformat oder Datei fehlerhaft."},
        {scratch.Write("small.bmp", Image(7, 5, wxBITMAP_TYPE_BMP)), nullptr},
    };
    for (const auto& c : cases) {
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak begins anew
        const long before = PeakKilobytes();
        const TestSupport::LogCapture log;
        hvnGraphFile file(panel.get());
        const std::int32_t code = LoadCode(file, c.path);
        EXPECT_LT(PeakKilobytes() - before, 100 * 1024) << c.path;
        if (!c.logged) {
            EXPECT_EQ(code, 0) << c.path;
            EXPECT_TRUE(log.errors.empty()) << c.path;
            continue;
        }
        EXPECT_EQ(code, LoadErrorGraphics) << c.path;
        ASSERT_EQ(log.errors.size(), 1u) << c.path;
        EXPECT_EQ(log.errors[0], wxString::FromUTF8(c.logged));
    }
}

// The PDFs of the tests below, read or refused by the work their preview
// takes: what it draws spends the work budget step by step, a page within
// it is read, one beyond is refused with the message naming the limit,
// whatever construct it uses (or naming the deadline of its reading, where
// that comes first: in the sanitizers' build on a loaded machine). Suites
// of their own, which run beside the others.
struct WorkCase {
    const char* name;
    bool refused;
};

void ExpectReadOrRefused(Halvorn::PWCore::Platte* panel, const std::vector<WorkCase>& cases)
{
    const wxString refusal = wxString::FromUTF8(
        "Die PDF-Datei lässt sich nicht darstellen: ihre Seite braucht mehr als 25000000 Zeichenschritte (gelesene "
        "Inhaltsbytes, Pfadstücke, Zeichen, Musterzellen, Schattierungspunkte, Bildzeilen).");
    const wxString deadline =
        Halvorn::OverPdfTimeLimit(Halvorn::PdfWorkBoundsFor(Halvorn::MaxPdfDrawingSteps, 0).deadline).Message();
    for (const WorkCase& c : cases) {
        const wxString path = wxString::FromUTF8(PW_TEST_DATA_DIR "/graphics/") + c.name;
        const TestSupport::LogCapture log;
        hvnGraphFile file(panel);
        std::int32_t code = 0;
        try {
            file.Load(path);
        } catch (const TLoadError& error) {
            code = error.GetCode();
        }
        if (!c.refused) {
            EXPECT_EQ(code, 0) << c.name;
            EXPECT_TRUE(log.errors.empty()) << c.name;
            EXPECT_EQ(file.Document.GetSize(), FileBytes(path).size()) << c.name;
            continue;
        }
        EXPECT_EQ(code, LoadErrorGraphics) << c.name;
        ASSERT_EQ(log.errors.size(), 1u) << c.name;
        EXPECT_TRUE(log.errors[0] == refusal || log.errors[0] == deadline) << c.name << ": " << log.errors[0];
    }
}

class GraphicsFileForms : public GraphicsFile {};
class GraphicsFileConstructs : public GraphicsFile {};

// Kept from fuzzing: forms drawing the next twice 10, 18 and 24 levels deep
// (18 also damaged, where qpdf and poppler mend it otherwise), a page
// drawing a form, a soft mask, pattern fills and annotations (20 drawings);
// thirty annotations, three hundred soft masks and thirty pattern fills
// whose streams draw a chain of 8,191 forms.
TEST_F(GraphicsFileForms, FormsDrawnWithinTheBudgetAreReadBeyondItRefused)
{
    ExpectReadOrRefused(panel.get(), {
                                         {"nested-forms-10.pdf", false},
                                         {"nested-forms-18.pdf", true},
                                         {"nested-forms-24.pdf", true},
                                         {"nested-forms-18-damaged.pdf", true},
                                         {"nested-forms-18-damaged-xref.pdf", true},
                                         {"nested-forms-18-damaged-generation.pdf", true},
                                         {"streams-20-draws.pdf", false},
                                         {"annotations-245730-draws.pdf", true},
                                         {"softmask-2457300-draws.pdf", true},
                                         {"pattern-fills-245760-draws.pdf", true},
                                     });
}

// Kept from fuzzing: Type 3 glyphs drawing a form chain, a million Type 3
// glyphs, a function shading whose calculator function runs 200,000
// operators a sample, a tiling pattern of 0.01 point cells, a page whose
// content unpacks into 80 MiB; pages of two million content objects and of
// content joined from four streams or held in an array with a number,
// read.
TEST_F(GraphicsFileConstructs, EveryConstructIsReadOrRefusedByItsWork)
{
    ExpectReadOrRefused(panel.get(), {
                                         {"type3-glyphs-draw-form-chain.pdf", true},
                                         {"type3-1M-glyphs.pdf", true},
                                         {"function-shading.pdf", true},
                                         {"tiling-step-0.01pt.pdf", true},
                                         {"content-unpacking-80-mib.pdf", true},
                                         {"content-objects-2000010.pdf", false},
                                         {"contents-joined-2-draws.pdf", false},
                                         {"contents-non-stream.pdf", false},
                                     });
}

// Hand-made files of the kinds of work that no count of constructs sees
// (each clip slowing every later fill, a content stream whose entries name
// it a font program, a parameterised mesh of page-sized triangles with a
// costly function, an image whose decoder makes a page far beyond its
// declared size, glyphs calling subroutines ten deep, an annotation array
// of millions of references): each is taken in or refused within the
// bounds of its reading (a guard many times them), a refusal with one
// message naming the bound it passed, and a file taken in shows its
// preview within them too.
TEST_F(GraphicsFile, EveryFileIsTakenInOrRefusedWithinItsBounds)
{
    const wxString budget =
        wxString::FromUTF8("Die PDF-Datei lässt sich nicht darstellen: ihre Seite braucht mehr als");
    const wxString bound = wxString::FromUTF8("Die PDF-Datei lässt sich nicht darstellen: ihre Darstellung");
    const char* const names[] = {
        "clip-stack-2000-triangles-2000-fills.pdf",  "length1-twice-flate-500M-ops.pdf",
        "gouraud-param-2k-page-triangles-fn300.pdf", "jbig2-declared-1x1-page-20000x20000.pdf",
        "cff-subr-8pow10-calls-x2000.pdf",           "annots-objstm-4M-refs-one-square.pdf",
    };
    for (const char* name : names) {
        const auto start = std::chrono::steady_clock::now();
        const TestSupport::LogCapture log;
        hvnGraphFile file(panel.get());
        const std::int32_t code = LoadCode(file, wxString::FromUTF8(PW_TEST_DATA_DIR "/graphics/bounds/") + name);
        if (code == 0) {
            EXPECT_TRUE(log.errors.empty()) << name;
            Halvorn::DynaPDFInstance instance;
            Halvorn::OpenPdfDocument(instance, file.Document, true);
            std::int32_t width = 0, height = 0;
            Halvorn::RenderPdfPreview(instance, instance.PageCount(), width, height);
        } else {
            EXPECT_EQ(code, LoadErrorGraphics) << name;
            ASSERT_EQ(log.errors.size(), 1u) << name;
            EXPECT_TRUE(log.errors[0].StartsWith(budget) || log.errors[0].StartsWith(bound))
                << name << ": " << log.errors[0];
        }
        std::printf("%s: %s in %.1f s%s%s\n", name, code == 0 ? "taken in" : "refused",
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    code == 0 ? "" : ": ", code == 0 ? "" : log.errors.front().utf8_str().data());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(90)) << name;
    }
}

// A file of the panel holding the bytes, as loaded.
hvnGraphFile Loaded(Halvorn::PWCore::Platte* owner, const std::string& bytes, const wxString& name)
{
    hvnGraphFile file(owner);
    const Bytes data(bytes.begin(), bytes.end());
    file.Document = Halvorn::PdfDocument::Load(Halvorn::MakePdfBuffer(data), data.size());
    file.DataSize = static_cast<std::int32_t>(data.size());
    file.Name = name;
    file.ContentHash = 0x00A1B2C3D4E5F607ull;
    return file;
}

TEST_F(GraphicsFile, RecordWithDataReadsBack)
{
    const std::string pdf = Pdf(1);
    hvnGraphFile file = Loaded(panel.get(), pdf, "a.pdf");
    file.ContentHashValid = true;
    EXPECT_EQ(file.GetRecordSize(false, false), 79);
    EXPECT_EQ(file.GetRecordSize(true, false), 78 + file.DataSize);
    hvnGraphFile read(panel.get());
    TestSupport::RoundTrip([&](auto& writer) { file.Save(writer, true, false); },
                           [&](auto& reader) {
                               Halvorn::PWCore::RecordHeader header;
                               ASSERT_TRUE(reader.ReadRecordHeader(&header));
                               EXPECT_EQ(header.type, 102);
                               EXPECT_EQ(header.length, static_cast<std::uint32_t>(78 + file.DataSize));
                               read.Load(reader, true);
                           });
    EXPECT_EQ(read.Name, "a.pdf");
    EXPECT_EQ(read.ContentHash, file.ContentHash);
    EXPECT_TRUE(read.ContentHashValid);
    EXPECT_FALSE(read.ExternalStored);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.Document.GetBytes()), read.Document.GetSize()), pdf);
    EXPECT_EQ(read.ExternalName, "00A1B2C3D4E5F607.pdf");
}

TEST_F(GraphicsFile, RecordWithoutDataUsesTheExternalCopy)
{
    const std::string pdf = Pdf(1);
    hvnGraphFile file = Loaded(panel.get(), pdf, "b.pdf");
    const Bytes record = TestSupport::RecordBytes([&](auto& writer) { file.Save(writer, false, false); });
    ASSERT_EQ(record.size(), 6u + 66 + 6 + 1);
    EXPECT_EQ(record[6 + 18], 0);                              // storage: the reading panel decides
    EXPECT_EQ(record.back(), 0);                               // the placeholder
    EXPECT_EQ(record[2] | record[3] << 8, 78 + file.DataSize); // the length counts the data all the same

    const wxString folder = wxString::FromUTF8(scratch.path().string() + "/ext-");
    panel->SetExternalFilesFolder(folder);
    const std::string grown = pdf + "0123456789";
    std::ofstream((folder + "00A1B2C3D4E5F607.pdf").utf8_string(), std::ios::binary) << grown;
    const TestSupport::LogCapture log;
    hvnGraphFile read(panel.get());
    TestSupport::RoundTrip([&](auto& writer) { file.Save(writer, false, false); },
                           [&](auto& reader) {
                               ASSERT_TRUE(reader.ReadRecordHeader(nullptr));
                               read.Load(reader, false);
                           });
    EXPECT_TRUE(read.ExternalStored);
    EXPECT_EQ(read.Document.GetSize(), grown.size());
    EXPECT_EQ(read.DataSize, file.DataSize);
    // Saved again with its data, the record counts the bytes it holds and
    // reads back.
    EXPECT_EQ(read.GetRecordSize(true, false), static_cast<std::int32_t>(78 + grown.size()));
    hvnGraphFile again(panel.get());
    TestSupport::RoundTrip([&](auto& writer) { read.Save(writer, true, false); },
                           [&](auto& reader) {
                               ASSERT_TRUE(reader.ReadRecordHeader(nullptr));
                               again.Load(reader, true);
                           });
    EXPECT_EQ(again.Document.GetSize(), grown.size());
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_TRUE(
        log.warnings[0].StartsWith(wxString::FromUTF8("Externe Datei hat veränderte Dateigröße. \nAlte Größe: ")));
}

TEST_F(GraphicsFile, MissingExternalCopy)
{
    hvnGraphFile file = Loaded(panel.get(), Pdf(1), "c.pdf");
    panel->SetExternalFilesFolder("/nonexistent/");
    const auto read = [&](hvnGraphFile& target) {
        TestSupport::RoundTrip([&](auto& writer) { file.Save(writer, false, true); },
                               [&](auto& reader) {
                                   ASSERT_TRUE(reader.ReadRecordHeader(nullptr));
                                   target.Load(reader, true);
                               });
    };
    hvnGraphFile missing(panel.get());
    try {
        read(missing);
        ADD_FAILURE();
    } catch (const TLoadError& error) {
        EXPECT_EQ(error.GetCode(), LoadErrorExternalMissing);
        EXPECT_EQ(error.Message(), "Kein Zugriff auf externe referenzierte Datei: /nonexistent/00A1B2C3D4E5F607.pdf");
    }

    const PanelTest::AdminFlagsScope admin(0x4d);
    const TestSupport::LogCapture log;
    hvnGraphFile empty(panel.get());
    read(empty);
    EXPECT_EQ(PagePoints(empty), std::make_pair(300L, 300L));
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(GraphicsFile, DataBeyondTheRecordIsBadData)
{
    hvnGraphFile file = Loaded(panel.get(), Pdf(1), "d.pdf");
    Bytes record = TestSupport::RecordBytes([&](auto& writer) { file.Save(writer, true, false); });
    // The stored data size one byte larger than the head announces.
    Halvorn::PWCore::PutLittleEndian<std::int64_t>(record.data() + 16, file.DataSize + 1);
    Halvorn::PWCore::TCodeRead reader(record.data(), record.size(), 70);
    ASSERT_TRUE(reader.ReadRecordHeader(nullptr));
    hvnGraphFile read(panel.get());
    try {
        read.Load(reader, true);
        ADD_FAILURE();
    } catch (const TLoadError& error) {
        EXPECT_EQ(error.GetCode(), LoadErrorBadData);
    }
}

TEST_F(GraphicsFile, PageNumbersOfPlacements)
{
    hvnGraphFile file(panel.get());
    EXPECT_EQ(file.PopPage(), 2);
    file.PushPage(5);
    file.PushPage(3);
    EXPECT_EQ(file.PopPage(), 5);
    EXPECT_EQ(file.PopPage(), 3);
    for (const std::int32_t page : {2, 3, 7})
        file.Document.Placements[page] = {};
    EXPECT_EQ(file.PopPage(), 8);
    file.PushPage(7);
    EXPECT_EQ(file.Document.Placements.count(7), 0u);
}

TEST_F(GraphicsFile, CachePathJoinsWithoutSeparator)
{
    hvnGraphFile file = Loaded(panel.get(), Pdf(1), "e.pdf");
    const wxString folder = wxString::FromUTF8(scratch.path().string() + "/");
    panel->SetExternalFilesFolder(folder);
    EXPECT_EQ(file.GetCachePath(), folder + "00A1B2C3D4E5F607.pdf");
    const PanelTest::AdminFlagsScope admin(0x4d);
    EXPECT_EQ(file.GetCachePath(), folder + "00A1B2C3D4E5F607.pdf"); // no copy in a subfolder
    std::filesystem::create_directory(scratch.path() / "00A");
    scratch.Write("00A/00A1B2C3D4E5F607.pdf", "x");
    EXPECT_EQ(file.GetCachePath(), folder + "00A/00A1B2C3D4E5F607.pdf");
}

TEST_F(GraphicsFile, CachePathLooksInTheExternalFoldersOfTheOwnersProgram)
{
    // The process is in no administrator mode and names no external folder.
    const PanelTest::AdminFlagsScope process(0);
    GlobalSettingsRecord program;
    program.AdminFlags = 0x4d;
    program.ExternalDataPath = wxString::FromUTF8(scratch.path().string() + "/external/");
    const auto owner = std::make_shared<Halvorn::PWCore::Platte>(program);
    owner->SetExternalFilesFolder(wxString::FromUTF8(scratch.path().string() + "/own/"));
    hvnGraphFile file = Loaded(owner.get(), Pdf(1), "f.pdf");
    std::filesystem::create_directories(scratch.path() / "external" / "00A");
    scratch.Write("external/00A/00A1B2C3D4E5F607.pdf", "x");
    EXPECT_EQ(file.GetCachePath(), program.ExternalDataPath + "00A/00A1B2C3D4E5F607.pdf");
}

} // namespace
