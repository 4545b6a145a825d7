// A DXF import the import controller's way, without windows: a generated
// drawing of a 500 x 300 mm outline with 5,000 holes, 500 cut-outs of four
// lines and 200 slots of lines and arcs, loaded, recognised, its equal
// elements grouped, the selection applied and the elements taken over into
// a new panel; per import, and its ratio to reading the same file alone,
// in one run.
#include "BenchSettings.h"
#include "ControllerImport.h"

#include "Import/DxfImportModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string DrawingText()
{
    std::ostringstream out;
    out.precision(10);
    const auto line = [&](double x0, double y0, double x1, double y1) {
        out << "0\nLINE\n8\n0\n10\n" << x0 << "\n20\n" << y0 << "\n11\n" << x1 << "\n21\n" << y1 << "\n";
    };
    const auto arc = [&](double x, double y, double r, double start, double end) {
        out << "0\nARC\n8\n0\n10\n"
            << x << "\n20\n"
            << y << "\n40\n"
            << r << "\n50\n"
            << start << "\n51\n"
            << end << "\n";
    };
    out << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    const double bulge = std::tan(std::acos(-1.0) / 8.0);
    const double r = 5.0, w = 500.0, h = 300.0;
    out << "0\nLWPOLYLINE\n8\n0\n90\n8\n70\n1\n";
    const double outline[8][3] = {{r, 0, 0},     {w - r, 0, bulge}, {w, r, 0},     {w, h - r, bulge},
                                  {w - r, h, 0}, {r, h, bulge},     {0, h - r, 0}, {0, r, bulge}};
    for (const auto& v : outline) {
        out << "10\n" << v[0] << "\n20\n" << v[1] << "\n";
        if (v[2] != 0)
            out << "42\n" << v[2] << "\n";
    }
    for (int i = 0; i < 5000; ++i)
        out << "0\nCIRCLE\n8\n0\n10\n" << 10 + (i % 100) * 4.8 << "\n20\n" << 10 + (i / 100) * 3.6 << "\n40\n1.5\n";
    for (int i = 0; i < 500; ++i) {
        const double x = 10 + (i % 50) * 9.6, y = 195 + (i / 50) * 5.0;
        line(x, y, x + 8, y);
        line(x + 8, y, x + 8, y + 4);
        line(x + 8, y + 4, x, y + 4);
        line(x, y + 4, x, y);
    }
    for (int i = 0; i < 200; ++i) {
        const double x = 12 + (i % 40) * 12.0, y = 252 + (i / 40) * 9.0;
        line(x, y - 1.5, x + 6, y - 1.5);
        arc(x + 6, y, 1.5, 270, 90);
        line(x + 6, y + 1.5, x, y + 1.5);
        arc(x, y, 1.5, 90, 270);
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return out.str();
}

const std::string& DrawingFile()
{
    static const std::string path = [] {
        const std::string file = (std::filesystem::temp_directory_path() / "pw-bench-dxf-import.dxf").string();
        std::ofstream(file) << DrawingText();
        return file;
    }();
    return path;
}

// One import as the controller runs it; the number of elements placed.
std::size_t Import(const wxString& path)
{
    return BenchImport::IntoNewPanel(path, std::nullopt, false).taken;
}

double ReadMilliseconds(const wxString& path, int runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        Halvorn::DxfImportModel model(Bench::BenchSettings(), Halvorn::DefaultImportOptions(),
                                      Halvorn::ImportPanelOptions{}, false);
        model.LoadFile(path);
        benchmark::DoNotOptimize(model.Layers.size());
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
}

void BM_DxfImport(benchmark::State& state)
{
    Bench::BenchSettings().IniPath = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
    const wxString path = wxString::FromUTF8(DrawingFile());
    std::size_t placed = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        placed = Import(path);
    const double importMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    const double readMs = ReadMilliseconds(path, 3);
    state.counters["elements"] = static_cast<double>(placed);
    state.counters["import_ms"] = importMs;
    state.counters["read_ms"] = readMs;
    state.counters["ratio_to_read"] = importMs / readMs;
}
BENCHMARK(BM_DxfImport)->Unit(benchmark::kMillisecond)->Iterations(3);

// The drawings of bulged polylines with mangled coordinates kept from
// fuzzing, each imported as it was found (no outline, open contours left
// out, grouped): each must be taken in within 2 s.
void BM_MangledDrawingImport(benchmark::State& state)
{
    Bench::BenchSettings().IniPath = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
    const wxString path = wxString::FromUTF8(PW_IMPORT_DATA_DIR "/mangled-bulges-") +
                          wxString::Format("%d.dxf", static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Halvorn::DxfImportModel model(Bench::BenchSettings(), Halvorn::DefaultImportOptions(),
                                      Halvorn::ImportPanelOptions{}, false);
        model.Options.ImportMode = 2;
        model.Options.OpenContours = 1;
        model.LoadFile(path);
        model.Run();
        model.ApplySelection(true);
        benchmark::DoNotOptimize(model.Problems.size());
    }
}
BENCHMARK(BM_MangledDrawingImport)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
