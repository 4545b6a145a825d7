// The recognition of a drawing's shapes: 2,000 circles and 200 rounded
// rectangles inside one panel outline, from the closed-contour search to the
// shape tree with its duplicates removed, per run.
#include "BenchSettings.h"
#include "Import/DxfImportModel.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<Halvorn::Path> Drawing()
{
    using Halvorn::Path;
    std::vector<Path> paths{Path(Halvorn::Rect<double, 0u>({0, 0}, {1000, 600}))};
    // 200 cut-outs of 20 x 10 mm with 1 mm corners in a band at the top.
    for (int i = 0; i < 200; ++i) {
        const double x = 10 + (i % 40) * 24.5;
        const double y = 500 + (i / 40) * 18.0;
        paths.push_back(Halvorn::RoundedRectToPath(Halvorn::RoundedRect({x, y}, {x + 20, y + 10}, 1)));
    }
    // 2,000 holes of 3 mm below them.
    for (int i = 0; i < 2000; ++i) {
        const double x = 10 + (i % 80) * 12.0;
        const double y = 10 + (i / 80) * 18.0;
        paths.push_back(Path(Halvorn::Circle({x, y}, {x + 1.5, y}, Halvorn::Direction::Positive)));
    }
    return paths;
}

void BM_RecogniseShapes(benchmark::State& state)
{
    Halvorn::DxfImportModel model(Bench::BenchSettings(), Halvorn::DefaultImportOptions(),
                                  Halvorn::ImportPanelOptions{}, false);
    model.Layers["Layer0"] = Drawing();
    model.LayerSelection["Layer0"] = true;
    for (auto _ : state) {
        model.Progress.Reset();
        model.RecogniseShapes();
        benchmark::DoNotOptimize(model.Shapes.Size());
    }
    state.counters["shapes"] = static_cast<double>(model.RecognisedShapes.size());
    state.counters["outline children"] = static_cast<double>(model.Shapes.Root()->children.front()->children.size());
}
BENCHMARK(BM_RecogniseShapes)->Unit(benchmark::kMillisecond);

} // namespace
