// The controller's construction and wiring, its run, the option reactions
// and the page switches.
#include "DxfImport/DxfImportController.h"

#include "DxfImport/DxfImportHost.h"

#include "Panel/Model/PanelSettings.h"

#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Import/DxfImportOptionsPanel.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"
#include "dlgOther/Import/ImportLists.h"
#include "dlgOther/Import/PathCanvas.h"
#include "dlgOther/Panes/ElementTreeCtrl.h"
#include "dlgOther/Panes/ElementTreeDataModel.h"
#include "dlgOther/Panes/ElementTreePanel.h"

#include "Other/UserNotices.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/FreeFormFiles.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <cmath>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using Halvorn::FancyPath;
using Halvorn::UI::PathCanvas;

namespace {

// The view every page starts with.
Halvorn::Transformation IdentityView()
{
    return Halvorn::Transformation(Halvorn::DeformationInfo(1e-10, 0.0, 1.0, 1.0, 0.0), {0.0, 0.0});
}

} // namespace

DxfImportController::DxfImportController(DialogHost& dialogs, DxfImportHost* mainWindow, const Target& target,
                                         const Halvorn::Point<long, 3u>& point)
    : dialogs_(dialogs), mainWindow_(mainWindow), mode_(target.kind),
      outlineDialog_(target.kind == OutlineOfDialog ? target.dialog : nullptr), point_(point),
      model_(dialogs.ProgramSettings(), Halvorn::DefaultImportOptions(),
             mainWindow != nullptr ? mainWindow->NewPanelPresets() : Halvorn::ImportPanelOptions(),
             target.kind == FreeContourIntoPanel)
{
    // The wizard gets the address of the model's unit, so the model has to outlive it; the
    // destructor therefore deletes the wizard in its body, before the members go.
    wizard_ = new DxfImportWizard(dialogs, nullptr, model_.Options, &model_.PanelOptions.Units);
    // These pointers are shortcuts to windows that belong to the wizard. They are not deleted here
    // and dangle once the wizard is gone.
    optionsPanel_ = wizard_->m_optionsPage->m_optionsPanel;
    optionsCanvas_ = wizard_->m_optionsPage->m_canvas;
    recognitionCanvas_ = wizard_->m_recognitionPage->m_canvas;
    errorList_ = wizard_->m_recognitionPage->m_errorList;
    treeCtrl_ = wizard_->m_recognitionPage->m_elementTreePanel->GetTreeCtrl();
    referenceCanvas_ = wizard_->m_referencePage->m_canvas;
    referencePanel_ = wizard_->m_referencePage->m_referencePanel;
    crossList_ = referencePanel_->m_crossList;

    // Set before anything is connected, so these first values set off no slot of the controller.
    for (Halvorn::PlacementModel* view : {&optionsView_, &recognitionView_, &referenceView_})
        view->SetTransformation(IdentityView());
    drawingExtent_ = 1.0;
    // Style throws for a name without an entry in this map, so each name used for drawing must be
    // entered here.
    styles_["DxfDefaultStyle"] = {0, 1, 0xFF000000u, 0x00FFFFFFu, -1.0};
    styles_["DxfDashedStyle"] = {1, 1, 0xFF0000FFu, 0x00FFFFFFu, -1.0};
    styles_["SelectionStyleOverride"] = {5, 3, 0x00FFFFFFu, 0xFFF9EAD0u, -1.0};
    styles_["SelectionRect"] = {0, 0, 0xFFC67A0Au, 0x80F9EAD0u, -1.0};
    styles_["ErrorPath"] = {0, 1, 0xFF0000FFu, 0x00FFFFFFu, -1.0};
    styles_["ErrorRect"] = {0, 1, 0xFF0000FFu, 0x00FFFFFFu, -1.0};
    styles_["DxfRefCrossPath"] = {0, 1, 0xFF00D000u, 0x00FFFFFFu, -1.0};
    styles_["DxfRefCrossRect"] = {0, 1, 0xFF00D000u, 0x00FFFFFFu, -1.0};

    Bind(wxEVT_WIZARD_BEFORE_PAGE_CHANGED, &DxfImportController::OnPageSwitch, this);
    // As a pushed handler the controller sees the wizard's events first, which is how the page
    // change bound above arrives at OnPageSwitch. The destructor has to take it off again.
    wizard_->PushEventHandler(this);

    // The slots of one signal run in the order connected here: a view
    // change reaches its canvas before the rulers are rebuilt.
    auto keep = [this](boost::signals2::connection connection) { connections_.emplace_back(connection); };
    // Each connection is stored as a scoped one, so emptying connections_ cuts them all; a slot
    // connected without keep could still call into a destroyed controller.
    keep(wizard_->InitDialogSignal.connect([this] { RedrawPreviews(true); }));
    keep(wizard_->FinishedSignal.connect([this] { OnFinish(); }));
    struct PageParts {
        PathCanvas* canvas;
        Halvorn::PlacementModel* view;
        Halvorn::UI::WheelGestureModel* gestures;
    };
    // This array ends with the constructor while the slots live on, so the lambdas below copy the
    // pointers out of each row instead of holding a reference to it.
    const PageParts pages[] = {{optionsCanvas_, &optionsView_, &optionsGestures_},
                               {recognitionCanvas_, &recognitionView_, &recognitionGestures_},
                               {referenceCanvas_, &referenceView_, &referenceGestures_}};
    for (const PageParts& page : pages)
        keep(page.view->Changed.connect(
            [canvas = page.canvas](const Halvorn::Transformation& view) { canvas->SetTransformation(view, true); }));
    // Mouse input goes in a circle: the canvas hands it to its gesture model, that one's zoom or
    // pan signal moves the page's view, and the view's Changed signal brings the new
    // transformation back to the canvas and then to OnPlacementChanged.
    for (const PageParts& page : pages) {
        keep(page.canvas->MouseSignal.connect(
            [gestures = page.gestures](const Halvorn::Point<double, 0u>& device, const wxMouseEvent& event) {
                gestures->OnMouse(device, event);
            }));
        keep(page.gestures->ZoomSignal.connect(
            [view = page.view](double factor, const Halvorn::Point<double, 0u>& centre) {
                view->Zoom(factor, centre);
            }));
        keep(page.gestures->PanSignal.connect(
            [view = page.view](const Halvorn::Point<double, 0u>& shift) { view->Translate(shift); }));
    }
    keep(treeCtrl_->SelectionChanged.connect([this] { DrawTreeSelectionHighlight(); }));
    keep(treeCtrl_->ValueChanged.connect([this](wxDataViewEvent& event) { OnElementTreeChanged(event); }));
    keep(optionsPanel_->UnitSignal.connect([this](std::int32_t index) { OnUnitChoice(index); }));
    keep(optionsPanel_->ToOriginSignal.connect([this](bool on) { OnToOriginChanged(on); }));
    // Unlike the other slots this one returns a value: the panel learns whether a scale really
    // changed.
    keep(optionsPanel_->ScaleSignal.connect([this](bool restart) { return ApplyScaleFields(restart); }));
    keep(optionsPanel_->UpdateSignal.connect([this] { RedrawPreviews(true); }));
    keep(optionsPanel_->ContentSignal.connect([this](std::int32_t index) { OnContentChoice(index); }));
    keep(optionsPanel_->ToleranceTextSignal.connect(
        [this](const std::string& text) { model_.SetGapToleranceText(text); }));
    // The counterpart of the tolerance text above: the text goes into the model, and its verdict
    // comes back to the options page.
    keep(model_.GapToleranceValid.connect(
        [page = wizard_->m_optionsPage](bool valid) { page->SetToleranceValid(valid); }));
    keep(errorList_->SelectionChangedSignal.connect([this](std::int32_t row) { ShowImportError(row); }));
    keep(crossList_->SelectionChangedSignal.connect([this](std::int32_t row) { SelectReferenceCross(row); }));
    keep(referencePanel_->ChoiceSignal.connect([this](std::int32_t id) { SelectRefPointChoice(id); }));
    for (const PageParts& page : pages) {
        keep(page.canvas->SizeSignal.connect(
            [this, canvas = page.canvas, view = page.view](const Halvorn::Rect<double, 0u>& rect) {
                OnCanvasResized(rect, canvas, view);
            }));
        keep(page.view->Changed.connect(
            [this, canvas = page.canvas](const Halvorn::Transformation& view) { OnPlacementChanged(view, canvas); }));
    }
}

DxfImportController::~DxfImportController()
{
    // No size change or other signal of the teardown reaches the controller.
    connections_.clear();
    // wxWidgets requires a pushed handler to be removed before its window is destroyed; otherwise
    // the wizard would still point to this object.
    wizard_->RemoveEventHandler(this);
    // The tree control keeps a reference of its own until the wizard goes,
    // which is before the model whose tree it shows.
    if (treeModel_ != nullptr)
        treeModel_->DecRef();
    treeModel_ = nullptr;
    delete wizard_;
}

const FancyPath::Style& DxfImportController::Style(const std::string& name) const
{
    const auto found = styles_.find(name);
    if (found == styles_.end())
        throw Halvorn::Bug(wxString::Format("DxfImportController: Unknown style %s.", name));
    // The reference leads into styles_, whose entries do not move when others are added, so it
    // holds as long as the controller does.
    return found->second;
}

void DxfImportController::Run(const wxString& givenPath)
{
    wxString path = givenPath;
    if (path.empty()) {
        const hvnContourFiles& files = model_.PreviewPanel->GetContourFiles();
        wxString noFolder;
        // A reference, so the assignment further down updates the main window's remembered folder
        // itself. Without a main window it lands in the local string and is forgotten.
        wxString& folder = mainWindow_ != nullptr ? mainWindow_->DxfImportFolder() : noFolder;
        const wxArrayString chosen = ChooseFiles(model_.PreviewPanel->GetProgramSettings(), files.GetDialogTitle(),
                                                 folder, files.GetFileFilter(), false, nullptr);
        if (chosen.empty())
            return;
        path = chosen[0];
        folder = wxFileName(path).GetPath();
    }
    // Nothing below may run without a loaded drawing: the tree, the title and the size label all
    // describe the file just read.
    if (!LoadDxfFile(path))
        return;
    ReplaceTreeModel();
    wizard_->SetTitle(wxGetTranslation(L"DXF-Importassistent") + " - " + path);
    wizard_->m_optionsPage->m_sizeLabel->SetLabel(GetDrawingSizeText());
    // Comes after loading and before the wizard is shown, so the user meets the fixed options
    // already in force.
    ApplyEntryMode();
    // Blocks until the wizard closes. Its outcome is not read here, because finishing is reported
    // through FinishedSignal and handled in OnFinish.
    wizard_->Run();
}

void DxfImportController::ReplaceTreeModel()
{
    // The control still shows the old model here, so it is told to drop its items before the new
    // one takes over.
    if (treeModel_ != nullptr)
        treeModel_->Cleared();
    auto* model = new ElementTreeDataModel;
    model->SetTree(&model_.Elements);
    // A wxDataViewModel starts with one reference, which belongs to the controller. This gives up
    // the one on the old model; the new model's is kept until the next replacement or the
    // destructor.
    if (treeModel_ != nullptr)
        treeModel_->DecRef();
    treeModel_ = model;
    treeCtrl_->SetModel(treeModel_, model_.PanelOptions.Units);
}

// A new panel passes through unchanged, with every choice left to the user.
void DxfImportController::ApplyEntryMode()
{
    if (mode_ == OutlineOfDialog) {
        // Entry 1 is set in the model and entries 0 and 2 are locked, so OnContentChoice cannot be
        // led away from the outline.
        model_.Options.ImportMode = 1;
        optionsPanel_->m_contentRadio->Enable(0, false);
        optionsPanel_->m_contentRadio->Enable(2, false);
        model_.Options.OpenContours = 1;
        optionsPanel_->m_openContoursRadio->Enable(0, false);
        model_.Options.RecogniseCrosses = false;
        optionsPanel_->m_referenceCrossesCheck->Hide();
    } else if (mode_ == FreeContourIntoPanel) {
        // Here only the content is fixed, to entry 2; crosses and open contours stay open to
        // choice.
        model_.Options.ImportMode = 2;
        optionsPanel_->m_contentRadio->Enable(0, false);
        optionsPanel_->m_contentRadio->Enable(1, false);
    }
}

void DxfImportController::OnContentChoice(std::int32_t index)
{
    // -1 is what wxWidgets reports for no selection; it must not get into ImportMode.
    if (index == -1)
        return;
    model_.Options.ImportMode = index;
    wxCheckBox* crosses = optionsPanel_->m_referenceCrossesCheck;
    wxRadioBox* openContours = optionsPanel_->m_openContoursRadio;
    if (index == 1) {
        // The tick is saved before the next line clears it; in the other order false would be
        // remembered each time.
        dialogs_.Remembered().dxfCrossRecognition = crosses->GetValue();
        crosses->SetValue(false);
        crosses->Disable();
        dialogs_.Remembered().dxfOpenContoursFirst = openContours->GetSelection() == 0;
        openContours->Enable(0, false);
        // Entry 0 has just been disabled, so the selection moves to entry 1 rather than resting on
        // a locked one.
        openContours->SetSelection(1);
    } else {
        crosses->Enable();
        crosses->SetValue(dialogs_.Remembered().dxfCrossRecognition);
        openContours->Enable(0, true);
        openContours->SetSelection(dialogs_.Remembered().dxfOpenContoursFirst ? 0 : 1);
    }
}

bool DxfImportController::ApplyScaleFields(bool restartTimer)
{
    const auto read = [](const wxTextCtrl* field, double current) {
        double value = 0.0;
        // The bound is about 0.000012 for small numbers, so "abc", "0" and "0.00001" all keep the
        // current value, while "0.001" is accepted. This keeps a nearly zero scale out of the
        // model.
        if (!field->GetValue().ToDouble(&value) || std::fabs(value) < 1.1920928955078125e-05 * (1.0 + std::fabs(value)))
            return current;
        return value;
    };
    const double first = read(optionsPanel_->m_scaleFirst, model_.Options.ScaleDrawing);
    const double second = read(optionsPanel_->m_scaleSecond, model_.Options.ScaleReal);
    // Exact comparison is enough, as a field that cannot be used yields the model's own value. An
    // unchanged pair ends here without touching the label or the timer.
    if (first == model_.Options.ScaleDrawing && second == model_.Options.ScaleReal)
        return false;
    model_.Options.ScaleDrawing = first;
    model_.Options.ScaleReal = second;
    // The size text depends on both scales, so it is rebuilt only after both are stored.
    wizard_->m_optionsPage->m_sizeLabel->SetLabel(GetDrawingSizeText());
    if (restartTimer)
        optionsPanel_->StartUpdateTimer();
    return true;
}

void DxfImportController::SyncScaleFields()
{
    // The fields are read before they are written, or a number just typed would be lost. An
    // unusable entry is thereby replaced by the last valid value: "abc" turns into "2.5" if that
    // is the model's scale.
    ApplyScaleFields(false);
    // ChangeValue sends no text event, so writing back does not look like typing. The format shows
    // six significant digits, so 0.1234567 appears as 0.123457.
    optionsPanel_->m_scaleSecond->ChangeValue(wxString::Format("%g", model_.Options.ScaleReal));
    optionsPanel_->m_scaleFirst->ChangeValue(wxString::Format("%g", model_.Options.ScaleDrawing));
}

void DxfImportController::OnPageSwitch(wxWizardEvent& event)
{
    // For this event wxWidgets gives the page being left, not the one being entered, so each
    // branch below deals with the departure from its page.
    wxWizardPage* page = event.GetPage();
    if (page == nullptr) {
        wxLogError("DxfImportController::OnPageSwitch: No page given.");
    } else if (page == wizard_->m_optionsPage) {
        if (!LeaveOptionsPage()) {
            // The veto keeps the wizard on the page; returning before Skip ends the handling here.
            event.Veto();
            return;
        }
    } else if (page == wizard_->m_recognitionPage) {
        // A panel or an outline needs the drawing's outline: without one
        // the import makes nothing, and says so, instead of putting the
        // drawing into whatever document is open.
        if (event.GetDirection() && LacksNeededOutline()) {
            wxString text =
                wxGetTranslation(L"In der Zeichnung wurde keine geschlossene Außenkontur gefunden, die die "
                                 L"Frontplatte umreißt. Ohne sie kann keine Plattenkontur übernommen werden.");
            if (!model_.Problems.empty())
                text += "\n" + wxGetTranslation(L"Die Fehlerliste zeigt, was dabei verworfen wurde.");
            // Shown before the veto and only when going forward; the way back to the options stays
            // open, where other settings can be tried.
            wxMessageBox(text, wxGetTranslation(L"DXF-Importassistent"), wxOK | wxICON_WARNING, wizard_);
            event.Veto();
            return;
        }
        // Going forward leads to the reference point, except for an outline import, which has no
        // use for that page's preparation. In the other cases the options page takes over the
        // current zoom and position.
        if (event.GetDirection() && mode_ != OutlineOfDialog)
            PrepareReferencePage();
        else
            optionsView_.SetTransformation(recognitionView_.GetTransformation());
    } else if (page == wizard_->m_referencePage) {
        // Zoom and position go back to the recognition page whichever way this page is left.
        recognitionView_.SetTransformation(referenceView_.GetTransformation());
    }
    event.Skip();
}

void DxfImportController::PrepareReferencePage()
{
    // The view is handed over first, so the drawing at the end already appears where the user left
    // it on the page before.
    referenceView_.SetTransformation(recognitionView_.GetTransformation());
    ReferencePointPanel& panel = *referencePanel_;
    // The button for the reference cross is missing on purpose: it is switched opposite to these
    // six.
    wxRadioButton* const positions[] = {panel.m_upperLeft, panel.m_upperRight, panel.m_centre,
                                        panel.m_lowerLeft, panel.m_lowerRight, panel.m_drawingOrigin};
    if (!model_.Options.UseCrossReference) {
        // An earlier visit may have left the cross chosen. Its button is about to be disabled, so
        // the centre takes its place, and the button and positionType_ have to change together.
        if (panel.m_referenceCross->GetValue()) {
            panel.m_centre->SetValue(true);
            positionType_ = 2;
        }
        for (wxRadioButton* button : positions)
            button->Enable();
        panel.m_referenceCross->Disable();
        crossList_->Hide();
        // Removes the cross highlight that an earlier visit with crosses may have left on the
        // canvas.
        referenceCanvas_->ClearLayer(CrossLayer);
    } else {
        for (wxRadioButton* button : positions)
            button->Disable();
        panel.m_referenceCross->Enable();
        panel.m_referenceCross->SetValue(true);
        positionType_ = 15;
        int row = 0;
        // Finds the list row of the cross already chosen by its position: with crosses at (0, 0)
        // and (50, 0) and the second one chosen, row becomes 1. The first match counts, and
        // without a match row 0 is used.
        for (std::size_t i = 0; i < model_.ReferenceCrosses.size(); ++i) {
            const Halvorn::Point<double, 0u>& centre = model_.ReferenceCrosses[i].Position;
            if (std::fabs(centre.x - model_.SelectedCross.Position.x) < 1e-12 &&
                std::fabs(centre.y - model_.SelectedCross.Position.y) < 1e-12) {
                row = static_cast<int>(i);
                break;
            }
        }
        // The list can have fewer rows than the number asked for, for instance none at all, so the
        // row is checked before it is selected.
        if (row < crossList_->GetItemCount())
            crossList_->SelectRow(static_cast<unsigned>(row));
        // Called directly, so the model's choice and the highlight do not depend on the list
        // announcing the selection. With no crosses the index 0 is outside the list and is
        // ignored.
        SelectReferenceCross(row);
    }
    // Comes last because what is drawn depends on the position type and the cross mode, both
    // settled by the branches above.
    DrawChosenElements(referenceCanvas_);
}
