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
// out) and then ends the program as it would have ended. The signals are
// the process's: installed once, and a later call (of another server in
// the process) replaces the files, so that the files of the server that
// registered last are removed.
void RemoveFilesAtEndSignals(const std::vector<std::string>& files);

// The signals remove none of the files any more (their handler stays, and
// the files another server registered stay with it).
void ForgetFilesAtEndSignals(const std::vector<std::string>& files);

} // namespace Scripting::MCP
