// The background worker with a work that waits at a latch: runs and
// callbacks, cancelling before and while a job runs, failures, one job
// thread at a time, and what happens to queued requests when it stops.
#include "Drawing/AsyncWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace Halvorn;

namespace {

class LatchWorker : public AsyncWorker<int, int> {
public:
    LatchWorker() : AsyncWorker(1) {}
    ~LatchWorker() override { Stop(); }

    // Blocks until n works have started.
    void WaitStarted(int n)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return static_cast<int>(ran_.size()) >= n; });
    }
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<int> Ran()
    {
        std::lock_guard lock(mutex_);
        return ran_;
    }
    int Aborts() const { return aborts_; }

protected:
    int Work(const int& input, Request<int>&, std::any&) override
    {
        std::unique_lock lock(mutex_);
        ran_.push_back(input);
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
        if (input < 0)
            throw Error("work failed");
        return input * 10;
    }
    // Stopping a work opens the latch.
    void Abort(std::any&) override
    {
        ++aborts_;
        Open();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    std::vector<int> ran_;
    std::atomic<int> aborts_{0};
};

std::string MessageOf(const std::shared_future<int>& future)
{
    try {
        future.get();
    } catch (const Goof& goof) {
        return JoinTexts(goof, "\n").ToStdString();
    }
    return "no error";
}

// Until the request is final: a done request's value comes just before its
// state, and stopping the worker cancels what is still running.
void WaitFinal(const std::shared_ptr<Request<int>>& request)
{
    request->future.wait();
    while (!IsFinalRequestState(request->state))
        std::this_thread::yield();
}

} // namespace

TEST(AsyncWorker, RunsTheWorkAndCallsBack)
{
    LatchWorker worker;
    std::atomic<int> calls{0};
    worker.Open();
    auto request = worker.Submit(7, [&] { ++calls; });
    EXPECT_EQ(request->future.get(), 70);
    WaitFinal(request);
    worker.Stop();
    EXPECT_EQ(request->state, 2);
    EXPECT_EQ(calls, 1);
}

TEST(AsyncWorker, CancelledBeforeItStartsNeverRuns)
{
    LatchWorker worker;
    std::atomic<int> firstCalls{0}, secondCalls{0};
    auto first = worker.Submit(1, [&] { ++firstCalls; });
    worker.WaitStarted(1);
    auto second = worker.Submit(2, [&] { ++secondCalls; });
    // One job thread at a time: the second waits.
    EXPECT_EQ(second->state, 0);
    EXPECT_EQ(worker.ActiveJobs(), 1u);
    worker.Cancel(second);
    EXPECT_EQ(second->state, 3);
    worker.Open();
    EXPECT_EQ(first->future.get(), 10);
    EXPECT_EQ(MessageOf(second->future), "Request was cancelled");
    WaitFinal(first);
    worker.Stop();
    EXPECT_EQ(second->state, 4);
    EXPECT_EQ(worker.Ran(), std::vector<int>{1});
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST(AsyncWorker, CancelledWhileRunningKeepsTheValueWithoutCallback)
{
    LatchWorker worker;
    std::atomic<int> calls{0};
    auto request = worker.Submit(3, [&] { ++calls; });
    worker.WaitStarted(1);
    worker.Cancel(request); // aborts: the latch opens
    EXPECT_EQ(request->future.get(), 30);
    worker.Stop();
    EXPECT_EQ(request->state, 4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(worker.Aborts(), 1);
    // A final request is not cancelled again.
    worker.Cancel(request);
    EXPECT_EQ(worker.Aborts(), 1);
}

TEST(AsyncWorker, AFailingWorkEndsTheRequestFailed)
{
    LatchWorker worker;
    std::atomic<int> calls{0};
    worker.Open();
    auto request = worker.Submit(-1, [&] { ++calls; });
    EXPECT_EQ(MessageOf(request->future), "work failed");
    worker.Stop();
    EXPECT_EQ(request->state, 5);
    EXPECT_EQ(calls, 0);
}

TEST(AsyncWorker, QueuedRequestsNeverRunOnceTheWorkerGoes)
{
    std::shared_ptr<Request<int>> queued[2];
    {
        LatchWorker worker;
        worker.Submit(1, {});
        worker.WaitStarted(1);
        queued[0] = worker.Submit(2, {});
        queued[1] = worker.Submit(3, {});
        // The destructor aborts the running work and drops the queue.
        EXPECT_EQ(worker.Ran(), std::vector<int>{1});
    }
    for (auto& request : queued) {
        EXPECT_EQ(request->state, 4);
        EXPECT_EQ(MessageOf(request->future), "Request was cancelled");
    }
}

TEST(AsyncWorker, AfterStopRequestsFailAtOnce)
{
    LatchWorker worker;
    worker.Stop();
    worker.Stop();
    auto request = worker.Submit(1, {});
    EXPECT_EQ(request->state, 4);
    ASSERT_EQ(request->future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(MessageOf(request->future), "Request was cancelled");
    EXPECT_TRUE(worker.Ran().empty());
}
