#include "Other/ResourceImages.h"

#include "Support/FileStamp.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/module.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace {

using Halvorn::FileStamp;
using Halvorn::StampOf;

wxBitmapType TypeOf(const wxString& location)
{
    const wxString extension = location.AfterLast('.').Upper();
    if (location.Find('.') == wxNOT_FOUND)
        return wxBITMAP_TYPE_ANY;
    if (extension == "PNG")
        return wxBITMAP_TYPE_PNG;
    if (extension == "JPG")
        return wxBITMAP_TYPE_JPEG;
    return wxBITMAP_TYPE_ANY;
}

// The location as the file system takes it: a local file, or the local
// archive before "#zip:", becomes a file address, so that a "%" in its
// folders is not read as an escape.
wxString FileSystemLocation(const wxString& location)
{
    if (wxFileName::FileExists(location))
        return wxFileSystem::FileNameToURL(wxFileName(location));
    const std::size_t archive = location.rfind("#zip:");
    if (archive != wxString::npos && wxFileName::FileExists(location.substr(0, archive)))
        return wxFileSystem::FileNameToURL(wxFileName(location.substr(0, archive))) + location.substr(archive);
    return location;
}

// The members of a local zip archive, all read at its first use: opening
// each image through the file system walks the archive anew, which made the
// start of a program with a few hundred images slow. Kept while the file is
// unchanged and was older than the reading (time stamps lag behind the clock
// by up to a scheduler tick, so a younger one is read again next time).
struct ArchiveMembers {
    FileStamp stamp;
    bool trusted = false;
    std::map<wxString, std::vector<char>> members; // by internal name
};

const ArchiveMembers* MembersOf(const wxString& archive)
{
    static std::map<wxString, ArchiveMembers> archives;
    FileStamp stamp;
    if (!StampOf(archive, stamp))
        return nullptr;
    const auto kept = archives.find(archive);
    if (kept != archives.end() && kept->second.trusted && kept->second.stamp == stamp)
        return &kept->second;
    const std::int64_t readAt =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    ArchiveMembers read;
    read.stamp = stamp;
    read.trusted = stamp.modified < readAt - 100000000;
    {
        const wxLogNull quiet;
        wxFFileInputStream file(archive);
        if (!file.IsOk())
            return nullptr;
        wxZipInputStream zip(file);
        for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
            if (entry->IsDir())
                continue;
            wxMemoryOutputStream bytes;
            zip.Read(bytes);
            std::vector<char>& member = read.members[entry->GetInternalName()];
            member.resize(bytes.GetLength());
            bytes.CopyTo(member.data(), member.size());
        }
        if (zip.GetLastError() != wxSTREAM_EOF && zip.GetLastError() != wxSTREAM_NO_ERROR)
            return nullptr;
    }
    FileStamp after;
    if (!StampOf(archive, after) || !(after == stamp))
        read.trusted = false;
    return &(archives[archive] = std::move(read));
}

// The image of the location, or an invalid one; whether it could be opened.
wxImage ReadImage(const wxString& location, bool& opened)
{
    wxImage image;
    // A member of a local archive from the archive's members read at once.
    const std::size_t at = location.rfind("#zip:");
    if (at != wxString::npos) {
        const ArchiveMembers* archive = MembersOf(location.substr(0, at));
        const auto member = archive != nullptr
                                ? archive->members.find(wxZipEntry::GetInternalName(location.substr(at + 5)))
                                : decltype(archive->members.end())();
        if (archive != nullptr && member != archive->members.end()) {
            opened = true;
            wxMemoryInputStream stream(member->second.data(), member->second.size());
            const wxLogNull quiet;
            image.LoadFile(stream, TypeOf(location));
            return image;
        }
    }
    wxFileSystem files;
    const std::unique_ptr<wxFSFile> file(files.OpenFile(FileSystemLocation(location), wxFS_READ | wxFS_SEEKABLE));
    opened = file != nullptr && file->GetStream() != nullptr;
    if (opened) {
        const wxLogNull quiet;
        image.LoadFile(*file->GetStream(), TypeOf(location));
    }
    return image;
}

using BitmapCache = std::map<wxString, std::unique_ptr<wxBitmap>>;

BitmapCache& Cache()
{
    static BitmapCache cache;
    return cache;
}

// Deletes the cached bitmaps while the toolkit still runs.
class ResourceBitmapModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override { Cache().clear(); }

private:
    wxDECLARE_DYNAMIC_CLASS(ResourceBitmapModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(ResourceBitmapModule, wxModule);

} // namespace

wxBitmap* LoadBmpFromResource(const wxString& location)
{
    bool opened = false;
    const wxImage image = ReadImage(location, opened);
    if (!opened || !image.IsOk()) {
        wxLogError("Error loading image %s", location);
        return nullptr;
    }
    auto bitmap = std::make_unique<wxBitmap>(image);
    if (!bitmap->IsOk())
        return nullptr;
    return bitmap.release();
}

wxBitmap GetResourceBitmap(const wxString& dataFolder, const wxString& name)
{
    const wxString location = dataFolder + "rsc.bin#zip:" + name;
    BitmapCache& cache = Cache();
    auto found = cache.find(location);
    if (found == cache.end())
        found = cache.emplace(location, std::unique_ptr<wxBitmap>(LoadBmpFromResource(location))).first;
    return found->second ? *found->second : wxNullBitmap;
}

wxImage LoadImageFile(const wxString& location)
{
    bool opened = false;
    return ReadImage(location, opened);
}
