#include "App/StartSettings.h"

#include "App/StartOptions.h"

#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Other/Language.h"

#include <wx/config.h>
#include <wx/intl.h>

void LoadStartSettings(GlobalSettingsRecord& settings, const StartOptions& options)
{
    PathOverrides overrides;
    if (options.hasConfigFolder)
        overrides.ConfigFolder = options.configFolder;
    SetupPaths(settings, wxString(), "Platewright", "Halvorn AG", false, overrides);
    LoadGlobalOptions(settings, 0);
    InitLanguage(settings, options.systemLocale ? -3 : settings.Language);
    if (GlobalLocale != nullptr)
        for (const char* catalog : {"HalvornLib", "MirelEngine", "PWLib", "Platewright", "Platewright-Scripts"})
            GlobalLocale->AddCatalog(catalog);
}

void ReleaseStartSettings()
{
    delete SettingsStore;
    SettingsStore = nullptr;
    delete GlobalLocale;
    GlobalLocale = nullptr;
}
