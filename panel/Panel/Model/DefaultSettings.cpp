/*
 * Hands out one shared read-only settings record, built on the first call.
 */
#include "Panel/Model/DefaultSettings.h"

#include "Other/GlobalSettings.h"

namespace Halvorn::PWCore {

const GlobalSettingsRecord& DefaultSettings()
{
    static const GlobalSettingsRecord defaults;
    return defaults;
}

} // namespace Halvorn::PWCore
