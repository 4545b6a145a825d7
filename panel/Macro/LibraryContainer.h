// The element library "LibMacros.pwm" of the element-library folder, whose
// entries ("category - name") the library elements of older panel files
// are turned into.
#pragma once

class MacroContainer;

// The library container, read at the first call from GlobalSettings.LibPath
// and kept for the process.
MacroContainer& GetLibraryContainer();

// Lets the library elements load their entries from the library container.
void InstallLibraryEntryLoader();
