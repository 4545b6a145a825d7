#include "Other/ResourceImages.h"

#include "Other/GlobalSettings.h"

#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/module.h>

namespace {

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

// The image of the location, or an invalid one; whether it could be opened.
wxImage ReadImage(const wxString& location, bool& opened)
{
    wxImage image;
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

wxBitmap GetResourceBitmap(const wxString& name)
{
    const wxString location = GlobalSettings.DataPath + "rsc.bin#zip:" + name;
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
