// The numbers that keep the names a tool server writes into its scripts
// unique: a count of its calls, whose tags name the elements the calls make,
// and a count of its preset checks, which number their script variables.
// Each tool server owns one and hands it to every translation of its calls;
// its connection threads take numbers from it at once. Names need to differ
// only among the scripts of one server: they all run on the one panel the
// server works on, while the scripts of another server meet none of them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

struct GlobalSettingsRecord;

namespace Scripting::MCP {

struct ToolCallNumbers {
    // Counts the translations that get past the refusal of the tools
    // without a script form, unknown names included.
    std::atomic<std::uint32_t> calls{0};
    // Numbers the variables of every preset check; never reset, so the same
    // call gives other numbers at every translation.
    std::atomic<std::uint64_t> presetChecks{0};
};

// What the body of one call writes with: the call's tag, which makes
// default names unique, the numbers of its server, from which its preset
// checks take theirs, and the settings record of the server's program, whose
// catalogues a body reads (update_bolt, the bolt catalogue).
struct ToolCall {
    std::string tag;
    ToolCallNumbers& numbers;
    const GlobalSettingsRecord& settings;
};

} // namespace Scripting::MCP
