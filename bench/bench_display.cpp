// One pass of the 2D display over a 400 x 200 mm panel of 2,000 elements:
// 1,000 round through holes, 999 pockets with a chamfered front edge and
// one printed area. Finalize draws them onto the base drawing area (which
// only keeps its state) and onto a window area over a 2000 x 1000 memory
// bitmap; the memory bitmap needs a display (run under Xvfb) and is left
// out without one.
#include "BenchSettings.h"
#include "Display/Display2D.h"
#include "Display/DrawAreaScreen.h"

#include "Curves/Circle.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

using namespace Halvorn;
using Halvorn::PWCore::MintingObject;

namespace {

constexpr int ElementCount = 2000;

MintingObject Element(SurfaceUnion surface, std::int32_t depth, std::int32_t bits, const Point<double, 0u>& at)
{
    MintingObject object;
    object.drawInfo.shape.depth = depth;
    object.drawInfo.displayFlags.bits = bits;
    object.drawInfo.shape.surfaces.push_back(std::move(surface));
    object.drawInfo.deformation = Placement(at);
    return object;
}

// The panel's outline and its elements on a grid of 8 mm cells.
void Fill(Display2D& display)
{
    MintingObject outline = Element(BoundedSurface(Path(Rect<double, 0u>({0, 0}, {400, 200}))), 2000, 0, {});
    outline.drawInfo.displayFlags.layer = 1;
    outline.drawInfo.decoration = std::vector<std::uint64_t>{0xFFC0C0C0u};
    PWCore::PanelMaterialInfo material;
    material.colourValue = static_cast<std::int32_t>(0xFFC0C0C0u);
    display.Put(outline, material);
    for (int i = 0; i < ElementCount; ++i) {
        const Point<double, 0u> at(4.0 + (i % 50) * 8.0, 4.0 + (i / 50) * 5.0);
        if (i == 0) {
            MintingObject print = Element(BoundedSurface(Path(Rect<double, 0u>({-2, -2}, {2, 2}))), 0, 0x2, at);
            print.drawInfo.displayFlags.layer = 0;
            print.drawInfo.decoration = 0xFF2040A0u;
            display.Create(print);
        } else if (i % 2 == 0) {
            display.Create(Element(BoundedSurface(Path(Circle({0, 0}, {1.5, 0}, Direction::Positive))), -1, 0, at));
        } else {
            MintingObject pocket = Element(BoundedSurface(Path(Rect<double, 0u>({-2, -1.5}, {2, 1.5}))), 500, 0, at);
            pocket.drawInfo.shape.front = PWCore::LinearEdge(0, 3, 300.0, 0.0, 0.785398);
            pocket.drawInfo.shape.frontBevelSurfaces.push_back(
                BoundedSurface(Path(Rect<double, 0u>({-2.3, -1.8}, {2.3, 1.8}))));
            display.Create(pocket);
        }
    }
}

void Finalize(benchmark::State& state, TDrawArea& area)
{
    Display2D display(area, Bench::BenchSettings());
    display.SetConvertActive(true);
    Fill(display);
    for (auto _ : state)
        display.Finalize();
    state.counters["elements/s"] = benchmark::Counter(ElementCount, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FinalizeOnTheBaseArea(benchmark::State& state)
{
    TDrawArea area;
    Finalize(state, area);
}
BENCHMARK(BM_FinalizeOnTheBaseArea)->Unit(benchmark::kMillisecond);

void BM_FinalizeOnAMemoryBitmap(benchmark::State& state)
{
    wxBitmap bitmap(2000, 1000, 24);
    wxMemoryDC dc(bitmap);
    TDrawAreaScreen area;
    area.AttachDC(&dc);
    area.SetViewTransform(TDrawArea::Point(0, 0), TDrawArea::Point(0, 0), 1000, 200.0);
    Finalize(state, area);
    dc.SelectObject(wxNullBitmap);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    static char name[] = "bench_display";
    static char* wxArgv[] = {name, nullptr};
    const bool toolkit = wxEntryStart(wxArgc, wxArgv) && wxTheApp->CallOnInit();
    if (toolkit)
        benchmark::RegisterBenchmark("BM_FinalizeOnAMemoryBitmap", BM_FinalizeOnAMemoryBitmap)
            ->Unit(benchmark::kMillisecond);
    else
        std::fputs("bench_display: no display, the memory bitmap is left out\n", stderr);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (toolkit) {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
    return 0;
}
