// The worker processes behind every job on a PDF from outside: a render in
// a worker draws what the same render in this process draws and spends the
// same steps; a worker that works for ever is stopped at its deadline or at
// its processor time, one that takes memory for ever at its memory bound,
// one no longer wanted at once; a render stopped so is refused naming the
// bound; and a file's reading keeps one deadline for all its jobs.
#include "WorkPdfs.h"

#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/PdfFileJobs.h"
#include "DynaPdfWrapper/PdfJob.h"
#include "DynaPdfWrapper/PdfPageArea.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "DynaPdfWrapper/PdfWorker.h"
#include "DynaPdfWrapper/StraightPixels.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>

using namespace Halvorn;

namespace {

using Clock = std::chrono::steady_clock;

// The reply of the job run on a thread of its own, waited for at most the
// guard (many times what it should take): none when it did not end by then.
std::optional<PdfJobReply> RunGuarded(const PdfJobRequest& request, const PdfWorkBounds& bounds,
                                      std::function<bool()> cancelled = {},
                                      std::chrono::seconds guard = std::chrono::seconds(60))
{
    auto promise = std::make_shared<std::promise<PdfJobReply>>();
    std::future<PdfJobReply> reply = promise->get_future();
    std::thread([promise, request, bounds, cancelled] {
        promise->set_value(RunPdfJob(request, bounds, cancelled));
    }).detach();
    if (reply.wait_for(guard) != std::future_status::ready)
        return std::nullopt;
    return reply.get();
}

PdfJobRequest Probe(PdfJobKind kind)
{
    PdfJobRequest request;
    request.kind = kind;
    return request;
}

} // namespace

TEST(PdfWorker, IsFoundInTheBuildTree)
{
    EXPECT_FALSE(PdfWorkerPath().empty());
}

// The same pixels and steps as in this process, for a page of distinct
// colours at an offset that is not square.
TEST(PdfWorker, RendersAsThisProcessDoes)
{
    const std::vector<std::uint8_t> page =
        WorkTest::Pdf("", "1 0 0 rg 30 90 60 30 re f 0 0 1 rg 120 150 40 25 re f 0 1 0 rg 0 0 5 200 re f");
    const std::vector<char> bytes(page.begin(), page.end());
    const std::int32_t width = 150, height = 90;
    std::vector<std::uint8_t> worker(width * height * 4, 0), here(width * height * 4, 0);
    PdfWorkBudget workerBudget(1000000), hereBudget(1000000);
    ASSERT_EQ(RenderStraightPixels(bytes, 1, 72.0, 72.0, 15, 40, width, height, true, worker.data(), workerBudget),
              PixelRender::drawn);
    EXPECT_EQ(RenderStraightPixelsHere(bytes, 1, 72.0, 72.0, 15, 40, width, height, true, here.data(), hereBudget),
              PixelRender::drawn);
    EXPECT_EQ(worker, here);
    EXPECT_EQ(workerBudget.Spent(), hereBudget.Spent());
    EXPECT_GT(workerBudget.Spent(), 0u);
    // Something of each colour is drawn.
    bool red = false, blue = false;
    for (std::size_t i = 0; i < worker.size(); i += 4) {
        red = red || (worker[i] == 255 && worker[i + 2] == 0 && worker[i + 3] == 255);
        blue = blue || (worker[i] == 0 && worker[i + 2] == 255 && worker[i + 3] == 255);
    }
    EXPECT_TRUE(red && blue);
}

// A job over its bounds is stopped, whatever the job does.
TEST(PdfWorker, AJobIsStoppedAtItsBounds)
{
    const struct {
        const char* name;
        PdfJobKind kind;
        PdfWorkBounds bounds;
        std::uint32_t cpuSeconds;
        PdfJobStatus ended;
    } cases[] = {
        // Its processor time long beyond its deadline.
        {"working for ever",
         PdfJobKind::stall,
         {std::chrono::milliseconds(300), MaxPdfWorkMemory},
         600,
         PdfJobStatus::overTime},
        // The processor time stops it long before its deadline.
        {"working for ever past its processor time",
         PdfJobKind::stall,
         {std::chrono::seconds(600), MaxPdfWorkMemory},
         1,
         PdfJobStatus::overTime},
        {"taking memory for ever",
         PdfJobKind::hoard,
         {std::chrono::seconds(600), std::uint64_t{300} << 20},
         0,
         PdfJobStatus::overMemory},
    };
    for (const auto& c : cases) {
        PdfJobRequest request = Probe(c.kind);
        request.cpuSeconds = c.cpuSeconds;
        const std::optional<PdfJobReply> reply = RunGuarded(request, c.bounds);
        ASSERT_TRUE(reply) << c.name << ": not stopped";
        EXPECT_EQ(reply->status, c.ended) << c.name;
    }
    // And the next job has a worker again.
    const std::vector<std::uint8_t> page = WorkTest::Pdf("", "0 0 10 10 re f");
    PdfJobRequest count = Probe(PdfJobKind::pageCount);
    count.bytes.assign(page.begin(), page.end());
    const std::optional<PdfJobReply> pages = RunGuarded(count, PdfWorkBounds{});
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->status, PdfJobStatus::done);
    EXPECT_EQ(pages->value, 1u);
}

// A job no longer wanted is stopped at once, long before its deadline.
TEST(PdfWorker, AJobNoLongerWantedIsStoppedAtOnce)
{
    const Clock::time_point start = Clock::now();
    auto wanted = std::make_shared<std::atomic<bool>>(true);
    std::thread unwanted([wanted] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        *wanted = false;
    });
    const std::optional<PdfJobReply> reply = RunGuarded(
        Probe(PdfJobKind::stall), {std::chrono::seconds(600)}, [wanted] { return !*wanted; }, std::chrono::seconds(30));
    unwanted.join();
    ASSERT_TRUE(reply) << "not stopped";
    EXPECT_EQ(reply->status, PdfJobStatus::cancelled);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));
}

// A render stopped at a bound is refused naming it, and so is the next
// render of the file, at once.
TEST(PdfWorker, ARenderStoppedAtABoundIsRefusedNamingIt)
{
    EXPECT_EQ(
        OverPdfTimeLimit(std::chrono::milliseconds(2000)).Message(),
        wxString::Format(
            wxString::FromUTF8("Die PDF-Datei lässt sich nicht darstellen: ihre Darstellung dauert länger als %.1f s."),
            2.0));
    EXPECT_EQ(
        OverPdfMemoryLimit(std::uint64_t{512} << 20).Message(),
        wxString::FromUTF8(
            "Die PDF-Datei lässt sich nicht darstellen: ihre Darstellung braucht mehr als 512 MB Hauptspeicher."));
    // Clipping triangles that every later fill is tested against: a few
    // thousand drawing steps, a render beyond any deadline of a preview.
    DynaPDFInstance instance;
    const std::vector<std::uint8_t> bytes = WorkTest::ClipStack(2000, 2000);
    PdfDocument document = PdfDocument::Unread(MakePdfBuffer(bytes), bytes.size());
    OpenPdfDocument(instance, document, false);
    ASSERT_TRUE(instance.GetDocument());
    for (int time = 0; time < 2; ++time) {
        const Clock::time_point start = Clock::now();
        PdfWorkBudget budget(MaxPdfDrawingSteps);
        try {
            RenderPdfPageArea(instance, {200, 200}, Rect<long, 0u>({0, 0}, {200, 200}), 1, nullptr, &budget);
            ADD_FAILURE() << "rendered";
        } catch (const PdfWorkLimitError& error) {
            EXPECT_EQ(error.Message(), OverPdfTimeLimit(PdfWorkBoundsFor(budget.Limit(), 40000).deadline).Message());
        }
        if (time == 1) {
            EXPECT_LT(Clock::now() - start, std::chrono::seconds(5)) << "refused anew";
        }
    }
}

// The pixels of a file's images by their declared sizes, for the tool
// server's picture limit: images 300 x 200 and 50 x 40 (an inline image
// beside them not counted), none in a file without images or in bytes that
// are no PDF.
TEST(PdfWorker, CountsTheDeclaredPixelsOfAFilesImages)
{
    const std::vector<std::uint8_t> images = WorkTest::Pdf(
        "/XObject << /A 5 0 R /B 6 0 R >>",
        "q 10 0 0 10 0 0 cm /A Do Q q BI /W 7 /H 3 /CS /G /BPC 8 ID\n" + std::string(21, '\x80') + "\nEI Q",
        {WorkTest::Stream("/Type /XObject /Subtype /Image /Width 300 /Height 200 /ColorSpace /DeviceGray "
                          "/BitsPerComponent 8",
                          std::string(300 * 200, '\x40')),
         WorkTest::Stream("/Type /XObject /Subtype /Image /Width 50 /Height 40 /ColorSpace /DeviceGray "
                          "/BitsPerComponent 8",
                          std::string(50 * 40, '\x40'))});
    EXPECT_EQ(PdfImagePixels(images), 300u * 200u + 50u * 40u);
    EXPECT_EQ(PdfImagePixels(WorkTest::Pdf("", "0 0 10 10 re f")), 0u);
    const std::string text = "no PDF at all";
    EXPECT_EQ(PdfImagePixels(std::vector<std::uint8_t>(text.begin(), text.end())), 0u);
}

// The reading of a file has one deadline for all its jobs: a job given the
// time the reading took before it is refused at once, naming the whole
// deadline, when that time leaves it nothing.
TEST(PdfWorker, AFilesReadingKeepsOneDeadlineForAllItsJobs)
{
    const std::vector<std::uint8_t> page = WorkTest::Pdf("", "0 0 10 10 re f");
    const std::chrono::milliseconds deadline = PdfWorkBoundsFor(MaxPdfDrawingSteps, 0).deadline;
    EXPECT_EQ(CountPdfPages(page, PdfJobWatch{{}, deadline / 2}), 1);
    const Clock::time_point start = Clock::now();
    try {
        CountPdfPages(page, PdfJobWatch{{}, deadline - deadline / 20});
        ADD_FAILURE() << "read after its deadline";
    } catch (const PdfWorkLimitError& error) {
        EXPECT_EQ(error.Message(), OverPdfTimeLimit(deadline).Message());
    }
    EXPECT_LT(Clock::now() - start, deadline / 4) << "not at once";
}
