// The question before a file that exists is replaced.
#pragma once

#include <vector>

#include <wx/string.h>

class wxWindow;

// Whether the user lets the files of the list that exist be replaced, asked
// once for all of them (the first two named) in a box titled `title` over
// `parent` (none: over the active window), with "Nein" the default; true
// without a question when none exists. A `replacement` ("GLB-Export") is
// named in the question as what takes their place.
bool MayReplaceFiles(const std::vector<wxString>& files, const wxString& title, wxWindow* parent = nullptr,
                     const wxString& replacement = wxString());
