#include "Figures/EngineLog.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

std::ofstream logStream;
std::string logFilePath;

namespace {
EngineLogSink& Sink()
{
    static EngineLogSink sink;
    return sink;
}

// Serialises the sink's calls and the writes to the stream and the file; a
// sink may log again from inside.
std::recursive_mutex& LogLock()
{
    static std::recursive_mutex lock;
    return lock;
}
} // namespace

EngineLogSink SetEngineLogSink(EngineLogSink sink)
{
    const std::lock_guard<std::recursive_mutex> hold(LogLock());
    return std::exchange(Sink(), std::move(sink));
}

void EngineLog(std::string_view text, std::int32_t level)
{
    const std::lock_guard<std::recursive_mutex> hold(LogLock());
    if (const EngineLogSink& sink = Sink())
        sink(text, level);
}

void LogConcat(std::string_view first, std::string_view second, std::int32_t level)
{
    if (CurrentEngineContext().logLevel >= level)
        EngineLog(std::string(first) + std::string(second), level);
}

void LogToStream(std::string_view text)
{
    if (!CurrentEngineContext().logSwitch)
        return;
    const std::lock_guard<std::recursive_mutex> hold(LogLock());
    if (!logStream.is_open())
        return;
    logStream.write(text.data(), static_cast<std::streamsize>(text.size()));
    logStream.put('\r');
    logStream.flush();
}

std::int32_t AppendToLogFile(std::string_view text)
{
    const std::lock_guard<std::recursive_mutex> hold(LogLock());
    std::FILE* file = logFilePath.empty() ? nullptr : std::fopen(logFilePath.c_str(), "ab");
    if (!file) {
        CurrentEngineContext().logFileOpen = false;
        return 0;
    }
    CurrentEngineContext().logFileOpen = true;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\r', file);
    return std::fclose(file);
}

} // namespace Halvorn::Mirel
