// The framing of the tool server's messages over one byte channel (a
// socket, or memory for the fuzzer): header lines ended by a line feed, an
// empty line, then exactly "Content-Length" bytes of body. Replies carry
// only the "Content-Length" header.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <sys/types.h>

namespace Scripting::MCP {

// The bytes of one connection.
class ByteChannel {
public:
    virtual ~ByteChannel() = default;
    // Receives up to size bytes; the count, 0 when the peer closed, or
    // negative for an error.
    virtual ssize_t Receive(char* data, std::size_t size) = 0;
    // Sends up to size bytes; the count sent, or negative for an error.
    virtual ssize_t Send(const char* data, std::size_t size) = 0;
};

// A connected socket (not owned); sends never raise SIGPIPE.
class SocketChannel : public ByteChannel {
public:
    using Clock = std::chrono::steady_clock;

    explicit SocketChannel(int socket) : socket_(socket) {}
    // Receives as recv(2) does; once the deadline (when set) has passed
    // without a byte, -1 with errno ETIMEDOUT.
    ssize_t Receive(char* data, std::size_t size) override;
    ssize_t Send(const char* data, std::size_t size) override;
    // The time by which the next receive must have a byte; none: no limit.
    void SetDeadline(std::optional<Clock::time_point> deadline) { deadline_ = deadline; }
    // Whether a receive has given ETIMEDOUT for the deadline.
    bool TimedOut() const { return timedOut_; }

private:
    int socket_;
    std::optional<Clock::time_point> deadline_;
    bool timedOut_ = false;
};

// A file descriptor (not owned) read and written as it is: standard input
// and output of the stdio entry. Writes into a closed pipe give -1 with
// EPIPE where SIGPIPE is ignored.
class DescriptorChannel : public ByteChannel {
public:
    explicit DescriptorChannel(int descriptor) : descriptor_(descriptor) {}
    ssize_t Receive(char* data, std::size_t size) override;
    ssize_t Send(const char* data, std::size_t size) override;

private:
    int descriptor_;
};

// Bytes in memory to receive, and what is sent appended to Sent.
class MemoryChannel : public ByteChannel {
public:
    explicit MemoryChannel(std::string input) : input_(std::move(input)) {}
    ssize_t Receive(char* data, std::size_t size) override;
    ssize_t Send(const char* data, std::size_t size) override;
    std::string Sent;

private:
    std::string input_;
    std::size_t position_ = 0;
};

// The limits of a frame: bytes of a header line before its line feed,
// header lines, and bytes of a body.
inline constexpr std::size_t MaxHeaderLineBytes = 8192;
inline constexpr int MaxHeaderLines = 64;
inline constexpr long MaxBodyBytes = 16777216;

// What reading a frame came to: a whole message, a frame whose announced
// body is over MaxBodyBytes (its body not read), or the end of the
// connection for any other reason.
enum class FrameResult {
    Message,
    TooLong,
    Ended,
};

// The text of the error reply to a frame over MaxBodyBytes.
inline constexpr const char* FrameTooLongText = "The message is longer than 16777216 bytes.";

// Reads the next frame's body into body (cleared first). Header bytes are
// received one at a time, so nothing beyond the empty line is read before
// the body. Gives false, and the connection is to end, when the peer closed
// or a receive failed, a header line passed 8192 bytes before its line feed,
// a 65th header line came, the last "Content-Length" line (name in any
// case) held no number, a negative one, or one above MaxBodyBytes, or there
// was none; and, before the body is read, when the frame looks
// browser-borne (an HTTP request line first, or an Origin, Referer, Cookie
// or Sec- header) without an "X-Platewright-Token" header equal to
// browserToken (an empty browserToken admits none).
bool ReadMessage(ByteChannel& channel, std::string& body, const std::string& browserToken);

// ReadMessage, telling a frame over MaxBodyBytes (TooLong) from the other
// ends (Ended).
FrameResult ReadFrame(ByteChannel& channel, std::string& body, const std::string& browserToken);

// Sends "Content-Length: «n»\r\n\r\n", then the body; whether every byte
// went out.
bool WriteMessage(ByteChannel& channel, const std::string& body);

// A client's frame: "Content-Length: «n»\r\n", "X-Platewright-Token:
// «token»\r\n" (when the token is not empty), "\r\n", then the body;
// whether every byte went out.
bool WriteClientMessage(ByteChannel& channel, const std::string& body, const std::string& token);

} // namespace Scripting::MCP
