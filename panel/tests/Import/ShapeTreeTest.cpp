#include "Import/ShapeTree2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numbers>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;
using Node = ShapeTree::Node;

ShapeContainer Square(double left, double bottom, double size)
{
    return {BasicShape2D<Path>(Path(Rect<double, 0u>({left, bottom}, {left + size, bottom + size}))), false};
}

ShapeContainer Ring(P centre, double radius)
{
    return {BasicShape2D<Circle>(Circle(centre, {centre.x + radius, centre.y}, Direction::Positive)), false};
}

ShapeContainer ArcContainer()
{
    return {BasicShape2D<Arc>(Arc(std::numbers::pi / 2, {1, 0}, {0, 1})), false};
}

// The left edge of the node's square or circle box, to tell nodes apart.
double Left(const Node* node)
{
    return node->value.shape.Base().BoundingBox().Left();
}

std::vector<double> ChildLefts(const Node* node)
{
    std::vector<double> lefts;
    for (const Node* child : node->children)
        lefts.push_back(Left(child));
    return lefts;
}

TEST(ShapeTreeTest, ContainmentTests)
{
    const ShapeContainer big = Square(0, 0, 10);
    const ShapeContainer small = Square(2, 2, 3);
    const struct {
        const char* name;
        ShapeContainer inner;
        ShapeContainer outer;
        bool inside;
    } cases[] = {
        {"square in square", small, big, true},           {"square around square", big, small, false},
        {"apart", Square(20, 0, 3), big, false},          {"crossing outlines", Square(8, 8, 5), big, false},
        {"circle in square", Ring({5, 5}, 2), big, true}, {"same outline", big, big, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContainContour{}(c.inner, c.outer), c.inside) << c.name;

    ShapeTree tree;
    EXPECT_TRUE(ContainContour{}(ArcContainer(), tree.Root()->value));
    try {
        ContainContour{}(big, ArcContainer());
        FAIL() << "no error";
    } catch (const ShapeTypeError& error) {
        EXPECT_EQ(error.Message(), "ContainContour in ShapeTree2D.cpp not implemented for ShapeType ShapeArc");
        // The shape carried is the inner one, whichever is the arc.
        EXPECT_EQ(error.shape.Get<BasicShape2dVar>().Index(), PathShapeIndex);
    }
}

TEST(ShapeTreeTest, InsertionNestsShapes)
{
    ShapeTree tree;
    ASSERT_EQ(tree.NodeCount(), 1u);
    EXPECT_EQ(&tree.Nodes().front(), tree.Root());
    EXPECT_EQ(tree.Root()->parent, nullptr);
    EXPECT_TRUE(tree.Root()->value.containsAll);
    EXPECT_EQ(tree.Root()->value.shape.Base().Confidence(), 0);
    // The root's shape is an empty path at the origin.
    const Path& empty = tree.Root()->value.shape.Get<BasicShape2D<Path>>();
    EXPECT_EQ(empty.SegmentCount(), 0u);
    EXPECT_EQ(empty.Start(), P(0, 0));

    // Three small shapes, the second and third inside the outline that
    // follows them.
    tree.Insert(tree.Root(), Square(-20, 0, 2));
    tree.Insert(tree.Root(), Square(2, 2, 2));
    tree.Insert(tree.Root(), Square(6, 6, 2));
    Node* outline = tree.Insert(tree.Root(), Square(0, 0, 10));
    EXPECT_EQ(ChildLefts(tree.Root()), (std::vector<double>{-20, 0}));
    EXPECT_EQ(ChildLefts(outline), (std::vector<double>{2, 6}));
    EXPECT_EQ(outline->children[1]->parent, outline);

    // A hole of a hole, and a shape crossing the outline beside it.
    Node* island = tree.Insert(tree.Root(), Square(2.5, 2.5, 1));
    EXPECT_EQ(Left(island->parent), 2);
    tree.Insert(tree.Root(), Square(9, 9, 3));
    EXPECT_EQ(ChildLefts(tree.Root()), (std::vector<double>{-20, 0, 9}));
    EXPECT_EQ(tree.Size(), 7u);

    tree.Clear(true);
    EXPECT_EQ(tree.Size(), 1u);
    EXPECT_TRUE(tree.Root()->children.empty());
    EXPECT_TRUE(tree.Root()->value.containsAll);
    tree.Clear(false);
    EXPECT_EQ(tree.Root(), nullptr);
    EXPECT_EQ(tree.Size(), 0u);
}

TEST(ShapeTreeTest, ArcIsRefusedAtItsFirstComparison)
{
    ShapeTree tree;
    tree.Insert(tree.Root(), ArcContainer());
    EXPECT_EQ(tree.Root()->children.size(), 1u);
    EXPECT_THROW(tree.Insert(tree.Root(), Square(0, 0, 10)), ShapeTypeError);
    EXPECT_EQ(tree.Root()->children.size(), 1u);
}

// Intervals nested by containment, for the rules that the shape tree never
// reaches: a tree without a containing root, and a test that throws.
struct Span {
    int low;
    int high;
};
struct SpanInside {
    bool operator()(const Span& inner, const Span& outer) const
    {
        if (inner.low == 99 && outer.low == 5)
            throw Error("untestable");
        return outer.low <= inner.low && inner.high <= outer.high;
    }
};

TEST(ShapeTreeTest, InsertKeepsTheTreeWhenATestThrows)
{
    ImportTree<Span, SpanInside> tree;
    tree.MakeNode(nullptr, {0, 100});
    // A node made with a parent is not yet among its children; it goes at
    // the end of the node list.
    const auto* loose = tree.MakeNode(tree.Root(), {50, 60});
    EXPECT_EQ(loose->parent, tree.Root());
    EXPECT_TRUE(tree.Root()->children.empty());
    EXPECT_EQ(&tree.Nodes().front(), tree.Root());
    EXPECT_EQ(&tree.Nodes().back(), loose);
    EXPECT_EQ(tree.NodeCount(), 2u);
    tree.Insert(tree.Root(), {10, 20});
    tree.Insert(tree.Root(), {30, 40});
    tree.Insert(tree.Root(), {99, 100});
    ASSERT_EQ(tree.Root()->children.size(), 3u);
    // Encloses the first child, then tests the later siblings: the third
    // throws before any link has changed.
    EXPECT_THROW(tree.Insert(tree.Root(), {5, 45}), Error);
    ASSERT_EQ(tree.Root()->children.size(), 3u);
    EXPECT_EQ(tree.Root()->children[0]->value.low, 10);
    EXPECT_EQ(tree.Root()->children[0]->parent, tree.Root());
    EXPECT_EQ(tree.Size(), 5u);

    try {
        tree.Insert(tree.Root(), {200, 300});
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), "ImportTree::Insert: Tree can only have a single root");
    }
    // Around the root, the new node becomes the root.
    tree.Insert(tree.Root(), {-1, 100});
    EXPECT_EQ(tree.Root()->value.low, -1);
    EXPECT_EQ(&tree.Nodes().front(), tree.Root());
    // A node made without a parent becomes the root, first in the list.
    const auto* made = tree.MakeNode(nullptr, {-5, 200});
    EXPECT_EQ(tree.Root(), made);
    EXPECT_EQ(&tree.Nodes().front(), made);
    EXPECT_EQ(tree.NodeCount(), 7u);
}

TEST(ShapeTreeTest, CongruentSiblingsAreRemoved)
{
    ShapeTree tree;
    for (int i = 0; i < 3; ++i)
        tree.Insert(tree.Root(), Square(0, 0, 10));
    ASSERT_EQ(tree.Root()->children.size(), 3u);
    Node* second = tree.Root()->children[1];
    const DuplicateRemoval removal = tree.RemoveDuplicates(tree.Root());
    EXPECT_EQ(tree.Root()->children.size(), 1u);
    EXPECT_EQ(removal.removed.size(), 2u);
    EXPECT_TRUE(removal.errors.empty());
    EXPECT_EQ(second->parent, nullptr);

    ShapeTree single;
    const DuplicateRemoval none = single.RemoveDuplicates(single.Root());
    EXPECT_TRUE(none.removed.empty());
    EXPECT_TRUE(none.errors.empty());
}

// Two congruent outlines side by side (the tree never nests coincident
// outlines), the nodes linked by hand as the insertion leaves them.
struct TwinOutlines {
    TwinOutlines()
    {
        survivor = Link(tree.Root(), Square(0, 0, 20));
        duplicate = Link(tree.Root(), Square(0, 0, 20));
    }
    Node* Link(Node* parent, const ShapeContainer& value)
    {
        Node* node = tree.MakeNode(parent, value);
        parent->children.push_back(node);
        return node;
    }
    ShapeTree tree;
    Node* survivor;
    Node* duplicate;
};

TEST(ShapeTreeTest, ChildrenOfADuplicateMoveWithTheirSubtrees)
{
    {
        // Survivor without children: the duplicate's children move as they are.
        TwinOutlines twins;
        Node* hole = twins.Link(twins.duplicate, Square(2, 2, 6));
        twins.Link(hole, Square(3, 3, 1));
        twins.tree.RemoveDuplicates(twins.tree.Root());
        ASSERT_EQ(ChildLefts(twins.survivor), std::vector<double>{2});
        EXPECT_EQ(ChildLefts(twins.survivor->children[0]), std::vector<double>{3});
    }
    {
        // Survivor with a child: the duplicate's child, with its own child,
        // is placed among the survivor's children.
        TwinOutlines twins;
        twins.Link(twins.survivor, Square(12, 12, 2));
        Node* hole = twins.Link(twins.duplicate, Square(2, 2, 6));
        Node* island = twins.Link(hole, Square(3, 3, 1));
        const DuplicateRemoval removal = twins.tree.RemoveDuplicates(twins.tree.Root());
        EXPECT_EQ(removal.removed.size(), 1u);
        EXPECT_EQ(ChildLefts(twins.survivor), (std::vector<double>{12, 2}));
        EXPECT_EQ(hole->parent, twins.survivor);
        EXPECT_EQ(island->parent, hole);
        EXPECT_EQ(hole->children, std::vector<Node*>{island});
    }
}

TEST(ShapeTreeTest, FailedMoveLeavesTheDuplicateWithItsChildren)
{
    TwinOutlines twins;
    twins.Link(twins.survivor, Square(12, 12, 2));
    Node* hole = twins.Link(twins.duplicate, Square(2, 2, 6));
    twins.Link(twins.duplicate, ArcContainer());
    // The arc cannot be compared: the removal stops, the tree unchanged.
    EXPECT_THROW(twins.tree.RemoveDuplicates(twins.tree.Root()), ShapeTypeError);
    EXPECT_EQ(twins.tree.Root()->children.size(), 2u);
    EXPECT_EQ(twins.duplicate->children.size(), 2u);
    EXPECT_EQ(hole->parent, twins.duplicate);
    EXPECT_EQ(ChildLefts(twins.survivor), std::vector<double>{12});
}

TEST(ShapeTreeTest, ComparisonErrorsAreCollected)
{
    ShapeTree tree;
    // Outlines beyond the range of the region arithmetic cannot be compared.
    const ShapeContainer big{BasicShape2D<Path>(Path(Rect<double, 0u>({0, 0}, {3e6, 10}))), false};
    for (int i = 0; i < 2; ++i) {
        Node* node = tree.MakeNode(tree.Root(), big);
        tree.Root()->children.push_back(node);
    }
    const DuplicateRemoval removal = tree.RemoveDuplicates(tree.Root());
    EXPECT_TRUE(removal.removed.empty());
    ASSERT_EQ(removal.errors.size(), 1u);
    EXPECT_EQ(removal.errors[0].Messages().back(), "ShapeTree2D::RemoveDuplicates(): Error during congruence check.\n");
    EXPECT_EQ(tree.Root()->children.size(), 2u);
}

// The shapes where a kept box or outline could give another answer than
// shapes measured afresh: circles that touch, a circle and a square drawn
// twice (the square's copy off by less than the duplicate tolerance), two
// squares touching along a side, a slot across a cut-out and a cut-out in a
// large outline.
std::vector<ShapeContainer> TouchingAndRepeatedShapes()
{
    Path slot(P(14, 23));
    slot.LineTo({34, 23});
    slot.AppendArc(Path::SeqArc({34, 27}, std::numbers::pi));
    slot.LineTo({14, 27});
    slot.AppendArc(Path::SeqArc({14, 23}, std::numbers::pi));
    return {
        Square(0, 0, 100),    Ring({20, 60}, 3),
        Ring({26, 60}, 3),    Ring({20, 60}, 3),
        Square(50, 10, 8),    Square(58, 10, 8),
        Square(50, 10, 8),    Square(50.0000001, 10, 8),
        Square(18, 20, 10),   {BasicShape2D<Path>(slot), false},
        Square(70, 40, 20.5), Ring({80.25, 50.25}, 4),
    };
}

// An outline with more children than a parent needs for the grid of its
// children's boxes, the first sixteen spanning 4 ... 84 x 4 ... 64 (cells of
// 20 x 15 mm: borders at x = 24, 44, 64 and y = 19, 34, 49): circles that
// touch on a column border and on a row border, a circle on a border,
// cut-outs nested in one another drawn inner first, one of them drawn
// twice, a circle touching a cut-out, a circle and a square each drawn
// twice, the copy off by 1e-7, and cut-outs across a column and a row
// border, each with a hole in the cell beyond the border.
std::vector<ShapeContainer> ShapesOnAGrid()
{
    std::vector<ShapeContainer> shapes{Square(0, 0, 100), Ring({6, 6}, 2), Ring({82, 62}, 2)};
    for (const double x : {12.0, 28.0, 52.0, 72.0})
        for (const double y : {12.0, 40.0, 56.0})
            shapes.push_back(Ring({x, y}, 1));
    // Drawn before any shape encloses another, so that the grid is the one
    // of the first sixteen.
    const std::vector<ShapeContainer> special{
        Ring({42.5, 27}, 1.5), Ring({45.5, 27}, 1.5),     Ring({30, 32}, 2), Ring({30, 36}, 2),
        Square(41, 36, 6),     Ring({46, 39}, 0.8),       Square(8, 46, 6),  Ring({11, 51}, 0.8),
        Ring({20, 50}, 2),     Ring({20.0000001, 50}, 2), Square(36, 8, 5),  Square(36.0000001, 8, 5),
        Ring({72, 45}, 2),     Ring({6, 6}, 2),           Ring({65, 45}, 1), Square(62, 42, 6),
        Square(60, 40, 10),    Square(60, 40, 10),
    };
    shapes.insert(shapes.end(), special.begin(), special.end());
    return shapes;
}

// The tree depth first: per node its depth and box.
std::vector<std::array<double, 5>> Layout(const Node* top)
{
    std::vector<std::array<double, 5>> layout;
    std::vector<std::pair<const Node*, double>> open{{top, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        const Rect<double, 0u> box = node->value.shape.Base().BoundingBox();
        layout.push_back({depth, box.Left(), box.Bottom(), box.Right(), box.Top()});
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            open.emplace_back(*child, depth + 1);
    }
    return layout;
}

void ForgetMeasures(ShapeTree& tree)
{
    std::vector<Node*> open{tree.Root()};
    while (!open.empty()) {
        Node* node = open.back();
        open.pop_back();
        node->value.box.reset();
        node->value.outline.reset();
        open.insert(open.end(), node->children.begin(), node->children.end());
    }
}

TEST(ShapeTreeTest, KeptMeasuresGiveTheAnswersOfFreshOnes)
{
    const std::vector<ShapeContainer> shapes = TouchingAndRepeatedShapes();
    std::vector<ShapeContainer> kept = shapes;
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < shapes.size(); ++i)
            for (std::size_t j = 0; j < shapes.size(); ++j) {
                ShapeContainer freshInner = shapes[i], freshOuter = shapes[j];
                EXPECT_EQ(ContainContour{}(kept[i], kept[j]), ContainContour{}(freshInner, freshOuter))
                    << i << " in " << j << ", round " << round;
            }

    // The tree built with its measures kept, and a copy of it with every
    // measure forgotten, lose the same duplicates and keep the same shape.
    ShapeTree tree;
    for (const ShapeContainer& shape : shapes)
        tree.Insert(tree.Root(), shape);
    ShapeTree forgotten(tree);
    ForgetMeasures(forgotten);
    const DuplicateRemoval withKept = tree.RemoveDuplicates(tree.Root());
    const DuplicateRemoval afresh = forgotten.RemoveDuplicates(forgotten.Root());
    ASSERT_EQ(withKept.removed.size(), afresh.removed.size());
    EXPECT_EQ(withKept.removed.size(), 3u);
    for (std::size_t i = 0; i < afresh.removed.size(); ++i) {
        EXPECT_EQ(withKept.removed[i].Index(), afresh.removed[i].Index()) << i;
        const Rect<double, 0u> x = withKept.removed[i].Base().BoundingBox();
        const Rect<double, 0u> y = afresh.removed[i].Base().BoundingBox();
        EXPECT_EQ(x.Left(), y.Left()) << i;
        EXPECT_EQ(x.Bottom(), y.Bottom()) << i;
        EXPECT_EQ(x.Right(), y.Right()) << i;
    }
    std::vector<const Node*> a{tree.Root()}, b{forgotten.Root()};
    while (!a.empty()) {
        ASSERT_FALSE(b.empty());
        const Node* x = a.back();
        const Node* y = b.back();
        a.pop_back();
        b.pop_back();
        EXPECT_EQ(ChildLefts(x), ChildLefts(y));
        ASSERT_EQ(x->children.size(), y->children.size());
        a.insert(a.end(), x->children.begin(), x->children.end());
        b.insert(b.end(), y->children.begin(), y->children.end());
    }
}

// The grid of the children's boxes places every shape where the search of
// every sibling does, in the drawing's order and backwards (the outline
// last, adopting all), and the removal of duplicates by their kept boxes
// removes what comparing every pair removes.
TEST(ShapeTreeTest, SiblingGridGivesTheAnswersOfTheFullSearch)
{
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "in order");
        std::vector<ShapeContainer> shapes = ShapesOnAGrid();
        if (backwards)
            std::reverse(shapes.begin(), shapes.end());
        ShapeTree tree;
        // The plain tree tries every sibling.
        ImportTree<ShapeContainer, ContainContour> plain;
        const Path empty(P(0, 0));
        plain.MakeNode(nullptr, ShapeContainer{BasicShape2D<Path>(empty, empty, 0.0), true});
        for (const ShapeContainer& shape : shapes) {
            tree.Insert(tree.Root(), shape);
            plain.Insert(plain.Root(), shape);
        }
        ASSERT_EQ(tree.Root()->children.size(), 1u);
        EXPECT_GE(tree.Root()->children[0]->children.size(), 16u);
        EXPECT_EQ(Layout(tree.Root()), Layout(plain.Root()));

        ShapeTree forgotten(tree);
        ForgetMeasures(forgotten);
        const DuplicateRemoval withKept = tree.RemoveDuplicates(tree.Root());
        const DuplicateRemoval afresh = forgotten.RemoveDuplicates(forgotten.Root());
        EXPECT_EQ(withKept.removed.size(), 4u);
        ASSERT_EQ(withKept.removed.size(), afresh.removed.size());
        for (std::size_t i = 0; i < afresh.removed.size(); ++i) {
            const Rect<double, 0u> x = withKept.removed[i].Base().BoundingBox();
            const Rect<double, 0u> y = afresh.removed[i].Base().BoundingBox();
            EXPECT_EQ(x.Left(), y.Left()) << i;
            EXPECT_EQ(x.Bottom(), y.Bottom()) << i;
        }
        EXPECT_TRUE(withKept.errors.empty());
        EXPECT_EQ(Layout(tree.Root()), Layout(forgotten.Root()));

        // Shapes inserted after the removal (the grid of a changed list made
        // anew) still land where the full search puts them.
        ImportTree<ShapeContainer, ContainContour> plainAfter(tree);
        for (const ShapeContainer& shape : {Ring({12, 24}, 1), Square(61, 41, 8.5), Ring({44, 30}, 0.5)}) {
            tree.Insert(tree.Root(), shape);
            plainAfter.Insert(plainAfter.Root(), shape);
        }
        EXPECT_EQ(Layout(tree.Root()), Layout(plainAfter.Root()));
    }
}

// A shape that takes the place of one of many siblings, adopting none,
// leaves the list as long as it was: a shape inserted inside it afterwards
// still goes below it, as the full search puts it.
TEST(ShapeTreeTest, ASiblingTakenInAShapesPlaceIsFoundByItsNewBox)
{
    ShapeTree tree;
    ImportTree<ShapeContainer, ContainContour> plain;
    const Path empty(P(0, 0));
    plain.MakeNode(nullptr, ShapeContainer{BasicShape2D<Path>(empty, empty, 0.0), true});
    std::vector<ShapeContainer> shapes;
    for (int i = 0; i < 20; ++i)
        shapes.push_back(Square(i * 10.0, 1.5, 2));
    shapes.push_back(Square(48, -3, 8));
    shapes.push_back(Ring({54.5, 4}, 0.5));
    for (const ShapeContainer& shape : shapes) {
        tree.Insert(tree.Root(), shape);
        plain.Insert(plain.Root(), shape);
    }
    ASSERT_EQ(tree.Root()->children.size(), 20u);
    const Node* around = tree.Root()->children[5];
    EXPECT_EQ(ChildLefts(around), (std::vector<double>{50.0, 54.0}));
    EXPECT_EQ(Layout(tree.Root()), Layout(plain.Root()));
}

} // namespace
