// Styled paths and printables: boxes under a transformation, the line style
// of a fill style, the style's text form, moves, and how printables compare
// and overlap.
#include "Drawing/Printable.h"

#include "DrawingTestSupport.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <locale>
#include <numbers>
#include <optional>
#include <sstream>

namespace {

using namespace Halvorn;
using DrawingTest::Line;
using DrawingTest::P;
using DrawingTest::RectanglePath;
using Box = Rect<double, 0u>;

// The width is in the path's own units; the scale of the placement in force is applied when the
// box is taken.
FancyPath WithWidth(std::vector<Path> paths, double width, const Transformation& own)
{
    FancyPath::Style style;
    style.lineWidth = width;
    return FancyPath(std::move(paths), style, own);
}

Transformation Scaled(double sx, double sy, const P& at = P(0, 0))
{
    return Transformation(DeformationInfo(DefaultDeformationTolerance, 0.0, sx, sy, 0.0), at);
}

// The first corner must be the lower left and the second the upper right, so a box with exchanged
// corners fails as well.
void ExpectBox(const Box& box, const Box& expected, const char* what)
{
    EXPECT_NEAR(box.first.x, expected.first.x, 1e-9) << what;
    EXPECT_NEAR(box.first.y, expected.first.y, 1e-9) << what;
    EXPECT_NEAR(box.second.x, expected.second.x, 1e-9) << what;
    EXPECT_NEAR(box.second.y, expected.second.y, 1e-9) << what;
}

TEST(FancyPathTest, BoundingBoxUnderATransformation)
{
    const Path unit = RectanglePath(0, 0, 4, 2);
    // A given placement takes the place of the path's own, and an empty optional keeps the own
    // one. With width 0.5 and scales 2 and 1 the rectangle becomes 8 x 2, and every side then
    // moves out by 0.5 * 2 = 1, giving (-1, -1) to (9, 3). Without paths neither the width of 3
    // nor the shift to (5, 5) counts, and the zero rectangle comes back.
    const struct {
        const char* what;
        FancyPath path;
        std::optional<Transformation> given;
        Box expected;
    } cases[] = {
        {"no paths: the zero rectangle", WithWidth({}, 3.0, Scaled(2, 2, P(5, 5))), std::nullopt, {}},
        {"no paths under a given placement", WithWidth({}, 3.0, Transformation()), Scaled(2, 2, P(5, 5)), {}},
        {"width 0 adds nothing", WithWidth({unit}, 0.0, Transformation()), std::nullopt, {{0, 0}, {4, 2}}},
        {"a negative width adds nothing", WithWidth({unit}, -2.0, Transformation()), std::nullopt, {{0, 0}, {4, 2}}},
        {"the full width times the larger scale",
         WithWidth({unit}, 0.5, Scaled(2, 1)),
         std::nullopt,
         {{-1, -1}, {9, 3}}},
        {"its own translation", WithWidth({unit}, 0.0, Transformation(P(10, 0))), std::nullopt, {{10, 0}, {14, 2}}},
        {"a given placement replaces its own",
         WithWidth({unit}, 0.0, Transformation(P(10, 0))),
         Transformation(),
         {{0, 0}, {4, 2}}},
        {"the union of every path",
         WithWidth({unit, RectanglePath(-3, 5, -1, 7)}, 0.0, Transformation()),
         std::nullopt,
         {{-3, 0}, {4, 7}}},
        {"a mirror keeps the box ordered", WithWidth({unit}, 0.0, Scaled(-1, 1)), std::nullopt, {{-4, 0}, {0, 2}}},
    };
    for (const auto& c : cases)
        ExpectBox(c.path.GetBoundingBox(c.given), c.expected, c.what);

    // A quarter turn: the width grows by the larger scale, the turn does not count.
    const Transformation turned(DeformationInfo(DefaultDeformationTolerance, std::numbers::pi / 2, 1, 3, 0), P(0, 0));
    // Scaling comes before the turn: 4 x 2 becomes 4 x 6, and the turn puts it at x -6 to 0 and y
    // 0 to 4. The width then adds 0.1 * 3 = 0.3 on every side.
    ExpectBox(WithWidth({unit}, 0.1, turned).GetBoundingBox(), {{-6.3, -0.3}, {0.3, 4.3}}, "quarter turn");
}

TEST(FancyPathTest, BoxOfADeformationWithoutParametersFails)
{
    // Two parallel columns, both non-zero: there is no parameter form to take the scales from.
    const Transformation flat(CompositeDeformation(DefaultDeformationTolerance, {1, 2, 1, 2}), P(0, 0));
    // The path's own placement is harmless, so the error can only come from the given one. The
    // width is above zero, so the scales are needed to grow the box.
    EXPECT_THROW(WithWidth({RectanglePath(0, 0, 1, 1)}, 0.5, Transformation()).GetBoundingBox(flat), NotAvailableError);
}

TEST(FancyPathTest, LineStyleOfAFillStyle)
{
    // The three known fill styles map to line styles of twice their number.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{0, 0}, {1, 2}, {2, 4}};
    for (const auto& [fill, line] : cases)
        EXPECT_EQ(FancyPath::Style::GetLineStyle(fill), line) << fill;
    // 3 is the first value past the known ones and 0xFFFFFFFF the largest possible; both must be
    // refused instead of being mapped.
    for (const std::uint32_t fill : {3u, 0xFFFFFFFFu}) {
        try {
            FancyPath::Style::GetLineStyle(fill);
            ADD_FAILURE() << "no error for " << fill;
        } catch (const Bug& error) {
            EXPECT_EQ(error.Message(), "FancyPath::Style::GetLineStyle(): No matchingLineStyle for given FillStyle.");
        }
    }
}

TEST(FancyPathTest, StyleTextForm)
{
    FancyPath::Style style;
    style.LineStyle = 4;
    style.FillStyle = 2;
    style.LineColor = 0xFF0000FFu; // red (255, 0, 0, 255)
    style.FillColor = 0x04030201u; // (1, 2, 3, 4)
    style.lineWidth = 0.35432;
    std::ostringstream out;
    const std::locale german("de_DE.UTF-8");
    out.imbue(german);
    // These settings would spoil the text if the style used them: the width would come out as
    // 0,3543200 with a German comma and seven digits. The expected text has a point and three
    // decimals.
    out << std::fixed << std::setprecision(7) << std::hex;
    out << style;
    EXPECT_EQ(out.str(), "FancyPath::Style:\n"
                         "-----------------\n"
                         "LineStyle: 4\n"
                         "FillStyle: 2\n"
                         "LineColor: #ff0000ff\n"
                         "FillColor: #04030201\n"
                         "lineWidth: 0.354\n");
    // The stream keeps its own settings.
    EXPECT_EQ(out.getloc().name(), german.name());
    // Precision and flags must be back at the caller's values, or the next number written to the
    // stream would change its look.
    EXPECT_EQ(out.precision(), 7);
    EXPECT_TRUE(out.flags() & std::ios_base::fixed);
    EXPECT_TRUE(out.flags() & std::ios_base::hex);
}

TEST(FancyPathTest, MoveTakesThePathsAndCopiesTheRest)
{
    FancyPath source = WithWidth({Line(P(0, 0), P(1, 1)), Line(P(2, 2), P(3, 3))}, 0.25, Transformation(P(7, 8)));
    source.style.LineColor = 0xFF112233u;
    // The copy is taken before the move and serves as the reference for what the source held.
    const FancyPath copy = source;
    EXPECT_EQ(copy.paths.size(), 2u);
    EXPECT_EQ(source.paths.size(), 2u);

    const FancyPath moved = std::move(source);
    EXPECT_EQ(moved.paths.size(), 2u);
    EXPECT_TRUE(source.paths.empty()); // NOLINT(bugprone-use-after-move): the source's state is what is checked
    // Only the path list is emptied. Style and translation are copied, so the source still has
    // them after the move.
    EXPECT_EQ(source.style, copy.style);
    EXPECT_EQ(source.transformation.Translation(), P(7, 8));
    EXPECT_EQ(moved.blendFlag, 0);
}

Printable<FancyPath> PrintedSquare(const P& at, double opacity = 1.0, std::array<std::uint8_t, 3> color = {9, 8, 7},
                                   bool whiteTransparent = false, bool againstWhite = false)
{
    // With line width 0 the box is exactly the unit square shifted to the given point, which lets
    // the overlap tests count on its edges.
    return Printable<FancyPath>(color, opacity, whiteTransparent, againstWhite,
                                WithWidth({RectanglePath(0, 0, 1, 1)}, 0.0, Transformation(at)));
}

TEST(PrintableTest, SameStyle)
{
    // Opacity 0.5 matches 0.51 but not 0.52, so the limit lies between a difference of 0.01 and
    // one of 0.02. The first case also sits at (5, 5), which shows that the position plays no part
    // in the style.
    const Printable<FancyPath> base = PrintedSquare(P(0, 0), 0.5);
    const struct {
        const char* what;
        Printable<FancyPath> other;
        bool same;
    } cases[] = {
        {"opacity within the tolerance", PrintedSquare(P(5, 5), 0.51), true},
        {"opacity beyond it", PrintedSquare(P(0, 0), 0.52), false},
        {"another colour", PrintedSquare(P(0, 0), 0.5, {9, 8, 6}), false},
        {"white transparent", PrintedSquare(P(0, 0), 0.5, {9, 8, 7}, true), false},
        {"against white", PrintedSquare(P(0, 0), 0.5, {9, 8, 7}, false, true), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base.SameStyle(c.other), c.same) << c.what;
        // The comparison has to give the same answer from both sides.
        EXPECT_EQ(c.other.SameStyle(base), c.same) << c.what;
    }
}

TEST(PrintableTest, BoundsOverlapInTheirOwnPlacements)
{
    const Printable<FancyPath> square = PrintedSquare(P(0, 0));
    // The picture is 2 x 2 mm where its own placement puts it.
    const auto picture = [](const P& at) {
        // The empty document is enough because the bounds come from the rectangle and the
        // placement.
        return Printable<PdfImage>(PdfImage(PdfBuffers::PdfDocument(), 1, Box({0, 0}, {2, 2}), Transformation(at)));
    };
    EXPECT_TRUE(square.BoundsOverlap(PrintedSquare(P(1, 1)))); // corners touch
    // Shared edges and corners count as overlap, so a gap of 0.001 is needed to part the squares.
    EXPECT_FALSE(square.BoundsOverlap(PrintedSquare(P(1.001, 0))));
    EXPECT_TRUE(square.BoundsOverlap(picture(P(-2, -2)))); // touches at (0, 0)
    // Asked from the picture's side, x 10 to 12 against 0 to 1, the answer needs the picture's own
    // placement; without it the two would overlap at the origin.
    EXPECT_FALSE(picture(P(10, 0)).BoundsOverlap(square));
    ExpectBox(picture(P(10, 0)).GetBoundingBox(), {{10, 0}, {12, 2}}, "picture in its own placement");
    ExpectBox(picture(P(10, 0)).GetBoundingBox(Transformation()), {{0, 0}, {2, 2}}, "picture under a given one");
}

TEST(PrintableTest, GroupBoxIsTheUnionOfItsPictures)
{
    const PdfBuffers::PdfDocument none;
    // An empty group gives the zero rectangle, and a given placement does not shift it to (3, 3).
    const PrintableGroup<PdfImage> empty(std::vector<PdfImage>{});
    ExpectBox(empty.GetBoundingBox(), {}, "empty group");
    ExpectBox(empty.GetBoundingBox(Transformation(P(3, 3))), {}, "empty group, given placement");

    // In their own places the pictures cover (-5, 0) to (-3, 1) and (10, 2) to (13, 6). Under the
    // one given placement both start at (1, 1), and with x doubled they reach (5, 2) and (7, 5),
    // so the larger picture alone sets the box.
    const PrintableGroup<PdfImage> group({PdfImage(none, 1, Box({0, 0}, {2, 1}), Transformation(P(-5, 0))),
                                          PdfImage(none, 1, Box({0, 0}, {3, 4}), Transformation(P(10, 2)))});
    ExpectBox(group.GetBoundingBox(), {{-5, 0}, {13, 6}}, "each in its own placement");
    // A given placement replaces every picture's own.
    ExpectBox(group.GetBoundingBox(Scaled(2, 1, P(1, 1))), {{1, 1}, {7, 5}}, "under one placement");
    // A caller that knows only the base type must get the group's union too.
    const PrintableBase& viaBase = group;
    ExpectBox(viaBase.GetBoundingBox(), {{-5, 0}, {13, 6}}, "through the base");
}

} // namespace
