// Helpers of the tests of windows: let pending window work happen, save a
// picture of a window, draw onto a bitmap, and a settings store of the
// test's own.
#pragma once

#include "Other/GlobalSettings.h"

#include <gtk/gtk.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace TestSupport {

// Runs the toolkit's pending work (drawing, size changes).
inline void Settle()
{
    for (int i = 0; i < 3; ++i) {
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        wxTheApp->ProcessIdle();
    }
}

// The picture of a drawing onto a white bitmap of the size, through a
// memory context or, anti-aliased, a graphics context over it; saved as
// "<name>.png" in the folder.
inline wxImage DrawOnWhiteBitmap(const std::string& folder, const std::string& name, int width, int height,
                                 bool antiAliased, const std::function<void(wxDC&)>& draw)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        if (antiAliased) {
            wxGCDC dc(memory);
            draw(dc);
        } else {
            draw(memory);
        }
        memory.SelectObject(wxNullBitmap);
    }
    wxImage image = bitmap.ConvertToImage();
    image.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    return image;
}

// Saves what the window shows as a PNG file, its folder made when missing;
// false on failure, and when the window is destroyed while the pending work
// runs (a progress window whose work ended). The window draws itself into a
// picture of its own size, so the windows of other tests on the same display
// cannot cover it.
inline bool SaveWindowPicture(wxWindow* window, const std::string& path)
{
    const wxWeakRef<wxWindow> alive(window);
    Settle();
    if (!alive)
        return false;
    GtkWidget* widget = window->GetHandle();
    if (widget == nullptr || !gtk_widget_get_realized(widget))
        return false;
    GtkAllocation size;
    gtk_widget_get_allocation(widget, &size);
    if (size.width <= 0 || size.height <= 0)
        return false;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.width, size.height);
    cairo_t* context = cairo_create(picture);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    gtk_widget_draw(widget, context);
    cairo_destroy(context);
    const bool saved = cairo_surface_write_to_png(picture, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(picture);
    return saved;
}

// The settings store for the lifetime of the object: a file of its own,
// removed at the end, which the test hands to what it tests.
class TestSettingsStore {
public:
    TestSettingsStore()
        : path_(std::filesystem::temp_directory_path() /
                ("pw-ui-settings-" + std::to_string(getpid()) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".conf"))
    {
        std::filesystem::remove(path_);
        store_ = std::make_unique<wxFileConfig>("Platewright", "Halvorn AG", wxString::FromUTF8(path_.string()),
                                                wxString(), wxCONFIG_USE_LOCAL_FILE);
    }
    ~TestSettingsStore()
    {
        store_.reset();
        std::filesystem::remove(path_);
    }
    TestSettingsStore(const TestSettingsStore&) = delete;
    TestSettingsStore& operator=(const TestSettingsStore&) = delete;

    wxConfigBase* get() const { return store_.get(); }
    wxConfigBase* operator->() const { return store_.get(); }
    wxConfigBase& operator*() const { return *store_; }

private:
    std::filesystem::path path_;
    std::unique_ptr<wxFileConfig> store_;
};

} // namespace TestSupport
