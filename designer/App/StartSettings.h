// The settings and the language of a start of the design program, loaded
// the same way whether the start opens the main window or only prints the
// usage text.
#pragma once

#include <memory>

struct GlobalSettingsRecord;
struct StartOptions;
class wxConfigBase;
class wxLocale;

// What a start makes beside the settings record, which its caller owns: the
// program's context, for the whole run. Destroyed as declared in reverse, the
// store goes before the locale.
struct StartStores {
    std::unique_ptr<wxLocale> locale;
    std::unique_ptr<wxConfigBase> settingsStore;
};

// Loads what a start takes from its options and the settings into the
// program's settings record: the folder of "-c" (its configuration then
// read from there), the program's folders, the global options, the language
// (the system's with "-l", else the settings') and the program's catalogues
// into the locale; gives the locale and the settings store, which the caller
// owns and hands to what needs them.
StartStores LoadStartSettings(GlobalSettingsRecord& settings, const StartOptions& options);
