#include "Repair/InstallDevelopmentHelpers.h"

#include <mutex>

#include "Development/DevelopmentHelpers.h"
#include "Repair/JoinerLineChainJoin.h"
#include "Repair/RepairCornerLineSort.h"

namespace Halvorn::Mirel {

void InstallDevelopmentHelpers()
{
    static JoinerLineChainJoin join;
    static RepairCornerLineSort sort;
    // Called before every milling, on whichever thread mills: the helpers
    // are written once, and a later call that finds them installed writes
    // nothing, so that it never races with an engine of another thread
    // reading them. The lock orders the first write before every later
    // caller's reads.
    static std::mutex installing;
    const std::lock_guard<std::mutex> lock(installing);
    DevelopmentHelpers& helpers = InstalledDevelopmentHelpers();
    if (helpers.lineChainJoin != &join)
        helpers.lineChainJoin = &join;
    if (helpers.cornerLineSort != &sort)
        helpers.cornerLineSort = &sort;
}

} // namespace Halvorn::Mirel
