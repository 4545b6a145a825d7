#include "Panel/Elements/EngravedElement.h"

#include "Panel/Platte.h"

namespace Halvorn::PWCore {

bool EngravedElement::UsesEngravingColorOne() const
{
    if (!IsColorUnset())
        return false;
    const std::shared_ptr<Platte> panel = GetPanel();
    return panel && panel->GetEngravingColor() == 1;
}

} // namespace Halvorn::PWCore
