// The stdio entry's input as an assistant writes it: the first byte sets
// how many bytes each read gives (so that lines and line feeds fall across
// reads), the rest is read as lines with a small limit (so that long lines
// are dropped); each line is examined as a request and as a reply, as the
// entry pairs them and as the server's closing notice, and written back as
// one line, which must hold no line
// feed or carriage return before its own line feed.
#include "Scripting/McpClosingNotice.h"
#include "Scripting/McpFraming.h"
#include "Scripting/McpStdioLines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t Limit = 4096;

// Bytes in memory, at most a few of them at each read.
class ChunkChannel : public Scripting::MCP::ByteChannel {
public:
    ChunkChannel(std::string bytes, std::size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk) {}
    ssize_t Receive(char* data, std::size_t size) override
    {
        const std::size_t count = std::min({size, chunk_, bytes_.size() - position_});
        std::memcpy(data, bytes_.data() + position_, count);
        position_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t Send(const char*, std::size_t size) override { return static_cast<ssize_t>(size); }

private:
    std::string bytes_;
    std::size_t chunk_;
    std::size_t position_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    ChunkChannel input(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), 1 + std::size_t{data[0]});
    Scripting::MCP::LineReader reader(Limit);
    std::string line;
    for (;;) {
        const Scripting::MCP::LineResult got = reader.Next(input, line);
        if (got == Scripting::MCP::LineResult::End)
            break;
        if (got == Scripting::MCP::LineResult::TooLong)
            continue;
        if (line.empty() || line.size() > Limit || line.find('\n') != std::string::npos)
            std::abort();
        Scripting::MCP::RequestIdOf(line);
        Scripting::MCP::ReplyIdOf(line);
        Scripting::MCP::ClosingNoticeReason(line);
        Scripting::MCP::MemoryChannel output("");
        if (!Scripting::MCP::WriteLine(output, line) || output.Sent.find_first_of("\r\n") + 1 != output.Sent.size())
            std::abort();
    }
    return 0;
}
