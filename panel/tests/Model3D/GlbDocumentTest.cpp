// The memory file system and the GLB document of a scene.
#include "Model3D/GlbDocument.h"
#include "Model3D/MemoryFileSystem.h"

#include "GlbContainer.h"
#include "Solids.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Tool.hxx>
#include <Image_AlienPixMap.hxx>
#include <Standard_OutOfRange.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Circ.hxx>

#include <rapidjson/document.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

using namespace Halvorn::PWCore;

namespace {

// Follows a scene on its way to a GLB: files kept in memory below a mount point, pixmaps split
// into colour and alpha bytes, UV coordinates put on triangulated faces, and whole scenes written
// to a stream. The last test reads the container back and checks its JSON. PixMap supplies the
// images for the conversion and the scene, ReadAll the contents of streams.
const TCollection_AsciiString Mount("/hvn-mem-mnt/");

// Reads from the stream's current position to its end, so a stream opened at an offset gives just
// the rest of the file.
std::string ReadAll(std::istream& stream)
{
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// The bytes hold the rows without padding, and the row length is their count divided by the
// height: 12 bytes in 2 rows give 6 each. The height must therefore not be zero. Copying row by
// row through ChangeRow keeps the pixels right where the pixmap pads its own rows.
opencascade::handle<Image_PixMap> PixMap(Image_Format format, std::size_t width, std::size_t height,
                                         const std::vector<unsigned char>& bytes)
{
    opencascade::handle<Image_PixMap> pixmap = new Image_PixMap();
    // InitTrash leaves the pixels uninitialised, so the loop below has to fill each row.
    pixmap->InitTrash(format, width, height);
    const std::size_t rowBytes = bytes.size() / height;
    for (std::size_t row = 0; row < height; ++row)
        std::memcpy(pixmap->ChangeRow(row), bytes.data() + row * rowBytes, rowBytes);
    return pixmap;
}

} // namespace

TEST(MemoryFileSystemTest, FilesLiveInMemoryBelowTheMountPoint)
{
    opencascade::handle<MyMemoryFileSystem> files = new MyMemoryFileSystem(Mount);
    const TCollection_AsciiString url = Mount + "memdata/a.bin";
    EXPECT_TRUE(files->IsSupportedPath(url));
    EXPECT_FALSE(files->IsSupportedPath("/tmp/memdata/a.bin"));
    EXPECT_FALSE(files->HasFile(url));
    // Reading a file that does not exist gives null and does not throw.
    EXPECT_EQ(files->OpenIStream(url, std::ios_base::in), nullptr);
    EXPECT_EQ(files->OpenStreamBuffer(url, std::ios_base::in), nullptr);

    const std::shared_ptr<std::ostream> out = files->OpenOStream(url, std::ios_base::out | std::ios_base::binary);
    EXPECT_TRUE(files->IsOpenOStream(out));
    // Opening for output has already created the file, so it can be opened for reading before a
    // byte is written.
    const std::shared_ptr<std::istream> empty = files->OpenIStream(url, std::ios_base::in);
    EXPECT_TRUE(files->IsOpenIStream(empty));
    EXPECT_EQ(ReadAll(*empty), "");
    // Offset 5 lies beyond the end of a file of 0 bytes.
    EXPECT_EQ(Solids::GoofMessage([&] { files->OpenIStream(url, std::ios_base::in, 5); }),
              "seekg failed: invalid offset or state");

    *out << "0123456789";
    // The digits may still sit in the stream's buffer; the flush brings them to the file before
    // other streams read it.
    out->flush();
    EXPECT_TRUE(files->HasFile(url));
    // Offset 4 skips "0123".
    EXPECT_EQ(ReadAll(*files->OpenIStream(url, std::ios_base::in, 4)), "456789");
    EXPECT_EQ(Solids::GoofMessage([&] { files->OpenStreamBuffer(url, std::ios_base::in, 50); }),
              "seek failed: invalid offset or state");

    {
        const wxLogNull quiet;
        // Opening for output again empties the file, even though the returned stream is dropped at
        // once; the ten digits must be gone below.
        files->OpenOStream(url, std::ios_base::out);
    }
    EXPECT_EQ(ReadAll(*files->OpenIStream(url, std::ios_base::in)), "");
    files->RemoveFile(url);
    EXPECT_FALSE(files->HasFile(url));
    // The path has 4 characters and the mount point 13. Such a path is answered with an exception,
    // not with false.
    EXPECT_THROW(files->HasFile("/hvn"), Standard_OutOfRange);
    EXPECT_EQ(Solids::GoofMessage([] { MyMemoryFileSystem(""); }),
              "It is not possible to initialize MyMemoryFileSystem with an empty string!");
}

TEST(GlbDocumentTest, PixMapsBecomeRedGreenBlueTopRowFirst)
{
    struct Case {
        Image_Format format;
        std::vector<unsigned char> pixels;
        std::vector<unsigned char> colour;
        std::vector<unsigned char> alpha;
    };
    // Each case is one row of two pixels. Where blue comes first, the outer colour bytes change
    // places, so 10 20 30 becomes 30 20 10. The fourth byte goes to alpha, and formats of three
    // bytes leave alpha empty.
    const Case cases[] = {
        {Image_Format_BGR, {10, 20, 30, 40, 50, 60}, {30, 20, 10, 60, 50, 40}, {}},
        {Image_Format_RGB, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 60}, {}},
        {Image_Format_BGRA, {10, 20, 30, 1, 40, 50, 60, 2}, {30, 20, 10, 60, 50, 40}, {1, 2}},
        {Image_Format_RGBA, {10, 20, 30, 1, 40, 50, 60, 2}, {10, 20, 30, 40, 50, 60}, {1, 2}},
    };
    for (const Case& c : cases) {
        // Alpha comes first in the returned pair and colour second.
        const auto [alpha, colour] = PixMapToBytes(PixMap(c.format, 2, 1, c.pixels));
        EXPECT_EQ(colour, c.colour) << c.format;
        EXPECT_EQ(alpha, c.alpha) << c.format;
    }
    // Two rows of one pixel: the top row comes first whatever the memory order.
    opencascade::handle<Image_PixMap> bottomUp = PixMap(Image_Format_RGB, 1, 2, {1, 2, 3, 4, 5, 6});
    // Turning the row order changes the memory that each row number points to, so both rows are
    // filled again afterwards: row 0, the top one, with 1 2 3 and row 1 with 4 5 6.
    bottomUp->SetTopDown(false);
    std::memcpy(bottomUp->ChangeRow(0), "\x01\x02\x03", 3);
    std::memcpy(bottomUp->ChangeRow(1), "\x04\x05\x06", 3);
    EXPECT_EQ(PixMapToBytes(bottomUp).second, (std::vector<unsigned char>{1, 2, 3, 4, 5, 6}));

    // A null pixmap gives no bytes and no error.
    EXPECT_TRUE(PixMapToBytes({}).second.empty());
    EXPECT_EQ(Solids::GoofMessage([] { PixMapToBytes(PixMap(Image_Format_Gray, 1, 1, {7})); }),
              "Not able to convert given image format to generate texture");
}

TEST(GlbDocumentTest, AFaceWithoutSpanGetsFiniteUVs)
{
    // A cylinder's wall: its v runs along the axis; the seam edges of a
    // zero-height strip have no v span.
    const TopoDS_Shape box = Solids::Box(0, 0, 0, 10, 5, 1);
    opencascade::handle<TDocStd_Document> document;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
    AddShapeToDocument(box, "tShape-0", {}, Quantity_ColorRGBA(), document, {2, 3});
    TDF_LabelSequence labels;
    XCAFDoc_DocumentTool::ShapeTool(document->Main())->GetFreeShapes(labels);
    ASSERT_EQ(labels.Length(), 1);
    // The mesh is looked for on the shape held by the document, not on the box passed in.
    const TopoDS_Shape copy = XCAFDoc_ShapeTool::GetShape(labels.First());
    for (TopExp_Explorer explorer(copy, TopAbs_FACE); explorer.More(); explorer.Next()) {
        TopLoc_Location location;
        const auto triangulation = BRep_Tool::Triangulation(TopoDS::Face(explorer.Current()), location);
        ASSERT_FALSE(triangulation.IsNull());
        double umax = 0, vmax = 0;
        for (int node = 1; node <= triangulation->NbNodes(); ++node) {
            const gp_Pnt2d uv = triangulation->UVNode(node);
            // A division by a zero span would show here as infinity or NaN.
            ASSERT_TRUE(std::isfinite(uv.X()) && std::isfinite(uv.Y()));
            umax = std::max(umax, uv.X());
            vmax = std::max(vmax, uv.Y());
        }
        // The pair {2, 3} given to AddShapeToDocument is the upper end of u and v on each face,
        // whatever its size: the 10 x 5 top and the 5 x 1 side both reach 2 and 3.
        EXPECT_NEAR(umax, 2, 1e-9);
        EXPECT_NEAR(vmax, 3, 1e-9);
    }
    // The application is one object for the whole process and keeps its documents open until they
    // are closed.
    XCAFApp_Application::GetApplication()->Close(document);

    // A face of zero v span: the edge's own parameter range is one point.
    opencascade::handle<TDocStd_Document> strip;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", strip);
    const gp_Circ circle(gp_Ax2(gp::Origin(), gp::DZ()), 5);
    const TopoDS_Face disc =
        BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire()).Face();
    EXPECT_NO_THROW(AddShapeToDocument(disc, "tShape-0", {}, Quantity_ColorRGBA(), strip, {1, 1}));
    XCAFApp_Application::GetApplication()->Close(strip);
}

TEST(GlbDocumentTest, ASceneBecomesAGlbWithNamedMeshesAndAnEmbeddedTexture)
{
    wxInitializer initializer;
    // wxImage takes ownership of the handler and deletes it when wx is cleaned up.
    wxImage::AddHandler(new wxPNGHandler);
    ShapeScene scene;
    scene.AddPlain(Solids::Box(0, 0, -2, 10, 5, 2), {0.6, 255, 0, 0, 255});
    scene.AddPlain(Solids::Box(20, 0, -2, 10, 5, 2), {0.6, 0, 255, 0, 0});
    scene.AddTextured(PixMap(Image_Format_RGB, 2, 2, std::vector<unsigned char>(12, 200)),
                      Solids::FaceAtHeight(Solids::Box(0, 0, -2, 10, 5, 2), 0), {0.6, 255, 255, 255, 255});
    // Narrower than a pixel: no texture, the face still in the document.
    scene.AddTextured(new Image_AlienPixMap(), Solids::FaceAtHeight(Solids::Box(0, 0, -2, 10, 5, 2), -2),
                      {0.6, 255, 255, 255, 255});

    const std::shared_ptr<std::istream> stream = WriteSceneToGlb(scene, true);
    ASSERT_TRUE(stream);
    const TestSupport::GlbContainer glb = TestSupport::ReadGlbContainer(ReadAll(*stream));
    ASSERT_EQ(glb.problem, "");
    const rapidjson::Document& json = glb.json;
    ASSERT_TRUE(json.HasMember("meshes"));
    std::set<std::string> names;
    // Nodes need not have a name, and the set makes their order irrelevant.
    for (const auto& node : json["nodes"].GetArray())
        if (node.HasMember("name"))
            names.insert(node["name"].GetString());
    // Two plain and two textured shapes were added, and each must appear under its own number, the
    // one with the empty pixmap included.
    EXPECT_EQ(names, (std::set<std::string>{"tShape-0", "tShape-1", "tShape-2", "tShape-3"}));
    EXPECT_EQ(json["images"].Size(), 1u);
    // An image with a bufferView has its bytes in the GLB's own binary chunk instead of behind a
    // URI.
    EXPECT_TRUE(json["images"][0].HasMember("bufferView"));
    const auto& extras = json["asset"]["extras"];
    EXPECT_STREQ(extras["Author"].GetString(), "Halvorn AG");
    EXPECT_TRUE(extras.HasMember("Created"));

    // The file system is gone: a second document is written alike.
    EXPECT_TRUE(WriteSceneToGlb(scene, false));
}
