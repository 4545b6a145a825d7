// The panel's validation messages in the replies of the tool scripts: the
// panel re-validated and its messages (those the error pane shows, with the
// warning for elements whose reference point lies outside the outline)
// collected as one JSON array of diagnostics, each known by an identity key;
// the keys of the last reply kept by the tool server that sent it, so that
// its next reply carries only what appeared since, a summary and the keys of
// what went. Everything here runs on the user-interface thread.
#pragma once

#include "Scripting/Tools/ToolCallRecords.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

namespace Halvorn::PWCore {
class Platte;
}

namespace Scripting::MCP {

// The reference point of an element outside its panel; not merged with
// any message of the elements.
inline constexpr const char* OutsidePanelText = "Element-Bezugspunkt liegt au\xC3\x9F"
                                                "erhalb des Panels";

// A set of identity keys, ordered byte by byte. A tool server keeps the keys
// of the diagnostics of its last reply that found a panel: empty at its
// start, never cleared otherwise.
using DiagnosticKeySet = std::set<std::string>;

// "Info", "Warning", "Error", "Critical", "Undrawable" for 1 to 5; "Unknown"
// for any other number.
std::string SeverityName(std::int32_t severity);

// 0 for "info", 1 "warning", 2 "error", 3 "critical" (exact); the default
// for any other word.
unsigned ParseSeverityLevel(std::string_view word, unsigned fallback);

// The diagnostics of the panel at the request level as an array: every
// top-level element re-validated (commit, states reset), the panel's
// messages as the error pane tells them (Halvorn::PWCore::PanelMessages: the
// elements', then the holes too close to the edge) of at least severity
// level + 1 (2 from level 4), help elements left out, grouped by text and
// severity, then, at levels 0 and 1, the warning
// OutsidePanelText for the elements whose reference point lies outside the
// outline's rectangle (the border counts as inside). An empty array for
// none, made in the allocator; only the elements it lists have their ids
// and names written out. The top-level elements are checked first, unless
// checked says that the caller has just checked them.
rapidjson::Value CollectDiagnostics(Halvorn::PWCore::Platte& panel, unsigned level,
                                    rapidjson::Document::AllocatorType& allocator, bool checked = false);

// The same diagnostics written as compact JSON; "[]" for none.
std::string CollectDiagnostics(Halvorn::PWCore::Platte& panel, unsigned level);

// The identity key of one diagnostic: its "severity", U+001F, its
// "message", U+001F, then each string of "elementIds" sorted as text and
// followed by a comma. Members of other kinds count as empty or absent.
std::string DiagnosticKey(const rapidjson::Value& item);

struct DiagnosticsDelta {
    DiagnosticKeySet current;                 // the keys of the array's items
    std::vector<std::string> added;           // in current and not in previous, ascending
    std::vector<std::string> resolved;        // in previous and not in current, ascending
    std::map<std::string, std::size_t> first; // the position of each key's first item

    // Whether neither keys were added nor keys resolved.
    bool Unchanged() const { return added.empty() && resolved.empty(); }
};

// The array compared with the previous keys; a value that is no array
// gives an empty delta that is unchanged.
DiagnosticsDelta DiffDiagnostics(const DiagnosticKeySet& previous, const rapidjson::Value& diagnostics);

// Writes the panel's diagnostics into the reply of a finished run, compared
// with the previous keys of the server, and makes their keys the previous
// ones. An object reply is rewritten
// compactly: its "_diagRequest" object (minSeverity, full) read and taken
// out, then "diagnostics" (the full list on request or after an empty key
// set, else the added items), "diagnosticsSummary" and, when keys went,
// "diagnosticsResolved" set, each replacing a member of its name. Any other
// reply gets "\n\nDiagnostics: " and the array appended when there are
// diagnostics. Only the text of the result changes. With checked, the
// panel's elements were just checked by the caller and are not again.
void AttachDiagnostics(CallResult& result, Halvorn::PWCore::Platte& panel, DiagnosticKeySet& previousKeys,
                       bool checked = false);

} // namespace Scripting::MCP
