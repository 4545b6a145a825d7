#include "Scripting/McpServer.h"

#include "Scripting/McpDispatch.h"
#include "Scripting/McpFraming.h"
#include "Scripting/McpPeerCheck.h"
#include "Scripting/McpRequestGuard.h"
#include "Scripting/McpRunner.h"

#include "Scripting/ToolScripts/StateScript.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/ToolDefinitions.h"
#include "Scripting/Tools/ToolScriptWrapper.h"

#include "Other/GlobalSettings.h"
#include "Support/FileReplacement.h"
#include "Support/Goof.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <wx/stream.h>

namespace Scripting::MCP {

namespace {

std::atomic<bool> started{false};
McpServerOptions setOptions;
// The server thread, which StopMcpServer waits for; never destroyed, so
// that an exit without a stop does not end the process in std::terminate.
std::thread* serverThread = nullptr;

using Clock = std::chrono::steady_clock;

// An open connection: whether it is handling a message, and since when it
// has waited for the next one.
struct Connection {
    bool busy = false;
    Clock::time_point idleSince;
};

// What StopMcpServer has to reach: the listening sockets, the open
// connections and the files, under one lock; and how long a connection may
// wait for its next message.
struct ServerState {
    std::mutex mutex;
    bool stopping = false;
    std::set<int> listeners;
    std::map<int, Connection> connections;
    std::vector<std::string> files;
    std::string token;
    std::chrono::milliseconds idleTimeout = IdleTimeout;
};

ServerState& State()
{
    static ServerState* state = new ServerState; // lives on for the connection threads at exit
    return *state;
}

// The token browser-borne requests must carry; empty before the server
// listens.
std::string ServerToken()
{
    ServerState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.token;
}

bool WriteTextFile(const std::string& path, const std::string& text, int permissions)
{
    const auto write = [&text](wxOutputStream& out) { out.Write(text.data(), text.size()); };
    return Halvorn::ReplaceFileContents(wxString::FromUTF8(path), write, permissions) ==
           Halvorn::FileReplacement::Replaced;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void RemoveFiles(const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        std::remove(file.c_str());
}

// accept(2)'s errors after which the next connection can be taken at once:
// an interruption, a connection given up while it waited, and the network
// errors Linux hands on from a pending connection.
bool RetryAtOnce(int error)
{
    switch (error) {
    case EINTR:
    case ECONNABORTED:
    case EPROTO:
    case ENETDOWN:
    case ENOPROTOOPT:
    case EHOSTDOWN:
    case ENONET:
    case EHOSTUNREACH:
    case EOPNOTSUPP:
    case ENETUNREACH:
    case EAGAIN:
        return true;
    default:
        return false;
    }
}

// Errors of exhausted resources: retried after a pause.
bool RetryLater(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

// Registers a new connection; when the most connections are open already,
// the one that has waited longest for its next message is shut down for it
// (and forgotten, so that its message in arrival is never handled). False
// (the socket is to be closed) when the server stops or every connection
// is handling a message.
bool AddConnection(int socket)
{
    ServerState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.stopping)
        return false;
    if (static_cast<int>(state.connections.size()) >= MaxConnections) {
        auto longest = state.connections.end();
        for (auto it = state.connections.begin(); it != state.connections.end(); ++it)
            if (!it->second.busy &&
                (longest == state.connections.end() || it->second.idleSince < longest->second.idleSince))
                longest = it;
        if (longest == state.connections.end())
            return false;
        shutdown(longest->first, SHUT_RDWR);
        state.connections.erase(longest);
    }
    state.connections[socket] = Connection{false, Clock::now()};
    return true;
}

// Marks the connection as handling the message it has read; false when it
// was shut down for a newer one meanwhile, and the message is to be
// dropped.
bool BeginMessage(int socket)
{
    ServerState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    const auto it = state.connections.find(socket);
    if (it == state.connections.end())
        return false;
    it->second.busy = true;
    return true;
}

// Marks the connection as waiting for its next message from now on; the
// time by which that must begin to arrive.
Clock::time_point EndMessage(int socket)
{
    ServerState& state = State();
    const std::lock_guard<std::mutex> lock(state.mutex);
    const Clock::time_point now = Clock::now();
    if (const auto it = state.connections.find(socket); it != state.connections.end())
        it->second = Connection{false, now};
    return now + state.idleTimeout;
}

void EndConnection(int socket)
{
    ServerState& state = State();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.connections.erase(socket);
    }
    close(socket);
}

// The port given by the environment of a test run, when it names one.
bool PortFromEnvironment(std::uint16_t& port)
{
    const char* text = std::getenv("PLATEWRIGHT_MCP_PORT");
    if (text == nullptr || *text == '\0')
        return false;
    const char* end = text + std::char_traits<char>::length(text);
    unsigned value = 0;
    const auto [last, error] = std::from_chars(text, end, value);
    if (error != std::errc() || last != end || value > 0xFFFF)
        return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

} // namespace

void SetMcpServerOptions(McpServerOptions newOptions)
{
    setOptions = std::move(newOptions);
}

void StartMcpServerInThread()
{
    if (!setOptions.enabled || started.exchange(true))
        return;
    try {
        // The thread takes the options as they are now.
        serverThread = new std::thread([chosen = setOptions] { RunServer(chosen); });
    } catch (const std::system_error&) {
        // Without a thread the program goes on without the tool server.
    }
}

bool IsMcpServerStarted()
{
    return started.load();
}

std::string BuildToolScript(const std::string& toolName, const std::string& arguments, std::string& error)
{
    if (toolName == "get_state")
        return GetStateScript(error);
    return WrapToolScript(ToolCallToScript, toolName, arguments, error);
}

void RunServer()
{
    RunServer(setOptions);
}

void RunServer(const McpServerOptions& options)
{
    try {
        const ScriptExecutor executor = ExecuteJsOnUiThread;
        const ScriptBuilder builder = BuildToolScript;
        std::vector<ToolDef> tools;
        if (options.buildTools) {
            tools = options.buildTools(executor, builder);
            CompileToolSchemas(tools, nullptr);
        } else {
            tools = BuildToolDefs(executor, builder);
        }
        // Connection threads hold a share, so the server outlives the last.
        const auto server = std::make_shared<const Server>(std::move(tools), executor, ReadStateResource, false, 100);
        const std::string folder = options.folder.empty() ? GlobalSettings.UserDataPath.utf8_string() : options.folder;
        std::uint16_t port = options.port;
        PortFromEnvironment(port);
        {
            const std::lock_guard<std::mutex> lock(State().mutex);
            State().idleTimeout = options.idleTimeout;
        }
        server->runTcp(ServerHost, port, folder + PortFileName);
    } catch (...) {
        // A catalogue that does not build, or memory running out, ends the
        // server thread only; the program goes on without the tool server.
    }
}

bool Server::runTcp(const std::string& host, std::uint16_t port, const std::string& portFilePath) const
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return false;
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        close(listener);
        return false;
    }
    address.sin_port = htons(port);
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        address.sin_port = 0;
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(listener);
            return false;
        }
    }
    sockaddr_in bound{};
    socklen_t boundSize = sizeof bound;
    if (getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &boundSize) != 0 ||
        listen(listener, ListenBacklog) != 0) {
        close(listener);
        return false;
    }
    ServerState& state = State();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (state.stopping) {
            close(listener);
            return false;
        }
        state.listeners.insert(listener);
        if (!portFilePath.empty()) {
            // The token first: a client that finds the port finds it too.
            const std::string tokenFile = FolderOf(portFilePath) + TokenFileName;
            try {
                const std::string token = MakeServerToken();
                if (WriteTextFile(tokenFile, token, 0600)) {
                    state.token = token;
                    state.files.push_back(tokenFile);
                }
            } catch (const Halvorn::Goof&) {
                // Without a token no browser-borne request is served.
            }
            if (WriteTextFile(portFilePath, std::to_string(ntohs(bound.sin_port)) + "\n", 0644))
                state.files.push_back(portFilePath);
        }
    }
    const std::shared_ptr<const Server> self = shared_from_this();
    for (;;) {
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            const int error = errno;
            {
                const std::lock_guard<std::mutex> lock(state.mutex);
                if (state.stopping)
                    break;
            }
            if (RetryAtOnce(error))
                continue;
            if (RetryLater(error)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            break;
        }
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (!PeerIsOwnUser(client) || !AddConnection(client)) {
            close(client);
            continue;
        }
        try {
            std::thread([self, client] { ServeClient(*self, client); }).detach();
        } catch (...) {
            EndConnection(client);
        }
    }
    std::vector<std::string> files;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.listeners.erase(listener);
        files.swap(state.files);
    }
    RemoveFiles(files);
    close(listener);
    return true;
}

void ServeClient(const Server& server, int socket)
{
    try {
        SocketChannel channel(socket);
        const std::string token = ServerToken();
        std::string body;
        channel.SetDeadline(EndMessage(socket));
        while (ReadMessage(channel, body, token) && BeginMessage(socket)) {
            const std::string reply = server.HandleMessage(body);
            if (!reply.empty() && !WriteMessage(channel, reply))
                break;
            channel.SetDeadline(EndMessage(socket));
        }
    } catch (...) {
        // Memory running out, or anything else, ends this connection only.
    }
    EndConnection(socket);
}

void StopMcpServer()
{
    ServerState& state = State();
    std::vector<std::string> files;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.stopping = true;
        // shutdown wakes a blocked accept or receive; close alone does not.
        for (int listener : state.listeners)
            shutdown(listener, SHUT_RDWR);
        for (const auto& [connection, unused] : state.connections)
            shutdown(connection, SHUT_RDWR);
        files.swap(state.files);
    }
    RemoveFiles(files);
    CloseToolCalls();
    // The woken thread ends at once (one still setting up sees the stop
    // before it listens); what it leaves behind goes with it, before the
    // exit frees what it uses.
    if (serverThread != nullptr && serverThread->joinable())
        serverThread->join();
}

} // namespace Scripting::MCP
