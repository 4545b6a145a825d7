#include "Figures/EngineLog.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>

#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

namespace {
// The sink in force; replaced whole, so that a call keeps the one it began
// with.
std::shared_ptr<const EngineLogSink>& Sink()
{
    static std::shared_ptr<const EngineLogSink> sink;
    return sink;
}

// Guards the sink in force and the writes to streams and files; held by no call that
// runs code from outside.
std::mutex& LogLock()
{
    static std::mutex lock;
    return lock;
}

// Held across each call of a sink, so that a sink is called by one thread
// at a time and is not replaced while it runs. Recursive: a sink may log
// again, or install another sink, from inside.
std::recursive_mutex& SinkCallLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// A share of the sink in force; none without one.
std::shared_ptr<const EngineLogSink> CurrentSink()
{
    const std::lock_guard<std::mutex> hold(LogLock());
    return Sink();
}
} // namespace

EngineLogSink SetEngineLogSink(EngineLogSink sink)
{
    auto next = sink ? std::make_shared<const EngineLogSink>(std::move(sink)) : nullptr;
    const std::lock_guard<std::recursive_mutex> calls(SinkCallLock());
    std::shared_ptr<const EngineLogSink> previous;
    {
        const std::lock_guard<std::mutex> hold(LogLock());
        previous = std::exchange(Sink(), std::move(next));
    }
    return previous ? *previous : EngineLogSink{};
}

void EngineLog(std::string_view text, std::int32_t level)
{
    // Without a sink no text waits for another thread's.
    if (!CurrentSink())
        return;
    const std::lock_guard<std::recursive_mutex> calls(SinkCallLock());
    // The sink in force now: one replaced meanwhile is not called once its
    // replacement has returned.
    if (const std::shared_ptr<const EngineLogSink> sink = CurrentSink())
        (*sink)(text, level);
}

void LogConcat(std::string_view first, std::string_view second, std::int32_t level)
{
    if (CurrentEngineContext().logLevel >= level)
        EngineLog(std::string(first) + std::string(second), level);
}

void LogToStream(std::string_view text)
{
    const EngineContext& context = CurrentEngineContext();
    if (!context.logSwitch || context.logStream == nullptr)
        return;
    // Two contexts may be given one stream.
    const std::lock_guard<std::mutex> hold(LogLock());
    context.logStream->write(text.data(), static_cast<std::streamsize>(text.size()));
    context.logStream->put('\r');
    context.logStream->flush();
}

std::int32_t AppendToLogFile(std::string_view text)
{
    EngineContext& context = CurrentEngineContext();
    const std::lock_guard<std::mutex> hold(LogLock());
    std::FILE* file = context.logFilePath.empty() ? nullptr : std::fopen(context.logFilePath.c_str(), "ab");
    if (!file) {
        context.logFileOpen = false;
        return 0;
    }
    context.logFileOpen = true;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\r', file);
    return std::fclose(file);
}

} // namespace Halvorn::Mirel
