// A panel's collection of imported files of one kind: it owns its files in
// the order they were added, keeps the list of their names for the file
// choices of elements and finds the file an element record refers to.
#pragma once

#include "Panel/Objects/FreeFormFile.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

// The next automatic file name, "Datei0001", "Datei0002", ... (translated
// pattern "Datei%04d"), from one counter of the whole process.
wxString MakeAutoFileName();

class hvnFreeFormFiles {
public:
    hvnFreeFormFiles() = default;
    hvnFreeFormFiles(const hvnFreeFormFiles&) = delete;
    hvnFreeFormFiles& operator=(const hvnFreeFormFiles&) = delete;
    // Destroys every file of the collection.
    virtual ~hvnFreeFormFiles() = default;

    std::int32_t GetCount() const { return static_cast<std::int32_t>(files_.size()); }
    // The file at the index; null outside 0 to count - 1.
    hvnFreeFormFile* GetFile(std::int32_t index) const;
    // The position of the file object; -1 when it is not in the collection.
    std::int32_t IndexOf(const hvnFreeFormFile* file) const;
    // The first file whose load number is the number plus the load offset;
    // null when there is none.
    hvnFreeFormFile* FindByLoadIndex(std::int32_t number) const;
    // The files' display names, "\n" between them.
    wxString GetNameList() const { return nameList_; }

    // When the collection holds the same file already (IsSameFile), the
    // index of the first such file, and the given file is destroyed;
    // otherwise the collection takes the file, rebuilds the name list and
    // answers its index. Null files are refused with -1.
    std::int32_t Add(std::unique_ptr<hvnFreeFormFile> file);

    // Rebuilds the name list: each file's name after its last "/" and then
    // after its last "\"; a file without name first gets MakeAutoFileName
    // as its name for good.
    void UpdateNameList();

    // Added to an element's stored file number by FindByLoadIndex; not 0
    // only while a library element's contents are read.
    std::int32_t LoadNumberOffset = 0;

private:
    std::vector<std::unique_ptr<hvnFreeFormFile>> files_;
    wxString nameList_;
};
