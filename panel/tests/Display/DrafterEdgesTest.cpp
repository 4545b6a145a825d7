// Edge drawings around surfaces and inside the panel outline, residual-edge
// tracks and reference crosses.
#include "DraftInfos.h"

#include "Display/Drafter2dMasks.h"
#include "Display/Drafter2dNatural.h"
#include "Display/Drafter2dParametric.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace DraftTest;
using namespace Halvorn::PWCore::DisplayFlagBits;
using Halvorn::PWCore::EdgeContours::All;
using Halvorn::PWCore::EdgeContours::Inner;
using Halvorn::PWCore::EdgeContours::Outer;

namespace {

// Goes into the expected areas of discs and rings and, as Pi / 4, into the 45 degree angle of
// Linear.
constexpr double Pi = std::numbers::pi;

// Chooses what GetEdgeSurfaces returns: with true the whole grown or shrunk surface, with false
// only the band between it and the original contour. The other options keep their defaults.
DraftOptions WithFullEdges(bool full)
{
    DraftOptions options;
    options.fullEdgeSurfaces = full;
    return options;
}

// Adds the surfaces up one by one, so overlapping ones would count twice. An empty list gives 0,
// which the case without inner contours relies on.
double TotalArea(const std::vector<SurfaceVar>& surfaces)
{
    double area = 0.0;
    for (const SurfaceVar& surface : surfaces)
        area += SurfaceArea(surface, true);
    return area;
}

// The width is in thousandths of a millimetre while surfaces are in millimetres: Linear(500)
// around Disc(3) reaches radius 3.5.
PWCore::EdgeKind Linear(double width, std::int32_t subject = Outer)
{
    return PWCore::LinearEdge(0, subject, width, 0, Pi / 4);
}

// The sign of the offset sets the direction. On an outer contour a positive offset grows outwards
// and a negative one shrinks inwards; on an inner contour a positive offset moves into the island.
TEST(DrafterEdgesTest, EdgeBandsAroundAndInsideContours)
{
    // A pocket of 20 × 20 mm with a 6 × 6 mm island.
    const SurfaceVar pocket = CompositeSurface(BoundedSurface(Path(Rect<double, 0u>({0, 0}, {20, 20}))),
                                               {BoundedSurface(Path(Rect<double, 0u>({7, 7}, {13, 13})))});
    // The offset is in thousandths of a millimetre, the area in square millimetres. The count is
    // that of the returned surfaces, not of their contours.
    struct Case {
        const char* what;
        SurfaceVar surface;
        std::int32_t subject, offset;
        bool full;
        std::size_t count;
        double area;
    };
    // A grown square gets rounded corners. The 20 mm pocket grows to 21 mm, but its four corner
    // squares of 0.5 mm (area 1 together) hold only four quarter circles (Pi / 4 together), so the
    // band is 441 - 400 - 0.215 = 40.785. The island band adds 36 - 25 = 11, which makes 51.785
    // for both contours, returned as two surfaces.
    const Case cases[] = {
        {"ring outside a round hole", Disc(3), Outer, 500, false, 1, (3.5 * 3.5 - 9) * Pi},
        {"disc of the grown hole", Disc(3), Outer, 500, true, 1, 3.5 * 3.5 * Pi},
        {"ring inside the outline", Rectangle(0, 0, 100, 50), Outer, -500, false, 1, 100 * 50 - 99 * 49},
        {"outline shrunk", Rectangle(0, 0, 100, 50), Outer, -500, true, 1, 99 * 49},
        {"outer contour of a pocket", pocket, Outer, 500, false, 1, 21 * 21 - 20 * 20 - (1 - Pi / 4)},
        {"inside the island", pocket, Inner, 500, false, 1, 6 * 6 - 5 * 5},
        {"island shrunk", pocket, Inner, 500, true, 1, 5 * 5},
        {"both contours of a pocket", pocket, All, 500, false, 2, 21 * 21 - 20 * 20 - (1 - Pi / 4) + 6 * 6 - 5 * 5},
        {"a bounded surface has no inner contours", Disc(3), Inner, 500, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SurfaceVar> bands =
            Drafter2dNatural(WithFullEdges(c.full)).GetEdgeSurfaces(c.surface, c.subject, c.offset);
        EXPECT_EQ(bands.size(), c.count);
        // The fixed 0.02 gives the case of area 0 some room; the relative part grows with the
        // surface, to about 9.7 for the shrunk outline of 4851.
        EXPECT_NEAR(TotalArea(bands), c.area, 0.02 + 0.002 * c.area);
    }
}

// GetEdgeSurfaces refuses a track even with a valid subject, and a valid surface with an unknown
// subject. MakeEdgeDrawing gets round the first refusal when the caller hands in the machined
// surfaces.
TEST(DrafterEdgesTest, EdgeSurfaceErrors)
{
    const Drafter2dNatural drafter;
    struct Case {
        SurfaceVar surface;
        std::int32_t subject;
        const char* message;
    };
    const Case cases[] = {
        {Track(300), Outer, "Drafter2D::GetEdgeSurfaces not implemented for TrackSurface"},
        {Disc(3), 4, "Drafter2D: Unknown edge subject type"},
        {Disc(3), 0, "Drafter2D: Unknown edge subject type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // FAIL returns from the test rather than throwing, so the handler below does not swallow
        // it.
        try {
            drafter.GetEdgeSurfaces(c.surface, c.subject, 500);
            FAIL() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // A track whose edge machining surfaces are given is drawn from them.
    const EdgeItems items =
        drafter.MakeEdgeDrawing(Track(300), {}, Linear(500), StyleType::EdgeFront, false, {Disc(2)});
    // The item is an optional; stopping here keeps the next line from reading an empty one.
    ASSERT_TRUE(items.first);
    // The given disc is used as it is. A ring computed from a contour would have two paths, an
    // outer and an inner one.
    EXPECT_EQ(items.first->paths.size(), 1u);
}

// MakeEdgeDrawing returns a pair of optional items. No edge, a residual edge or a width of 1e-4
// fills neither, an unsplit edge fills one, and a split edge puts its fill in the first and its
// outline in the second.
TEST(DrafterEdgesTest, EdgeItemsByWidthAndSplit)
{
    struct Case {
        const char* what;
        PWCore::EdgeKind edge;
        StyleType type;
        bool split;
        bool mask;
        std::size_t items;
    };
    // The two tiny widths enclose the limit below which an edge is not drawn. The last row asks
    // for a split as well, yet the print drafter still gives a single item.
    const Case cases[] = {
        {"no edge", PWCore::NoEdge(), StyleType::EdgeFront, true, false, 0},
        {"residual edge", PWCore::ResidualEdge(0, Outer, 0, 0, 400), StyleType::EdgeFront, true, false, 0},
        {"width 1e-4", Linear(1e-4), StyleType::EdgeFront, true, false, 0},
        {"width 2e-4", Linear(2e-4), StyleType::EdgeFront, false, false, 1},
        {"split front edge", Linear(500), StyleType::EdgeFront, true, false, 2},
        {"split bottom edge", Linear(500), StyleType::EdgeBottom, true, false, 2},
        {"unsplit bottom edge", Linear(500), StyleType::EdgeBottom, false, false, 1},
        {"mask bottom edge: no line, no fill", Linear(500), StyleType::EdgeBottom, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DraftOptions options;
        options.splitEdgeFill = c.split;
        const EdgeItems items = c.mask
                                    ? Drafter2dPrint(options).MakeEdgeDrawing(Disc(3), {}, c.edge, c.type, false, {})
                                    : Drafter2dNatural(options).MakeEdgeDrawing(Disc(3), {}, c.edge, c.type, false, {});
        EXPECT_EQ(std::size_t(items.first.has_value()) + std::size_t(items.second.has_value()), c.items);
        if (c.items == 2) {
            // The styles that must survive the split are read from the drafter's own table, so
            // this check follows a change there. Only the suppressed half of each item is compared
            // with a fixed number.
            const FancyPath::Style table = Drafter2dNatural().GetStyle(c.type);
            EXPECT_EQ(items.first->style.LineStyle, 2u) << "the fill item has no line";
            EXPECT_EQ(items.first->style.FillStyle, table.FillStyle);
            EXPECT_EQ(items.second->style.FillStyle, 1u) << "the outline item has no fill";
            EXPECT_EQ(items.second->style.LineStyle, table.LineStyle);
        }
    }
}

// The five paths are told apart by area, since they carry no names.
TEST(DrafterEdgesTest, ElementEdgesComeBeforeTheSurfaceFillsFirst)
{
    // Front and bottom edges, split: both fills, then both outlines, then
    // the surface; on the back the two edges exchange their places.
    for (std::int32_t side : {0, 1}) {
        SCOPED_TRACE(side);
        PWCore::ElementDrawInfo info = Info(-1, 0, side, {Disc(3)});
        info.shape.front = Linear(500);
        // A width of 800 takes the radius from 3 to 3.8, so this ring has an area of about 17.09
        // against 10.21 for the front one. That is far more than the tolerance of 0.1, so
        // exchanged edges cannot go unnoticed.
        info.shape.back = PWCore::CircularEdge(0, Outer, 800, 0, 800);
        Drafter2dNatural drafter;
        drafter.Put(std::move(info), Named("hole"));
        const std::vector<FancyPath> paths = Paths(Result(drafter).front().first);
        ASSERT_EQ(paths.size(), 5u);
        const double frontArea = (3.5 * 3.5 - 9) * Pi, backArea = (3.8 * 3.8 - 9) * Pi;
        // Takes the second path as a hole in the first. It fits only the four ring paths; the
        // surface itself, at index 4, has a single path.
        const auto area = [](const FancyPath& p) {
            return SurfaceArea(CompositeSurface(BoundedSurface(p.paths[0]), {BoundedSurface(p.paths[1])}), true);
        };
        const double first = side == 0 ? frontArea : backArea, second = side == 0 ? backArea : frontArea;
        EXPECT_NEAR(area(paths[0]), first, 0.1);
        EXPECT_NEAR(area(paths[1]), second, 0.1);
        EXPECT_NEAR(area(paths[2]), first, 0.1);
        EXPECT_NEAR(area(paths[3]), second, 0.1);
        EXPECT_EQ(paths[0].style.LineStyle, 2u);
        EXPECT_EQ(paths[2].style.FillStyle, 1u);
        EXPECT_EQ(paths[4].paths.size(), 1u);
    }
}

// The edge width is positive as for a hole, but an outline edge has to go inwards: the band starts
// on the panel's rim and ends 0.5 mm inside it.
TEST(DrafterEdgesTest, OutlineEdgesLieInsideTheOutline)
{
    PWCore::ElementDrawInfo outline = OutlineInfo();
    outline.shape.front = Linear(500);
    Drafter2dNatural drafter(WithFullEdges(false));
    drafter.PutBorder(std::move(outline), Named("outline"));
    drafter.PutBorder(OutlineInfo(), Named("plain"));
    const DraftedDrawings result = Result(drafter);
    // Bodies, the one outline with edges, the outlines on top.
    EXPECT_EQ(Names(result), (std::vector<std::string>{"outline", "plain", "outline", "outline", "plain"}));
    // Index 2 is the edge drawing, between the bodies and the outlines on top. Its two paths are
    // the fill and the outline of the split edge; the plain outline adds no drawing here.
    const std::vector<FancyPath> edges = Paths(result[2].first);
    ASSERT_EQ(edges.size(), 2u);
    const Rect<double, 0u> box = edges[0].GetBoundingBox(Transformation());
    EXPECT_NEAR(box.Left(), 0.0, 1e-6);
    EXPECT_NEAR(box.Right(), 100.0, 1e-6);
    ASSERT_EQ(edges[0].paths.size(), 2u);
    const Rect<double, 0u> inner = edges[0].paths[1].BoundingBox();
    // Taking the smaller and the larger of both corners makes the check independent of their order
    // in the box. The inner contour begins at x = 0.5 and ends at y = 50 - 0.5 = 49.5.
    EXPECT_NEAR(std::min(inner.first.x, inner.second.x), 0.5, 0.01);
    EXPECT_NEAR(std::max(inner.first.y, inner.second.y), 49.5, 0.01);
}

// A track of 300 or 400 gets a red track of its full width underneath and a black one of half the
// width on top. The track of 500 is drawn once, at full width, with nothing underneath.
TEST(DrafterEdgesTest, ResidualTracksUnderAndOnTop)
{
    // The track width is in thousandths of a millimetre, the expected line widths are in
    // millimetres.
    struct Case {
        std::uint64_t trackWidth;
        std::vector<double> under, tracks;
    };
    const Case cases[] = {
        {300, {0.3}, {0.15}},
        {400, {0.4}, {0.2}},
        {500, {}, {0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trackWidth);
        DraftOptions options;
        options.drawResidualEdges = true;
        Drafter2dParametricEngrave drafter(options);
        // The disc beside the track must leave no path: the expected lists hold the width of the
        // track alone.
        PWCore::ElementDrawInfo info = Info(100, Engraved, 0, {Track(c.trackWidth), Disc(1)}, {5, 6});
        info.shape.front = PWCore::ResidualEdge(0, Outer, 0, 0, 400);
        // The first call copies the element and the second one takes it over, so this order is
        // needed to put the same data in twice.
        drafter.Put(info, Named("first"));
        drafter.Put(std::move(info), Named("second"));
        const DraftedDrawings result = Result(drafter);
        // All under-track drawings, then all track drawings, empty ones too.
        EXPECT_EQ(Names(result), (std::vector<std::string>{"first", "second", "first", "second", "crosses"}));
        const auto widths = [](const Drawing& drawing) {
            std::vector<double> w;
            for (const FancyPath& p : Paths(drawing))
                w.push_back(p.style.lineWidth);
            return w;
        };
        // Indices 0 and 2 are the two drawings of the first element, because both under-track
        // drawings come before both track drawings.
        EXPECT_EQ(widths(result[0].first), c.under);
        EXPECT_EQ(widths(result[2].first), c.tracks);
        const std::vector<FancyPath> tracks = Paths(result[2].first);
        EXPECT_EQ(tracks[0].style.LineColor, StyleColour(0, 0, 0, 255));
        // The element's position is kept in the path's transformation and not worked into its
        // points.
        EXPECT_EQ(tracks[0].transformation.Translation(), P(5, 6));
        // The 500 case has an empty under-track drawing, so there is no path to look at.
        if (!c.under.empty()) {
            EXPECT_EQ(Paths(result[0].first)[0].style.LineColor, StyleColour(255, 0, 0, 255));
        }
    }

    // Other kinds have no track styles.
    DraftOptions options;
    options.drawResidualEdges = true;
    Drafter2dNatural natural(options);
    PWCore::ElementDrawInfo info = Info(100, Engraved, 0, {Track(300)});
    info.shape.front = PWCore::ResidualEdge(0, Outer, 0, 0, 400);
    // Put stays outside the try block: the missing style must show up only when GetResult builds
    // the drawings.
    natural.Put(std::move(info), Named("engraving"));
    try {
        natural.GetResult();
        FAIL() << "no error";
    } catch (const Bug& e) {
        EXPECT_EQ(e.Message(), "Missing style information for StyleType 4");
    }
}

TEST(DrafterEdgesTest, ReferenceCrossesColouredByGroupLevel)
{
    Drafter2dNatural drafter;
    EXPECT_TRUE(Result(drafter).empty()) << "no element, no cross";
    // The negative level stands last, so the index of a cross is also the index of its row here.
    // Its colour 0 is never compared.
    const std::pair<std::int32_t, std::uint32_t> levels[] = {{0, StyleColour(255, 0, 0, 255)},
                                                             {1, StyleColour(0, 208, 0, 255)},
                                                             {2, StyleColour(128, 128, 128, 255)},
                                                             {3, StyleColour(0, 208, 0, 255)},
                                                             {-1, 0}};
    for (const auto& [level, colour] : levels) {
        // The level shifts x, giving crosses at 10, 11, 12 and 13, so a cross in the wrong place
        // in the list fails on its position too.
        PWCore::ElementDrawInfo info = Info(-1, 0, 0, {Disc(1)}, {double(level) + 10, 7});
        info.groupDepth = level;
        drafter.Put(std::move(info), Named("hole"));
    }
    const DraftedDrawings result = Result(drafter);
    const Drawing& crosses = result.back().first;
    ASSERT_EQ(crosses.items.size(), 4u) << "a negative level has no cross";
    // With no deformation on the drawing as a whole, the transformation of each cross alone gives
    // its size and place.
    EXPECT_TRUE(crosses.transformation.GetDeformation().IsIdentity());
    for (std::size_t i = 0; i < crosses.items.size(); ++i) {
        const FancyPath& cross = Get<FancyPath>(crosses.items[i]);
        EXPECT_EQ(cross.style, (FancyPath::Style{0, 1, levels[i].second, StyleColour(255, 255, 255, 0), -1.0}));
        // Arms of 0.75 mm around the element's reference point.
        EXPECT_EQ(cross.transformation.Apply({0.5, 0}), P(levels[i].first + 10.75, 7));
        EXPECT_EQ(cross.transformation.Apply({0, -0.5}), P(levels[i].first + 10, 6.25));
    }
}

} // namespace
