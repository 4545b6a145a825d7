// A DXF drawing imported as a user opens one: written to a file of this
// process (in /dev/shm when there is one) and read by CadFile, through the
// reader, the creation of the paths and the resolving of block inserts. The
// import's own errors (Halvorn::Goof) are answers, not findings.
#include "Dxf/CadFile.h"
#include "Support/Goof.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

const std::string& DrawingPath()
{
    static const std::string path = [] {
        std::error_code error;
        std::filesystem::path folder = "/dev/shm";
        if (!std::filesystem::is_directory(folder, error))
            folder = std::filesystem::temp_directory_path();
        return (folder / ("pw_fuzz_dxf_" + std::to_string(::getpid()) + ".dxf")).string();
    }();
    return path;
}

struct RemoveDrawing {
    ~RemoveDrawing() { std::remove(DrawingPath().c_str()); }
} removeDrawing;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = DrawingPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        return 0;
    try {
        Halvorn::CadFile drawing(wxString::FromUTF8(path));
        (void)drawing.GetShapes().size();
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
