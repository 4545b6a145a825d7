// A panel's collection of imported files of one kind: it owns its files in
// the order they were added, keeps the list of their names for the file
// choices of elements and finds the file an element record refers to.
#pragma once

#include "Panel/Objects/FreeFormFile.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class wxZipOutputStream;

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

    // The first file whose file id is the id; null when there is none.
    hvnFreeFormFile* FindById(std::uint32_t id) const;
    // Takes the file at the index (the first for an index of 0 or below)
    // out of the collection without destroying it, hands it to the caller
    // and rebuilds the name list; null for an index beyond the last file.
    std::unique_ptr<hvnFreeFormFile> RemoveAt(std::int32_t index);
    // The number of files whose data go beside the panel file.
    std::int32_t CountExternal() const;

    // Every save number 0.
    void ClearSaveNumbers();
    // Before the elements mark the files a save uses: every in-use and
    // external mark cleared.
    void ClearInUse();
    // The bytes the records of the files in use take: GetRecordSize (f, f)
    // of each, f set with embed, or with copy for an external file.
    std::int32_t GetSaveSize(bool embed, bool copy) const;
    // Numbers the files in use 1, 2, ... in collection order and writes
    // each one's record; files not in use keep their save number.
    void SaveAll(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2);
    // Every file flagged external as one entry of the archive, named by the
    // file's name and stamped with the current time, holding its data.
    void WriteExternalArchive(wxZipOutputStream& archive) const;

    // Before a panel file is read: every load number 0, the next one 1.
    void ResetLoadIndices();
    // Reads one file record whose header has been consumed with a new file
    // of the kind; a file the collection already holds is dropped and the
    // one there takes the next load number. Throws TLoadError 10 for a kind
    // whose files cannot be read from records.
    void ReadRecord(Halvorn::PWCore::TCodeRead& reader, bool flag);

    // Rebuilds the name list: each file's name after its last "/" and then
    // after its last "\"; a file without name first gets MakeAutoFileName
    // as its name for good.
    void UpdateNameList();

    // Added to an element's stored file number by FindByLoadIndex; not 0
    // only while a library element's contents are read.
    std::int32_t LoadNumberOffset = 0;

protected:
    // A new empty file of the collection's kind; null for a kind that is
    // not read from records here.
    virtual std::unique_ptr<hvnFreeFormFile> NewFile() { return nullptr; }

private:
    std::vector<std::unique_ptr<hvnFreeFormFile>> files_;
    std::int32_t nextLoadNumber_ = 1;
    wxString nameList_;
};

// The panel's collections of HPGL files, DXF contour files and graphics
// files; each kind's file records come with the kind.
class THPGLFiles : public hvnFreeFormFiles {};
class hvnContourFiles : public hvnFreeFormFiles {
public:
    // Clears the in-use marks of the derived contours the files keep.
    void ClearCacheMarks();
};
class hvnGraphFiles : public hvnFreeFormFiles {};
