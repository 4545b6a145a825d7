// The controller's previews: the drawing on every page, fitted into its
// canvas, the highlight boxes, the selected reference cross and recognition
// error, and the rulers of the shown canvases.
#include "DxfImport/DxfImportController.h"

#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"
#include "dlgOther/Import/PathCanvas.h"
#include "dlgOther/Import/RulerScale.h"

#include "Geometry/LinearizeOptions.h"
#include "Paths/PathQueries.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include <wx/font.h>
#include <wx/log.h>
#include <wx/settings.h>

using Halvorn::Drawing;
using Halvorn::FancyPath;
using Halvorn::Path;
using Halvorn::Transformation;
using Halvorn::UI::PathCanvas;

namespace {

void ClearAllLayers(PathCanvas& canvas)
{
    // The layer numbers are copied out first, so that clearing a layer cannot disturb the
    // container being walked.
    std::vector<std::uint32_t> layers;
    for (const auto& [layer, entries] : canvas.Layers())
        layers.push_back(layer);
    for (std::uint32_t layer : layers)
        canvas.ClearLayer(layer);
}

Halvorn::Rect<double, 0u> FineBox(const std::vector<Path>& paths)
{
    return Halvorn::ListBoundingBox(paths, Halvorn::FineLinearizeOptions, Halvorn::EqualAngleMethod);
}

// The outline paths of a shape of a recognition error.
std::vector<Path> ShapePaths(const Halvorn::Shape2dVar& shape)
{
    return shape.Base().Paths();
}

} // namespace

// Rebuilds the drawing on all three canvases from the scaled paths. Every layer is cleared, so
// highlights and rulers go as well and have to be drawn again by their own methods. Without fit,
// each page keeps its current zoom and position.
void DxfImportController::RedrawPreviews(bool fit)
{
    const std::vector<Path> paths = GetScaledDrawingPaths();
    const Drawing plain(FancyPath(paths, Style("DxfDefaultStyle"), Transformation()), Transformation());
    ClearAllLayers(*optionsCanvas_);
    optionsCanvas_->AddDrawing(plain, DrawingLayer, 0);
    const Drawing dashed(FancyPath(paths, Style("DxfDashedStyle"), Transformation()), Transformation());
    for (PathCanvas* canvas : {recognitionCanvas_, referenceCanvas_}) {
        ClearAllLayers(*canvas);
        canvas->AddDrawing(dashed, DrawingLayer, 0);
    }
    if (fit) {
        MaximizeGraphics(wizard_->m_optionsPage);
        MaximizeGraphics(wizard_->m_recognitionPage);
        MaximizeGraphics(wizard_->m_referencePage);
    }
}

// Fits the drawing into the canvas of the given page by setting that page's placement model. A
// null or unknown page finds no canvas and ends with a log entry, the view unchanged. It also
// records drawingExtent_, from which AddHighlightBox takes its margins.
void DxfImportController::MaximizeGraphics(wxWizardPage* page)
{
    if (page == nullptr)
        wxLogError("DxfImportController::MaximizeGraphics: No page given.");
    PathCanvas* canvas = nullptr;
    Halvorn::PlacementModel* view = nullptr;
    if (page != nullptr && page == wizard_->m_optionsPage) {
        canvas = optionsCanvas_;
        view = &optionsView_;
    } else if (page != nullptr && page == wizard_->m_recognitionPage) {
        canvas = recognitionCanvas_;
        view = &recognitionView_;
    } else if (page != nullptr && page == wizard_->m_referencePage) {
        canvas = referenceCanvas_;
        view = &referenceView_;
    }
    if (canvas == nullptr) {
        wxLogError("DxfImportController::MaximizeCanvas: Unknown wizard page type");
        return;
    }
    const Halvorn::Rect<double, 0u> source = FineBox(GetScaledDrawingPaths());
    const wxSize size = canvas->GetCanvasSize();
    // The target: 10 pixels free on every side (the corners swap for a
    // canvas under 20 pixels).
    const Halvorn::Rect<double, 0u> target({10.0, 10.0}, {size.x - 10.0, size.y - 10.0});
    const double targetWidth = std::fabs(target.second.x - target.first.x);
    const double targetHeight = std::fabs(target.second.y - target.first.y);
    const double sourceWidth = source.Width();
    const double sourceHeight = source.Height();
    // The tighter side decides. A canvas of 420 by 220 leaves 400 by 200, a ratio of 2: a drawing
    // of 300 by 100 has ratio 3 and is scaled by width, 400 / 300, while one of 100 by 100 has
    // ratio 1 and is scaled by height, 200 / 100 = 2. A horizontal line has an infinite ratio and
    // so is fitted by its width, a vertical one by its height.
    double scale = targetWidth / targetHeight < sourceWidth / sourceHeight ? targetWidth / sourceWidth
                                                                           : targetHeight / sourceHeight;
    // A drawing without extent (no paths, one point) or a canvas without
    // room has no fitting scale: the drawing's centre goes to the canvas's
    // centre at scale 1.
    const bool fitted = std::isfinite(scale) && scale > 0.0;
    if (!fitted)
        scale = 1.0;
    const Halvorn::Point<double, 0u> targetCentre{(target.first.x + target.second.x) / 2.0,
                                                  (target.first.y + target.second.y) / 2.0};
    const Halvorn::Point<double, 0u> sourceCentre{(source.Left() + source.Right()) / 2.0,
                                                  (source.Bottom() + source.Top()) / 2.0};
    // The shift makes the two centres meet after scaling: with a target centre of 210, scale 2 and
    // a source centre of 50 it is 210 - 100 = 110, and 2 * 50 + 110 is 210 again.
    view->SetTransformation(
        Transformation(Halvorn::DeformationInfo(1e-10, 0.0, scale, scale, 0.0),
                       {targetCentre.x - scale * sourceCentre.x, targetCentre.y - scale * sourceCentre.y}));
    // The value stays at 0.1 or above because AddHighlightBox divides by it.
    drawingExtent_ = fitted ? std::max(sourceWidth, std::max(sourceHeight, 0.1)) : 0.1;
}

// Draws a frame slightly larger than the given box, with margins measured against the whole
// drawing, so that even a point or a very thin shape gets a visible one. It depends on the
// drawingExtent_ left by the last MaximizeGraphics.
void DxfImportController::AddHighlightBox(const Halvorn::Rect<double, 0u>& rect, PathCanvas* canvas,
                                          std::uint32_t layer, const std::string& style, bool shift)
{
    const double extent = drawingExtent_;
    const auto margin = [extent](double side) {
        const double share = side * 100.0 / extent;
        // A side's share is in percent of the extent. At an extent of 200, a side of 100 is 50
        // percent and gets 0.8 on each end; a side of 0 gets 1.8, so its frame is 3.6 wide. Both
        // rules give 0.4 percent at a share of 0.5, so the margin does not jump there.
        return share < 0.5 ? (0.9 - share) * extent / 100.0 : 0.4 * extent / 100.0;
    };
    const double mx = margin(rect.Width());
    const double my = margin(rect.Height());
    const Halvorn::Rect<double, 0u> widened({rect.Left() - mx, rect.Bottom() - my},
                                            {rect.Right() + mx, rect.Top() + my});
    // With shift the frame is moved by the model's origin; the reference cross and error marks
    // pass false, as their paths are drawn unshifted too.
    const Transformation offset = shift ? Transformation(model_.Origin) : Transformation();
    canvas->AddDrawing(Drawing(FancyPath({Path(widened)}, Style(style), Transformation()), offset), layer, 0);
}

// Makes the cross the chosen one and shows it. OnFinish later places the elements by the position
// kept in SelectedCross, whereas ShowReferenceCross alone changes only the picture.
void DxfImportController::SelectReferenceCross(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= model_.ReferenceCrosses.size())
        return;
    model_.SelectedCross = model_.ReferenceCrosses[static_cast<std::size_t>(index)];
    ShowReferenceCross(index);
}

// An index out of range leaves the cross shown before; a valid one replaces it, since the layer is
// cleared first and holds one cross at a time.
void DxfImportController::ShowReferenceCross(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= model_.ReferenceCrosses.size())
        return;
    referenceCanvas_->ClearLayer(CrossLayer);
    const Halvorn::ReferenceCross& cross = model_.ReferenceCrosses[static_cast<std::size_t>(index)];
    const std::vector<Path> strokes{Path(cross.LineA), Path(cross.LineB)};
    referenceCanvas_->AddDrawing(
        Drawing(FancyPath(strokes, Style("DxfRefCrossPath"), Transformation()), Transformation()), CrossLayer, 0);
    AddHighlightBox(FineBox(strokes), referenceCanvas_, CrossLayer, "DxfRefCrossRect", false);
    referenceCanvas_->Refresh();
}

// Shows one recognition error in place of the one before. Which paths are marked depends on the
// kind of error held in the variant.
void DxfImportController::ShowImportError(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= model_.Problems.size())
        return;
    recognitionCanvas_->ClearLayer(ErrorLayer);
    const Halvorn::ImportProblem& problem = model_.Problems[static_cast<std::size_t>(index)];
    const auto markPaths = [this](const std::vector<Path>& paths) {
        recognitionCanvas_->AddDrawing(
            Drawing(FancyPath(paths, Style("ErrorPath"), Transformation()), Transformation()), ErrorLayer, 0);
        // All the paths are drawn, but only the first is framed; an empty list has no first path
        // and gets no frame.
        if (!paths.empty())
            AddHighlightBox(FineBox({paths.front()}), recognitionCanvas_, ErrorLayer, "ErrorRect", false);
    };
    std::visit(
        [&](const auto& error) {
            using Kind = std::decay_t<decltype(error)>;
            // The kinds of error have different members, so the choice is made at compile time: a
            // plain if would need every branch to compile for every kind.
            if constexpr (std::is_same_v<Kind, Halvorn::SelfIntersectionError>) {
                markPaths({error.contour});
                if (!error.crossings.empty()) {
                    Drawing crosses{Transformation()};
                    for (const Halvorn::Point<double, 0u>& point : error.crossings) {
                        FancyPath cross = MakeCrossSymbol(10.0, 0xFF0000FFu);
                        // Each symbol carries its own transformation to its crossing, so one
                        // drawing can hold them all.
                        cross.transformation = Transformation(point);
                        crosses.Append(std::move(cross));
                    }
                    recognitionCanvas_->AddDrawing(crosses, ErrorLayer, PathCanvas::FixedSize);
                }
            } else if constexpr (std::is_same_v<Kind, Halvorn::ShapeTypeError> ||
                                 std::is_same_v<Kind, Halvorn::ShapeSizeError>) {
                markPaths(ShapePaths(error.shape));
            } else if constexpr (std::is_same_v<Kind, Halvorn::ShapeCompareError> ||
                                 std::is_same_v<Kind, Halvorn::InnerOverlapError>) {
                // The two shapes are marked separately, so each gets a frame of its own.
                markPaths(ShapePaths(error.first));
                markPaths(ShapePaths(error.second));
            }
        },
        problem);
    recognitionCanvas_->Refresh();
}

// Builds a horizontal and a vertical ruler for a given view and pixel area. Each axis takes its
// scale and shift from the view: with scale 2 and shift 110, the drawing's 50 belongs at pixel
// 210.
std::vector<Drawing> DxfImportController::MakeRulers(const Transformation& view,
                                                     const Halvorn::Rect<double, 0u>& pixels)
{
    const Halvorn::DeformationInfo linear = view.GetDeformation().ToDeformationInfo();
    const Halvorn::Point<double, 0u>& shift = view.Translation();
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(7);
    Halvorn::RulerScale horizontal({linear.ScaleX(), shift.x}, Halvorn::Interval(pixels.Left(), pixels.Right()));
    horizontal.SetOrientation(0).SetTickSide(0).SetFont(font, 0.0);
    Halvorn::RulerScale vertical({linear.ScaleY(), shift.y}, Halvorn::Interval(pixels.Bottom(), pixels.Top()));
    // The labels of the vertical ruler are turned by a quarter circle to run along it.
    vertical.SetTickSide(0).SetFont(font, std::numbers::pi / 2.0).SetOrientation(1);
    return {horizontal.Draw(0.0), vertical.Draw(0.0)};
}

// Replaces the rulers after a change of size, with the pixel area handed in and the placement read
// from the view. A canvas that is not on screen is skipped and keeps its old rulers.
void DxfImportController::OnCanvasResized(const Halvorn::Rect<double, 0u>& rect, PathCanvas* canvas,
                                          Halvorn::PlacementModel* view)
{
    if (!canvas->IsShownOnScreen())
        return;
    canvas->ClearLayer(RulerLayer);
    // The rulers are already worked out in pixels, so they are added in screen coordinates; the
    // view must not be applied to them a second time.
    for (const Drawing& ruler : MakeRulers(view->GetTransformation(), rect))
        canvas->AddDrawing(ruler, RulerLayer, PathCanvas::ScreenCoordinates);
    canvas->Refresh();
}

// The counterpart of OnCanvasResized for a zoom or move: here the transformation is handed in and
// the pixel area comes from the canvas's client size.
void DxfImportController::OnPlacementChanged(const Transformation& transformation, PathCanvas* canvas)
{
    if (!canvas->IsShownOnScreen())
        return;
    canvas->ClearLayer(RulerLayer);
    const wxSize client = canvas->GetClientSize();
    const Halvorn::Rect<double, 0u> rect({0.0, 0.0}, {static_cast<double>(client.x), static_cast<double>(client.y)});
    for (const Drawing& ruler : MakeRulers(transformation, rect))
        canvas->AddDrawing(ruler, RulerLayer, PathCanvas::ScreenCoordinates);
    canvas->Refresh();
}
