/*
 * Splits a pass over a count of items into ranges and runs them side by side. RunSliced takes its
 * ranges from SliceRanges, starts a thread for each through PushBackExecutedStruct, and collects
 * results and exceptions through the futures. A single range skips the threads, and its exception
 * goes straight to the caller.
 */
#include "Support/RasterThread.h"

#include "Support/Goof.h"

#include <exception>

namespace Halvorn::RasterThread {

void PushBackExecutedStruct(std::vector<ThreadStruct>& structs, std::function<void()> job)
{
    if (structs.size() == structs.capacity())
        throw Bug("RasterThread: no room reserved for another slice.");
    ThreadStruct& slot = structs.emplace_back();
    slot.future = slot.promise.get_future();
    std::promise<void>* promise = &slot.promise;
    try {
        slot.thread = std::thread([promise, job = std::move(job)] {
            try {
                job();
                promise->set_value();
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
    } catch (...) {
        // A slot left without a running thread would keep RunSliced waiting forever on a promise
        // nobody fulfils.
        structs.pop_back();
        throw;
    }
}

std::vector<std::pair<std::size_t, std::size_t>> SliceRanges(std::size_t count)
{
    if (count <= SliceThreshold)
        return {{0, count}};
    // For 100003 items part is 20000: four ranges end at 80000, and the last runs from there to
    // 100003.
    const std::size_t part = count / SliceCount;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t i = 0; i + 1 < SliceCount; ++i)
        ranges.emplace_back(i * part, (i + 1) * part);
    ranges.emplace_back((SliceCount - 1) * part, count);
    return ranges;
}

void RunSliced(std::size_t count, const std::function<void(std::size_t, std::size_t)>& job)
{
    const auto ranges = SliceRanges(count);
    if (ranges.size() == 1) {
        job(ranges.front().first, ranges.front().second);
        return;
    }
    std::vector<ThreadStruct> structs;
    structs.reserve(ranges.size());
    std::exception_ptr failure;
    try {
        for (const auto& range : ranges)
            PushBackExecutedStruct(structs, [&job, range] { job(range.first, range.second); });
    } catch (...) {
        failure = std::current_exception();
    }
    // Slices already started are waited for even after a failed start: they refer to job, and
    // destroying a joinable std::thread ends the program.
    for (ThreadStruct& slice : structs) {
        try {
            slice.future.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    for (ThreadStruct& slice : structs)
        slice.thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Halvorn::RasterThread
