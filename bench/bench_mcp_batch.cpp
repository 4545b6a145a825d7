// batch_operations at the limits of its text, on the design program itself
// (started as a process with a home of its own, its tool server on a port
// the system picks), over loopback: a batch of two texts of 32,766 bytes and
// one of 100 texts of 655 bytes, each on a new panel, with the wait of
// another connection's call sent while it runs and what the batch adds to
// the program's resident memory; against the floor, a batch one byte over
// the limit, which is refused before anything runs. The batch must end
// within a few seconds, and so must the other call's wait. Needs a display.
#include "DesignProgramProcess.h"
#include "McpBenchClient.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Call(int id, const std::string& name, const std::string& arguments)
{
    return "{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(id) + ",\"method\":\"tools/call\",\"params\":{\"name\":\"" +
           name + "\",\"arguments\":" + arguments + "}}";
}

// A batch of add_text operations, each with a text of the bytes, in rows.
std::string TextBatch(int texts, std::size_t bytes)
{
    std::string operations;
    for (int i = 0; i < texts; ++i)
        operations += std::string(i > 0 ? "," : "") +
                      "{\"tool\":\"add_text\",\"args\":{\"x\":10,\"y\":" + std::to_string(5 + (i % 60) * 3) +
                      ",\"text\":\"" + std::string(bytes, 'W') + "\"}}";
    return Call(2, "batch_operations", "{\"operations\":[" + operations + "]}");
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each round: every batch on a new panel, the other call 100 ms after the
// batch went out; then the refused batch.
void BatchesAtTheLimit(benchmark::State& state)
{
    const McpBench::DesignProgram program("pw-bench-batch-");
    if (program.Port() == 0) {
        state.SkipWithError("the design program did not start its tool server");
        return;
    }
    McpBench::Connection batches(program.Port());
    McpBench::Connection others(program.Port());
    const std::vector<std::pair<const char*, std::string>> kinds{
        {"two_texts", TextBatch(2, 32766)},
        {"hundred_texts", TextBatch(100, 655)},
    };
    const std::string over = TextBatch(3, 21846);
    std::vector<std::vector<double>> batchSeconds(kinds.size()), waitSeconds(kinds.size()),
        grownMegabytes(kinds.size());
    std::vector<double> refusedSeconds;
    int panel = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const std::string created = batches.RoundTrip(
                Call(1, "new_frontpanel",
                     "{\"name\":\"p" + std::to_string(++panel) + "\",\"thickness\":2,\"width\":300,\"height\":200}"));
            if (created.find("\"isError\":false") == std::string::npos) {
                state.SkipWithError("no panel");
                return;
            }
            const double before = program.ResidentMegabytes();
            const auto start = std::chrono::steady_clock::now();
            auto batch = std::async(std::launch::async, [&] { return batches.RoundTrip(kinds[k].second); });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const auto sent = std::chrono::steady_clock::now();
            const std::string other = others.RoundTrip(Call(3, "has_frontpanel", "{}"));
            const double waited = Seconds(sent);
            const std::string reply = batch.get();
            const double took = Seconds(start);
            if (reply.find("\"successful\":") == std::string::npos || reply.find("\"failed\":0") == std::string::npos ||
                other.find("\"isError\":false") == std::string::npos) {
                state.SkipWithError("a batch or the other call failed");
                return;
            }
            batchSeconds[k].push_back(took);
            waitSeconds[k].push_back(waited);
            // Once the canvas has drawn the new elements.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            others.RoundTrip(Call(4, "has_frontpanel", "{}"));
            grownMegabytes[k].push_back(program.ResidentMegabytes() - before);
        }
        const auto start = std::chrono::steady_clock::now();
        const std::string refused = batches.RoundTrip(over);
        refusedSeconds.push_back(Seconds(start));
        if (refused.find("\"errorCode\":\"INVALID_PARAMETER\"") == std::string::npos) {
            state.SkipWithError("the batch over the limit was not refused");
            return;
        }
        state.SetIterationTime(batchSeconds[0].back());
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::string name = kinds[k].first;
        state.counters[name + "_s"] = median(batchSeconds[k]);
        state.counters[name + "_other_wait_s"] = median(waitSeconds[k]);
        state.counters[name + "_grown_MB"] = median(grownMegabytes[k]);
        state.counters[name + "_ratio_to_refusal"] = median(batchSeconds[k]) / median(refusedSeconds);
    }
    state.counters["refused_ms"] = 1000 * median(refusedSeconds);
}

} // namespace

BENCHMARK(BatchesAtTheLimit)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
