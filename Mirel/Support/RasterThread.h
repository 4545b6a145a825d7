// Whole-image pixel passes split over five short-lived threads.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace Halvorn::RasterThread {

// One started slice job: the promise its thread fulfils (or into which it
// stores the job's exception), the future taken from it, and the thread.
// The thread writes to the promise inside its vector element, so the
// vector is reserved before the first job starts and every thread is
// joined before the vector goes.
struct ThreadStruct {
    std::promise<void> promise;
    std::future<void> future;
    std::thread thread;
};

// Appends a ThreadStruct with a fresh promise and its future and starts its
// thread, which runs the job and then fulfils the promise. Throws
// Halvorn::Bug when the vector has no reserved room left (appending would
// move the promises that running threads write to).
void PushBackExecutedStruct(std::vector<ThreadStruct>& structs, std::function<void()> job);

// The number of items above which a pass is split, and into how many slices.
inline constexpr std::size_t SliceThreshold = 100000;
inline constexpr std::size_t SliceCount = 5;

// The [begin, end) ranges of a pass over count items: one range on the
// calling thread up to SliceThreshold items, else five: four of
// count / 5 items from the start and the rest to the end.
std::vector<std::pair<std::size_t, std::size_t>> SliceRanges(std::size_t count);

// Runs job(begin, end) for each range of SliceRanges(count): on the calling
// thread for a single range, else each on a thread of its own. Waits for
// the slices in order and joins every thread before it rethrows the first
// exception a slice threw.
void RunSliced(std::size_t count, const std::function<void(std::size_t, std::size_t)>& job);

} // namespace Halvorn::RasterThread
