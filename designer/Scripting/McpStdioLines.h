// The messages of the stdio entry as an assistant's standard streams carry
// them: one JSON-RPC message per line, ended by a line feed, never a line
// feed inside a message; and what the entry reads of a message to pair a
// request with its reply.
#pragma once

#include "Scripting/McpFraming.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Scripting::MCP {

enum class LineResult {
    Line,    // a message
    TooLong, // a line longer than the limit, dropped up to its line feed
    End,     // the input ended (or could not be read)
};

// Reads lines from a byte channel, in blocks.
class LineReader {
public:
    // Lines longer than limit bytes (before their line feed) are dropped.
    explicit LineReader(std::size_t limit = static_cast<std::size_t>(MaxBodyBytes)) : limit_(limit) {}

    // The next line without its line feed and a carriage return before it;
    // empty lines are skipped, a last line without line feed counts. Line
    // with the text in line, TooLong for a line over the limit, End once the
    // input has ended and every line was given.
    LineResult Next(ByteChannel& input, std::string& line);

private:
    std::size_t limit_;
    std::string buffer_;
    // How far buffer_ is known to hold no line feed.
    std::size_t scanned_ = 0;
    bool dropping_ = false;
    bool ended_ = false;
};

// Sends the message as one line: every carriage return and line feed in it
// (in JSON only ever white space between tokens) as a blank, then a line
// feed. Whether every byte went out.
bool WriteLine(ByteChannel& output, std::string message);

// The id of a request that expects a reply (a JSON object with a string
// "method" and an "id") as the server writes it back (WriteAsciiJson);
// nothing for a notification, a reply, a batch or a text that is no JSON.
std::optional<std::string> RequestIdOf(const std::string& message);

// The id of a reply (a JSON object with "result" or "error" and an "id") as
// written by WriteAsciiJson; nothing for any other text.
std::optional<std::string> ReplyIdOf(const std::string& message);

// The notification with which a client withdraws a request it sent.
inline constexpr const char* CancelledMethod = "notifications/cancelled";

// The id of the request that a cancellation (a JSON object without "id"
// whose "method" is CancelledMethod, with "requestId" in its "params")
// withdraws, as written by WriteAsciiJson; nothing for any other text.
std::optional<std::string> CancelledIdOf(const std::string& message);

} // namespace Scripting::MCP
