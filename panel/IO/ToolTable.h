// The machine's tools: milling cutters, engraving tools, thread mills,
// drills and edge tools in their order of preference. Searches walk the
// tools in that order and answer a tool's position. The table does not
// change once built.
#pragma once

#include "Support/MultiLangString.h"

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The kind bits of a tool (ToolInfo::Art); a search accepts a tool when its
// mask and the tool's kinds share a bit.
namespace ToolKind {
inline constexpr std::int32_t Cutter = 0x01;
inline constexpr std::int32_t Engraver = 0x02;
inline constexpr std::int32_t ThreadMill = 0x10;
inline constexpr std::int32_t Drill = 0x20;
inline constexpr std::int32_t EdgeTool = 0x40;
} // namespace ToolKind

// One tool. Lengths in micrometres.
struct ToolInfo {
    std::int32_t Durchmesser = 3000; // cutting diameter; elements keep it as their tool
    std::int32_t Art = ToolKind::Cutter | ToolKind::Engraver;
    std::int32_t MaxTiefe = 7900;       // greatest depth the tool reaches
    std::int32_t SpezialParameter1 = 0; // thread mills: smallest thread diameter; edge tools: first key
    std::int32_t SpezialParameter2 = 0; // thread mills: largest thread diameter; edge tools: second key
    Halvorn::MultiLangString Name;      // shown in tool choices and messages
    wxString ID;                        // identifies the tool across files
};

class ToolTable {
public:
    // A table without tools: every search answers -1.
    ToolTable() = default;
    // The tools in list order.
    explicit ToolTable(std::vector<ToolInfo> tools) : tools_(std::move(tools)) {}

    std::int32_t GetCount() const { return static_cast<std::int32_t>(tools_.size()); }

    // The position of the first tool that fits, -1 when none does: for the
    // kinds 0x23 a tool of one of the kinds with minimum <= diameter <=
    // maximum and a diameter above 0; for thread mills one whose thread range
    // holds minimum or maximum; for edge tools one whose two keys are minimum
    // and maximum. Every tool found reaches at least depth.
    std::int32_t FindTool(std::int32_t minimum, std::int32_t maximum, std::int32_t kinds, std::int32_t depth) const;

    // The tool at the position. Throws Halvorn::NotAvailableError "Werkzeug
    // %d nicht vorhanden" (translated) for a position outside the table.
    const ToolInfo& GetTool(std::int32_t index) const;

private:
    std::vector<ToolInfo> tools_;
};

} // namespace Halvorn::PWCore
