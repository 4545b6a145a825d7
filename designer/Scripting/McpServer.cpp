#include "Scripting/McpServer.h"

#include "Scripting/McpClosingNotice.h"
#include "Scripting/McpDispatch.h"
#include "Scripting/McpEndSignals.h"
#include "Scripting/McpFraming.h"
#include "Scripting/McpPeerCheck.h"
#include "Scripting/McpReplies.h"
#include "Scripting/McpRequestGuard.h"
#include "Scripting/McpRunner.h"
#include "Scripting/McpStdioLines.h"

#include "Scripting/ToolScripts/StateScript.h"
#include "Scripting/ToolScripts/ToolCallTranslation.h"
#include "Scripting/Tools/ToolDefinitions.h"
#include "Scripting/Tools/ToolScriptWrapper.h"
#include "Scripting/Tools/ToolServerState.h"

#include "Other/GlobalSettings.h"
#include "Support/FileReplacement.h"
#include "Support/Goof.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include <wx/stream.h>

namespace Scripting::MCP {

namespace {

using Clock = std::chrono::steady_clock;

// A connection: reading a message without a place, holding a whole message
// while it waits for a place, holding a place (handling a message while
// busy, else reading its next one), or put out (it handles nothing more
// and ends with the closing notice); whether bytes of its next message
// have come and since when, and since when it has waited for that message
// (its start or its last reply).
struct Connection {
    enum class Place {
        Reading,
        Waiting,
        Open,
        Replaced
    };
    Place place = Place::Reading;
    bool busy = false;
    bool receiving = false;
    Clock::time_point idleSince;
    // When the first byte of the message that is coming came.
    Clock::time_point receivingSince;
};

} // namespace

// What the stop of one server has to reach: the listening sockets, the
// connections and the files, under one lock; how many connections hold a
// place and how many are not put out; the connections with a whole message
// waiting for a place, in their order; the time limits of a connection's
// messages; and how many connections drop what their client still sends
// after the last message the server sent them.
struct ServerState {
    std::mutex mutex;
    std::condition_variable placeChanged;
    bool stopping = false;
    std::set<int> listeners;
    std::map<int, Connection> connections;
    int open = 0;
    int live = 0;
    std::deque<int> waiting;
    std::vector<std::string> files;
    std::string token;
    std::chrono::milliseconds idleTimeout = IdleTimeout;
    std::chrono::milliseconds messageTimeLimit = MessageTimeLimit;
    std::atomic<int> draining{0};
};

namespace {

// The token browser-borne requests must carry; empty before the server
// listens.
std::string ServerToken(ServerState& state)
{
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

// Whether the connection may give its room to a new client: it handles no
// message and waits for no place with one. How dearly it holds its room
// (0: its next message has not come whole for longer than
// SlowMessageGrace; 1: for less; 2: bytes of it lie unread, as from a
// client that has just sent a whole request) and since when it has waited
// for its next message to come whole (since its first byte when one has
// come); none when it may not. Under the state's lock.
std::optional<std::pair<int, Clock::time_point>> FreeSince(int socket, const Connection& connection,
                                                           Clock::time_point now)
{
    const bool reading = connection.place == Connection::Place::Reading ||
                         (connection.place == Connection::Place::Open && !connection.busy);
    if (!reading)
        return std::nullopt;
    const Clock::time_point since = connection.receiving ? connection.receivingSince : connection.idleSince;
    int unread = 0;
    if (ioctl(socket, FIONREAD, &unread) != 0 || unread != 0)
        return std::make_pair(2, since);
    return std::make_pair(now - since <= SlowMessageGrace ? 1 : 0, since);
}

// Takes the place of the open connection with nothing in flight that has
// waited longest since its last reply: it goes on reading its next message
// and needs a place again once that has come whole. False when every open
// connection handles a message. Under the state's lock.
bool FreePlace(ServerState& state)
{
    auto longest = state.connections.end();
    for (auto it = state.connections.begin(); it != state.connections.end(); ++it)
        if (it->second.place == Connection::Place::Open && !it->second.busy &&
            (longest == state.connections.end() || it->second.idleSince < longest->second.idleSince))
            longest = it;
    if (longest == state.connections.end())
        return false;
    longest->second.place = Connection::Place::Reading;
    --state.open;
    return true;
}

// Gives places to the connections waiting with a whole message, in their
// order: free places first, then the places of open connections with
// nothing in flight. Under the state's lock.
void AdmitWaiting(ServerState& state)
{
    while (!state.waiting.empty()) {
        if (state.open >= MaxConnections && !FreePlace(state))
            break;
        const int next = state.waiting.front();
        state.waiting.pop_front();
        const auto it = state.connections.find(next);
        if (it == state.connections.end() || it->second.place != Connection::Place::Waiting)
            continue;
        it->second.place = Connection::Place::Open;
        it->second.busy = true;
        ++state.open;
    }
    state.placeChanged.notify_all();
}

// Puts a connection with nothing in flight out: it handles nothing more,
// and its thread, woken from reading, sends the closing notice. Under the
// state's lock.
void Replace(ServerState& state, int socket, Connection& connection)
{
    if (connection.place == Connection::Place::Open)
        --state.open;
    connection.place = Connection::Place::Replaced;
    --state.live;
    shutdown(socket, SHUT_RD);
}

enum class Admission {
    Admitted,
    Refused,
    Closed
};

// Registers a new connection, which reads its first message without a
// place. While MaxConnections + MaxWaitingConnections are registered, it
// takes the room of the one that holds it least dearly and, among those,
// has waited longest for its next message to come whole (FreeSince); when
// every one handles a message or waits for a place with one, it is refused
// (Refused: it gets the closing notice). Closed when the server stops.
Admission AddConnection(ServerState& state, int socket)
{
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.stopping)
        return Admission::Closed;
    if (state.live >= MaxConnections + MaxWaitingConnections) {
        const Clock::time_point now = Clock::now();
        auto longest = state.connections.end();
        std::optional<std::pair<int, Clock::time_point>> longestSince;
        for (auto it = state.connections.begin(); it != state.connections.end(); ++it) {
            const auto since = FreeSince(it->first, it->second, now);
            if (since && (!longestSince || *since < *longestSince)) {
                longest = it;
                longestSince = since;
            }
        }
        if (longest == state.connections.end())
            return Admission::Refused;
        Replace(state, longest->first, longest->second);
    }
    state.connections[socket] = Connection{Connection::Place::Reading, false, false, Clock::now(), {}};
    ++state.live;
    return Admission::Admitted;
}

// What came of asking for a place for a message.
enum class PlaceAnswer {
    Taken,
    Replaced,
    Ended
};

// Takes a place for the whole message the connection has read: the one it
// holds, a free one, or the place of an open connection with nothing in
// flight; when every place handles a message, waits in arrival order for
// one. Replaced when the connection was put out meanwhile, Ended when the
// server stops or the client has gone while it waited (its connection is
// then forgotten); the message is then never handled.
PlaceAnswer AcquirePlace(ServerState& state, int socket)
{
    std::unique_lock<std::mutex> lock(state.mutex);
    auto it = state.connections.find(socket);
    if (state.stopping || it == state.connections.end())
        return PlaceAnswer::Ended;
    if (it->second.place == Connection::Place::Replaced)
        return PlaceAnswer::Replaced;
    it->second.receiving = false;
    if (it->second.place == Connection::Place::Open) {
        it->second.busy = true;
        return PlaceAnswer::Taken;
    }
    it->second.place = Connection::Place::Waiting;
    state.waiting.push_back(socket);
    AdmitWaiting(state);
    for (;;) {
        it = state.connections.find(socket);
        if (state.stopping || it == state.connections.end())
            return PlaceAnswer::Ended;
        if (it->second.place == Connection::Place::Open)
            return PlaceAnswer::Taken;
        if (it->second.place == Connection::Place::Replaced)
            return PlaceAnswer::Replaced;
        state.placeChanged.wait_for(lock, std::chrono::milliseconds(200));
        char byte = 0;
        if (recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) {
            state.waiting.erase(std::remove(state.waiting.begin(), state.waiting.end(), socket), state.waiting.end());
            it = state.connections.find(socket);
            if (it != state.connections.end() && it->second.place == Connection::Place::Waiting)
                it->second.place = Connection::Place::Reading;
            return PlaceAnswer::Ended;
        }
    }
}

// Notes that bytes of the connection's next message have come.
void MarkReceiving(ServerState& state, int socket)
{
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (const auto it = state.connections.find(socket); it != state.connections.end()) {
        it->second.receiving = true;
        it->second.receivingSince = Clock::now();
    }
}

// Marks the connection as waiting for its next message from now on, and
// gives the time by which that must begin to arrive; none when it was put
// out. When connections wait with a whole message, a place goes to the
// first of them.
std::optional<Clock::time_point> EndMessage(ServerState& state, int socket)
{
    const std::lock_guard<std::mutex> lock(state.mutex);
    const Clock::time_point now = Clock::now();
    const auto it = state.connections.find(socket);
    if (it == state.connections.end() || it->second.place != Connection::Place::Open)
        return std::nullopt;
    it->second.busy = false;
    it->second.receiving = false;
    it->second.idleSince = now;
    AdmitWaiting(state);
    return now + state.idleTimeout;
}

// Whether the connection was put out.
bool WasReplaced(ServerState& state, int socket)
{
    const std::lock_guard<std::mutex> lock(state.mutex);
    const auto it = state.connections.find(socket);
    return it != state.connections.end() && it->second.place == Connection::Place::Replaced;
}

void EndConnection(ServerState& state, int socket)
{
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        const auto it = state.connections.find(socket);
        if (it != state.connections.end()) {
            if (it->second.place == Connection::Place::Open)
                --state.open;
            if (it->second.place != Connection::Place::Replaced)
                --state.live;
            state.waiting.erase(std::remove(state.waiting.begin(), state.waiting.end(), socket), state.waiting.end());
            state.connections.erase(it);
            AdmitWaiting(state);
        }
    }
    close(socket);
}

// Sends the reply to a frame that is refused, then ends the sending side and
// drops what the client still sends until it closes (at most two seconds),
// so that no reset overtakes the reply. While as many connections as may
// be registered do so already, the connection ends at once after the reply:
// clients that keep connecting cannot hold a thread each for that time.
void SendRefusal(ServerState& state, SocketChannel& channel, int socket, const std::string& reply)
{
    if (!WriteMessage(channel, reply))
        return;
    shutdown(socket, SHUT_WR);
    if (++state.draining <= MaxConnections + MaxWaitingConnections) {
        channel.SetDeadline(Clock::now() + std::chrono::seconds(2));
        char dropped[4096];
        while (channel.Receive(dropped, sizeof dropped) > 0) {
        }
    }
    --state.draining;
}

// Sends the closing notice for the reason as SendRefusal sends a refusal.
void SendClosingNotice(ServerState& state, SocketChannel& channel, int socket, ClosingReason reason)
{
    SendRefusal(state, channel, socket, MakeClosingNotice(reason));
}

// How long a connection may wait for its next message.
std::chrono::milliseconds IdleTime(ServerState& state)
{
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.idleTimeout;
}

// How long one message may take to arrive from its first byte to its last.
std::chrono::milliseconds MessageTime(ServerState& state)
{
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.messageTimeLimit;
}

// The socket channel of a served connection, which notes the first byte of
// each message as it comes: from then on the whole message has the message
// time limit to arrive (at most until the deadline set).
class ServedChannel : public SocketChannel {
public:
    ServedChannel(ServerState& state, int socket)
        : SocketChannel(socket), state_(state), socket_(socket), limit_(MessageTime(state))
    {
    }
    ssize_t Receive(char* data, std::size_t size) override
    {
        const ssize_t got = SocketChannel::Receive(data, size);
        if (got > 0 && !receiving_) {
            receiving_ = true;
            MarkReceiving(state_, socket_);
            const Clock::time_point limit = Clock::now() + limit_;
            if (!deadline_ || limit < *deadline_)
                SetDeadline(limit);
        }
        return got;
    }
    // The next byte begins the next message, which must have come whole
    // by the deadline.
    void NextMessage(std::optional<Clock::time_point> deadline)
    {
        receiving_ = false;
        deadline_ = deadline;
        SetDeadline(deadline);
    }

private:
    ServerState& state_;
    int socket_;
    std::chrono::milliseconds limit_;
    bool receiving_ = false;
    std::optional<Clock::time_point> deadline_;
};

// The messages of a connection read while one of its calls runs, so that a
// cancellation of that call ("notifications/cancelled") is seen before it
// runs, and the cancellations of requests read ahead. Reads at most
// MaxReadAhead messages of at most MaxBodyBytes in all; a message begun is
// read whole (within its time limit).
class ReadAhead {
public:
    ReadAhead(ServerState& state, int socket, std::string token, std::optional<std::string> runningId,
              CancelFlag running)
        : state_(state), socket_(socket), token_(std::move(token)), runningId_(std::move(runningId)),
          running_(std::move(running))
    {
        // Stop wakes the reader through it at once.
        wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        try {
            thread_ = std::thread([this] { Read(); });
        } catch (const std::system_error&) {
            // Without the thread nothing is read ahead.
        }
    }
    ~ReadAhead()
    {
        Stop();
        if (wake_ >= 0)
            close(wake_);
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Ends the reading (a message begun is read to its end) and gives what
    // was read, in order, and whether the connection ended meanwhile.
    std::deque<std::string>& Stop()
    {
        stop_ = true;
        if (wake_ >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
        }
        if (thread_.joinable())
            thread_.join();
        return messages_;
    }
    bool Ended() const { return ended_; }
    // The ids of the requests read ahead (or running) that their client
    // cancelled.
    const std::set<std::string>& CancelledIds() const { return cancelled_; }

private:
    void Read()
    {
        ServedChannel channel(state_, socket_);
        std::size_t bytes = 0;
        while (!stop_ && messages_.size() < MaxReadAhead && bytes < static_cast<std::size_t>(MaxBodyBytes)) {
            // Without the wake-up the reader looks for the stop every 50 ms.
            pollfd ready[2] = {{socket_, POLLIN, 0}, {wake_, POLLIN, 0}};
            if (poll(ready, wake_ >= 0 ? 2 : 1, wake_ >= 0 ? -1 : 50) <= 0)
                continue;
            if (stop_)
                break;
            std::string body;
            channel.NextMessage(std::nullopt);
            if (ReadFrame(channel, body, token_) != FrameResult::Message) {
                // What follows cannot be read: the connection ends after the
                // messages before it.
                ended_ = true;
                break;
            }
            if (const std::optional<std::string> id = CancelledIdOf(body)) {
                cancelled_.insert(*id);
                if (runningId_ && *id == *runningId_ && running_)
                    running_->store(true);
            }
            bytes += body.size();
            messages_.push_back(std::move(body));
        }
    }

    ServerState& state_;
    int socket_;
    std::string token_;
    std::optional<std::string> runningId_;
    CancelFlag running_;
    std::atomic<bool> stop_{false};
    int wake_ = -1;
    bool ended_ = false;
    std::deque<std::string> messages_;
    std::set<std::string> cancelled_;
    std::thread thread_;
};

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

// The server thread of the state and the queue: see ToolServer's
// constructor.
void RunServer(const McpServerOptions& options, const std::shared_ptr<ServerState>& serverState,
               const std::shared_ptr<ToolCallQueue>& calls)
{
    // Without a record no call could be translated.
    if (options.settings == nullptr)
        return;
    const GlobalSettingsRecord& settings = *options.settings;
    try {
        // What the server keeps from call to call, shared by its handlers.
        const auto state = std::make_shared<ToolServerState>();
        const ScriptExecutor executor = [state, calls](const std::string& script) {
            return calls->ExecuteJsOnUiThread(script, state->diagnosticKeys);
        };
        const ScriptExecutor read = [state, calls](const std::string& script) {
            return calls->ExecuteJsReadOnUiThread(script, state->diagnosticKeys);
        };
        const ScriptExecutor piece = [calls](const std::string& script) {
            return calls->ExecuteJsPieceOnUiThread(script);
        };
        const ScriptBuilder builder = [&settings, state](const std::string& tool, const std::string& arguments,
                                                         std::string& error) {
            return BuildToolScript(settings, state->numbers, tool, arguments, error);
        };
        std::vector<ToolDef> tools;
        if (options.buildTools) {
            tools = options.buildTools(executor, builder);
            CompileToolSchemas(tools, nullptr);
        } else {
            tools = BuildToolDefs(state, settings, wxString::FromUTF8(options.configurationFolder), executor, builder,
                                  piece, read);
        }
        // Connection threads hold a share, so the server outlives the last.
        const auto server = std::make_shared<const Server>(
            std::move(tools), executor, [state, calls] { return calls->ReadStateResource(state->diagnosticKeys); },
            false, 100);
        const std::string& folder = options.folder;
        std::uint16_t port = options.port;
        PortFromEnvironment(port);
        {
            const std::lock_guard<std::mutex> lock(serverState->mutex);
            serverState->idleTimeout = options.idleTimeout;
            serverState->messageTimeLimit = options.messageTimeLimit;
        }
        server->runTcp(ServerHost, port, folder + PortFileName, serverState);
    } catch (...) {
        // A catalogue that does not build, or memory running out, ends the
        // server thread only; the program goes on without the tool server.
    }
}

} // namespace

ToolServer::ToolServer(McpServerOptions options, const GlobalSettingsRecord& settings,
                       std::weak_ptr<DesignerScriptSession> session)
    : state_(std::make_shared<ServerState>()), calls_(std::make_shared<ToolCallQueue>(std::move(session)))
{
    if (!options.enabled)
        return;
    // The thread takes the options as they are now, and the folders read
    // here rather than on the thread.
    if (options.folder.empty())
        options.folder = settings.UserDataPath.utf8_string();
    if (options.configurationFolder.empty())
        options.configurationFolder = settings.IniPath.utf8_string();
    if (options.settings == nullptr)
        options.settings = &settings;
    try {
        thread_ = std::thread(
            [options = std::move(options), state = state_, calls = calls_] { RunServer(options, state, calls); });
        started_ = true;
    } catch (const std::system_error&) {
        // Without a thread the program goes on without the tool server.
    }
}

ToolServer::~ToolServer()
{
    Stop();
}

void ToolServer::Stop()
{
    ServerState& state = *state_;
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
        state.placeChanged.notify_all();
    }
    RemoveFiles(files);
    ForgetFilesAtEndSignals(files);
    calls_->Close();
    // The woken thread ends at once (one still setting up sees the stop
    // before it listens); what it leaves behind goes with it, before the
    // exit frees what it uses.
    if (thread_.joinable())
        thread_.join();
}

std::string BuildToolScript(const GlobalSettingsRecord& settings, ToolCallNumbers& numbers, const std::string& toolName,
                            const std::string& arguments, std::string& error)
{
    if (toolName == "get_state")
        return GetStateScript(error);
    const ScriptBuilder translate = [&settings, &numbers](const std::string& tool, const std::string& args,
                                                          std::string& failure) {
        return ToolCallToScript(settings, numbers, tool, args, failure);
    };
    return WrapToolScript(translate, toolName, arguments, error);
}

bool Server::runTcp(const std::string& host, std::uint16_t port, const std::string& portFilePath,
                    const std::shared_ptr<ServerState>& serverState) const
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
    ServerState& state = *serverState;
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
            // The signals know the port file before it is there: a signal
            // that comes as soon as a client could see it takes it along.
            std::vector<std::string> withPort = state.files;
            withPort.push_back(portFilePath);
            RemoveFilesAtEndSignals(withPort);
            if (WriteTextFile(portFilePath, std::to_string(ntohs(bound.sin_port)) + "\n", 0644)) {
                state.files.push_back(portFilePath);
            } else {
                RemoveFilesAtEndSignals(state.files);
            }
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
        // Everything else on the connection's own thread: the next
        // connection is taken at once, however many come.
        try {
            std::thread([self, serverState, client] { AdmitAndServe(*self, *serverState, client); }).detach();
        } catch (...) {
            close(client);
        }
    }
    std::vector<std::string> files;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.listeners.erase(listener);
        files.swap(state.files);
    }
    RemoveFiles(files);
    ForgetFilesAtEndSignals(files);
    close(listener);
    return true;
}

void AdmitAndServe(const Server& server, ServerState& state, int socket)
{
    Admission admission = Admission::Closed;
    try {
        if (PeerIsOwnUser(socket))
            admission = AddConnection(state, socket);
    } catch (...) {
        // Memory running out: the connection is closed.
    }
    if (admission == Admission::Admitted) {
        ServeClient(server, state, socket);
        return;
    }
    if (admission == Admission::Refused) {
        SocketChannel channel(socket);
        SendClosingNotice(state, channel, socket, ClosingReason::Busy);
    }
    close(socket);
}

void ServeClient(const Server& server, ServerState& state, int socket)
{
    try {
        ServedChannel channel(state, socket);
        const std::string token = ServerToken(state);
        std::string body;
        std::optional<ClosingReason> closing;
        // Messages read while a call ran, handled before the socket is read
        // again; the requests among them that their client cancelled are
        // never handled.
        std::deque<std::string> readAhead;
        std::set<std::string> cancelled;
        bool ended = false;
        channel.NextMessage(Clock::now() + IdleTime(state));
        for (;;) {
            if (!readAhead.empty()) {
                body = std::move(readAhead.front());
                readAhead.pop_front();
            } else if (ended) {
                break;
            } else {
                const FrameResult read = ReadFrame(channel, body, token);
                if (read == FrameResult::TooLong) {
                    SendRefusal(state, channel, socket, MakeErrorResponse("null", -32600, FrameTooLongText));
                    break;
                }
                if (read != FrameResult::Message) {
                    if (WasReplaced(state, socket))
                        closing = ClosingReason::Replaced;
                    else if (channel.TimedOut())
                        closing = ClosingReason::Idle;
                    break;
                }
            }
            const std::optional<std::string> id = RequestIdOf(body);
            if (id && cancelled.erase(*id) > 0)
                continue;
            const PlaceAnswer place = AcquirePlace(state, socket);
            if (place != PlaceAnswer::Taken) {
                if (place == PlaceAnswer::Replaced)
                    closing = ClosingReason::Replaced;
                break;
            }
            const CancelFlag running = std::make_shared<std::atomic<bool>>(false);
            std::string reply;
            {
                ReadAhead ahead(state, socket, token, id, running);
                SetThreadCancelFlag(running);
                reply = server.HandleMessage(body);
                SetThreadCancelFlag(nullptr);
                std::deque<std::string>& more = ahead.Stop();
                readAhead.insert(readAhead.end(), std::make_move_iterator(more.begin()),
                                 std::make_move_iterator(more.end()));
                cancelled.insert(ahead.CancelledIds().begin(), ahead.CancelledIds().end());
                ended = ended || ahead.Ended();
            }
            // A call its client cancelled gets no reply, as the client
            // expects none (it did not run when it was still waiting).
            if (id)
                cancelled.erase(*id);
            if (!reply.empty() && !running->load() && !WriteMessage(channel, reply))
                break;
            const std::optional<Clock::time_point> next = EndMessage(state, socket);
            if (!next) {
                closing = ClosingReason::Replaced;
                break;
            }
            channel.NextMessage(*next);
        }
        if (closing)
            SendClosingNotice(state, channel, socket, *closing);
    } catch (...) {
        // Memory running out, or anything else, ends this connection only.
    }
    EndConnection(state, socket);
}

} // namespace Scripting::MCP
