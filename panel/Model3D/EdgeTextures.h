// The texture of faces whose edge treatment could not be built: a hatch read
// from the resource archive ("rsc.bin#zip:Textures3d/InvalidEdgeTexture.png"
// in the data folder) over the look's colour, or a built-in warning pattern
// when the archive member cannot be read.
//
// The archive of a data folder is read once, on the user-interface thread,
// into a copy of its pixels, which the model builders of that folder share;
// the textures are then composed from that copy on any thread, without the
// toolkit's file system or graphics.
#pragma once

#include "Model3D/SurfaceLook.h"

#include <Image_PixMap.hxx>

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The pixels of a texture source: straight RGBA, 4 bytes a pixel, top row
// first.
struct EdgeTextureSource {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Where the texture source of the data folder lies: the folder, "rsc.bin"
// and "#zip:Textures3d/InvalidEdgeTexture.png".
wxString InvalidEdgeLocation(const wxString& dataFolder);

// The source read from the image at a location (a file or an archive
// member, through the toolkit's file system); an image without alpha counts
// as opaque, a mask colour as transparent. None when the image cannot be
// opened or read.
std::optional<EdgeTextureSource> ReadEdgeTextureSource(const wxString& location);

// The source of the data folder (InvalidEdgeLocation), read at the first
// call for the folder and kept for the run: later calls for it read nothing,
// whether the first found a usable image or not. Null when there is no
// usable image. Call it on the user-interface thread.
const EdgeTextureSource* LoadInvalidEdgeSource(const wxString& dataFolder);

// An RGB pixmap of the source's size: each pixel the source's colour over
// the look's colour by the source's alpha, rounded to the nearest byte.
opencascade::handle<Image_PixMap> ComposeEdgeTexture(const EdgeTextureSource& source, const SurfaceLook& look);

// The texture of the look from the source (ComposeEdgeTexture); the
// fallback pattern without a source.
opencascade::handle<Image_PixMap> InvalidEdgeTexture(const SurfaceLook& look, const EdgeTextureSource* source);

// The built-in pattern: an RGB pixmap of 20 x 20 whose pixel in column x and
// row y (row 0 at the top) is (255, 240, 50) where x < y, black elsewhere.
opencascade::handle<Image_PixMap> FallbackEdgeTexture();

} // namespace Halvorn::PWCore
