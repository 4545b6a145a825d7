// The surfaces of a text engraving of 20 lines of 40 characters in the
// shipped stroke font, per call.
#include "BenchSettings.h"
#include "Font/FontInfoList.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Panel/Elements/TextGravur.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>

namespace {

// The shipped configuration and font, the settings in a scratch home.
void UseShippedFont()
{
    // The library may call a benchmark function several times while it settles the iteration
    // count; the static makes the setup run once per process.
    static const bool done = [] {
        wxInitialize();
        // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-bench-text-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return false;
        // Set before SetupPaths, so that paths taken from HOME fall in the scratch folder.
        setenv("HOME", pattern.c_str(), 1);
        SetupPaths(Bench::BenchSettings(), SettingsRoot, "Platewright", "Halvorn AG", false,
                   {.ConfigFolder = wxString::FromUTF8(PW_SHIPPED_DATA_DIR "/")});
        Halvorn::PWCore::FontInfoList::Get(PW_BUILT_FONT_DIR, PW_SHIPPED_DATA_DIR "/Config");
        return true;
    }();
    if (!done)
        std::abort();
}

void BM_TextEngravingSurfaces(benchmark::State& state)
{
    UseShippedFont();
    // The empty pointer leaves the text without a panel.
    Halvorn::PWCore::TextGravur text(std::weak_ptr<Halvorn::PWCore::ElementPanel>{});
    std::vector<wxString> lines;
    // Two-digit numbers, 00 to 19, keep the lines equally long.
    for (int i = 0; i < 20; ++i)
        lines.push_back(wxString::Format("Line %02d: The quick brown fox jumps 0123", i));
    text.SetLines(lines);
    // Runs once after the lines are set, outside the timed loop.
    text.Update();
    std::size_t surfaces = 0;
    for (auto _ : state) {
        const auto result = text.GetSurfaces();
        // Overwritten in each pass, so the counter shows one call's surfaces, not a sum.
        surfaces = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["surfaces"] = static_cast<double>(surfaces);
}
BENCHMARK(BM_TextEngravingSurfaces)->Unit(benchmark::kMillisecond);

} // namespace
