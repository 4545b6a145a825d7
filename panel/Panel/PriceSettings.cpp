/*
 * Hands every caller the same function-local static, so changes are shared.
 */
#include "Panel/PriceSettings.h"

TPreisSharedSettings& SharedPriceSettings()
{
    static TPreisSharedSettings settings;
    return settings;
}
