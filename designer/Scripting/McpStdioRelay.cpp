#include "Scripting/McpStdioRelay.h"

#include "Scripting/McpClosingNotice.h"
#include "Scripting/McpPeerCheck.h"
#include "Scripting/McpReplies.h"
#include "Scripting/McpServer.h"
#include "Scripting/McpSession.h"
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
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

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

// Starts the program without arguments in a session of its own with the
// environment, its standard streams on /dev/null (so that nothing of it
// reaches the assistant's streams) and the signals this process ignores
// back at their defaults; its process id, or -1.
pid_t StartProgram(const std::string& program, std::vector<std::string> environment)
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
    std::vector<char*> entries;
    for (std::string& entry : environment)
        entries.push_back(entry.data());
    entries.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, path.c_str(), &actions, &attributes, arguments, entries.data()) != 0)
        child = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// A message sent to the server: a request (with its id) not answered yet,
// or a notification to be sent again.
struct Outstanding {
    std::optional<std::string> id;
    std::string message;
};

// How long a client refused for want of a place waits before it tries
// again, at first and at most, and how long it keeps trying.
constexpr std::chrono::milliseconds FirstRetryPause{50};
constexpr std::chrono::milliseconds LongestRetryPause{1000};
constexpr std::chrono::seconds RetryLimit{120};

class Relay {
public:
    Relay(ByteChannel& output, const McpStdioOptions& options) : output_(output), options_(options) {}
    ~Relay()
    {
        std::vector<std::thread> readers;
        {
            const std::lock_guard<std::mutex> send(sendMutex_);
            stopping_ = true;
            if (socket_ >= 0)
                shutdown(socket_, SHUT_RDWR);
            readers.swap(readers_);
        }
        for (std::thread& reader : readers)
            reader.join();
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    // Hands the message to the design program (connecting, or starting it,
    // first when there is no connection); a request that cannot be handed
    // on is answered here.
    void Forward(const std::string& message)
    {
        const Outstanding item{RequestIdOf(message), message};
        if (const std::optional<std::string> cancelled = CancelledIdOf(message))
            Withdraw(*cancelled);
        const std::lock_guard<std::mutex> send(sendMutex_);
        if (!Send(item) && item.id)
            Answer(MakeErrorResponse(*item.id, -32603, notReached_));
    }

    // Writes one line to the output.
    void Answer(const std::string& message)
    {
        const std::lock_guard<std::mutex> lock(outputMutex_);
        if (!outputFailed_ && !WriteLine(output_, message))
            outputFailed_ = true;
    }

    bool OutputFailed() const { return outputFailed_; }

    // Waits until every request sent has its reply or its answer.
    void AwaitReplies()
    {
        std::unique_lock<std::mutex> lock(stateMutex_);
        answered_.wait(lock, [this] { return pending_.empty() && resend_.empty(); });
    }

private:
    // The client cancelled the request: nothing waits for its reply any
    // more, it is not sent again, and a reply that still comes is dropped
    // (the client expects none).
    void Withdraw(const std::string& id)
    {
        const std::lock_guard<std::mutex> lock(stateMutex_);
        const auto matches = [&id](const Outstanding& item) { return item.id == id; };
        const auto sent = std::find_if(pending_.begin(), pending_.end(), matches);
        if (sent != pending_.end()) {
            pending_.erase(sent);
            withdrawn_.insert(id);
        }
        const auto unsent = std::find_if(resend_.begin(), resend_.end(), matches);
        if (unsent != resend_.end())
            resend_.erase(unsent);
        answered_.notify_all();
    }

    // Sends what waits to be sent again first, then the item (when given):
    // on the open connection, else on a new one. False when no connection
    // can be made: what waited is then answered, the caller answers the
    // item. Under sendMutex_.
    bool Send(const std::optional<Outstanding>& item)
    {
        for (;;) {
            if (socket_ < 0 && !ConnectOrStart()) {
                AnswerResends(notReached_);
                return false;
            }
            std::vector<Outstanding> batch;
            {
                const std::lock_guard<std::mutex> lock(stateMutex_);
                if (!connected_) {
                    // Ended, its reader not through yet: that reader closes
                    // the socket. After the closing notice it also sends
                    // what waits again, after its pause; otherwise the item
                    // goes on a new connection now.
                    socket_ = -1;
                    if (endedByNotice_) {
                        if (item)
                            resend_.push_back(*item);
                        return true;
                    }
                    continue;
                }
                batch.assign(std::make_move_iterator(resend_.begin()), std::make_move_iterator(resend_.end()));
                resend_.clear();
                if (item)
                    batch.push_back(*item);
                for (const Outstanding& sent : batch)
                    if (sent.id)
                        pending_.push_back(sent);
            }
            // A write that fails ends the connection: its reader answers
            // what waits, or has it sent again.
            SocketChannel channel(socket_);
            bool written = true;
            for (const Outstanding& sent : batch)
                written = written && WriteClientMessage(channel, sent.message, token_);
            if (!written)
                shutdown(socket_, SHUT_RDWR);
            return true;
        }
    }

    // Sends what the server left unrun again, after the pause, when no
    // other message has done so first.
    void Resend(std::chrono::milliseconds pause)
    {
        std::this_thread::sleep_for(pause);
        const std::lock_guard<std::mutex> send(sendMutex_);
        if (stopping_)
            return;
        {
            const std::lock_guard<std::mutex> lock(stateMutex_);
            if (resend_.empty())
                return;
        }
        Send(std::nullopt);
    }

    // Answers the requests to send again with the error text. Under
    // sendMutex_.
    void AnswerResends(const std::string& text)
    {
        std::deque<Outstanding> unrun;
        {
            const std::lock_guard<std::mutex> lock(stateMutex_);
            unrun.swap(resend_);
        }
        for (const Outstanding& item : unrun)
            if (item.id)
                Answer(MakeErrorResponse(*item.id, -32603, text));
        answered_.notify_all();
    }

    // A new connection to the server that the port file names. Under
    // sendMutex_.
    bool Connect()
    {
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
            endedByNotice_ = false;
        }
        readers_.emplace_back([this, socket] { ReadReplies(socket); });
        return true;
    }

    // Connects; when no server answers, starts the program and waits for
    // its port. Under sendMutex_.
    bool ConnectOrStart()
    {
        if (stopping_)
            return false;
        if (Connect())
            return true;
        if (options_.program.empty())
            return false;
        std::vector<std::string> environment;
        if (options_.programEnvironment) {
            std::optional<std::vector<std::string>> session = options_.programEnvironment();
            if (!session) {
                notReached_ = NoSessionText;
                return false;
            }
            environment = std::move(*session);
        } else {
            for (char** entry = environ; *entry != nullptr; ++entry)
                environment.emplace_back(*entry);
        }
        notReached_ = NotReachedText;
        pid_t child = StartProgram(options_.program, std::move(environment));
        if (child < 0)
            return false;
        auto end = std::chrono::steady_clock::now() + options_.startTimeout;
        bool connected = false;
        while (!connected && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // A start that hands over to a running instance ends at once,
            // one that cannot start too: a few seconds more for the
            // instance's server, then no longer.
            if (child > 0 && waitpid(child, nullptr, WNOHANG) == child) {
                child = 0;
                end = std::min(end, std::chrono::steady_clock::now() + std::chrono::seconds(5));
            }
            connected = Connect();
        }
        // The program is this process's child: it is reaped once it ends,
        // so that it stays no zombie whose instance lock the next start
        // would find while this entry runs.
        if (child > 0)
            std::thread([child] {
                while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        return connected;
    }

    // The reader of one connection: every reply goes out as a line. Once
    // the connection has ended, the requests still waiting are sent again
    // when the server said it ran none of them (its closing notice), else
    // answered with an error.
    void ReadReplies(int socket)
    {
        SocketChannel channel(socket);
        std::string body;
        std::optional<ClosingReason> closing;
        while (ReadMessage(channel, body, std::string())) {
            if ((closing = ClosingNoticeReason(body))) {
                // Nothing sent on this connection from now on runs.
                shutdown(socket, SHUT_RDWR);
                break;
            }
            if (const std::optional<std::string> id = ReplyIdOf(body)) {
                const std::lock_guard<std::mutex> lock(stateMutex_);
                refusals_ = 0;
                refusedSince_ = {};
                if (withdrawn_.erase(*id) > 0)
                    continue;
                const auto it = std::find_if(pending_.begin(), pending_.end(),
                                             [&id](const Outstanding& item) { return item.id == id; });
                if (it != pending_.end())
                    pending_.erase(it);
            }
            Answer(body);
            answered_.notify_all();
        }
        std::deque<Outstanding> unanswered;
        {
            const std::lock_guard<std::mutex> lock(stateMutex_);
            connected_ = false;
            endedByNotice_ = closing.has_value();
            unanswered.swap(pending_);
            if (closing) {
                // Before whatever waited to be sent again: these went first.
                resend_.insert(resend_.begin(), std::make_move_iterator(unanswered.begin()),
                               std::make_move_iterator(unanswered.end()));
                unanswered.clear();
            }
        }
        for (const Outstanding& item : unanswered)
            Answer(MakeErrorResponse(*item.id, -32603, ConnectionEndedText));
        answered_.notify_all();
        std::chrono::milliseconds pause(0);
        bool givenUp = false;
        if (closing == ClosingReason::Busy) {
            // Every place is taken: a while, then again, until the limit.
            const std::lock_guard<std::mutex> lock(stateMutex_);
            const auto now = std::chrono::steady_clock::now();
            if (refusedSince_ == std::chrono::steady_clock::time_point())
                refusedSince_ = now;
            givenUp = now - refusedSince_ >= RetryLimit;
            pause = std::min(LongestRetryPause, FirstRetryPause * (1 << std::min(refusals_++, 5)));
        }
        {
            const std::lock_guard<std::mutex> send(sendMutex_);
            close(socket);
            if (socket_ == socket)
                socket_ = -1;
            if (givenUp) {
                AnswerResends(BusyText);
                return;
            }
        }
        if (closing)
            Resend(pause);
    }

    ByteChannel& output_;
    const McpStdioOptions& options_;
    // Held while connecting and sending, so that messages go out whole and
    // in order: the socket (-1 without connection), its token and the
    // readers of every connection made.
    std::mutex sendMutex_;
    int socket_ = -1;
    std::string token_;
    std::vector<std::thread> readers_;
    bool stopping_ = false;
    // What a request that reaches no program is answered.
    std::string notReached_ = NotReachedText;
    // Shared with the readers: whether the connection is open (or else
    // ended with the closing notice), the requests sent on it that wait for
    // their replies, in order, and what the server said it never ran, to be
    // sent again.
    std::mutex stateMutex_;
    bool connected_ = false;
    bool endedByNotice_ = false;
    std::deque<Outstanding> pending_;
    std::deque<Outstanding> resend_;
    // The requests the client cancelled after they were sent, whose replies
    // are dropped.
    std::set<std::string> withdrawn_;
    // How often in a row, and since when, the server refused a place.
    int refusals_ = 0;
    std::chrono::steady_clock::time_point refusedSince_;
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
            relay.Answer(MakeErrorResponse("null", -32600, FrameTooLongText));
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
