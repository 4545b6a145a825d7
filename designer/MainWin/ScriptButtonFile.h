// The script file of a script button: looked up in the user's script folder
// first, then in the program's, and read whole when it is small enough.
#pragma once

#include <cstddef>

#include <wx/string.h>

// The largest script file a button runs: 1 MiB.
inline constexpr std::size_t MaxScriptButtonBytes = 1048576;

// The path of the script in the user folder when a file is there, else in
// the application folder when one is there; empty when neither has it.
wxString FindScriptButtonFile(const wxString& script, const wxString& userFolder, const wxString& applicationFolder);

// The file's text, read as UTF-8; false for a file that cannot be opened or
// read, or that is longer than MaxScriptButtonBytes.
bool ReadScriptButtonFile(const wxString& path, wxString& text);
