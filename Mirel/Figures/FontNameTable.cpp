#include "Figures/FontNameTable.h"

#include <algorithm>

namespace Halvorn::Mirel {

std::vector<std::string> fontNames;
std::string fontFolder;

std::int32_t FontIndexOf(const std::string& name)
{
    if (name == "Meta")
        return 93;
    const auto found = std::find(fontNames.begin(), fontNames.end(), name);
    if (found != fontNames.end())
        return static_cast<std::int32_t>(found - fontNames.begin());
    fontNames.push_back(name);
    return static_cast<std::int32_t>(fontNames.size() - 1);
}

std::string FontNameAt(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= fontNames.size())
        return {};
    return fontNames[static_cast<std::size_t>(index)];
}

} // namespace Halvorn::Mirel
