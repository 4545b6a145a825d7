// The element library "LibMacros.pwm" of the element-library folder, whose
// entries ("category - name") the library elements of older panel files
// are turned into.
#pragma once

class MacroContainer;
struct GlobalSettingsRecord;

// The library container of the record's element-library folder, read at the
// first call for that folder and kept for the process.
MacroContainer& GetLibraryContainer(const GlobalSettingsRecord& settings);

// Lets the library elements load their entries from the library container of
// their panel's program settings.
void InstallLibraryEntryLoader();
