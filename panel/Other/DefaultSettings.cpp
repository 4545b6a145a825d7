/*
 * Builds one default record at the first call and shares it.
 */
#include "Other/DefaultSettings.h"

#include "Other/GlobalSettings.h"

const GlobalSettingsRecord& DefaultSettings()
{
    static const GlobalSettingsRecord defaults;
    return defaults;
}
