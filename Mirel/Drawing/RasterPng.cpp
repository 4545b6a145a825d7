/*
 * Encodes a raster by way of a wxImage saved into a memory stream, whose bytes are then copied
 * out.
 */
#include "Drawing/RasterPng.h"

#include "Support/BitmapToWxImage.h"
#include "Support/Goof.h"
#include "Support/ImageHandlers.h"

#include <mutex>

#include <wx/imagpng.h>
#include <wx/mstream.h>

namespace Halvorn {

std::vector<std::uint8_t> RasterToPng(const RenderedImage& raster)
{
    // wxImage can save a format only once a handler for it is registered.
    UseImageHandler(wxBITMAP_TYPE_PNG);
    const wxImage image = BitmapToWxImage(raster.width, raster.height, raster.pixels);
    wxMemoryOutputStream out;
    if (!image.SaveFile(out, wxBITMAP_TYPE_PNG))
        throw Error("The raster could not be encoded as PNG.");
    std::vector<std::uint8_t> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace Halvorn
