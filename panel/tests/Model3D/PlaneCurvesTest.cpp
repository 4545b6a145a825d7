// The stored curves on plane faces, given side by side: the STEP file of a
// panel is the same with them as without, byte for byte but for the time
// stamp of its header.
#include "Model3D/PanelAssembly.h"
#include "Model3D/PlaneCurves.h"

#include "ManyHolePanel.h"
#include "PanelObjects.h"
#include "Solids.h"
#include "StepFiles.h"

#include <gtest/gtest.h>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <functional>
#include <string>

#include <wx/init.h>

using namespace Halvorn::PWCore;
using namespace PanelObjects;

namespace {

int CurvesLeftToCompute(const TopoDS_Shape& shape)
{
    int count = 0;
    for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next())
        for (TopExp_Explorer edges(faces.Current(), TopAbs_EDGE); edges.More(); edges.Next()) {
            double first = 0, last = 0;
            bool stored = false;
            BRep_Tool::CurveOnSurface(TopoDS::Edge(edges.Current()), TopoDS::Face(faces.Current()), first, last,
                                      &stored);
            count += stored ? 0 : 1;
        }
    return count;
}

} // namespace

TEST(PlaneCurvesTest, TheStepFileStaysTheSameByteForByte)
{
    wxInitializer initializer;
    const struct {
        const char* name;
        std::function<TopoDS_Shape()> shape;
    } cases[] = {
        // Through holes of the plate, a blind hole over the panel's edge,
        // two pockets touching along a side, a pocket from the rear.
        {"holes and pockets",
         [] {
             MintingObject rear = Pocket({75, 12}, 12, 6, 1, 700);
             rear.drawInfo.displayFlags.side = 1;
             PanelAssembly assembly;
             assembly.Assemble(Outline(100, 50, 2000), {},
                               {Hole({20, 35}, 2.5), Hole({80, 38}, 1.5),
                                Object(Solids::CirclePath({0, 0}, 2), 500, {1, 25}), Pocket({30, 15}, 20, 10, 2, 1000),
                                Pocket({50, 15}, 20, 10, 2, 1200), rear});
             EXPECT_TRUE(assembly.CutNextBatch(-1));
             EXPECT_EQ(assembly.uncutElements, 0u);
             return TopoDS_Shape(assembly.MakeExportCompound());
         }},
        // Front and back faces of many holes sharing their edges, as moved
        // copies, and a chamfered outline.
        {"many holes", ManyHolePanel},
    };
    for (const auto& c : cases) {
        const TopoDS_Shape shape = c.shape();
        const double volume = Solids::Volume(shape);
        const int faces = Solids::Count(shape, TopAbs_FACE);
        ASSERT_GT(CurvesLeftToCompute(shape), 0) << c.name;

        const std::string before = StepFiles::WithoutStamps(shape);
        StorePlaneCurves(shape);
        EXPECT_EQ(CurvesLeftToCompute(shape), 0) << c.name;
        EXPECT_EQ(StepFiles::WithoutStamps(shape), before) << c.name;
        EXPECT_NEAR(Solids::Volume(shape), volume, 1e-9) << c.name;
        EXPECT_EQ(Solids::Count(shape, TopAbs_FACE), faces) << c.name;
        EXPECT_TRUE(Solids::Valid(shape)) << c.name;
    }
}
