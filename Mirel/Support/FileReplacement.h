// Replacing a file's contents safely: the new contents go to a temporary
// file in the same folder, which is renamed over the target only after it
// was written completely, flushed and closed, so that a failure leaves the
// old file as it was. Where the system can, the temporary file has no name
// until it is complete, so that a process killed while it writes leaves
// nothing behind.
#pragma once

#include <functional>

#include <wx/string.h>

class wxOutputStream;

namespace Halvorn {

enum class FileReplacement {
    Replaced,     // the target holds the new contents
    WriteFailed,  // the temporary file could not be created, fully written or closed
    RenameFailed, // the temporary file could not take the target's place
};

// Creates a temporary file beside the target (with the target's permissions
// when it exists), lets write fill it and renames it over the target. On
// any failure, and when write throws (the exception passes on), the
// temporary file is removed and the target is left unchanged.
FileReplacement ReplaceFileContents(const wxString& target, const std::function<void(wxOutputStream&)>& write);

// The same, with the new file made with the given permissions (such as
// 0600 for a file of private data) from the start, whatever the target had.
FileReplacement ReplaceFileContents(const wxString& target, const std::function<void(wxOutputStream&)>& write,
                                    int permissions);

// Removes the temporary files of the target's saves that processes left
// which no longer run (ended between naming the file and the rename); those
// of running processes stay. The number removed.
int RemoveLeftoverTemporaries(const wxString& target);

} // namespace Halvorn
