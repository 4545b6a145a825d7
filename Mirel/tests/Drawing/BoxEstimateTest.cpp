// Drawings and their box estimates: one-item drawings, the outer placement
// combined with each item's own, picture groups measured under the outer one
// alone, labels refused, and checked access to the item union.
#include "Drawing/BoxEstimate.h"

#include "DrawingTestSupport.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using namespace Halvorn;
using DrawingTest::P;
using Box = Rect<double, 0u>;

// The rectangle spans (0, 0) to (4, 2), and the default width of -1 adds nothing to its box, so an
// expected box shows the placements alone unless a case passes a width.
FancyPath Styled(const Transformation& own, double lineWidth = -1.0)
{
    FancyPath::Style style;
    style.lineWidth = lineWidth;
    return FancyPath({DrawingTest::RectanglePath(0, 0, 4, 2)}, style, own);
}

Transformation Scaled(double s, const P& at = P(0, 0))
{
    return Transformation(DeformationInfo(DefaultDeformationTolerance, 0.0, s, s, 0.0), at);
}

PdfImage Picture(const P& own)
{
    // The PDF document is empty; the box comes from the 2 x 1 rectangle and the translation, so no
    // page has to be loaded.
    return PdfImage(PdfBuffers::PdfDocument(), 1, Box({0, 0}, {2, 1}), Transformation(own));
}

void ExpectBox(const Box& box, double l, double b, double r, double t, const char* what)
{
    EXPECT_NEAR(box.Left(), l, 1e-9) << what;
    EXPECT_NEAR(box.Bottom(), b, 1e-9) << what;
    EXPECT_NEAR(box.Right(), r, 1e-9) << what;
    EXPECT_NEAR(box.Top(), t, 1e-9) << what;
}

TEST(BoxEstimateTest, ItemPlacementFollowedByTheDrawings)
{
    // The item's own placement is applied first, the outer one second. With own (1, 0) the path
    // covers x 1 to 5 and y 0 to 2; outer scale 2 makes that 2 to 10 and 0 to 4, and the outer
    // shift of 2 then lifts y to 2 to 6. A line width of 0.5 grows each side by the full 0.5, not
    // by half of it. The group drops the (100, 100) and (-50, 0) of its pictures, which both land
    // on (0, 2) to (2, 3).
    const struct {
        const char* what;
        DrawingItem item;
        Transformation outer;
        double l, b, r, t;
    } cases[] = {
        {"own (1, 0) in (0, 2)", Styled(Transformation(P(1, 0))), Transformation(P(0, 2)), 1, 2, 5, 4},
        {"outer scale 2 doubles the own translation", Styled(Transformation(P(1, 0))), Scaled(2, P(0, 2)), 2, 2, 10, 6},
        {"line width grows the box", Styled(Transformation(), 0.5), Transformation(P(0, 2)), -0.5, 1.5, 4.5, 4.5},
        {"printed path uses its path's placement", Printable<FancyPath>(Styled(Transformation(P(1, 0)))), Scaled(2), 2,
         0, 10, 4},
        {"printed picture uses its picture's placement", Printable<PdfImage>(Picture(P(3, 0))), Scaled(2), 6, 0, 10, 2},
        {"group is measured under the outer placement only",
         PrintableGroup<PdfImage>({Picture(P(100, 100)), Picture(P(-50, 0))}), Transformation(P(0, 2)), 0, 2, 2, 3},
    };
    for (const auto& c : cases) {
        const Box box = GetBoxEst(c.item, c.outer);
        ExpectBox(box, c.l, c.b, c.r, c.t, c.what);
    }
}

TEST(BoxEstimateTest, DrawingUnionAndGivenPlacement)
{
    Drawing drawing(Transformation(P(0, 2)));
    // Without items the result is the zero rectangle; the drawing's shift by 2 does not move it.
    ExpectBox(GetBoxEst(drawing), 0, 0, 0, 0, "empty drawing");
    drawing.Append(Styled(Transformation(P(1, 0))));
    drawing.Append(Styled(Transformation(P(-3, -1))));
    // The items cover (1, 2) to (5, 4) and (-3, 1) to (1, 3) once the drawing's (0, 2) is added,
    // and the box is their union.
    ExpectBox(GetBoxEst(drawing), -3, 1, 5, 4, "drawing's own placement");
    // A given placement replaces the drawing's own, it is not combined.
    ExpectBox(GetBoxEst(drawing, Transformation(P(10, 0))), 7, -1, 15, 2, "given placement");
}

TEST(BoxEstimateTest, LabelAnywhereThrows)
{
    Drawing drawing;
    drawing.Append(Styled(Transformation()));
    // The label follows a path that can be measured, so the error must come even after a valid box
    // was found.
    drawing.Append(GraphicalLabel{});
    try {
        GetBoxEst(drawing);
        FAIL() << "no error";
    } catch (const Bug& e) {
        EXPECT_EQ(e.Message(), "Error in function GetBoxEst: Found unknown DrawingVar!");
    }
}

TEST(DrawingTest, OneItemDrawingMovesOrCopiesTheItem)
{
    FancyPath source = Styled(Transformation(P(1, 0)));
    const Drawing copied(source, Transformation(P(0, 2)));
    ASSERT_EQ(copied.items.size(), 1u);
    // This has to be checked before the move below, which empties the same source.
    EXPECT_EQ(source.paths.size(), 1u);
    const Drawing moved(std::move(source), Transformation(P(0, 2)));
    ASSERT_EQ(moved.items.size(), 1u);
    EXPECT_TRUE(source.paths.empty());
    EXPECT_EQ(Get<FancyPath>(moved.items[0]).paths.size(), 1u);
    EXPECT_EQ(moved.transformation.Translation(), P(0, 2));
}

TEST(DrawingTest, MovedDrawingLeavesAnEmptyUsableSource)
{
    // The matrix scales x by 2 and y by 3, so (1, 1) goes to (2 + 4, 3 + 5) = (6, 8) if both the
    // deformation and the translation survive the move.
    Drawing source(Transformation(CompositeDeformation(1e-10, DeformMatrix{2, 0, 0, 3}), P(4, 5)));
    source.Append(Styled(Transformation()));
    Drawing moved(std::move(source));
    ASSERT_EQ(moved.items.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<CompositeDeformation>(moved.transformation.Alternatives()));
    EXPECT_EQ(moved.transformation.Apply(P(1, 1)), P(6, 8));
    EXPECT_TRUE(source.items.empty());
    source.Append(GraphicalLabel{});
    EXPECT_EQ(source.items.size(), 1u);

    const FancyPath blank;
    EXPECT_TRUE(blank.paths.empty());
    EXPECT_EQ(blank.style, (FancyPath::Style{0, 0, 0xFF000000u, 0xFFFFFFFFu, -1.0}));
    EXPECT_TRUE(blank.transformation.GetDeformation().IsIdentity());
    EXPECT_EQ(blank.transformation.Translation(), P(0, 0));
    EXPECT_EQ(blank.blendFlag, 0);
}

TEST(DrawingTest, CheckedAccessNamesTheRequestedKind)
{
    DrawingItem item = Styled(Transformation());
    EXPECT_EQ(DrawingItemKind(item), 1);
    try {
        Get<GraphicalLabel>(item);
        FAIL() << "no error";
    } catch (const TypeError& e) {
        EXPECT_EQ(e.Message(), "Requested type 'Halvorn::GraphicalLabel' is not the stored.");
    }
    // The refused access must leave the stored item as it was.
    EXPECT_EQ(DrawingItemKind(item), 1);
    item = GraphicalLabel{};
    EXPECT_EQ(DrawingItemKind(item), 5);
}

// Assignment keeps the old item when building the new one throws only when
// every alternative moves without throwing.
template <class... T>
constexpr bool AllMoveWithoutThrowing(const std::variant<T...>*)
{
    // For such types std::variant builds a temporary first and then moves it in. The pointer only
    // lets the compiler deduce the alternatives and is not dereferenced, so null will do.
    return (std::is_nothrow_move_constructible_v<T> && ...);
}
static_assert(AllMoveWithoutThrowing(static_cast<const DrawingItem*>(nullptr)));

} // namespace
