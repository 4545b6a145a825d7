#include "Figures/FontNameTable.h"

#include <algorithm>
#include <mutex>

namespace Halvorn::Mirel {

std::vector<std::string> fontNames;
std::string fontFolder;

namespace {
std::mutex& TableLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

std::int32_t FontIndexOf(const std::string& name)
{
    if (name == "Meta")
        return 93;
    const std::lock_guard<std::mutex> hold(TableLock());
    const auto found = std::find(fontNames.begin(), fontNames.end(), name);
    if (found != fontNames.end())
        return static_cast<std::int32_t>(found - fontNames.begin());
    fontNames.push_back(name);
    return static_cast<std::int32_t>(fontNames.size() - 1);
}

std::string FontNameAt(std::int32_t index)
{
    const std::lock_guard<std::mutex> hold(TableLock());
    if (index < 0 || static_cast<std::size_t>(index) >= fontNames.size())
        return {};
    return fontNames[static_cast<std::size_t>(index)];
}

} // namespace Halvorn::Mirel
