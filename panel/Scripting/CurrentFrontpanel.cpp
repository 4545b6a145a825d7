#include "Scripting/CurrentFrontpanel.h"

#include "Panel/Platte.h"

namespace Scripting {

std::shared_ptr<Halvorn::PWCore::Platte> CurrentFrontpanel;

void ClearCurrentFrontpanel()
{
    CurrentFrontpanel.reset();
}

} // namespace Scripting
