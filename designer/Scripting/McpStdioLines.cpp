/*
 * Splits a byte stream into messages at line feeds, sends messages out as single lines, and
 * extracts ids so that requests, replies and cancellations can be paired. A LineReader keeps bytes
 * received beyond the current line for its next call, so one reader must stay with one input. The
 * id functions hold no state and return the id as JSON text, which keeps the string "1" distinct
 * from the number 1.
 */
#include "Scripting/McpStdioLines.h"

#include "Scripting/ToolScripts/McpJson.h"

#include <cerrno>

namespace Scripting::MCP {

namespace {

constexpr std::size_t BlockSize = 65536;

// With request true, {"id":7,"method":"ping"} gives 7; with false it gives nothing, as it has
// neither "result" nor "error".
std::optional<std::string> IdOf(const std::string& message, bool request)
{
    rapidjson::Document parsed;
    if (!ParseJsonText(message.c_str(), parsed) || !parsed.IsObject())
        return std::nullopt;
    const auto id = parsed.FindMember("id");
    if (id == parsed.MemberEnd())
        return std::nullopt;
    if (request) {
        const auto method = parsed.FindMember("method");
        if (method == parsed.MemberEnd() || !method->value.IsString())
            return std::nullopt;
    } else if (!parsed.HasMember("result") && !parsed.HasMember("error")) {
        return std::nullopt;
    }
    return WriteAsciiJson(id->value);
}

} // namespace

LineResult LineReader::Next(ByteChannel& input, std::string& line)
{
    for (;;) {
        const std::size_t end = buffer_.find('\n', scanned_);
        if (end != std::string::npos) {
            // The line starts at index 0, so end is its length: with a limit of 4, "abcd" passes
            // and "abcde" is dropped. dropping_ marks the tail of a line whose start was already
            // discarded.
            const bool dropped = dropping_ || end > limit_;
            line.assign(buffer_, 0, dropped ? 0 : end);
            buffer_.erase(0, end + 1);
            scanned_ = 0;
            dropping_ = false;
            if (dropped)
                return LineResult::TooLong;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                return LineResult::Line;
            continue;
        }
        // The next search starts at the new bytes, so a long line is not rescanned after each
        // block.
        scanned_ = buffer_.size();
        if (buffer_.size() > limit_) {
            // The rest of this line is not kept.
            dropping_ = true;
            buffer_.clear();
            scanned_ = 0;
        }
        // Reached only when no line feed is left in buffer_, so complete lines go out before the
        // unended last one.
        if (ended_) {
            const bool dropped = dropping_;
            line.swap(buffer_);
            // The swap put the caller's old text here.
            buffer_.clear();
            scanned_ = 0;
            dropping_ = false;
            if (dropped)
                return LineResult::TooLong;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line.empty() ? LineResult::End : LineResult::Line;
        }
        const std::size_t filled = buffer_.size();
        buffer_.resize(filled + BlockSize);
        ssize_t got = 0;
        do
            got = input.Receive(buffer_.data() + filled, BlockSize);
        while (got < 0 && errno == EINTR);
        buffer_.resize(filled + (got > 0 ? static_cast<std::size_t>(got) : 0));
        // End of input and a failed read count alike; the loop runs once more to hand out what
        // remains.
        if (got <= 0)
            ended_ = true;
    }
}

bool WriteLine(ByteChannel& output, std::string message)
{
    for (char& c : message)
        if (c == '\n' || c == '\r')
            c = ' ';
    message += '\n';
    const char* data = message.data();
    std::size_t left = message.size();
    while (left > 0) {
        const ssize_t sent = output.Send(data, left);
        if (sent < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, otherwise the loop might never finish.
        if (sent <= 0)
            return false;
        data += sent;
        left -= static_cast<std::size_t>(sent);
    }
    return true;
}

std::optional<std::string> RequestIdOf(const std::string& message)
{
    return IdOf(message, true);
}

std::optional<std::string> ReplyIdOf(const std::string& message)
{
    return IdOf(message, false);
}

std::optional<std::string> CancelledIdOf(const std::string& message)
{
    rapidjson::Document parsed;
    if (!ParseJsonText(message.c_str(), parsed) || !parsed.IsObject() || parsed.HasMember("id"))
        return std::nullopt;
    const auto method = parsed.FindMember("method");
    if (method == parsed.MemberEnd() || !method->value.IsString() || method->value != CancelledMethod)
        return std::nullopt;
    const auto params = parsed.FindMember("params");
    if (params == parsed.MemberEnd() || !params->value.IsObject())
        return std::nullopt;
    const auto id = params->value.FindMember("requestId");
    // Written the same way as in IdOf, so the text can be compared with a request's id.
    if (id == params->value.MemberEnd() || !(id->value.IsString() || id->value.IsNumber()))
        return std::nullopt;
    return WriteAsciiJson(id->value);
}

} // namespace Scripting::MCP
