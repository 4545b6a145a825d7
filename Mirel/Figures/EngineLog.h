// Where the milling engine's diagnostics go: chain dumps, counts, pass names
// and access errors such as "######5 Zugriff falsch". By default they go
// nowhere: EngineLog discards its text unless a sink is installed, the log
// stream is never opened by the library and the log file has no path.
//
// The state here is process-wide and unsynchronised; the engine and its
// diagnostics run on one thread.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace Halvorn::Mirel {

// Level-gated logging (LogConcat) runs when logLevel is at least the
// message's level. 0 at start; the milling engine sets -1.
extern std::int32_t logLevel;
// Turns on the integer texts, the stream log and the working figure's chain
// report. False at start; the milling engine sets it when it mills.
extern bool logSwitch;
// The stream of LogToStream; closed unless a program opens it.
extern std::ofstream logStream;
// Whether the last AppendToLogFile managed to open the log file.
extern bool logFileOpen;
// The file AppendToLogFile appends to; empty (no log file) by default.
extern std::string logFilePath;

// Receives every EngineLog text with its level (0 .. 3).
using EngineLogSink = std::function<void(std::string_view text, std::int32_t level)>;
// Routes EngineLog to sink; an empty sink discards again. Returns the
// previous sink.
EngineLogSink SetEngineLogSink(EngineLogSink sink);

// The entry point of every engine diagnostic: hands the text to the sink,
// or discards it.
void EngineLog(std::string_view text, std::int32_t level = 0);

// EngineLog of first followed by second when logLevel >= level.
void LogConcat(std::string_view first, std::string_view second, std::int32_t level);

// When logSwitch is set and logStream is open: the text and a carriage
// return, flushed.
void LogToStream(std::string_view text);

// Appends the text (as it is, not a format) and a carriage return to the
// file at logFilePath, opening and closing it on every call; a missing
// folder is not created. Returns 0 and clears logFileOpen when the file
// cannot be opened (also with no path set); otherwise sets logFileOpen and
// returns the result of closing the file (0 on success).
std::int32_t AppendToLogFile(std::string_view text);

} // namespace Halvorn::Mirel
