#include "DxfTestSupport.h"

#include "Curves/NurbsBasis.h"
#include "Dxf/CadFile.h"
#include "Dxf/DrawingExpansion.h"
#include "Dxf/DxfAdapter.h"
#include "Geometry/LinearizeOptions.h"
#include "Paths/PathQueries.h"
#include "Support/Goof.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <list>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

using DxfTest::Lines;
using DxfTest::TempFile;
using Halvorn::CadFile;
using Halvorn::Path;
using testing::ElementsAre;

namespace {

// The counts of what was left out, in the order of their fields.
std::vector<std::int32_t> Counts(const CadFile::LeftOut& leftOut)
{
    return {leftOut.paperSpace, leftOut.meshes, leftOut.tilted, leftOut.splinesAboveDegree,
            leftOut.splinesWithoutCurve};
}

// A number rounded to 1e-6, without a negative zero.
std::string R(double value)
{
    const double rounded = std::round(value * 1e6) / 1e6;
    return DxfTest::Num(rounded == 0.0 ? 0.0 : rounded);
}

std::string P(const Halvorn::Point<double, 0u>& p)
{
    return "(" + R(p.x) + "," + R(p.y) + ")";
}

// A path as text: its start point, then per segment "L" and its points, "A"
// with its end point and sweep in degrees, "E" for an elliptical arc with
// its radii and angles in degrees, "N" for a NURBS with its point count.
std::string Describe(const Path& path)
{
    std::string text = P(path.Start());
    for (const Path::Segment& segment : path.Segments()) {
        std::visit(
            [&text](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, Path::SeqPolyline>) {
                    text += " L";
                    for (const auto& p : s.points)
                        text += P(p);
                } else if constexpr (std::is_same_v<T, Path::SeqArc>) {
                    text += " A" + P(s.end) + " " + R(s.sweep * 180.0 / std::numbers::pi);
                } else if constexpr (std::is_same_v<T, Path::SeqEllipse>) {
                    text += " E" + P(s.centre) + " " + R(s.radius1) + " " + R(s.radius2) + " " +
                            R(s.startAngle * 180.0 / std::numbers::pi) + " " + R(s.endAngle * 180.0 / std::numbers::pi);
                } else if constexpr (std::is_same_v<T, Path::SeqNurbs>) {
                    text += " N" + std::to_string(s.controlPoints.size());
                } else {
                    text += " ?";
                }
            },
            segment);
    }
    return text;
}

std::vector<std::string> Describe(const std::list<Path>& paths)
{
    std::vector<std::string> texts;
    for (const Path& path : paths)
        texts.push_back(Describe(path));
    return texts;
}

std::string Fixture(const char* name)
{
    return std::string(PW_TEST_DATA_DIR) + "/" + name;
}

std::string Entities(std::initializer_list<const char*> lines)
{
    return Lines({"0", "SECTION", "2", "ENTITIES"}) + Lines(lines) + Lines({"0", "ENDSEC", "0", "EOF"});
}

// The paths of the entities, read through a temporary ".dxf" file.
std::vector<std::string> Shapes(std::initializer_list<const char*> entities)
{
    const TempFile file("shapes.dxf", Entities(entities));
    CadFile cad(file.Path());
    return Describe(cad.GetShapes());
}

// The message of the IOError that loading the file raises; empty when none.
std::string LoadError(const std::string& path)
{
    try {
        CadFile cad(path);
    } catch (const Halvorn::IOError& error) {
        return error.Message().ToStdString();
    }
    return {};
}

TEST(CadFile, UnitStateAndFactorFromTheHeader)
{
    struct Case {
        std::string header;
        bool line;
        std::int32_t state;
        double factor;
    } const cases[] = {
        {Lines({"9", "$INSUNITS", "70", "4", "9", "$MEASUREMENT", "70", "1"}), false, 1, 1.0},
        // $INSUNITS names the unit; $MEASUREMENT stands for it only without
        // one, in whatever order the header gives them.
        {Lines({"9", "$INSUNITS", "70", "4", "9", "$MEASUREMENT", "70", "0"}), false, 1, 1.0},
        {Lines({"9", "$MEASUREMENT", "70", "0", "9", "$INSUNITS", "70", "6"}), false, 1, 1000.0},
        {Lines({"9", "$MEASUREMENT", "70", "0"}), false, 1, 25.4},
        {Lines({"9", "$INSUNITS", "70", "0", "9", "$MEASUREMENT", "70", "0"}), false, 1, 25.4},
        {Lines({"9", "$insunits", "70", "1"}), true, 1, 25.4},
        // "Unitless" and values outside the table name no unit.
        {Lines({"9", "$INSUNITS", "70", "0"}), false, 0, 1.0},
        {Lines({"9", "$INSUNITS", "70", "21"}), true, 2, 1.0},
        {Lines({"9", "$INSUNITS", "70", "6"}), false, 1, 1000.0},
        {Lines({"9", "$MEASUREMENT", "70", "2"}), false, 0, 1.0},
        {Lines({"9", "$INSUNITS", "70", "4", "9", "$INSUNITS", "70", "5"}), false, 3, 1.0},
        {"", true, 2, 1.0},
        {"", false, 0, 1.0},
    };
    for (const Case& c : cases) {
        const std::string text = Lines({"0", "SECTION", "2", "HEADER"}) + c.header + Lines({"0", "ENDSEC"}) +
                                 Entities(c.line ? std::initializer_list<const char*>{"0", "LINE", "11", "1"}
                                                 : std::initializer_list<const char*>{});
        const TempFile file("units.dxf", text);
        CadFile cad(file.Path());
        EXPECT_EQ(cad.GetUnitState(), c.state) << c.header;
        EXPECT_EQ(cad.GetUnitFactor(), c.factor) << c.header;
        EXPECT_EQ(cad.GetShapes().size(), c.line ? 1u : 0u);
    }
}

// Each path keeps its entity's layer; what a block draws on layer "0"
// takes the layer of the innermost insert placing it that is not on layer
// "0", the rest keeps its own.
TEST(CadFile, PathsKeepTheirLayers)
{
    const std::string text =
        Lines({"0", "SECTION", "2",  "BLOCKS", "0",  "BLOCK", "8",  "0", "2",  "B", "10", "0",     "20", "0",
               "0", "LINE",    "8",  "0",      "10", "0",     "20", "0", "11", "1", "21", "0",     "0",  "LINE",
               "8", "holes",   "10", "0",      "20", "1",     "11", "1", "21", "1", "0",  "ENDBLK"}) +
        Lines({"0", "BLOCK",   "2", "ON0",    "0", "INSERT", "2", "B", "0", "ENDBLK", "0", "BLOCK",
               "2", "ONINNER", "0", "INSERT", "8", "inner",  "2", "B", "0", "ENDBLK", "0", "ENDSEC"}) +
        Entities({"0",  "LWPOLYLINE", "8",  "engraving007", "90", "3",       "70", "0",      "10", "0",
                  "20", "0",          "42", "0.5",          "10", "2",       "20", "0",      "10", "4",
                  "20", "1",          "0",  "INSERT",       "8",  "outline", "2",  "B",      "10", "5",
                  "20", "6",          "0",  "CIRCLE",       "10", "9",       "20", "9",      "40", "1",
                  "0",  "INSERT",     "8",  "nested",       "2",  "ON0",     "0",  "INSERT", "8",  "outer",
                  "2",  "ONINNER"});
    const TempFile file("layers.dxf", text);
    CadFile cad(file.Path());
    ASSERT_EQ(cad.GetShapes().size(), 10u);
    EXPECT_THAT(cad.GetShapeLayers(), ElementsAre("engraving007", "engraving007", "0", "0", "outline", "holes",
                                                  "nested", "holes", "inner", "holes"));
}

TEST(CadFile, UnitVariablesAfterGeometryAreIgnored)
{
    const std::string text =
        Lines({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK",     "2",  "X", "0", "ENDBLK", "0", "ENDSEC",
               "0", "SECTION", "2", "HEADER", "9", "$INSUNITS", "70", "1", "0", "ENDSEC", "0", "EOF"});
    const TempFile file("late.dxf", text);
    CadFile cad(file.Path());
    EXPECT_EQ(cad.GetUnitState(), 2);
    EXPECT_EQ(cad.GetUnitFactor(), 1.0);
}

TEST(CadFile, InchFileKeepsItsCoordinates)
{
    CadFile cad(Fixture("inch_line.Dxf"));
    EXPECT_EQ(cad.GetUnitState(), 1);
    EXPECT_EQ(cad.GetUnitFactor(), 25.4);
    EXPECT_THAT(Describe(cad.GetShapes()), ElementsAre("(0,0) L(1,1)"));
}

TEST(CadFile, ArcsCirclesAndEllipses)
{
    EXPECT_THAT(Shapes({"0", "ARC", "10", "1", "20", "2", "40", "1", "50", "350", "51", "10"}),
                ElementsAre("(" + R(1 + std::cos(350 * std::numbers::pi / 180)) + "," +
                            R(2 + std::sin(350 * std::numbers::pi / 180)) + ") A(" +
                            R(1 + std::cos(10 * std::numbers::pi / 180)) + "," +
                            R(2 + std::sin(10 * std::numbers::pi / 180)) + ") 20"));
    EXPECT_THAT(Shapes({"0", "CIRCLE", "10", "0", "20", "0", "40", "2"}),
                ElementsAre("(2,0) A(-2,0) 180", "(-2,0) A(2,0) 180"));
    // A circular ellipse: whole as two half circles, a part as one arc
    // through angle 0.
    EXPECT_THAT(Shapes({"0", "ELLIPSE", "11", "2", "21", "0", "40", "1.0E+00"}),
                ElementsAre("(2,0) A(-2,0) 180", "(-2,0) A(2,0) 180"));
    EXPECT_THAT(Shapes({"0", "ELLIPSE", "11", "0", "21", "1", "40", "1", "41", "-1.5707963267948966", "42", "0"}),
                ElementsAre("(1,0) A(0,1) 90"));
    EXPECT_THAT(Shapes({"0", "ELLIPSE", "10", "5", "20", "5", "11", "2", "21", "0", "40", "5.0E-01", "41",
                        "3.141592653589793", "42", "0"}),
                ElementsAre("(3,5) E(5,5) 2 1 -180 0"));
}

TEST(CadFile, PolylinesStraightOrSegmentBySegment)
{
    EXPECT_THAT(Shapes({"0", "LWPOLYLINE", "90", "4",  "70", "1",  "10", "0",  "20", "0",  "10",
                        "1", "20",         "0",  "10", "1",  "20", "1",  "10", "0",  "20", "1"}),
                ElementsAre("(0,0) L(1,0)(1,1)(0,1)(0,0)"));
    EXPECT_THAT(Shapes({"0",  "LWPOLYLINE", "90", "4", "70", "1", "10", "0", "20", "0", "42", "1",
                        "10", "1",          "20", "0", "10", "1", "20", "1", "10", "0", "20", "1"}),
                ElementsAre("(0,0) A(1,0) 180", "(1,0) L(1,1)", "(1,1) L(0,1)", "(0,1) L(0,0)"));
    // Closed with its last point on the first: no point is added.
    EXPECT_THAT(Shapes({"0", "LWPOLYLINE", "90", "3", "70", "1", "10", "0", "20", "0", "10", "1", "20", "0", "10",
                        "0.0000001", "20", "0"}),
                ElementsAre("(0,0) L(1,0)(0,0)"));
    EXPECT_THAT(Shapes({"0", "POLYLINE", "0", "VERTEX", "10", "3", "20", "4", "0", "SEQEND"}), ElementsAre("(3,4)"));
}

TEST(CadFile, SplinesBecomeNurbs)
{
    EXPECT_THAT(Shapes({"0",  "SPLINE", "71", "2", "72", "6", "73", "3", "40", "0", "40", "0", "40", "0", "40", "1",
                        "40", "1",      "40", "1", "10", "0", "20", "0", "10", "1", "20", "1", "10", "2", "20", "0"}),
                ElementsAre("(0,0) N3"));
}

// The NURBS of a path that holds one.
Halvorn::Nurbs FirstNurbs(const Path& path)
{
    for (const Path::Segment& segment : path.Segments())
        if (const auto* nurbs = std::get_if<Path::SeqNurbs>(&segment))
            return Halvorn::Nurbs(nurbs->controlPoints, nurbs->knots);
    ADD_FAILURE() << "no NURBS in " << Describe(path);
    return {};
}

// The 100 x 60 rectangle from (10, 20) with two splines given by their fit
// points as CAD programs write them: a wave through (20, 30), (45, 50), (70,
// 35) and (100, 45), leaving to the right and arriving upwards, and a
// closed one through the four points 8 from (60, 50) across and up; each
// runs through its points in their order. A spline that also has the
// control points of its curve is drawn by them.
TEST(CadFile, SplinesThroughFitPointsComeInWithTheirShape)
{
    const std::string text = Entities(
        {"0",  "LWPOLYLINE", "90", "4",      "70", "1",  "10", "10", "20", "20",     "10", "110",    "20", "20",
         "10", "110",        "20", "80",     "10", "10", "20", "80", "0",  "SPLINE", "70", "8",      "71", "3",
         "72", "0",          "73", "0",      "74", "4",  "12", "1",  "22", "0",      "13", "0",      "23", "1",
         "11", "20",         "21", "30",     "11", "45", "21", "50", "11", "70",     "21", "35",     "11", "100",
         "21", "45",         "0",  "SPLINE", "70", "9",  "74", "4",  "11", "68",     "21", "50",     "11", "60",
         "21", "58",         "11", "52",     "21", "50", "11", "60", "21", "42",     "0",  "SPLINE", "72", "6",
         "40", "0",          "40", "0",      "40", "0",  "40", "1",  "40", "1",      "40", "1",      "73", "3",
         "10", "0",          "20", "0",      "10", "1",  "20", "1",  "10", "2",      "20", "0",      "74", "2",
         "11", "5",          "21", "5",      "11", "9",  "21", "9"});
    const TempFile file("fit.dxf", text);
    CadFile cad(file.Path());
    ASSERT_THAT(Describe(cad.GetShapes()),
                ElementsAre("(10,20) L(110,20)(110,80)(10,80)(10,20)", "(20,30) N6", "(68,50) N7", "(0,0) N3"));
    EXPECT_EQ(Counts(cad.GetLeftOut()), Counts({}));
    const struct {
        std::vector<Halvorn::Point<double, 0u>> points;
        Halvorn::Point<double, 0u> start, end; // the directions at the ends
    } splines[] = {
        {{{20, 30}, {45, 50}, {70, 35}, {100, 45}}, {1, 0}, {0, 1}},
        {{{68, 50}, {60, 58}, {52, 50}, {60, 42}, {68, 50}}, {0, 1}, {0, 1}},
    };
    auto shape = std::next(cad.GetShapes().begin());
    for (const auto& spline : splines) {
        const Halvorn::Nurbs curve = FirstNurbs(*shape++);
        ASSERT_EQ(curve.ControlPoints().size(), spline.points.size() + 2);
        for (std::size_t i = 0; i < spline.points.size(); ++i)
            EXPECT_EQ(P(curve.PointAt(curve.Knots()[i + 3])), P(spline.points[i])) << i;
        const double start = curve.StartParameter(), end = curve.EndParameter();
        EXPECT_EQ(P(Halvorn::ActiveNurbsSegment(start, curve).DerivativeAt(start)), P(spline.start));
        EXPECT_EQ(P(Halvorn::ActiveNurbsSegment(end, curve).DerivativeAt(end)), P(spline.end));
    }
}

// A clamped spline of the degree as SPLINE lines: degree + 1 control points
// (3, 4), (4, 5), (5, 4) ..., degree + 1 knots 0 and as many 1; a hatch's
// spline edge of the same (group 72 announcing it).
std::string SplineOfDegree(int degree, bool hatchEdge = false)
{
    const std::string knots = std::to_string(2 * degree + 2), points = std::to_string(degree + 1);
    std::string text = hatchEdge
                           ? "72\n4\n94\n" + std::to_string(degree) + "\n95\n" + knots + "\n96\n" + points + "\n"
                           : "0\nSPLINE\n71\n" + std::to_string(degree) + "\n72\n" + knots + "\n73\n" + points + "\n";
    for (int i = 0; i < 2 * degree + 2; ++i)
        text += i <= degree ? "40\n0\n" : "40\n1\n";
    for (int i = 0; i <= degree; ++i)
        text += "10\n" + std::to_string(i + 3) + "\n20\n" + std::to_string(i % 2 + 4) + "\n";
    return text;
}

// The entity lines as the ENTITIES section of a drawing.
std::string InEntities(const std::string& entities)
{
    return Lines({"0", "SECTION", "2", "ENTITIES"}) + entities + Lines({"0", "ENDSEC", "0", "EOF"});
}

// Splines that cannot be drawn are left out and counted, for the import to
// tell: those above the degree limit (one evaluation of degree 2,000 takes
// millions of steps) and those that describe no curve. A spline at the
// limit comes in; a hatch's spline edge counts as a spline, its line edge
// comes in; a block's splines count once per copy (the one of a single fit
// point, written without counts of knots and control points, takes none of
// the spline's before it).
TEST(CadFile, SplinesThatCannotBeDrawnAreLeftOutAndCounted)
{
    const int limit = Halvorn::NurbsDegreeLimit;
    const std::string hatch =
        Lines({"0", "HATCH", "91", "1", "92", "1", "93", "2", "72", "1", "10", "0", "20", "0", "11", "5", "21", "0"}) +
        SplineOfDegree(limit + 1, true);
    const std::string block = Lines({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "S"}) +
                              SplineOfDegree(limit + 1) +
                              Lines({"0", "SPLINE", "74", "1", "11", "4", "21", "5", "0", "ENDBLK", "0", "ENDSEC"}) +
                              InEntities(Lines({"0", "INSERT", "2", "S", "70", "3", "44", "10"}));
    const struct Case {
        const char* name;
        std::string drawing;
        std::vector<std::string> shapes;
        std::int32_t aboveDegree, withoutCurve;
    } cases[] = {
        {"at the limit", InEntities(SplineOfDegree(limit)), {"(3,4) N" + std::to_string(limit + 1)}, 0, 0},
        {"above the limit", InEntities(SplineOfDegree(limit + 1)), {}, 1, 0},
        {"degree 2000", InEntities(SplineOfDegree(2000)), {}, 1, 0},
        {"control points without knots",
         InEntities(Lines({"0", "SPLINE", "73", "2", "10", "1", "20", "2", "10", "3", "20", "4"})),
         {},
         0,
         1},
        {"knots without a span",
         InEntities(Lines({"0",  "SPLINE", "72", "6", "40", "2", "40", "2", "40", "2", "40", "2", "40", "2", "40", "2",
                           "73", "3",      "10", "1", "20", "2", "10", "3", "20", "4", "10", "5", "20", "1"})),
         {},
         0,
         1},
        {"one fit point twice",
         InEntities(Lines({"0", "SPLINE", "74", "2", "11", "4", "21", "5", "11", "4", "21", "5"})),
         {},
         0,
         1},
        {"hatch spline edge", InEntities(hatch), {"(0,0) L(5,0)"}, 1, 0},
        {"a block's, three times", block, {}, 3, 3},
    };
    for (const Case& c : cases) {
        const TempFile file("splines.dxf", c.drawing);
        CadFile cad(file.Path());
        EXPECT_EQ(Describe(cad.GetShapes()), c.shapes) << c.name;
        EXPECT_EQ(cad.GetLeftOut().splinesAboveDegree, c.aboveDegree) << c.name;
        EXPECT_EQ(cad.GetLeftOut().splinesWithoutCurve, c.withoutCurve) << c.name;
    }
}

// A spline spends the expansion limit by the work it causes: its knots and
// its control points, each once per 16 steps of one evaluation of its degree
// p, (p + 1)^2: a cubic Bezier of 4 control points and 8 knots costs 14 with
// its path and start, one of degree 5 32, one of degree 25 1,172. A drawing
// of 853 of degree 25 is within the limit, one of 854 beyond it; counted
// without their degree, 854 would be 68,320.
TEST(CadFile, SplinesSpendTheLimitByTheWorkOfTheirDegree)
{
    const struct {
        int degree;
        std::uint64_t cost;
    } splines[] = {{3, 14}, {5, 32}, {25, 1172}};
    for (const auto& spline : splines) {
        const TempFile file("degree.dxf", InEntities(SplineOfDegree(spline.degree)));
        CadFile cad(file.Path());
        ASSERT_EQ(cad.GetShapes().size(), 1u);
        EXPECT_EQ(Halvorn::ExpansionCost(cad.GetShapes().front()), spline.cost) << spline.degree;
    }
    const auto drawing = [](int splines) {
        std::string entities;
        for (int i = 0; i < splines; ++i)
            entities += SplineOfDegree(Halvorn::NurbsDegreeLimit);
        return InEntities(entities);
    };
    const TempFile within("within.dxf", drawing(853));
    EXPECT_EQ(LoadError(within.Path()), "");
    const TempFile beyond("beyond.dxf", drawing(854));
    EXPECT_EQ(LoadError(beyond.Path()),
              "Dxf drawing holds more than " + std::to_string(Halvorn::DrawingExpansionLimit) + " entities and points");
}

TEST(CadFile, BlocksAreResolvedWithTheirPlacement)
{
    CadFile turned(Fixture("block_insert.dxf"));
    EXPECT_THAT(Describe(turned.GetShapes()), ElementsAre("(100,0) L(100,10)"));
    // Nested inserts: the block's own paths first, then each insert's.
    CadFile nested(Fixture("nested_blocks.dxf"));
    EXPECT_THAT(Describe(nested.GetShapes()),
                ElementsAre("(1,0) A(-1,0) 180", "(-1,0) A(1,0) 180", "(10,5) L(11,5)", "(20,5) L(21,5)"));
    // Blocks that insert each other are left out without an error.
    CadFile cyclic(Fixture("cyclic_blocks.dxf"));
    EXPECT_THAT(Describe(cyclic.GetShapes()), ElementsAre("(5,0) L(6,0)"));
}

// The block's 10 x 5 angle, scaled 2 in x and 3 in y, then turned by 90
// degrees about its base point, lies at the insertion point: 15 wide and 20
// high, repeated in 3 columns 50 apart along the turned x axis (up) and 2
// rows 40 apart along the turned y axis (to the left), the spacings not
// scaled: copies at x 100 and 60, y 50, 100 and 150, row by row.
TEST(CadFile, InsertScalesEachAxisThenTurnsAndRepeatsItsArray)
{
    CadFile cad(Fixture("array_insert.dxf"));
    EXPECT_THAT(Describe(cad.GetShapes()),
                ElementsAre("(100,50) L(100,70)(85,70)", "(100,100) L(100,120)(85,120)", "(100,150) L(100,170)(85,170)",
                            "(60,50) L(60,70)(45,70)", "(60,100) L(60,120)(45,120)", "(60,150) L(60,170)(45,170)"));
}

// Blocks B0 ... B<levels>, each inserting the one before twice (B0 holds a
// line), as BLOCKS section lines; the last one doubles 2^levels times.
std::string DoublingBlocks(int levels)
{
    std::string text =
        Lines({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B0", "0", "LINE", "11", "1", "0", "ENDBLK"});
    for (int i = 1; i <= levels; ++i) {
        const std::string name = "B" + std::to_string(i);
        const std::string inner = "B" + std::to_string(i - 1);
        text +=
            "0\nBLOCK\n2\n" + name + "\n0\nINSERT\n2\n" + inner + "\n0\nINSERT\n2\n" + inner + "\n10\n2\n0\nENDBLK\n";
    }
    return text;
}

// An open LWPOLYLINE of the vertices (i, i mod 2), as entity lines.
std::string Zigzag(std::size_t vertices)
{
    std::string text = "0\nLWPOLYLINE\n90\n" + std::to_string(vertices) + "\n70\n0\n";
    for (std::size_t i = 0; i < vertices; ++i)
        text += "10\n" + std::to_string(i) + "\n20\n" + std::to_string(i % 2) + "\n";
    return text;
}

// What a drawing expands to is counted before anything is copied: a path
// and each point it holds count one, each copy an insert places one. The
// drawing at the limit: a zigzag of n vertices in the model (n + 1) and a
// block's zigzag of 998 vertices (999) placed by an array of 37 x 27, 999
// copies of 1,000.
TEST(CadFile, ExpansionStopsAtItsLimitBeforeAnythingIsCopied)
{
    constexpr std::size_t copies = 37 * 27;
    const auto drawing = [](std::size_t modelVertices) {
        return Lines({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "P"}) + Zigzag(998) +
               Lines({"0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"}) + Zigzag(modelVertices) +
               Lines({"0", "INSERT", "2", "P", "70", "37", "71", "27", "44", "1000", "45", "3", "0", "ENDSEC", "0",
                      "EOF"});
    };
    const std::size_t atLimit = Halvorn::DrawingExpansionLimit - copies * 1000 - 1;
    const TempFile full("limit.dxf", drawing(atLimit));
    CadFile cad(full.Path());
    EXPECT_EQ(cad.GetShapes().size(), 1 + copies);
    EXPECT_EQ(cad.GetShapes().back().BoundingBox().Right(), 997 + 36 * 1000);

    const std::string refusal = "Dxf BlockResolving drawing expands beyond " +
                                std::to_string(Halvorn::DrawingExpansionLimit) + " entities and points";
    const TempFile over("over.dxf", drawing(atLimit + 1));
    EXPECT_EQ(LoadError(over.Path()), refusal);
    // Inserts doubling over 20 levels, 3.6 KB asking for five million:
    // refused, and the customer told the limit.
    EXPECT_EQ(LoadError(Fixture("insert_doubling_20_levels.dxf")), refusal);
    try {
        CadFile doubled(Fixture("insert_doubling_20_levels.dxf"));
    } catch (const Halvorn::IOError& error) {
        EXPECT_THAT(error.CustomerMessage().utf8_string(),
                    testing::HasSubstr(std::to_string(Halvorn::DrawingExpansionLimit)));
    }
}

// What the adapter makes of the drawing it is handed: the refusal's message
// and customer message (empty when none) and the paths the loader holds
// afterwards.
struct Resolved {
    std::string message;
    std::string customer;
    std::size_t paths = 0;
};

Resolved Resolve(const std::function<void(CadFile::DxfAdapter&)>& draw)
{
    const TempFile empty("empty.dxf", Entities({}));
    CadFile cad(empty.Path());
    CadFile::DxfAdapter adapter(cad);
    draw(adapter);
    Resolved resolved;
    try {
        adapter.ResolveBlocks();
    } catch (const Halvorn::IOError& error) {
        resolved.message = error.Message().ToStdString();
        resolved.customer = error.CustomerMessage().utf8_string();
    }
    resolved.paths = cad.GetShapes().size();
    EXPECT_EQ(cad.GetShapeLayers().size(), resolved.paths);
    return resolved;
}

// A polyline of so many vertices in the model, then, where asked, a block
// of one line placed by an array of columns x rows.
void Draw(CadFile::DxfAdapter& adapter, std::uint32_t vertices, std::int32_t columns, std::int32_t rows)
{
    adapter.addPolyline({});
    for (std::uint32_t i = 0; i < vertices; ++i)
        adapter.addVertex({static_cast<double>(i), static_cast<double>(i % 3), 0.0, 0.0});
    adapter.endEntity();
    if (columns == 0)
        return;
    adapter.addBlock({"L", 0, 0.0, 0.0, 0.0});
    adapter.addLine({0.0, 0.0, 0.0, 2.0, 1.0, 0.0});
    adapter.endBlock();
    DXFLib::DL_InsertData insert;
    insert.name = "L";
    insert.cols = columns;
    insert.rows = rows;
    insert.colSp = 3.0;
    insert.rowSp = 5.0;
    adapter.addInsert(insert);
}

// The refusal says what made the drawing too large, its own entities (with
// blocks or without) or the copies its blocks place, and comes before any
// path is made: a polyline of a million vertices is a million and one
// entities and points; one of ten with a line (3) copied 1,000 x 1,000
// times asks for four million, although one copy alone is far below the
// limit.
TEST(CadFile, ExpansionRefusalTellsWhatMadeTheDrawingTooLarge)
{
    const std::string limit = std::to_string(Halvorn::DrawingExpansionLimit);
    const std::string own = "Dxf drawing holds more than " + limit + " entities and points";
    const std::string copies = "Dxf BlockResolving drawing expands beyond " + limit + " entities and points";
    const std::string ownText = "Die Zeichnung ist zu groß: sie hat mehr als " + limit +
                                " Elemente und Punkte. Bitte zerlegen oder vereinfachen Sie die Zeichnung im "
                                "CAD-Programm.";
    const std::string copiesText = "Die Zeichnung ist zu groß: mit allen Kopien ihrer Blöcke ergäbe sie mehr als " +
                                   limit +
                                   " Elemente und Punkte. Bitte zerlegen oder vereinfachen Sie die Zeichnung im "
                                   "CAD-Programm.";
    const struct Case {
        std::uint32_t vertices;
        std::int32_t columns, rows;
        std::string message, customer;
    } cases[] = {
        {1000000, 0, 0, own, ownText},
        {1000000, 2, 1, own, ownText},
        {10, 1000, 1000, copies, copiesText},
    };
    for (const Case& c : cases) {
        const Resolved resolved =
            Resolve([&c](CadFile::DxfAdapter& adapter) { Draw(adapter, c.vertices, c.columns, c.rows); });
        EXPECT_EQ(resolved.message, c.message) << c.vertices << " " << c.columns;
        EXPECT_EQ(resolved.customer, c.customer) << c.vertices << " " << c.columns;
        EXPECT_EQ(resolved.paths, 0u) << c.vertices << " " << c.columns;
    }
    // Below the limit every copy comes in: the polyline and 6 lines.
    EXPECT_EQ(Resolve([](CadFile::DxfAdapter& adapter) { Draw(adapter, 10, 3, 2); }).paths, 7u);
}

// An array places a copy per column and row, and each copy carries what its
// block left out: a 3 x 2 array at (3, 1), 12 apart in x and 7 in y, of a
// block with a line from its base point 2 to the right and a circle in a
// tilted plane gives six lines, row by row, and six circles left out, as
// the import names them ("Objekte in einer zur Zeichenebene geneigten
// Ebene: 6").
TEST(CadFile, ArrayInsertPlacesAndCountsEveryCopy)
{
    const std::string text =
        Lines({"0",   "SECTION", "2",   "BLOCKS", "0",   "BLOCK", "2",  "T",      "10", "0",
               "20",  "0",       "0",   "CIRCLE", "10",  "1",     "20", "1",      "40", "1",
               "210", "1",       "220", "0",      "230", "0",     "0",  "LINE",   "10", "0",
               "20",  "0",       "11",  "2",      "21",  "0",     "0",  "ENDBLK", "0",  "ENDSEC"}) +
        Entities({"0", "INSERT", "2", "T", "10", "3", "20", "1", "70", "3", "71", "2", "44", "12", "45", "7"});
    const TempFile file("array.dxf", text);
    CadFile cad(file.Path());
    EXPECT_THAT(Describe(cad.GetShapes()), ElementsAre("(3,1) L(5,1)", "(15,1) L(17,1)", "(27,1) L(29,1)",
                                                       "(3,8) L(5,8)", "(15,8) L(17,8)", "(27,8) L(29,8)"));
    EXPECT_EQ(Counts(cad.GetLeftOut()), Counts({.tilted = 6}));
}

// Blocks that the model space never places are never expanded: 2^40 copies
// that nothing inserts, that only the paper space's own block inserts or
// that an insert drawn in paper space places leave the model's line alone.
TEST(CadFile, OnlyWhatTheModelPlacesIsExpanded)
{
    const std::string blocks = DoublingBlocks(40);
    const struct Case {
        std::string paperBlock;
        std::string entities;
        std::int32_t paperSpace;
    } cases[] = {
        {"", "", 0},
        {Lines({"0", "BLOCK", "2", "*Paper_Space", "0", "INSERT", "2", "B40", "0", "ENDBLK"}), "", 0},
        {"", Lines({"0", "INSERT", "67", "1", "2", "B40"}), 1},
    };
    for (const Case& c : cases) {
        const TempFile file("unused.dxf", blocks + c.paperBlock +
                                              Lines({"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "LINE", "10",
                                                     "5", "11", "6"}) +
                                              c.entities + Lines({"0", "ENDSEC", "0", "EOF"}));
        CadFile cad(file.Path());
        EXPECT_THAT(Describe(cad.GetShapes()), ElementsAre("(5,0) L(6,0)")) << c.paperBlock << c.entities;
        EXPECT_EQ(cad.GetLeftOut().paperSpace, c.paperSpace);
    }
}

// A chain of 4,000 blocks, each placing the one before it from below (a
// mirror), defined in the reverse of their use, is resolved block by block
// once: an even number of mirrors inside, the model's insert mirrors the
// line once more.
TEST(CadFile, ChainOfBlocksInReverseOrderIsResolvedOnce)
{
    std::string text = Lines(
        {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "C0", "0", "LINE", "11", "1", "21", "1", "0", "ENDBLK"});
    constexpr int length = 4000;
    for (int i = 1; i <= length; ++i)
        text += "0\nBLOCK\n2\nC" + std::to_string(i) + "\n0\nINSERT\n2\nC" + std::to_string(i - 1) +
                "\n230\n-1\n0\nENDBLK\n";
    text += Lines({"0", "ENDSEC"});
    const TempFile file("chain.dxf", text + Entities({"0", "INSERT", "2", "C4000", "10", "5", "20", "5", "230", "-1"}));
    CadFile cad(file.Path());
    EXPECT_THAT(Describe(cad.GetShapes()), ElementsAre("(-5,5) L(-6,6)"));
}

// Drawings as CAD programs write them, each for one way an entity is drawn,
// read for the box of all its paths ("(left,bottom)(right,top)"), their
// summed length and what was left out, worked out by hand:
//  - seen from below (extrusion (0, 0, -1)) an entity's plane has the x axis
//    -x and the y axis y (arbitrary-axis rule: world y cross (0, 0, -1));
//  - the arc around (10, 0) of radius 5 from 0 to 90 degrees: around
//    (-10, 0) from (-15, 0) to (-10, 5), a quarter circle of 5 pi / 2;
//  - the circle around (20, 7) of radius 3: around (-20, 7), 6 pi;
//  - the polyline's half circle from (2, 1) to (6, 1) dips to y -1 in its
//    plane (counter-clockwise from 180 degrees), so from (-2, 1) to (-6, 1)
//    through (-4, -1), then 3 up to (-6, 4): 2 pi + 3;
//  - the 2D polyline (3, 2), (9, 2), (9, 5): (-3, 2), (-9, 2), (-9, 5), 9;
//  - the angle (0, 0), (4, 0), (4, 1) from the base point, scaled 2 in x:
//    (0, 0), (8, 0), (8, 1), turned by 90 degrees: (0, 0), (0, 8), (-1, 8),
//    at (30, 10): (30, 10), (30, 18), (29, 18), mirrored: (-30, 10),
//    (-30, 18), (-29, 18), 8 + 1;
//  - the ellipse around (10, 4) with axis (6, 0) and ratio 0.5 from 0 to
//    pi / 2 turns about -z: its minor axis points to -y, from (16, 4) to
//    (10, 1), a quarter of its perimeter, 7.266336;
//  - the hatch's line from (3, 1) to (8, 1) and its arc around (5, 5) of
//    radius 2 from 0 to 90 degrees: from (-3, 1) to (-8, 1), around (-5, 5)
//    from (-7, 5) to (-5, 7): 5 + pi;
//  - a 3D polyline is in world coordinates whatever its extrusion: (1, 2) to
//    (4, 6), 5; a zero extrusion stands for (0, 0, 1);
//  - planes not parallel to the drawing are left out: what stays is the
//    circle around (4, 6) of radius 2 and the line from (1, 9) to (7, 9),
//    whose extrusion only gives the direction of its thickness: 4 pi + 6; a
//    block's tilted circle is left out once per insert;
//  - a mesh is left out, face records at the origin and all: the square
//    (2, 3)-(7, 8) stays, 20; the circle around (-5, 4) of radius 1, 2 pi;
//    a face record in a plain polyline is no point of it: (2, 3) to (5, 7);
//  - paper space is left out, the frame, the line and the insert of the
//    title block (its text was never taken): the panel (10, 20)-(110, 80)
//    with its hole of radius 5, 320 + 10 pi; the paper space's own block
//    is never inserted;
//  - a spline-fitted polyline draws its fitted vertices (1, 2), (4, 5),
//    (7, 5), (10, 2), not its frame's control points up to y 9: 3 + 6
//    sqrt 2; a frame without fitted vertices is drawn: (2, 1), (5, 4),
//    (9, 1), 3 sqrt 2 + 5.
TEST(CadFile, EntitiesComeInWhereTheDrawingShowsThem)
{
    const std::string down = Lines({"210", "0", "220", "0", "230", "-1"});
    const std::string blockWithTiltedCircle =
        Lines({"0",   "SECTION", "2",   "BLOCKS", "0",   "BLOCK", "2",  "T",      "10", "0",
               "20",  "0",       "0",   "CIRCLE", "10",  "1",     "20", "1",      "40", "1",
               "210", "1",       "220", "0",      "230", "0",     "0",  "LINE",   "10", "0",
               "20",  "0",       "11",  "2",      "21",  "0",     "0",  "ENDBLK", "0",  "ENDSEC"}) +
        Entities({"0", "INSERT", "2", "T", "10", "3", "20", "0", "0", "INSERT", "2", "T", "10", "7", "20", "0"});
    const struct Case {
        std::string file;    // a fixture
        std::string drawing; // or the text of a drawing
        std::size_t paths;
        std::string box;
        double length;
        CadFile::LeftOut leftOut;
    } cases[] = {
        {"ocs_arc_mirrored.dxf", "", 1, "(-15,0)(-10,5)", 5 * std::numbers::pi / 2, {}},
        {"ocs_circle_mirrored.dxf", "", 2, "(-23,4)(-17,10)", 6 * std::numbers::pi, {}},
        {"ocs_lwpolyline_mirrored.dxf", "", 2, "(-6,-1)(-2,4)", 2 * std::numbers::pi + 3, {}},
        {"ocs_polyline2d_mirrored.dxf", "", 1, "(-9,2)(-3,5)", 9, {}},
        {"ocs_insert_mirrored.dxf", "", 1, "(-30,10)(-29,18)", 9, {}},
        {"",
         Entities({"0",   "ELLIPSE", "10",  "10",  "20",  "4", "11", "6",
                   "21",  "0",       "40",  "0.5", "41",  "0", "42", "1.5707963267948966",
                   "210", "0",       "220", "0",   "230", "-1"}),
         1,
         "(10,1)(16,4)",
         7.2663361654,
         {}},
        {"",
         Entities({"0",  "HATCH", "2",  "SOLID", "70", "1", "210", "0", "220", "0", "230", "-1", "91", "1",
                   "92", "1",     "93", "2",     "72", "1", "10",  "3", "20",  "1", "11",  "8",  "21", "1",
                   "72", "2",     "10", "5",     "20", "5", "40",  "2", "50",  "0", "51",  "90", "73", "1"}),
         2,
         "(-8,1)(-3,7)",
         5 + std::numbers::pi,
         {}},
        {"",
         Entities({"0", "POLYLINE", "70", "8",  "210", "0", "220",    "0",  "230", "-1", "0", "VERTEX", "10",
                   "1", "20",       "2",  "30", "3",   "0", "VERTEX", "10", "4",   "20", "6", "0",      "SEQEND"}),
         1,
         "(1,2)(4,6)",
         5,
         {}},
        {"",
         Entities({"0", "CIRCLE", "10", "4", "20", "6", "40", "2", "210", "0", "220", "0", "230", "0"}),
         2,
         "(2,4)(6,8)",
         4 * std::numbers::pi,
         {}},
        {"ocs_tilted.dxf", "", 3, "(1,4)(7,9)", 4 * std::numbers::pi + 6, {0, 0, 2}},
        {"", blockWithTiltedCircle, 2, "(3,0)(9,0)", 4, {0, 0, 2}},
        {"polyface_beside_square.dxf", "", 1, "(2,3)(7,8)", 20, {0, 1, 0}},
        {"polygon_mesh.dxf", "", 2, "(-6,3)(-4,5)", 2 * std::numbers::pi, {0, 1, 0}},
        {"",
         Entities({"0",  "POLYLINE", "0", "VERTEX", "10", "2", "20", "3", "0", "VERTEX",
                   "70", "128",      "0", "VERTEX", "10", "5", "20", "7", "0", "SEQEND"}),
         1,
         "(2,3)(5,7)",
         5,
         {}},
        {"paper_space_title_block.dxf", "", 3, "(10,20)(110,80)", 320 + 10 * std::numbers::pi, {3, 0, 0}},
        {"",
         Entities({"0",  "POLYLINE", "70", "4",  "0",  "VERTEX", "10", "1",  "20", "2",      "70", "8",
                   "0",  "VERTEX",   "10", "4",  "20", "5",      "70", "8",  "0",  "VERTEX", "10", "7",
                   "20", "5",        "70", "8",  "0",  "VERTEX", "10", "10", "20", "2",      "70", "8",
                   "0",  "VERTEX",   "10", "1",  "20", "2",      "70", "16", "0",  "VERTEX", "10", "3",
                   "20", "9",        "70", "16", "0",  "VERTEX", "10", "8",  "20", "9",      "70", "16",
                   "0",  "VERTEX",   "10", "10", "20", "2",      "70", "16", "0",  "SEQEND"}),
         1,
         "(1,2)(10,5)",
         3 + 6 * std::numbers::sqrt2,
         {}},
        {"",
         Entities({"0",  "POLYLINE", "70", "4",      "0",  "VERTEX", "10", "2",  "20", "1",
                   "70", "16",       "0",  "VERTEX", "10", "5",      "20", "4",  "70", "16",
                   "0",  "VERTEX",   "10", "9",      "20", "1",      "70", "16", "0",  "SEQEND"}),
         1,
         "(2,1)(9,4)",
         3 * std::numbers::sqrt2 + 5,
         {}},
    };
    for (const Case& c : cases) {
        const std::string name = c.file.empty() ? c.drawing.substr(0, 40) : c.file;
        const TempFile written("drawing.dxf", c.drawing);
        CadFile cad(c.file.empty() ? written.Path() : Fixture(c.file.c_str()));
        const std::list<Path>& shapes = cad.GetShapes();
        ASSERT_EQ(shapes.size(), c.paths) << name;
        Halvorn::Rect<double, 0u> box = shapes.front().BoundingBox();
        double length = 0.0;
        for (const Path& path : shapes) {
            const Halvorn::Rect<double, 0u> own = path.BoundingBox();
            box = Halvorn::Rect<double, 0u>({std::min(box.Left(), own.Left()), std::min(box.Bottom(), own.Bottom())},
                                            {std::max(box.Right(), own.Right()), std::max(box.Top(), own.Top())});
            length += path.Length();
        }
        EXPECT_EQ(P({box.Left(), box.Bottom()}) + P({box.Right(), box.Top()}), c.box) << name;
        EXPECT_NEAR(length, c.length, 1e-6) << name;
        const CadFile::LeftOut& leftOut = cad.GetLeftOut();
        EXPECT_EQ(std::vector<std::int32_t>({leftOut.paperSpace, leftOut.meshes, leftOut.tilted}),
                  std::vector<std::int32_t>({c.leftOut.paperSpace, c.leftOut.meshes, c.leftOut.tilted}))
            << name;
    }
    // The mirrored arc runs from 180 to 90 degrees in the drawing, clockwise.
    EXPECT_THAT(Describe(CadFile(Fixture("ocs_arc_mirrored.dxf")).GetShapes()), ElementsAre("(-15,0) A(-10,5) -90"));
}

TEST(CadFile, HatchEdgesFollowTheirDirection)
{
    // The file's clockwise arc from 0 to 90 degrees measures them clockwise:
    // it runs from (1, 0) down to (0, -1).
    // Nothing of the reading goes to the standard output.
    testing::internal::CaptureStdout();
    CadFile cad(Fixture("hatch_arc_edges.dxf"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_THAT(Describe(cad.GetShapes()), ElementsAre("(0,1) L(0,0)", "(1,0) A(0,-1) -90", "(0,0) A(2,0) 180"));
    // A flat elliptic edge (ratio 0) has no angles at its centre: they stand
    // for its parameters, and it runs along its axis.
    const std::vector<std::string> flat =
        Shapes({"0", "HATCH", "91", "1",  "92", "1",  "93", "1",  "72", "3",  "10", "0",  "20",
                "0", "11",    "10", "21", "0",  "40", "0",  "50", "0",  "51", "90", "73", "1"});
    EXPECT_THAT(flat, ElementsAre("(10,0) E(0,0) 10 0 0 90"));
}

// Drawings written by the distribution's DXF library as a CAD program
// writes them (WriteCadDrawings.py), read for the box of all their paths,
// their summed length and their count, worked out by hand:
//  - the 10 x 10 square drawn clockwise whose right side is an arc around
//    (10, 5) of radius 5 from (10, 10) through (15, 5) to (10, 0), clockwise:
//    three sides of 10 and a half circle, 30 + 5 pi;
//  - the ellipse around the origin with the axis (10, 0) and ratio 0.5 from
//    0 to 45 degrees: from (10, 0) to the point at 45 degrees, (sqrt 20,
//    sqrt 20) (its parameter atan 2), with the lines from the origin to
//    both ends: 10 + sqrt 40 + 7.596302 (the arc's length by the trapezoid
//    rule of 200,000 steps), the same drawn the other way round, clockwise
//    (read counter-clockwise it would dip below y 0 instead);
//  - the whole ellipse around (30, 20) with the axis (0, 8) and ratio 0.25:
//    8 up and down, 2 to either side, 34.313687 round;
//  - the quadratic spline of the control points (0, 0), (10, 10), (20, 0):
//    the parabola y = x (20 - x) / 20 of height 5 and length 10 (sqrt 2 +
//    asinh 1), closed by the line back, 20;
//  - one arc edge around (5, 5) of radius 3 from 0 to 360 degrees: a circle
//    of two halves, 6 pi;
//  - the circle of radius 1 around the base point of a block, inserted at
//    (10, 20), scaled by 2, turned by 90 degrees, in 3 columns 5 apart
//    (along the turned x axis: up) and 2 rows 8 apart (to the left):
//    circles of radius 2 around x 10 and 2, y 20, 25 and 30, each two
//    halves, 24 pi;
//  - the same insert not turned but seen from below (extrusion (0, 0, -1)):
//    at (-10, 20), its columns running to -x: around x -10, -15 and -20, y
//    20 and 28;
//  - splines through fit points every 15 degrees on the circle of radius
//    10 around (20, 30): the quarter from 0 to 90 degrees with the circle's
//    tangents at its ends, 5 pi, and the whole circle, closed, 20 pi.
class CadDrawings : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::filesystem::temp_directory_path() / ("pw_dxf_" + std::to_string(::getpid()) + "_cad");
        std::filesystem::create_directories(folder_);
        // Debian's own interpreter, which python3-ezdxf is installed for.
        const std::string command =
            "/usr/bin/python3 '" PW_SOURCE_DIR "/Mirel/tests/Dxf/WriteCadDrawings.py' '" + folder_.string() + "'";
        written_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

    static std::string Drawing(const std::string& name) { return (folder_ / (name + ".dxf")).string(); }

    static inline std::filesystem::path folder_;
    static inline bool written_ = false;
};

TEST_F(CadDrawings, ComeInAsTheyAreDrawn)
{
    ASSERT_TRUE(written_) << "ezdxf did not write the drawings";
    const double pi = std::numbers::pi;
    const double corner = std::sqrt(20.0);
    // The library measures an elliptical arc by the trapezoid rule of 50
    // steps and boxes and measures a NURBS through its linearisation: their
    // figures hold to a thousandth, the others' to a millionth.
    const double curved = 2e-3;
    const struct Case {
        std::string name;
        std::size_t paths;
        std::array<double, 4> box; // left, bottom, right, top
        double length;
        double tolerance;
    } cases[] = {
        {"hatch-clockwise-arc", 4, {0, 0, 15, 10}, 30 + 5 * pi, 1e-6},
        {"hatch-ellipse-counter-clockwise", 3, {0, 0, 10, corner}, 10 + std::sqrt(40.0) + 7.5963015571, curved},
        {"hatch-ellipse-clockwise", 3, {0, 0, 10, corner}, 10 + std::sqrt(40.0) + 7.5963015571, curved},
        {"hatch-ellipse-turned", 1, {28, 12, 32, 28}, 34.3136871006, curved},
        {"hatch-spline", 2, {0, 0, 20, 5}, 20 + 10 * (std::numbers::sqrt2 + std::asinh(1.0)), curved},
        {"hatch-circle", 2, {2, 2, 8, 8}, 6 * pi, 1e-6},
        {"array-insert-turned", 12, {0, 18, 12, 32}, 24 * pi, 1e-6},
        {"array-insert-from-below", 12, {-22, 18, -8, 30}, 24 * pi, 1e-6},
        {"spline-fit-points-quarter", 1, {20, 30, 30, 40}, 5 * pi, curved},
        {"spline-fit-points-closed", 1, {10, 20, 30, 40}, 20 * pi, curved},
    };
    for (const Case& c : cases) {
        CadFile cad(Drawing(c.name));
        const std::list<Path>& shapes = cad.GetShapes();
        ASSERT_EQ(shapes.size(), c.paths) << c.name;
        const Halvorn::Rect<double, 0u> box = Halvorn::ListBoundingBox(
            std::vector<Path>(shapes.begin(), shapes.end()), Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod);
        const std::array<double, 4> found{box.Left(), box.Bottom(), box.Right(), box.Top()};
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], c.box[i], c.tolerance) << c.name << " side " << i;
        double length = 0.0;
        for (const Path& path : shapes)
            length += path.Length();
        EXPECT_NEAR(length, c.length, c.tolerance) << c.name;
    }
}

TEST(CadFile, HatchEdgeOutsideAHatchIsRefused)
{
    const TempFile empty("empty.dxf", Entities({}));
    CadFile cad(empty.Path());
    CadFile::DxfAdapter adapter(cad);
    DXFLib::DL_HatchEdgeData edge;
    edge.type = 1;
    try {
        adapter.addHatchEdge(edge);
        FAIL() << "no exception";
    } catch (const char* text) {
        EXPECT_STREQ(text, "Got Hatch Loop with no actual Hatch");
    }
    adapter.addHatch({});
    adapter.addHatchEdge(edge);
    adapter.endEntity();
    EXPECT_THROW(adapter.addHatchEdge(edge), const char*);
}

TEST(CadFile, FailuresAreOneIOError)
{
    const std::string missing = Fixture("missing.dxf");
    const std::string folder =
        std::filesystem::temp_directory_path() / ("pw_dxf_" + std::to_string(::getpid()) + ".dxf");
    std::filesystem::create_directory(folder);
    const TempFile fullTurn("turn.dxf", Entities({"0", "ARC", "40", "1", "50", "0", "51", "360"}));
    struct Case {
        std::string path;
        std::string message;
    } const cases[] = {
        {Fixture("drawing.shx"), "Reading of shx files not implemented yet." + Fixture("drawing.shx")},
        {Fixture("drawing.SHX"), "Reading of shx files not implemented yet." + Fixture("drawing.SHX")},
        {Fixture("drawing"), "Could not open or read File" + Fixture("drawing")},
        {Fixture("drawing.txt"), "Could not open or read File" + Fixture("drawing.txt")},
        {missing, "Could not open or read " + missing},
        {folder, "Could not open or read " + folder},
        {fullTurn.Path(), "Could not open or read " + fullTurn.Path()},
        {Fixture("undefined_block.dxf"), "Dxf BlockResolving Block not found"},
        {Fixture("binary_line.dxf"), "Binary DXF files cannot be read: " + Fixture("binary_line.dxf")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadError(c.path), c.message) << c.path;
    std::filesystem::remove(folder);
}

TEST(CadFile, BinaryDrawingIsRefusedWithoutReadErrors)
{
    // The sentinel is recognised before anything is read as group lines:
    // no read error reaches the console, and the customer is told what to
    // do with the drawing.
    testing::internal::CaptureStderr();
    std::string customer;
    try {
        CadFile cad(Fixture("binary_line.dxf"));
        ADD_FAILURE() << "a binary drawing was read";
    } catch (const Halvorn::IOError& error) {
        customer = error.CustomerMessage().utf8_string();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(customer, testing::HasSubstr("DXF im Textformat"));
    // A text drawing that merely begins like the sentinel is read as text.
    const TempFile lookalike("lookalike.dxf", "999\nAutoCAD Binary DXF\n" + Entities({"0", "POINT", "10", "1"}));
    EXPECT_EQ(LoadError(lookalike.Path()), "");
}

} // namespace
