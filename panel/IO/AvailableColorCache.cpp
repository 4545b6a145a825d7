#include "IO/AvailableColorCache.h"

#include "Support/FileStamp.h"

#include <chrono>
#include <map>
#include <mutex>

namespace Halvorn::PWCore::SpecialColors {

namespace {

std::int64_t NowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A file's time stamps lag behind the clock by up to a scheduler tick: a file
// changed less than this before it was read may change again with the same
// stamp, so what was read from it is checked by reading it again.
constexpr std::int64_t kStampLag = 100000000; // 100 ms

struct Entry {
    FileStamp stamp;
    bool trusted = false;
    std::shared_ptr<const AvailableColors> colors;
};

std::mutex cacheMutex;
std::map<wxString, Entry> cache;

} // namespace

std::shared_ptr<const AvailableColors> CachedAvailableColors(const wxString& path, const AvailableColorReader& read)
{
    FileStamp before;
    const bool stamped = StampOf(path, before);
    if (stamped) {
        const std::lock_guard lock(cacheMutex);
        const auto kept = cache.find(path);
        if (kept != cache.end() && kept->second.trusted && kept->second.stamp == before)
            return kept->second.colors;
    }
    const std::int64_t readAt = NowNanoseconds();
    auto indexed = std::make_shared<AvailableColors>();
    const bool complete = read(*indexed);
    FileStamp after;
    const std::lock_guard lock(cacheMutex);
    if (complete && stamped && StampOf(path, after) && after == before)
        cache[path] = Entry{before, before.modified < readAt - kStampLag, indexed};
    else
        cache.erase(path);
    return indexed;
}

} // namespace Halvorn::PWCore::SpecialColors
