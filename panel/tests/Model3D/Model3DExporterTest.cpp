// The export of the 3D model as STEP and GLB: what is written, read back,
// and what each failure answers.
#include "Model3D/Model3DExporter.h"
#include "Panel/Platte.h"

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
#include <fstream>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

using namespace Halvorn::PWCore;
using namespace PanelObjects;
using BuildRecorder::Mint;
using ExportAnswer = Model3DExporter::ExportAnswer;

namespace {

// 100 x 50 x 2 mm with a 5 mm through hole and a 20 x 10 mm pocket (corner
// radius 2 mm, 1 mm deep).
const double PanelVolume = 10000 - M_PI * 6.25 * 2 - (200 - (4 - M_PI) * 4);

class Model3DExporterTest : public testing::Test {
protected:
    void SetUp() override
    {
        wxImage::AddHandler(new wxPNGHandler);
        folder_ = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/pw-export-");
        wxRemoveFile(folder_);
        wxMkdir(folder_);
    }
    void TearDown() override { wxFileName::Rmdir(folder_, wxPATH_RMDIR_RECURSIVE); }

    wxString Path(const wxString& name) const { return folder_ + "/" + name; }

    // The export of the panel's elements through a one-shot builder.
    static ExportResult Export(const wxString& fileName, std::uint8_t format,
                               std::function<void(Model3dBuilder&)> prepare = {})
    {
        auto answer = std::make_shared<ExportAnswer>(fileName, format, true);
        std::future<ExportResult> future = answer->GetFuture();
        {
            Model3dBuilder builder(answer, answer, false);
            if (prepare)
                prepare(builder);
            Mint(builder, Outline(100, 50, 2000),
                 {Hole({20, 25}, 2.5), Pocket({60, 25}, 20, 10, 2, 1000), Print(10, 10, 30, 20, 0xFFFF0000u)});
            EXPECT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        }
        return future.get();
    }

    static wxString Message(const ExportResult& result)
    {
        return std::holds_alternative<wxString>(result.content) ? std::get<wxString>(result.content) : "<hints>";
    }

    wxInitializer initializer_;
    wxString folder_;
};

} // namespace

TEST_F(Model3DExporterTest, AStepFileReadsBackAsThePanelSolid)
{
    const ExportResult result = Export(Path("panel.stp"), ExportFormat::Step);
    EXPECT_EQ(result.code, 7);
    ASSERT_TRUE(std::holds_alternative<std::set<std::int32_t>>(result.content));
    EXPECT_TRUE(std::get<std::set<std::int32_t>>(result.content).empty());

    STEPControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(Path("panel.stp").utf8_str().data()), IFSelect_RetDone);
    reader.TransferRoots();
    const TopoDS_Shape shape = reader.OneShape();
    EXPECT_EQ(Solids::Count(shape, TopAbs_SOLID), 1);
    EXPECT_NEAR(Solids::Volume(shape), PanelVolume, PanelVolume * 0.001);
    EXPECT_NEAR(PanelVolume, 9764.16, 0.01);
}

TEST_F(Model3DExporterTest, BothFormatsGetThePermissionsOfAnyNewFile)
{
    // As every other export: what the umask leaves of read and write for
    // all.
    const mode_t mask = umask(027);
    std::ofstream(Path("plain.txt").utf8_str().data()) << "x";
    for (const auto& [name, format] : {std::pair{"mode.stp", ExportFormat::Step}, {"mode.glb", ExportFormat::Glb}}) {
        ASSERT_EQ(Export(Path(name), format).code, 7) << name;
        EXPECT_EQ(std::filesystem::status(Path(name).utf8_str().data()).permissions(),
                  std::filesystem::status(Path("plain.txt").utf8_str().data()).permissions())
            << name;
    }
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
            if (node.HasMember("matrix"))
                offset[i] = node["matrix"][12 + i].GetDouble();
        }
        const auto& mesh = json["meshes"][node["mesh"].GetUint()];
        for (const auto& primitive : mesh["primitives"].GetArray()) {
            const auto& accessor = json["accessors"][primitive["attributes"]["POSITION"].GetUint()];
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], accessor["min"][i].GetDouble() + offset[i]);
                high[i] = std::max(high[i], accessor["max"][i].GetDouble() + offset[i]);
            }
        }
    }
    const double expectedLow[3] = {0, 0, -2}, expectedHigh[3] = {100, 50, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low[i], expectedLow[i], 0.5) << i;
        EXPECT_NEAR(high[i], expectedHigh[i], 0.5) << i;
    }
    EXPECT_GE(json["images"].Size(), 1u);
}

TEST_F(Model3DExporterTest, FailedWritesLeaveNoFileAndTheTargetUntouched)
{
    const wxString missing = Path("missing/panel.glb");
    const ExportResult glb = Export(missing, ExportFormat::Glb);
    EXPECT_EQ(glb.code, -1);
    EXPECT_EQ(Message(glb), "Konnte Datei '" + missing + "' nicht schreiben");
    EXPECT_FALSE(wxFileExists(missing));

    const wxString folder = Path("a-folder.stp");
    wxMkdir(folder);
    const ExportResult step = Export(folder, ExportFormat::Step);
    EXPECT_EQ(step.code, -1);
    EXPECT_EQ(Message(step), "Konnte Datei '" + folder + "' nicht schreiben");
    EXPECT_TRUE(wxDirExists(folder));
    EXPECT_FALSE(wxDir(folder).HasFiles());
    // No temporary file stays beside the target.
    wxArrayString left;
    wxDir::GetAllFiles(folder_, &left);
    EXPECT_TRUE(left.empty());

    EXPECT_EQ(Message(Export("", ExportFormat::Glb)), "Dateiname ist leer");
}

TEST_F(Model3DExporterTest, AnElementLeftUncutFailsTheExport)
{
    int seen = 0;
    const ExportResult result = Export(Path("panel.stp"), ExportFormat::Step, [&](Model3dBuilder& builder) {
        builder.SetCutCheck([&](const Image&) {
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
        std::future<ExportResult> future = answer.GetFuture();
        c.calls(answer);
        if (!c.message) {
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
    Model3DExporter exporter(std::make_shared<Platte>(), Path("panel.glb"), ExportFormat::Glb, true);
    std::future<ExportResult> future = exporter.Start();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(Message(future.get()), wxString::FromUTF8("Konnte Daten für 3D Export nicht erzeugen"));
    try {
        exporter.Start();
        ADD_FAILURE() << "a second start";
    } catch (const std::future_error& error) {
        EXPECT_EQ(error.code(), std::future_errc::future_already_retrieved);
    }
    EXPECT_TRUE(exporter.ReleaseBuilder());
    EXPECT_FALSE(exporter.ReleaseBuilder());
}
