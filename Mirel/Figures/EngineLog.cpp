/*
 * Routes diagnostics to a sink, a stream or a file, looking up the calling thread's engine context
 * on each call. The level is compared only in LogConcat; EngineLog passes it on to the sink
 * unfiltered. The stream and file outputs bypass the sink.
 */
#include "Figures/EngineLog.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

void EngineLog(std::string_view text, std::int32_t level)
{
    const EngineContext& context = CurrentEngineContext();
    if (!context.logSink)
        return;
    // A copy: the sink may replace itself from inside.
    const EngineLogSink sink = context.logSink;
    sink(text, level);
}

void LogConcat(std::string_view first, std::string_view second, std::int32_t level)
{
    // The level is tested first, so a suppressed message costs no string building.
    if (CurrentEngineContext().logLevel >= level)
        EngineLog(std::string(first) + std::string(second), level);
}

void LogToStream(std::string_view text)
{
    const EngineContext& context = CurrentEngineContext();
    if (!context.logSwitch || context.logStream == nullptr)
        return;
    context.logStream->write(text.data(), static_cast<std::streamsize>(text.size()));
    context.logStream->put('\r');
    context.logStream->flush();
}

std::int32_t AppendToLogFile(std::string_view text)
{
    EngineContext& context = CurrentEngineContext();
    // Binary append mode keeps earlier content and writes the bytes without newline translation.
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
