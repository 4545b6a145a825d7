// The printed graphic on real PDFs: its checks (file, material, fonts,
// crops, angle, scales, resolution), its display flags, the decoration that
// places its page, and whether it prints anything.
#include "CheckedElement.h"
#include "EngravingPanel.h"
#include "RecordPart.h"
#include "TestPdfs.h"
#include "TestSettings.h"

#include "IO/ToolTable.h"
#include "Panel/Elements/GraphItem.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/RecordFields.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

using namespace Halvorn::PWCore;
using PanelTest::PdfBytes;
using Position = Element::Position;
using Numbers = std::vector<std::uint32_t>;

namespace {

// Checks graphics that show small PDFs made for the purpose and compares message numbers, display
// flags and placements with fixed tables. The PDF goes into a file owned by the panel, a graphic
// is pointed at that file and updated, and a test then changes crops, scales or the panel's
// outline before it asks for the result. Panel and outline are shared by the cases of one test, so
// a case sets each outline value it depends on. The last test needs no panel and looks at the
// document copy behind a placed page.
struct GraphItemChecks : testing::Test {
    // With the white underprint off, printable material would add message 13 to the cases of
    // Validation. The panel member is built before this body runs, so its outline can be used
    // here.
    GraphItemChecks() { panel->GetBorder()->SetPrintUPWhite(true); }

    // A graphics file of the panel holding the PDF.
    hvnGraphFile& AddFile(const PdfBytes& pdf)
    {
        auto file = std::make_unique<hvnGraphFile>(panel.get());
        file->Document = PanelTest::LoadPdf(pdf);
        // The count is taken before the file is added, so the first file gets 1 and the second 2.
        file->FileId = static_cast<std::uint32_t>(panel->GetGraphFiles().GetCount()) + 1;
        // The raw pointer is taken before the move empties the owner. The returned reference holds
        // as long as the panel keeps the file.
        hvnGraphFile* raw = file.get();
        panel->GetGraphFiles().Add(std::move(file));
        return *raw;
    }

    // Update is what gives the graphic its page. Crops or scales changed afterwards need another
    // Update before the placed page follows them.
    std::unique_ptr<GraphItem> Graphic(hvnGraphFile* file)
    {
        auto item = std::make_unique<GraphItem>(panel);
        item->SetGraphFile(file);
        item->Update();
        return item;
    }

    // Resets the messages before validating, so that the numbers come from this one run. The
    // numbers are looked up in the graphic's own message table.
    static Numbers Messages(GraphItem& g)
    {
        g.ResetMessages();
        return PanelTest::MessageNumbers(g.DoValidate(ToolTable(), false), GraphItemMessageDefs());
    }

    const std::filesystem::path output = std::filesystem::path(PW_TEST_OUTPUT_DIR) / "printed-graphics";
    std::shared_ptr<Platte> panel = PanelTest::EngravingPanel(1, 1);
};

} // namespace

TEST_F(GraphItemChecks, Validation)
{
    std::filesystem::create_directories(output);
    const PdfBytes narrow = PanelTest::PagePdf(10, 10);
    const PdfBytes image150 = PanelTest::ImagePdf(150);
    const PdfBytes helvetica = PanelTest::TextPdfWithoutFont("Helvetica");
    const PdfBytes arial = PanelTest::TextPdfWithoutFont("Arial");
    EXPECT_TRUE(PanelTest::CheckPdf(image150, output, "image-150"));
    EXPECT_TRUE(PanelTest::CheckPdf(arial, output, "arial-not-embedded", true));
    hvnGraphFile& narrowFile = AddFile(narrow);
    hvnGraphFile& imageFile = AddFile(image150);
    hvnGraphFile& helveticaFile = AddFile(helvetica);
    hvnGraphFile& arialFile = AddFile(arial);
    // The resolution holds for the image at full size; the scale cases below divide by the scale.
    // A page without an image reports 0.
    EXPECT_NEAR(imageFile.Document.MinResolutionX, 150.0, 1e-6);
    EXPECT_NEAR(imageFile.Document.MinResolutionY, 150.0, 1e-6);
    EXPECT_EQ(narrowFile.Document.MinResolutionX, 0.0);

    // Crops are in micrometres: of the 10000 wide page 4824 + 4824 leave 352, which is refused,
    // and 4824 + 4823 leave 353, which passes. The wrapping pair would add up to -2 in 32 bits and
    // seem to leave 10002. Scale 10000 is full size, so 5000 turns 150 dpi into 300 and 5100 into
    // 294, which is warned about. Angles are in thousandths of a degree: 600000 less one turn is
    // 240000, past the half turn, while 500000 less one turn is 140000.
    struct Case {
        const char* what;
        hvnGraphFile* file;
        std::int32_t cropLeft, cropRight, scaleX, scaleY, angle;
        Numbers expected;
    } const cases[] = {
        {"no file", nullptr, 0, 0, 10000, 10000, 0, {5}},
        {"no file, whatever its crops and scales", nullptr, 9999, 9999, 0, -1, 0, {5}},
        {"plain page", &narrowFile, 0, 0, 10000, 10000, 0, {}},
        {"0.352 mm left", &narrowFile, 4824, 4824, 10000, 10000, 0, {9}},
        {"0.353 mm left", &narrowFile, 4824, 4823, 10000, 10000, 0, {}},
        {"crops whose 32-bit sum wraps", &narrowFile, 2147483647, 2147483647, 10000, 10000, 0, {9}},
        {"300 dpi", &imageFile, 0, 0, 5000, 5000, 0, {}},
        {"294 dpi", &imageFile, 0, 0, 5100, 5100, 0, {12}},
        {"x scale 0: no resolution warning for x", &imageFile, 0, 0, 0, 5000, 0, {11}},
        {"angle read beyond a half turn", &narrowFile, 0, 0, 10000, 10000, 600000, {10}},
        {"angle read within a half turn", &narrowFile, 0, 0, 10000, 10000, 500000, {}},
        {"non-embedded standard font", &helveticaFile, 0, 0, 10000, 10000, 0, {}},
        {"non-embedded other font", &arialFile, 0, 0, 10000, 10000, 0, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto g = Graphic(c.file);
        // Crops and scales are set after the graphic's Update, and the checks see them without a
        // second one.
        g->SetCropLeft(c.cropLeft);
        g->SetCropRight(c.cropRight);
        g->SetScale(c.scaleX, c.scaleY);
        if (c.angle != 0) {
            // Only a record holds an angle beyond a turn.
            std::vector<std::uint8_t> record = PanelTest::RecordPart(*g);
            // The angle lies at byte 14 of the record; the rest stays as the graphic wrote it.
            PutLittleEndian<std::int32_t>(record.data() + 14, c.angle);
            TCodeRead reader(record.data(), record.size(), 70);
            g->DoLoad(reader, 0);
            // Loading resolves the file reference in the record, so the file of the case is set
            // again before the page is placed.
            g->SetGraphFile(c.file);
            g->Update();
        }
        EXPECT_EQ(Messages(*g), c.expected);
    }

    const auto low = Graphic(&imageFile);
    low->SetScale(5100, 5100);
    low->ResetMessages();
    const MessageList messages = low->DoValidate(ToolTable(), false);
    // Stops the test here if the list is empty, since front() needs an element. The text shows the
    // rounded value: 150 / 0.51 is 294.1.
    ASSERT_EQ(messages.size(), 1u);
    const wxString text = messages.front().text;
    EXPECT_NE(text.Find(L"Aktueller DPI-Wert: 294 x 294 DPI"), wxNOT_FOUND) << text;
}

TEST_F(GraphItemChecks, MaterialChecks)
{
    hvnGraphFile& file = AddFile(PanelTest::PagePdf(20, 20));
    Border& outline = *panel->GetBorder();
    // Each row expects at most one message, so the other conditions are kept satisfied: the rows
    // for 6 and 7 have the underprint on, which rules out 13. Being a help element lifts the
    // refusal of the material but not the demand for white.
    struct Case {
        const char* what;
        std::int32_t material;
        bool customer, underprint, help;
        Numbers expected;
    } const cases[] = {
        {"printable, underprinted", 1, false, true, false, {}},
        {"colour that wants white underprint", 1, false, false, false, {13}},
        {"also for help elements", 1, false, false, true, {13}},
        {"customer's material", 1, true, true, false, {7}},
        {"material that takes no print", 2, false, true, false, {6}},
        {"help elements are not refused", 2, false, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outline.SetMaterial(c.material);
        outline.SetCustomerMat(c.customer);
        outline.SetPrintUPWhite(c.underprint);
        const auto g = Graphic(&file);
        // The first argument picks the bits to change and the second gives their new state, so 0
        // clears the flag.
        g->SetFlags(ElementFlags::HelpElement, c.help ? ElementFlags::HelpElement : 0);
        EXPECT_EQ(Messages(*g), c.expected);
    }

    // Without outline the panel is not asked.
    const auto alone = std::make_shared<Platte>(PanelTest::TestSettings());
    // The file still belongs to the fixture's panel, which outlives this graphic. The expected
    // empty list includes 13, although nothing here has switched an underprint on.
    GraphItem g(alone);
    g.SetGraphFile(&file);
    g.Update();
    EXPECT_EQ(Messages(g), Numbers{});
}

TEST_F(GraphItemChecks, DisplayFlags)
{
    Border& outline = *panel->GetBorder();
    GraphItem g(panel);
    // The first number is a set of bits. 0x2 is there even without an outline, the underprint adds
    // 0x4 to make 0x6, and flood white with white gives 0xE. A help element on the reverse side
    // gives 0x3 and sets the last number to 1.
    struct Case {
        bool up, flood, white, help, reverse;
        DisplayFlags expected;
    } const cases[] = {
        {true, false, false, false, false, {0x6, 0, 0}},
        {false, true, true, false, false, {0xE, 0, 0}},
        {false, false, false, true, true, {0x3, 0, 1}},
    };
    for (const Case& c : cases) {
        outline.SetPrintUPWhite(c.up);
        outline.SetPrintFloodWhite(c.flood);
        outline.SetPrintWhite(c.white);
        // One graphic serves all the cases, so each flag is cleared as well as set; otherwise it
        // would carry over into the next row.
        g.SetFlags(ElementFlags::HelpElement, c.help ? ElementFlags::HelpElement : 0);
        g.SetFlags(ElementFlags::ReverseSide, c.reverse ? ElementFlags::ReverseSide : 0);
        g.SetFlags(ElementFlags::MillAfterwards, ElementFlags::MillAfterwards); // never shown for a print
        EXPECT_EQ(g.GetDisplayFlags(), c.expected);
    }
    GraphItem loose(std::make_shared<Platte>(PanelTest::TestSettings()));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(loose.GetDisplayFlags(), (DisplayFlags{0x2, 0, 0}));
}

TEST_F(GraphItemChecks, DecorationPlacesTheCropWindowAtTheReferencePoint)
{
    hvnGraphFile& file = AddFile(PanelTest::PagePdf(100, 50));
    file.ContentHash = 0x1234;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(GraphItem(panel).GetDecoration()));
    // The crops leave 90 x 40 mm of the 100 x 50 mm page, and half scale makes that 45 x 20 mm.
    // The translation moves the reference point to the origin: for the centre, kind 2, by -22.5
    // and -10. A mirrored image runs to the left of its translation, so kind 3 needs +45 instead
    // of -45. Kind 10 is treated like kind 0.
    struct Case {
        std::int32_t kind;
        bool mirror;
        Halvorn::Point<double, 0u> translation;
    } const cases[] = {
        {0, false, {0, 0}},     {1, false, {0, -20}}, {2, false, {-22.5, -10}}, {3, false, {-45, 0}},
        {4, false, {-45, -20}}, {1, true, {0, -20}},  {3, true, {45, 0}},       {4, true, {45, -20}},
        {10, false, {0, 0}},    {0, true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.mirror ? " mirrored" : ""));
        const auto g = Graphic(&file);
        g->SetCropLeft(10000);
        g->SetCropRight(0);
        g->SetCropBottom(5000);
        g->SetCropTop(5000);
        g->SetScale(5000, 5000);
        g->SetRefPoint(c.kind);
        g->SetMirrored(c.mirror);
        g->Update();
        const ElementDecoration decoration = g->GetDecoration();
        // std::get would throw on another alternative, so the test stops here first.
        ASSERT_TRUE(std::holds_alternative<DecorationGraphic>(decoration));
        const DecorationGraphic& graphic = std::get<DecorationGraphic>(decoration);
        EXPECT_EQ(graphic.document, &file.Document);
        EXPECT_EQ(graphic.snapshot, &g->GetPageSnapshot());
        EXPECT_EQ(graphic.element, g.get());
        EXPECT_EQ(graphic.page, g->GetPage());
        EXPECT_EQ(graphic.size, Position(45000, 20000));
        EXPECT_EQ(graphic.contentHash, 0x1234u);
        ASSERT_TRUE(graphic.image.has_value());
        const Halvorn::PdfImage& image = *graphic.image;
        // The image takes page 1, as the snapshot holds the placement there; the number of the
        // page owned in the file is compared separately above.
        EXPECT_EQ(image.page, 1);
        // The placement is the crop window in millimetres of the unscaled page: 10 to 100 across
        // and 5 to 45 up.
        EXPECT_NEAR(image.placement.Left(), 10.0, 1e-6);
        EXPECT_NEAR(image.placement.Bottom(), 5.0, 1e-6);
        EXPECT_NEAR(image.placement.Right(), 100.0, 1e-6);
        EXPECT_NEAR(image.placement.Top(), 45.0, 1e-6);
        EXPECT_NEAR(image.transformation.Translation().x, c.translation.x, 1e-6);
        EXPECT_NEAR(image.transformation.Translation().y, c.translation.y, 1e-6);
        // The image covers the element's box.
        const Halvorn::Rect<double, 0u> box = image.BoundingBox();
        EXPECT_NEAR(box.Left(), g->GetPlacementOffset().x / 1000.0, 1e-3);
        EXPECT_NEAR(box.Bottom(), g->GetPlacementOffset().y / 1000.0, 1e-3);
        EXPECT_NEAR(box.Width(), 45.0, 1e-3);
        EXPECT_NEAR(box.Height(), 20.0, 1e-3);
    }
}

TEST_F(GraphItemChecks, BlankOnlyWhenThePlacedPageShowsNothing)
{
    std::filesystem::create_directories(output);
    const PdfBytes white = PanelTest::PagePdf(50, 50);
    const PdfBytes square = PanelTest::PagePdf(50, 50, {{20, 20, 10}});
    EXPECT_TRUE(PanelTest::CheckPdf(white, output, "white-page"));
    EXPECT_TRUE(PanelTest::CheckPdf(square, output, "black-square", true));
    hvnGraphFile& whiteFile = AddFile(white);
    hvnGraphFile& squareFile = AddFile(square);
    EXPECT_TRUE(Graphic(&whiteFile)->IsBlank());
    EXPECT_FALSE(Graphic(&squareFile)->IsBlank());

    // The placed page counts: the square cropped away leaves white.
    const auto cropped = Graphic(&squareFile);
    // The crop leaves the strip from 35 to 50 mm, and the square ends at 30 mm. Without the Update
    // that follows, the placed page would still have the old crop.
    cropped->SetCropLeft(35000);
    cropped->Update();
    EXPECT_TRUE(cropped->IsBlank());

    // Every ink prints, the light ones with a full channel too.
    const struct {
        const char* name;
        PanelTest::Ink ink;
    } inks[] = {{"cyan", {0, 1, 1}}, {"magenta", {1, 0, 1}}, {"yellow", {1, 1, 0}}, {"red", {1, 0, 0}}};
    for (const auto& c : inks) {
        SCOPED_TRACE(c.name);
        hvnGraphFile& file = AddFile(PanelTest::PagePdf(50, 50, {{20, 20, 10}}, nullptr, c.ink));
        EXPECT_FALSE(Graphic(&file)->IsBlank());
    }

    // Without an Update there is no page to look at. The graphic then counts as printing, even
    // though its file is white.
    GraphItem unplaced(panel);
    unplaced.SetGraphFile(&whiteFile);
    EXPECT_EQ(unplaced.GetPage(), 0);
    EXPECT_FALSE(unplaced.IsBlank());
}

// The copy repeats the placement of the asked page under page 1 and still keeps it under its own
// number. The width follows the scale: 100 mm x 2 gives 200.
TEST(PdfDocumentCopy, CopyForKeyNeedsAPlacement)
{
    Halvorn::PdfDocument document;
    document.PageSize = {100, 50};
    Halvorn::PdfPlacement placement;
    placement.ScaleX = 2.0;
    document.SetPlacement(3, placement);
    const Halvorn::PdfDocument copy = Halvorn::PdfDocument::CopyForKey(document, 3);
    EXPECT_EQ(copy.Placements.at(1).ScaleX, 2.0);
    EXPECT_NEAR(copy.PlacedSizes.at(1).x, 200.0, 1e-6);
    EXPECT_EQ(copy.Placements.count(3), 1u);
    try {
        Halvorn::PdfDocument::CopyForKey(document, 7);
        // Reached when the call returns normally, which would mean that the missing placement went
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Halvorn::ValueError& error) {
        EXPECT_EQ(error.Message(), L"No placement for target page 7");
    }
}
