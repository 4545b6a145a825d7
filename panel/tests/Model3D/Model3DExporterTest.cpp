// The export of the 3D model as STEP and GLB: what is written, read back,
// and what each failure answers.
#include "Model3D/Model3DExporter.h"
#include "Panel/Platte.h"
#include "TestSettings.h"

#include "BuildRecorder.h"
#include "GlbContainer.h"
#include "PanelObjects.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include <BRepBndLib.hxx>
#include <STEPControl_Reader.hxx>

#include <rapidjson/document.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

using namespace Halvorn::PWCore;
using namespace PanelObjects;
using BuildRecorder::Mint;
using ExportAnswer = Model3DExporter::ExportAnswer;

namespace {

// 100 x 50 x 2 mm with a 5 mm through hole and a 20 x 10 mm pocket (corner
// radius 2 mm, 1 mm deep).
const double PanelVolume = 10000 - M_PI * 6.25 * 2 - (200 - (4 - M_PI) * 4);

// Exports small panels and reads the results back: a STEP file as a solid whose volume is
// compared, a GLB file as a container whose mesh extents and textures are examined, and failures
// by their code and message. The fixture gives each test its own folder, and Export runs a builder
// whose outcome arrives through the future of an ExportAnswer. For the print test, TexturedFaces
// works out where panel points lie in each texture, so that colours can be asked for by position.
// The last two tests use ExportAnswer and Model3DExporter directly.
class Model3DExporterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Added for each test, because wx deletes its image handlers when the last wxInitializer
        // goes.
        wxImage::AddHandler(new wxPNGHandler);
        // CreateTempFileName claims the name by creating an empty file, which has to go before a
        // folder can take that name.
        folder_ = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/pw-export-");
        wxRemoveFile(folder_);
        wxMkdir(folder_);
    }
    // Runs before the members are destroyed, so wx is still initialised while the folder is
    // removed with everything in it.
    void TearDown() override { wxFileName::Rmdir(folder_, wxPATH_RMDIR_RECURSIVE); }

    wxString Path(const wxString& name) const { return folder_ + "/" + name; }

    // The export of the panel's elements through a one-shot builder.
    static ExportResult Export(const wxString& fileName, std::uint8_t format,
                               std::function<void(Model3dBuilder&)> prepare = {})
    {
        // One object serves the builder in two roles, as receiver of the result and of errors, so
        // either outcome ends up in the same future.
        auto answer = std::make_shared<ExportAnswer>(fileName, format, true);
        std::future<ExportResult> future = answer->GetFuture();
        {
            // The prepare hook runs between the builder's construction and Mint, so a check it
            // installs is in place before the first element is cut.
            Model3dBuilder builder(PanelTest::TestSettings(), answer, answer, false);
            if (prepare)
                prepare(builder);
            Mint(builder, Outline(100, 50, 2000),
                 {Hole({20, 25}, 2.5), Pocket({60, 25}, 20, 10, 2, 1000), Print(10, 10, 30, 20, 0xFFFF0000u)});
            // The wait stands inside the block so that the builder stays alive until the outcome
            // is there.
            EXPECT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        }
        return future.get();
    }

    // The content is either a text or a set of numbers. A set shows as "<hints>", so a comparison
    // with an expected text fails readably instead of throwing from std::get.
    static wxString Message(const ExportResult& result)
    {
        return std::holds_alternative<wxString>(result.content) ? std::get<wxString>(result.content) : "<hints>";
    }

    // Declared before the folder's name so that wx is set up first and shut down last.
    wxInitializer initializer_;
    wxString folder_;
};

} // namespace

TEST_F(Model3DExporterTest, AStepFileReadsBackAsThePanelSolid)
{
    const ExportResult result = Export(Path("panel.stp"), ExportFormat::Step);
    EXPECT_EQ(result.code, 7);
    // Stops the test here if the content is a text, since std::get on the next line would throw. A
    // written STEP file carries a set, a written GLB file an empty text.
    ASSERT_TRUE(std::holds_alternative<std::set<std::int32_t>>(result.content));
    EXPECT_TRUE(std::get<std::set<std::int32_t>>(result.content).empty());

    STEPControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(Path("panel.stp").utf8_str().data()), IFSelect_RetDone);
    // OneShape has something to give only after the roots have been transferred.
    reader.TransferRoots();
    const TopoDS_Shape shape = reader.OneShape();
    EXPECT_EQ(Solids::Count(shape, TopAbs_SOLID), 1);
    // The allowance of 0.1 % is about 9.8 mm³, well below the 39.3 of the hole and the 196.6 of
    // the pocket, so a missing cut shows. The print takes nothing from the volume.
    EXPECT_NEAR(Solids::Volume(shape), PanelVolume, PanelVolume * 0.001);
    EXPECT_NEAR(PanelVolume, 9764.16, 0.01);
}

TEST_F(Model3DExporterTest, BothFormatsGetThePermissionsOfAnyNewFile)
{
    // As every other export: what the umask leaves of read and write for
    // all.
    const mode_t mask = umask(027);
    // The reference for both formats; the unnamed stream closes the file at the end of the
    // statement.
    std::ofstream(Path("plain.txt").utf8_str().data()) << "x";
    for (const auto& [name, format] : {std::pair{"mode.stp", ExportFormat::Step}, {"mode.glb", ExportFormat::Glb}}) {
        ASSERT_EQ(Export(Path(name), format).code, 7) << name;
        EXPECT_EQ(std::filesystem::status(Path(name).utf8_str().data()).permissions(),
                  std::filesystem::status(Path("plain.txt").utf8_str().data()).permissions())
            << name;
    }
    // The mask belongs to the whole process and would otherwise affect later tests.
    umask(mask);
}

TEST_F(Model3DExporterTest, AGlbFileHoldsTheMeshesOfThePanel)
{
    const ExportResult result = Export(Path("panel.glb"), ExportFormat::Glb);
    EXPECT_EQ(result.code, 7);
    EXPECT_EQ(Message(result), "");

    const TestSupport::GlbContainer glb = TestSupport::ReadGlbFile(Path("panel.glb").utf8_str().data());
    ASSERT_EQ(glb.problem, "");
    const rapidjson::Document& json = glb.json;

    // The extent of every mesh moved by its node's translation (the placed
    // elements' faces keep their placement as a location).
    double low[3] = {1e9, 1e9, 1e9}, high[3] = {-1e9, -1e9, -1e9};
    for (const auto& node : json["nodes"].GetArray()) {
        if (!node.HasMember("mesh"))
            continue;
        double offset[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (node.HasMember("translation"))
                offset[i] = node["translation"][i].GetDouble();
            // A glTF matrix is stored column by column, so elements 12, 13 and 14 are its
            // translation. Rotation and scale are not applied here.
            if (node.HasMember("matrix"))
                offset[i] = node["matrix"][12 + i].GetDouble();
        }
        const auto& mesh = json["meshes"][node["mesh"].GetUint()];
        for (const auto& primitive : mesh["primitives"].GetArray()) {
            // glTF requires min and max on POSITION accessors, so the extent is known without
            // reading a vertex.
            const auto& accessor = json["accessors"][primitive["attributes"]["POSITION"].GetUint()];
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], accessor["min"][i].GetDouble() + offset[i]);
                high[i] = std::max(high[i], accessor["max"][i].GetDouble() + offset[i]);
            }
        }
    }
    // The panel starts at the origin, with its front at z = 0 and its back 2 mm below.
    const double expectedLow[3] = {0, 0, -2}, expectedHigh[3] = {100, 50, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low[i], expectedLow[i], 0.5) << i;
        EXPECT_NEAR(high[i], expectedHigh[i], 0.5) << i;
    }
    EXPECT_GE(json["images"].Size(), 1u);
}

namespace {

// A textured face of a GLB file: its texture and the affine map from panel
// millimetres to the texture's pixels that its vertices' texture
// coordinates give (glTF: u to the right, v downwards from the top row).
struct TexturedFace {
    wxImage texture;
    double z = 0;
    // Row 0 gives the pixel's column and row 1 its line, each as a x + b y + c with x and y in
    // panel millimetres.
    double map[2][3] = {};

    // The pixel the face shows at the panel point.
    wxColour At(double x, double y) const
    {
        // floor sends -0.3 to -1, which the check below rejects; a plain cast would make it pixel
        // 0 and count a point outside the texture as inside.
        const int px = static_cast<int>(std::floor(map[0][0] * x + map[0][1] * y + map[0][2]));
        const int py = static_cast<int>(std::floor(map[1][0] * x + map[1][1] * y + map[1][2]));
        // A point off the texture gives an invalid colour, which equals none of the colours the
        // tests look for.
        if (px < 0 || py < 0 || px >= texture.GetWidth() || py >= texture.GetHeight())
            return wxColour();
        return wxColour(texture.GetRed(px, py), texture.GetGreen(px, py), texture.GetBlue(px, py));
    }
};

// The floats of an accessor, its components one after the other.
std::vector<float> AccessorFloats(const TestSupport::GlbContainer& glb, unsigned index)
{
    const auto& accessor = glb.json["accessors"][index];
    const auto& view = glb.json["bufferViews"][accessor["bufferView"].GetUint()];
    // Whatever is not VEC3 is read as two components, which suits the two uses here, POSITION and
    // TEXCOORD_0.
    const unsigned components = std::string(accessor["type"].GetString()) == "VEC3" ? 3 : 2;
    // Both offsets are optional in glTF, count as 0 when absent, and add up.
    const std::size_t offset = (view.HasMember("byteOffset") ? view["byteOffset"].GetUint() : 0) +
                               (accessor.HasMember("byteOffset") ? accessor["byteOffset"].GetUint() : 0);
    // Without a stride the elements lie close together: 12 bytes for three floats, 8 for two.
    const std::size_t stride = view.HasMember("byteStride") ? view["byteStride"].GetUint() : components * 4;
    std::vector<float> values;
    for (unsigned i = 0; i < accessor["count"].GetUint(); ++i)
        for (unsigned k = 0; k < components; ++k) {
            float value = 0;
            // Copied byte by byte because the position in the buffer need not be aligned for a
            // float.
            std::memcpy(&value, glb.binary.data() + offset + i * stride + k * 4, 4);
            values.push_back(value);
        }
    return values;
}

// Every textured primitive of the file as a face, its vertices moved by
// their node's translation, the map fitted to them by least squares.
std::vector<TexturedFace> TexturedFaces(const TestSupport::GlbContainer& glb)
{
    std::vector<TexturedFace> faces;
    const auto& json = glb.json;
    for (const auto& node : json["nodes"].GetArray()) {
        if (!node.HasMember("mesh"))
            continue;
        double offset[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (node.HasMember("translation"))
                offset[i] = node["translation"][i].GetDouble();
            if (node.HasMember("matrix"))
                offset[i] = node["matrix"][12 + i].GetDouble();
        }
        const auto& mesh = json["meshes"][node["mesh"].GetUint()];
        for (const auto& primitive : mesh["primitives"].GetArray()) {
            // Primitives without a material, texture coordinates or a base colour texture are
            // passed over, so the result holds textured ones only.
            if (!primitive.HasMember("material") || !primitive["attributes"].HasMember("TEXCOORD_0"))
                continue;
            const auto& pbr = json["materials"][primitive["material"].GetUint()]["pbrMetallicRoughness"];
            if (!pbr.HasMember("baseColorTexture"))
                continue;
            // The way to the pixels goes from the material's texture index to the texture, from
            // its source to the image, and from there to the buffer view with the PNG bytes.
            const unsigned source = json["textures"][pbr["baseColorTexture"]["index"].GetUint()]["source"].GetUint();
            const auto& view = json["bufferViews"][json["images"][source]["bufferView"].GetUint()];
            // The stream reads straight from the container's bytes and keeps no copy, so the
            // container must outlive the loading.
            wxMemoryInputStream png(glb.binary.data() +
                                        (view.HasMember("byteOffset") ? view["byteOffset"].GetUint() : 0),
                                    view["byteLength"].GetUint());
            TexturedFace face;
            EXPECT_TRUE(face.texture.LoadFile(png, wxBITMAP_TYPE_PNG));
            const std::vector<float> xyz = AccessorFloats(glb, primitive["attributes"]["POSITION"].GetUint());
            const std::vector<float> uv = AccessorFloats(glb, primitive["attributes"]["TEXCOORD_0"].GetUint());
            // Normal equations of p = a x + b y + c for the pixel's x and y.
            double m[3][3] = {}, r[2][3] = {};
            // Two floats per vertex in uv, three in xyz.
            const std::size_t count = uv.size() / 2;
            for (std::size_t i = 0; i < count; ++i) {
                const double row[3] = {xyz[3 * i] + offset[0], xyz[3 * i + 1] + offset[1], 1.0};
                // Texture coordinates run from 0 to 1 across the image, so the size turns them
                // into pixels: u = 0.5 on a texture 400 wide is column 200.
                const double target[2] = {uv[2 * i] * face.texture.GetWidth(),
                                          uv[2 * i + 1] * face.texture.GetHeight()};
                for (int a = 0; a < 3; ++a) {
                    for (int b = 0; b < 3; ++b)
                        m[a][b] += row[a] * row[b];
                    for (int k = 0; k < 2; ++k)
                        r[k][a] += row[a] * target[k];
                }
                // The last vertex decides, which is enough for a face that lies level.
                face.z = xyz[3 * i + 2] + offset[2];
            }
            const auto det = [](const double q[3][3]) {
                return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
                       q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
                       q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
            };
            // The vertices must not all lie on one line in x and y, or the determinant is zero and
            // the map undefined.
            const double d = det(m);
            for (int k = 0; k < 2; ++k)
                for (int a = 0; a < 3; ++a) {
                    // Cramer's rule: to get coefficient a, column a of the matrix is replaced by
                    // the right-hand side and the determinant divided by that of the matrix.
                    double q[3][3];
                    for (int i = 0; i < 3; ++i)
                        for (int j = 0; j < 3; ++j)
                            q[i][j] = j == a ? r[k][i] : m[i][j];
                    face.map[k][a] = det(q) / d;
                }
            faces.push_back(std::move(face));
        }
    }
    return faces;
}

// The limits are wide enough to catch red blended with its surroundings, such as (200, 60, 60),
// while white, blue and green stay out.
bool IsMarkerRed(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100;
}

} // namespace

// The textures carry what is engraved and printed where it is made: a
// front print with its reference point inside it shows no red reference
// cross, and a print on the back lies on the back face where it is made, so
// that seen from behind it reads as it is made (not mirrored), and not on
// the front.
TEST_F(Model3DExporterTest, TheGlbTexturesCarryThePrintsWithoutMarkersOnTheirSides)
{
    // Drawn round its own origin and then moved to (39.91, 25.05), so the reference point lies
    // inside the print, which covers x 34.91 to 44.91 and y 22.05 to 28.05.
    MintingObject front = Print(-5, -3, 5, 3, 0xFF0000FFu);
    front.drawInfo.deformation = Halvorn::Placement(Halvorn::DeformationInfo(), {39.91, 25.05});
    // The colour is written as alpha, red, green, blue: C0 is the green of 192 compared below. The
    // print covers x 10 to 30 and y 30 to 45 of the back.
    MintingObject back = Print(10, 30, 30, 45, 0xFF00C000u, 1);
    back.drawInfo.displayFlags.bits = DisplayFlagBits::Engraved;
    auto answer = std::make_shared<ExportAnswer>(Path("marks.glb"), ExportFormat::Glb, true);
    std::future<ExportResult> future = answer->GetFuture();
    {
        Model3dBuilder builder(PanelTest::TestSettings(), answer, answer, false);
        Mint(builder, Outline(100, 50, 2000), {front, back});
        ASSERT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    }
    ASSERT_EQ(future.get().code, 7);

    const TestSupport::GlbContainer glb = TestSupport::ReadGlbFile(Path("marks.glb").utf8_str().data());
    ASSERT_EQ(glb.problem, "");
    const std::vector<TexturedFace> faces = TexturedFaces(glb);
    const TexturedFace* top = nullptr;
    const TexturedFace* bottom = nullptr;
    // A face within 0.01 of z = 0 is the top and any other the bottom; the later one wins if there
    // are several. The pointers stay valid because the vector is not changed any more.
    for (const TexturedFace& face : faces)
        (std::fabs(face.z) < 0.01 ? top : bottom) = &face;
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr) << Path("marks.glb");
    EXPECT_NEAR(bottom->z, -2.0, 0.01);

    for (const TexturedFace* face : {top, bottom}) {
        int red = 0;
        for (int y = 0; y < face->texture.GetHeight(); ++y)
            for (int x = 0; x < face->texture.GetWidth(); ++x)
                red += IsMarkerRed(face->texture, x, y) ? 1 : 0;
        EXPECT_EQ(red, 0) << "red pixels on the face at z " << face->z;
    }
    const wxColour blue(0, 0, 255), green(0, 192, 0);
    // The front print around its reference point, on the front only.
    EXPECT_EQ(top->At(39.91, 25.05), blue);
    // Near the print's corner at (34.91, 22.05), so the colour must fill the rectangle and not
    // just surround the reference point.
    EXPECT_EQ(top->At(36, 23), blue);
    EXPECT_NE(bottom->At(39.91, 25.05), blue);
    // The back print where it is made: not at its mirror images across the
    // panel's middle lines, not on the front.
    EXPECT_EQ(bottom->At(12, 32), green);
    // This point and the one before lie near opposite corners of the print, 2 mm in from its
    // sides.
    EXPECT_EQ(bottom->At(28, 43), green);
    // The mirror images of (12, 32) are (88, 32) and (12, 18). Neither lies inside the print, so
    // green there would mean a flipped texture.
    EXPECT_NE(bottom->At(100 - 12, 32), green);
    EXPECT_NE(bottom->At(12, 50 - 32), green);
    EXPECT_NE(top->At(12, 32), green);
}

TEST_F(Model3DExporterTest, FailedWritesLeaveNoFileAndTheTargetUntouched)
{
    // The folder in this path does not exist, so the file cannot be created.
    const wxString missing = Path("missing/panel.glb");
    const ExportResult glb = Export(missing, ExportFormat::Glb);
    EXPECT_EQ(glb.code, -1);
    EXPECT_EQ(Message(glb), "Konnte Datei '" + missing + "' nicht schreiben");
    EXPECT_FALSE(wxFileExists(missing));

    const wxString folder = Path("a-folder.stp");
    // A folder already holds the target's name. The export must fail, and the folder must stay and
    // stay empty.
    wxMkdir(folder);
    const ExportResult step = Export(folder, ExportFormat::Step);
    EXPECT_EQ(step.code, -1);
    EXPECT_EQ(Message(step), "Konnte Datei '" + folder + "' nicht schreiben");
    EXPECT_TRUE(wxDirExists(folder));
    EXPECT_FALSE(wxDir(folder).HasFiles());
    // No temporary file stays beside the target.
    wxArrayString left;
    // GetAllFiles goes down into subfolders as well, so a temporary file would be found beside the
    // target or inside it.
    wxDir::GetAllFiles(folder_, &left);
    EXPECT_TRUE(left.empty());

    EXPECT_EQ(Message(Export("", ExportFormat::Glb)), "Dateiname ist leer");
}

TEST_F(Model3DExporterTest, AnElementLeftUncutFailsTheExport)
{
    int seen = 0;
    const ExportResult result = Export(Path("panel.stp"), ExportFormat::Step, [&](Model3dBuilder& builder) {
        builder.SetCutCheck([&](const Image&) {
            // The left side counts each call and the right side sees the new count, so calls 1 and
            // 2 throw and later ones pass.
            if (++seen == 1 || seen == 2)
                throw Halvorn::Error("failing cutter");
        });
    });
    EXPECT_EQ(result.code, -1);
    EXPECT_EQ(Message(result), wxString::FromUTF8("Konnte Daten für 3D Export nicht erzeugen"));
    EXPECT_FALSE(wxFileExists(Path("panel.stp")));
}

TEST_F(Model3DExporterTest, OnlyTheFirstAnswerOrErrorCounts)
{
    BuildResult incomplete;
    // 3 is 7 without the bit of value 4, and short of 7 the answer counts as a failure.
    incomplete.flags = 3;
    struct Case {
        const char* name;
        std::function<void(ExportAnswer&)> calls;
        std::optional<wxString> message;
    };
    BuildResult complete;
    complete.flags = 7;
    const Case cases[] = {
        {"incomplete answer", [&](ExportAnswer& a) { a.Answer(incomplete, {}); },
         wxString::FromUTF8("Konnte Daten für 3D Export nicht erzeugen")},
        {"complete answer without shape", [&](ExportAnswer& a) { a.Answer(complete, {}); },
         wxString::FromUTF8("Konnte Daten für 3D Export nicht erzeugen")},
        {"two errors", [](ExportAnswer& a) { a.OnError("first"), a.OnError("second"); }, wxString("first")},
        {"error after disarming", [](ExportAnswer& a) { a.Disarm(), a.OnError("late"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        ExportAnswer answer(Path("x.stp"), ExportFormat::Step, false);
        // Each case needs a fresh answer, since a promise can be fulfilled once and its future
        // taken once.
        std::future<ExportResult> future = answer.GetFuture();
        // With two errors the first message has to stay: setting the same promise again would
        // throw, so the second call must be dropped before that.
        c.calls(answer);
        if (!c.message) {
            // A wait of zero seconds just asks for the state. The answer still exists here, so its
            // unkept promise shows as a timeout and not as a broken promise.
            EXPECT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << c.name;
            continue;
        }
        ASSERT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready) << c.name;
        const ExportResult result = future.get();
        EXPECT_EQ(result.code, -1) << c.name;
        EXPECT_EQ(Message(result), *c.message) << c.name;
    }
}

TEST_F(Model3DExporterTest, APanelWithoutOutlineSettlesAtOnce)
{
    Model3DExporter exporter(std::make_shared<Platte>(PanelTest::TestSettings()), Path("panel.glb"), ExportFormat::Glb,
                             true);
    std::future<ExportResult> future = exporter.Start();
    // The failure is settled by the time Start returns, with no wait for a build.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(Message(future.get()), wxString::FromUTF8("Konnte Daten für 3D Export nicht erzeugen"));
    try {
        // The future was handed out by the first Start, and a promise gives it just once, so this
        // throws.
        exporter.Start();
        ADD_FAILURE() << "a second start";
    } catch (const std::future_error& error) {
        EXPECT_EQ(error.code(), std::future_errc::future_already_retrieved);
    }
    // Releasing answers true once, even after a start that failed, and false from then on.
    EXPECT_TRUE(exporter.ReleaseBuilder());
    EXPECT_FALSE(exporter.ReleaseBuilder());
}
