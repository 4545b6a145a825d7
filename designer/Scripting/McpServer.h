// The tool server for AI assistants: a JSON-RPC server on the loopback
// interface (IPv4 only), for this user only, an object its owner holds (the
// design program's context makes the program's one with the main window and
// stops it at the program's exit). It listens on port 5757, else on a port
// the system picks, which it writes (with a line feed) into "mcp_port" in
// the user's data folder; beside it "mcp_token" (mode
// 0600, new at every start) holds the token a browser-borne request must
// carry. Connections of other users are closed at once. A connection
// reads its messages without a place; a whole message needs one of eight
// places to be handled: a free one, or the place of a connection that has
// nothing in flight (it reads its next message meanwhile and asks for a
// place again once that has come whole); while all eight handle a message
// the message waits for a place in arrival order, and a connection that
// has sent its reply gives its place to the first waiting one. At most 64
// connections are kept (MaxConnections + MaxWaitingConnections): a new one
// beyond them takes the room of the one that has waited longest for its
// next message to come whole, and is refused only when every one handles a
// message or waits for a place with one; so clients that send slowly, or
// never finish a message, however many, keep no other client from its
// answer. A connection whose next message has not come five minutes after
// its last reply, or whose message has not come whole ten seconds after
// its first byte, ends. A connection the server ends by itself gets the
// closing notice (McpClosingNotice.h): none of its requests without a reply
// has run or will run. A SIGTERM, SIGINT or SIGHUP that nothing else
// handles removes the port and token files before the program ends
// (McpEndSignals.h).
#pragma once

#include "Scripting/ToolScripts/ToolCallNumbers.h"
#include "Scripting/Tools/ToolCallRecords.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class DesignerScriptSession;
struct GlobalSettingsRecord;

namespace Scripting::MCP {

class Server;
class ToolCallQueue;
// What one server's connections share (McpServer.cpp).
struct ServerState;

// The fixed place of the server.
inline constexpr const char* ServerHost = "127.0.0.1";
inline constexpr std::uint16_t ServerPort = 5757;
inline constexpr int MaxConnections = 8;
inline constexpr int MaxWaitingConnections = 56;
// Connections not yet taken by the server: one beyond them waits a second
// for its retry. Each is taken at once and checked on a thread of its own,
// so that many clients connecting again and again keep no other waiting.
inline constexpr int ListenBacklog = 1024;
inline constexpr std::chrono::milliseconds IdleTimeout = std::chrono::minutes(5);
// How long one message may take to arrive from its first byte to its last.
inline constexpr std::chrono::milliseconds MessageTimeLimit = std::chrono::seconds(10);
// How long a message may have been coming before its connection counts as
// slow: before that its room goes to a new client only when no other can.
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
    // user's data folder of the settings record the ToolServer is made with.
    std::string folder;
    // The configuration folder the documentation search reads its
    // catalogue from, in UTF-8; empty: the configuration folder of the
    // settings record the ToolServer is made with.
    std::string configurationFolder;
    // The settings record whose catalogues the tool calls are translated
    // with (it must outlive the server); null: the record the ToolServer is
    // made with.
    const GlobalSettingsRecord* settings = nullptr;
    // How long a connection may wait for its next message.
    std::chrono::milliseconds idleTimeout = IdleTimeout;
    // How long one message may take to arrive from its first byte.
    std::chrono::milliseconds messageTimeLimit = MessageTimeLimit;
    // Builds the tool list (its schemas compiled after); empty:
    // BuildToolDefs.
    std::function<std::vector<ToolDef>(const ScriptExecutor&, const ScriptBuilder&)> buildTools;
};

// One tool server: its listening socket, connections, places, port and
// token files, token and time limits (ServerState), and the queue of the
// calls its connections hand to the user-interface thread (ToolCallQueue).
// Its connection threads hold shares of both, so that they never touch
// freed state however long they take to end. Made, stopped and destroyed on
// the user-interface thread.
class ToolServer {
public:
    // Starts the server thread: it builds the tool list and the server with
    // the state it keeps from call to call (ToolServerState: the numbers of
    // its scripts' names, the keys of its last diagnostics, its
    // documentation database), then serves with runTcp until the server is
    // stopped. Where the options name no folder, configuration folder or
    // record, those of the record handed are taken (the user's data folder,
    // the configuration folder, the record itself, which must outlive the
    // server). Its calls run in the session (the one whose host window's
    // documents they act on, which the caller keeps); without one every
    // call is answered as at shut-down. Options that disable the server start nothing; so does a
    // thread that cannot be started (the program goes on without the tool
    // server). A failure of the set-up (a schema that does not compile, a
    // socket that cannot listen) ends the server thread only, without port
    // file.
    ToolServer(McpServerOptions options, const GlobalSettingsRecord& settings,
               std::weak_ptr<DesignerScriptSession> session);
    // Stops the server (Stop).
    ~ToolServer();
    ToolServer(const ToolServer&) = delete;
    ToolServer& operator=(const ToolServer&) = delete;

    // Ends the server: the listening socket and every open connection are
    // shut down, the port and token files removed, every queued and later
    // tool call answered "Program is shutting down."; a server still being
    // set up never listens. Returns once the server thread has ended;
    // connection threads end by themselves. A later call does nothing more.
    // On the user-interface thread; the program calls it at its exit before
    // the script engine goes, also after a failed start-up.
    void Stop();

    // Whether the server thread was started.
    bool Started() const { return started_; }

    // The queue its tool calls go through to the user-interface thread.
    ToolCallQueue& Calls() { return *calls_; }

private:
    std::shared_ptr<ServerState> state_;
    std::shared_ptr<ToolCallQueue> calls_;
    std::thread thread_;
    bool started_ = false;
};

// The builder of tool scripts the server hands to the catalogue: the state
// script for get_state, else the call translated by ToolCallToScript with
// the record (the server's) and the server's numbers inside WrapToolScript
// (a refused translation gives its error text).
std::string BuildToolScript(const GlobalSettingsRecord& settings, ToolCallNumbers& numbers, const std::string& toolName,
                            const std::string& arguments, std::string& error);

// Serves a connection just taken of the server with the state (the socket
// is closed at the end): closes it at once when its peer is not of this
// user or the server stops, sends the closing notice when it is refused
// for want of room (AddConnection), else serves it with ServeClient.
void AdmitAndServe(const Server& server, ServerState& state, int socket);

// Serves one registered connection of the server with the state (the
// socket is closed at the end): reads one framed message after the other,
// takes a place for each (waiting for one while every place handles a
// message), hands it to the server and sends the reply, until the peer
// closes, a frame cannot be read or refused, a send fails, the next message
// has not begun within the idle time after the last reply (or the start) or
// not come whole within the message time limit after its first byte, or its
// room went to a new client; in the last three cases the closing notice
// goes out before the end.
void ServeClient(const Server& server, ServerState& state, int socket);

} // namespace Scripting::MCP
