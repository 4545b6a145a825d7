// The STEP file written straight from the translated model, its entities
// in parts side by side: byte for byte the file of OpenCASCADE's
// STEPControl_Writer::Write but for the stamps of its header, for the
// panels the export hands over; and what a write that cannot succeed
// answers.
#include "Model3D/FaceOrder.h"
#include "Model3D/PanelAssembly.h"
#include "Model3D/PlaneCurves.h"
#include "Model3D/StepFileWriter.h"
#include "Model3D/StepShapeProcessing.h"
#include "Panel/Model/EdgeKind.h"

#include "PanelObjects.h"
#include "Solids.h"
#include "StepFiles.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressScope.hxx>
#include <TopoDS_Compound.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <numbers>
#include <sstream>
#include <string>
#include <unistd.h>

#include <wx/init.h>

using namespace Halvorn::PWCore;
using namespace PanelObjects;

namespace {

// The solids of a 100 x 50 x 2 mm panel as the export hands them to the
// writer: through holes and a blind hole over the panel's edge; with
// pockets, two pockets touching along a side and a pocket from the rear;
// with a chamfer of the outline's front edge when chamfered is set. The
// pockets' and the chamfer's walls lie on left-handed surfaces, the holes'
// do not.
TopoDS_Shape ExportedPanel(bool pockets, bool chamfered)
{
    MintingObject outline = Outline(100, 50, 2000);
    if (chamfered)
        outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 400, 0, std::numbers::pi / 4);
    std::list<MintingObject> elements{Hole({20, 35}, 2.5), Hole({80, 38}, 1.5),
                                      Object(Solids::CirclePath({0, 0}, 2), 500, {1, 25})};
    if (pockets) {
        MintingObject rear = Pocket({75, 12}, 12, 6, 1, 700);
        rear.drawInfo.displayFlags.side = 1;
        elements.insert(elements.end(), {Pocket({30, 15}, 20, 10, 2, 1000), Pocket({50, 15}, 20, 10, 2, 1200), rear});
    }
    PanelAssembly assembly;
    assembly.Assemble(outline, {}, elements);
    EXPECT_TRUE(assembly.CutNextBatch(-1));
    EXPECT_EQ(assembly.uncutElements, 0u);
    TopoDS_Shape shape = assembly.MakeExportCompound();
    StorePlaneCurves(shape);
    return WithSmallFacesFirst(shape);
}

// A 30 x 20 x 3 mm prism on a plane whose axes turn left-handed, which the
// writer's shape processing turns direct.
TopoDS_Shape LeftHandedPrism()
{
    const gp_Ax3 axes(gp_Pnt(4, 7, 0), gp::DZ(), gp::DX());
    gp_Ax3 left = axes;
    left.YReverse();
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(gp_Pln(left), 0, 30, -20, 0).Face();
    return BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, 3)).Shape();
}

// The panel and a copy of it moved by (130, 70, 0), in one compound.
TopoDS_Shape TwoPanels()
{
    const TopoDS_Shape panel = ExportedPanel(true, false);
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(130, 70, 0));
    TopoDS_Compound both;
    BRep_Builder builder;
    builder.MakeCompound(both);
    builder.Add(both, panel);
    builder.Add(both, BRepBuilderAPI_Transform(panel, shift, true).Shape());
    return both;
}

// A progress indicator that reports a user break from its looks number
// breakAt on (counted from 1; 0 never).
class Breaker : public Message_ProgressIndicator {
public:
    Standard_Boolean UserBreak() override { return breakAt > 0 && ++looks >= breakAt; }
    void Show(const Message_ProgressScope&, const Standard_Boolean) override {}

    std::atomic<int> looks{0};
    int breakAt = 0;
};

std::filesystem::path FileOfThisProcess(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("pw-step-writer-" + std::to_string(::getpid()) + "-" + name);
}

// The STEP file of OpenCASCADE's own work session, its shape processing run
// in full, without its stamps.
std::string WrittenByWorkSession(const TopoDS_Shape& shape)
{
    LeaveOutNeedlessStepProcessing();
    const Handle(XSAlgo_AlgoContainer) installed = XSAlgo::AlgoContainer();
    XSAlgo::SetAlgoContainer(new XSAlgo_AlgoContainer);
    const std::string text = StepFiles::WithoutStamps(shape);
    XSAlgo::SetAlgoContainer(installed);
    return text;
}

// The file of the writer sending its data in that many parts, without its
// stamps; empty when it wrote none.
std::string WrittenStraight(const TopoDS_Shape& shape, int parts)
{
    const std::filesystem::path file = FileOfThisProcess("straight.stp");
    std::string text;
    if (StepFileWriter(shape).Write(file.string().c_str(), parts)) {
        std::ifstream in(file);
        std::ostringstream read;
        read << in.rdbuf();
        text = StepFiles::StampsRemoved(read.str());
    }
    std::filesystem::remove(file);
    return text;
}

} // namespace

TEST(StepFileWriterTest, TheFileIsTheWorkSessionsByteForByte)
{
    wxInitializer initializer;
    const struct {
        const char* name;
        std::function<TopoDS_Shape()> shape;
    } cases[] = {
        {"holes and a blind hole", [] { return ExportedPanel(false, false); }},
        {"holes, chamfered outline", [] { return ExportedPanel(false, true); }},
        {"holes and pockets", [] { return ExportedPanel(true, false); }},
        {"two solids", TwoPanels},
        {"left-handed plane", LeftHandedPrism},
    };
    for (const auto& c : cases) {
        const TopoDS_Shape shape = c.shape();
        const std::string old = WrittenByWorkSession(shape);
        ASSERT_NE(old.find("MANIFOLD_SOLID_BREP"), std::string::npos) << c.name;
        // Chosen (one part for so few entities), split in parts side by
        // side, more parts asked for than there are entities.
        for (const int parts : {0, 3, 7, 1000000})
            EXPECT_EQ(WrittenStraight(shape, parts), old) << c.name << ", parts " << parts;
    }
}

TEST(StepFileWriterTest, TheWritersProcessingIsLeftOutOnlyWhereItChangesNothing)
{
    wxInitializer initializer;
    LeaveOutNeedlessStepProcessing();
    enum Outcome {
        AsItIs,
        Processed,
        Turned
    };
    const struct {
        const char* name;
        TopoDS_Shape shape;
        const char* sequence;
        Outcome outcome;
    } cases[] = {
        {"holes", ExportedPanel(false, false), "write.step.sequence", AsItIs},
        {"holes, chamfered outline", ExportedPanel(false, true), "write.step.sequence", Turned},
        {"pockets", ExportedPanel(true, false), "write.step.sequence", Turned},
        {"left-handed plane", LeftHandedPrism(), "write.step.sequence", Turned},
        {"reading", ExportedPanel(false, false), "read.step.sequence", Processed},
    };
    for (const auto& c : cases) {
        // Left out: the very shape and no record of a processing; run: its
        // record, and for the left-handed plane a new face.
        Handle(Standard_Transient) info;
        const TopoDS_Shape processed =
            XSAlgo::AlgoContainer()->ProcessShape(c.shape, 1e-7, 1, "write.step.resource.name", c.sequence, info);
        EXPECT_EQ(info.IsNull(), c.outcome == AsItIs) << c.name;
        if (c.outcome != Processed) {
            EXPECT_EQ(processed.IsEqual(c.shape), c.outcome == AsItIs) << c.name;
        }
        EXPECT_NEAR(Solids::Volume(processed), Solids::Volume(c.shape), 1e-9) << c.name;
    }
}

TEST(StepFileWriterTest, NothingToWriteOrNowhereToWriteFails)
{
    const std::filesystem::path folder = FileOfThisProcess("folder.stp");
    std::filesystem::create_directory(folder);
    const std::filesystem::path missing = FileOfThisProcess("missing") / "panel.stp";
    const struct {
        const char* name;
        TopoDS_Shape shape;
        std::filesystem::path target;
    } cases[] = {
        {"null shape", TopoDS_Shape(), FileOfThisProcess("null.stp")},
        {"a folder", Solids::Box(1, 2, 3, 10, 6, 2), folder},
        {"missing folder", Solids::Box(1, 2, 3, 10, 6, 2), missing},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(StepFileWriter(c.shape).Write(c.target.string().c_str())) << c.name;
        EXPECT_FALSE(std::filesystem::is_regular_file(c.target)) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove(folder);
}

TEST(StepFileWriterTest, AUserBreakLeavesTheFileUnwritten)
{
    wxInitializer initializer;
    const TopoDS_Shape panel = ExportedPanel(true, false);
    const std::filesystem::path file = FileOfThisProcess("broken.stp");
    // When the user breaks: never, at the translation's first look, at
    // the writing's first look, while the data is sent in parts.
    const struct {
        const char* name;
        int breakDuringTranslation;
        int breakDuringWriting;
        bool written;
    } cases[] = {
        {"never", 0, 0, true},
        {"translating", 1, 0, false},
        {"writing", 0, 1, false},
        {"sending the data", 0, 3, false},
    };
    for (const auto& c : cases) {
        const Handle(Breaker) progress = new Breaker;
        progress->breakAt = c.breakDuringTranslation;
        StepFileWriter writer(panel, progress);
        progress->looks = 0;
        progress->breakAt = c.breakDuringWriting;
        EXPECT_EQ(writer.Write(file.string().c_str(), 3), c.written) << c.name;
        EXPECT_EQ(c.breakDuringWriting == 0 || progress->looks >= c.breakDuringWriting, true) << c.name;
        std::filesystem::remove(file);
    }
}
