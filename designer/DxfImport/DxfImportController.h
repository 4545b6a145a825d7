// One DXF import from the choice of the file to the finished panel: the
// import model, the wizard with its three pages, and what happens on every
// page switch. Three starters make one on their stack, call Run once and
// destroy it: the main window's import and open commands (a new panel), the
// outline dialog's DXF button (the dialog's outline) and a click with the
// free-contour tool (the elements into the open panel at the click). The
// windows hold no logic: their signals reach the controller's slots, the
// model and the views, connected in a fixed order by the constructor.
//
// The controller sits above the canvas and reaches the main window through
// its host (DxfImportHost): the finish makes document pages, zooms canvases
// and refreshes the error pane.
#pragma once

#include "Drawing/Drawing.h"
#include "Drawing/FancyPath.h"
#include "Geometry/Point.h"
#include "Geometry/Rect.h"
#include "Geometry/Transformation.h"
#include "Import/DxfImportModel.h"
#include "Paths/Path.h"
#include "dlgOther/Import/PlacementModel.h"
#include "dlgOther/Import/WheelGestureModel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/string.h>
#include <boost/signals2/connection.hpp>

class DXFImportErrorListCtrl;
class DxfImportOptionsPanel;
class DialogHost;
class DxfImportWizard;
class ElementTreeCtrl;
class ElementTreeDataModel;
class DxfImportHost;
class ReferenceCrossListCtrl;
class ReferencePointPanel;
class hvnEditElementDlg;
class wxDataViewEvent;
class wxEventLoopBase;
class wxProgressDialog;
class wxWizardEvent;
class wxWizardPage;

namespace Halvorn::UI {
class PathCanvas;
}

class DxfImportController : public wxEvtHandler {
public:
    // Where the imported drawing goes (the import's mode).
    enum TargetKind {
        NewPanel = 0,
        OutlineOfDialog = 1,      // the outline in the target outline dialog's work copy
        FreeContourIntoPanel = 2, // the elements into the current panel, at the point
    };
    // The mode and, for OutlineOfDialog, the outline dialog (not owned).
    struct Target {
        int kind = NewPanel;
        hvnEditElementDlg* dialog = nullptr;
    };

    // The preview layers.
    static constexpr std::uint32_t OutlineLayer = 0;
    static constexpr std::uint32_t HighlightOutlineLayer = 1;
    static constexpr std::uint32_t ChosenLayer = 2;
    static constexpr std::uint32_t HighlightLayer = 3;
    static constexpr std::uint32_t DrawingLayer = 4;
    static constexpr std::uint32_t HighlightBoxLayer = 5;
    static constexpr std::uint32_t ErrorLayer = 6;
    static constexpr std::uint32_t CrossLayer = 7;
    static constexpr std::uint32_t RulerLayer = 4294967295u;

    // An import of the program whose dialogs' host it is handed (which must
    // outlive it: its settings record is the preview panel's, it is handed
    // to the wizard and the outline's dialog) for the main window (may be
    // null: no remembered folder, the default panel settings, no document to
    // insert into) into the target at the point (micrometres; only mode 2
    // uses it). Builds the model and the wizard, and connects every signal.
    DxfImportController(DialogHost& dialogs, DxfImportHost* mainWindow, const Target& target,
                        const Halvorn::Point<long, 3u>& point);
    ~DxfImportController() override;

    // Runs one import: without a path asks for the file ("DXF-Datei laden",
    // starting in the main window's remembered DXF folder, which then
    // becomes the chosen file's folder); loads it and runs the wizard. Does
    // nothing more when the user cancels the file choice or the file cannot
    // be read (logged).
    void Run(const wxString& path = wxString());

    // ---- Loading, units and size.

    // The file into the model with its unit: a recognised unit's entry of
    // the unit choice marked " (erkannt)" and selected (a unit other than
    // millimetre and inch added as a third entry first), else a box saying
    // the unit was not recognised; the note on what was left out under the
    // size. False, logged, when it cannot be read.
    bool LoadDxfFile(const wxString& path);
    // The translated name of the model's drawing unit ("Millimeter",
    // "Zoll", or the unit the file names: "Meter", ...).
    wxString DrawingUnitName() const;
    // "<w> <unit> x <h> <unit>" of the drawing's own numbers at the chosen
    // scale, real to drawing ("%0.2f "), in the drawing's unit; empty when
    // both round to 0 thousandths.
    wxString GetDrawingSizeText() const;
    // The unit choice (-1 nothing): the size label refreshed, the update
    // timer restarted when the unit changed.
    void OnUnitChoice(std::int32_t index);
    // "Zu Ursprung": the size label refreshed, the timer restarted when the
    // value changed.
    void OnToOriginChanged(bool on);
    // What the drawing holds that the import leaves out, one line per
    // reason with its count ("Nicht übernommen …: 3"); empty when nothing
    // was left out.
    wxString GetLeftOutText() const;
    // The drawing's paths scaled to millimetres as the options say. Throws
    // Halvorn::ValueError for a first scale value of (nearly) zero.
    std::vector<Halvorn::Path> GetScaledDrawingPaths();

    // ---- Options.

    // Fixes the options of modes 1 and 2 (content, open contours, crosses)
    // and disables the entries that would change them.
    void ApplyEntryMode();
    // "Dateiinhalt": index 1 (outline only) switches the cross recognition
    // off and ignores open contours, remembering both in the dialogs' host
    // (for the program's run, the next import on that host included); the
    // other entries bring them back.
    void OnContentChoice(std::int32_t index);
    // The two scale fields into the model: a field that does not convert or
    // is nearly 0 stands for the model's value. False when nothing changed;
    // else true, with the update timer restarted when asked.
    bool ApplyScaleFields(bool restartTimer);
    // ApplyScaleFields without timer, then the model's values written back
    // into the fields ("%g").
    void SyncScaleFields();

    // ---- Page switches and the recognition run.

    // Before a page change: the options page runs the recognition (and may
    // veto), the recognition page refuses to go on without an outline the
    // import needs, the views are handed between the pages, the
    // reference-point page prepared.
    void OnPageSwitch(wxWizardEvent& event);
    // Leaving the options page: false when the change is vetoed (invalid
    // options, a failed or cancelled run: a box says why).
    bool LeaveOptionsPage();
    // The model's recognition and the grouping of its elements on a thread
    // of their own, while the window thread runs the progress dialog's
    // events until the thread is done: the progress it announces shown
    // every 50 ms, a pressed Cancel passed on to the model. The run's error,
    // thrown on the window thread.
    void RunRecognition();
    // The run's progress in the dialog; a pressed Cancel (now or before)
    // asks the model to stop at its next check and shows the waiting text
    // in pulse mode, false then.
    bool OnImportProgress(const wxString& message, int percent);
    // The recognition errors into the error list (hint 10014 when there is
    // one); the list hidden without.
    void FillImportErrorList();
    // The reference crosses into the cross list (" %d", "%0.2f"); hidden
    // without crosses or with the recognition of crosses off.
    void FillReferenceCrossList();
    // Whether the last run derived an element (the tree holds one): without,
    // leaving the options page is refused with a box.
    bool HasImportableElements() const;
    // Whether the import needs the drawing's outline (a new panel of the
    // whole panel or its outline only, the outline dialog's outline) and
    // the last run derived none: finishing is then refused with a box.
    bool LacksNeededOutline() const;

    // ---- Reference point.

    // A reference-point button's id to the position type; another id is
    // logged and keeps it. Redraws the reference-point preview.
    void SelectRefPointChoice(int id);
    // Selects the chosen elements (outline skipped) in the result panel and
    // gives their box in millimetres.
    Halvorn::Rect<double, 0u> GetChosenElementsBox();
    // The red 1.5 mm cross at the reference point of the position type.
    Halvorn::FancyPath GetRefPointCross(std::int32_t positionType);
    // The chosen elements into the canvas (outline on layer 0, the rest on
    // layer 2); on the reference-point page without cross mode also the
    // reference cross and the elements' box.
    void DrawChosenElements(Halvorn::UI::PathCanvas* canvas);

    // ---- Previews.

    // The drawing on every canvas's layer 4 (every other layer removed);
    // with fit, each canvas fitted to it.
    void RedrawPreviews(bool fit);
    // Fits the drawing into the page's canvas, 10 pixels free on every
    // side; a drawing without extent is centred at scale 1.
    void MaximizeGraphics(wxWizardPage* page);
    // A frame around the rectangle (millimetres) with a margin of 0.4 % of
    // the drawing extent, more for tiny rectangles; shifted by the outline
    // origin when asked.
    void AddHighlightBox(const Halvorn::Rect<double, 0u>& rect, Halvorn::UI::PathCanvas* canvas, std::uint32_t layer,
                         const std::string& style, bool shift);
    // The cross becomes the model's chosen one and is highlighted; an index
    // outside the list is ignored.
    void SelectReferenceCross(std::int32_t index);
    void ShowReferenceCross(std::int32_t index);
    // The recognition error highlighted on layer 6; an index outside the
    // list is ignored.
    void ShowImportError(std::int32_t index);
    // The horizontal and the vertical ruler of the view over the pixel
    // rectangle.
    static std::vector<Halvorn::Drawing> MakeRulers(const Halvorn::Transformation& view,
                                                    const Halvorn::Rect<double, 0u>& pixels);
    // The rulers rebuilt for a shown canvas.
    void OnCanvasResized(const Halvorn::Rect<double, 0u>& rect, Halvorn::UI::PathCanvas* canvas,
                         Halvorn::PlacementModel* view);
    void OnPlacementChanged(const Halvorn::Transformation& transformation, Halvorn::UI::PathCanvas* canvas);

    // ---- Element tree.

    // A toggled tick carried through the model's tree, the tree shown anew,
    // the chosen elements and the highlight redrawn.
    void OnElementTreeChanged(wxDataViewEvent& event);
    // The selected item's chosen elements highlighted on layers 1, 3 and 5.
    void DrawTreeSelectionHighlight();

    // ---- Finish.

    // The check marks applied, the elements placed and put where the mode
    // says.
    void OnFinish();
    // Moves the result panel's elements so that the reference point lies on
    // the insertion point.
    void OnFinishHelper();
    // A single imported-file element takes the position type as its own
    // reference point.
    void ApplyRefPointType();
    // Mode 0 a new document, mode 1 the outline dialog's work copy.
    void FinishByMode();

    // ---- State (read by tests and the finish).

    int GetMode() const { return mode_; }
    const Halvorn::Point<long, 3u>& GetPoint() const { return point_; }
    std::int32_t GetPositionType() const { return positionType_; }
    double GetDrawingExtent() const { return drawingExtent_; }
    Halvorn::DxfImportModel& Model() { return model_; }
    DxfImportWizard* Wizard() const { return wizard_; }
    Halvorn::PlacementModel& OptionsView() { return optionsView_; }
    Halvorn::PlacementModel& RecognitionView() { return recognitionView_; }
    Halvorn::PlacementModel& ReferenceView() { return referenceView_; }
    // The named style; Halvorn::Bug for an unknown name.
    const Halvorn::FancyPath::Style& Style(const std::string& name) const;

private:
    void PrepareReferencePage();
    // A new tree model on the model's element tree, shown by the tree
    // control; the old one told it was cleared and released.
    void ReplaceTreeModel();
    Halvorn::Drawing Shifted(Halvorn::Drawing drawing) const;

    DialogHost& dialogs_;
    DxfImportHost* mainWindow_;
    int mode_;
    hvnEditElementDlg* outlineDialog_;
    std::int32_t positionType_ = 2;
    Halvorn::Point<long, 3u> point_;
    Halvorn::DxfImportModel model_;
    DxfImportWizard* wizard_ = nullptr;
    DxfImportOptionsPanel* optionsPanel_ = nullptr;
    Halvorn::UI::PathCanvas* optionsCanvas_ = nullptr;
    Halvorn::PlacementModel optionsView_;
    Halvorn::UI::WheelGestureModel optionsGestures_;
    ElementTreeCtrl* treeCtrl_ = nullptr;
    ElementTreeDataModel* treeModel_ = nullptr;
    DXFImportErrorListCtrl* errorList_ = nullptr;
    Halvorn::UI::PathCanvas* recognitionCanvas_ = nullptr;
    Halvorn::PlacementModel recognitionView_;
    Halvorn::UI::WheelGestureModel recognitionGestures_;
    ReferenceCrossListCtrl* crossList_ = nullptr;
    ReferencePointPanel* referencePanel_ = nullptr;
    Halvorn::UI::PathCanvas* referenceCanvas_ = nullptr;
    Halvorn::PlacementModel referenceView_;
    Halvorn::UI::WheelGestureModel referenceGestures_;
    double drawingExtent_ = 1.0;
    std::map<std::string, Halvorn::FancyPath::Style> styles_;
    // The progress dialog of a running recognition; null otherwise.
    wxProgressDialog* progress_ = nullptr;
    // The event loop that waits for the recognition's thread (null
    // otherwise), and the number of the runs begun, so that the end of one
    // run never ends another's loop.
    wxEventLoopBase* runLoop_ = nullptr;
    std::uint64_t runs_ = 0;
    // The waiting text is shown after a cancel.
    bool cancelShown_ = false;
    // Every connection the constructor made, ended first in the destructor.
    std::vector<boost::signals2::scoped_connection> connections_;
};

// Two strokes of the length crossing at (0, 0), solid, in the colour.
Halvorn::FancyPath MakeCrossSymbol(double length, std::uint32_t colour);
