#include "Figures/EngineLog.h"

#include <cstdio>
#include <string>
#include <utility>

namespace Halvorn::Mirel {

std::int32_t logLevel = 0;
bool logSwitch = false;
std::ofstream logStream;
bool logFileOpen = false;
std::string logFilePath;

namespace {
EngineLogSink& Sink()
{
    static EngineLogSink sink;
    return sink;
}
} // namespace

EngineLogSink SetEngineLogSink(EngineLogSink sink)
{
    return std::exchange(Sink(), std::move(sink));
}

void EngineLog(std::string_view text, std::int32_t level)
{
    if (const EngineLogSink& sink = Sink())
        sink(text, level);
}

void LogConcat(std::string_view first, std::string_view second, std::int32_t level)
{
    if (logLevel >= level)
        EngineLog(std::string(first) + std::string(second), level);
}

void LogToStream(std::string_view text)
{
    if (!logSwitch || !logStream.is_open())
        return;
    logStream.write(text.data(), static_cast<std::streamsize>(text.size()));
    logStream.put('\r');
    logStream.flush();
}

std::int32_t AppendToLogFile(std::string_view text)
{
    std::FILE* file = logFilePath.empty() ? nullptr : std::fopen(logFilePath.c_str(), "ab");
    if (!file) {
        logFileOpen = false;
        return 0;
    }
    logFileOpen = true;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\r', file);
    return std::fclose(file);
}

} // namespace Halvorn::Mirel
