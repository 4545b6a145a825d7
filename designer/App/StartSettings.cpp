/*
 * Loads paths, options, language and catalogues in an order where each step builds on the one
 * before: the options need the folders, and the language needs the options.
 */
#include "App/StartSettings.h"

#include "App/StartOptions.h"

#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Other/Language.h"

#include <memory>

#include <wx/config.h>
#include <wx/intl.h>

StartStores LoadStartSettings(GlobalSettingsRecord& settings, const StartOptions& options)
{
    PathOverrides overrides;
    if (options.hasConfigFolder)
        overrides.ConfigFolder = options.configFolder;
    SetupPaths(settings, wxString(), "Platewright", "Halvorn AG", false, overrides);
    StartStores stores;
    stores.settingsStore = LoadGlobalOptions(settings, 0);
    stores.locale = InitLanguage(settings, options.systemLocale ? -3 : settings.Language);
    // wxWidgets searches the catalogue added last first, so the order decides which translation
    // wins when two catalogues hold the same text.
    for (const char* catalog : {"HalvornLib", "MirelEngine", "PWLib", "Platewright", "Platewright-Scripts"})
        stores.locale->AddCatalog(catalog);
    return stores;
}
