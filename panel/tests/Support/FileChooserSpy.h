// Stands in for the file dialog while it lives: answers the paths in chosen
// and keeps the title, start folder and filter it was last asked with. The dialog is back
// when it ends, also when a test stops early.
#pragma once

#include "Panel/Objects/FreeFormFiles.h"

#include <wx/arrstr.h>
#include <wx/string.h>

namespace PanelTest {

struct FileChooserSpy {
    FileChooserSpy()
    {
        FileChooserHook = [this](const wxString& asked, const wxString& start, const wxString& pattern) {
            title = asked;
            folder = start;
            filter = pattern;
            return chosen;
        };
    }
    ~FileChooserSpy() { FileChooserHook = nullptr; }
    FileChooserSpy(const FileChooserSpy&) = delete;
    FileChooserSpy& operator=(const FileChooserSpy&) = delete;

    wxArrayString chosen;
    wxString title;
    wxString folder;
    wxString filter;
};

} // namespace PanelTest
