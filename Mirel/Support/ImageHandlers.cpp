/*
 * Registers toolkit image handlers on demand: a handler is created only after a lookup by type has
 * found none, and its pointer then goes to the toolkit's list.
 */
#include "Support/ImageHandlers.h"

#include <mutex>

#include <wx/imagbmp.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/imagtiff.h>

namespace Halvorn {

namespace {

wxImageHandler* MakeHandler(wxBitmapType type)
{
    switch (type) {
    case wxBITMAP_TYPE_PNG:
        return new wxPNGHandler;
    case wxBITMAP_TYPE_JPEG:
        return new wxJPEGHandler;
    case wxBITMAP_TYPE_BMP:
        return new wxBMPHandler;
    case wxBITMAP_TYPE_TIF:
        return new wxTIFFHandler;
    default:
        return nullptr;
    }
}

} // namespace

void UseImageHandler(wxBitmapType type)
{
    static std::mutex guard;
    // Lookup and insertion share one lock; otherwise two threads could both find nothing and add
    // the handler twice.
    const std::lock_guard<std::mutex> lock(guard);
    if (wxImage::FindHandler(type) != nullptr)
        return;
    if (wxImageHandler* handler = MakeHandler(type))
        wxImage::AddHandler(handler);
}

} // namespace Halvorn
