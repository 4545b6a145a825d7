// The settings and the language of a start of the design program, loaded
// the same way whether the start opens the main window or only prints the
// usage text.
#pragma once

struct GlobalSettingsRecord;
struct StartOptions;

// Loads what a start takes from its options and the settings into the
// program's settings record: the folder of "-c" (its configuration then
// read from there), the program's folders, the global options, the language
// (the system's with "-l", else the settings') and the program's catalogues
// into the locale. Without a locale (German) no catalogue is added.
void LoadStartSettings(GlobalSettingsRecord& settings, const StartOptions& options);

// Lets go of the settings store and the locale LoadStartSettings made (none
// when they are gone already).
void ReleaseStartSettings();
