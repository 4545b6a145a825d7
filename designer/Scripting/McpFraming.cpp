/*
 * Turns a byte stream into length-prefixed messages and back, over a socket, a descriptor or
 * memory behind ByteChannel. ReadFrame takes the header line by line, decides on admission and
 * size once the empty line has come, and then fills the body; ReadMessage narrows its result to
 * yes or no. Both writers build a header and hand it and the body to SendAll. The functions keep
 * nothing between frames, so the channel must stand at the start of a frame when ReadFrame is
 * called.
 */
#include "Scripting/McpFraming.h"

#include "Scripting/McpRequestGuard.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

namespace Scripting::MCP {

namespace {

constexpr char LengthName[] = "Content-Length:";
// 15 characters: sizeof also counts the closing NUL, which is taken off.
constexpr std::size_t LengthNameSize = sizeof LengthName - 1;

// The number of a "Content-Length" line: after the name, blanks and tabs
// stripped, an optional sign and decimal digits (what follows them is
// ignored). False for no digit or a value outside 32 signed bits.
bool ReadLength(const std::string& line, long& length)
{
    std::size_t begin = LengthNameSize;
    std::size_t end = line.size();
    while (begin < end && (line[begin] == ' ' || line[begin] == '\t'))
        ++begin;
    while (end > begin &&
           (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r' || line[end - 1] == '\n'))
        --end;
    bool negative = false;
    if (begin < end && (line[begin] == '+' || line[begin] == '-')) {
        negative = line[begin] == '-';
        ++begin;
    }
    if (begin >= end || !std::isdigit(static_cast<unsigned char>(line[begin])))
        return false;
    long long value = 0;
    for (std::size_t i = begin; i < end && std::isdigit(static_cast<unsigned char>(line[i])); ++i) {
        value = value * 10 + (line[i] - '0');
        // Checked after each digit, so the sum cannot overflow however many digits come. One more
        // than INT_MAX still passes here because -2147483648 needs it; a positive 2147483648 is
        // refused below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return false;
    length = static_cast<long>(value);
    return true;
}

bool IsLengthLine(const std::string& line)
{
    if (line.size() <= LengthNameSize)
        return false;
    // The casts matter: tolower is undefined for a negative char, and header bytes may be above
    // 127.
    for (std::size_t i = 0; i < LengthNameSize; ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) !=
            std::tolower(static_cast<unsigned char>(LengthName[i])))
            return false;
    return true;
}

// Receives one header line; false when the peer closed, a receive failed
// or the line passed its limit.
bool ReadLine(ByteChannel& channel, std::string& line)
{
    line.clear();
    for (;;) {
        char byte = 0;
        ssize_t got = 0;
        do
            got = channel.Receive(&byte, 1);
        while (got < 0 && errno == EINTR);
        if (got <= 0)
            return false;
        line += byte;
        if (byte == '\n')
            return true;
        if (line.size() > MaxHeaderLineBytes)
            return false;
    }
}

bool SendAll(ByteChannel& channel, const char* data, std::size_t size)
{
    while (size > 0) {
        const std::size_t chunk = std::min<std::size_t>(size, INT_MAX);
        const ssize_t sent = channel.Send(data, chunk);
        if (sent < 0 && errno == EINTR)
            continue;
        // A count of 0 ends the sending too, since going on would loop without progress.
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

ssize_t SocketChannel::Receive(char* data, std::size_t size)
{
    if (deadline_) {
        for (;;) {
            // The time left is worked out anew on each round, so an interrupted poll or one capped
            // at INT_MAX milliseconds does not lengthen the wait. The deadline is a fixed point in
            // time: bytes trickling in one by one do not push it back. Less than a whole
            // millisecond left counts as passed.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - Clock::now()).count();
            if (left <= 0) {
                timedOut_ = true;
                errno = ETIMEDOUT;
                return -1;
            }
            pollfd ready{socket_, POLLIN, 0};
            const int polled = poll(&ready, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
            if (polled > 0)
                break;
            if (polled < 0 && errno != EINTR)
                return -1;
        }
    }
    return recv(socket_, data, size, 0);
}

ssize_t SocketChannel::Send(const char* data, std::size_t size)
{
    return send(socket_, data, size, MSG_NOSIGNAL);
}

ssize_t DescriptorChannel::Receive(char* data, std::size_t size)
{
    return read(descriptor_, data, size);
}

ssize_t DescriptorChannel::Send(const char* data, std::size_t size)
{
    return write(descriptor_, data, size);
}

ssize_t MemoryChannel::Receive(char* data, std::size_t size)
{
    // At the end of the input the count is 0, which readers take as a closed peer. position_ never
    // passes the input's size, so the subtraction cannot wrap.
    const std::size_t count = std::min(size, input_.size() - position_);
    std::memcpy(data, input_.data() + position_, count);
    position_ += count;
    return static_cast<ssize_t>(count);
}

ssize_t MemoryChannel::Send(const char* data, std::size_t size)
{
    Sent.append(data, size);
    return static_cast<ssize_t>(size);
}

bool ReadMessage(ByteChannel& channel, std::string& body, const std::string& browserToken)
{
    return ReadFrame(channel, body, browserToken) == FrameResult::Message;
}

FrameResult ReadFrame(ByteChannel& channel, std::string& body, const std::string& browserToken)
{
    body.clear();
    long length = -1;
    bool browserBorne = false;
    std::string token;
    bool hasToken = false;
    std::string line;
    for (int lines = 0;; ++lines) {
        if (!ReadLine(channel, line))
            return FrameResult::Ended;
        // Tested before the line limit, so 64 header lines and then the empty line are still
        // accepted.
        if (line == "\r\n" || line == "\n")
            break;
        if (lines == MaxHeaderLines)
            return FrameResult::Ended;
        if ((lines == 0 && IsHttpRequestLine(line)) || IsBrowserHeader(line))
            browserBorne = true;
        if (ReadTokenHeader(line, token))
            hasToken = true;
        if (IsLengthLine(line) && !ReadLength(line, length))
            return FrameResult::Ended;
    }
    // Stands before the length checks, so a refused browser-borne frame gives Ended even when its
    // announced body is over the limit, not TooLong.
    if (browserBorne && (browserToken.empty() || !hasToken || !TokensEqual(token, browserToken)))
        return FrameResult::Ended;
    // Covers both a missing length, still -1 from the start, and a negative number that ReadLength
    // let through.
    if (length < 0)
        return FrameResult::Ended;
    if (length > MaxBodyBytes)
        return FrameResult::TooLong;
    // Allocated after the limit check, so the announced number alone cannot ask for more than
    // MaxBodyBytes. A length of 0 skips the loop and gives a whole message with an empty body.
    body.resize(static_cast<std::size_t>(length));
    std::size_t filled = 0;
    while (filled < body.size()) {
        const ssize_t got = channel.Receive(body.data() + filled, body.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A body cut short is dropped, so the caller does not see half a message.
            body.clear();
            return FrameResult::Ended;
        }
        filled += static_cast<std::size_t>(got);
    }
    return FrameResult::Message;
}

bool WriteMessage(ByteChannel& channel, const std::string& body)
{
    const std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    return SendAll(channel, header.data(), header.size()) && SendAll(channel, body.data(), body.size());
}

bool WriteClientMessage(ByteChannel& channel, const std::string& body, const std::string& token)
{
    std::string header = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    if (!token.empty())
        header += "X-Platewright-Token: " + token + "\r\n";
    header += "\r\n";
    return SendAll(channel, header.data(), header.size()) && SendAll(channel, body.data(), body.size());
}

} // namespace Scripting::MCP
