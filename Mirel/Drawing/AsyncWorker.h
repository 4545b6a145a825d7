// Requests run on background threads: a request is queued with its input
// and a completion callback, a dispatcher thread starts one job thread per
// request while fewer than the allowed number run, and the caller reads the
// result through the request's future. Requests can be cancelled before they
// start and asked to stop while they run.
//
// Request states, changed only by compare-and-swap:
//   0 queued, 1 running, 2 done (value set, callback called),
//   3 cancel requested, 4 cancelled, 5 failed.
// 2, 4 and 5 are final. A request cancelled before it ran holds
// Halvorn::NotAvailableRetry "Request was cancelled"; one cancelled while it
// ran holds the finished value; a failed one the exception of its work.
#pragma once

#include "Support/Goof.h"

#include <any>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace Halvorn {

// The error a request cancelled before it ran holds.
const NotAvailableRetry& RequestCancelledError();

inline bool IsFinalRequestState(std::int32_t state)
{
    return state == 2 || state == 4 || state == 5;
}

template <class Out>
struct Request {
    std::atomic<std::int32_t> state{0};
    std::promise<Out> promise;
    // Shared, so that a waiter can look at a ready result and still leave it
    // to the one who collects it.
    std::shared_future<Out> future = promise.get_future().share();
    // What a running job can be stopped through (its worker's choice),
    // guarded by abortMutex.
    std::any abortHandle;
    std::mutex abortMutex;
};

template <class In, class Out>
class AsyncWorker {
public:
    using RequestPtr = std::shared_ptr<Request<Out>>;

    // Starts the dispatcher; at most maxThreads jobs run at once.
    explicit AsyncWorker(std::uint32_t maxThreads) : maxThreads_(maxThreads)
    {
        running_ = true;
        dispatcher_ = std::thread([this] { Dispatch(); });
    }
    AsyncWorker(const AsyncWorker&) = delete;
    AsyncWorker& operator=(const AsyncWorker&) = delete;
    // Stops; queued jobs are dropped without running.
    virtual ~AsyncWorker() { Stop(); }

    // Queues the input; the callback is called on the job's thread once the
    // value is set, unless the request was cancelled meanwhile (it must not
    // call back into the worker). After Stop
    // the request comes back cancelled (state 4, "Request was cancelled").
    RequestPtr Submit(In input, std::function<void()> callback)
    {
        auto request = std::make_shared<Request<Out>>();
        std::lock_guard lock(queue_);
        if (!running_) {
            request->state = 4;
            request->promise.set_exception(std::make_exception_ptr(RequestCancelledError()));
            return request;
        }
        auto job = std::make_unique<Job>();
        job->input = std::move(input);
        job->request = request;
        job->callback = std::move(callback);
        pending_.push_back(std::move(job));
        wake_.notify_all();
        return request;
    }

    // Moves a queued or running request to 3 and, when it was, asks the work
    // to stop through its abort handle. Nothing for a final request.
    void Cancel(const RequestPtr& request)
    {
        if (request && RequestCancel(*request))
            Abort(*request);
    }

    // Ends the dispatcher, cancels and aborts the running jobs and joins
    // their threads; queued jobs are settled as cancelled without running.
    // Later calls do nothing; later submissions fail at once.
    void Stop()
    {
        {
            std::lock_guard lock(queue_);
            running_ = false;
            wake_.notify_all();
        }
        if (dispatcher_.joinable())
            dispatcher_.join();
        std::unique_lock lock(queue_);
        for (auto& job : running_jobs_)
            if (RequestCancel(*job->request))
                Abort(*job->request);
        for (auto it = running_jobs_.begin(); it != running_jobs_.end();) {
            Job& job = **it;
            if (job.thread.joinable() && !IsFinalRequestState(job.request->state)) {
                lock.unlock();
                std::this_thread::yield();
                lock.lock();
                it = running_jobs_.begin();
                continue;
            }
            if (job.thread.joinable())
                job.thread.join();
            it = running_jobs_.erase(it);
        }
        for (auto& job : pending_) {
            std::int32_t queued = 0;
            if (job->request->state.compare_exchange_strong(queued, 4))
                job->request->promise.set_exception(std::make_exception_ptr(RequestCancelledError()));
        }
        pending_.clear();
    }

    // The number of job threads running now.
    std::uint32_t ActiveJobs() const
    {
        std::lock_guard lock(queue_);
        return active_;
    }

protected:
    // The work of one request; runs on the job's thread. The default gives
    // an empty result.
    virtual Out Work(const In&, Request<Out>&, std::any&) { return EmptyResult(); }
    // Asks a running work to stop through the abort handle; called with the
    // request's abort mutex held. The default does nothing.
    virtual void Abort(std::any&) {}
    static Out EmptyResult() { return Out{}; }

private:
    struct Job {
        In input;
        RequestPtr request;
        std::function<void()> callback;
        std::thread thread;
    };

    static bool RequestCancel(Request<Out>& request)
    {
        std::int32_t state = 0;
        if (request.state.compare_exchange_strong(state, 3))
            return true;
        state = 1;
        return request.state.compare_exchange_strong(state, 3);
    }

    void Abort(Request<Out>& request)
    {
        std::lock_guard lock(request.abortMutex);
        Abort(request.abortHandle);
    }

    void Dispatch()
    {
        while (running_) {
            std::unique_lock lock(queue_);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while ((active_ >= maxThreads_ || pending_.empty()) && running_)
                if (wake_.wait_until(lock, deadline) == std::cv_status::timeout)
                    break;
            // Reap the finished jobs.
            for (auto it = running_jobs_.begin(); it != running_jobs_.end();) {
                Job& job = **it;
                if (job.thread.joinable() && IsFinalRequestState(job.request->state))
                    job.thread.join();
                it = job.thread.joinable() ? std::next(it) : running_jobs_.erase(it);
            }
            if (running_ && active_ < maxThreads_ && !pending_.empty()) {
                ++active_;
                running_jobs_.push_back(std::move(pending_.front()));
                pending_.pop_front();
                Job& job = *running_jobs_.back();
                try {
                    job.thread = std::thread([this, &job] { RunJob(job); });
                } catch (const std::system_error&) {
                    // Dropped at the next reap: its future holds a broken promise.
                    --active_;
                }
            }
        }
    }

    // The value is set before the state becomes 2; a cancelled or failed
    // request takes its final state first and then its error.
    void RunJob(Job& job)
    {
        const RequestPtr request = job.request;
        std::int32_t queued = 0;
        if (!request->state.compare_exchange_strong(queued, 1)) {
            FinishTransition(*request, 3, 4);
            request->promise.set_exception(std::make_exception_ptr(RequestCancelledError()));
            return;
        }
        try {
            request->promise.set_value(Work(job.input, *request, request->abortHandle));
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            FinishTransition(*request, 1, 5);
            try {
                request->promise.set_exception(failure);
            } catch (const std::future_error&) {
                // The value was set already.
            }
            return;
        }
        const std::function<void()> callback = job.callback;
        if (FinishTransition(*request, 1, 2) && callback) {
            try {
                callback();
            } catch (...) {
                // A callback's failure must not end the job thread's process.
            }
        }
    }

    // Counts the job as ended and wakes the dispatcher, under the queue
    // mutex (the dispatcher reads the count), then moves the state from
    // `from` to `to`. A request cancelled while its value was made ends as
    // cancelled (4); any other unexpected state, or a mutex that cannot be
    // locked, as failed (5). True when the state became `to`.
    bool FinishTransition(Request<Out>& request, std::int32_t from, std::int32_t to)
    {
        try {
            std::lock_guard lock(queue_);
            --active_;
            wake_.notify_all();
        } catch (const std::system_error&) {
            request.state = 5;
            return false;
        }
        std::int32_t expected = from;
        if (request.state.compare_exchange_strong(expected, to))
            return true;
        std::int32_t cancelled = 3;
        if (!(from == 1 && to == 2 && request.state.compare_exchange_strong(cancelled, 4)))
            request.state = 5;
        return false;
    }

    std::thread dispatcher_;
    std::atomic<bool> running_{false};
    std::condition_variable wake_;
    mutable std::mutex queue_;
    std::list<std::unique_ptr<Job>> pending_;
    std::list<std::unique_ptr<Job>> running_jobs_;
    std::uint32_t maxThreads_;
    std::uint32_t active_ = 0;
};

} // namespace Halvorn
