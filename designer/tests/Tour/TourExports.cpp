// The road's fifth step: the panel exported through the program's export
// command as a drawing (PDF, SVG, DXF) and as a model (STEP, GLB), each
// file chosen in the export dialog with its type, and each read back by a
// reader that is not the program's own.
#include "Tour.h"

#include "OutsideReaders.h"
#include "PanelMeasures.h"
#include "TourCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"
#include "View3D/ExportDialogList.h"
#include "View3D/StepExports.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Printing/PdfExportDlg.h"

#include "Panel/Platte.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/filedlg.h>

namespace {

using namespace std::chrono_literals;

const wxString ReferencePointQuestion = "Sollen die Bezugspunkte mit exportiert werden?";

// One export through the menu: the export dialog answered with the path
// and the type's filter (pictured for the first export), the reference-point
// question answered No, the PDF options confirmed with their OK button (and
// pictured), a 3D export's progress window pictured and waited for. The
// questions asked, in order.
std::vector<wxString> ExportThroughTheMenu(Tour::Road& road, int kind, const std::filesystem::path& path)
{
    std::filesystem::remove(path);
    int fileDialogs = 0;
    Tour::DialogSteps steps([&](wxDialog& dialog) {
        if (dynamic_cast<wxFileDialog*>(&dialog) != nullptr) {
            ++fileDialogs;
            EXPECT_TRUE(Tour::AnswerFileDialog(dialog, path, kind,
                                               [&] {
                                                   if (kind == hvnCanvasPlatte::ExportPdf)
                                                       Tour::Picture(road, 5, "export-file-dialog",
                                                                     static_cast<wxWindow*>(&dialog));
                                               }))
                << "the export dialog did not take " << path;
            return;
        }
        auto* options = dynamic_cast<PdfExportDlg*>(&dialog);
        ASSERT_NE(options, nullptr) << "an unexpected dialog: " << dialog.GetTitle().utf8_string();
        EXPECT_FALSE(options->GetRasterise());
        Tour::Picture(road, 5, "export-pdf-options", static_cast<wxWindow*>(options));
        Tour::PressButton(*options, PdfExportDlg::OkId);
    });
    steps.boxAnswer = wxID_NO;
    Tour::MenuCommand(*road.frame, Cmd::Export);
    EXPECT_EQ(fileDialogs, 1) << "the export command asks for its file";
    if (kind == hvnCanvasPlatte::ExportStep || kind == hvnCanvasPlatte::ExportGlb) {
        ExportDialogList& exports = road.frame->ExportDialogs();
        EXPECT_EQ(exports.Size(), 1u) << "the 3D export shows its progress";
        if (!exports.Empty()) {
            const bool step = kind == hvnCanvasPlatte::ExportStep;
            Tour::Picture(road, 5, step ? "export-step-progress" : "export-glb-progress",
                          static_cast<wxWindow*>(exports.Oldest()));
        }
        EXPECT_TRUE(Tour::WaitFor([&exports] { return exports.Empty(); }, 120s)) << "the 3D export never ended";
    }
    EXPECT_TRUE(std::filesystem::exists(path)) << path << " was not written";
    return steps.boxes;
}

bool Near(double a, double b)
{
    return std::abs(a - b) < 0.0005;
}

void CheckPdf(Tour::Road& road, const std::filesystem::path& pdf, const Tour::PanelMeasures& measures)
{
    const Tour::PdfReading reading = Tour::ReadPdf(pdf, road.pictures / "05-export-pdf-page.png");
    EXPECT_EQ(reading.check.status, 0) << "qpdf --check: " << reading.check.output;
    ASSERT_EQ(reading.render.status, 0) << "pdftoppm: " << reading.render.output;
    EXPECT_GT(reading.inkShare, 0.05) << "the rendered page is blank";
    EXPECT_LT(reading.inkShare, 0.99) << "the rendered page is all ink";
    // The page is the panel's at 50 dpi.
    EXPECT_NEAR(reading.pageWidth, measures.width / 25.4 * 50, 2);
    EXPECT_NEAR(reading.pageHeight, measures.height / 25.4 * 50, 2);
}

void CheckSvg(const std::filesystem::path& svg, const Tour::PanelMeasures& measures)
{
    const Tour::SvgReading reading = Tour::ReadSvg(svg);
    ASSERT_EQ(reading.check.status, 0) << "xmllint: " << reading.check.output;
    EXPECT_EQ(reading.widthUnit, "mm");
    EXPECT_EQ(reading.heightUnit, "mm");
    EXPECT_NEAR(reading.width, measures.width, 0.001);
    EXPECT_NEAR(reading.height, measures.height, 0.001);
    EXPECT_GE(reading.paths, measures.elements + 1) << "a path for the outline and each element at least";
    // Each element is drawn as a group at its position.
    for (const auto& [x, y] : measures.positions)
        EXPECT_TRUE(std::any_of(reading.shifts.begin(), reading.shifts.end(),
                                [&](const auto& shift) { return Near(shift.first, x) && Near(shift.second, y); }))
            << "no group of the SVG at (" << x << ", " << y << ") mm";
}

void CheckDxf(const std::filesystem::path& dxf, const Tour::PanelMeasures& measures)
{
    const Tour::DxfReading reading = Tour::ReadDxf(dxf);
    ASSERT_EQ(reading.run.status, 0) << "ezdxf: " << reading.run.output;
    const std::vector<Tour::DxfEntity> written = Tour::ListDxfEntities(dxf);
    ASSERT_FALSE(written.empty()) << "the DXF has no entities";
    EXPECT_EQ(reading.entities, written) << "ezdxf does not find every entity with its layer";
    const std::set<std::string> layers(reading.layers.begin(), reading.layers.end());
    for (const Tour::DxfEntity& entity : reading.entities)
        EXPECT_EQ(layers.count(entity.layer), 1u) << entity.type << " on the unlisted layer " << entity.layer;
    const auto count = [&](const std::string& type, const std::string& layerStart, double radius = -1) {
        return std::count_if(reading.entities.begin(), reading.entities.end(), [&](const Tour::DxfEntity& entity) {
            return entity.type == type && entity.layer.rfind(layerStart, 0) == 0 &&
                   (radius < 0 || Near(entity.radius, radius));
        });
    };
    // The outline as one closed polyline, each round hole as a circle of its
    // radius, each rectangular cut-out and pocket with four corner arcs, the
    // engravings on their own layer; all milled contours on contour layers.
    EXPECT_GE(count("LWPOLYLINE", "contour"), 1) << "no outline";
    std::multiset<double> radii;
    for (const std::int32_t diameter : measures.holeDiameters)
        radii.insert(diameter / 2000.0);
    for (const double radius : radii)
        EXPECT_EQ(count("CIRCLE", "contour", radius), static_cast<long>(radii.count(radius)))
            << "circles of " << radius << " mm";
    for (const double radius : std::set<double>(measures.cornerRadii.begin(), measures.cornerRadii.end()))
        if (radius > 0) {
            EXPECT_EQ(count("ARC", "contour", radius),
                      4 * std::count(measures.cornerRadii.begin(), measures.cornerRadii.end(), radius))
                << "corner arcs of " << radius << " mm";
        }
    if (measures.engravings > 0) {
        EXPECT_GE(count("LWPOLYLINE", "engraving") + count("LINE", "engraving"), measures.engravings)
            << "the engravings";
    }
}

void CheckStep(const std::filesystem::path& step, const Tour::PanelMeasures& measures)
{
    const Tour::StepReading reading = Tour::ReadStep(step);
    ASSERT_TRUE(reading.read) << reading.problem;
    EXPECT_EQ(reading.solids, 1);
    EXPECT_NEAR(reading.size[0], measures.width, 0.01);
    EXPECT_NEAR(reading.size[1], measures.height, 0.01);
    EXPECT_NEAR(reading.size[2], measures.thickness, 0.01);
    EXPECT_NEAR(reading.volume, measures.volume, measures.volumeTolerance)
        << "the solid's volume against the panel's " << measures.width << " x " << measures.height << " x "
        << measures.thickness << " mm less its holes, cut-outs and pockets";
}

void CheckGlb(const std::filesystem::path& glb, const Tour::PanelMeasures& measures)
{
    const Tour::GlbReading reading = Tour::ReadGlb(glb);
    ASSERT_EQ(reading.problem, "");
    EXPECT_GE(reading.meshes, 1);
    // The program writes the model in millimetres, with z up.
    const double size[3] = {measures.width, measures.height, measures.thickness};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(reading.max[i] - reading.min[i], size[i], 0.001) << "axis " << i;
}

} // namespace

void Tour::ExportAndReadBack(Road& road)
{
    ASSERT_NE(road.canvas, nullptr) << "no panel to export";
    // The panel's page in front, as a click on its tab brings it.
    ASSERT_TRUE(ShowPage(*road.frame, *road.canvas)) << "the panel has no page";
    const PanelMeasures measures = MeasurePanel(*road.canvas->GetPanel());

    const std::filesystem::path pdf = road.files / "front.pdf";
    EXPECT_TRUE(ExportThroughTheMenu(road, hvnCanvasPlatte::ExportPdf, pdf).empty());
    CheckPdf(road, pdf, measures);

    const std::filesystem::path svg = road.files / "front.svg";
    EXPECT_EQ(ExportThroughTheMenu(road, hvnCanvasPlatte::ExportSvg, svg),
              std::vector<wxString>{ReferencePointQuestion});
    CheckSvg(svg, measures);

    const std::filesystem::path dxf = road.files / "front.dxf";
    EXPECT_EQ(ExportThroughTheMenu(road, hvnCanvasPlatte::ExportDxf, dxf),
              std::vector<wxString>{ReferencePointQuestion});
    CheckDxf(dxf, measures);

    const std::filesystem::path step = road.files / "front.stp";
    EXPECT_TRUE(ExportThroughTheMenu(road, hvnCanvasPlatte::ExportStep, step).empty());
    CheckStep(step, measures);

    const std::filesystem::path glb = road.files / "front.glb";
    EXPECT_TRUE(ExportThroughTheMenu(road, hvnCanvasPlatte::ExportGlb, glb).empty());
    CheckGlb(glb, measures);
}
