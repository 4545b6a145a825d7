#include "DxfTestSupport.h"

#include "Dxf/CadFile.h"
#include "Dxf/DxfAdapter.h"
#include "Support/Goof.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

using DxfTest::Lines;
using DxfTest::TempFile;
using Halvorn::CadFile;
using Halvorn::Path;
using testing::ElementsAre;

namespace {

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
// takes the layer of its insert, the rest keeps its own.
TEST(CadFile, PathsKeepTheirLayers)
{
    const std::string text =
        Lines({"0", "SECTION", "2",  "BLOCKS", "0",  "BLOCK", "8",  "0", "2",  "B", "10", "0",      "20", "0",
               "0", "LINE",    "8",  "0",      "10", "0",     "20", "0", "11", "1", "21", "0",      "0",  "LINE",
               "8", "holes",   "10", "0",      "20", "1",     "11", "1", "21", "1", "0",  "ENDBLK", "0",  "ENDSEC"}) +
        Entities({"0",  "LWPOLYLINE", "8",  "engraving007", "90", "3",       "70", "0", "10", "0",
                  "20", "0",          "42", "0.5",          "10", "2",       "20", "0", "10", "4",
                  "20", "1",          "0",  "INSERT",       "8",  "outline", "2",  "B", "10", "5",
                  "20", "6",          "0",  "CIRCLE",       "10", "9",       "20", "9", "40", "1"});
    const TempFile file("layers.dxf", text);
    CadFile cad(file.Path());
    ASSERT_EQ(cad.GetShapes().size(), 6u);
    EXPECT_THAT(cad.GetShapeLayers(), ElementsAre("engraving007", "engraving007", "0", "0", "outline", "holes"));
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
// high, once, whatever columns and rows the insert asks for.
TEST(CadFile, InsertScalesEachAxisThenTurnsAndDrawsOneCopy)
{
    CadFile cad(Fixture("array_insert.dxf"));
    const std::list<Path>& shapes = cad.GetShapes();
    ASSERT_EQ(shapes.size(), 1u);
    const Halvorn::Rect<double, 0u> box = shapes.front().BoundingBox();
    EXPECT_EQ(P({box.Left(), box.Bottom()}) + P({box.Right(), box.Top()}), "(85,50)(100,70)");
    EXPECT_THAT(Describe(shapes), ElementsAre("(100,50) L(100,70)(85,70)"));
}

TEST(CadFile, HatchEdgesFollowTheirDirection)
{
    testing::internal::CaptureStdout();
    CadFile cad(Fixture("hatch_arc_edges.dxf"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "allocating 2 loops\n");
    EXPECT_THAT(Describe(cad.GetShapes()), ElementsAre("(0,1) L(0,0)", "(1,0) A(0,1) -270", "(0,0) A(2,0) 180"));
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
