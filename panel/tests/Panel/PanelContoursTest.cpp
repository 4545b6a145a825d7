// New contour files of a panel and free contours made from surfaces.
#include "PanelConfiguration.h"
#include "TestElement.h"
#include "TestSettings.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"
#include "Surfaces/CompositeSurface.h"
#include "Surfaces/SurfaceVar.h"
#include "Surfaces/TrackSurface.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
using PanelTest::RectangleSurface;

namespace {

TEST(PanelContoursTest, NewContourFileHasAnUnusedIdAndItsName)
{
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    std::unique_ptr<hvnContour> first = panel->NewContourFile("Front#1", false);
    EXPECT_EQ(first->Name, "Front#1.dxf");
    // The id is above 0 and also fits a signed 32-bit number.
    EXPECT_GE(first->FileId, 1u);
    EXPECT_LE(first->FileId, 2147483647u);
    // Read before the move, after which first no longer holds a file.
    const std::uint32_t taken = first->FileId;
    panel->GetContourFiles().Add(std::move(first));

    // With the second argument true the id becomes part of the name, so the name is unique as the
    // id is.
    std::unique_ptr<hvnContour> second = panel->CreateContourFile("Cut", true);
    EXPECT_NE(second->FileId, taken);
    EXPECT_EQ(second->Name, wxString::Format("Cut#%u.dxf", static_cast<unsigned>(second->FileId)));
    // The one file is the first, added by hand above. Both functions leave adding to the caller,
    // who owns the file until then.
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1); // not added
}

TEST(PanelContoursTest, FreeContourOfASurface)
{
    PanelTest::UseConfiguration();
    enum Shape {
        Plain,
        Holed,
        CompositeWithoutHoles
    };
    // The asked values stand before the expected ones. A negative depth cuts through and is kept
    // as given, while 0 or more makes a cavity. The automatic depth decides by the shape: cut
    // through without holes, a cavity of depth 0 with one. A tool of 0 or -1 gives the 3 mm cutter
    // of the tool file. A given diameter is kept even if the file does not list it, such as 2500.
    const struct {
        const char* name;
        Shape shape;
        std::int32_t depthAsked;
        std::int32_t toolAsked;
        bool cavity;
        std::int32_t depth;
        std::int32_t tool;
    } cases[] = {
        {"automatic, plain outline", Plain, Platte::AutomaticDepth, -1, false, -1, 3000},
        {"automatic, outline with a hole", Holed, Platte::AutomaticDepth, 0, true, 0, 3000},
        {"automatic, composite without holes", CompositeWithoutHoles, Platte::AutomaticDepth, -1, false, -1, 3000},
        {"cut through, tool given", Holed, -1, 2000, false, -1, 2000},
        {"any negative depth cuts through", Plain, -5, 2500, false, -5, 2500},
        {"cavity of a depth", Holed, 1500, -1, true, 1500, 3000},
        {"cavity of depth 0", Plain, 0, -1, true, 0, 3000},
    };
    for (const auto& c : cases) {
        auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
        // Bounds 10.001 to 50 mm: the centre 30000.5 um rounds away from zero.
        Halvorn::SurfaceUnion surface = RectangleSurface(10.001, 20, 50, 40);
        // AddHole makes the plain surface a composite. The other branch builds a composite by hand
        // whose list of holes is empty, to show that the holes decide and not the type.
        if (c.shape == Holed)
            Halvorn::AddHole(surface,
                             Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({20, 25}, {30, 35}))));
        else if (c.shape == CompositeWithoutHoles)
            surface = Halvorn::CompositeSurface(boost::variant2::get<Halvorn::BoundedSurface>(surface), {});
        Element* made = panel->CreateDxfContour(surface, c.depthAsked, c.toolAsked, "Front#1", false);
        ASSERT_NE(made, nullptr) << c.name;
        auto* contour = dynamic_cast<DXFContour*>(made);
        ASSERT_NE(contour, nullptr) << c.name;
        // The element is appended to the panel, but neither selected nor recorded as a step to
        // undo.
        EXPECT_EQ(panel->GetFirstElement(), made) << c.name;
        EXPECT_EQ(panel->GetSelectionCount(), 0) << c.name;
        EXPECT_EQ(panel->GetUndoCount(), 0) << c.name;
        ASSERT_EQ(panel->GetContourFiles().GetCount(), 1) << c.name;
        // The contour refers to the file in the panel's collection, so both name the same object.
        EXPECT_EQ(contour->GetFile(), panel->GetContourFiles().GetFile(0)) << c.name;
        EXPECT_EQ(contour->GetFile()->Name, "Front#1.dxf") << c.name;
        ASSERT_EQ(contour->GetFile()->Contours.size(), 1u) << c.name;
        ASSERT_EQ(contour->GetFile()->Contours.front().size(), 1u) << c.name;
        // A composite without holes is stored as its plain outline, so only the holed case stays a
        // composite.
        EXPECT_EQ(boost::variant2::holds_alternative<Halvorn::CompositeSurface>(contour->GetFile()->Contours[0][0]),
                  c.shape == Holed)
            << c.name;
        EXPECT_EQ(contour->IsCavity(), c.cavity) << c.name;
        EXPECT_EQ(contour->GetCavityDepth(), c.depth) << c.name;
        EXPECT_EQ(contour->GetToolDiameter(), c.tool) << c.name;
        // Half the tool diameter is the smallest inner radius the round cutter can leave: 1500 for
        // 3000.
        EXPECT_EQ(contour->GetInnerCornerR(), c.tool / 2) << c.name;
        EXPECT_EQ(contour->GetRefPoint(), 2) << c.name;
        // The centre of the bounds in micrometres: x is (10001 + 50000) / 2 = 30000.5, rounded to
        // 30001, and y is (20000 + 40000) / 2 = 30000.
        EXPECT_EQ(contour->GetPosition(), (Element::Position(30001, 30000))) << c.name;
        EXPECT_FALSE(contour->GetOutline().empty()) << c.name;
    }
}

TEST(PanelContoursTest, FreeContourRefusals)
{
    PanelTest::UseConfiguration();
    const Halvorn::Path line(Halvorn::Rect<double, 0u>({0, 0}, {10, 10}));
    // The track is refused on its own and also as the outline inside a composite, so wrapping it
    // does not get it accepted.
    const struct {
        const char* name;
        Halvorn::SurfaceUnion surface;
        const char* fileName;
        const char* message;
    } cases[] = {
        {"no name", RectangleSurface(0, 0, 10, 10), "", "Es wurde versucht eine DXF-Datei ohne Namen einzufügen"},
        {"track", Halvorn::TrackSurface(line, 1000, false), "Track",
         "Unknown typ of surface in function CreateDxfContour"},
        {"composite of a track", Halvorn::CompositeSurface(Halvorn::TrackSurface(line, 1000, false), {}), "Track",
         "Unknown typ of surface in function CreateDxfContour"},
    };
    for (const auto& c : cases) {
        auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
        try {
            panel->CreateDxfContour(c.surface, Platte::AutomaticDepth, -1, c.fileName, false);
            // Reached only if the call returns. Without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Halvorn::Error& error) {
            // The error carries two texts: Message gives the cause, and the first entry of
            // Messages names the step that failed. The cause has an umlaut, hence the conversion
            // from UTF-8.
            EXPECT_EQ(error.Message(), wxString::FromUTF8(c.message)) << c.name;
            EXPECT_EQ(error.Messages().front(), "Fehler beim Anlegen der DXF-Resource") << c.name;
        }
        // A refusal leaves the panel as it was, with neither an element nor an orphaned file.
        EXPECT_EQ(panel->GetFirstElement(), nullptr) << c.name;
        EXPECT_EQ(panel->GetContourFiles().GetCount(), 0) << c.name;
    }
    // Without a name but with the id the file is named by the id alone.
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    // The same empty name is accepted here because the id, asked for with the last argument, gives
    // the file a name.
    auto* made = dynamic_cast<DXFContour*>(
        panel->CreateDxfContour(RectangleSurface(0, 0, 10, 10), Platte::AutomaticDepth, -1, "", true));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetFile()->Name, wxString::Format("#%u.dxf", static_cast<unsigned>(made->GetFile()->FileId)));
}

TEST(PanelContoursTest, ContourNoToolMillsLeavesNothing)
{
    PanelTest::UseConfiguration();
    auto panel = std::make_shared<Platte>(PanelTest::TestSettings());
    // A sliver 1 um wide: the milled contour is empty for every tool.
    EXPECT_EQ(panel->CreateDxfContour(RectangleSurface(0, 0, 0.001, 5), Platte::AutomaticDepth, -1, "Tiny", false),
              nullptr);
    // Null has to mean that nothing was kept. A file left in the collection would belong to no
    // element.
    EXPECT_EQ(panel->GetFirstElement(), nullptr);
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 0);
}

} // namespace
