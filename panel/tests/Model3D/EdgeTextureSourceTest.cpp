// The invalid-edge texture from the shipped hatch, read out of a resource
// archive "rsc.bin" that the test packs as the program's packing does.
#include "Model3D/EdgeTextures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

using namespace Halvorn::PWCore;

namespace {

// PW_SOURCE_DIR has to expand to a string literal, as it is joined to the path by placing the two
// side by side.
const char* const shippedTexture = PW_SOURCE_DIR "/data/rsc/Textures3d/InvalidEdgeTexture.png";

// Reads in binary mode so that the PNG bytes reach the archive unaltered. A file that cannot be
// opened gives an empty string, not an error.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class EdgeTextureSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp and keeps the test body from running without
        // wxWidgets.
        ASSERT_TRUE(initializer_.IsOk());
        wxInitAllImageHandlers();
        // wxFileSystem takes ownership of the handler, which is why it is created with new and
        // deleted by CleanUpHandlers in TearDown.
        wxFileSystem::AddHandler(new wxZipFSHandler);
        // The process id keeps test processes that run at the same time from sharing, and
        // deleting, one folder.
        folder_ = std::filesystem::temp_directory_path() / ("pw_edge_texture_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        wxFFileOutputStream file((folder_ / "rsc.bin").string());
        // Declared after the file, so destroyed before it: the zip stream writes the archive's
        // directory while the file is still open. The archive is complete only once SetUp has
        // returned.
        wxZipOutputStream zip(file);
        const std::string png = FileBytes(shippedTexture);
        // The entry name must equal the part after "#zip:" in the location that
        // InvalidEdgeLocation builds.
        zip.PutNextEntry("Textures3d/InvalidEdgeTexture.png");
        zip.Write(png.data(), png.size());
    }
    void TearDown() override
    {
        // The handlers go while wxWidgets is still initialized, since initializer_ lives until the
        // fixture is destroyed, after TearDown.
        wxFileSystem::CleanUpHandlers();
        std::filesystem::remove_all(folder_);
    }

    wxInitializer initializer_;
    std::filesystem::path folder_;
};

} // namespace

TEST_F(EdgeTextureSourceTest, ShippedHatchIsOpaqueOnTransparentGround)
{
    const std::optional<EdgeTextureSource> source = ReadEdgeTextureSource(shippedTexture);
    ASSERT_TRUE(source.has_value());
    int opaque = 0, clear = 0;
    // Starts at 3 and steps by 4 to visit the alpha byte of each RGBA pixel.
    for (std::size_t i = 3; i < source->rgba.size(); i += 4) {
        opaque += source->rgba[i] == 255;
        clear += source->rgba[i] == 0;
    }
    EXPECT_GT(opaque, 0);
    EXPECT_GT(clear, 0);
    // The two counts add up to all pixels only if none is partly transparent. The composition test
    // relies on this when it expects either the hatch colour or the look's colour, never a blend.
    EXPECT_EQ(opaque + clear, source->width * source->height);
    // The archive exists but the entry does not, which must give an empty result.
    EXPECT_FALSE(ReadEdgeTextureSource(folder_.string() + "/rsc.bin#zip:Textures3d/Missing.png").has_value());
}

TEST_F(EdgeTextureSourceTest, LoadedOnceFromTheArchiveAndComposedOverTheLook)
{
    // The trailing slash is needed, because the archive's name is appended to the folder as it
    // stands.
    const wxString dataFolder = folder_.string() + "/";
    EXPECT_EQ(InvalidEdgeLocation(dataFolder), dataFolder + "rsc.bin#zip:Textures3d/InvalidEdgeTexture.png");
    const EdgeTextureSource* loaded = LoadInvalidEdgeSource(dataFolder);
    ASSERT_NE(loaded, nullptr);
    // A later call for the folder reads nothing: the archive may go.
    std::filesystem::remove(folder_ / "rsc.bin");
    EXPECT_EQ(LoadInvalidEdgeSource(dataFolder), loaded);

    // The values 10, 120, 230 are the colour expected wherever the hatch is transparent.
    const SurfaceLook look{0.6, 10, 120, 230, 255};
    const opencascade::handle<Image_PixMap> texture = InvalidEdgeTexture(look, loaded);
    const std::optional<EdgeTextureSource> source = ReadEdgeTextureSource(shippedTexture);
    ASSERT_TRUE(source.has_value());
    ASSERT_EQ(texture->Width(), static_cast<std::size_t>(source->width));
    ASSERT_EQ(texture->Height(), static_cast<std::size_t>(source->height));
    for (int y = 0; y < source->height; ++y) {
        for (int x = 0; x < source->width; ++x) {
            // The source is tightly packed with four bytes a pixel, so the offset is computed from
            // the width. The texture has three bytes a pixel and is addressed through Row, which
            // allows for its own row stride.
            const std::uint8_t* in = source->rgba.data() + 4 * (y * source->width + x);
            const Standard_Byte* out = texture->Row(y) + 3 * x;
            const std::array<int, 3> expected =
                in[3] == 255 ? std::array<int, 3>{in[0], in[1], in[2]} : std::array<int, 3>{10, 120, 230};
            // The extra parentheses keep the macro from splitting the braced list at its commas.
            ASSERT_EQ((std::array<int, 3>{out[0], out[1], out[2]}), expected) << x << "," << y;
        }
    }
}

TEST_F(EdgeTextureSourceTest, EachDataFolderHasItsOwnSource)
{
    // A second folder whose archive holds a 3 x 2 image, and a third without
    // an archive.
    const std::filesystem::path second = folder_ / "second";
    std::filesystem::create_directories(second);
    {
        wxImage small(3, 2);
        small.InitAlpha();
        // The enclosing block ends the life of both streams, so this archive is finished before it
        // is loaded below.
        wxFFileOutputStream file((second / "rsc.bin").string());
        wxZipOutputStream zip(file);
        zip.PutNextEntry("Textures3d/InvalidEdgeTexture.png");
        // The image is encoded straight into the entry just opened.
        ASSERT_TRUE(small.SaveFile(zip, wxBITMAP_TYPE_PNG));
    }
    const std::optional<EdgeTextureSource> shipped = ReadEdgeTextureSource(shippedTexture);
    ASSERT_TRUE(shipped.has_value());
    const struct Case {
        std::filesystem::path folder;
        int width, height; // 0: no source
    } cases[] = {
        {folder_, shipped->width, shipped->height},
        {second, 3, 2},
        {folder_ / "empty", 0, 0},
    };
    // The folders are loaded one after another in one process, so a source remembered without its
    // folder would show the shipped size again where 3 x 2 is expected.
    for (const Case& c : cases) {
        const EdgeTextureSource* source = LoadInvalidEdgeSource(c.folder.string() + "/");
        if (c.width == 0) {
            EXPECT_EQ(source, nullptr) << c.folder;
            // A null source is valid input: the texture then has the width of the fallback.
            EXPECT_EQ(InvalidEdgeTexture({}, source)->Width(), FallbackEdgeTexture()->Width());
            continue;
        }
        ASSERT_NE(source, nullptr) << c.folder;
        EXPECT_EQ(source->width, c.width) << c.folder;
        EXPECT_EQ(source->height, c.height) << c.folder;
    }
}
