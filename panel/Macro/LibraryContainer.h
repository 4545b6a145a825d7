// The element library "LibMacros.pwm" of the element-library folder, whose
// entries ("category - name") the library elements of older panel files
// are turned into.
#pragma once

#include "Panel/Elements/LibElement.h"

#include <memory>

#include <wx/string.h>

class MacroContainer;
struct GlobalSettingsRecord;

// The library container of the record's element-library folder, read at the
// first call for that folder and kept for the process.
MacroContainer& GetLibraryContainer(const GlobalSettingsRecord& settings);

// The library elements' entries from the library container of their
// panel's program record (GetLibraryContainer); a program's context owns one
// and puts it on its record (GlobalSettingsRecord::LibraryEntries).
class LibraryContainerEntries : public Halvorn::PWCore::LibraryEntryLoader {
public:
    // The container's entry of the key for the panel document; null for a
    // panel that is no document or a key the container does not hold.
    std::unique_ptr<Halvorn::PWCore::Element> LoadEntry(const wxString& key,
                                                        Halvorn::PWCore::ElementPanel& panel) const override;
};
