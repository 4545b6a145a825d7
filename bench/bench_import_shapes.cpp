// Many small shapes imported the import wizard's way, without windows: a
// drawing of 1,024, 2,048 and 4,096 closed squares of 1 mm, 3 mm apart,
// made by inserts that double a square level by level (a few hundred bytes
// whatever the count), taken in as inner contours only (each square a new
// element), read, recognised, its equal elements grouped, the selection
// applied, the elements taken over into a panel with their selection and
// every element of it validated, as the controller does. Per import
// (goal: 4,096 shapes within 5 s) and, in one run, each size's time over
// the time at half its shapes (goal: at most 2.3 each).
#include "BenchSettings.h"
#include "ControllerImport.h"

#include "Panel/Model/Element.h"
#include "Panel/Model/ElementValidation.h"
#include "Panel/Platte.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Block B0 holds the square; B<i> inserts B<i - 1> twice, the second copy
// beside the first, in x on odd levels and in y on even ones, so that the
// squares of the top block lie on a grid 3 mm apart.
std::string SquaresText(int levels)
{
    std::ostringstream out;
    out << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n";
    out << "0\nBLOCK\n2\nB0\n0\nLWPOLYLINE\n90\n4\n70\n1\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n10\n0\n20\n1\n"
           "0\nENDBLK\n";
    double stepX = 3.0, stepY = 3.0;
    for (int i = 1; i <= levels; ++i) {
        const bool inX = i % 2 == 1;
        out << "0\nBLOCK\n2\nB" << i << "\n0\nINSERT\n2\nB" << i - 1 << "\n0\nINSERT\n2\nB" << i - 1 << "\n10\n"
            << (inX ? stepX : 0.0) << "\n20\n"
            << (inX ? 0.0 : stepY) << "\n0\nENDBLK\n";
        (inX ? stepX : stepY) *= 2.0;
    }
    out << "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB" << levels << "\n0\nENDSEC\n0\nEOF\n";
    return out.str();
}

const std::string& DrawingFile(int levels)
{
    static std::map<int, std::string> files;
    std::string& file = files[levels];
    if (file.empty()) {
        file =
            (std::filesystem::temp_directory_path() / ("pw-bench-squares-" + std::to_string(levels) + ".dxf")).string();
        std::ofstream(file) << SquaresText(levels);
    }
    return file;
}

// One import as the controller runs it into a new panel; the number of
// elements the panel holds.
std::size_t Import(const wxString& path)
{
    const auto panel = BenchImport::IntoNewPanel(path, 2, true).panel;
    std::size_t count = 0;
    panel->ForEachElement(
        [&count](Halvorn::PWCore::Element& element) {
            element.Validate(Halvorn::PWCore::Platte::GetDefaultToolTable(Bench::BenchSettings()), true, false);
            ++count;
        },
        true);
    return count;
}

double ImportSeconds(int levels, std::size_t& elements)
{
    const wxString path = wxString::FromUTF8(DrawingFile(levels));
    const auto start = std::chrono::steady_clock::now();
    elements = Import(path);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 1,024, 2,048 and 4,096 squares in one run, the medians of three rounds
// of all three, and each doubling's ratio.
void BM_ImportSquares(benchmark::State& state)
{
    Bench::BenchSettings().IniPath = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
    constexpr int levels[] = {10, 11, 12};
    std::vector<double> medians(3, 0.0);
    std::vector<std::size_t> elements(3, 0);
    for (auto _ : state) {
        std::vector<std::vector<double>> times(3);
        for (int round = 0; round < 3; ++round)
            for (std::size_t i = 0; i < 3; ++i)
                times[i].push_back(ImportSeconds(levels[i], elements[i]));
        for (std::size_t i = 0; i < 3; ++i) {
            std::sort(times[i].begin(), times[i].end());
            medians[i] = times[i][1];
        }
    }
    std::printf("%8s %10s %10s %9s\n", "shapes", "elements", "seconds", "doubling");
    for (std::size_t i = 0; i < 3; ++i) {
        const int shapes = 1 << levels[i];
        std::printf("%8d %10zu %10.3f", shapes, elements[i], medians[i]);
        if (i > 0)
            std::printf(" %9.2f", medians[i] / medians[i - 1]);
        std::printf("\n");
        state.counters["s_" + std::to_string(shapes)] = medians[i];
        state.counters["elements_" + std::to_string(shapes)] = static_cast<double>(elements[i]);
    }
    state.counters["doubling_2048"] = medians[1] / medians[0];
    state.counters["doubling_4096"] = medians[2] / medians[1];
    std::printf("goal: 4,096 shapes within 5 s (%s), each doubling at most 2.3 (%s)\n",
                medians[2] <= 5.0 ? "met" : "missed",
                medians[1] / medians[0] <= 2.3 && medians[2] / medians[1] <= 2.3 ? "met" : "missed");
}
BENCHMARK(BM_ImportSquares)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
