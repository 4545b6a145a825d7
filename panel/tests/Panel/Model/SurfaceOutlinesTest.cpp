/*
 * Checks how surface outlines are given a direction and how the ring between a part and its offset
 * is built. Directions are read from the sign of the area: Area flattens an outline and returns a
 * positive number for counterclockwise and a negative one for clockwise. Square and Reversed
 * supply parts that run either way. The OrientSurfaceOutlines tests change a vector in place and
 * look at the signs afterwards, while the BuildSurfacesFromPaths tests measure the one composite
 * they get back by its box, holes and area.
 */
#include "TestElement.h"

#include "Geometry/PolylineArea.h"
#include "Panel/Model/SurfaceOutlines.h"
#include "Support/Goof.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Halvorn::PWCore;
using PanelTest::RectangleSurface;

namespace {

// Arcs are replaced by chords first, so areas of rounded outlines are approximate and need wider
// tolerances than those of squares.
double Area(const Halvorn::Path& path)
{
    return Halvorn::SignedArea(path.Linearize(Halvorn::StandardLinearizeOptions, Halvorn::EqualAngleMethod));
}

double Area(const Halvorn::MonoSurfaceVar& part)
{
    return Area(Halvorn::Outline(part));
}

// Runs counterclockwise, so its area is positive; the direction tests depend on that.
Halvorn::MonoSurfaceVar Square(double left, double bottom, double side)
{
    return Halvorn::BoundedSurface(
        Halvorn::Path(Halvorn::Rect<double, 0u>({left, bottom}, {left + side, bottom + side})));
}

// Same shape, opposite direction. The result is a bounded surface whatever kind of part came in.
Halvorn::MonoSurfaceVar Reversed(const Halvorn::MonoSurfaceVar& part)
{
    return Halvorn::BoundedSurface(Halvorn::Outline(part).Reversed());
}

TEST(OrientSurfaceOutlines, CompositeOuterTakesTheFlagHolesAndBoundedSurfacesTheOpposite)
{
    for (bool flag : {true, false}) {
        // With true, the outer outline of a composite must be positive and holes and plain bounded
        // surfaces negative; with false, the reverse. Multiplying by the sign lets one set of
        // checks serve both.
        const double sign = flag ? 1.0 : -1.0;
        // Every outline starts the wrong way round for the flag, or the right way.
        for (bool startReversed : {false, true}) {
            auto orient = [&](const Halvorn::MonoSurfaceVar& part) { return startReversed ? Reversed(part) : part; };
            // Index 0 is a plain bounded surface; index 1 is a composite with two holes.
            std::vector<Halvorn::SurfaceUnion> surfaces{
                Halvorn::AsSurface(orient(Square(20, 0, 5))),
                Halvorn::CompositeSurface(orient(Square(0, 0, 10)), {orient(Square(2, 2, 3)), orient(Square(6, 6, 2))}),
            };
            OrientSurfaceOutlines(surfaces, flag);
            EXPECT_LT(sign * Area(Halvorn::Outline(surfaces[0])), 0.0) << flag << startReversed;
            const auto& composite = boost::variant2::get<Halvorn::CompositeSurface>(surfaces[1]);
            EXPECT_GT(sign * Area(composite.Outer()), 0.0) << flag << startReversed;
            ASSERT_EQ(composite.Holes().size(), 2u);
            for (const Halvorn::MonoSurfaceVar& hole : composite.Holes())
                EXPECT_LT(sign * Area(hole), 0.0) << flag << startReversed;
            // The first hole measures 3 by 3. Turning it changes the sign but not the size.
            EXPECT_NEAR(std::fabs(Area(composite.Holes()[0])), 9.0, 1e-9);
        }
    }
}

TEST(OrientSurfaceOutlines, AReversedTrackPartBecomesABoundedPart)
{
    const Halvorn::Path clockwise = Halvorn::Outline(Reversed(Square(0, 0, 4)));
    std::vector<Halvorn::SurfaceUnion> surfaces{
        Halvorn::CompositeSurface(Halvorn::TrackSurface(clockwise, 500, false), {})};
    // The flag asks for a counterclockwise outer outline and the track runs clockwise, so it has
    // to be turned.
    OrientSurfaceOutlines(surfaces, true);
    const auto& outer = boost::variant2::get<Halvorn::CompositeSurface>(surfaces[0]).Outer();
    // The turned part is stored as another kind of surface, so code holding a reference to the
    // track part must not expect it to survive.
    ASSERT_TRUE(boost::variant2::holds_alternative<Halvorn::BoundedSurface>(outer));
    EXPECT_GT(Area(outer), 0.0);
}

TEST(OrientSurfaceOutlines, AnOutlineWithoutAreaIsNeverTurned)
{
    // There and back along one line: signed area 0.
    Halvorn::Path line(Halvorn::Point<double, 0u>(0, 0));
    line.Segments().push_back(Halvorn::Path::SeqPolyline({{5, 0}, {0, 0}}));
    std::vector<Halvorn::SurfaceUnion> surfaces{Halvorn::BoundedSurface(line)};
    // A sign test finds neither direction in an area of 0, so the segments must come back in their
    // order.
    OrientSurfaceOutlines(surfaces, false);
    EXPECT_EQ(Halvorn::Outline(surfaces[0]).Segments(), line.Segments());
}

TEST(OrientSurfaceOutlines, ATrackSurfaceThrowsAfterTheSurfacesBeforeIt)
{
    const Halvorn::MonoSurfaceVar counterClockwise = Square(0, 0, 2);
    // The surface that throws sits in the middle, so the state on both sides of it can be checked.
    std::vector<Halvorn::SurfaceUnion> surfaces{
        Halvorn::AsSurface(counterClockwise),
        Halvorn::TrackSurface(Halvorn::Outline(counterClockwise), 100, false),
        Halvorn::AsSurface(counterClockwise),
    };
    try {
        OrientSurfaceOutlines(surfaces, true);
        ADD_FAILURE();
    } catch (const Halvorn::Error& e) {
        EXPECT_EQ(e.Message(), "Impl Missing: Tried to build outline of TrackSurface.");
    }
    // Nothing is rolled back: the first surface was already turned clockwise, while the third was
    // never reached.
    EXPECT_LT(Area(Halvorn::Outline(surfaces[0])), 0.0);
    EXPECT_GT(Area(Halvorn::Outline(surfaces[2])), 0.0);
}

TEST(BuildSurfacesFromPaths, GrowingGivesTheOffsetWithThePartAsHole)
{
    // The offset is in thousandths of the surface unit, so 1000 grows the square by 1.0 on each
    // side.
    const std::vector<Halvorn::SurfaceUnion> ring = BuildSurfacesFromPaths(1000, Square(0, 0, 10));
    ASSERT_EQ(ring.size(), 1u);
    const auto& composite = boost::variant2::get<Halvorn::CompositeSurface>(ring[0]);
    const Halvorn::Box outer = composite.BoundingBox();
    EXPECT_NEAR(outer.Left(), -1.0, 1e-3);
    EXPECT_NEAR(outer.Right(), 11.0, 1e-3);
    ASSERT_EQ(composite.Holes().size(), 1u);
    // The hole is the original 10 by 10 square; its direction is left open by fabs.
    EXPECT_NEAR(std::fabs(Area(composite.Holes()[0])), 100.0, 1e-9);
    // The ring between the square and its rounded offset, whose corners are
    // arcs, not chords.
    EXPECT_NEAR(Halvorn::SurfaceArea(ring[0], true), 40.0 + std::numbers::pi, 0.05);
    int arcs = 0;
    for (const Halvorn::Path::Segment& segment : Halvorn::Outline(composite.Outer()).Segments())
        arcs += Halvorn::Path::KindOf(segment) == Halvorn::Path::Kind::Arc;
    EXPECT_EQ(arcs, 4);
}

TEST(BuildSurfacesFromPaths, ShrinkingGivesThePartWithTheOffsetAsHole)
{
    // A negative offset shrinks: 10 - 2 * 1 leaves an inner square of 8 by 8, the area of 64
    // checked below.
    const std::vector<Halvorn::SurfaceUnion> ring = BuildSurfacesFromPaths(-1000, Square(0, 0, 10));
    ASSERT_EQ(ring.size(), 1u);
    const auto& composite = boost::variant2::get<Halvorn::CompositeSurface>(ring[0]);
    EXPECT_NEAR(Area(composite.Outer()), 100.0, 1e-9);
    ASSERT_EQ(composite.Holes().size(), 1u);
    EXPECT_TRUE(boost::variant2::holds_alternative<Halvorn::BoundedSurface>(composite.Holes()[0]));
    EXPECT_NEAR(std::fabs(Area(composite.Holes()[0])), 64.0, 0.01);
}

TEST(BuildSurfacesFromPaths, AVanishingOffsetTakesTheWholePart)
{
    // Moving the sides of a 4 wide square inwards by 4 leaves nothing, so there is no hole to cut
    // and the result is the full 16.
    const std::vector<Halvorn::SurfaceUnion> ring = BuildSurfacesFromPaths(-4000, Square(0, 0, 4));
    ASSERT_EQ(ring.size(), 1u);
    const auto& composite = boost::variant2::get<Halvorn::CompositeSurface>(ring[0]);
    EXPECT_TRUE(composite.Holes().empty());
    EXPECT_NEAR(Area(composite.Outer()), 16.0, 1e-9);
}

} // namespace
