// The documentation database as the search reads it: the input's first
// line is the query, the rest the bytes of "plw_docs.db"; the file opened
// read-only (ready only with its full-text table) and searched with the
// query, in every language and in "de".
#include "FuzzFolder.h"

#include "Scripting/Tools/DocDatabase.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzSupport::ProcessFolder folder("pw-fuzz-docs-");
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t line = input.find('\n');
    const std::string query = line == std::string::npos ? "bohrung" : input.substr(0, line);
    const std::string file = (folder.Path() / "plw_docs.db").string();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << (line == std::string::npos ? input : input.substr(line + 1));
    }
    const Scripting::MCP::DocDatabase database(file);
    if (database.IsReady()) {
        for (const auto& hit : Scripting::MCP::QueryDocumentation(database, query, "", 10))
            if (hit.content.size() > 3000 + 7)
                __builtin_trap();
        Scripting::MCP::QueryDocumentation(database, query, "de", 3);
        database.ChunkCount();
        database.Languages();
    }
    return 0;
}
