// The stdio entry of the tool server: what an assistant starts as its MCP
// server. It reads one JSON-RPC message per line from its input and hands
// each to the design program of the same user, framed as the tool server
// reads them, over 127.0.0.1 to the port of "mcp_port" with the token of
// "mcp_token" (both files this user's own in the user's data folder, the
// server's end checked to be this user's too), and writes every reply as
// one line to its output, nothing else. When no design program answers it
// starts one and waits for its port. A connection that ends is made anew
// for the next message. The requests a connection left without reply are
// sent again on a new one, in their order, when the server ended it with
// its closing notice (so it ran none of them; after a refusal for want of
// a place only after a pause growing from 50 ms to 1 s, for at most two
// minutes); otherwise they are answered with an error. A request its client
// cancels ("notifications/cancelled", handed on) is waited for no more,
// never sent again, and a reply that still comes is not written out.
#pragma once

#include "Scripting/McpFraming.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Scripting::MCP {

// The error texts of the replies the entry gives itself.
inline constexpr const char* NotReachedText = "Platewright is not running and could not be started.";
inline constexpr const char* ConnectionEndedText = "The connection to Platewright ended before its reply.";
inline constexpr const char* BusyText =
    "Platewright is busy with the calls of other clients, so the request was not run. Call again later.";

struct McpStdioOptions {
    // The folder of "mcp_port" and "mcp_token", ending in "/".
    std::string folder;
    // The design program, started without arguments when none answers;
    // empty: none is started.
    std::string program;
    // The environment the program is started with (SessionEnvironment);
    // none: there is no graphical session, and requests are answered with
    // NoSessionText. Empty: this process's environment.
    std::function<std::optional<std::vector<std::string>>()> programEnvironment;
    // How long a started program may take until its server answers (at
    // most five seconds once the started process has ended, as a start
    // that hands over to a running instance does).
    std::chrono::milliseconds startTimeout = std::chrono::seconds(50);
};

// Relays between the input and output and the design program until the
// input has ended and the requests sent have their replies (0), or the
// output can no longer be written (1). A message
// that cannot be handed on (no program answers) is answered, when it is a
// request, with -32603 and NotReachedText (NoSessionText when the program
// was not started for want of a graphical session); a line longer than the largest
// frame with -32600, FrameTooLongText and id null; a request whose connection
// ended before its reply, not by the closing notice, with -32603 and
// ConnectionEndedText; one still refused after two minutes with -32603
// and BusyText. The closing notice itself is never written out.
int RunMcpStdio(ByteChannel& input, ByteChannel& output, const McpStdioOptions& options);

} // namespace Scripting::MCP
