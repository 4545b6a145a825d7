#include "Scripting/Facade/HolePresetNames.h"

#include "Panel/Elements/HoleSizeTables.h"

#include <algorithm>

namespace Scripting {

namespace {

const wxString countersinkNames[] = {"DIN74A", "DIN74B", "DIN74C", "DIN661", "ANSI100", "ANSI80"};
const wxString threadNames[] = {"Metric", "MetricFine", "UNC", "UNF", "UNEF"};

// The standard of the type part when the size part is one of its rows.
template <class Rows>
std::int32_t TypeOfName(const wxString& name, std::span<const wxString> types, Rows rowsOf)
{
    const int dash = name.Find('-');
    if (dash == wxNOT_FOUND)
        return 0;
    const wxString type = name.Left(static_cast<std::size_t>(dash));
    const wxString size = name.Mid(static_cast<std::size_t>(dash) + 1);
    if (type.empty() || size.empty())
        return 0;
    const auto found = std::find(types.begin(), types.end(), type);
    if (found == types.end())
        return 0;
    const auto standard = static_cast<std::int32_t>(found - types.begin()) + 1;
    for (const auto& row : rowsOf(standard))
        if (size == wxString(row.designation))
            return standard;
    return 0;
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

std::int32_t CountersinkTypeOfName(const wxString& name)
{
    return TypeOfName(name, countersinkNames, Halvorn::PWCore::SunkSizeTable);
}

std::int32_t ThreadTypeOfName(const wxString& name)
{
    return TypeOfName(name, threadNames, Halvorn::PWCore::ThreadSizeTable);
}

} // namespace Scripting
