// Drawings that a few bytes of one array insert expand into, imported the
// import wizard's way without windows (read, recognised, the equal elements
// grouped, the selection applied, taken over into a new panel), as inner
// contours only: loose lines of 1 mm, 2 mm apart (5,000 to 160,000, each
// doubling, and 240,100, within the drawing expansion limit), which the
// closed-contour search takes apart and which become help elements, and
// closed squares of 1 mm, 3 mm apart (32,761, 65,536 and 131,044), whose
// elements are derived. The seconds per size, the medians of three
// interleaved rounds, each doubling's ratio, printed with the goals
// (240,100 lines within 10 s, each doubling of the lines at most 2.3,
// 131,044 squares within 5 s), and the fuzzing inputs of 15,625 lines and
// 65,536 squares (../shared/fuzz-findings/fuzz_dxf_import/edge-array-*,
// beside the repository) when they are there.
#include "BenchSettings.h"
#include "ControllerImport.h"

#include "Dxf/DrawingExpansion.h"
#include "Support/Goof.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One array insert of a block holding the entity, columns x rows copies
// `step` apart.
std::string ArrayText(const std::string& entity, int columns, int rows, double step)
{
    std::ostringstream out;
    out << "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n30\n0\n3\nB\n"
        << entity << "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n30\n0\n"
        << "70\n"
        << columns << "\n71\n"
        << rows << "\n44\n"
        << step << "\n45\n"
        << step << "\n0\nENDSEC\n0\nEOF\n";
    return out.str();
}

const std::string LineEntity = "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n";
const std::string SquareEntity =
    "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n10\n0\n20\n1\n";

struct Size {
    const char* kind;
    int columns;
    int rows;
    int Count() const { return columns * rows; }
};

// The lines' sizes, doubling from 5,000, then the largest array near the
// expansion limit's third of a million lines.
const Size LineSizes[] = {{"lines", 100, 50},  {"lines", 100, 100}, {"lines", 200, 100}, {"lines", 200, 200},
                          {"lines", 400, 200}, {"lines", 400, 400}, {"lines", 490, 490}};
const Size SquareSizes[] = {{"squares", 181, 181}, {"squares", 256, 256}, {"squares", 362, 362}};

const std::string& DrawingFile(const Size& size)
{
    static std::map<std::string, std::string> files;
    const std::string name = std::string("pw-bench-array-") + size.kind + "-" + std::to_string(size.columns) + "x" +
                             std::to_string(size.rows) + ".dxf";
    std::string& file = files[name];
    if (file.empty()) {
        file = (std::filesystem::temp_directory_path() / name).string();
        const bool lines = std::string(size.kind) == "lines";
        std::ofstream(file) << ArrayText(lines ? LineEntity : SquareEntity, size.columns, size.rows, lines ? 2.0 : 3.0);
    }
    return file;
}

// A fuzzing input beside the repository as a drawing of its own (its
// first byte picks the import's choices: it is left out); empty when the
// input is not there.
std::string FuzzDrawing(const std::string& name)
{
    const std::string input = std::string(PW_FUZZ_FINDINGS_DIR) + "/fuzz_dxf_import/" + name;
    std::ifstream in(input, std::ios::binary);
    if (!in)
        return {};
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string file = (std::filesystem::temp_directory_path() / ("pw-bench-" + name + ".dxf")).string();
    std::ofstream(file, std::ios::binary) << data.substr(1);
    return file;
}

// The seconds of one import of the drawing in mode 2, and the elements it
// gave (help elements in groups counted by their group).
double ImportSeconds(const std::string& path, std::size_t& elements)
{
    const auto start = std::chrono::steady_clock::now();
    try {
        elements = BenchImport::IntoNewPanel(wxString::FromUTF8(path), 2, true).taken;
    } catch (const Halvorn::Goof& error) {
        std::printf("import refused: %s\n", Halvorn::JoinTexts(error, " ").utf8_str().data());
        elements = 0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_ImportArrays(benchmark::State& state)
{
    Bench::BenchSettings().IniPath = wxString::FromUTF8(PW_SHIPPED_CONFIG_DIR "/");
    std::vector<Size> sizes(std::begin(LineSizes), std::end(LineSizes));
    sizes.insert(sizes.end(), std::begin(SquareSizes), std::end(SquareSizes));
    std::vector<double> medians(sizes.size(), 0.0);
    std::vector<std::size_t> elements(sizes.size(), 0);
    for (auto _ : state) {
        std::vector<std::vector<double>> times(sizes.size());
        for (int round = 0; round < 3; ++round)
            for (std::size_t i = 0; i < sizes.size(); ++i)
                times[i].push_back(ImportSeconds(DrawingFile(sizes[i]), elements[i]));
        for (std::size_t i = 0; i < sizes.size(); ++i)
            medians[i] = Median(times[i]);
    }
    std::printf("%8s %8s %8s %9s %9s\n", "kind", "count", "taken", "seconds", "doubling");
    bool doublingsMet = true;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Size& size = sizes[i];
        std::printf("%8s %8d %8zu %9.3f", size.kind, size.Count(), elements[i], medians[i]);
        const std::string key = std::string(size.kind) + "_" + std::to_string(size.Count());
        state.counters["s_" + key] = medians[i];
        if (i > 0 && sizes[i - 1].kind == size.kind && size.Count() == 2 * sizes[i - 1].Count()) {
            const double ratio = medians[i] / medians[i - 1];
            std::printf(" %9.2f", ratio);
            state.counters["doubling_" + key] = ratio;
            doublingsMet = doublingsMet && (std::string(size.kind) != "lines" || ratio <= 2.3);
        }
        std::printf("\n");
    }
    const double largestLines = medians[std::size(LineSizes) - 1];
    const double largestSquares = medians.back();
    std::printf("goal: %d lines (%llu of the drawing expansion limit of %llu) within 10 s (%s), each doubling of "
                "the lines at most 2.3 (%s), %d squares within 5 s (%s)\n",
                LineSizes[std::size(LineSizes) - 1].Count(),
                static_cast<unsigned long long>(3 * LineSizes[std::size(LineSizes) - 1].Count()),
                static_cast<unsigned long long>(Halvorn::DrawingExpansionLimit),
                largestLines <= 10.0 ? "met" : "missed", doublingsMet ? "met" : "missed",
                SquareSizes[std::size(SquareSizes) - 1].Count(), largestSquares <= 5.0 ? "met" : "missed");
    for (const char* name : {"edge-array-125x125-line", "edge-array-256x256-squares"}) {
        const std::string file = FuzzDrawing(name);
        if (file.empty()) {
            std::printf("%s: not beside the repository, not measured\n", name);
            continue;
        }
        std::size_t taken = 0;
        std::vector<double> times;
        for (int round = 0; round < 3; ++round)
            times.push_back(ImportSeconds(file, taken));
        std::printf("%s: %.3f s (%zu taken)\n", name, Median(times), taken);
        state.counters[std::string("s_") + name] = Median(times);
    }
}
BENCHMARK(BM_ImportArrays)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
