// Which elements make the same cutter: every field a cutter is made from
// tells two shapes apart, equal shapes hash alike and get one number.
#include "Model3D/CutterEquality.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/TrackSurface.h"

#include "PanelObjects.h"
#include "Solids.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;
using namespace PanelObjects;

namespace {

// A pocket of 12 x 8 mm, 0.9 mm deep, with a chamfer at the front and a
// rounding at the back, and an island.
ElementShape Pocket()
{
    ElementShape shape;
    // Depth and edge widths are whole micrometres while the paths of the surfaces are in
    // millimetres, so 900 here is the 0.9 mm pocket whose outline runs from -6 to 6.
    shape.depth = 900;
    shape.front = LinearEdge(0, EdgeContours::Outer, 300, 50, 0.7);
    shape.back = CircularEdge(0, EdgeContours::All, 200, 0, 250);
    shape.surfaces = {Halvorn::CompositeSurface(Halvorn::BoundedSurface(Solids::RectPath(-6, -4, 6, 4)),
                                                {Halvorn::BoundedSurface(Solids::RectPath(-2, -1, 3, 2))})};
    return shape;
}

} // namespace

TEST(CutterEqualityTest, EachFieldOfTheCutterTellsShapesApart)
{
    struct Case {
        const char* name;
        // Applied to a pocket built anew for the case, so no change carries over into the next
        // one.
        std::function<void(ElementShape&)> change;
    };
    // The kind case passes the same five values to CounterSinkEdge as Pocket gives LinearEdge, so
    // the kind has to be compared along with the numbers.
    const Case cases[] = {
        {"depth", [](ElementShape& s) { s.depth = 901; }},
        {"front kind", [](ElementShape& s) { s.front = CounterSinkEdge(0, EdgeContours::Outer, 300, 50, 0.7); }},
        {"front width", [](ElementShape& s) { s.front.GetEdge().width = 301; }},
        {"front offset", [](ElementShape& s) { s.front.GetEdge().offset = 51; }},
        {"front contours", [](ElementShape& s) { s.front.GetEdge().contours = EdgeContours::All; }},
        {"front angle", [](ElementShape& s) { s.front = LinearEdge(0, EdgeContours::Outer, 300, 50, 0.8); }},
        {"back radius", [](ElementShape& s) { s.back = CircularEdge(0, EdgeContours::All, 200, 0, 251); }},
        {"back none", [](ElementShape& s) { s.back = EdgeKind(); }},
        {"outer corner",
         [](ElementShape& s) {
             // The top side of the outer contour moves from 4 to 4.5 and the island is repeated
             // unchanged, so the outer path alone must make the difference.
             s.surfaces = {Halvorn::CompositeSurface(Halvorn::BoundedSurface(Solids::RectPath(-6, -4, 6, 4.5)),
                                                     {Halvorn::BoundedSurface(Solids::RectPath(-2, -1, 3, 2))})};
         }},
        {"island corner",
         [](ElementShape& s) {
             // Here the outer contour stays and the island's upper side moves from 2 to 2.5:
             // comparing outer contours alone would miss it.
             s.surfaces = {Halvorn::CompositeSurface(Halvorn::BoundedSurface(Solids::RectPath(-6, -4, 6, 4)),
                                                     {Halvorn::BoundedSurface(Solids::RectPath(-2, -1, 3, 2.5))})};
         }},
        {"no island",
         [](ElementShape& s) {
             s.surfaces = {Halvorn::CompositeSurface(Halvorn::BoundedSurface(Solids::RectPath(-6, -4, 6, 4)), {})};
         }},
        {"bounded instead of composite",
         [](ElementShape& s) { s.surfaces = {Halvorn::BoundedSurface(Solids::RectPath(-6, -4, 6, 4))}; }},
        {"a second surface", [](ElementShape& s) { s.surfaces.push_back(s.surfaces.front()); }},
        {"circle direction",
         [](ElementShape& s) {
             s.surfaces = {Halvorn::BoundedSurface(Solids::CirclePath({0, 0}, 2, true))};
         }},
    };
    const ElementShape pocket = Pocket();
    // The two pockets come from separate calls, so they can be equal by their values only, not by
    // being one object. Their hashes must agree too, or a hashed lookup would look for the second
    // in the wrong bucket.
    EXPECT_TRUE(SameCutter(pocket, Pocket()));
    EXPECT_EQ(CutterHash(pocket), CutterHash(Pocket()));
    for (const Case& c : cases) {
        ElementShape changed = Pocket();
        c.change(changed);
        // Asked in both orders because a comparison can fail in one of them only. With the second
        // surface added, the pocket's list is the start of the changed one: walking the shorter
        // list alone would find no difference. Hashes are not compared here, since unequal shapes
        // may share one.
        EXPECT_FALSE(SameCutter(pocket, changed)) << c.name;
        EXPECT_FALSE(SameCutter(changed, pocket)) << c.name;
    }
}

TEST(CutterEqualityTest, TracksDifferInWidthHolesFlagAndPath)
{
    // The upper side y of the path, the width and the flag vary, while the depth is fixed at 400
    // and cannot be the cause of a difference.
    const auto track = [](double y, std::uint64_t width, bool keepHoles) {
        ElementShape shape;
        shape.depth = 400;
        shape.surfaces = {Halvorn::TrackSurface(Solids::RectPath(0, 0, 10, y), width, keepHoles)};
        return shape;
    };
    EXPECT_TRUE(SameCutter(track(5, 2000, true), track(5, 2000, true)));
    EXPECT_FALSE(SameCutter(track(5, 2000, true), track(5, 2500, true)));
    EXPECT_FALSE(SameCutter(track(5, 2000, true), track(5, 2000, false)));
    EXPECT_FALSE(SameCutter(track(5, 2000, true), track(6, 2000, true)));
}

TEST(CutterEqualityTest, DistinctCuttersNumberShapesByTheirFirstAppearance)
{
    // More shapes than the lookup's first buckets, every third one equal to
    // an earlier one; bevel surfaces and placements do not count.
    std::vector<ElementShape> shapes;
    for (int index = 0; index < 300; ++index) {
        // Every third index takes the radius of the index two before it: 3, 4 and 5 give 1.03,
        // 1.04 and 1.03. Both equal radii come from the same arithmetic on the same index, so they
        // match to the last bit.
        const double radius = 1 + (index % 3 == 2 ? index - 2 : index) * 0.01;
        // The position differs for each index, so equal holes still lie at different places.
        MintingObject hole = Object(Solids::CirclePath({0, 0}, radius), 500, {index * 1.5, 7});
        if (index % 3 == 2)
            hole.drawInfo.shape.frontBevelSurfaces = {Halvorn::BoundedSurface(Solids::RectPath(0, 0, 1, 1))};
        shapes.push_back(hole.drawInfo.shape);
    }
    DistinctCutters distinct;
    // Numbers are given out in the order of the calls, so the shapes have to be asked for in index
    // order for the checks below to hold.
    std::vector<std::size_t> numbers;
    for (const ElementShape& shape : shapes)
        numbers.push_back(distinct.NumberOf(shape));
    // Of 300 shapes 100 repeat an earlier one, which leaves 200.
    EXPECT_EQ(distinct.Count(), 200u);
    // The number the next new shape should get; repeats do not advance it. Indices 0 to 5 expect
    // 0, 1, 0, 2, 3, 2.
    std::size_t next = 0;
    for (int index = 0; index < 300; ++index) {
        if (index % 3 == 2) {
            EXPECT_EQ(numbers[index], numbers[index - 2]) << index;
            continue;
        }
        EXPECT_EQ(numbers[index], next++) << index;
    }
    // Asking again once the lookup has grown still finds the first number and adds no entry.
    EXPECT_EQ(distinct.NumberOf(shapes[0]), 0u);
    EXPECT_EQ(distinct.Count(), 200u);
}
