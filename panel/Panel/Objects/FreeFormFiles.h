// A panel's collection of imported files of one kind: it owns its files in
// the order they were added, keeps the list of their names for the file
// choices of elements, adds files with duplicate detection, numbers the
// files in use when the panel is saved and reads the file records of panel
// files, clipboard data and library elements.
#pragma once

#include "Panel/Objects/FreeFormFile.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

class wxZipOutputStream;

// The next automatic file name, "Datei0001", "Datei0002", ... (translated
// pattern "Datei%04d"), from one counter of the whole process.
wxString MakeAutoFileName();

class hvnFreeFormFiles {
public:
    explicit hvnFreeFormFiles(Halvorn::PWCore::ElementPanel* owner = nullptr) : Owner(owner) {}
    hvnFreeFormFiles(const hvnFreeFormFiles&) = delete;
    hvnFreeFormFiles& operator=(const hvnFreeFormFiles&) = delete;
    // Destroys every file of the collection.
    virtual ~hvnFreeFormFiles() = default;

    // A new empty file of the collection's kind.
    virtual std::unique_ptr<hvnFreeFormFile> NewFile(Halvorn::PWCore::ElementPanel* owner) = 0;
    // Asks the notices of the owner's program record to choose files
    // (ChooseFiles, several at once) with GetDialogTitle, the start folder
    // and GetFileFilter and adds every chosen path in order (Add with a
    // path). Gives the result for the first path: none when the user
    // cancelled or that path failed, even when later ones were added, and
    // none without owner or notices, where nothing is asked. The flag is
    // not used.
    virtual hvnFreeFormFile* AskAndLoad(const wxString& startFolder, bool flag);
    // Add with the path.
    virtual hvnFreeFormFile* AddFromPath(const wxString& path) { return Add(path); }
    // The translated "Datei auswählen".
    virtual wxString GetDialogTitle() const;
    // "*".
    virtual wxString GetFileFilter() const { return "*"; }

    std::int32_t GetCount() const { return static_cast<std::int32_t>(files_.size()); }
    // The file at the index; null outside 0 to count - 1.
    hvnFreeFormFile* GetFile(std::int32_t index) const;
    // The position of the file object; -1 when it is not in the collection.
    std::int32_t IndexOf(const hvnFreeFormFile* file) const;
    // The first file with the FileId; null when there is none.
    hvnFreeFormFile* FindById(std::uint32_t id) const;
    // The first file whose load number is the number plus the load offset;
    // null when there is none.
    hvnFreeFormFile* FindByLoadIndex(std::int32_t number) const;
    // The file an element record names: above 0 by load number
    // (FindByLoadIndex), else the file at minus the reference; null when
    // nothing answers it (2147483647, the reference of no file, never does).
    hvnFreeFormFile* FindByReference(std::int32_t reference) const;
    // Empties the list and appends every file's full Name in order.
    void CollectNames(wxArrayString& names) const;
    // The files' display names, "\n" between them: each file's name after
    // its last "/" and then after its last "\".
    wxString GetNameList() const;
    // The number of files with External set.
    std::int32_t CountExternal() const;
    // Sets ExternalStored on every file with External set.
    void MarkExternalStored();
    // Takes the file at the index out of the collection and hands it to the
    // caller; an index of 0 or below takes the first file. Null, and nothing
    // changes, when the index lies past the last file.
    std::unique_ptr<hvnFreeFormFile> RemoveAt(std::int32_t index);

    // When the collection holds the same file already (IsSameFile), the
    // index of the first such file, and the given file is destroyed;
    // otherwise the collection takes the file, names it (UpdateNameList) and
    // answers its index. Null files are refused with -1.
    std::int32_t Add(std::unique_ptr<hvnFreeFormFile> file);
    // The same for a file that the caller knows no file of the collection
    // to be the same as (a new file with an id no file has): taken without
    // the search for it, which for thousands of files added one by one
    // would compare each with all before it.
    std::int32_t AddNew(std::unique_ptr<hvnFreeFormFile> file);
    // Takes the files out of the collection in one pass: each one the
    // collection holds is answered in the place of its pointer, null in the
    // place of any other (and of a repeated one after the first).
    std::vector<std::unique_ptr<hvnFreeFormFile>> RemoveFiles(const std::vector<const hvnFreeFormFile*>& files);
    // Add for each file in turn, the index of each (-1 for a null one), the
    // files looked up by their ids and content hashes, taken once, instead
    // of compared with every file one by one: none may change them
    // meanwhile.
    std::vector<std::int32_t> AddFiles(std::vector<std::unique_ptr<hvnFreeFormFile>> files);
    // Reads the file at the path into a new file of the kind. A file that
    // cannot be read gives null (a user abort, TLoadError 99, is logged as
    // "Abbruch durch Benutzer!"; other causes are the kind's to report).
    // When the collection already holds the same file, the new one is
    // dropped, the warning "Diese Datei wurde bereits eingelesen. Verwende
    // die schon vorhandene Version." is logged and the file there is given.
    // Errors other than TLoadError pass through.
    hvnFreeFormFile* Add(const wxString& path);

    // Every file without name gets MakeAutoFileName as its name for good.
    void UpdateNameList();

    // Saving, in this order: SaveNumber 0 on every file; InUse and External
    // cleared on every file; (the elements mark their files); SaveAll
    // numbers the files in use 1, 2, ... in collection order and saves each
    // right after numbering it; files not in use keep their number.
    void ClearSaveNumbers();
    void ClearInUse();
    void SaveAll(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2);
    // For every file with External set, an archive entry named ExternalName
    // holding WriteRawData.
    void WriteExternalFiles(wxZipOutputStream& archive);
    // The sum of GetRecordSize (f, f) over the files in use: f is flagA, or
    // flagB when the file is External.
    std::int32_t GetSaveSize(bool flagA, bool flagB) const;

    // Reading: LoadNumber and PreviousLoadNumber 0 on every file, the next
    // load number 1.
    void ResetLoadIndices();
    // Reads one file record into a new file. A new file gets the next load
    // number; a file that the collection already holds is dropped and the
    // file there takes the number (keeping its previous one). A read that
    // fails removes and destroys the half-read file, then passes the error
    // on.
    void ReadRecord(Halvorn::PWCore::TCodeRead& reader, bool flag);
    // After a nested read (a library element's contents): previous load
    // numbers come back, numbers given by the nested read are cleared and
    // the load offset is 0 again.
    void EndNestedLoad();

    // The load number the next file record read receives.
    std::int32_t NextLoadNumber = 1;
    // Added to an element's stored file number by FindByLoadIndex; not 0
    // only while a library element's contents are read.
    std::int32_t LoadNumberOffset = 0;
    // The panel; handed to NewFile.
    Halvorn::PWCore::ElementPanel* Owner = nullptr;

private:
    // The index of the first file that is the same file as the candidate.
    std::size_t FirstSameFile(const hvnFreeFormFile& candidate) const;

    std::vector<std::unique_ptr<hvnFreeFormFile>> files_;
};
