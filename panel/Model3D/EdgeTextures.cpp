/*
 * Turns an archived hatch image into a texture tinted by a surface's look. The image is read into
 * plain RGBA bytes, kept per data folder, and blended over the look's colour for each texture; a
 * missing source leads to a pattern drawn in code.
 */
#include "Model3D/EdgeTextures.h"

#include "Other/FolderMemo.h"
#include "Other/ResourceImages.h"

#include <memory>

#include <wx/image.h>

namespace Halvorn::PWCore {

namespace {

// Adding 127 before the division rounds to the nearest value: 100 over 0 at alpha 2 gives 327 /
// 255 = 1, where plain division would give 0. Alpha 0 returns the ground exactly, alpha 255 the
// top.
std::uint8_t Over(std::uint8_t top, std::uint8_t ground, std::uint8_t alpha)
{
    return static_cast<std::uint8_t>((top * alpha + ground * (255 - alpha) + 127) / 255);
}

} // namespace

wxString InvalidEdgeLocation(const wxString& dataFolder)
{
    // No separator is inserted, so the folder must end with its own.
    return dataFolder + "rsc.bin" + "#zip:Textures3d/InvalidEdgeTexture.png";
}

std::optional<EdgeTextureSource> ReadEdgeTextureSource(const wxString& location)
{
    wxImage image = LoadImageFile(location);
    if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return std::nullopt;
    // InitAlpha turns a mask colour into transparent pixels and makes the rest opaque; without it
    // the mask colour would be painted as part of the hatch.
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

const EdgeTextureSource* LoadInvalidEdgeSource(const wxString& dataFolder)
{
    // The sources of the data folders, each kept while the process runs, as
    // the folder's archive does not change meanwhile.
    static FolderMemo<std::optional<EdgeTextureSource>> sources;
    const std::optional<EdgeTextureSource>& source = sources.Get(dataFolder, [&] {
        return std::make_unique<std::optional<EdgeTextureSource>>(
            ReadEdgeTextureSource(InvalidEdgeLocation(dataFolder)));
    });
    // An empty source becomes null, on which InvalidEdgeTexture takes the fallback.
    return source ? &*source : nullptr;
}

opencascade::handle<Image_PixMap> ComposeEdgeTexture(const EdgeTextureSource& source, const SurfaceLook& look)
{
    opencascade::handle<Image_PixMap> pixmap = new Image_PixMap();
    // InitTrash leaves the pixels unset, which is enough because the loops write every one.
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

opencascade::handle<Image_PixMap> InvalidEdgeTexture(const SurfaceLook& look, const EdgeTextureSource* source)
{
    if (source)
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
        // Row y gets y coloured pixels: none in row 0, columns 0 to 18 in row 19. The diagonal
        // keeps the black of InitZero.
        for (int x = 0; x < y; ++x) {
            row[3 * x] = 255;
            row[3 * x + 1] = 240;
            row[3 * x + 2] = 50;
        }
    }
    return pixmap;
}

} // namespace Halvorn::PWCore
