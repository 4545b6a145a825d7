/*
 * Turns a scene into GLB bytes without touching the disk. Each shape is copied, meshed, given
 * rescaled UVs and put into an XCAF document with its material; textures are first encoded as PNG
 * into a memory file system, from which the glTF writer reads them and into which it writes its
 * result. The memory file system is reachable through OpenCASCADE's default one only while a
 * Registration lives, and that object holds the process-wide mutex for the whole export, so
 * exports run one after another.
 */
#include "Model3D/GlbDocument.h"

#include "Model3D/MemoryFileSystem.h"
#include "Support/Goof.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Message_ProgressRange.hxx>
#include <Poly_Connect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <RWGltf_CafWriter.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TDataStd_Name.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialPBR.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <wx/datetime.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <cmath>

namespace Halvorn::PWCore {

namespace {

// The prefix of every path made here, for the textures as for the GLB, so that the paths lead to
// the memory file system.
const char* const MountPoint = "/hvn-mem-mnt/";

// Registers the file system for its lifetime, the default file system's
// mutex held.
class Registration {
public:
    explicit Registration(const opencascade::handle<MyMemoryFileSystem>& fileSystem)
        : lock_(DefaultFileSystemMutex()), fileSystem_(fileSystem)
    {
        // Registered as preferred, so that it is asked before the file systems already there.
        OSD_FileSystem::AddDefaultProtocol(fileSystem_, true);
    }
    ~Registration() { OSD_FileSystem::RemoveDefaultProtocol(fileSystem_); }
    // A copy would remove the protocol a second time.
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

private:
    // Declared before the file system, so the mutex is taken before the constructor registers
    // anything. The destructor's body runs before the members go, so the protocol is removed while
    // the mutex is still held.
    std::lock_guard<std::mutex> lock_;
    opencascade::handle<MyMemoryFileSystem> fileSystem_;
};

// Maps 0 to 255 onto 0 to 1, for example 51 to 0.2.
float ColourPart(std::uint8_t value)
{
    return static_cast<float>(value / 255.0);
}

// The rescaled parameter: 0 where the face has no span.
double Rescaled(double value, double low, double high, double scale)
{
    // With the range 10 to 20 and scale 2, the value 15 becomes 1. The test also keeps a zero span
    // from dividing.
    const double span = high - low;
    return span > 0 ? (value - low) * scale / span : 0.0;
}

// The PNG of the pixmap's pixels.
std::vector<char> EncodePng(const opencascade::handle<Image_PixMap>& pixmap)
{
    auto [alpha, colour] = PixMapToBytes(pixmap);
    wxImage image;
    // The last argument tells wxImage that the buffers are not its own: without it, wxImage would
    // free memory that belongs to the vectors. The vectors are declared before the image and so
    // outlive it.
    image.Create(static_cast<int>(pixmap->Width()), static_cast<int>(pixmap->Height()), colour.data(),
                 alpha.empty() ? nullptr : alpha.data(), true);
    wxMemoryOutputStream output;
    // Fails unless a PNG handler has been registered with wxImage beforehand.
    if (!image.SaveFile(output, "image/png"))
        throw Halvorn::RuntimeError("The texture could not be encoded as PNG");
    std::vector<char> bytes(output.GetSize());
    output.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Guards the PNG path: a null pixmap or one with a side of zero sends the presentation to its
// material's colour instead.
bool HasPixels(const opencascade::handle<Image_PixMap>& pixmap)
{
    return !pixmap.IsNull() && pixmap->SizeX() > 0 && pixmap->SizeY() > 0;
}

// The colour of the presentation's material, its transparency as alpha.
Quantity_ColorRGBA MaterialColour(const ShapeScene::Presentation& presentation)
{
    const Graphic3d_MaterialAspect material = presentation->Attributes()->ShadingAspect()->Material();
    return Quantity_ColorRGBA(material.Color(), 1.0f - material.Transparency());
}

} // namespace

std::mutex& DefaultFileSystemMutex()
{
    // Made on the first call, which C++ guarantees to be free of races, so it is ready whichever
    // thread comes first.
    static std::mutex mutex;
    return mutex;
}

std::pair<std::vector<unsigned char>, std::vector<unsigned char>> PixMapToBytes(
    const opencascade::handle<Image_PixMap>& pixmap)
{
    std::pair<std::vector<unsigned char>, std::vector<unsigned char>> planes;
    if (pixmap.IsNull())
        return planes;
    const Image_Format format = pixmap->Format();
    // In the BGR formats the first and third bytes change places; green and alpha stay where they
    // are.
    const bool swap = format == Image_Format_BGR || format == Image_Format_BGRA;
    const bool four = format == Image_Format_RGBA || format == Image_Format_BGRA;
    if (format != Image_Format_RGB && format != Image_Format_RGBA && !swap)
        throw Halvorn::Error("Not able to convert given image format to generate texture");
    // Whatever is thrown while filling, a failed allocation included, leaves as the one error
    // below.
    try {
        const std::size_t w = pixmap->Width(), h = pixmap->Height();
        auto& [alpha, colour] = planes;
        colour.resize(w * h * 3);
        if (four)
            alpha.resize(w * h);
        const std::size_t step = four ? 4 : 3;
        for (std::size_t i = 0; i < h; ++i) {
            // Rows are reached through Row because the pixmap may pad them, while the planes are
            // packed without gaps: at width 4, pixel 2 of row 1 is pixel 6, and its colour starts
            // at byte 18.
            const Standard_Byte* row = pixmap->Row(i);
            for (std::size_t x = 0; x < w; ++x) {
                const Standard_Byte* pixel = row + x * step;
                unsigned char* out = &colour[(i * w + x) * 3];
                out[0] = pixel[swap ? 2 : 0];
                out[1] = pixel[1];
                out[2] = pixel[swap ? 0 : 2];
                if (four)
                    alpha[i * w + x] = pixel[3];
            }
        }
    } catch (...) {
        throw Halvorn::RuntimeError("Error when saving content of ImageHandle into vectors");
    }
    return planes;
}

void AddShapeToDocument(const TopoDS_Shape& shape, const TCollection_AsciiString& name,
                        const opencascade::handle<Image_Texture>& texture, const Quantity_ColorRGBA& colour,
                        const opencascade::handle<TDocStd_Document>& document,
                        const Halvorn::Point<double, 0u>& uvScale)
{
    // The geometry is copied but an existing mesh is not, so the meshing and the UV changes below
    // leave the scene's own shape alone.
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, true, false).Shape();
    // The deflection is absolute, not relative to edge size, and the faces are meshed in parallel.
    BRepMesh_IncrementalMesh(copy, 0.5, false, 0.5, true);
    for (TopExp_Explorer explorer(copy, TopAbs_FACE); explorer.More(); explorer.Next()) {
        const TopoDS_Face& face = TopoDS::Face(explorer.Current());
        TopLoc_Location location;
        const opencascade::handle<Poly_Triangulation> triangulation = BRep_Tool::Triangulation(face, location);
        if (triangulation.IsNull() || !triangulation->HasUVNodes())
            continue;
        Poly_Connect connect;
        // Must run before the UVs are rescaled: the normals are worked out from the surface at the
        // nodes' UVs, which are no longer surface parameters afterwards.
        StdPrs_ToolTriangulatedShape::ComputeNormals(face, triangulation, connect);
        double umin = 0, umax = 0, vmin = 0, vmax = 0;
        BRepTools::UVBounds(face, umin, umax, vmin, vmax);
        // Nodes of a triangulation are numbered from 1.
        for (Standard_Integer node = 1; node <= triangulation->NbNodes(); ++node) {
            const gp_Pnt2d uv = triangulation->UVNode(node);
            triangulation->SetUVNode(
                node, gp_Pnt2d(Rescaled(uv.X(), umin, umax, uvScale.x), Rescaled(uv.Y(), vmin, vmax, uvScale.y)));
        }
    }

    const opencascade::handle<XCAFDoc_ShapeTool> shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    // Not added as an assembly, so a compound stays one shape under one label, and the name and
    // material set below cover all of it.
    const TDF_Label label = shapes->AddShape(copy, false, true);
    TDataStd_Name::Set(label, TCollection_ExtendedString(name.ToCString(), true));

    XCAFDoc_VisMaterialPBR pbr;
    // glTF multiplies the texture by the base colour, so white leaves the texture's colours as
    // they are. The colour argument counts only without a texture.
    if (!texture.IsNull()) {
        pbr.BaseColorTexture = texture;
        pbr.BaseColor = Quantity_ColorRGBA(Quantity_Color(1, 1, 1, Quantity_TOC_RGB), 1.0f);
    } else {
        pbr.BaseColor = colour;
    }
    opencascade::handle<XCAFDoc_VisMaterial> material = new XCAFDoc_VisMaterial();
    material->SetPbrMaterial(pbr);
    const opencascade::handle<XCAFDoc_VisMaterialTool> materials =
        XCAFDoc_DocumentTool::VisMaterialTool(document->Main());
    const TDF_Label materialLabel = materials->AddMaterial(material, name + "_texture");
    materials->SetShapeMaterial(label, materialLabel);
}

std::shared_ptr<std::istream> WriteSceneToGlb(const ShapeScene& scene, bool withDate)
{
    const TCollection_AsciiString mountPoint(MountPoint);
    const opencascade::handle<MyMemoryFileSystem> fileSystem = new MyMemoryFileSystem(mountPoint);
    // The mutex is not recursive, so a caller that already holds DefaultFileSystemMutex would
    // deadlock here.
    const Registration registration(fileSystem);

    opencascade::handle<TDocStd_Document> document;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", document);
    // Runs on through both loops, which keeps the shape names unique. The PNG path uses the number
    // before it is raised, so png-3 belongs to tShape-3.
    int n = 0;
    const auto nameOf = [](int number) { return TCollection_AsciiString("tShape-") + number; };

    for (const auto& [look, shapes] : scene.shapesByLook) {
        // The opacity comes down to alpha / 255: an alpha of 51 gives 1 - 204 / 255 = 0.2.
        const Quantity_ColorRGBA colour(
            Quantity_Color(ColourPart(look.red), ColourPart(look.green), ColourPart(look.blue), Quantity_TOC_RGB),
            static_cast<float>(1.0 - (255 - look.alpha) / 255.0));
        for (const TopoDS_Shape& shape : shapes)
            AddShapeToDocument(shape, nameOf(n++), {}, colour, document, {1, 1});
    }
    for (const ShapeScene::Presentation& presentation : scene.presentations) {
        const opencascade::handle<Image_PixMap>& pixmap = presentation->TexturePixMap();
        if (!HasPixels(pixmap)) {
            AddShapeToDocument(presentation->Shape(), nameOf(n++), {}, MaterialColour(presentation), document, {1, 1});
            continue;
        }
        const std::vector<char> png = EncodePng(pixmap);
        const TCollection_AsciiString url = mountPoint + "memdata/png-" + n + ".png";
        // The PNG has to be in place before the writer runs, as the texture made below carries
        // only its path.
        fileSystem->OpenOStream(url, std::ios_base::out | std::ios_base::binary)
            ->write(png.data(), static_cast<std::streamsize>(png.size()));
        const opencascade::handle<Image_Texture> texture = new Image_Texture(url);
        Halvorn::Point<double, 0u> uvScale(1, 1);
        // Repeats of 2 and 3 stretch the UVs to 0 to 2 and 0 to 3, so the image shows twice along
        // U and three times along V. Unless both are positive, the image spans the face once.
        if (presentation->URepeat() > 0 && presentation->VRepeat() > 0)
            uvScale = {presentation->URepeat(), presentation->VRepeat()};
        AddShapeToDocument(presentation->Shape(), nameOf(n++), texture,
                           Quantity_ColorRGBA(Quantity_Color(1, 1, 1, Quantity_TOC_RGB), 1.0f), document, uvScale);
    }

    const TCollection_AsciiString glbUrl = mountPoint + "memdata/scene.glb";
    RWGltf_CafWriter writer(glbUrl, true);
    // Puts the images inside the GLB rather than in files beside it, which would stay behind in
    // the memory file system.
    writer.SetToEmbedTexturesInGlb(true);
    TColStd_IndexedDataMapOfStringString fileInfo;
    fileInfo.Add("Author", "Halvorn AG");
    if (withDate)
        fileInfo.Add("Created", TCollection_AsciiString(wxDateTime::Now().Format("%c").ToAscii('_').data()));
    writer.Perform(document, fileInfo, Message_ProgressRange());
    std::shared_ptr<std::istream> result =
        fileSystem->OpenIStream(glbUrl, std::ios_base::in | std::ios_base::binary, 0);
    // The application keeps a document open until it is closed, so dropping the handle alone would
    // not release it.
    XCAFApp_Application::GetApplication()->Close(document);
    return result;
}

} // namespace Halvorn::PWCore
