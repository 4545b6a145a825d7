#include "Scripting/McpStdioRelay.h"

#include "Scripting/McpPeerCheck.h"
#include "Scripting/McpReplies.h"
#include "Scripting/McpServer.h"
#include "Scripting/McpStdioLines.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

extern char** environ;

namespace Scripting::MCP {

namespace {

// The text of a small file of this user's own (a regular file, not a link);
// nothing when it is missing, someone else's or larger than the limit.
std::optional<std::string> ReadOwnFile(const std::string& path, std::size_t limit)
{
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    if (fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
        static_cast<std::size_t>(info.st_size) <= limit) {
        std::string bytes(limit + 1, '\0');
        std::size_t filled = 0;
        ssize_t got = 0;
        while (filled < bytes.size() && (got = read(file, bytes.data() + filled, bytes.size() - filled)) > 0)
            filled += static_cast<std::size_t>(got);
        if (got >= 0 && filled <= limit) {
            bytes.resize(filled);
            text = std::move(bytes);
        }
    }
    close(file);
    return text;
}

// The port of the port file's text: decimal digits, then a line feed or
// nothing.
std::optional<std::uint16_t> PortOf(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    unsigned value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || last != text.data() + text.size() || value == 0 || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// A connection to the port on 127.0.0.1 whose other end is this user's;
// -1 when there is none.
int ConnectToPort(std::uint16_t port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, ServerHost, &address.sin_addr);
    int connected = 0;
    do
        connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (connected != 0 && errno == EINTR);
    if (connected != 0 || !PeerIsOwnUser(socket)) {
        close(socket);
        return -1;
    }
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

// Starts the program without arguments in a session of its own, its
// standard streams on /dev/null (so that nothing of it reaches the
// assistant's streams) and the signals this process ignores back at their
// defaults; its process id, or -1.
pid_t StartProgram(const std::string& program)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string path = program;
    char* arguments[] = {path.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, path.c_str(), &actions, &attributes, arguments, environ) != 0)
        child = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

class Relay {
public:
    Relay(ByteChannel& output, const McpStdioOptions& options) : output_(output), options_(options) {}
    ~Relay() { Disconnect(); }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    // Hands the message to the design program (connecting, or starting it,
    // first when there is no connection); a request that cannot be handed
    // on is answered here.
    void Forward(const std::string& message)
    {
        const std::optional<std::string> id = RequestIdOf(message);
        for (int attempt = 0; attempt < 2; ++attempt) {
            int socket = -1;
            {
                const std::lock_guard<std::mutex> lock(stateMutex_);
                if (connected_) {
                    if (id)
                        pending_.insert(*id);
                    socket = socket_;
                }
            }
            if (socket >= 0) {
                SocketChannel channel(socket);
                // The reader sees the end and answers what waits.
                if (!WriteClientMessage(channel, message, token_))
                    shutdown(socket, SHUT_RDWR);
                return;
            }
            if (!ConnectOrStart())
                break;
        }
        if (id)
            Answer(MakeErrorResponse(*id, -32603, NotReachedText));
    }

    // Writes one line to the output.
    void Answer(const std::string& message)
    {
        const std::lock_guard<std::mutex> lock(outputMutex_);
        if (!outputFailed_ && !WriteLine(output_, message))
            outputFailed_ = true;
    }

    bool OutputFailed() const { return outputFailed_; }

    // Waits until every request sent has its reply, or its connection has
    // ended.
    void AwaitReplies()
    {
        std::unique_lock<std::mutex> lock(stateMutex_);
        answered_.wait(lock, [this] { return pending_.empty() || !connected_; });
    }

private:
    // Ends the connection, once its reader has stopped.
    void Disconnect()
    {
        if (socket_ < 0)
            return;
        shutdown(socket_, SHUT_RDWR);
        if (reader_.joinable())
            reader_.join();
        close(socket_);
        socket_ = -1;
    }

    // A new connection to the server that the port file names.
    bool Connect()
    {
        Disconnect();
        const std::optional<std::string> portText = ReadOwnFile(options_.folder + PortFileName, 16);
        const std::optional<std::uint16_t> port = portText ? PortOf(*portText) : std::nullopt;
        if (!port)
            return false;
        const int socket = ConnectToPort(*port);
        if (socket < 0)
            return false;
        token_ = ReadOwnFile(options_.folder + TokenFileName, 256).value_or(std::string());
        socket_ = socket;
        {
            const std::lock_guard<std::mutex> lock(stateMutex_);
            connected_ = true;
        }
        reader_ = std::thread([this, socket] { ReadReplies(socket); });
        return true;
    }

    // Connects; when no server answers, starts the program and waits for
    // its port.
    bool ConnectOrStart()
    {
        if (Connect())
            return true;
        if (options_.program.empty())
            return false;
        pid_t child = StartProgram(options_.program);
        if (child < 0)
            return false;
        auto end = std::chrono::steady_clock::now() + options_.startTimeout;
        while (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // A start that hands over to a running instance ends at once,
            // one that cannot start too: a few seconds more for the
            // instance's server, then no longer.
            if (child > 0 && waitpid(child, nullptr, WNOHANG) == child) {
                child = 0;
                end = std::min(end, std::chrono::steady_clock::now() + std::chrono::seconds(5));
            }
            if (Connect())
                return true;
        }
        return false;
    }

    // The reader of one connection: every reply goes out as a line; once
    // the connection has ended, the requests still waiting are answered.
    void ReadReplies(int socket)
    {
        SocketChannel channel(socket);
        std::string body;
        while (ReadMessage(channel, body, std::string())) {
            if (const std::optional<std::string> id = ReplyIdOf(body)) {
                const std::lock_guard<std::mutex> lock(stateMutex_);
                if (const auto it = pending_.find(*id); it != pending_.end())
                    pending_.erase(it);
            }
            Answer(body);
            answered_.notify_all();
        }
        std::multiset<std::string> unanswered;
        {
            const std::lock_guard<std::mutex> lock(stateMutex_);
            connected_ = false;
            unanswered.swap(pending_);
        }
        for (const std::string& id : unanswered)
            Answer(MakeErrorResponse(id, -32603, ConnectionEndedText));
        answered_.notify_all();
    }

    ByteChannel& output_;
    const McpStdioOptions& options_;
    // Owned by the relaying thread: the socket (closed only once its reader
    // has ended), its token and its reader.
    int socket_ = -1;
    std::string token_;
    std::thread reader_;
    // Shared with the reader: whether the connection is open, and the ids
    // of the requests sent on it that wait for their replies.
    std::mutex stateMutex_;
    bool connected_ = false;
    std::multiset<std::string> pending_;
    std::condition_variable answered_;
    std::mutex outputMutex_;
    std::atomic<bool> outputFailed_{false};
};

} // namespace

int RunMcpStdio(ByteChannel& input, ByteChannel& output, const McpStdioOptions& options)
{
    Relay relay(output, options);
    LineReader reader;
    std::string line;
    for (;;) {
        const LineResult got = reader.Next(input, line);
        if (got == LineResult::End)
            break;
        if (got == LineResult::TooLong) {
            // Answered here, once the requests before it have their replies,
            // so that the answers keep the order of the requests.
            relay.AwaitReplies();
            relay.Answer(MakeErrorResponse("null", -32600, TooLongText));
        } else
            relay.Forward(line);
        if (relay.OutputFailed())
            return 1;
    }
    // The replies to what was sent before the input ended still go out.
    relay.AwaitReplies();
    return relay.OutputFailed() ? 1 : 0;
}

} // namespace Scripting::MCP
