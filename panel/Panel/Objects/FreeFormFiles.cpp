/*
 * Keeps imported files in one owning vector whose order defines their indices. Files arrive
 * singly, in batches, from a path or from a panel-file record, and duplicates are recognised by
 * content hash or file id; AddNew alone leaves that test to its caller. Saving works on marks:
 * they are cleared, set by the elements, and then read for sizes, records and archive entries.
 * Reading hands out load numbers in record order, and lookups add LoadNumberOffset so that nested
 * contents can be found by their own numbers.
 */
#include "Panel/Objects/FreeFormFiles.h"

#include "Other/DefaultSettings.h"
#include "Other/UserNotices.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/LoadError.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/zipstrm.h>

wxString MakeAutoFileName()
{
    // Shared by all collections and atomic, so no two calls get the same number. The pattern pads
    // to four digits but does not cut: after Datei9999 comes Datei10000.
    static std::atomic<int> counter{0};
    return wxString::Format(wxGetTranslation("Datei%04d"), ++counter);
}

namespace {

// A file without name gets MakeAutoFileName as its name for good.
void NameIfUnnamed(hvnFreeFormFile& file)
{
    if (file.Name.empty())
        file.Name = MakeAutoFileName();
}

} // namespace

hvnFreeFormFile* hvnFreeFormFiles::AskAndLoad(const wxString& startFolder, bool)
{
    const GlobalSettingsRecord& program = Owner ? Owner->GetProgramSettings() : DefaultSettings();
    const wxArrayString paths = ChooseFiles(program, GetDialogTitle(), startFolder, GetFileFilter(), true, nullptr);
    hvnFreeFormFile* first = nullptr;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        hvnFreeFormFile* file = Add(paths[i]);
        if (i == 0)
            first = file;
    }
    return first;
}

wxString hvnFreeFormFiles::GetDialogTitle() const
{
    return wxGetTranslation(wxString::FromUTF8("Datei auswählen"));
}

hvnFreeFormFile* hvnFreeFormFiles::GetFile(std::int32_t index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return files_[static_cast<std::size_t>(index)].get();
}

std::int32_t hvnFreeFormFiles::IndexOf(const hvnFreeFormFile* file) const
{
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (files_[i].get() == file)
            return static_cast<std::int32_t>(i);
    return -1;
}

hvnFreeFormFile* hvnFreeFormFiles::FindById(std::uint32_t id) const
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        if (file->FileId == id)
            return file.get();
    return nullptr;
}

hvnFreeFormFile* hvnFreeFormFiles::FindByReference(std::int32_t reference) const
{
    // Positive references are load numbers, the others negated indices: 3 looks for load number 3,
    // 0 gives the first file and -2 the file at index 2.
    if (reference > 0)
        return reference == 2147483647 ? nullptr : FindByLoadIndex(reference);
    // Negated in 64 bits because -2147483648 has no positive 32-bit counterpart; it becomes
    // 2147483648, fails the range test and gives null.
    const std::int64_t index = -static_cast<std::int64_t>(reference);
    return index <= 2147483647 ? GetFile(static_cast<std::int32_t>(index)) : nullptr;
}

hvnFreeFormFile* hvnFreeFormFiles::FindByLoadIndex(std::int32_t number) const
{
    // With an offset of 4, the stored number 1 finds the file with load number 5. The sum is
    // formed in a wider type so that it cannot overflow.
    const long long wanted = static_cast<long long>(number) + LoadNumberOffset;
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        if (file->LoadNumber == wanted)
            return file.get();
    return nullptr;
}

void hvnFreeFormFiles::CollectNames(wxArrayString& names) const
{
    names.clear();
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        names.push_back(file->Name);
}

std::int32_t hvnFreeFormFiles::CountExternal() const
{
    std::int32_t count = 0;
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        count += file->External ? 1 : 0;
    return count;
}

void hvnFreeFormFiles::MarkExternalStored()
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        if (file->External)
            file->ExternalStored = true;
}

std::unique_ptr<hvnFreeFormFile> hvnFreeFormFiles::RemoveAt(std::int32_t index)
{
    // The test for an empty list is needed on its own: a negative index would pass the second test
    // and then be taken as the first file.
    if (files_.empty() || index >= GetCount())
        return nullptr;
    const auto at = files_.begin() + (index < 0 ? 0 : index);
    // Ownership moves out before the erase, which would otherwise destroy the file. Later files
    // move down by one index.
    std::unique_ptr<hvnFreeFormFile> file = std::move(*at);
    files_.erase(at);
    return file;
}

// Linear search; gives the size of the list when nothing matches, so callers compare with that
// before using the result as an index.
std::size_t hvnFreeFormFiles::FirstSameFile(const hvnFreeFormFile& candidate) const
{
    std::size_t i = 0;
    while (i < files_.size() && !files_[i]->IsSameFile(candidate))
        ++i;
    return i;
}

std::int32_t hvnFreeFormFiles::Add(std::unique_ptr<hvnFreeFormFile> file)
{
    if (!file)
        return -1;
    const std::size_t same = FirstSameFile(*file);
    if (same < files_.size())
        return static_cast<std::int32_t>(same);
    return AddNew(std::move(file));
}

std::vector<std::unique_ptr<hvnFreeFormFile>> hvnFreeFormFiles::RemoveFiles(
    const std::vector<const hvnFreeFormFile*>& files)
{
    std::unordered_map<const hvnFreeFormFile*, std::size_t> places;
    places.reserve(files.size());
    // try_emplace keeps the first place of a repeated pointer: asking for A, X, A, with X not
    // held, gives A, null, null.
    for (std::size_t i = 0; i < files.size(); ++i)
        places.try_emplace(files[i], i);
    std::vector<std::unique_ptr<hvnFreeFormFile>> taken(files.size());
    std::erase_if(files_, [&](std::unique_ptr<hvnFreeFormFile>& file) {
        const auto place = places.find(file.get());
        if (place == places.end())
            return false;
        taken[place->second] = std::move(file);
        return true;
    });
    return taken;
}

std::vector<std::int32_t> hvnFreeFormFiles::AddFiles(std::vector<std::unique_ptr<hvnFreeFormFile>> files)
{
    // The first file of each hash and of each id, as FirstSameFile finds
    // them.
    std::unordered_map<std::uint64_t, std::int32_t> byHash;
    std::unordered_map<std::uint32_t, std::int32_t> byId;
    // Only the first index of a hash or id is kept, since later try_emplace calls change nothing.
    // A hash of 0 may be entered too, but is never looked up below.
    const auto note = [&](std::int32_t index) {
        byHash.try_emplace(files_[static_cast<std::size_t>(index)]->ContentHash, index);
        byId.try_emplace(files_[static_cast<std::size_t>(index)]->FileId, index);
    };
    for (std::int32_t i = 0; i < GetCount(); ++i)
        note(i);
    std::vector<std::int32_t> indices;
    indices.reserve(files.size());
    for (std::unique_ptr<hvnFreeFormFile>& file : files) {
        if (!file) {
            indices.push_back(-1);
            continue;
        }
        // The choice follows IsSameFile: a candidate with a hash is judged by the hash alone, and
        // a miss does not fall back to the id.
        if (file->ContentHash != 0) {
            if (const auto same = byHash.find(file->ContentHash); same != byHash.end()) {
                indices.push_back(same->second);
                continue;
            }
        } else if (const auto same = byId.find(file->FileId); same != byId.end()) {
            indices.push_back(same->second);
            continue;
        }
        indices.push_back(AddNew(std::move(file)));
        // Noted at once so that duplicates within the batch are found as well: ids 7, 9, 7 without
        // hashes, added to an empty collection, give the indices 0, 1, 0.
        note(indices.back());
    }
    return indices;
}

std::int32_t hvnFreeFormFiles::AddNew(std::unique_ptr<hvnFreeFormFile> file)
{
    if (!file)
        return -1;
    files_.push_back(std::move(file));
    NameIfUnnamed(*files_.back());
    return GetCount() - 1;
}

hvnFreeFormFile* hvnFreeFormFiles::Add(const wxString& path)
{
    std::unique_ptr<hvnFreeFormFile> file = NewFile(Owner);
    try {
        file->Load(path);
    } catch (const Halvorn::PWCore::TLoadError& error) {
        if (error.GetCode() == Halvorn::PWCore::LoadErrorAborted)
            wxLogError("%s", wxGetTranslation("Abbruch durch Benutzer!"));
        return nullptr;
    }
    // Compared only after loading, because hash and id are known only then. The file is not yet in
    // the list, so a result equal to its size means new.
    const std::size_t same = FirstSameFile(*file);
    if (same == files_.size())
        return files_[static_cast<std::size_t>(AddNew(std::move(file)))].get();
    wxLogWarning("%s",
                 wxGetTranslation("Diese Datei wurde bereits eingelesen. Verwende die schon vorhandene Version."));
    return files_[same].get();
}

void hvnFreeFormFiles::UpdateNameList()
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        NameIfUnnamed(*file);
}

wxString hvnFreeFormFiles::GetNameList() const
{
    // Made when asked (a property's choice of files), not with every file
    // added: a panel taking over thousands of imported files one by one
    // would build it thousands of times.
    wxString names;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (i > 0)
            names += "\n";
        // Both separators are cut in turn, as names may come from either kind of path: "a/b\c.dxf"
        // becomes "b\c.dxf", then "c.dxf". A name without separator stays whole.
        const wxString shown = files_[i]->Name.AfterLast('/');
        names += shown.AfterLast('\\');
    }
    return names;
}

void hvnFreeFormFiles::ClearSaveNumbers()
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        file->SaveNumber = 0;
}

void hvnFreeFormFiles::ClearInUse()
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_) {
        file->InUse = false;
        file->External = false;
    }
}

void hvnFreeFormFiles::SaveAll(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2)
{
    std::int32_t number = 0;
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        if (file->InUse) {
            // Numbered before its record is written, and without gaps: if only the first and third
            // files are in use, they get 1 and 2.
            file->SaveNumber = ++number;
            file->Save(writer, flag1, flag2);
        }
}

void hvnFreeFormFiles::WriteExternalFiles(wxZipOutputStream& archive)
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        if (file->External) {
            // Opens the entry that receives the bytes written next; a kind that writes none leaves
            // an empty entry.
            archive.PutNextEntry(file->ExternalName, wxDateTime::Now());
            file->WriteRawData(archive);
        }
}

std::int32_t hvnFreeFormFiles::GetSaveSize(bool flagA, bool flagB) const
{
    std::int32_t size = 0;
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        if (file->InUse) {
            // With flagA off and flagB on, only external files are measured with true. The result
            // depends on InUse and External, so the elements must have marked their files before.
            const bool f = flagA || (flagB && file->External);
            size += file->GetRecordSize(f, f);
        }
    return size;
}

void hvnFreeFormFiles::ResetLoadIndices()
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_) {
        file->LoadNumber = 0;
        file->PreviousLoadNumber = 0;
    }
    NextLoadNumber = 1;
}

void hvnFreeFormFiles::ReadRecord(Halvorn::PWCore::TCodeRead& reader, bool flag)
{
    // Appended before reading, so the search below always ends at this file at the latest; finding
    // the last index therefore means that no earlier file is the same.
    files_.push_back(NewFile(Owner));
    hvnFreeFormFile& file = *files_.back();
    try {
        file.Load(reader, flag);
    } catch (...) {
        // A half-read file must not stay behind for the elements to find.
        files_.pop_back();
        throw;
    }
    const std::size_t same = FirstSameFile(file);
    if (same == files_.size() - 1) {
        file.LoadNumber = NextLoadNumber++;
        NameIfUnnamed(file);
        return;
    }
    // This destroys the new file and leaves the reference to it dangling; only the existing one
    // may be used from here on.
    files_.pop_back();
    hvnFreeFormFile& existing = *files_[same];
    if (existing.LoadNumber != 0)
        existing.PreviousLoadNumber = existing.LoadNumber;
    // A duplicate uses up a number too, which keeps numbers in step with the records. If the
    // existing file had 3 and the next number is 5, it now has 5, remembers 3, and the next record
    // gets 6.
    existing.LoadNumber = NextLoadNumber++;
}

void hvnFreeFormFiles::EndNestedLoad()
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_) {
        // Restoring has to come before the test against the offset. With offset 4, a file
        // renumbered from 3 to 5 returns to 3 and keeps it, while a file first read as 6 drops to
        // 0.
        if (file->PreviousLoadNumber != 0)
            file->LoadNumber = file->PreviousLoadNumber;
        if (file->LoadNumber > LoadNumberOffset)
            file->LoadNumber = 0;
    }
    // Reset only after the loop, which needs the old offset to tell nested numbers from outer
    // ones.
    LoadNumberOffset = 0;
}
