// The element model: Update, Save and Load of 10,000 elements with a 45-degree
// front chamfer, each a 4 x 6 mm rectangle with the ring of its edge
// machining.
#include "BenchSettings.h"
#include "TestElement.h"

#include "Panel/Model/Bevel.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Halvorn::PWCore;
using PanelTest::TestElement;

namespace {

// Image gives this count to the writer and BM_ElementLoad reads as many records back, so all of
// them have to use the same constant.
constexpr int elementCount = 10000;

std::vector<std::unique_ptr<TestElement>> Elements(const std::shared_ptr<Platte>& panel)
{
    std::vector<std::unique_ptr<TestElement>> elements;
    for (int i = 0; i < elementCount; ++i) {
        auto element = std::make_unique<TestElement>(panel);
        element->GetBevel()->SetFrontShape(45);
        element->GetBevel()->SetFrontDepth(500);
        // Rows of 100 at a pitch of 10,000 both ways: element 250 sits at (500000, 20000).
        element->SetPosition({(i % 100) * 10000, (i / 100) * 10000});
        element->SetName("element");
        // Comes after the setters, so the elements are already up to date when a benchmark gets
        // them. BM_ElementUpdate therefore times repeated updates of unchanged elements.
        element->Update();
        elements.push_back(std::move(element));
    }
    return elements;
}

// Sets the order that BM_ElementLoad has to follow: the panel info first, then one record per
// element.
std::vector<std::uint8_t> Image(const std::vector<std::unique_ptr<TestElement>>& elements)
{
    TCodeWrite writer(elementCount);
    writer.WritePanelInfo(nullptr);
    for (const auto& element : elements)
        writer.WriteElement(*element, 0);
    return writer.TakeBuffer();
}

void BM_ElementUpdate(benchmark::State& state)
{
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    const auto elements = Elements(panel);
    // One iteration is a pass over all 10,000 elements, which is why the rate multiplies the
    // iterations by elementCount.
    for (auto _ : state)
        for (const auto& element : elements)
            element->Update();
    state.counters["elements/s"] =
        benchmark::Counter(static_cast<double>(elementCount) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_ElementSave(benchmark::State& state)
{
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    const auto elements = Elements(panel);
    // Creating the writer and filling its buffer are timed along with the elements.
    for (auto _ : state)
        benchmark::DoNotOptimize(Image(elements).size());
    state.counters["elements/s"] =
        benchmark::Counter(static_cast<double>(elementCount) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_ElementLoad(benchmark::State& state)
{
    const auto panel = std::make_shared<Platte>(Bench::BenchSettings());
    // The source elements are temporaries that are gone after this statement; only their bytes are
    // kept for loading.
    const std::vector<std::uint8_t> image = Image(Elements(panel));
    std::vector<std::unique_ptr<TestElement>> loaded;
    // The targets get no chamfer, name or position of their own here. They are made once, so from
    // the second pass on Load runs on elements that were loaded before.
    for (int i = 0; i < elementCount; ++i)
        loaded.push_back(std::make_unique<TestElement>(panel));
    for (auto _ : state) {
        // Each pass needs a new reader to begin at the start of the image again.
        TCodeRead reader(image.data(), image.size());
        reader.ReadPanelInfo(nullptr);
        for (const auto& element : loaded) {
            // WriteElement puts out a whole record in one call, but reading takes two: the header
            // has to be consumed before Load gets to the element's own data.
            reader.ReadRecordHeader(nullptr);
            element->Load(reader, 0);
        }
    }
    state.counters["elements/s"] =
        benchmark::Counter(static_cast<double>(elementCount) * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_ElementUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElementSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElementLoad)->Unit(benchmark::kMillisecond);

} // namespace
