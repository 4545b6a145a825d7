// The invalid-edge texture's source image read as the program reads it
// from its resource archive (here from a file of this process, in /dev/shm
// when there is one) and composed over a look's colour.
#include "Model3D/EdgeTextures.h"

#include "FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static wxInitializer toolkit;
    static const bool handlers = (wxInitAllImageHandlers(), true);
    (void)handlers;
    const std::string path = FuzzSupport::WriteInputFile("pw_fuzz_edge_texture_", ".png", data, size);
    if (path.empty())
        return 0;
    wxLogNull quiet;
    if (const auto source = Halvorn::PWCore::ReadEdgeTextureSource(wxString::FromUTF8(path)))
        (void)Halvorn::PWCore::ComposeEdgeTexture(*source, {0.6, 10, 20, 30, 255})->SizeBytes();
    return 0;
}
