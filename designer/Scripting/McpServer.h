// The tool server for AI assistants: a JSON-RPC server on the loopback
// interface (IPv4 only), for this user only, started once per process by
// the main window and stopped at the program's exit. It listens on port
// 5757, else on a port the system picks, which it writes (with a line feed)
// into "mcp_port" in the user's data folder; beside it "mcp_token" (mode
// 0600, new at every start) holds the token a browser-borne request must
// carry. Connections of other users are closed at once. At most eight
// connections hold a place at a time; a connection whose next message has
// not come five minutes after its last reply ends. A new client finding
// every place taken takes the place of the connection that has waited
// longest with nothing in flight (no message being handled, no byte of
// the next one come); when every one has something in flight it waits for
// a place in arrival order (at most 56 wait; one more is refused), and a
// connection that has sent its reply gives its place to the first waiting
// one. A connection the server ends by itself gets the closing notice
// (McpClosingNotice.h): none of its requests without a reply has run or
// will run. A SIGTERM, SIGINT or SIGHUP that nothing else handles removes
// the port and token files before the program ends (McpEndSignals.h).
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Scripting::MCP {

class Server;

// The fixed place of the server.
inline constexpr const char* ServerHost = "127.0.0.1";
inline constexpr std::uint16_t ServerPort = 5757;
inline constexpr int MaxConnections = 8;
inline constexpr int MaxWaitingConnections = 56;
// Room for every client that may hold or wait for a place to connect at
// once: a connection beyond the backlog waits a second for its retry.
inline constexpr int ListenBacklog = MaxConnections + MaxWaitingConnections;
inline constexpr std::chrono::milliseconds IdleTimeout = std::chrono::minutes(5);
// How long one message may take to arrive from its first byte to its last.
inline constexpr std::chrono::milliseconds MessageTimeLimit = std::chrono::seconds(10);
// How long a message may have been coming before its connection counts as
// slow: its place may then go to a new client.
inline constexpr std::chrono::milliseconds SlowMessageGrace = std::chrono::seconds(1);
// The most messages (and bytes of them in all, MaxBodyBytes) that are read
// ahead on a connection while one of its calls runs.
inline constexpr std::size_t MaxReadAhead = 64;
inline constexpr const char* PortFileName = "mcp_port";
inline constexpr const char* TokenFileName = "mcp_token";

// Where the server runs; the program keeps the defaults. Tests (and test
// runs of the program, through the environment variable
// PLATEWRIGHT_MCP_PORT) run it elsewhere or not at all.
struct McpServerOptions {
    bool enabled = true;
    std::uint16_t port = ServerPort;
    // The folder of the port and token files, ending in "/"; empty: the
    // user's data folder.
    std::string folder;
    // How long a connection may wait for its next message.
    std::chrono::milliseconds idleTimeout = IdleTimeout;
    // Builds the tool list (its schemas compiled after); empty:
    // BuildToolDefs.
    std::function<std::vector<ToolDef>(const ScriptExecutor&, const ScriptBuilder&)> buildTools;
};

// Replaces the options; before StartMcpServerInThread only.
void SetMcpServerOptions(McpServerOptions options);

// The first call in the process starts the server thread (RunServer);
// every later call, and every call when the options disable the server,
// does nothing.
void StartMcpServerInThread();

// Whether StartMcpServerInThread has been called in this process.
bool IsMcpServerStarted();

// The server thread: builds the tool list and the server, then serves with
// runTcp until the server is stopped. A failure of the set-up (a schema
// that does not compile, a socket that cannot listen) ends this thread
// only, without port file.
void RunServer();
// The same with the options given instead of those set; the thread that
// StartMcpServerInThread starts runs this with a copy of the options.
void RunServer(const McpServerOptions& options);

// Ends the server: the listening socket and every open connection are shut
// down, the port and token files removed, every queued and later tool call
// answered "Program is shutting down."; a server still being set up never
// listens. Returns once the server thread has ended; connection threads
// end by themselves. Called at the program's exit before the script engine
// goes, also after a failed start-up; on the user-interface thread.
void StopMcpServer();

// The builder of tool scripts the server hands to the catalogue: the state
// script for get_state, else the call translated by ToolCallToScript inside
// WrapToolScript (a refused translation gives its error text).
std::string BuildToolScript(const std::string& toolName, const std::string& arguments, std::string& error);

// Serves one connection (the socket is closed at the end): waits for its
// place when it has none yet, then reads one framed message after the
// other, hands each to the server and sends the reply, until the peer
// closes, a frame cannot be read or refused, a send fails, the next message
// has not arrived whole within the idle time after the last reply (or the
// start), or its place went to another client; in the last two cases the
// closing notice goes out before the end.
void ServeClient(const Server& server, int socket);

} // namespace Scripting::MCP
