// The containment of contours, their directions and the tree of their
// nesting, on polygons given by their vertices.
#include "Surfaces/ContourRelations.h"

#include "Support/Goof.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using Halvorn::CalcDirection;
using Halvorn::CheckInside;
using Halvorn::ContourRelationBuilder;
using Halvorn::Rect;
using Halvorn::Tie;
using Halvorn::TieContour;
using Halvorn::TieContourTree;

namespace {

using P = Halvorn::Point<double, 0u>;

std::vector<Tie> Ties(std::initializer_list<P> points)
{
    std::vector<Tie> ties;
    for (const P& p : points)
        ties.push_back({p, 0.0});
    return ties;
}

// A contour of the vertices, its extents their box, carrying the number.
TieContour Polygon(std::initializer_list<P> points, std::int32_t number = -1)
{
    TieContour contour;
    contour.geometry.ties = Ties(points);
    Rect<double, 0u> box(*points.begin(), *points.begin());
    for (const P& p : points)
        box.Extend(p);
    contour.geometry.lowerLeft = box.first;
    contour.geometry.upperRight = box.second;
    contour.geometry.source = number;
    return contour;
}

// A counter-clockwise square of the side with its lower left corner there.
TieContour Square(double x, double y, double side, std::int32_t number = -1)
{
    return Polygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}, number);
}

// The message of the Halvorn::Error the call throws; empty when none.
template <class Call>
std::string ErrorOf(Call call)
{
    try {
        call();
    } catch (const Halvorn::Error& error) {
        return error.Message().utf8_string();
    }
    return {};
}

// The tree as text: each node's source number and mark, its children in
// brackets.
std::string Describe(const TieContourTree::NodeList& nodes)
{
    std::string text;
    for (const TieContourTree::Node& node : nodes) {
        text += (text.empty() ? "" : " ") + std::to_string(node.Value().geometry.source) + "/" +
                std::to_string(node.Value().mark);
        if (!node.children.empty())
            text += "[" + Describe(node.children) + "]";
    }
    return text;
}

ContourRelationBuilder Related(const std::vector<TieContour>& contours)
{
    std::vector<const TieContour*> input;
    for (const TieContour& c : contours)
        input.push_back(&c);
    ContourRelationBuilder builder(input);
    Halvorn::ComputeContourRelations(builder);
    return builder;
}

TEST(ContourRelations, NestedSquaresFindTheirDeepestContainer)
{
    // Middle (1) inside outer (2), inner (0) inside both; a square far away
    // (3) inside nothing, though its box touches the outer one's margin.
    const std::vector<TieContour> contours = {Square(20, 20, 10, 0), Square(10, 10, 30, 1), Square(0, 0, 50, 2),
                                              Square(50.5, 0, 5, 3)};
    const ContourRelationBuilder builder = Related(contours);
    EXPECT_THAT(builder.parent, testing::ElementsAre(1, 2, -1, -1));
    EXPECT_THAT(builder.depth, testing::ElementsAre(2, 1, 0, 0));
    EXPECT_EQ(builder.containment.At(2, 0), 1);
    EXPECT_EQ(builder.containment.At(1, 0), 1);
    EXPECT_EQ(builder.containment.At(0, 1), 0);
    // Counter-clockwise squares: their box corners come in falling order.
    EXPECT_EQ(Describe(builder.tree.roots), "2/1[1/1[0/1]] 3/1");
    EXPECT_EQ(builder.entries[0]->depth, 3);
    EXPECT_EQ(&builder.entries[0]->Value(), &builder.tree.roots.front().children.front().children.front().Value());

    // A second tree build appends a second copy of everything.
    ContourRelationBuilder again = Related(contours);
    Halvorn::BuildContourTree(again);
    EXPECT_EQ(Describe(again.tree.roots), "2/1[1/1[0/1]] 3/1 2/1[1/1[0/1]] 3/1");
}

TEST(ContourRelations, ABoxBeyondTheMarginIsNeverTested)
{
    // The inner polygon's first vertex lies inside the outer one, but its
    // box reaches 1.5 beyond the outer box: no containment.
    const std::vector<TieContour> contours = {Polygon({{5, 5}, {11.5, 5}, {11.5, 6}}, 0), Square(0, 0, 10, 1)};
    EXPECT_THAT(Related(contours).parent, testing::ElementsAre(-1, -1));
    // Within the margin it is tested, and its first vertex decides.
    const std::vector<TieContour> near = {Polygon({{5, 5}, {10.5, 5}, {10.5, 6}}, 0), Square(0, 0, 10, 1)};
    EXPECT_THAT(Related(near).parent, testing::ElementsAre(1, -1));
}

TEST(ContourRelations, TreeErrorsForBrokenParents)
{
    const TieContour a = Square(0, 0, 10, 0);
    const TieContour b = Square(2, 2, 2, 1);
    const TieContour c = Square(4, 4, 2, 2);
    struct Case {
        std::vector<std::int32_t> parent;
        std::vector<std::int32_t> depth;
        std::string message;
    } const cases[] = {
        {{-1, 5, -1}, {0, 1, 0}, " Building Contour Tree: Parent not found"},
        {{-1, -1, -1}, {0, 1, 0}, " Building Contour Tree: Parent not found"},
        // The parent comes later at the same level: no entry for it yet.
        {{1, 2, -1}, {1, 1, 0}, " Building Contour Tree: Invalid Parent"},
    };
    for (const Case& k : cases) {
        ContourRelationBuilder builder({&a, &b, &c});
        builder.parent = k.parent;
        builder.depth = k.depth;
        builder.direction = {1, 1, 1};
        EXPECT_EQ(ErrorOf([&] { Halvorn::BuildContourTree(builder); }), k.message);
    }
}

TEST(ContourRelations, CheckInsideCountsPassagesThroughVertices)
{
    // A diamond with vertices on the line y = 5: the ray from the left
    // passes through the left vertex (one crossing) for a point inside.
    const std::vector<Tie> diamond = Ties({{0, 5}, {5, 0}, {10, 5}, {5, 10}});
    // A triangle that touches the line y = 5 from below at (5, 5) only.
    const std::vector<Tie> touching = Ties({{2, 0}, {8, 0}, {5, 5}});
    // A shape with a horizontal edge along y = 5 that passes through it.
    const std::vector<Tie> step = Ties({{0, 0}, {10, 0}, {10, 10}, {4, 10}, {4, 5}, {2, 5}, {2, 10}, {0, 10}});
    struct Case {
        const char* name;
        const std::vector<Tie>* polygon;
        P point;
        bool inside;
    } const cases[] = {
        {"diamond centre", &diamond, {5, 5}, true},
        {"diamond beyond", &diamond, {12, 5}, false},
        {"diamond above", &diamond, {5, 9}, true},
        {"touching from below, point beyond", &touching, {7, 5}, false},
        {"triangle inside", &touching, {5, 2}, true},
        {"step: right of the notch", &step, {6, 5}, true},
        {"step: inside the notch", &step, {3, 7}, false},
        {"step: below the notch", &step, {3, 3}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckInside(-1.0, c.point, *c.polygon), c.inside) << c.name;
    EXPECT_EQ(ErrorOf([] { CheckInside(0.0, {1, 1}, {}); }), "CheckInside got empty list");
}

TEST(ContourRelations, DirectionFromTheBoxPlacesAndTheArea)
{
    const Rect<double, 0u> unit(P(0, 0), P(1, 1));
    struct Case {
        const char* name;
        Rect<double, 0u> extents;
        std::vector<Tie> vertices;
        std::int32_t direction;
    } const cases[] = {
        // Places 7, 5, 3, 1: never rising.
        {"square counter-clockwise", unit, Ties({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1},
        {"square clockwise", unit, Ties({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 2},
        // Only the lower left (7) and the upper right corner (3) are
        // reached: the turn (0,0) -> (0.9,0.1) -> (1,1) is to the left.
        {"two places, left turn", unit, Ties({{0, 0}, {0.9, 0.1}, {1, 1}, {0.1, 0.9}}), 1},
        {"two places, right turn", unit, Ties({{0, 0}, {0.1, 0.9}, {1, 1}, {0.9, 0.1}}), 2},
        // The vertex after the first place is the second: the turn is taken
        // at the vertex after it.
        {"two places, next vertex is the second", unit, Ties({{0, 0}, {1, 1}, {0.1, 0.9}}), 1},
        // Places 7, 3, 5, 1 (mixed): the area decides; positive is 2.
        {"mixed order, positive area", Rect<double, 0u>(P(0, 0), P(10, 10)),
         Ties({{0, 0}, {10, 10}, {10, 0}, {11, 5}, {0, 10}}), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcDirection(c.extents, c.vertices), c.direction) << c.name;

    EXPECT_EQ(ErrorOf([&] { CalcDirection(unit, {}); }), "CalcDirection got empty list");
    EXPECT_EQ(ErrorOf([&] { CalcDirection(unit, Ties({{0, 0}, {0.5, 0.5}})); }), "Extrema list to short");
    EXPECT_EQ(ErrorOf([&] { CalcDirection(unit, Ties({{0.5, 0.5}, {0, 0}, {1, 1}})); }), "Extrema list to short2");
}

TEST(SimpleSquareMatrix, ElementsAreCheckedAgainstTheSide)
{
    Halvorn::SimpleSquareMatrix matrix;
    EXPECT_EQ(ErrorOf([&] { matrix.At(0, 0); }), "SimpleSquareMatrix empty");
    matrix.Resize(3);
    matrix.At(2, 1) = 7;
    EXPECT_EQ(matrix.At(2, 1), 7);
    EXPECT_EQ(matrix.At(1, 2), 0);
    EXPECT_EQ(ErrorOf([&] { matrix.At(3, 0); }), "SimpleSquareMatrix access out of bounds");
    EXPECT_EQ(ErrorOf([&] { matrix.At(0, 3); }), "SimpleSquareMatrix access out of bounds");
}

} // namespace
