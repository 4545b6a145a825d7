/*
 * Drives DxfImportModel from small drawings written in code and compares what the import makes of
 * them. Most tests take one path: DXF text goes to a scratch file, LoadFile fills the model's
 * layers, and RecogniseShapes or Run turns these into contours, recognised shapes, a containment
 * tree and a list of problems. Two tests enter further along, handing contours to ClassifyContours
 * or filling the tree by hand. Options are plain fields read when recognition runs, so a test may
 * change them after loading and run again.
 */
#include "DxfText.h"
#include "ImportFixtures.h"
#include "TestSettings.h"

#include "Import/DxfImportModel.h"

#include <gtest/gtest.h>

using namespace Halvorn;
using ImportTest::DxfText;

namespace {

using P = Point<double, 0u>;

// GoogleTest builds a new fixture for each test, so options, layers and problems never carry over
// from one test to the next. Within a test the one model is kept, and repeated loads and runs act
// on what is already there.
struct RecognitionFixture : testing::Test {
    // A model with default options that has loaded the drawing.
    DxfImportModel& Loaded(const DxfText& drawing, const std::string& name = "drawing.dxf")
    {
        model.LoadFile(scratch.Write(name, drawing.Text()));
        return model;
    }

    // Declared before the model, so it is destroyed after it: members go in reverse order.
    TestSupport::Scratch scratch;
    DxfImportModel model{PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false};
};

// A circle r 5 at (15, 10) inside a 30 x 20 rectangle with 1 mm corner
// arcs, a bow-tie, an open line and a line of no length.
DxfText Panel()
{
    DxfText drawing;
    // The bow-tie's sides (40, 0)-(50, 10) and (50, 0)-(40, 10) cross at (45, 5). The lowest x and
    // y of the whole drawing are 0, so moving it to the origin changes no coordinate and the tests
    // can expect the numbers written here.
    drawing.Circle(15, 10, 5)
        .Polyline(ImportTest::RoundedRectangle(0, 0, 30, 20, 1), true)
        .Polyline({{40, 0}, {50, 10}, {50, 0}, {40, 10}}, true)
        .Line(60, 0, 70, 5)
        .Line(80, 0, 80, 0);
    return drawing;
}

TEST_F(RecognitionFixture, DrawingBecomesAShapeTree)
{
    Loaded(Panel()).RecogniseShapes();
    EXPECT_TRUE(model.Options.DrawingUnitFromFile);
    // The rectangle and the circle; the bow-tie is closed too but is kept apart in
    // SelfIntersectingPaths.
    ASSERT_EQ(model.ClosedContours.size(), 2u);
    ASSERT_EQ(model.RecognisedShapes.size(), 2u);

    const ShapeTree::Node* root = model.Shapes.Root();
    ASSERT_EQ(root->children.size(), 1u);
    const ShapeTree::Node* outline = root->children[0];
    ASSERT_EQ(outline->value.shape.Index(), RoundedRectShapeIndex);
    const auto& rect = outline->value.shape.Get<BasicShape2D<RoundedRect>>();
    EXPECT_NEAR(rect.Width(), 30, 1e-6);
    EXPECT_NEAR(rect.Height(), 20, 1e-6);
    EXPECT_NEAR(rect.radius, 1, 1e-6);
    ASSERT_EQ(outline->children.size(), 1u);
    const auto& circle = outline->children[0]->value.shape.Get<BasicShape2D<Circle>>();
    EXPECT_NEAR(circle.Center().x, 15, 1e-6);
    EXPECT_NEAR(circle.Radius(), 5, 1e-6);

    // The bow-tie is the one problem; the open line stays open and the line
    // of no length is gone.
    ASSERT_EQ(model.Problems.size(), 1u);
    // The index is asserted first, because std::get throws if the variant holds another kind of
    // problem.
    ASSERT_EQ(model.Problems[0].index(), 1u);
    const auto& crossing = std::get<SelfIntersectionError>(model.Problems[0]);
    EXPECT_EQ(crossing.Message(), wxString::FromUTF8("Fehler: Geschlossener Pfad mit Selbstüberschneidung."));
    ASSERT_EQ(model.SelfIntersectingPaths.size(), 1u);
    EXPECT_EQ(model.SelfIntersectingPaths[0].BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod).Left(), 40);
    ASSERT_EQ(model.OpenPaths.size(), 1u);
    EXPECT_EQ(model.OpenPaths[0].Start(), P(60, 0));
    EXPECT_EQ(model.OpenHelpPaths.size(), 1u);

    // The outline with its hole as a composite.
    const CompositeResult composites = model.BuildCompositeShapes({model.Shapes.Root()->children[0]});
    // The circle is not passed in: it is found as the child of the outline's node and becomes the
    // composite's one inner contour.
    ASSERT_EQ(composites.shapes.size(), 1u);
    ASSERT_EQ(composites.shapes[0].Index(), CompositeShapeIndex);
    EXPECT_EQ(composites.shapes[0].Get<CompositeShape2D>().Inner().size(), 1u);

    // A second run replaces everything of the first.
    model.RecogniseShapes();
    EXPECT_EQ(model.Problems.size(), 1u);
    EXPECT_EQ(model.Shapes.Root()->children.size(), 1u);
}

TEST_F(RecognitionFixture, GapsCloseOnlyWhenAsked)
{
    // A square of four lines with a gap of 0.05 mm at one corner.
    DxfText drawing;
    // The last line ends at (0, 0.05), the first starts at (0, 0); the other three corners meet
    // exactly.
    drawing.Line(0, 0, 10, 0).Line(10, 0, 10, 10).Line(10, 10, 0, 10).Line(0, 10, 0, 0.05);
    for (const bool close : {true, false}) {
        // Set before loading, so this also relies on LoadFile leaving the option alone. The
        // closing pass comes first: the second must drop its contour to arrive at 0.
        model.Options.CloseGaps = close;
        Loaded(drawing).RecogniseShapes();
        EXPECT_EQ(model.ClosedContours.size(), close ? 1u : 0u) << close;
        EXPECT_EQ(model.OpenPaths.empty(), close) << close;
    }
}

TEST_F(RecognitionFixture, LinesAndArcsJoinIntoOneFreeContour)
{
    // A slot of two lines and two half circles, drawn in no particular order.
    DxfText drawing;
    // The left arc runs from (0, 10) through (-5, 5) to (0, 0), the right one from (20, 0) through
    // (25, 5) to (20, 10). The box is therefore -5 to 25 by 0 to 10, the 30 x 10 expected below.
    drawing.Line(0, 0, 20, 0).Arc(0, 5, 5, 90, 270).Line(20, 10, 0, 10).Arc(20, 5, 5, 270, 90);
    Loaded(drawing).RecogniseShapes();
    ASSERT_EQ(model.ClosedContours.size(), 1u);
    EXPECT_TRUE(model.OpenPaths.empty());
    ASSERT_EQ(model.RecognisedShapes.size(), 1u);
    EXPECT_EQ(model.RecognisedShapes[0].Index(), PathShapeIndex);
    const Rect<double, 0u> box = model.RecognisedShapes[0].Base().BoundingBox();
    EXPECT_NEAR(box.Width(), 30, 1e-6);
    EXPECT_NEAR(box.Height(), 10, 1e-6);
}

TEST_F(RecognitionFixture, ContourMatchingAnOpenArcGivesNoShape)
{
    // The start lies 5 from the centre (15, 10), and 3.0 radians is just short of a half turn, so
    // the end does not meet the start.
    Path arc({20, 10});
    arc.ArcAround(3.0, {15, 10});
    // Called directly, so that the open path reaches classification without a search for closed
    // contours before it.
    const std::vector<BasicShape2dVar> shapes =
        ClassifyContours(model, {arc, Path(Circle({50, 10}, {55, 10}, Direction::Positive))});
    // The arc yields a problem instead of a shape and does not stop the circle after it.
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].Index(), CircleShapeIndex);
    ASSERT_EQ(model.Problems.size(), 1u);
    ASSERT_EQ(model.Problems[0].index(), 2u);
    const auto& problem = std::get<ShapeTypeError>(model.Problems[0]);
    EXPECT_EQ(problem.Message(),
              wxString::FromUTF8("Unerwartetes Auftretem eines offenen Kreisbogens in geschlossener Kontur."));
    EXPECT_EQ(problem.shape.Get<BasicShape2dVar>().Index(), ArcShapeIndex);
}

TEST_F(RecognitionFixture, ScaleAndOriginApply)
{
    DxfText drawing;
    drawing.Circle(15, 10, 5);
    Loaded(drawing);
    model.Options.ScaleReal = 2;
    model.Options.MoveToOrigin = false;
    model.RecogniseShapes();
    ASSERT_EQ(model.ClosedContours.size(), 1u);
    Rect<double, 0u> box = model.ClosedContours[0].BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
    // Unscaled, the circle spans 10 to 20 in x and 5 to 15 in y. Doubled without a move, its left
    // is 2 * 10 = 20 and its top 2 * 15 = 30.
    EXPECT_NEAR(box.Left(), 20, 1e-6);
    EXPECT_NEAR(box.Top(), 30, 1e-6);

    model.Options.ScaleReal = 1;
    model.Options.MoveToOrigin = true;
    model.RecogniseShapes();
    box = model.ClosedContours[0].BoundingBoxWithOptions(FineLinearizeOptions, EqualAngleMethod);
    EXPECT_NEAR(box.Left(), 0, 1e-6);
    EXPECT_NEAR(box.Bottom(), 0, 1e-6);

    // The assignment itself checks nothing; the zero is refused when the next run uses it.
    model.Options.ScaleDrawing = 0;
    EXPECT_THROW(model.RecogniseShapes(), ValueError);
}

TEST_F(RecognitionFixture, UnitsFromTheFile)
{
    // Any unit the file names is the drawing's: a centimetre drawing is read
    // in centimetres, one in metres in metres.
    const struct {
        std::int32_t insunits;
        bool fromFile;
        // Centimetres and metres share the value 2, so only the factor, 10 or 1000, tells them
        // apart.
        std::int32_t unit;
        double millimetres; // per drawing unit, as the scale takes it
    } cases[] = {
        {4, true, 0, 1.0}, {1, true, 1, 25.4}, {5, true, 2, 10.0}, {6, true, 2, 1000.0}, {-1, false, 2, 1000.0}};
    // Each case starts from the unit the one before left.
    for (const auto& c : cases) {
        // The order of the cases matters: the last takes no unit from its file and must keep both
        // the 2 and the factor 1000 of the metre case before it.
        DxfText drawing(c.insunits);
        drawing.Line(0, 0, 1, 1);
        Loaded(drawing);
        EXPECT_EQ(model.Options.DrawingUnitFromFile, c.fromFile) << c.insunits;
        EXPECT_EQ(model.Options.DrawingUnit, c.unit) << c.insunits;
        EXPECT_DOUBLE_EQ(model.ComputeScale().Factor, c.millimetres) << c.insunits;
    }

    const DxfImportModel::LayerMap before = model.Layers;
    EXPECT_THROW(model.LoadFile(scratch.Write("drawing.txt", "")), IOError);
    EXPECT_THROW(model.LoadFile(wxString::FromUTF8((scratch.path() / "missing.dxf").string())), IOError);
    EXPECT_EQ(model.Layers.size(), before.size());
    // Still one line after five good loads and two failed ones: a load replaces the layer's
    // content, and a failed load leaves it as it was.
    EXPECT_EQ(model.Layers.at("Layer0").size(), 1u);
}

TEST_F(RecognitionFixture, OnlySelectedLayersTakePart)
{
    DxfText drawing;
    drawing.Circle(15, 10, 5);
    Loaded(drawing);
    // Added behind the loader's back, with a second copy of the circle that would show up as a
    // second shape if the layer took part.
    model.Layers["Other"] = model.Layers["Layer0"];
    model.RecogniseShapes();
    // at() throws on a missing key, so the layer must have an entry by now, and an unselected one.
    EXPECT_FALSE(model.LayerSelection.at("Other"));
    EXPECT_EQ(model.RecognisedShapes.size(), 1u);

    model.LayerSelection["Layer0"] = false;
    model.RecogniseShapes();
    EXPECT_TRUE(model.RecognisedShapes.empty());
    // The root alone, which stays even when nothing is recognised.
    EXPECT_EQ(model.Shapes.Size(), 1u);
}

TEST_F(RecognitionFixture, WithoutStandardFormsEveryContourIsAPath)
{
    DxfText drawing;
    drawing.Circle(15, 10, 5);
    model.Options.RecogniseStandardElements = false;
    Loaded(drawing).RecogniseShapes();
    ASSERT_EQ(model.RecognisedShapes.size(), 1u);
    EXPECT_EQ(model.RecognisedShapes[0].Index(), PathShapeIndex);
    EXPECT_EQ(model.RecognisedShapes[0].Base().Confidence(), 1.0);
}

TEST_F(RecognitionFixture, DuplicatedContoursAreRemoved)
{
    DxfText drawing;
    drawing.Polyline(ImportTest::RoundedRectangle(0, 0, 30, 20, 1), true)
        .Polyline(ImportTest::RoundedRectangle(0, 0, 30, 20, 1), true)
        .Circle(15, 10, 5)
        .Circle(15, 10, 5);
    Loaded(drawing).RecogniseShapes();
    // Duplicates are taken out of the tree only; this list still holds both rectangles and both
    // circles.
    EXPECT_EQ(model.RecognisedShapes.size(), 4u);
    const ShapeTree::Node* root = model.Shapes.Root();
    ASSERT_EQ(root->children.size(), 1u);
    // One circle is left under the remaining outline, whichever of the two outlines each circle
    // was first placed in.
    EXPECT_EQ(root->children[0]->children.size(), 1u);
    EXPECT_TRUE(model.Problems.empty());
}

TEST_F(RecognitionFixture, CrossingHolesLeaveTheComposite)
{
    ShapeTree& tree = model.Shapes;
    auto square = [](double left, double bottom, double size) {
        return ShapeContainer{BasicShape2D<Path>(Path(Rect<double, 0u>({left, bottom}, {left + size, bottom + size}))),
                              false};
    };
    // Later squares are also inserted at the root and sink into this outline, which contains them.
    // Crossing squares do not contain one another, so all five end up as its direct children.
    ShapeTree::Node* outline = tree.Insert(tree.Root(), square(0, 0, 100));
    tree.Insert(tree.Root(), square(10, 10, 20));
    tree.Insert(tree.Root(), square(20, 20, 20));
    tree.Insert(tree.Root(), square(35, 10, 20));
    tree.Insert(tree.Root(), square(70, 10, 10));
    tree.Insert(tree.Root(), square(82, 25, 10));
    ASSERT_EQ(outline->children.size(), 5u);

    const CompositeResult result = model.BuildCompositeShapes({outline});
    // The first and the second cross, the second and the third: one
    // problem per pair, the three holes out.
    EXPECT_EQ(model.Problems.size(), 2u);
    EXPECT_EQ(model.Problems[0].index(), 5u);
    // The second hole crosses two others but is listed once. The first spans x 10 to 30 and the
    // third 35 to 55, so these two do not meet.
    EXPECT_EQ(result.overlapping.size(), 3u);
    ASSERT_EQ(result.shapes.size(), 1u);
    // The squares at (70, 10) and (82, 25) cross nothing and stay.
    EXPECT_EQ(result.shapes[0].Get<CompositeShape2D>().Inner().size(), 2u);
}

TEST_F(RecognitionFixture, RunGoesThroughItsStates)
{
    Loaded(Panel());
    std::vector<wxString> states;
    // Only texts ending in three dots are taken as states; other progress messages are passed
    // over.
    model.Progress.ProgressSignal.connect([&](const wxString& text, int) {
        if (text.EndsWith("..."))
            states.push_back(text);
    });
    model.Run();
    EXPECT_EQ(states,
              (std::vector<wxString>{"Pfadvorverarbeitung...", "Suche geschlossene Konturen...",
                                     wxString::FromUTF8("Prüfe auf Selbstüberschneidungen..."), "Erkenne Formen...",
                                     "Sortiere Formen...", "Entferne Duplikate...", "Erzeuge Frontplatte...",
                                     "Erzeuge PLW-Elemente...", "Erzeuge Hilfselemente..."}));
}

TEST_F(RecognitionFixture, AbortStopsTheRun)
{
    Loaded(Panel());
    int announcements = 0;
    // The abort is requested from inside the first progress message, while Run is under way. Run
    // must notice it later and leave by exception, before any closed contour is stored.
    model.Progress.ProgressSignal.connect([&](const wxString&, int) {
        if (++announcements == 1)
            model.Progress.RequestAbort();
    });
    EXPECT_THROW(model.Run(), AbortError);
    EXPECT_TRUE(model.ClosedContours.empty());
}

} // namespace
