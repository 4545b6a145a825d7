// Where the milling engine's diagnostics go: chain dumps, counts, pass names
// and access errors such as "######5 Zugriff falsch". By default they go
// nowhere: EngineLog discards its text unless a sink is installed, and an
// engine context has no log stream and no log file path.
//
// The sink, the level, the switch, the log stream, the log file's path and
// whether the log file opened belong to the engine context of the calling
// thread (Figures/EngineContext.h), so that two engines log each to its own
// sink and outputs; nothing here is shared by two contexts. A stream or a
// file given to two engines that run at once is its owner's to guard.
#pragma once

#include <cstdint>
#include <string_view>

#include "Figures/EngineContext.h"

namespace Halvorn::Mirel {

// The entry point of every engine diagnostic: hands the text to the sink of
// the calling thread's current context, or discards it without one. The
// sink may log again, or replace itself, from inside: the call in progress
// keeps the sink it began with.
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
