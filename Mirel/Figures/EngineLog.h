// Where the milling engine's diagnostics go: chain dumps, counts, pass names
// and access errors such as "######5 Zugriff falsch". By default they go
// nowhere: EngineLog discards its text unless a sink is installed, the log
// stream is never opened by the library and the log file has no path.
//
// The level, the switch and whether the log file opened belong to the engine
// context of the calling thread (Figures/EngineContext.h). The sink, the log
// stream and the log file's path are the program's: set them before engines
// run; their writes are serialised across threads.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace Halvorn::Mirel {

// The stream of LogToStream; closed unless a program opens it.
extern std::ofstream logStream;
// The file AppendToLogFile appends to; empty (no log file) by default.
extern std::string logFilePath;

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

// When the context's logSwitch is set and logStream is open: the text and a carriage
// return, flushed.
void LogToStream(std::string_view text);

// Appends the text (as it is, not a format) and a carriage return to the
// file at logFilePath, opening and closing it on every call; a missing
// folder is not created. Returns 0 and clears the context's logFileOpen when
// the file cannot be opened (also with no path set); otherwise sets
// logFileOpen and returns the result of closing the file (0 on success).
std::int32_t AppendToLogFile(std::string_view text);

} // namespace Halvorn::Mirel
