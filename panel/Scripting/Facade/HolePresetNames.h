// The names of the countersink and thread standards of scripts ("DIN74A" ...
// "ANSI80" for the countersinks 1 to 6, "Metric" ... "UNEF" for the threads
// 1 to 5) and the check of a script's countersink or thread name: the
// standard's name, "-" and one designation of its size table.
#pragma once

#include "Panel/Elements/HoleSizeTables.h"

#include <cstdint>
#include <optional>
#include <span>

#include <wx/string.h>

namespace Scripting {

// A countersink or thread that a script names: its standard's number and
// its row of the standard's size table.
template <class Row>
struct HolePreset {
    std::int32_t standard;
    const Row* row;
};
using CountersinkPreset = HolePreset<Halvorn::PWCore::SunkSizeRow>;
using ThreadPreset = HolePreset<Halvorn::PWCore::ThreadSizeRow>;

// The countersink standards' names, the standard number being the position
// plus 1.
std::span<const wxString> CountersinkTypeNames();
// The thread standards' names, likewise.
std::span<const wxString> ThreadTypeNames();

// The countersink a name gives ("DIN74A-M5": standard 1, the row "M5"): split at
// the first "-", the type part exactly one of CountersinkTypeNames, the
// size part exactly one designation of its SunkSizeTable; none for any
// other name (a part empty or not found, other case).
std::optional<CountersinkPreset> CountersinkOfName(const wxString& name);
// The same for a thread name and ThreadTypeNames and ThreadSizeTable
// ("UNF-#1-72": standard 4, the row "#1-72").
std::optional<ThreadPreset> ThreadOfName(const wxString& name);

// The standard number of CountersinkOfName, 0 for none.
std::int32_t CountersinkTypeOfName(const wxString& name);
// The standard number of ThreadOfName, 0 for none.
std::int32_t ThreadTypeOfName(const wxString& name);

} // namespace Scripting
