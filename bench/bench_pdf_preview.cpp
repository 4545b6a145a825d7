// A PDF put on a panel as a printed graphic: a page of two million objects
// of content taken in as the graphic's dialog takes a file (read, checked
// and its preview drawn once within the work budget) and its preview then
// rendered as the element shows it, in milliseconds (goal: 2 s), and in the
// same run the distribution's poppler (pdftoppm at its own resolution)
// rendering the file, with the ratio of the two. Beside them, for a page of
// each construct that draws far more than its bytes (glyph procedures that
// draw forms, a million glyphs, a costly function shading, a pattern of
// 0.01 point cells, a mesh of a million triangles, forms drawing each other
// over 18 levels), the milliseconds until it is refused.
#include "BenchSettings.h"
#include "WorkPdfs.h"

#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/PdfPreview.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/log.h>

namespace {

// The bytes as a file of this run.
std::string WrittenFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("pw-bench-" + name + ".pdf");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
}

// The file taken in as a printed graphic and its preview rendered: false
// when the graphic is refused.
bool TakeIn(const std::string& path)
{
    const wxLogNull quiet;
    const auto panel = std::make_shared<Halvorn::PWCore::Platte>(Bench::BenchSettings());
    hvnGraphFile file(panel.get());
    try {
        file.Load(wxString::FromUTF8(path));
    } catch (const Halvorn::Goof&) {
        return false;
    }
    Halvorn::DynaPDFInstance instance;
    Halvorn::OpenPdfDocument(instance, file.Document, true);
    std::int32_t width = 0, height = 0;
    benchmark::DoNotOptimize(Halvorn::RenderPdfPreview(instance, instance.PageCount(), width, height));
    return true;
}

double Milliseconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void BM_PreviewOfTwoMillionContentObjects(benchmark::State& state)
{
    const std::string path = WrittenFile("two-million-objects", WorkTest::ContentObjects(2000000));
    const std::string out = (std::filesystem::temp_directory_path() / "pw-bench-pdftoppm").string();
    const std::string peer = "pdftoppm -png '" + path + "' '" + out + "'";
    double ours = 0.0, poppler = 0.0;
    bool accepted = false;
    for (auto _ : state) {
        std::vector<double> own, peers;
        for (int round = 0; round < 3; ++round) {
            own.push_back(Milliseconds([&] { accepted = TakeIn(path); }));
            peers.push_back(Milliseconds([&] {
                if (std::system(peer.c_str()) != 0)
                    state.SkipWithError("pdftoppm failed");
            }));
        }
        ours = Median(own);
        poppler = Median(peers);
    }
    state.counters["ms"] = ours;
    state.counters["pdftoppm_ms"] = poppler;
    state.counters["ratio_to_pdftoppm"] = ours / poppler;
    state.counters["accepted"] = accepted ? 1.0 : 0.0;
    std::printf("PDF preview of 2,000,000 content objects: %.0f ms (goal 2000 ms, %s), pdftoppm %.0f ms, ratio %.2f\n",
                ours, accepted ? "accepted" : "refused", poppler, ours / poppler);
}
BENCHMARK(BM_PreviewOfTwoMillionContentObjects)->Unit(benchmark::kMillisecond)->Iterations(1);

// The milliseconds until a page of each construct is refused.
void BM_RefusalOfHeavyPages(benchmark::State& state)
{
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } pages[] = {
        {"type3_glyphs_drawing_forms", WorkTest::Type3Glyphs(100, 13)},
        {"type3_million_glyphs", WorkTest::Type3Glyphs(1000000, 1)},
        {"function_shading", WorkTest::FunctionShading(200000)},
        {"tiling_step_0_01pt", WorkTest::TilingStep(0.01)},
        {"mesh_million_triangles", WorkTest::LatticeMesh(708, 708)},
        {"forms_18_levels", WorkTest::NestedForms(19)},
    };
    std::vector<std::string> paths;
    for (const auto& page : pages)
        paths.push_back(WrittenFile(page.name, page.bytes));
    std::vector<double> times(paths.size());
    std::vector<bool> refused(paths.size());
    for (auto _ : state)
        for (std::size_t i = 0; i < paths.size(); ++i)
            times[i] = Milliseconds([&] { refused[i] = !TakeIn(paths[i]); });
    for (std::size_t i = 0; i < paths.size(); ++i) {
        state.counters[std::string(pages[i].name) + "_ms"] = times[i];
        std::printf("%s: %s after %.0f ms\n", pages[i].name, refused[i] ? "refused" : "read", times[i]);
    }
}
BENCHMARK(BM_RefusalOfHeavyPages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
