// Saving and loading a panel of 10,000 test elements, compressed and
// scrambled, as a memory image and as a panel file.
#include "PlacedElement.h"

#include "Panel/Elements/ElementReading.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"

#include <benchmark/benchmark.h>

#include <wx/init.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Halvorn::PWCore;

namespace {

// Fills a grid of 100 columns by 100 rows exactly, as MakePanel takes the column from i % 100 and
// the row from i / 100.
constexpr int elementCount = 10000;
using PanelTest::PlacedElement;

std::shared_ptr<Platte> MakePanel()
{
    wxInitialize();
    PanelTest::RegisterPlacedElement();
    auto panel = PanelTest::MakePanel();
    for (int i = 0; i < elementCount; ++i) {
        Element* e = panel->AppendElement(std::make_unique<PlacedElement>(panel));
        // Steps of 10000 in both directions keep the positions distinct: i = 250 is column 50 of
        // row 2 and lands at (500000, 20000).
        e->SetPosition({(i % 100) * 10000, (i / 100) * 10000});
        e->SetName("element");
        e->Update();
    }
    return panel;
}

// The buffer is first sized by GetSaveSize, then resized to what SaveToMemory returns plus 8. The
// save runs while the argument of resize is evaluated, so the pointer from data() is still valid
// when it is written through.
std::vector<std::uint8_t> SaveImage(Platte& panel)
{
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(panel.GetSaveSize()));
    buffer.resize(panel.SaveToMemory(buffer.data(), buffer.size(), nullptr, true) + 8);
    return buffer;
}

void BM_SaveToMemory(benchmark::State& state)
{
    const auto panel = MakePanel();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveImage(*panel));
}
BENCHMARK(BM_SaveToMemory)->Unit(benchmark::kMillisecond);

void BM_LoadFromMemory(benchmark::State& state)
{
    const auto panel = MakePanel();
    // Saved once ahead of the loop, so that the passes time loading alone.
    const std::vector<std::uint8_t> image = SaveImage(*panel);
    for (auto _ : state) {
        // Each pass needs an empty panel and a reader that starts at the first byte again;
        // creating and destroying both is part of the measured time.
        const auto loaded = PanelTest::MakePanel();
        TCodeRead reader(image.data(), image.size());
        PanelInfoBlock block{};
        benchmark::DoNotOptimize(loaded->ReadElements(reader, block));
    }
}
BENCHMARK(BM_LoadFromMemory)->Unit(benchmark::kMillisecond);

// Gives the same path on each call, so repeated saves overwrite one file and the final std::remove
// finds it.
wxString BenchFile()
{
    return wxString::FromUTF8((std::filesystem::temp_directory_path() / "pw-bench-panel.plw").string());
}

void BM_SaveToFile(benchmark::State& state)
{
    const auto panel = MakePanel();
    wxString archive;
    for (auto _ : state)
        panel->SaveToFile(BenchFile(), nullptr, archive, false, true);
    std::remove(BenchFile().utf8_str());
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state)
{
    const auto panel = MakePanel();
    wxString archive;
    // Writes its own input, because BM_SaveToFile removes the file when it ends.
    panel->SaveToFile(BenchFile(), nullptr, archive, false, true);
    for (auto _ : state) {
        const auto loaded = PanelTest::MakePanel();
        PanelInfoBlock block{};
        benchmark::DoNotOptimize(loaded->LoadFromFile(BenchFile(), block));
    }
    std::remove(BenchFile().utf8_str());
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

} // namespace
