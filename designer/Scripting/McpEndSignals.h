// The port and token files of the tool server removed when a signal ends
// the program: SIGTERM (the session's end, a kill), SIGINT (Ctrl+C in the
// terminal it was started from) and SIGHUP (that terminal closed), each
// where nothing else handles it, so that no client finds a port of a
// program that is gone.
#pragma once

#include <string>
#include <vector>

namespace Scripting::MCP {

// From now on each of the three signals, where it has its default action,
// removes the files (the first two; a path of 4096 bytes or more is left
// out) and then ends the program as it would have ended. Installed once;
// a later call only replaces the files.
void RemoveFilesAtEndSignals(const std::vector<std::string>& files);

// The signals remove no file any more (their handler stays).
void ForgetFilesAtEndSignals();

} // namespace Scripting::MCP
