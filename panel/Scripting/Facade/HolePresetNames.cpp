/*
 * Splits a preset name at its first "-" and turns it into a standard number and a row of that
 * standard's size table. Both lookups share one template and differ just in name list and table
 * function. The ...TypeOfName functions run the same full check, so a known standard with an
 * unknown size also gives 0.
 */
#include "Scripting/Facade/HolePresetNames.h"

#include "Panel/Elements/HoleSizeTables.h"

#include <algorithm>

namespace Scripting {

namespace {

// The order is part of the result: position plus 1 is the number handed to the size table, so
// inserting a name renumbers those after it.
const wxString countersinkNames[] = {"DIN74A", "DIN74B", "DIN74C", "DIN661", "ANSI100", "ANSI80"};
const wxString threadNames[] = {"Metric", "MetricFine", "UNC", "UNF", "UNEF"};

// The standard of the type part and the row of the size part; none unless
// the size part is one of the standard's rows.
template <class Row, class Rows>
std::optional<HolePreset<Row>> PresetOfName(const wxString& name, std::span<const wxString> types, Rows rowsOf)
{
    // "UNF-#1-72" has its first dash at 3: type "UNF", size "#1-72". Later dashes stay in the
    // size.
    const int dash = name.Find('-');
    if (dash == wxNOT_FOUND)
        return std::nullopt;
    const wxString type = name.Left(static_cast<std::size_t>(dash));
    const wxString size = name.Mid(static_cast<std::size_t>(dash) + 1);
    if (type.empty() || size.empty())
        return std::nullopt;
    const auto found = std::find(types.begin(), types.end(), type);
    if (found == types.end())
        return std::nullopt;
    const auto standard = static_cast<std::int32_t>(found - types.begin()) + 1;
    // The result points into the table, so rowsOf must return rows that outlive this call.
    for (const Row& row : rowsOf(standard))
        if (size == wxString(row.designation))
            return HolePreset<Row>{standard, &row};
    return std::nullopt;
}

} // namespace

std::span<const wxString> CountersinkTypeNames()
{
    return countersinkNames;
}

std::span<const wxString> ThreadTypeNames()
{
    return threadNames;
}

std::optional<CountersinkPreset> CountersinkOfName(const wxString& name)
{
    return PresetOfName<Halvorn::PWCore::SunkSizeRow>(name, countersinkNames, Halvorn::PWCore::SunkSizeTable);
}

std::optional<ThreadPreset> ThreadOfName(const wxString& name)
{
    return PresetOfName<Halvorn::PWCore::ThreadSizeRow>(name, threadNames, Halvorn::PWCore::ThreadSizeTable);
}

std::int32_t CountersinkTypeOfName(const wxString& name)
{
    const std::optional<CountersinkPreset> preset = CountersinkOfName(name);
    return preset ? preset->standard : 0;
}

std::int32_t ThreadTypeOfName(const wxString& name)
{
    const std::optional<ThreadPreset> preset = ThreadOfName(name);
    return preset ? preset->standard : 0;
}

} // namespace Scripting
