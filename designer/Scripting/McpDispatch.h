// The tool server's JSON-RPC layer: one message body in, the reply text out
// (or none for a notification), for the methods "initialize", "ping",
// "tools/list", "tools/call", "resources/list" and "resources/read".
// Stateless between messages; the server is made once and only read
// afterwards, so several connection threads share it without a lock.
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace Scripting::MCP {

// What one tool server's connections share (McpServer.cpp).
struct ServerState;

// Gives the document state as JSON text, or nothing.
using StateProvider = std::function<std::optional<std::string>()>;

// Made with std::make_shared: the connections of runTcp hold shares of it.
class Server : public std::enable_shared_from_this<Server> {
public:
    Server(std::vector<ToolDef> tools, ScriptExecutor executor, StateProvider stateProvider, bool allowBatch,
           std::size_t maxBatchSize);
    // Frees the compiled schemas first, then the rest.
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // The reply to one message body (read up to its first NUL byte): the
    // JSON-RPC parse error for a text that is no JSON, "Invalid JSON-RPC
    // request" (-32700) for a value that is neither object nor array, for
    // an array "Batch requests are disabled" or the array of replies, for
    // an object its reply; empty: send nothing.
    std::string HandleMessage(const std::string& body) const;
    // The JSON array text of the replies to the requests, the empty ones
    // left out; more than maxBatchSize requests give one -32600 error each.
    std::string HandleRequests(const std::vector<std::string>& requests) const;
    // The reply to one request; empty for a notification (no "id" member).
    std::string HandleRequest(const std::string& request) const;
    // The reply to "tools/call" of the tool with the argument JSON text:
    // the arguments checked against the tool's compiled input schema, its
    // handler called, its result shaped into the reply. A call fails when
    // its result says so or its text is an object with "success" false;
    // its reply has isError true. A failed call's
    // structured content is the error object it printed when the tool's
    // reply schema takes that, else {"success":false,"errorCode",
    // "error","details"}; a successful call's is its JSON object or array
    // written again in ASCII.
    std::string CallTool(const std::string& id, const std::string& name, const std::string& arguments) const;
    // The reply to "resources/read" of the uri.
    std::string MakeResourceReadResult(const std::string& id, const std::string& uri) const;

    // Listens on host and port (0 when port is taken) and serves every
    // connection until the server with the state is stopped; the listening
    // port, then a line feed, goes to the port file (none for an empty path)
    // and the token of browser-borne requests beside it. Each connection's
    // thread holds a share of the state. False when the listening socket
    // cannot be set up, true when the accept loop ended.
    bool runTcp(const std::string& host, std::uint16_t port, const std::string& portFilePath,
                const std::shared_ptr<ServerState>& state) const;

    const std::vector<ToolDef>& Tools() const { return tools_; }

private:
    std::vector<ToolDef> tools_;
    ScriptExecutor executor_;
    StateProvider stateProvider_;
    bool allowBatch_;
    std::size_t maxBatchSize_;
    // The tools of the tools/list reply, written once.
    std::string toolsArray_;
};

// The request's "id" member written as compact JSON in ASCII
// (WriteAsciiJson); "null" when the request is no object or has no "id".
std::string GetRequestIdJson(const rapidjson::Value& request);

} // namespace Scripting::MCP
