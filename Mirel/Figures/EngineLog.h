// Where the milling engine's diagnostics go: chain dumps, counts, pass names
// and access errors such as "######5 Zugriff falsch". By default they go
// nowhere: EngineLog discards its text unless a sink is installed, and an
// engine context has no log stream and no log file path.
//
// The level, the switch, the log stream, the log file's path and whether
// the log file opened belong to the engine context of the calling thread
// (Figures/EngineContext.h), so that two engines log each to its own
// outputs. The sink is the program's: one for the process, installed at any
// time; its calls, and the writes to the streams and files, are serialised
// across threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Halvorn::Mirel {

// Receives every EngineLog text with its level (0 .. 3).
using EngineLogSink = std::function<void(std::string_view text, std::int32_t level)>;
// Routes EngineLog to sink; an empty sink discards again. Returns the
// previous sink, which is not called again once this returns (a call of it
// under way on another thread is waited for). The sink is called by one
// thread at a time and may log again, or install another sink, from inside.
EngineLogSink SetEngineLogSink(EngineLogSink sink);

// The entry point of every engine diagnostic: hands the text to the sink,
// or discards it.
void EngineLog(std::string_view text, std::int32_t level = 0);

// EngineLog of first followed by second when the context's logLevel >= level.
void LogConcat(std::string_view first, std::string_view second, std::int32_t level);

// When the context's logSwitch is set and it has a logStream: the text and
// a carriage return, flushed.
void LogToStream(std::string_view text);

// Appends the text (as it is, not a format) and a carriage return to the
// file at the context's logFilePath, opening and closing it on every call; a missing
// folder is not created. Returns 0 and clears the context's logFileOpen when
// the file cannot be opened (also with no path set); otherwise sets
// logFileOpen and returns the result of closing the file (0 on success).
std::int32_t AppendToLogFile(std::string_view text);

} // namespace Halvorn::Mirel
