#include "Model3D/EdgeTextures.h"

#include "Other/DetachedSettings.h"
#include "Other/GlobalSettings.h"
#include "Other/ResourceImages.h"

#include <atomic>
#include <mutex>

#include <wx/image.h>

namespace Halvorn::PWCore {

namespace {

// The process's source: published once, read by every thread.
std::atomic<const EdgeTextureSource*> loadedSource{nullptr};

std::uint8_t Over(std::uint8_t top, std::uint8_t ground, std::uint8_t alpha)
{
    return static_cast<std::uint8_t>((top * alpha + ground * (255 - alpha) + 127) / 255);
}

} // namespace

wxString InvalidEdgeLocation()
{
    return DetachedSettings().DataPath + "rsc.bin" + "#zip:Textures3d/InvalidEdgeTexture.png";
}

std::optional<EdgeTextureSource> ReadEdgeTextureSource(const wxString& location)
{
    wxImage image = LoadImageFile(location);
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return std::nullopt;
    if (!image.HasAlpha())
        image.InitAlpha();
    EdgeTextureSource source;
    source.width = image.GetWidth();
    source.height = image.GetHeight();
    source.rgba.resize(static_cast<std::size_t>(source.width) * source.height * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    for (std::size_t i = 0, n = static_cast<std::size_t>(source.width) * source.height; i < n; ++i) {
        source.rgba[4 * i] = rgb[3 * i];
        source.rgba[4 * i + 1] = rgb[3 * i + 1];
        source.rgba[4 * i + 2] = rgb[3 * i + 2];
        source.rgba[4 * i + 3] = alpha ? alpha[i] : 255;
    }
    return source;
}

void LoadInvalidEdgeSource()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (auto source = ReadEdgeTextureSource(InvalidEdgeLocation()))
            // Kept for the life of the process.
            loadedSource.store(new EdgeTextureSource(std::move(*source)), std::memory_order_release);
    });
}

opencascade::handle<Image_PixMap> ComposeEdgeTexture(const EdgeTextureSource& source, const SurfaceLook& look)
{
    opencascade::handle<Image_PixMap> pixmap = new Image_PixMap();
    pixmap->InitTrash(Image_Format_RGB, source.width, source.height);
    for (int y = 0; y < source.height; ++y) {
        Standard_Byte* row = pixmap->ChangeRow(y);
        const std::uint8_t* in = source.rgba.data() + static_cast<std::size_t>(y) * source.width * 4;
        for (int x = 0; x < source.width; ++x, in += 4) {
            row[3 * x] = Over(in[0], look.red, in[3]);
            row[3 * x + 1] = Over(in[1], look.green, in[3]);
            row[3 * x + 2] = Over(in[2], look.blue, in[3]);
        }
    }
    return pixmap;
}

opencascade::handle<Image_PixMap> InvalidEdgeTexture(const SurfaceLook& look)
{
    if (const EdgeTextureSource* source = loadedSource.load(std::memory_order_acquire))
        return ComposeEdgeTexture(*source, look);
    return FallbackEdgeTexture();
}

opencascade::handle<Image_PixMap> FallbackEdgeTexture()
{
    constexpr int size = 20;
    opencascade::handle<Image_PixMap> pixmap = new Image_PixMap();
    pixmap->InitZero(Image_Format_RGB, size, size);
    for (int y = 0; y < size; ++y) {
        Standard_Byte* row = pixmap->ChangeRow(y);
        for (int x = 0; x < y; ++x) {
            row[3 * x] = 255;
            row[3 * x + 1] = 240;
            row[3 * x + 2] = 50;
        }
    }
    return pixmap;
}

} // namespace Halvorn::PWCore
