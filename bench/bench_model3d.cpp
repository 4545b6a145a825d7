// The one-shot 3D model and STEP export of a 250 x 120 x 2 mm panel: with
// 500 drill holes of 3 mm (simple holes of the plate), with 500 blind holes
// of 3 mm, 1 mm deep, and with the 500 drill holes and a 0.5 mm chamfer on
// the outline's front edge; and the STEP export of 500 and of 5,000 drill
// holes on a 1000 x 400 mm panel. Each run measures its floor right before
// the project's build and reports both times and their ratio:
// - the drill holes, the chamfer and the STEP export: the bare prism, one
//   face with the holes as inner wires, one prism, one STEP write;
// - the blind holes: the box less the 500 short cylinders in one general
//   BRepAlgoAPI_Cut with all tools as a list, single-threaded, one STEP
//   write.
// The project's time runs until the export's answer, when the user's dialog
// reports the file written; released_seconds adds the builder's release,
// which the program leaves to a thread of its own. The STEP export also
// reports what the project adds per hole (added_ms_per_hole), which stays
// flat when the export grows linearly.
// Run with --benchmark_repetitions=5 for medians on a loaded machine.
#include "BenchSettings.h"
#include "Curves/Circle.h"
#include "Model3D/Model3DExporter.h"
#include "Model3D/Model3dBuilder.h"
#include "Panel/Model/EdgeKind.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"

#include <benchmark/benchmark.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <STEPControl_Writer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Circ.hxx>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <memory>
#include <numbers>
#include <vector>

#include <wx/init.h>

using namespace Halvorn::PWCore;

namespace {

using Clock = std::chrono::steady_clock;
using Centre = Halvorn::Point<double, 0u>;

constexpr double holeRadius = 1.5;
constexpr double thickness = 2.0;

// A panel of holes on a grid.
struct Grid {
    double width;
    double height;
    int columns;
    int rows;
    double dx;
    double dy;
};

// 25 columns of 20 rows, 10 mm by 6 mm apart.
constexpr Grid smallPanel{250, 120, 25, 20, 10, 6};

std::string Target()
{
    return (std::filesystem::temp_directory_path() / "pw-bench-model3d.stp").string();
}

std::vector<Centre> HoleCentres(const Grid& grid)
{
    std::vector<Centre> centres;
    for (int column = 0; column < grid.columns; ++column)
        for (int row = 0; row < grid.rows; ++row)
            centres.push_back({grid.dx / 2 + grid.dx * column, grid.dy / 2 + grid.dy * row});
    return centres;
}

MintingObject Object(const Halvorn::Path& path, std::int32_t depth, const Centre& at)
{
    MintingObject object;
    object.drawInfo.shape.depth = depth;
    object.drawInfo.shape.surfaces.push_back(Halvorn::BoundedSurface(path));
    object.drawInfo.deformation = Halvorn::Placement(Halvorn::DeformationInfo(), at);
    return object;
}

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void WriteStep(const TopoDS_Shape& shape)
{
    STEPControl_Writer writer;
    writer.Transfer(shape, STEPControl_AsIs);
    writer.Write(Target().c_str());
}

// One face with the holes as inner wires, its prism, its STEP file.
double PrismFloor(const Grid& grid)
{
    const auto start = Clock::now();
    BRepBuilderAPI_MakeFace face(gp_Pln(gp::XOY()), 0, grid.width, 0, grid.height);
    for (const Centre& centre : HoleCentres(grid)) {
        const gp_Circ circle(gp_Ax2(gp_Pnt(centre.x, centre.y, 0), -gp::DZ()), holeRadius);
        face.Add(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire());
    }
    WriteStep(BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, 0, -thickness)).Shape());
    return Seconds(start);
}

// The box less the short cylinders in one general cut with all tools as a
// list, single-threaded, and its STEP file.
double GeneralCutFloor(const Grid& grid, double depth)
{
    const auto start = Clock::now();
    TopTools_ListOfShape arguments, tools;
    arguments.Append(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, -thickness), grid.width, grid.height, thickness).Shape());
    for (const Centre& centre : HoleCentres(grid))
        tools.Append(
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(centre.x, centre.y, -depth), gp::DZ()), holeRadius, depth).Shape());
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetRunParallel(false);
    cut.Build();
    WriteStep(cut.Shape());
    return Seconds(start);
}

// The project's one-shot build and STEP export of the panel, on a builder
// without paintings as the STEP export makes it, until its answer; released
// is set to the time until the builder is released.
double ProjectSeconds(benchmark::State& state, const Grid& grid, std::int32_t holeDepth, bool chamfer, double& released)
{
    MintingObject outline =
        Object(Halvorn::Path(Halvorn::Rect<double, 0u>({0, 0}, {grid.width, grid.height})), 2000, {0, 0});
    outline.drawInfo.displayFlags.layer = 1;
    if (chamfer)
        outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 500, 0, std::numbers::pi / 4);
    std::vector<MintingObject> holes;
    for (const Centre& centre : HoleCentres(grid))
        holes.push_back(Object(Halvorn::Path(Halvorn::Circle({0, 0}, {holeRadius, 0}, Halvorn::Direction::Positive)),
                               holeDepth, centre));
    const auto start = Clock::now();
    auto answer = std::make_shared<Model3DExporter::ExportAnswer>(wxString(Target()), ExportFormat::Step, false);
    std::future<ExportResult> future = answer->GetFuture();
    double answered = 0;
    {
        Model3dBuilder builder(Bench::BenchSettings(), answer, answer, false, 200, BuiltParts::SolidOnly);
        builder.Put(outline, {});
        for (const MintingObject& hole : holes)
            builder.Create(hole);
        builder.Finalize();
        if (future.get().code < 0)
            state.SkipWithError("the export failed");
        answered = Seconds(start);
    }
    released = Seconds(start);
    return answered;
}

enum class Floor {
    Prism,
    GeneralCut
};

void Export(benchmark::State& state, const Grid& grid, std::int32_t holeDepth, bool chamfer, Floor kind)
{
    wxInitializer initializer;
    double seconds = 0, floor = 0, released = 0;
    for (auto _ : state) {
        floor = kind == Floor::Prism ? PrismFloor(grid) : GeneralCutFloor(grid, holeDepth / 1000.0);
        seconds = ProjectSeconds(state, grid, holeDepth, chamfer, released);
    }
    state.counters["seconds"] = seconds;
    state.counters["released_seconds"] = released;
    state.counters["floor_seconds"] = floor;
    state.counters["ratio_to_floor"] = seconds / floor;
    const double holes = static_cast<double>(grid.columns) * grid.rows;
    state.counters["added_ms_per_hole"] = (seconds - floor) * 1000 / holes;
    std::filesystem::remove(Target());
}

void DrillHoles(benchmark::State& state)
{
    Export(state, smallPanel, -1, false, Floor::Prism);
}

void BlindHoles(benchmark::State& state)
{
    Export(state, smallPanel, 1000, false, Floor::GeneralCut);
}

void DrillHolesAndChamferedOutline(benchmark::State& state)
{
    Export(state, smallPanel, -1, true, Floor::Prism);
}

// 1000 x 400 mm with 500 or 5,000 drill holes on a grid of 10 rows or of
// 50, 100 columns apart as far as the holes allow.
void StepExportOfDrillHoles(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0)) / 100;
    Export(state, {1000, 400, 100, rows, 10, 400.0 / rows}, -1, false, Floor::Prism);
}

} // namespace

BENCHMARK(DrillHoles)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BlindHoles)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrillHolesAndChamferedOutline)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(StepExportOfDrillHoles)->Arg(500)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);
