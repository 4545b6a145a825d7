// The controller's reference point, the drawing of the chosen elements and
// the element tree's check marks and highlight.
#include "DxfImport/DxfImportController.h"

#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/PathCanvas.h"
#include "dlgOther/Panes/ElementTreeCtrl.h"
#include "dlgOther/Panes/ElementTreeDataModel.h"

#include "Display/Drafter2dNatural.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/RotatedBounds.h"
#include "Panel/Platte.h"

#include <algorithm>
#include <cmath>

#include <wx/dataview.h>
#include <wx/log.h>

using Halvorn::Drawing;
using Halvorn::ElementTree;
using Halvorn::FancyPath;
using Halvorn::Path;
using Halvorn::Transformation;
using Halvorn::PWCore::Element;
using Halvorn::UI::PathCanvas;

namespace {

// Callers dereference node->value.element right after this test, so the null check here is what
// protects them. Nodes of another kind fail it too, whether checked or not.
bool IsChosen(const ElementTree::Node* node)
{
    return node->value.kind == Halvorn::ElementNodeKind && node->value.checked && node->value.element != nullptr;
}

// Decides by the element's type number, not by its C++ class, so no cast is needed.
// DrawChosenElements and DrawTreeSelectionHighlight use it to give the outline a drafter and a
// layer of its own.
bool IsOutline(const Element* element)
{
    return element->GetType() == Halvorn::PWCore::ElementTypeNumber::Border;
}

// The drafter's drawings without their attributes.
std::vector<Drawing> DraftedOf(Halvorn::Drafter2dBase& drafter)
{
    return drafter.GetDrawings();
}

} // namespace

// Both strokes are centred on the origin and the transformation is the default one: length 4 gives
// strokes from -2 to 2 on each axis. A place has to come from the drawing that carries the symbol.
FancyPath MakeCrossSymbol(double length, std::uint32_t colour)
{
    const double half = length / 2.0;
    return FancyPath(
        {Path(Halvorn::SimpleLine({-half, 0.0}, {half, 0.0})), Path(Halvorn::SimpleLine({0.0, -half}, {0.0, half}))},
        {0, 0, colour, 0xFFFFFFFFu, -1.0}, Transformation());
}

// Moves a drawing by the model's origin and keeps its deformation. The drawing is taken by value,
// so the caller's own stays as it was.
Drawing DxfImportController::Shifted(Drawing drawing) const
{
    const Halvorn::Point<double, 0u> shift = drawing.transformation.Translation();
    // The deformation is held as one of several types; the visit rebuilds the transformation with
    // whichever is present. A translation of (10, 5) with an origin of (2, -1) becomes (12, 4).
    drawing.transformation = std::visit(
        [&](const auto& deformation) {
            return Transformation(deformation, {shift.x + model_.Origin.x, shift.y + model_.Origin.y});
        },
        drawing.transformation.Alternatives());
    return drawing;
}

// Translates the page's choice into the position number that GetRefPointCross switches on; the two
// switches must agree on these numbers. An unknown id is logged and leaves the former position in
// force.
void DxfImportController::SelectRefPointChoice(int id)
{
    switch (id) {
    case ReferencePointIds::UpperLeft:
        positionType_ = 1;
        break;
    case ReferencePointIds::UpperRight:
        positionType_ = 4;
        break;
    case ReferencePointIds::Centre:
        positionType_ = 2;
        break;
    case ReferencePointIds::LowerLeft:
        positionType_ = 0;
        break;
    case ReferencePointIds::LowerRight:
        positionType_ = 3;
        break;
    case ReferencePointIds::DrawingOrigin:
        positionType_ = 10;
        break;
    case ReferencePointIds::ReferenceCross:
        positionType_ = 15;
        break;
    default:
        wxLogError("DxfImportController::SelectRefPointChoice: Unknown reference cross position type");
        break;
    }
    DrawChosenElements(referenceCanvas_);
}

// Selects the chosen elements, outline skipped, and gives the selection's
// corners in micrometres.
static void SelectChosen(Halvorn::DxfImportModel& model, Halvorn::Point<long, 3u>& a, Halvorn::Point<long, 3u>& b)
{
    Halvorn::PWCore::Platte& panel = *model.PreviewPanel;
    // The selection serves as the measuring tool here, so whatever an earlier call selected has to
    // go first or it would widen the bounds.
    panel.ClearSelection(0);
    if (model.Elements.Root() != nullptr)
        for (ElementTree::Node* node : ElementTree::CollectSubtree(model.Elements.Root()))
            if (IsChosen(node))
                panel.SelectElement(node->value.element, false, true, true);
    // The two corners come in no promised order; both callers sort them with min and max.
    panel.GetSelectionBounds(a, b, false);
}

// Measuring replaces the preview panel's selection with the chosen elements. The micrometres are
// divided by 1000 for the drawing: corners at 12500 and 2000 give a box from 2.0 to 12.5.
Halvorn::Rect<double, 0u> DxfImportController::GetChosenElementsBox()
{
    Halvorn::Point<long, 3u> a, b;
    SelectChosen(model_, a, b);
    return Halvorn::Rect<double, 0u>({std::min(a.x, b.x) / 1000.0, std::min(a.y, b.y) / 1000.0},
                                     {std::max(a.x, b.x) / 1000.0, std::max(a.y, b.y) / 1000.0});
}

// Works out the point in micrometres and turns it into drawing units only in the last step. The
// point stays at (0, 0) for position 10, for an unknown position, and for 15 when the import does
// not come from the canvas tool. Like GetChosenElementsBox it changes the preview panel's
// selection.
FancyPath DxfImportController::GetRefPointCross(std::int32_t positionType)
{
    Halvorn::Point<long, 3u> a, b;
    SelectChosen(model_, a, b);
    const double left = static_cast<double>(std::min(a.x, b.x)), right = static_cast<double>(std::max(a.x, b.x));
    const double bottom = static_cast<double>(std::min(a.y, b.y)), top = static_cast<double>(std::max(a.y, b.y));
    Halvorn::Point<double, 0u> point{0.0, 0.0};
    switch (positionType) {
    case 0:
        point = {left, bottom};
        break;
    case 1:
        point = {left, top};
        break;
    case 3:
        point = {right, bottom};
        break;
    case 4:
        point = {right, top};
        break;
    case 2:
        // Each corner becomes a double before the sum, so two large long values cannot overflow.
        // The centre is rounded to whole micrometres: 0 and 25001 give 12500.5, hence 12501.
        point = {std::round((static_cast<double>(a.x) + static_cast<double>(b.x)) * 0.5),
                 std::round((static_cast<double>(a.y) + static_cast<double>(b.y)) * 0.5)};
        break;
    case 10:
        break;
    case 15:
        // The selected cross is kept in drawing units, so it is scaled up by 1000 to match the
        // other cases before the common division below.
        if (model_.Options.FromCanvasTool)
            point = {std::round(model_.SelectedCross.Position.x * 1000.0),
                     std::round(model_.SelectedCross.Position.y * 1000.0)};
        break;
    default:
        wxLogError("DxfImportController::OnFinish: Unknown reference cross position type");
        break;
    }
    const Halvorn::DeformMatrix scaled{1.5, 0.0, 0.0, 1.5};
    // The strokes have length 1 and are enlarged by the deformation: -0.5 to 0.5 times 1.5 reaches
    // from -0.75 to 0.75 around the point.
    return FancyPath(
        {Path(Halvorn::SimpleLine({-0.5, 0.0}, {0.5, 0.0})), Path(Halvorn::SimpleLine({0.0, 0.5}, {0.0, -0.5}))},
        {0, 1, 0xFF0000FFu, 0x00FFFFFFu, -1.0},
        Transformation(Halvorn::CompositeDeformation(1e-10, scaled), {point.x / 1000.0, point.y / 1000.0}));
}

// Rebuilds both layers from the tree's present check marks, so it can be called after each change.
// Ordinary elements are gathered in one drafter and land in ChosenLayer; an outline goes to
// OutlineLayer.
void DxfImportController::DrawChosenElements(PathCanvas* canvas)
{
    canvas->ClearLayer(ChosenLayer);
    canvas->ClearLayer(OutlineLayer);
    // The mark and the box belong to the reference canvas alone, and only while no recognised
    // cross serves as the reference. The drafter's own reference crosses are then switched off.
    const bool markReference = canvas == referenceCanvas_ && !model_.Options.UseCrossReference;
    Halvorn::DraftOptions options;
    if (markReference)
        options.referenceCrosses = false;
    Halvorn::Drafter2dNatural drafter(options);
    if (model_.Elements.Root() != nullptr)
        for (ElementTree::Node* node : ElementTree::CollectSubtree(model_.Elements.Root())) {
            if (!IsChosen(node))
                continue;
            const Element& element = *node->value.element;
            if (IsOutline(&element)) {
                // A drafter of its own keeps the outline's drawings apart from those that are
                // added to ChosenLayer after the loop.
                Halvorn::Drafter2dNatural outline;
                outline.PutWithView(element.GetDrawInfo(0, outline.GetDrawingType()), element.GetAttributes(0));
                for (const Drawing& drawing : DraftedOf(outline))
                    canvas->AddDrawing(Shifted(drawing), OutlineLayer, 0);
            } else {
                drafter.Put(element.GetDrawInfo(0, drafter.GetDrawingType()), element.GetAttributes(0));
            }
        }
    for (const Drawing& drawing : DraftedOf(drafter))
        canvas->AddDrawing(Shifted(drawing), ChosenLayer, 0);
    if (markReference) {
        // GetRefPointCross and GetChosenElementsBox know nothing of the model's origin. Shifted
        // adds it, as it does for the elements, so mark and box stay aligned with them.
        canvas->AddDrawing(Shifted(Drawing(GetRefPointCross(positionType_), Transformation())), ChosenLayer, 0);
        canvas->AddDrawing(
            Shifted(Drawing(FancyPath({Path(GetChosenElementsBox())}, Style("SelectionRect"), Transformation()),
                            Transformation())),
            ChosenLayer, 0);
    }
    canvas->Refresh(true);
}

// Takes the state the clicked node already holds, spreads it through the tree and redraws what
// depends on it.
void DxfImportController::OnElementTreeChanged(wxDataViewEvent& event)
{
    if (event.GetColumn() != 0 || !event.GetItem().IsOk())
        return;
    ElementTree::Node* node = ElementTreeDataModel::NodeOf(event.GetItem());
    if (node == nullptr)
        return;
    // SetChecked returns the nodes it altered, so the control is told about exactly these.
    const std::vector<ElementTree::Node*> changed = model_.Elements.SetChecked(node, node->value.checked);
    if (treeModel_ != nullptr) {
        wxDataViewItemArray items;
        for (ElementTree::Node* each : changed)
            items.Add(treeModel_->ItemOf(each));
        treeModel_->ItemsChanged(items);
    }
    DrawChosenElements(recognitionCanvas_);
    // The highlight leaves out unchecked elements, so a changed check mark can alter it even
    // though the selection is the same.
    DrawTreeSelectionHighlight();
}

void DxfImportController::DrawTreeSelectionHighlight()
{
    Halvorn::Drafter2dNatural drafter;
    drafter.SetStyleOverride(Halvorn::StyleType::Area, Style("SelectionStyleOverride"));
    for (std::uint32_t layer : {HighlightLayer, HighlightOutlineLayer, HighlightBoxLayer})
        recognitionCanvas_->ClearLayer(layer);
    // Shown as it is once this ends: cleared, the outline's or the elements'.
    recognitionCanvas_->Refresh(true);
    wxDataViewItemArray selection;
    // With no selected row, or with several, the layers cleared above stay empty.
    if (treeCtrl_->GetSelections(selection) != 1)
        return;
    ElementTree::Node* selected = ElementTreeDataModel::NodeOf(selection[0]);
    if (selected == nullptr)
        return;
    // Selecting a group highlights the chosen elements of its whole subtree.
    for (ElementTree::Node* node : ElementTree::CollectSubtree(selected)) {
        if (!IsChosen(node))
            continue;
        const Element& element = *node->value.element;
        if (IsOutline(&element)) {
            Halvorn::Drafter2dNatural outline;
            outline.SetStyleOverride(Halvorn::StyleType::PanelOutline, Style("SelectionStyleOverride"));
            outline.PutWithView(element.GetDrawInfo(0, outline.GetDrawingType()), element.GetAttributes(0));
            for (const Drawing& drawing : DraftedOf(outline))
                recognitionCanvas_->AddDrawing(Shifted(drawing), HighlightOutlineLayer, 0);
            // An outline ends the walk, so nodes after it get no highlight. Elements the drafter
            // already took in before it are still drawn below.
            break;
        }
        if ((element.GetFlags() & Halvorn::PWCore::ElementFlags::HelpElement) != 0) {
            // The turned box of its shape, moved to its position.
            const Halvorn::Box turned = Halvorn::PWCore::GetRotatedBounds(element.GetShape(), element.GetAngle());
            // The bounds are relative to the element's position: a left edge of -5 with a position
            // of 20 gives 15.
            const Halvorn::Point<double, 0u> at = element.GetDeformation().Translation();
            AddHighlightBox(Halvorn::Rect<double, 0u>({turned.Left() + at.x, turned.Bottom() + at.y},
                                                      {turned.Right() + at.x, turned.Top() + at.y}),
                            recognitionCanvas_, HighlightBoxLayer, "SelectionRect", true);
        }
        // Default attributes take the place of the element's own, which DrawChosenElements passes
        // on. A help element comes here as well, in addition to its box.
        drafter.Put(element.GetDrawInfo(0, drafter.GetDrawingType()), Halvorn::PWCore::Attributes());
    }
    for (const Drawing& drawing : DraftedOf(drafter))
        recognitionCanvas_->AddDrawing(Shifted(drawing), HighlightLayer, 0);
}
