/*
 * Gives the whole program one settings object, built on first use.
 */
#include "Panel/Prices/PriceSettings.h"

TPreisSharedSettings& SharedPriceSettings()
{
    static TPreisSharedSettings settings;
    return settings;
}
