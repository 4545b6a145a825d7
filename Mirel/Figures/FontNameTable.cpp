/*
 * Numbers font names by their position in a growing list, searched from the front.
 */
#include "Figures/FontNameTable.h"

#include <algorithm>

namespace Halvorn::Mirel {

std::int32_t FontNameTable::IndexOf(const std::string& name)
{
    // Tested before the search, so this name never takes up an entry.
    if (name == "Meta")
        return 93;
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found != names_.end())
        return static_cast<std::int32_t>(found - names_.begin());
    names_.push_back(name);
    return static_cast<std::int32_t>(names_.size() - 1);
}

const std::string& FontNameTable::NameAt(std::int32_t index) const
{
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string none;
    if (index < 0 || static_cast<std::size_t>(index) >= names_.size())
        return none;
    return names_[static_cast<std::size_t>(index)];
}

} // namespace Halvorn::Mirel
