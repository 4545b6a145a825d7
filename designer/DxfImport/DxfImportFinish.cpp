// The end of an import: the check marks applied, the elements placed by the
// reference point, and the result put into a new document, the outline
// dialog or the open panel.
#include "DxfImport/DxfImportController.h"

#include "Canvas/CanvasPlatte.h"
#include "DxfImport/DxfImportHost.h"

#include "dlgOther/Elements/EditBorder.h"
#include "dlgOther/Elements/EditElementDlg.h"
#include "dlgOther/Panes/ElementTreeDataModel.h"

#include "Geometry/Point.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/DXFContour.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/FreeFormFiles.h"
#include "Panel/Platte.h"
#include "Panel/UndoStep.h"

#include <algorithm>
#include <cmath>

#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/log.h>

using Halvorn::PWCore::Border;
using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;
namespace Types = Halvorn::PWCore::ElementTypeNumber;

namespace {

// The panel's top-level elements in list order.
std::vector<Element*> TopLevel(const Platte& panel)
{
    // The pointers are gathered before anything is moved, because the callers change what they
    // walk over: OnFinish hands the elements to another panel, after which GetNext would no longer
    // lead through this one.
    std::vector<Element*> elements;
    for (Element* element = panel.GetFirstElement(); element != nullptr; element = element->GetNext())
        elements.push_back(element);
    return elements;
}

using Coord = Halvorn::Point<long, 3u>::Coord;

// Micrometres as the panel holds them: rounded half away from zero, within
// the 32 bits of a coordinate.
Coord Rounded(double value)
{
    return Halvorn::Detail::RoundToInt32(value);
}

} // namespace

// Ends the import in one of three ways. With an outline, the result goes through FinishByMode.
// Without one, the elements join the selected document's panel, or, where no document is open, a
// default border is made so that FinishByMode has an outline to work with. OnFinishHelper has to
// run before either, as it places the elements while they still belong to the preview panel.
void DxfImportController::OnFinish()
{
    // The selection destroys the unticked elements: the tree control, which
    // may still draw a row, shows none from here on.
    if (treeModel_ != nullptr) {
        treeModel_->SetTree(nullptr);
        treeModel_->Cleared();
    }
    Element* outline = model_.ApplySelection(true);
    if (model_.Options.UseCrossReference)
        model_.PlaceAtReferencePoint(model_.SelectedCross.Position);
    // Only a new panel with import mode 0 skips the placing; every other combination goes through
    // OnFinishHelper.
    const bool place = mode_ != NewPanel || model_.Options.ImportMode != 0;
    if (outline != nullptr) {
        if (place)
            OnFinishHelper();
        FinishByMode();
        return;
    }
    // An outline import without outline changes nothing: neither the open
    // document nor the dialog's outline.
    if (mode_ == OutlineOfDialog)
        return;
    // The mode is not asked here: without an outline, a selected document that has a panel
    // receives the elements.
    if (hvnCanvasPlatte* canvas = mainWindow_ != nullptr ? mainWindow_->SelectedDocument() : nullptr;
        canvas != nullptr && canvas->GetPanel()) {
        const std::shared_ptr<Platte> target = canvas->GetPanel();
        // The undo step below is built from the target's selection, so whatever was selected
        // before the import has to be gone first.
        target->ClearSelection(0);
        if (place)
            OnFinishHelper();
        // Each element leaves the result panel as it is taken over.
        const std::vector<Element*> elements = TopLevel(*model_.PreviewPanel);
        // With nothing to take over, the target gets neither an undo step nor a modified mark.
        if (elements.empty())
            return;
        for (Element* element : elements)
            target->TakeOverElement(element, true);
        auto step = std::make_unique<Halvorn::PWCore::UndoStep>(target->GetSelection(), target);
        step->MarkInserted();
        target->AddUndo(std::move(step));
        target->SetModified();
        target->MarkFilesInUse(false, false);
        canvas->PanelChanged(false);
        canvas->Refresh(false);
        return;
    }
    // FinishByMode returns at once when the panel has no border, so one of default size in the
    // panel's units is added before it is called.
    auto border = std::make_unique<Border>(model_.PreviewPanel);
    border->SetUnitSystem(model_.PreviewPanel->GetSettings().Units);
    border->SetDefaultSize();
    model_.PreviewPanel->AppendElement(std::move(border));
    if (place)
        OnFinishHelper();
    FinishByMode();
}

// Moves the result to point_ in one of three ways: element by element when a reference cross is
// used, as a single element that carries its own reference point, or as a whole whose box is lined
// up by positionType_. It works on the preview panel's selection and leaves the moved elements
// selected in the last two cases.
void DxfImportController::OnFinishHelper()
{
    Platte& panel = *model_.PreviewPanel;
    const std::vector<Element*> elements = TopLevel(panel);
    if (model_.Options.UseCrossReference) {
        // The selection is emptied after each element, so that every move takes one element and
        // not those before it as well.
        for (Element* element : elements) {
            panel.SelectElement(element, false, true, true);
            panel.MoveSelection(point_, false, false);
            panel.ClearSelection(0);
        }
        return;
    }
    // A lone element of these two types stores positionType_ itself, through ApplyRefPointType, so
    // point_ is passed on as it is, without the corner arithmetic below.
    if (elements.size() == 1 &&
        (elements.front()->GetType() == Types::DXFContour || elements.front()->GetType() == Types::HPGLGravur)) {
        ApplyRefPointType();
        panel.ClearSelection(0);
        panel.SelectElement(elements.front(), false, true, true);
        panel.MoveSelection(point_, false, false);
        return;
    }
    panel.ClearSelection(0);
    panel.SelectAll(false);
    Halvorn::Point<long, 3u> a, b;
    panel.GetSelectionBounds(a, b, false);
    // The sum is formed in double, since two coordinates near the end of the 32-bit range would
    // overflow as integers. A centre between two units is rounded away from zero: 10 and 15 give
    // 12.5 and so 13.
    const double cx = std::round((static_cast<double>(a.x) + static_cast<double>(b.x)) * 0.5);
    const double cy = std::round((static_cast<double>(a.y) + static_cast<double>(b.y)) * 0.5);
    // The two corners are not taken to be in order, hence the smaller and the larger value on each
    // axis.
    const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const double bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    const double x = point_.x, y = point_.y;
    Halvorn::Point<long, 3u> target = point_;
    // The targets are worked out for the centre of the selection's box, so each case adds the
    // distance from the wanted edge to the centre. With x = 1000 and a box from 200 to 600, cx is
    // 400: case 0 gives 1000 + 400 - 200 = 1200, which puts the left edge at 1000, and case 3
    // gives 1000 + 400 - 600 = 800, which puts the right edge there.
    switch (positionType_) {
    case 0:
        target = {Rounded(x + cx - left), Rounded(y + cy - bottom)};
        break;
    case 1:
        target = {Rounded(x + cx - left), Rounded(y + cy - top)};
        break;
    case 3:
        target = {Rounded(x + cx - right), Rounded(y + cy - bottom)};
        break;
    case 4:
        target = {Rounded(x + cx - right), Rounded(y + cy - top)};
        break;
    // The centre itself belongs on the point, so target keeps the value of point_.
    case 2:
        break;
    // Here the point counts as an offset from where the drawing lies: a centre at 400 and x = 1000
    // give 1400.
    case 10:
        target = {Rounded(x + cx), Rounded(y + cy)};
        break;
    default:
        wxLogError("DxfImportController::OnFinish: Unknown position type");
        break;
    }
    panel.MoveSelection(target, false, false);
}

// Stores positionType_ in the element, provided the panel holds exactly one. A DXF contour has a
// setter for it, the HPGLGravur type takes it as the property "RefPoint", and both are updated
// afterwards so that the new value takes effect.
void DxfImportController::ApplyRefPointType()
{
    const std::vector<Element*> elements = TopLevel(*model_.PreviewPanel);
    if (elements.size() != 1)
        return;
    Element* element = elements.front();
    if (auto* contour = dynamic_cast<Halvorn::PWCore::DXFContour*>(element)) {
        contour->SetRefPoint(positionType_);
        contour->Update();
    } else if (element->GetType() == Types::HPGLGravur) {
        element->SetPropertyInt("RefPoint", positionType_);
        element->Update();
    }
}

// Passes the result on by way of the panel's border and does nothing without one. For a new panel
// it opens a document page; for the outline dialog it copies the outline's values into the element
// being edited there.
void DxfImportController::FinishByMode()
{
    Platte& panel = *model_.PreviewPanel;
    Border* outline = panel.GetBorder();
    if (outline == nullptr)
        return;
    if (mode_ == NewPanel) {
        // The page is added only after the dialog has been answered; on result 2, or without a
        // main window, no document is created.
        if (ShowElementDialog(dialogs_, *outline) == 2 || mainWindow_ == nullptr)
            return;
        wxFileName name(model_.SourcePath);
        // The new document is named after the drawing, in the same folder: "part.dxf" becomes
        // "part.plw".
        name.SetExt("plw");
        hvnCanvasPlatte* canvas = mainWindow_->AddCanvasPage(name.GetFullPath(), true, model_.PreviewPanel);
        // The extents are read right below, so they have to be brought up to date first.
        panel.UpdateExtents(false, false, Halvorn::Box());
        const Halvorn::Box& extents = panel.GetView().GetExtents();
        // The extents are a thousandth of the panel's unit, so 12.5 becomes the coordinate 12500.
        const Halvorn::Point<long, 3u> lower{Rounded(extents.Left() * 1000.0), Rounded(extents.Bottom() * 1000.0)};
        const Halvorn::Point<long, 3u> size = panel.GetPanelSize(false);
        canvas->ZoomTo(lower, {lower.x + size.x, lower.y + size.y}, {20, 20});
        // Each element is checked against the default tools of its own program settings before the
        // error pane is filled for this canvas.
        for (Element* element : CollectElements(&panel, true, true))
            element->Validate(Platte::GetDefaultToolTable(element->GetProgramSettings()), true, false);
        mainWindow_->UpdateErrorPane(canvas);
        panel.SetModified();
        panel.ClearSelection(0);
        panel.SelectAll(false);
        canvas->PanelChanged(false);
        canvas->Refresh(false);
        return;
    }
    if (mode_ != OutlineOfDialog || outlineDialog_ == nullptr)
        return;
    hvnEditElementDlg& dialog = *outlineDialog_;
    Element* work = dialog.GetWorkElement();
    if (work == nullptr)
        return;
    // A property the outline does not have leaves the work element's own value in place.
    const auto copy = [&](const char* key) {
        if (const std::optional<Halvorn::PWCore::PropertyInfo> property = outline->GetProperty(key, false))
            work->SetProperty(*property);
    };
    work->SetUnitSystem(outline->GetUnitSystem());
    copy("Shape");
    // The shape is read back from the work element, so the branches below follow what it holds
    // after the copying.
    const std::int32_t shape = Halvorn::PWCore::GetPropertyInt(*work, "Shape");
    if (shape == Halvorn::PWCore::BorderShape::Contour) {
        const std::shared_ptr<Halvorn::PWCore::ElementPanel> owner = work->GetPanel();
        hvnContourFiles& imported = panel.GetContourFiles();
        // The outline refers to its contour file by pointer, the work element by position in its
        // panel's list, so the file is looked up here and its new position stored below.
        const std::int32_t index = imported.IndexOf(outline->GetDXFFile());
        if (owner == nullptr || index < 0)
            return;
        std::unique_ptr<hvnFreeFormFile> moved = imported.RemoveAt(index);
        // The import's outline no longer refers to the file it gave away.
        outline->SetDXFFile(nullptr);
        // An identical file already in the dialog's panel is kept.
        const std::int32_t position = owner->GetContourFiles().Add(std::move(moved));
        // The position returned by Add is the one to store, as it need not be the end of the list
        // when an identical file was already there.
        work->SetPropertyInt("DXFFile", position);
        work->Update();
        dialog.PropertyToControl(BorderDialogId::DxfFile, -1);
        dialog.OnValueChanged(-3);
        dialog.UpdateDependentControls(BorderDialogId::DxfFile);
        return;
    }
    if (shape != Halvorn::PWCore::BorderShape::Rectangle && shape != Halvorn::PWCore::BorderShape::Ellipse)
        return;
    // The corner radius is taken over for a rectangle only; an ellipse needs just width and
    // height.
    if (shape == Halvorn::PWCore::BorderShape::Rectangle)
        copy("CornerR");
    copy("Width");
    copy("Height");
    work->Update();
    dialog.PropertyToControl(BorderDialogId::Shape, -1);
    dialog.OnValueChanged(-3);
    dialog.UpdateDependentControls(BorderDialogId::Shape);
}
