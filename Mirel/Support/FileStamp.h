// What tells one state of a file from another, for the caches of files
// read once and read anew when they change.
#pragma once

#include <cstdint>

#include <sys/types.h>

#include <wx/string.h>

namespace Halvorn {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0; // nanoseconds since the epoch

    bool operator==(const FileStamp&) const = default;
};

// StampOf(path, stamp): fills the stamp with the file's device, inode, size
// and modification time and gives true; false, the stamp left as it was,
// when the file cannot be looked at (gone, no access).
bool StampOf(const wxString& path, FileStamp& stamp);

} // namespace Halvorn
