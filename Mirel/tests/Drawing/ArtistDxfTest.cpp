/*
 * Draws paths through ArtistDxf into a string and compares the resulting DXF text with expected
 * group codes and values. The helpers run the whole sequence of construct, Draw, SetDeformation
 * and Finish, then cut out the entity section and pick values by group code. On top of that the
 * tests cover layer naming and order, colour matching, the entity chosen for each kind of segment,
 * deformed shapes and number formatting under another locale. One test reads a written file back
 * through CadFile, and the last one checks how stream failures and unsupported segments surface.
 */
#include "Drawing/ArtistDxf.h"
#include "DrawingTestSupport.h"
#include "Dxf/CadFile.h"
#include "Support/Goof.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Halvorn;
using namespace DrawingTest;

namespace {

// The DXF file of the drawings, finished.
std::string Dxf(const std::vector<std::pair<Drawing, DrawingAttributes>>& drawings,
                const Placement& deformation = Placement())
{
    CollectingStream out;
    ArtistDxf artist(&out, "test", P(100, 50));
    for (const auto& [drawing, attributes] : drawings)
        artist.Draw(drawing, attributes);
    // Set after the Draw calls on purpose: the deformation still has to reach paths that were
    // drawn earlier, since the entities are written out in Finish.
    artist.SetDeformation(deformation);
    artist.Finish();
    return out.text;
}

// Wraps a single path in a drawing without attributes, so its layer gets the default name.
std::string Dxf(const FancyPath& path, const Placement& deformation = Placement())
{
    Drawing drawing;
    drawing.Append(path);
    return Dxf({{drawing, {}}}, deformation);
}

// The entity section's lines.
std::vector<std::string> Entities(const std::string& dxf)
{
    // The marker "ENTITIES\n" is nine characters long, so adding 9 lands on the first entity line.
    // The end marker includes the head of the OBJECTS section, because ENDSEC alone also closes
    // other sections.
    const std::size_t from = dxf.find("ENTITIES\n") + 9;
    const std::size_t to = dxf.find("0\nENDSEC\n0\nSECTION\n2\nOBJECTS");
    return Lines(dxf.substr(from, to - from));
}

// The value lines after each group-code line equal to the code, in order.
std::vector<std::string> Values(const std::vector<std::string>& lines, const std::string& code)
{
    // Lines alternate between code and value, so the loop steps by two and a value that happens to
    // equal the code is not taken for one. This works only if the first line is a code. Codes are
    // compared with their padding: "5" finds layer handles, while entity handles need "  5".
    std::vector<std::string> values;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == code)
            values.push_back(lines[i + 1]);
    return values;
}

} // namespace

TEST(ArtistDxfTest, EmptyDrawingIsTheFixedFile)
{
    const std::string golden = ReadFile(std::string(PW_TEST_DATA_DIR) + "/empty.dxf");
    // Stops the test on an empty reference, for which golden.size() - 4 below would wrap around
    // and substr would throw.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Dxf(std::vector<std::pair<Drawing, DrawingAttributes>>{}), golden);

    // Images and labels write nothing either.
    Drawing drawing;
    drawing.Append(GraphicalLabel());
    drawing.Append(Printable<PdfImage>(PdfImage(PdfBuffers::PdfDocument(), 1, {}, Transformation())));
    EXPECT_EQ(Dxf({{drawing, {}}}), golden);
    // These look at the reference file itself. The handle 9f of its one fixed layer is the number
    // from which the handles of the next test count on.
    EXPECT_NE(golden.find("LAYER\n5\n 0000009f\n"), std::string::npos);
    EXPECT_NE(golden.find("370\n -3.0\n"), std::string::npos);
    EXPECT_EQ(golden.substr(golden.size() - 4), "EOF\n");
}

TEST(ArtistDxfTest, LayersByAttributeAndColourInUtf16Order)
{
    Drawing red;
    // Colours hold alpha, blue, green and red from the highest byte to the lowest: 0xFF0000FF is
    // opaque red and 0xFFFF0000 opaque blue.
    red.Append(Styled(Line({0, 0}, {10, 0}), 0xFF0000FFu));
    // A layer is named after the attribute plus the colour index in three digits. Red has index 1,
    // so "contour" gives contour001. A missing and an empty attribute both fall back to
    // LayerContour001, so three drawings need just two layers besides "0".
    const std::string dxf = Dxf({{red, {{"layer", "contour"}}}, {red, {}}, {red, {{"layer", ""}}}});

    // The slice starts at a code line, which keeps the pairs aligned for Values. It also takes in
    // the table's own name and handle, which is why "LAYER" and "10" lead the expected lists.
    const std::size_t from = dxf.find("2\nLAYER\n5\n10\n");
    const std::string table = dxf.substr(from, dxf.find("TABLE\n2\nSTYLE") - from);
    const std::vector<std::string> lines = Lines(table);
    EXPECT_EQ(Values(lines, "2"), (std::vector<std::string>{"LAYER", "0", "LayerContour001", "contour001"}));
    EXPECT_EQ(Values(lines, "5"), (std::vector<std::string>{"10", " 0000009f", " 000000a0", " 000000a1"}));
    EXPECT_EQ(Values(lines, "370"), (std::vector<std::string>{" -3.0", " 0.1", " 0.1"}));

    const std::vector<std::string> entities = Entities(dxf);
    // Entity handles go on where the layers stopped: 9f to a1 for the layers, a2 to a4 for the
    // entities.
    EXPECT_EQ(Values(entities, "  5"), (std::vector<std::string>{"000000a2", "000000a3", "000000a4"}));
    // Entities keep the drawing order, with contour001 first, whereas the table above is sorted
    // and puts the capital L before the small c.
    EXPECT_EQ(Values(entities, "8"), (std::vector<std::string>{"contour001", "LayerContour001", "LayerContour001"}));
    EXPECT_EQ(Values(entities, " 39"), (std::vector<std::string>{" 0.100 ", " 0.100 ", " 0.100 "}));
    // An entity carries no colour of its own; the colour stands in its layer's record, as the
    // "62\n5" of the blue layer below shows.
    EXPECT_TRUE(Values(entities, " 62").empty());

    // A blue path under "contour" and the layer's first line type kept.
    Drawing blue;
    blue.Append(Styled(Line({0, 0}, {10, 0}), 0xFFFF0000u));
    // The last argument selects the dashed style. Both lines share the layer contour005, so the
    // dashes have to appear on the entity itself.
    blue.Append(Styled(Line({0, 0}, {10, 0}), 0xFFFF0000u, 1));
    const std::string second = Dxf({{blue, {{"layer", "contour"}}}});
    EXPECT_NE(second.find("2\ncontour005\n70\n0\n62\n5\n6\nCONTINUOUS\n"), std::string::npos);
    EXPECT_EQ(Values(Entities(second), " 6"), (std::vector<std::string>{"CONTINUOUS", "DASHED"}));
}

TEST(ArtistDxfTest, LayerNamesCompareByUtf16CodeUnits)
{
    // U+1F600 is the surrogate pair D83D DE00 in UTF-16: before U+FF21,
    // although its code point is the larger.
    const wxString smiley = wxString::FromUTF8("\xF0\x9F\x98\x80");
    // U+FF21 is the single unit FF21, and D83D is smaller. Comparing whole code points, as a
    // 32-bit wchar_t would, gives the opposite order and fails the two checks that follow.
    const wxString fullwidth = wxString::FromUTF8("\xEF\xBC\xA1");
    EXPECT_TRUE(Utf16Less()(smiley, fullwidth));
    EXPECT_FALSE(Utf16Less()(fullwidth, smiley));
    // Plain code unit order, without regard to language or case: "0" is 30, "L" is 4C and "c" is
    // 63.
    EXPECT_TRUE(Utf16Less()("LayerContour001", "contour001"));
    EXPECT_TRUE(Utf16Less()("0", "LayerContour001"));
}

TEST(ArtistDxfTest, NearestColourIndex)
{
    struct Case {
        std::uint32_t colour;
        std::int32_t index;
    };
    // Green is given with an alpha byte of FF and the other colours with 00, so alpha must not
    // affect the match. Black gives 7 and white 255; the colours in between pin which neighbour
    // wins when the palette is searched.
    const Case cases[] = {{0x000000FFu, 1},   {0xFF00FF00u, 3},  {0x00000000u, 7},   {0x00FFFFFFu, 255},
                          {0x00808080u, 251}, {0x00008000u, 94}, {0x008080FFu, 11},  {0x000000A6u, 12},
                          {0x005353A6u, 13},  {0x00809FFFu, 21}, {0x00181326u, 249}, {0x00FF0000u, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(ArtistDxf::NearestColourIndex(c.colour), c.index) << std::hex << c.colour;
}

TEST(ArtistDxfTest, EntitiesOfEverySegmentKind)
{
    struct Case {
        const char* name;
        Path path;
        std::vector<std::string> expected; // the entity lines after the layer and line type
    };
    Path circle(P(3, 4));
    // The radius follows from the centre and the point on the circle: sqrt(3 * 3 + 4 * 4) = 5, the
    // value expected under " 40".
    circle.Segments().push_back(Path::SeqCircle(P(0, 0), P(3, 4), Direction::Positive));
    Path three(P(0, 0));
    three.AddPolyline({P(1, 0), P(1, 1), P(0, 1)});
    Path bezier2(P(0, 0));
    // The segment stores just its control point and its end. The path's start (0, 0) has to be
    // written as the first control point, which makes three points for degree 2.
    bezier2.Segments().push_back(Path::SeqBezier2(P(12.5, 5), P(10, 0)));
    Path bezier3(P(0, 0));
    bezier3.Segments().push_back(Path::SeqBezier3(P(0, 5), P(10, 5), P(10, 0)));
    Path nurbs(P(0, 0));
    // Six knots belong to three points of degree 2, as 3 + 2 + 1 = 6. The weight 0.5 makes the
    // curve rational, so the spline flag is 8 (planar) + 4 (rational) = 12 and each point is
    // followed by its weight under "41". The plain Bezier has flag 8 and no weights.
    nurbs.Segments().push_back(Path::SeqNurbs({{P(0, 0), 1.0}, {P(5, 5), 0.5}, {P(10, 0), 1.0}}, {0, 0, 0, 1, 1, 1}));

    const Case cases[] = {
        {"line",
         Line({0, 0}, {10, 0}),
         {"0", "LINE", " 100", "AcDbLine", " 10", "10.000000000000", " 20", "0.000000000000", " 30", " 0.0", " 11",
          "0.000000000000", " 21", "0.000000000000", " 31", "0.0"}},
        {"point",
         Path(P(5, 5)),
         {"0", "LINE", " 100", "AcDbLine", " 10", "5.001000000000", " 20", "5.000000000000", " 30", " 0.0", " 11",
          "5.000000000000", " 21", "5.000000000000", " 31", "0.0"}},
        {"quarter arc",
         ArcPath({0, 10}, {-10, 0}, std::numbers::pi / 2),
         {"0", "ARC", "100", "AcDbCircle", " 10", "0.000000000000", " 20", "0.000000000000", " 30", " 0", " 40",
          "10.000000000000", "100", "AcDbArc", " 50", "90.000000000000", " 51", "180.000000000000"}},
        {"clockwise quarter",
         ArcPath({0, 10}, {10, 0}, -std::numbers::pi / 2),
         {"0", "ARC", "100", "AcDbCircle", " 10", "0.000000000000", " 20", "0.000000000000", " 30", " 0", " 40",
          "10.000000000000", "100", "AcDbArc", " 50", "0.000000000000", " 51", "90.000000000000"}},
        {"clockwise half",
         ArcPath({0, 10}, {0, -10}, -std::numbers::pi),
         {"0", "ARC", "100", "AcDbCircle", " 10", "0.000000000000", " 20", "0.000000000000", " 30", " 0", " 40",
          "10.000000000000", "100", "AcDbArc", " 50", "-90.000000000000", " 51", "90.000000000000"}},
        {"flat arc",
         ArcPath({0, 0}, {10, 0}, 1e-6),
         {"0", "LINE", " 100", "AcDbLine", " 10", "0.000000000000", " 20", "0.000000000000", " 30", " 0.0", " 11",
          "10.000000000000", " 21", "0.000000000000", " 31", "0.0"}},
        {"circle",
         circle,
         {"0", "CIRCLE", "100", "AcDbCircle", " 10", "0.000000000000", " 20", "0.000000000000", " 30", " 0", " 40",
          "5.000000000000"}},
        {"polyline", three, {"0",   "LWPOLYLINE",
                             "100", "AcDbPolyline",
                             " 90", "4",
                             " 70", "8",
                             " 10", "0.000000000000",
                             " 20", "0.000000000000",
                             " 10", "1.000000000000",
                             " 20", "0.000000000000",
                             " 10", "1.000000000000",
                             " 20", "1.000000000000",
                             " 10", "0.000000000000",
                             " 20", "1.000000000000"}},
        {"quadratic", bezier2, {"0",   "SPLINE",
                                "100", "AcDbSpline",
                                "210", "0.0",
                                "220", "0.0",
                                "230", "1.0",
                                " 70", "8",
                                " 71", "2",
                                " 72", "6",
                                " 73", "3",
                                "40",  " 0.0000000000000",
                                "40",  " 0.0000000000000",
                                "40",  " 0.0000000000000",
                                "40",  " 1.0000000000000",
                                "40",  " 1.0000000000000",
                                "40",  " 1.0000000000000",
                                "10",  " 0.0000000000000",
                                "20",  " 0.0000000000000",
                                "30",  " 0.0",
                                "10",  " 12.5000000000000",
                                "20",  " 5.0000000000000",
                                "30",  " 0.0",
                                "10",  " 10.0000000000000",
                                "20",  " 0.0000000000000",
                                "30",  " 0.0"}},
        {"rational", nurbs, {"0",   "SPLINE",
                             "100", "AcDbSpline",
                             "210", "0.0",
                             "220", "0.0",
                             "230", "1.0",
                             " 70", "12",
                             " 71", "2",
                             " 72", "6",
                             " 73", "3",
                             "40",  " 0.0000000000000",
                             "40",  " 0.0000000000000",
                             "40",  " 0.0000000000000",
                             "40",  " 1.0000000000000",
                             "40",  " 1.0000000000000",
                             "40",  " 1.0000000000000",
                             "10",  " 0.0000000000000",
                             "20",  " 0.0000000000000",
                             "30",  " 0.0",
                             "41",  " 1.0000000000000",
                             "10",  " 5.0000000000000",
                             "20",  " 5.0000000000000",
                             "30",  " 0.0",
                             "41",  " 0.5000000000000",
                             "10",  " 10.0000000000000",
                             "20",  " 0.0000000000000",
                             "30",  " 0.0",
                             "41",  " 1.0000000000000"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = Entities(Dxf(Styled(c.path)));
        // Drop the handle, thickness, entity and layer lines of the head.
        ASSERT_GE(lines.size(), 14u) << c.name;
        EXPECT_EQ(lines[2], "  5") << c.name;
        EXPECT_EQ(lines[4], " 39") << c.name;
        EXPECT_EQ(lines[11], "CONTINUOUS") << c.name;
        std::vector<std::string> body = {lines[0], lines[1]};
        body.insert(body.end(), lines.begin() + 12, lines.end());
        // A centre computed from the chord may come out as -0.000000000000.
        for (std::size_t i = 0; i + 1 < body.size(); ++i)
            if ((body[i] == " 10" || body[i] == " 20") && body[i + 1] == "-0.000000000000")
                body[i + 1] = "0.000000000000";
        EXPECT_EQ(body, c.expected) << c.name;
    }

    // A cubic Bezier: degree 3, eight knots, four control points.
    const std::vector<std::string> cubic = Entities(Dxf(Styled(bezier3)));
    EXPECT_EQ(Values(cubic, " 71"), std::vector<std::string>{"3"});
    EXPECT_EQ(Values(cubic, " 72"), std::vector<std::string>{"8"});
    EXPECT_EQ(Values(cubic, " 73"), std::vector<std::string>{"4"});
}

TEST(ArtistDxfTest, FullTurnsAndDeformations)
{
    // Nearly a full turn: an ARC with centre and radius only.
    const double sweep = 359.8 * std::numbers::pi / 180.0;
    // The end point has to match the sweep of 359.8 degrees on the circle of radius 10 about the
    // origin that starts at (10, 0).
    const P end(10 * std::cos(sweep), 10 * std::sin(sweep));
    const std::vector<std::string> full = Entities(Dxf(Styled(ArcPath({10, 0}, end, sweep))));
    EXPECT_EQ(Values(full, "0"), std::vector<std::string>{"ARC"});
    EXPECT_TRUE(Values(full, " 50").empty());

    // A circle under a scale of 2 in x becomes an ELLIPSE.
    Path circle(P(1, 0));
    circle.Segments().push_back(Path::SeqCircle(P(0, 0), P(1, 0), Direction::Positive));
    const std::vector<std::string> ellipse =
        Entities(Dxf(Styled(circle), Placement(DeformationInfo(1e-10, 0, 2, 1, 0), P(0, 0))));
    EXPECT_EQ(Values(ellipse, "0"), std::vector<std::string>{"ELLIPSE"});
    // The radius 1 is stretched to 2 along x, so the major axis is 2 long, the ratio is 1 / 2 =
    // 0.5, and the closed curve ends at the parameter 2 * pi = 6.283185307180.
    EXPECT_EQ(Values(ellipse, " 11"), std::vector<std::string>{"2.000000000000"});
    EXPECT_EQ(Values(ellipse, " 40"), std::vector<std::string>{"0.500000000000"});
    EXPECT_EQ(Values(ellipse, " 42"), std::vector<std::string>{"6.283185307180"});

    // An ellipse whose second radius is the larger is written with its
    // major axis first, so that the axis ratio stays at most 1.
    Path tall(P(1, 0));
    tall.Segments().push_back(Path::SeqEllipse(0, 0, std::numbers::pi / 2, 1, 2, P(0, 0)));
    const std::vector<std::string> upright = Entities(Dxf(Styled(tall)));
    EXPECT_EQ(Values(upright, " 40"), std::vector<std::string>{"0.500000000000"});
    // With radii 1 and 2 the major axis lies along y, and " 21" is its y component, here -2.
    // Exchanging the axes moves the start and end parameters together, so only their difference, a
    // quarter turn, is checked.
    EXPECT_NEAR(std::stod(Values(upright, " 21").at(0)), -2.0, 1e-12);
    EXPECT_NEAR(std::stod(Values(upright, " 42").at(0)) - std::stod(Values(upright, " 41").at(0)), std::numbers::pi / 2,
                1e-12);

    // The deformation set after drawing moves every entity; -1e-15 keeps its sign.
    const std::vector<std::string> moved =
        Entities(Dxf(Styled(Line({10, -1e-15}, {22.5, 20})), Placement(P(-10, -20))));
    // The end (22.5, 20) moves by (-10, -20) to (12.5, 0) and is written first, in 10/20. The
    // start (10, -1e-15) moves to (0, -20) and follows in 11/21.
    EXPECT_EQ(Values(moved, " 10"), std::vector<std::string>{"12.500000000000"});
    EXPECT_EQ(Values(moved, " 20"), std::vector<std::string>{"0.000000000000"});
    EXPECT_EQ(Values(moved, " 11"), std::vector<std::string>{"0.000000000000"});
    EXPECT_EQ(Values(moved, " 21"), std::vector<std::string>{"-20.000000000000"});
    const std::vector<std::string> negativeZero = Entities(Dxf(Styled(Line({0, -1e-15}, {1, 0}))));
    EXPECT_EQ(Values(negativeZero, " 21"), std::vector<std::string>{"-0.000000000000"});
}

TEST(ArtistDxfTest, NumbersKeepTheirPointUnderAGermanLocale)
{
    // Written before the locale changes, as the reference. The German locale uses a decimal comma,
    // so a locale-dependent writer would give a different text for the same path.
    const std::string plain = Dxf(Styled(ArcPath({0, 10}, {-10, 0}, std::numbers::pi / 2)));
    LocaleSwitch german("de_DE.UTF-8");
    EXPECT_EQ(Dxf(Styled(ArcPath({0, 10}, {-10, 0}, std::numbers::pi / 2))), plain);
    // Guards the reference itself: two equal texts would prove nothing if both lacked the decimal
    // point.
    EXPECT_NE(plain.find("180.000000000000"), std::string::npos);
}

TEST(ArtistDxfTest, WrittenFileReadsBackWithTheDxfReader)
{
    TempFolder folder;
    Drawing drawing;
    drawing.Append(Styled(Line({0, 0}, {10, 0})));
    drawing.Append(Styled(ArcPath({0, 10}, {-10, 0}, std::numbers::pi / 2)));
    Path square(P(0, 0));
    // The first point is repeated at the end, so the square has four sides of 20 and a length of
    // 80.
    square.AddPolyline({P(20, 0), P(20, 20), P(0, 20), P(0, 0)});
    drawing.Append(Styled(square));
    WriteFile(folder / "out.dxf", Dxf({{drawing, {}}}));

    CadFile file(wxString((folder / "out.dxf").string()));
    EXPECT_EQ(file.GetUnitState(), CadFile::KnownUnit);
    EXPECT_DOUBLE_EQ(file.GetUnitFactor(), 1.0);
    const std::list<Path>& shapes = file.GetShapes();
    // The shapes are expected in drawing order. Lengths are compared because they do not depend on
    // the direction in which a path was written, and a LINE is written end first.
    ASSERT_EQ(shapes.size(), 3u);
    auto it = shapes.begin();
    EXPECT_NEAR(it->Length(), 10.0, 1e-9);
    ++it;
    EXPECT_NEAR(it->Length(), 10 * std::numbers::pi / 2, 1e-6);
    ++it;
    EXPECT_NEAR(it->Length(), 80.0, 1e-9);
}

TEST(ArtistDxfTest, StreamFailuresAreReported)
{
    // The inner handler checks the message and throws again, so that EXPECT_THROW still sees the
    // exception and can check its type.
    EXPECT_THROW(
        {
            try {
                ArtistDxf(nullptr, "x", P(0, 0));
            } catch (const IOError& error) {
                EXPECT_EQ(error.Message(), "Null pointer output stream in ArtistDxf constructor.");
                throw;
            }
        },
        IOError);
    BrokenStream broken;
    try {
        ArtistDxf artist(&broken, "x", P(0, 0));
        // Reached only if the constructor did not throw; without it the test would pass silently
        // in that case.
        FAIL() << "a broken stream was taken";
    } catch (const IOError& error) {
        EXPECT_EQ(error.Message(), "Invalid output stream in ArtistDxf constructor.");
    }

    // A stream that fills up part-way: Finish raises, once.
    FailingStream full(1000);
    ArtistDxf artist(&full, "x", P(0, 0));
    Drawing drawing;
    drawing.Append(Styled(Line({0, 0}, {10, 0})));
    artist.Draw(drawing, {});
    // Draw accepted the line without complaint, and the full stream shows itself only here. The
    // failed call still counts as finishing, so the second Finish must neither write nor raise.
    EXPECT_THROW(artist.Finish(), IOError);
    EXPECT_EQ(full.text.size(), 1000u);
    EXPECT_NO_THROW(artist.Finish());

    // The destructor finishes an unfinished file and does not throw.
    FailingStream small(10);
    {
        // The inner block makes the destructor run before the size is checked. Ten stored
        // characters show that it really wrote and that the failure stayed inside it.
        ArtistDxf unfinished(&small, "x", P(0, 0));
    }
    EXPECT_EQ(small.text.size(), 10u);

    // An empty segment is refused with the writer's text.
    CollectingStream out;
    ArtistDxf bad(&out, "x", P(0, 0));
    Path empty(P(0, 0));
    // The empty segment passes through Draw and is refused only when Finish turns the path into
    // entities.
    empty.Segments().push_back(std::monostate());
    empty.LineTo(P(1, 0));
    Drawing wrong;
    wrong.Append(Styled(empty));
    bad.Draw(wrong, {});
    try {
        bad.Finish();
        FAIL() << "an empty segment was written";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), "Unsupported Unipath-Type");
    }
}
