// The vector exports of a panel: what reaches the drafter in which order,
// the drafted drawings drawn with their attributes, the errors, and the
// files written through each format's artist and read back.
#include "LogRecorder.h"
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Display/Drafter2dNatural.h"
#include "Display/Drafter2dTechnical.h"
#include "Dxf/CadFile.h"
#include "Export/PanelExporter.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <wx/wfstream.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Halvorn::PWCore;
using PanelTest::MakePanel;
using PanelTest::TestElement;

namespace {

// Drafts one styled path per item: the outlines of its surfaces, placed by
// its deformation, black lines, the panel outline filled white.
class TestDrafter : public Halvorn::Drafter2dTechnical {
public:
    // One entry per call, made of the operation and the x position in whole millimetres, such as
    // "Put 20".
    std::vector<std::string> calls;

    void Put(ElementDrawInfo&& item, Attributes&& attributes) override { Draft("Put", item, attributes); }
    void PutWithView(const ElementDrawInfo& item, const Attributes& attributes) override
    {
        Draft("PutWithView", item, attributes);
    }
    void PutBorder(ElementDrawInfo&& item, Attributes&& attributes) override { Draft("PutBorder", item, attributes); }
    // The exchange hands the drawings over and leaves an empty list, so a second call returns no
    // drawing twice. The any holds exactly a DraftedDrawings, the type BrokenDrafter casts it back
    // to.
    std::any GetResult() override { return std::exchange(drawings_, {}); }

private:
    void Draft(const char* operation, const ElementDrawInfo& item, const Attributes& attributes)
    {
        const Halvorn::Point<double, 0u>& at = item.deformation.Translation();
        // The cast cuts the fraction off, so a hole set at 20000 is listed with 20.
        calls.push_back(std::string(operation) + " " + std::to_string(static_cast<int>(at.x)));
        Halvorn::FancyPath::Style style{0, 1, 0xFF000000u, 0xFFFFFFFFu, 0.2};
        // Put is used for all elements but the panel outline; the two other operations mark the
        // outline, which gets its own fill.
        if (std::string(operation) != "Put")
            style.FillStyle = 0;
        Halvorn::Drawing drawing;
        std::vector<Halvorn::Path> paths = Halvorn::SurfacesToPaths(item.shape.surfaces);
        // An item without surfaces, and so without paths, still adds a drawing below. It is empty
        // and gives the artist no path, but the list keeps one entry per call.
        if (!paths.empty())
            drawing.Append(Halvorn::FancyPath(std::move(paths), style, Halvorn::Transformation()));
        // The paths stay in the element's own coordinates; the placement goes on the drawing as a
        // whole. Putting it on the path as well would move the element twice.
        drawing.transformation = item.deformation;
        drawings_.emplace_back(std::move(drawing), attributes);
    }
    Halvorn::DraftedDrawings drawings_;
};

// Records what the artist draws.
class RecordingArtist : public Halvorn::Artist {
public:
    RecordingArtist() : Artist({0, 0}) {}
    // One entry per drawn path, in drawing order, so the last entry belongs to the element drawn
    // last.
    std::vector<Halvorn::DrawingAttributes> attributes;
    // This and the other empty methods have nothing to record, because TestDrafter makes paths
    // only.
    void DrawImage(const Halvorn::Printable<Halvorn::PdfImage>&, const Halvorn::Placement&,
                   const Halvorn::DrawingAttributes&) override
    {
    }
    void DrawPath(const Halvorn::FancyPath&, const Halvorn::Placement&, const Halvorn::DrawingAttributes& a) override
    {
        attributes.push_back(a);
    }
    void DrawImageGroup(const Halvorn::PrintableGroup<Halvorn::PdfImage>&, const Halvorn::Placement&,
                        const Halvorn::DrawingAttributes&) override
    {
    }
    void DrawLabel(const Halvorn::GraphicalLabel&, const Halvorn::Placement&,
                   const Halvorn::DrawingAttributes&) override
    {
    }
};

// Binary mode keeps the line ends as they were written. A file that cannot be opened gives an
// empty text, so the comparisons with expected contents fail instead of crashing.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the exit code of the command, or -1 if it did not end normally, so that case cannot be
// taken for the success code 0. A shell that does not find the tool exits with 127, so the tests
// need xmllint, qpdf, pdfinfo and pdftoppm installed. For a pipe the code is that of its last
// command.
int RunCommand(const std::string& command)
{
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each test gets a new panel and a folder for its files. The folder name holds the process id, so
// test processes running side by side do not touch each other's files.
struct PanelExport : testing::Test {
    PanelExport() : folder(std::filesystem::temp_directory_path() / ("pw_export_" + std::to_string(::getpid())))
    {
        PanelTest::UseConfiguration();
        std::filesystem::create_directories(folder);
    }
    // Runs after a failed ASSERT as well, since that only returns from the test body. Files
    // written outside the folder would stay behind.
    ~PanelExport() override { std::filesystem::remove_all(folder); }

    // Puts an outline of 100 x 50 mm on the panel; the sizes expected of the files below all come
    // from these numbers. The panel owns the outline. The cast relies on AppendElement returning
    // the very element it was given.
    Border* AddOutline()
    {
        auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
        outline->SetSize(100000, 50000);
        outline->Update();
        return outline;
    }
    std::unique_ptr<Element> Hole(std::int32_t x, std::int32_t y)
    {
        auto hole = std::make_unique<TestElement>(panel);
        hole->SetPosition({x, y});
        return hole;
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    std::shared_ptr<Platte> panel = MakePanel();
    std::filesystem::path folder;
};

} // namespace

TEST_F(PanelExport, OutlineFirstThenGroupsAheadOfTheirMembers)
{
    AddOutline();
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(Hole(20000, 10000));
    members.push_back(Hole(30000, 10000));
    auto group = std::make_unique<Group>(panel);
    group->SetMembers(std::move(members));
    panel->AppendElement(std::move(group));
    panel->AppendElement(Hole(40000, 20000));

    struct Case {
        std::int32_t mode;
        OutlineInput outline;
        const char* first;
        std::size_t attributeCount; // of a hole's map
    };
    // The mode decides how many attributes a hole carries: none for 0, two for 1, one for 3. The
    // last parameter of the export decides which operation of the drafter receives the outline.
    const Case cases[] = {{0, OutlineInput::WithView, "PutWithView", 0},
                          {1, OutlineInput::WithView, "PutWithView", 2},
                          {3, OutlineInput::Border, "PutBorder", 1}};
    for (const Case& c : cases) {
        TestDrafter drafter;
        RecordingArtist artist;
        ExportPanel(drafter, artist, panel.get(), c.mode, c.outline);
        // The outline, the group, its two holes and the single hole. The group's own entry at
        // index 1 is not compared, but the count and its neighbours fix its place ahead of its
        // members.
        ASSERT_EQ(drafter.calls.size(), 5u);
        // Only the word before the blank is compared, because the outline's x position does not
        // matter here.
        EXPECT_EQ(drafter.calls[0].substr(0, drafter.calls[0].find(' ')), c.first);
        EXPECT_EQ(drafter.calls[2], "Put 20");
        EXPECT_EQ(drafter.calls[3], "Put 30");
        EXPECT_EQ(drafter.calls[4], "Put 40");
        // Every drafted drawing with a path reaches the artist with its attributes.
        ASSERT_FALSE(artist.attributes.empty());
        // The last path drawn is that of the hole at 40000, so its attributes are those of a hole
        // and not of the outline.
        EXPECT_EQ(artist.attributes.back().size(), c.attributeCount) << c.mode;
        if (c.mode == 3) {
            EXPECT_EQ(artist.attributes.back().at("layer"), "contour");
        }
        if (c.mode == 1) {
            EXPECT_EQ(artist.attributes.back().count("plw:visible"), 1u);
        }
    }
}

// The natural drafter prints onto the outline's colour: the export hands it
// the outline as the drafter reads it when given the outline itself.
TEST_F(PanelExport, TheNaturalDrafterPrintsOntoTheOutlinesColour)
{
    Border* outline = AddOutline();
    outline->SetColorValue(0x3060C0);
    // This drafter gets the outline by hand and supplies the expected colour; the one below gets
    // it through the export.
    Halvorn::Drafter2dNatural direct;
    const std::uint32_t unset = direct.PanelColor();
    const ElementDrawInfo info = outline->GetDrawInfo(0, direct.GetDrawingType());
    // The mode must be the same 3 as in the export below, so that both drafters start from the
    // same attributes.
    const Attributes attributes = outline->GetAttributes(3);
    direct.PutBorder(info, attributes);
    // Without this check the comparison at the end would also hold if neither drafter had taken
    // any colour.
    ASSERT_NE(direct.PanelColor(), unset);

    Halvorn::Drafter2dNatural drafter;
    RecordingArtist artist;
    ExportPanel(drafter, artist, panel.get(), 3, OutlineInput::Border);
    EXPECT_EQ(drafter.PanelColor(), direct.PanelColor());
}

TEST_F(PanelExport, ErrorsOfTheExport)
{
    TestDrafter drafter;
    RecordingArtist artist;
    try {
        ExportPanel(drafter, artist, nullptr, 0, OutlineInput::WithView);
        // FAIL returns from the test at once. An exception of another type is not caught here and
        // fails the test too.
        FAIL() << "a null panel was exported";
    } catch (const Halvorn::RuntimeError& error) {
        EXPECT_EQ(error.Message(), "Error in PanelExporter::Export : Panel must not be null.");
    }

    // Without outline nothing is drafted or drawn, and the old file stays.
    panel->AppendElement(Hole(1000, 1000));
    const std::string target = Path("old.dxf");
    // The stream is a temporary that closes at the end of the statement, so the contents are on
    // disk before the exporter starts.
    std::ofstream(target) << "old contents";
    PanelExporter<TestDrafter, Halvorn::ArtistDxf> exporter(panel, target, TestDrafter());
    try {
        exporter.DoExport();
        FAIL() << "a panel without outline was exported";
    } catch (const Halvorn::ValueError& error) {
        EXPECT_EQ(error.Message(), "Border must not be null.");
    }
    // The missing outline is noticed before the first element is handed to the drafter, although
    // the panel holds a hole.
    EXPECT_TRUE(exporter.GetDrafter().calls.empty());
    EXPECT_EQ(ReadAll(target), "old contents");
    // The folder holds only the old file, so the failed export left no partly written file beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);

    // A drafter whose result holds no drawings.
    class WrongDrafter : public TestDrafter {
    public:
        // An int in place of the drafted drawings. The any accepts it, so the mismatch shows only
        // when the export unpacks the result.
        std::any GetResult() override { return 42; }
    } wrong;
    // The outline has to be there by now; otherwise the export would stop at the missing outline
    // and never look at the result.
    AddOutline();
    try {
        ExportPanel(wrong, artist, panel.get(), 0, OutlineInput::WithView);
        FAIL() << "a wrong result was drawn";
    } catch (const Halvorn::TypeError& error) {
        EXPECT_EQ(error.Message(), "Unkown drawing type.");
    }
}

TEST_F(PanelExport, FilesOfEachFormatReadBack)
{
    AddOutline();
    panel->AppendElement(Hole(20000, 10000));

    // DXF: the outline and the hole's rectangle, moved to the origin.
    PanelExporter<TestDrafter, Halvorn::ArtistDxf>(panel, Path("panel.dxf"), TestDrafter()).DoExport();
    Halvorn::CadFile dxf(Path("panel.dxf"));
    ASSERT_EQ(dxf.GetShapes().size(), 2u);
    const Halvorn::Rect<double, 0u> box = dxf.GetShapes().front().BoundingBox();
    // The corners of the box may come in either order, hence the minimum here and the absolute
    // values below.
    EXPECT_NEAR(std::min(box.first.x, box.second.x), 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(box.second.x - box.first.x), 100.0, 1e-9);
    EXPECT_NEAR(std::fabs(box.second.y - box.first.y), 50.0, 1e-9);
    // In a DXF file a line with the group code stands before a line with its value, and code 8
    // names the layer. The line breaks around it keep the search from matching part of a longer
    // value.
    EXPECT_NE(ReadAll(Path("panel.dxf")).find("\n8\ncontour007\n"), std::string::npos);

    // SVG: well formed, of the panel's size, with the visibility attributes.
    PanelExporter<TestDrafter, Halvorn::ArtistSvg>(panel, Path("panel.svg"), TestDrafter()).DoExport();
    const std::string svg = ReadAll(Path("panel.svg"));
    EXPECT_NE(svg.find("width=\"100.000mm\" height=\"50.000mm\""), std::string::npos);
    EXPECT_NE(svg.find("plw:visible=\"front\""), std::string::npos);
    EXPECT_EQ(RunCommand("xmllint --noout --nonet '" + Path("panel.svg") + "'"), 0);

    // PDF: one page of the panel's size; a PNG of it beside for a look.
    PanelExporter<TestDrafter, Halvorn::ArtistPdfExporter>(panel, Path("panel.pdf"), TestDrafter()).DoExport();
    EXPECT_EQ(RunCommand("qpdf --check '" + Path("panel.pdf") + "' > /dev/null"), 0);
    // The page size is in points: 100 mm / 25.4 * 72 = 283.465 and 50 mm gives 141.732. The quiet
    // grep ends with 0 only if the text is found.
    EXPECT_EQ(RunCommand("pdfinfo '" + Path("panel.pdf") + "' | grep -q '283.465 x 141.732 pts'"), 0);
    // With -singlefile no page number is added to the name, so the picture is exactly panel.png.
    EXPECT_EQ(RunCommand("pdftoppm -r 72 -png -singlefile '" + Path("panel.pdf") + "' '" + Path("panel") + "'"), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("panel.png")));
}

// Adds a path with an empty segment, which the DXF artist refuses while it
// writes the entities, after the header.
class BrokenDrafter : public TestDrafter {
public:
    std::any GetResult() override
    {
        // The cast throws if the base class ever returns another type, so both methods have to
        // agree on it.
        auto drawings = std::any_cast<Halvorn::DraftedDrawings>(TestDrafter::GetResult());
        Halvorn::Path path(Halvorn::Point<double, 0u>(0, 0));
        // A monostate segment is neither a line nor any other shape, so there is nothing the
        // artist could write for it.
        path.Segments().push_back(std::monostate());
        std::vector<Halvorn::Path> paths;
        paths.push_back(std::move(path));
        Halvorn::Drawing drawing;
        drawing.Append(Halvorn::FancyPath(std::move(paths), Halvorn::FancyPath::Style(), Halvorn::Transformation()));
        // Added last, so the sound drawings come first and the error strikes when part of the
        // output has already been produced.
        drawings.emplace_back(std::move(drawing), Attributes());
        return drawings;
    }
};

TEST_F(PanelExport, AFailingArtistLeavesTheOldFile)
{
    AddOutline();
    const std::string target = Path("kept.dxf");
    std::ofstream(target) << "old contents";
    PanelExporter<BrokenDrafter, Halvorn::ArtistDxf> exporter(panel, target, BrokenDrafter());
    try {
        exporter.DoExport();
        FAIL() << "a broken path was exported";
    } catch (const Halvorn::Error& error) {
        // The artist's error comes through DoExport with its own text.
        EXPECT_EQ(error.Message(), "Unsupported Unipath-Type");
    }
    EXPECT_EQ(ReadAll(target), "old contents");
    // Again a single entry: the partial output is neither in the target nor left as a second file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

namespace {

// An owned output stream whose bytes stay in a text the test keeps; with a
// capacity it takes that many bytes and fails from then on.
class SharedStream : public wxOutputStream {
public:
    // The exporter owns the stream and destroys it, so the text is shared to stay readable
    // afterwards. The default capacity is the largest size_t value, which no test reaches.
    explicit SharedStream(std::shared_ptr<std::string> text, std::size_t capacity = std::string::npos)
        : text_(std::move(text)), capacity_(capacity)
    {
    }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        // The comparison comes before the subtraction because both values are unsigned and would
        // wrap around. With a capacity of 100, 90 bytes stored and 30 offered, room is 10 and 10
        // bytes are taken.
        const std::size_t room = capacity_ > text_->size() ? capacity_ - text_->size() : 0;
        const std::size_t taken = std::min(room, size);
        text_->append(static_cast<const char*>(buffer), taken);
        // A short write must also set the stream's error state; the returned count alone would not
        // make the stream report itself as failed.
        if (taken < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return taken;
    }

private:
    std::shared_ptr<std::string> text_;
    std::size_t capacity_;
};

template <class ArtistKind>
using StreamExporter = PanelExporter<TestDrafter, ArtistKind>;

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    // The search goes on one character after each hit, so overlapping matches count as well.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

TEST_F(PanelExport, NewArtistTakesThePanelExtentsAndTheBaseName)
{
    // The outline is moved away from the origin on purpose. At (0, 0) a missing shift in the
    // artist would go unnoticed.
    AddOutline()->SetPosition({-10000, 5000});
    const Halvorn::Box box = panel->GetPanelExtents(4);
    ASSERT_NEAR(std::min(box.first.x, box.second.x), -10.0, 1e-9);
    ASSERT_NEAR(std::min(box.first.y, box.second.y), 5.0, 1e-9);
    auto text = std::make_shared<std::string>();
    StreamExporter<Halvorn::ArtistPdfExporter> exporter(panel, std::make_unique<SharedStream>(text), TestDrafter());
    // The constructor makes no artist; NewArtist has to be called before anything can be drawn
    // this way.
    EXPECT_EQ(exporter.GetArtist(), nullptr);
    exporter.NewArtist(panel, "/some/folder/Front Panel.pdf");
    Halvorn::ArtistPdfExporter* artist = exporter.GetArtist();
    ASSERT_NE(artist, nullptr);
    // The name is the file name without its folder and extension; the blank in it stays.
    EXPECT_EQ(artist->GetName(), "Front Panel");
    EXPECT_NEAR(artist->GetPageSize().second.x, 100.0, 1e-9);
    EXPECT_NEAR(artist->GetPageSize().second.y, 50.0, 1e-9);
    // The artist's deformation carries the lower corner of the panel extents to the origin: (-10,
    // 5) becomes (0, 0).
    const Halvorn::Point<double, 0u> corner = artist->GetArtistDeformation().Apply({-10.0, 5.0});
    EXPECT_NEAR(corner.x, 0.0, 1e-9);
    EXPECT_NEAR(corner.y, 0.0, 1e-9);
    EXPECT_THROW(exporter.NewArtist(nullptr, "x.pdf"), Halvorn::RuntimeError);
    // The null panel is refused before the current artist is touched, so the same artist is still
    // in place.
    EXPECT_EQ(exporter.GetArtist(), artist);
    EXPECT_TRUE(text->empty()); // the PDF waits for the artist's end
}

TEST_F(PanelExport, ArtistsCompleteTheirFilesOnTheStream)
{
    AddOutline();
    // A PDF exporter that drew nothing writes a whole one-page file when it
    // ends; each artist that NewArtist replaces writes its own first.
    auto pdf = std::make_shared<std::string>();
    {
        StreamExporter<Halvorn::ArtistPdfExporter> exporter(panel, std::make_unique<SharedStream>(pdf), TestDrafter());
        exporter.NewArtist(panel, Path("first.pdf"));
        exporter.NewArtist(panel, Path("second.pdf"));
        // One header so far: the first artist wrote its file when it was replaced, while the
        // second is still open.
        EXPECT_EQ(Count(*pdf, "%PDF-"), 1u);
    }
    // The second file appears only when the exporter is destroyed at the end of the block above.
    EXPECT_EQ(Count(*pdf, "%PDF-"), 2u);
    // The search starts at 1 to pass over the header at the very beginning, so it finds the start
    // of the second file and cuts there.
    const std::string first = pdf->substr(0, pdf->find("%PDF-", 1));
    std::ofstream(Path("empty.pdf"), std::ios::binary) << first;
    EXPECT_EQ(RunCommand("qpdf --check '" + Path("empty.pdf") + "' > /dev/null"), 0);
    EXPECT_EQ(RunCommand("pdfinfo '" + Path("empty.pdf") + "' | grep -q '^Pages: *1$'"), 0);

    // SVG and DXF artists close their documents even when nothing was drawn.
    auto svg = std::make_shared<std::string>(), dxf = std::make_shared<std::string>();
    {
        StreamExporter<Halvorn::ArtistSvg> svgExporter(panel, std::make_unique<SharedStream>(svg), TestDrafter());
        svgExporter.NewArtist(panel, Path("empty.svg"));
        StreamExporter<Halvorn::ArtistDxf> dxfExporter(panel, std::make_unique<SharedStream>(dxf), TestDrafter());
        dxfExporter.NewArtist(panel, Path("empty.dxf"));
    }
    // The closing tag and the line break are 7 characters, so nothing may follow them.
    EXPECT_EQ(svg->substr(svg->size() - 7), "</svg>\n");
    std::ofstream(Path("empty.svg")) << *svg;
    EXPECT_EQ(RunCommand("xmllint --noout --nonet '" + Path("empty.svg") + "'"), 0);
    EXPECT_NE(dxf->rfind("EOF"), std::string::npos);
}

TEST_F(PanelExport, TheCanvasExportWritesThePanel)
{
    AddOutline();
    panel->AppendElement(Hole(20000, 10000));
    const std::string target = Path("canvas.pdf");
    {
        // The stream writes straight to the target. The block ends the exporter, which completes
        // the PDF and releases the file before the tools read it.
        StreamExporter<Halvorn::ArtistPdfExporter> exporter(panel, std::make_unique<wxFileOutputStream>(target),
                                                            TestDrafter());
        exporter.NewArtist(panel, target);
        exporter.Export();
    }
    EXPECT_EQ(RunCommand("qpdf --check '" + target + "' > /dev/null"), 0);
    EXPECT_EQ(RunCommand("pdftoppm -r 72 -png -singlefile '" + target + "' '" + Path("canvas") + "'"), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("canvas.png")));
}

TEST_F(PanelExport, AFailingStreamIsReported)
{
    AddOutline();
    // The explicit finish raises the error with the output's name.
    auto text = std::make_shared<std::string>();
    // The stream takes 100 bytes, fewer than even an empty PDF needs, so the write is bound to
    // fall short.
    StreamExporter<Halvorn::ArtistPdfExporter> exporter(panel, std::make_unique<SharedStream>(text, 100),
                                                        TestDrafter());
    exporter.NewArtist(panel, Path("full.pdf"));
    try {
        exporter.Finish();
        FAIL() << "a short PDF file passed";
    } catch (const Halvorn::IOError& error) {
        // The name in the message is the base name given to NewArtist, not the whole path.
        EXPECT_EQ(error.Message(), "The PDF file \"full\" could not be written completely.");
    }
    EXPECT_EQ(text->size(), 100u);
    // The artist is gone although Finish threw, so the end of the exporter does not try to write
    // the file a second time.
    EXPECT_EQ(exporter.GetArtist(), nullptr);

    // Ending without the explicit finish logs it instead of throwing.
    PanelTest::LogRecorder log;
    {
        StreamExporter<Halvorn::ArtistPdfExporter> quiet(
            panel, std::make_unique<SharedStream>(std::make_shared<std::string>(), 10), TestDrafter());
        quiet.NewArtist(panel, Path("quiet.pdf"));
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"The PDF file \"quiet\" could not be written completely."});
}
