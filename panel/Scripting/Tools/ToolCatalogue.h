// The order of the tool list: the 68 tools with their names, titles and
// hints, as tools/list publishes them. The entries (descriptions, schemas,
// handlers) are kept by the groups of tools; BuildToolDefs makes the list
// from these rows, leaving out a tool whose entry the program does not have
// yet.
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"

#include <span>
#include <string_view>

namespace Scripting::MCP {

struct CatalogueRow {
    std::string_view name;
    std::string_view title;
    ToolAnnotations hints;
};

// The 68 rows in their order, get_usage_rules first and
// search_documentation last.
std::span<const CatalogueRow> ToolCatalogueRows();

} // namespace Scripting::MCP
