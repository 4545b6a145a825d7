// New contour files of a panel and free contours made from surfaces.
#include "TestElement.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/Platte.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
using PanelTest::RectangleSurface;

namespace {

TEST(PanelContoursTest, NewContourFileHasAnUnusedIdAndItsName)
{
    auto panel = std::make_shared<Platte>();
    std::unique_ptr<hvnContour> first = panel->NewContourFile("Front#1", false);
    EXPECT_EQ(first->Name, "Front#1.dxf");
    EXPECT_GE(first->FileId, 1u);
    EXPECT_LE(first->FileId, 2147483647u);
    const std::uint32_t taken = first->FileId;
    panel->GetContourFiles().Add(std::move(first));

    std::unique_ptr<hvnContour> second = panel->NewContourFile("Cut", true);
    EXPECT_NE(second->FileId, taken);
    EXPECT_EQ(second->Name, wxString::Format("Cut#%u.dxf", static_cast<unsigned>(second->FileId)));
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1); // not added
}

TEST(PanelContoursTest, FreeContourOfASurface)
{
    const struct {
        const char* name;
        bool withHole;
        std::int32_t depthAsked;
        std::int32_t toolAsked;
        bool cavity;
        std::int32_t depth;
        std::int32_t tool;
    } cases[] = {
        {"automatic, plain outline", false, Platte::AutomaticDepth, -1, false, -1, 3000},
        {"automatic, outline with a hole", true, Platte::AutomaticDepth, -1, true, 0, 3000},
        {"cut through, tool given", true, -1, 2000, false, -1, 2000},
        {"cavity of a depth", false, 500, -1, true, 500, 3000},
    };
    for (const auto& c : cases) {
        auto panel = std::make_shared<Platte>();
        Halvorn::SurfaceUnion surface = RectangleSurface(10, 20, 50, 40);
        if (c.withHole)
            Halvorn::AddHole(surface,
                             Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({20, 25}, {30, 35}))));
        Element* made = panel->CreateDxfContour(surface, c.depthAsked, c.toolAsked, "Front#1", false);
        ASSERT_NE(made, nullptr) << c.name;
        auto* contour = dynamic_cast<DXFContour*>(made);
        ASSERT_NE(contour, nullptr) << c.name;
        EXPECT_EQ(panel->GetFirstElement(), made) << c.name;
        ASSERT_EQ(panel->GetContourFiles().GetCount(), 1) << c.name;
        EXPECT_EQ(contour->File, panel->GetContourFiles().GetFile(0)) << c.name;
        EXPECT_EQ(contour->File->Name, "Front#1.dxf") << c.name;
        EXPECT_EQ(contour->AsCavity, c.cavity) << c.name;
        EXPECT_EQ(contour->Depth, c.depth) << c.name;
        EXPECT_EQ(contour->GetToolDiameter(), c.tool) << c.name;
        if (c.toolAsked == -1)
            EXPECT_EQ(contour->InnerCornerR, c.tool / 2) << c.name;
        EXPECT_EQ(contour->RefPoint, 2) << c.name;
        EXPECT_EQ(contour->GetPosition(), (Element::Position(30000, 30000))) << c.name;
        EXPECT_FALSE(contour->GetOutline().empty()) << c.name;
    }
}

TEST(PanelContoursTest, ContourNoToolMillsLeavesNothing)
{
    auto panel = std::make_shared<Platte>();
    // A sliver 1 um wide: the milled contour is empty for every tool.
    EXPECT_EQ(panel->CreateDxfContour(RectangleSurface(0, 0, 0.001, 5), Platte::AutomaticDepth, -1, "Tiny", false),
              nullptr);
    EXPECT_EQ(panel->GetFirstElement(), nullptr);
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 0);
}

} // namespace
