// The names of the countersink and thread standards of scripts ("DIN74A" ...
// "ANSI80" for the countersinks 1 to 6, "Metric" ... "UNEF" for the threads
// 1 to 5) and the check of a script's countersink or thread name: the
// standard's name, "-" and one designation of its size table.
#pragma once

#include <cstdint>
#include <span>

#include <wx/string.h>

namespace Scripting {

// The countersink standards' names, the standard number being the position
// plus 1.
std::span<const wxString> CountersinkTypeNames();
// The thread standards' names, likewise.
std::span<const wxString> ThreadTypeNames();

// The standard number of a countersink name ("DIN74A-M5" gives 1): split at
// the first "-", the type part exactly one of CountersinkTypeNames, the
// size part exactly one designation of its SunkSizeTable. 0 for any other
// name (a part empty or not found, other case).
std::int32_t CountersinkTypeOfName(const wxString& name);
// The same for a thread name and ThreadTypeNames and ThreadSizeTable
// ("UNF-#1-72" gives 4).
std::int32_t ThreadTypeOfName(const wxString& name);

} // namespace Scripting
