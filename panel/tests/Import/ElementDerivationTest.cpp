// The elements an import derives from the recognised shapes, in the three
// import modes, with their sizes, tools and help elements.
#include "CoastlineDrawing.h"
#include "DxfText.h"
#include "ImportFixtures.h"
#include "TestElement.h"
#include "TestSettings.h"
#include "ToolFolder.h"

#include "Import/ContourDrawingReading.h"
#include "Import/DxfImportModel.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Elements/RectHole.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementHelpers.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Platte.h"
#include "RecordedNotices.h"
#include "Surfaces/CompositeSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

using namespace Halvorn;
using namespace Halvorn::PWCore;
using ImportTest::DxfText;
using ImportTest::RoundedRectangle;
using P = Point<double, 0u>;

namespace {

const testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new PanelTest::ToolFolder);

std::vector<ImportTest::Vertex> Box(double x, double y, double w, double h)
{
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// The model after a run over the drawing, with the options changed.
struct Import {
    template <class Change>
    Import(const DxfText& drawing, Change change)
    {
        change(model.Options);
        model.LoadFile(scratch.Write("drawing.dxf", drawing.Text()));
        try {
            model.Run();
        } catch (const Goof& error) {
            ADD_FAILURE() << JoinTexts(error, "\n");
            throw;
        }
    }
    explicit Import(const DxfText& drawing) : Import(drawing, [](ImportOptions&) {}) {}

    std::vector<Element*> Elements() const
    {
        std::vector<Element*> list;
        for (Element* e = model.PreviewPanel->GetFirstElement(); e; e = e->GetNext())
            list.push_back(e);
        return list;
    }
    std::vector<Element*> OfType(std::uint32_t type) const
    {
        std::vector<Element*> list;
        for (Element* e : Elements())
            if (e->GetType() == type)
                list.push_back(e);
        return list;
    }
    // The number of element nodes per category.
    std::map<ElementCategory, int> Categories() const
    {
        std::map<ElementCategory, int> count;
        for (const ElementTree::Node& node : model.Elements.Nodes())
            if (node.value.kind == ElementNodeKind)
                ++count[node.value.category];
        return count;
    }

    TestSupport::Scratch scratch;
    DxfImportModel model{PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false};
};

TEST(ElementDerivation, SizesAreRoundedAndCornersHaveTheirMinimum)
try {
    DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
    ShapeTree panelTree;
    model.MakeBorder(*panelTree.Insert(
        panelTree.Root(), ShapeContainer{BasicShape2D<RoundedRect>(RoundedRect({0, 0}, {100, 100}, 0)), false}));
    auto* hole =
        static_cast<Hole*>(model.MakeHole(BasicShape2D<Circle>(Circle({5, 5}, {5.5005, 5}, Direction::Positive))));
    EXPECT_EQ(hole->GetDiameter(), 1001); // 2 x 0.5005 x 1000 is just below 1001: rounded, not cut
    EXPECT_EQ(hole->GetPosition(), (Element::Position(5000, 5000)));

    const struct {
        double right;
        double radius;
        std::int32_t width;
        std::int32_t cutOutCorner;
        std::int32_t outlineCorner;
    } cases[] = {
        {20.0049, 0.2, 10005, 500, 200},
        {30, 1.2346, 20000, 1235, 1235},
        {29.9999999, 1.2344, 20000, 1234, 1234},
    };
    for (const auto& c : cases) {
        const BasicShape2D<RoundedRect> rect(RoundedRect({10, 0}, {c.right, 8}, c.radius));
        auto* cutOut = static_cast<RectHole*>(model.MakeRectHole(rect));
        EXPECT_EQ(cutOut->GetWidth(), c.width) << c.right;
        EXPECT_EQ(cutOut->GetHeight(), 8000);
        EXPECT_EQ(cutOut->GetCornerR(), c.cutOutCorner) << c.radius;
        ShapeTree tree;
        ShapeTree::Node* node = tree.Insert(tree.Root(), ShapeContainer{rect, false});
        auto* outline = static_cast<Border*>(model.MakeBorder(*node));
        EXPECT_EQ(outline->GetWidth(), c.width);
        EXPECT_EQ(outline->GetCornerR(), c.outlineCorner) << c.radius;
        EXPECT_EQ(model.Origin, P(10, 0));
    }
} catch (const Goof& error) {
    ADD_FAILURE() << JoinTexts(error, "\n");
}

// A cut-out refused once is refused again, with the same text, wherever it
// lies; one that differs from it in its width, height or corner radius
// alone is judged on its own.
TEST(ElementDerivation, ARefusedCutOutsSizeIsRefusedAgainAndNoOther)
{
    DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
    const struct {
        double x, y, width, height, radius;
        bool refused;
    } cases[] = {
        {10, 5, 0.4, 8, 0, true},    // too narrow
        {40, 25, 0.4, 8, 0, true},   // the same elsewhere
        {10, 5, 12, 8, 0, false},    // wider only
        {10, 5, 12, 0.4, 0, true},   // too low
        {60, 15, 12, 8.5, 0, false}, // higher only
        {10, 5, 12, 8, 4.5, true},   // corners beyond the height
        {30, 35, 12, 8, 1.5, false}, // another radius only
        {70, 45, 12, 8, 4.5, true},  // the same elsewhere
    };
    std::map<std::tuple<double, double, double>, std::string> texts;
    for (const auto& c : cases) {
        const BasicShape2D<RoundedRect> rect(RoundedRect({c.x, c.y}, {c.x + c.width, c.y + c.height}, c.radius));
        std::string text;
        try {
            Element* cutOut = model.MakeRectHole(rect);
            EXPECT_EQ(cutOut->GetPosition(), (Element::Position(std::lround((c.x + c.width / 2) * 1000),
                                                                std::lround((c.y + c.height / 2) * 1000))));
        } catch (const ShapeSizeError& error) {
            text = error.Message().utf8_string();
            const Rect<double, 0u> box = error.shape.Base().BoundingBox();
            EXPECT_EQ(box.first, rect.BoundingBox().first) << c.x << " " << c.y;
            EXPECT_EQ(box.second, rect.BoundingBox().second) << c.x << " " << c.y;
        }
        EXPECT_EQ(!text.empty(), c.refused) << c.width << " x " << c.height << " r " << c.radius;
        const auto size = std::make_tuple(c.width, c.height, c.radius);
        if (c.refused && !texts.emplace(size, text).second)
            EXPECT_EQ(text, texts[size]) << c.width << " x " << c.height << " r " << c.radius;
    }
    EXPECT_NE(texts[std::make_tuple(0.4, 8.0, 0.0)], texts[std::make_tuple(12.0, 8.0, 4.5)]);
}

TEST(ElementDerivation, OutlineOnlyTakesTheLargestBox)
{
    DxfText drawing;
    drawing.Polyline(Box(0, 0, 10, 10), true).Polyline(Box(20, 0, 50, 30), true).Polyline(Box(80, 0, 20, 20), true);
    const Import run(drawing, [](ImportOptions& o) { o.ImportMode = 1; });
    const std::vector<Element*> elements = run.Elements();
    ASSERT_EQ(elements.size(), 1u);
    ASSERT_EQ(elements[0]->GetType(), 2u);
    const auto* outline = static_cast<Border*>(elements[0]);
    EXPECT_EQ(outline->GetWidth(), 50000);
    EXPECT_EQ(outline->GetHeight(), 30000);
    EXPECT_EQ(run.model.Origin, P(20, 0));
    // The outline sits directly below the root.
    ASSERT_EQ(run.model.Elements.Root()->children.size(), 1u);
    EXPECT_EQ(run.model.Elements.Root()->children[0]->value.element, outline);
}

TEST(ElementDerivation, WholePanelDerivesWhatLiesOnTheOutline)
{
    DxfText drawing;
    drawing
        .Polyline(Box(0, 0, 100, 60), true)                  // the outline
        .Circle(10, 10, 2)                                   // a hole
        .Polyline(Box(100, 20, 10, 10), true)                // a cut-out whose box touches the outline's
        .Polyline(Box(200, 0, 10, 10), true)                 // outside: not derived
        .Polyline(RoundedRectangle(40, 20, 20, 20, 2), true) // a pocket's outer
        .Circle(50, 30, 3)                                   // and its island
        .Polyline(RoundedRectangle(70, 20, 10, 10, 1), true) // a ring too narrow for a cutter
        .Circle(75, 25, 4.4)
        .Polyline(Box(10, 30, 20, 15), true) // two islands: a free contour with holes
        .Circle(15, 37, 2)
        .Circle(25, 37, 2)
        .Circle(90, 50, 0.2)  // a hole no tool drills
        .Line(5, 50, 20, 50); // an open line
    const Import run(drawing);
    const auto& model = run.model;
    ASSERT_EQ(run.OfType(2).size(), 1u);
    EXPECT_EQ(model.Origin, P(0, 0));

    const std::vector<Element*> holes = run.OfType(3);
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(static_cast<Hole*>(holes[0])->GetDiameter(), 4000);
    EXPECT_EQ(holes[0]->GetPosition(), (Element::Position(10000, 10000)));

    const std::vector<Element*> cutOuts = run.OfType(4);
    ASSERT_EQ(cutOuts.size(), 1u);
    EXPECT_EQ(cutOuts[0]->GetPosition(), (Element::Position(105000, 25000)));

    const std::vector<Element*> pockets = run.OfType(5);
    ASSERT_EQ(pockets.size(), 1u);
    const auto* pocket = static_cast<Plane*>(pockets[0]);
    EXPECT_EQ(pocket->GetPocketShape(), PlaneShape::CircleInRectangle);
    EXPECT_EQ(pocket->GetToolDiameter(), 3000);
    EXPECT_EQ(pocket->GetWidth(), 20000);
    EXPECT_EQ(pocket->GetCornerR(), 2000);
    EXPECT_EQ(pocket->GetInnerH(), 6000);

    // The two islands and the narrow ring are free contours with files of
    // their own.
    const std::vector<Element*> free = run.OfType(13);
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(
        Halvorn::CompositeSurface(static_cast<DXFContour*>(free[0])->GetFile()->Contours.at(0).at(0)).Holes().size(),
        2u);
    const auto* contour = static_cast<DXFContour*>(free[1]);
    ASSERT_NE(contour->GetFile(), nullptr);
    EXPECT_TRUE(contour->GetFile()->Name.EndsWith(".dxf")) << contour->GetFile()->Name;
    EXPECT_TRUE(contour->IsCavity());

    // The open line is a help element of category 7.
    for (const Element* help : run.OfType(8))
        EXPECT_NE(help->GetFlags() & ElementFlags::HelpElement, 0);
    EXPECT_EQ(run.Categories()[7], 1);

    // The hole too small to make is a problem and a help element of
    // category 10.
    ASSERT_EQ(model.Problems.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<ShapeSizeError>(model.Problems[0]));
    EXPECT_EQ(run.Categories()[10], 1);
    EXPECT_EQ(run.OfType(8).size(), 2u);
    EXPECT_EQ(run.Elements().size(), 8u);
}

TEST(ElementDerivation, InnerContoursOnlyKeepDrawingCoordinates)
{
    DxfText drawing;
    drawing.Circle(10, 10, 2).Circle(30, 20, 3);
    const Import run(drawing, [](ImportOptions& o) {
        o.ImportMode = 2;
        o.MoveToOrigin = false;
    });
    EXPECT_TRUE(run.OfType(2).empty());
    EXPECT_EQ(run.model.Origin, P(0, 0));
    const std::vector<Element*> holes = run.OfType(3);
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[0]->GetPosition(), (Element::Position(10000, 10000)));
    EXPECT_EQ(holes[1]->GetPosition(), (Element::Position(30000, 20000)));
}

TEST(ElementDerivation, CrossesAndOpenContours)
{
    DxfText drawing;
    drawing.Polyline(Box(0, 0, 100, 60), true).Line(40, 30, 50, 30).Line(45, 25, 45, 35).Line(5, 50, 20, 50);
    const struct {
        bool crosses;
        std::int32_t openContours;
        int open;
        int cross;
    } cases[] = {{false, 0, 3, 0}, {true, 0, 1, 1}, {true, 1, 0, 1}, {false, 1, 0, 0}};
    // Help elements show no hint about becoming help elements.
    const PanelTest::RecordedNotices notices;
    for (const auto& c : cases) {
        const Import run(drawing, [&](ImportOptions& o) {
            o.RecogniseCrosses = c.crosses;
            o.OpenContours = c.openContours;
        });
        EXPECT_TRUE(notices.hints.empty());
        EXPECT_FALSE(SuppressHints);
        std::map<ElementCategory, int> categories = run.Categories();
        EXPECT_EQ(categories[7], c.open) << c.crosses << " " << c.openContours;
        EXPECT_EQ(categories[11], c.cross) << c.crosses << " " << c.openContours;
        if (c.cross == 1) {
            for (const ElementTree::Node& node : run.model.Elements.Nodes())
                if (node.value.kind == ElementNodeKind && node.value.category == 11) {
                    const auto* help = static_cast<HPGLGravur*>(node.value.element);
                    ASSERT_NE(help->GetFile(), nullptr);
                    EXPECT_EQ(help->GetFile()->Pens.at(0)->Paths.size(), 2u); // both strokes
                }
        }
    }
}

// What lies on an engraving layer (the program's own export draws its
// engravings on "engraving" and a colour number) is never milled: the
// closed stroke of an "O" gives no cut-out, and the engravings are one help
// element, scaled as the rest; ignoring open contours leaves them out.
TEST(ElementDerivation, EngravingsAreNeverMilled)
{
    DxfText drawing;
    drawing.OnLayer("contour007").Polyline(Box(0, 0, 100, 60), true).Circle(70, 45, 3);
    drawing.OnLayer("engraving254")
        .Polyline({{31, 20}, {30, 21}, {30, 27}, {31, 28}, {33, 28}, {34, 27}, {34, 21}, {33, 20}}, true);
    drawing.OnLayer("ENGRAVING003").Line(40, 20, 44, 28);
    const struct {
        std::int32_t openContours;
        double scale;
        int engravings;
    } cases[] = {{0, 1.0, 1}, {0, 2.0, 1}, {1, 1.0, 0}};
    for (const auto& c : cases) {
        const Import run(drawing, [&](ImportOptions& o) {
            o.OpenContours = c.openContours;
            o.ScaleReal = c.scale;
        });
        std::map<ElementCategory, int> categories = run.Categories();
        EXPECT_EQ(categories[1], 1) << c.scale; // the circle's hole
        EXPECT_EQ(categories[5], 0) << c.scale; // no free contour of the letter
        EXPECT_EQ(categories[6], c.engravings) << c.scale;
        EXPECT_TRUE(run.model.Problems.empty());
        ASSERT_EQ(run.OfType(ElementTypeNumber::HPGLGravur).size(), static_cast<std::size_t>(c.engravings));
        if (c.engravings == 0)
            continue;
        const auto* help = static_cast<HPGLGravur*>(run.OfType(ElementTypeNumber::HPGLGravur).front());
        EXPECT_NE(help->GetFlags() & ElementFlags::HelpElement, 0);
        ASSERT_NE(help->GetFile(), nullptr);
        EXPECT_EQ(help->GetFile()->Pens.at(0)->Paths.size(), 2u);
        EXPECT_EQ(help->GetFile()->BoundsMin,
                  (Point<long, 3u>(std::lround(30000 * c.scale), std::lround(20000 * c.scale))));
        EXPECT_EQ(help->GetFile()->BoundsMax,
                  (Point<long, 3u>(std::lround(44000 * c.scale), std::lround(28000 * c.scale))));
    }
}

// Drawings sent in the wrong unit, or with a stray far entity: each shape
// reaching beyond the panel's range is refused, named in a problem with its
// size and place, before anything is linearised, and gives no element;
// what lies within the range is still taken in. Kept from fuzzing, with the import mode each was found in.
TEST(ElementDerivation, ShapesBeyondThePanelsRangeAreRefusedAndNamed)
{
    const struct {
        const char* file;
        std::int32_t mode;
        std::vector<const char*> named; // the size and place each problem names
    } cases[] = {
        {"huge-circle.dxf", 2, {"6000000 mm × 6000000 mm ab (-3000000 mm, -3000000 mm)"}},
        {"huge-outline.dxf", 1, {"8000000 mm × 8000000 mm ab (-4000000 mm, -4000000 mm)"}},
        {"huge-cutout.dxf",
         0,
         {"8000000 mm × 8000000 mm ab (-4000000 mm, -4000000 mm)", "3000000 mm × 10 mm ab (0 mm, 0 mm)"}},
        {"huge-round-cutout.dxf", 2, {"2999988 mm × 30 mm ab (12 mm, 10 mm)"}},
        {"far-contour-point.dxf", 0, {"5142221 mm × 5 mm ab (0 mm, 0 mm)"}},
        {"far-line.dxf", 0, {"3.11e+16 mm × 0 mm ab (0 mm, 0 mm)"}},
        // A bulged corner 10^300 mm away, whose arc would be sampled into
        // billions of points.
        {"far-arc.dxf", 1, {"1.1e+301 mm × 2.28e+300 mm ab (0 mm, -2.28e+300 mm)"}},
    };
    for (const auto& c : cases) {
        DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
        model.Options.ImportMode = c.mode;
        model.Options.MoveToOrigin = false;
        model.LoadFile(wxString::FromUTF8(PW_TEST_DATA_DIR "/") + c.file);
        model.Run();
        std::vector<wxString> refused;
        for (const ImportProblem& problem : model.Problems)
            if (std::holds_alternative<ShapeSizeError>(problem))
                refused.push_back(JoinTexts(ProblemError(problem), "\n"));
        std::vector<wxString> expected;
        for (const char* named : c.named)
            expected.push_back(wxString::FromUTF8("Fehler: Die Form ist zu groß für eine Frontplatte oder liegt zu "
                                                  "weit außerhalb: ") +
                               wxString::FromUTF8(named) +
                               wxString::FromUTF8(". Jeder Punkt einer Form muss innerhalb von 100000 mm um den "
                                                  "Nullpunkt liegen; die Form wird nicht übernommen."));
        EXPECT_EQ(refused, expected) << c.file << ": " << (refused.empty() ? std::string() : refused[0].utf8_string());
        // Nothing but help elements of the strokes within the range.
        for (Element* e = model.PreviewPanel->GetFirstElement(); e; e = e->GetNext())
            EXPECT_EQ(e->GetType(), ElementTypeNumber::HPGLGravur) << c.file;
    }
}

// Near the edge of the range a shape is still taken in, and a far shape
// beside others leaves them their elements; the range holds on each side of
// each axis on its own: per case a circle of radius 5 reaches 99995 mm
// towards that side (taken in), another 100008 mm (refused, named by its box
// of 10 x 10 mm), and neither reaches beyond on any other side.
TEST(ElementDerivation, ShapesWithinTheRangeStay)
{
    const struct {
        const char* side;
        P within, beyond; // centres
        const char* named;
    } cases[] = {
        {"+x", {99990, -70}, {100003, 30}, "10 mm × 10 mm ab (99998 mm, 25 mm)"},
        {"-x", {-99990, -70}, {-100003, 30}, "10 mm × 10 mm ab (-100008 mm, 25 mm)"},
        {"+y", {-70, 99990}, {30, 100003}, "10 mm × 10 mm ab (25 mm, 99998 mm)"},
        {"-y", {-70, -99990}, {30, -100003}, "10 mm × 10 mm ab (25 mm, -100008 mm)"},
    };
    for (const auto& c : cases) {
        DxfText drawing;
        drawing.Circle(20, 30, 4).Circle(c.within.x, c.within.y, 5).Circle(c.beyond.x, c.beyond.y, 5);
        Import run(drawing, [](ImportOptions& o) {
            o.ImportMode = 2;
            o.MoveToOrigin = false;
        });
        ASSERT_EQ(run.model.Problems.size(), 1u) << c.side;
        ASSERT_TRUE(std::holds_alternative<ShapeSizeError>(run.model.Problems[0])) << c.side;
        const wxString message = JoinTexts(ProblemError(run.model.Problems[0]), "\n");
        EXPECT_NE(message.Find(wxString::FromUTF8(c.named)), wxNOT_FOUND) << c.side << ": " << message.utf8_string();
        std::vector<std::int32_t> diameters;
        for (Element* e : run.OfType(ElementTypeNumber::Hole))
            diameters.push_back(static_cast<Hole*>(e)->GetDiameter());
        EXPECT_EQ(diameters, (std::vector<std::int32_t>{8000, 10000})) << c.side;
    }
}

// A map as it really comes (the drawing of bench_map_import): an outline of
// 10,000 short lines, jagged like a coastline, with 200 shapes inside, in
// inches. "Nur Plattenkontur" makes its outer chain the panel's outline,
// whose box is the drawing's, 17.3 x 10.8 in, milled without error #450.
TEST(ElementDerivation, AMapsOutlineOfTenThousandLinesBecomesTheOutline)
{
    const ImportTest::CoastlineDrawing map = ImportTest::MakeCoastlineDrawing(10000, 200);
    TestSupport::Scratch scratch;
    DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
    model.Options.ImportMode = 1;
    model.LoadFile(scratch.Write("map.dxf", map.text));
    EXPECT_EQ(model.Options.DrawingUnit, 1);
    model.Run();
    for (const ImportProblem& problem : model.Problems)
        ADD_FAILURE() << JoinTexts(ProblemError(problem), "\n");
    Border* outline = model.PreviewPanel->GetBorder();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->GetBorderShape(), BorderShape::Contour);
    EXPECT_NEAR(outline->GetWidth(), 439420, 2);
    EXPECT_NEAR(outline->GetHeight(), 274320, 2);
    const std::vector<SurfaceUnion> blank = outline->GetSurfaces();
    ASSERT_EQ(blank.size(), 1u);
    const Rect<double, 0u> box = AsSurfaceBase(blank.front()).BoundingBox();
    EXPECT_NEAR(box.Width(), 439.42, 0.01);
    EXPECT_NEAR(box.Height(), 274.32, 0.01);
}

// A DXF contour element's file whose contour reaches beyond the range is
// refused as a whole, with the problem's message, never saved saturated.
TEST(ElementDerivation, ContourFileBeyondTheRangeIsRefused)
{
    hvnContour file(std::make_shared<const Halvorn::DxfContourDrawingReader>());
    const TestSupport::LogCapture log;
    try {
        file.Load(wxString::FromUTF8(PW_TEST_DATA_DIR "/far-contour-point.dxf"));
        ADD_FAILURE() << "loaded";
    } catch (const TLoadError& error) {
        EXPECT_EQ(error.GetCode(), LoadErrorBadData);
        EXPECT_TRUE(error.Message().StartsWith(
            wxString::FromUTF8("Fehler: Die Form ist zu groß für eine Frontplatte oder liegt zu weit außerhalb: "
                               "5142221 mm × 5 mm")))
            << error.Message();
    }
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(file.Contours.empty());
}

// Drawings of bulged polylines with mangled coordinates, kept from fuzzing
// (the import's modes of the finding: no outline, open contours left out,
// grouped): the preview's free contours are milled to an answer, the far
// paths refused, and the selection applied. How long each takes is the
// import benchmark's.
TEST(ElementDerivation, MangledBulgedDrawingsAreTakenIn)
{
    const struct {
        const char* file;
        std::size_t contours;
    } cases[] = {{"mangled-bulges-1.dxf", 2}, {"mangled-bulges-2.dxf", 2}, {"mangled-bulges-3.dxf", 1}};
    for (const auto& c : cases) {
        DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
        model.Options.ImportMode = 2;
        model.Options.OpenContours = 1;
        model.LoadFile(wxString::FromUTF8(PW_TEST_DATA_DIR "/") + c.file);
        model.Run();
        model.ApplySelection(true);
        std::size_t contours = 0;
        for (Element* e = model.PreviewPanel->GetFirstElement(); e; e = e->GetNext())
            contours += e->GetType() == ElementTypeNumber::DXFContour ? 1 : 0;
        EXPECT_EQ(contours, c.contours) << c.file;
        for (const ImportProblem& problem : model.Problems)
            EXPECT_TRUE(ProblemError(problem).Message().StartsWith("Fehler")) << c.file;
    }
}

// Comb outlines, kept from fuzzing (teeth 0.6 mm wide and 0.6 mm apart,
// 8 mm high on a back 3 mm deep, in the fuzzer's mode: the outline with its
// elements, open contours left out), whose lines nearly all overlap in y:
// the outline is milled (in seconds, where it took minutes or ended in
// error #450 twice), its blank the drawing's box, 480 or 960 x 11 mm, with
// no problem and nothing logged.
TEST(ElementDerivation, CombOutlinesAreMilled)
{
    const struct {
        const char* file;
        std::int32_t width; // micrometres
    } cases[] = {{"comb-400-teeth.dxf", 480000}, {"comb-800-teeth.dxf", 960000}};
    for (const auto& c : cases) {
        DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
        model.Options.ImportMode = 0;
        model.Options.OpenContours = 1;
        const TestSupport::LogCapture log;
        model.LoadFile(wxString::FromUTF8(PW_TEST_DATA_DIR "/") + c.file);
        model.Run();
        model.ApplySelection(false);
        for (const ImportProblem& problem : model.Problems)
            ADD_FAILURE() << c.file << ": " << JoinTexts(ProblemError(problem), "\n");
        EXPECT_TRUE(log.errors.empty()) << c.file;
        Border* outline = model.PreviewPanel->GetBorder();
        ASSERT_NE(outline, nullptr) << c.file;
        EXPECT_EQ(outline->GetBorderShape(), BorderShape::Contour) << c.file;
        EXPECT_EQ(outline->GetWidth(), c.width) << c.file;
        EXPECT_EQ(outline->GetHeight(), 11000) << c.file;
        const std::vector<SurfaceUnion> blank = outline->GetSurfaces();
        ASSERT_EQ(blank.size(), 1u) << c.file;
        const Rect<double, 0u> box = AsSurfaceBase(blank.front()).BoundingBox();
        EXPECT_NEAR(box.Width(), c.width / 1000.0, 0.01) << c.file;
        EXPECT_NEAR(box.Height(), 11.0, 0.01) << c.file;
    }
}

// 1,024 squares of 1 mm, 3 mm apart, made by inserts doubling one square
// over ten levels (kept from fuzzing, 1.5 KB), as inner contours only: too
// small for a cut-out, each comes in as a help element of its own, at its
// own place, with a file of its own, and each is told. (Each new one used to
// cost more than the last: 636 s for 4,096.)
TEST(ElementDerivation, ManySquaresFromDoublingInsertsEachComeIn)
{
    DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
    model.Options.ImportMode = 2;
    model.LoadFile(wxString::FromUTF8(PW_TEST_DATA_DIR "/squares-1024-by-insert-doubling.dxf"));
    model.Run();
    std::set<std::pair<long, long>> places;
    std::set<const void*> files;
    std::size_t helps = 0;
    for (Element* e = model.PreviewPanel->GetFirstElement(); e; e = e->GetNext()) {
        ASSERT_EQ(e->GetType(), ElementTypeNumber::HPGLGravur);
        const auto* help = static_cast<HPGLGravur*>(e);
        EXPECT_NE(help->GetFlags() & ElementFlags::HelpElement, 0);
        ++helps;
        places.insert({e->GetPosition().x, e->GetPosition().y});
        files.insert(help->GetFile());
    }
    EXPECT_EQ(helps, 1024u);
    EXPECT_EQ(places.size(), 1024u);
    EXPECT_EQ(places.begin()->first % 3000, 500); // the centres of the squares
    EXPECT_EQ(files.size(), 1024u);
    EXPECT_EQ(model.PreviewPanel->GetHPGLFiles().GetCount(), 1024);
    EXPECT_EQ(model.Problems.size(), 1024u);
}

TEST(ElementDerivation, UnknownImportModeIsABug)
{
    DxfText drawing;
    drawing.Polyline(Box(0, 0, 100, 60), true);
    TestSupport::Scratch scratch;
    DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
    model.LoadFile(scratch.Write("drawing.dxf", drawing.Text()));
    model.Options.ImportMode = 3;
    EXPECT_THROW(model.Run(), Bug);
}

} // namespace
