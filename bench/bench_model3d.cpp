// The one-shot 3D model and STEP export of a 250 x 120 x 2 mm panel: with
// 500 drill holes of 3 mm (simple holes of the plate), with 500 blind holes
// of 3 mm, 1 mm deep (one batch of cuts), and with the 500 drill holes and
// a 0.5 mm chamfer on the outline's front edge. Each reports its seconds and
// its ratio to the bare floor measured in the same run: one face with 500
// inner wires, one prism, one STEP write.
#include "Curves/Circle.h"
#include "Model3D/Model3DExporter.h"
#include "Model3D/Model3dBuilder.h"
#include "Panel/Model/EdgeKind.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"

#include <benchmark/benchmark.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <STEPControl_Writer.hxx>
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

std::string Target()
{
    return (std::filesystem::temp_directory_path() / "pw-bench-model3d.stp").string();
}

// The hole centres: 25 columns of 20 rows, 10 mm by 6 mm apart.
std::vector<Halvorn::Point<double, 0u>> HoleCentres()
{
    std::vector<Halvorn::Point<double, 0u>> centres;
    for (int column = 0; column < 25; ++column)
        for (int row = 0; row < 20; ++row)
            centres.push_back({5.0 + 10 * column, 3.0 + 6 * row});
    return centres;
}

MintingObject Object(const Halvorn::Path& path, std::int32_t depth, const Halvorn::Point<double, 0u>& at)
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

// One face with the 500 holes as inner wires, its prism, its STEP file.
double BareFloor()
{
    static const double seconds = [] {
        const auto start = Clock::now();
        BRepBuilderAPI_MakeFace face(gp_Pln(gp::XOY()), 0, 250, 0, 120);
        for (const auto& centre : HoleCentres()) {
            const gp_Circ circle(gp_Ax2(gp_Pnt(centre.x, centre.y, 0), -gp::DZ()), 1.5);
            face.Add(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire());
        }
        const TopoDS_Shape plate = BRepPrimAPI_MakePrism(face.Face(), gp_Vec(0, 0, -2)).Shape();
        STEPControl_Writer writer;
        writer.Transfer(plate, STEPControl_AsIs);
        writer.Write(Target().c_str());
        return Seconds(start);
    }();
    return seconds;
}

void Export(benchmark::State& state, std::int32_t holeDepth, bool chamfer)
{
    wxInitializer initializer;
    MintingObject outline = Object(Halvorn::Path(Halvorn::Rect<double, 0u>({0, 0}, {250, 120})), 2000, {0, 0});
    outline.drawInfo.displayFlags.layer = 1;
    if (chamfer)
        outline.drawInfo.shape.front = LinearEdge(0, EdgeContours::Outer, 500, 0, std::numbers::pi / 4);
    std::vector<MintingObject> holes;
    for (const auto& centre : HoleCentres())
        holes.push_back(
            Object(Halvorn::Path(Halvorn::Circle({0, 0}, {1.5, 0}, Halvorn::Direction::Positive)), holeDepth, centre));
    const double floor = BareFloor();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto answer = std::make_shared<Model3DExporter::ExportAnswer>(wxString(Target()), ExportFormat::Step, false);
        std::future<ExportResult> future = answer->GetFuture();
        {
            Model3dBuilder builder(answer, answer, false);
            builder.Put(outline, {});
            for (const MintingObject& hole : holes)
                builder.Create(hole);
            builder.Finalize();
            if (future.get().code < 0)
                state.SkipWithError("the export failed");
        }
        seconds = Seconds(start);
    }
    state.counters["seconds"] = seconds;
    state.counters["ratio_to_floor"] = seconds / floor;
    state.counters["floor_seconds"] = floor;
    std::filesystem::remove(Target());
}

void DrillHoles(benchmark::State& state)
{
    Export(state, -1, false);
}

void BlindHoles(benchmark::State& state)
{
    Export(state, 1000, false);
}

void DrillHolesAndChamferedOutline(benchmark::State& state)
{
    Export(state, -1, true);
}

} // namespace

BENCHMARK(DrillHoles)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BlindHoles)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(DrillHolesAndChamferedOutline)->Iterations(1)->Unit(benchmark::kSecond);
