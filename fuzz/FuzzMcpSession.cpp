// What the stdio entry reads of the user's session: the data as a process's
// environment block, its stat line and a systemctl environment listing. No
// entry of a block may hold a NUL or be empty, a parent may not be negative,
// and a listing's entries are whole lines of a name and a value that holds
// no quote (the name may hold any other character, the quote among them).
#include "Scripting/McpSession.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& entry : Scripting::MCP::EntriesOfEnvironmentBlock(text))
        if (entry.empty() || entry.find('\0') != std::string::npos)
            std::abort();
    if (const auto parent = Scripting::MCP::ParentOfStatLine(text); parent && *parent < 0)
        std::abort();
    for (const std::string& entry : Scripting::MCP::EntriesOfSystemdListing(text)) {
        const std::size_t equals = entry.find('=');
        if (equals == 0 || equals == std::string::npos || entry.find('\'', equals) != std::string::npos ||
            entry.find('\n') != std::string::npos)
            std::abort();
    }
    return 0;
}
