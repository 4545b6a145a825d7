#include "Repair/InstallDevelopmentHelpers.h"

#include "Development/DevelopmentHelpers.h"
#include "Repair/JoinerLineChainJoin.h"
#include "Repair/RepairCornerLineSort.h"

namespace Halvorn::Mirel {

void InstallDevelopmentHelpers()
{
    static JoinerLineChainJoin join;
    static RepairCornerLineSort sort;
    DevelopmentHelpers& helpers = InstalledDevelopmentHelpers();
    helpers.lineChainJoin = &join;
    helpers.cornerLineSort = &sort;
}

} // namespace Halvorn::Mirel
