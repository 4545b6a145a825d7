// Every input of the fuzzing findings of printed graphics
// (../shared/fuzz-findings/fuzz_graph_file/ beside the repository) taken
// in as the graphic's dialog takes a file, its first byte choosing the
// name's kind and answering the page question as the fuzz target reads it,
// and where it is accepted its preview rendered as the element shows it:
// for each, whether it was accepted, the seconds it took and the peak
// resident memory of this process and of the renderer's workers, against
// the goal (2 s and 512 MB each); a worker made to work and to take memory
// for ever, stopped at the bounds of a preview. Where the folder is not
// beside the repository it says so.
#include "BenchSettings.h"
#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/PdfJob.h"
#include "DynaPdfWrapper/PdfPreview.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "DynaPdfWrapper/PdfWorker.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/init.h>
#include <wx/log.h>

namespace {

const std::filesystem::path Findings = PW_SOURCE_DIR "/../shared/fuzz-findings/fuzz_graph_file";

// This process's peak resident bytes since the last call (the kernel's
// mark set back each time).
std::uint64_t OwnPeak()
{
    std::uint64_t peak = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            peak = std::stoull(line.substr(6)) * 1024;
    std::ofstream("/proc/self/clear_refs") << "5";
    return peak;
}

struct Outcome {
    bool accepted = false;
    double seconds = 0;
    std::uint64_t ownPeak = 0, workerPeak = 0;
    std::string refusal;
};

Outcome TakeIn(const std::filesystem::path& input)
{
    std::ifstream in(input, std::ios::binary);
    const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Outcome outcome;
    if (data.empty())
        return outcome;
    const bool image = (static_cast<unsigned char>(data[0]) & 1) == 0;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pw-bench-finding" + std::string(image ? ".png" : ".pdf"));
    std::ofstream(path, std::ios::binary).write(data.data() + 1, static_cast<std::streamsize>(data.size() - 1));
    const long answer = static_cast<unsigned char>(data[0]) >> 1;
    PageChooserHook = [answer](const wxString&, const wxString&, const wxString&, long, long minimum,
                               long maximum) -> long {
        const long choice = answer % (maximum - minimum + 2);
        return choice == 0 ? -1 : minimum + choice - 1;
    };
    OwnPeak();
    Halvorn::ResetPdfWorkerPeak();
    const auto start = std::chrono::steady_clock::now();
    {
        const auto panel = std::make_shared<Halvorn::PWCore::Platte>(Bench::BenchSettings());
        hvnGraphFile file(panel.get());
        wxLog* const previous = wxLog::GetActiveTarget();
        struct Refusals : wxLog {
            std::string text;
            void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override
            {
                if (level <= wxLOG_Error)
                    text = message.utf8_string();
            }
        } refusals;
        wxLog::SetActiveTarget(&refusals);
        try {
            file.Load(wxString::FromUTF8(path.string()));
            outcome.accepted = true;
        } catch (const Halvorn::Goof&) {
        }
        wxLog::SetActiveTarget(previous);
        outcome.refusal = refusals.text;
        if (outcome.accepted) {
            Halvorn::DynaPDFInstance instance;
            Halvorn::OpenPdfDocument(instance, file.Document, true);
            std::int32_t width = 0, height = 0;
            benchmark::DoNotOptimize(Halvorn::RenderPdfPreview(instance, instance.PageCount(), width, height));
        }
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.ownPeak = OwnPeak();
    outcome.workerPeak = Halvorn::PdfWorkerPeak();
    std::filesystem::remove(path);
    return outcome;
}

void BM_FuzzFindingsOfPrintedGraphics(benchmark::State& state)
{
    static const bool started = wxInitialize();
    (void)started;
    std::error_code failure;
    if (!std::filesystem::is_directory(Findings, failure)) {
        state.SkipWithError("../shared/fuzz-findings/fuzz_graph_file is not beside the repository");
        return;
    }
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(Findings))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    double slowest = 0;
    std::uint64_t largest = 0;
    int over = 0;
    for (auto _ : state) {
        std::printf("%-52s %-9s %8s %10s %10s\n", "input", "", "s", "own MB", "worker MB");
        for (const auto& input : inputs) {
            const Outcome o = TakeIn(input);
            const std::uint64_t peak = std::max(o.ownPeak, o.workerPeak);
            const bool within = o.seconds <= 2.0 && peak <= (std::uint64_t{512} << 20);
            over += within ? 0 : 1;
            slowest = std::max(slowest, o.seconds);
            largest = std::max(largest, peak);
            std::printf("%-52s %-9s %8.2f %10.1f %10.1f%s\n", input.filename().c_str(),
                        o.accepted ? "accepted" : "refused", o.seconds, o.ownPeak / 1048576.0, o.workerPeak / 1048576.0,
                        within ? "" : "  over the goal");
            if (!o.refusal.empty())
                std::printf("    %s\n", o.refusal.c_str());
        }
        // The bounds themselves: a worker that works and one that takes
        // memory for ever, stopped at a preview's bounds.
        for (const Halvorn::PdfJobKind kind : {Halvorn::PdfJobKind::stall, Halvorn::PdfJobKind::hoard}) {
            Halvorn::PdfJobRequest request;
            request.kind = kind;
            Halvorn::ResetPdfWorkerPeak();
            const auto start = std::chrono::steady_clock::now();
            const Halvorn::PdfJobReply reply = Halvorn::RunPdfJob(request, Halvorn::PdfWorkBoundsFor(0, 0));
            std::printf("%-52s %-9s %8.2f %10s %10.1f\n",
                        kind == Halvorn::PdfJobKind::stall ? "(a worker working for ever)"
                                                           : "(a worker taking memory for ever)",
                        reply.status == Halvorn::PdfJobStatus::overTime     ? "overTime"
                        : reply.status == Halvorn::PdfJobStatus::overMemory ? "overMemory"
                                                                            : "other",
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), "",
                        Halvorn::PdfWorkerPeak() / 1048576.0);
        }
    }
    state.counters["inputs"] = static_cast<double>(inputs.size());
    state.counters["over_goal"] = over;
    state.counters["slowest_s"] = slowest;
    state.counters["largest_MB"] = static_cast<double>(largest) / 1048576.0;
}
BENCHMARK(BM_FuzzFindingsOfPrintedGraphics)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
