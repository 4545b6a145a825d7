// The canvas of one panel document: a scrolled window on a panel view (the
// panel, its file name and the displays that show it). It keeps the tool
// the user works with, the coordinate-input mode, the zoom and the
// document's order identity, loads and saves the panel file, asks before
// changes are lost and tells the main window when the panel changed. The
// commands of the main window reach it while it is the current canvas; the
// ones whose work is still to come say so and change nothing.
#pragma once

#include "Geometry/Point.h"
#include "Panel/Closure.h"
#include "Panel/Model/ElementMessage.h"

#include <cstdint>
#include <memory>

#include <wx/scrolwin.h>
#include <wx/string.h>

class hvnCanvasPlatte;

namespace Halvorn {
class WebshopAccess;
}

namespace Halvorn::PWCore {
class Element;
class PanelDisplayManager;
class Platte;
class TLoadError;
} // namespace Halvorn::PWCore

// The canvas's observer of its panel's modified flag: on each change the
// window title and the page's tab show the canvas's display name anew.
class FnUpdateOnModif : public Halvorn::PWCore::Closure<void, bool> {
public:
    explicit FnUpdateOnModif(hvnCanvasPlatte* canvas) : canvas_(canvas) {}
    void Call(bool modified) override;

private:
    hvnCanvasPlatte* canvas_;
};

class hvnCanvasPlatte : public wxScrolledWindow {
public:
    // Why the document is closed: the caption of the save question.
    enum CloseReason {
        ClosingFile = 0,   // "Datei schließen"
        EndingProgram = 1, // "Platewright beenden"
    };
    // What a click on the canvas does.
    enum Tool {
        SelectionTool = 0,
        InsertionTool = 1, // an element of the tool parameter's type
        ZoomTool = 2,
        OriginTool = 3,
        MeasureTool = 5,
    };
    // How a point is entered while a tool needs one.
    enum CoordinateInput {
        MouseInput = 1,
        ManualInput = 2,
        SnapPointInput = 3,
        RelativeToSnapPointInput = 4,
    };

    // The canvas of the view's panel, named "panel", white, scrolled in
    // steps of 5 pixels. It becomes the current canvas and joins the open
    // canvases (it leaves both when destroyed), installs the element dialog
    // as the panel's edit hook and observes the panel's modified flag. It
    // starts with the selection tool, mouse input, zoom 500 micrometres per
    // pixel and the untitled flag set.
    hvnCanvasPlatte(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                    std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> view);
    ~hvnCanvasPlatte() override;

    // --- The document -------------------------------------------------------------
    const std::shared_ptr<Halvorn::PWCore::PanelDisplayManager>& GetView() const { return view_; }
    // The view's panel; never empty.
    std::shared_ptr<Halvorn::PWCore::Platte> GetPanel() const;
    // The full path of the document's file; empty for none.
    wxString GetFileName() const;
    // While set, the first save asks for a file name.
    bool IsUntitled() const { return untitled_; }
    void SetUntitled(bool untitled) { untitled_ = untitled; }
    // The order reference the document was loaded from (empty for a plain
    // file), its order number, line and revision (-1 where absent) and its
    // title prefix ("%06d_%03d" of number and line, empty for a plain file).
    const wxString& GetOrderReference() const { return orderReference_; }
    std::int32_t GetOrderNumber() const { return orderNumber_; }
    std::int32_t GetOrderLine() const { return orderLine_; }
    std::int32_t GetOrderRevision() const { return orderRevision_; }
    const wxString& GetTitlePrefix() const { return titlePrefix_; }
    std::int32_t GetOrderTestLevel() const { return orderTestLevel_; }
    // Records that the document shows the order line: the reference, the
    // order number, line, revision (-1 for none) and test level, and the
    // title prefix made of them ("%06d_%03d", "#%02d" for a revision).
    void SetOrderIdentity(const wxString& reference, std::int32_t number, std::int32_t line, std::int32_t revision,
                          std::int32_t testLevel);

    // The file name with extension, or "(Unbenannt)" (translated) without
    // one; for an order document the title prefix, " (", the name and ")";
    // "*" while the panel is modified; " (Schreibgeschützt)" (translated)
    // when the file exists and cannot be written (never for an order
    // document).
    virtual wxString GetDisplayName() const;
    // True for an order document, a document without file or with a file
    // that does not exist yet, and a writable file.
    virtual bool CanSave() const;

    // Reads the panel file into the panel (with the progress display unless
    // quiet); true on success, after which the titles show the document, the
    // panel counts as saved and the view shows the whole panel. A file that
    // cannot be read is reported to the user ("Kann die Datei '%s' nicht
    // finden." and the others of ProcessTLoadError) and gives false, as does
    // a file without elements. Order references are still to come: reported
    // and false.
    virtual bool Load(const wxString& name, bool quiet);
    // Logs the load error as an error, with the file name where its text
    // has one.
    static void ProcessTLoadError(const Halvorn::PWCore::TLoadError& error, const wxString& fileName);
    // Asks "Änderungen speichern in '<file name>'?" (yes, no, cancel) with
    // the reason's caption when the panel is modified, and saves on yes.
    // Whether closing may go on: false when the user cancels or the save
    // fails or is refused.
    virtual bool AskSaveChanges(int reason);
    // Saves the panel to its file (through a temporary file, the old file
    // kept as the backup ".bak"); an untitled document asks for a file name
    // first. Unless skipCheck, faulty elements refuse the save (outside
    // administrator mode) or ask first. Whether it was saved; failures are
    // reported. Throws Halvorn::Failure for a panel without outline.
    virtual bool Save(bool skipCheck);
    // Asks for a file name ("Frontplatten (*.plw)|*.plw|Alle Dateien
    // (*.*)|*") and saves under it; false when cancelled or failed, with the
    // former name back.
    virtual bool SaveAs();
    // The file a save under a new name goes to; empty when the user
    // cancels. The default asks with the save dialog.
    virtual wxString AskSaveFileName();
    // Prices the panel with an HTML sheet, shows the sheet in a price window
    // over the canvas until the user closes it and gives the net price; 0,
    // and no window, for a panel without outline. The calculation's errors
    // pass on.
    virtual double ShowPriceWindow();

    // --- Tools ------------------------------------------------------------------
    // Type 0 gives the selection tool, any other the insertion of that
    // element type (12 also shows the pane "Macros"); the parameter is the
    // engraving shape (3 line, 4 rectangle, 5 ellipse) for type 10. The
    // input mode goes back to the remembered one; the main window's command
    // states follow.
    virtual void SelectTool(int type, int parameter);
    // Zooming (mouse input), measuring (input relative to the snap point,
    // the measured points cleared) and setting the origin (the remembered
    // input mode).
    virtual void StartZoomMode();
    virtual void StartMeasureMode();
    virtual void StartOriginMode();
    // While a tool needs a point (insertion, origin, measuring), manual input
    // opens the coordinate entry instead, any other mode becomes the current
    // one and, unless measuring, the remembered one; with the other tools a
    // mode other than manual becomes the remembered one. Then the command
    // states.
    virtual void SetCoordinateInputMode(int mode);
    int GetTool() const { return tool_; }
    int GetToolParameter() const { return toolParameter_; }
    int GetEngravingShape() const { return engravingShape_; }
    int GetCoordinateInputMode() const { return coordinateInput_; }
    int GetRememberedCoordinateInputMode() const { return rememberedCoordinateInput_; }
    const wxString& GetToolName() const { return toolName_; }
    // 0 engraving colours, 1 threaded bolts; from the program-wide setting.
    int GetProductionHelperMode() const { return productionHelperMode_; }
    void SetProductionHelperMode(int mode) { productionHelperMode_ = mode; }
    // The last measured pair of points (micrometres).
    const Halvorn::Point<long, 3u>& GetMeasuredFirst() const { return measured_[0]; }
    const Halvorn::Point<long, 3u>& GetMeasuredSecond() const { return measured_[1]; }
    // Whether the canvas has the keyboard focus.
    bool HasFocus() const override { return hasFocus_; }

    // --- The view ------------------------------------------------------------------
    // Zooms so that the rectangle between the corners (micrometres) fits
    // into the client area less the margin (pixels) on each side, centred,
    // at no more than 5 micrometres per pixel, and sets the scroll bars.
    virtual void ZoomTo(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                        const Halvorn::Point<long, 3u>& margin);
    // ZoomTo the panel's extents with a margin of 20 pixels.
    void ZoomToPanel();
    // Micrometres of the panel per pixel.
    double GetZoomFactor() const { return zoom_; }
    // Repaints the whole canvas after the view or the panel's extent
    // changed.
    virtual void RecalcAndRefresh();
    // The reaction to every change of the panel or its selection: the
    // property pane, the view, the drawing, the 3D views and the error pane;
    // unless quiet also the status hint and the command states.
    virtual void PanelChanged(bool quiet = false);
    // Queues the request to take the keyboard focus; when it is handled the
    // canvas takes the focus only while it is the main window's selected
    // page.
    void RequestDeferredFocus();

    // --- Still to come: each says so and changes nothing -------------------------------
    virtual void AlignDistributeDialog();
    virtual void AlignSelectionToGrid();
    virtual void ClipboardCopy();
    virtual void ClipboardCut();
    virtual void ClipboardPaste();
    virtual void CombineSelection(int mode);
    virtual void CreateMacroElementDialog();
    virtual void DeleteSelection();
    virtual void EditFileCollection(bool dxf);
    virtual void EditPanelProperties();
    virtual void EditSelection();
    virtual void Export();
    virtual void ExportXml();
    virtual void GroupSelection();
    // False: nothing was read.
    virtual bool ImportXml();
    virtual void ManualCoordinateEntry();
    virtual void MirrorSelectionDialog();
    virtual void MoveSelectionDialog();
    // False: nothing was handed on.
    virtual bool PassToOrdering(Halvorn::WebshopAccess& webshop);
    virtual void Redo();
    virtual void RepeatLastAction();
    virtual void ResizeBorder();
    virtual void ResizeSelectionDialog();
    virtual void RotateSelectionDialog();
    // False: ordering may not go on.
    virtual bool SaveBeforeOrder();
    virtual void SelectByTypeDialog();
    virtual void Undo();
    virtual void UngroupAll();
    virtual void UngroupSelection();
    virtual void ZoomToNaturalSize();

    // The messages of severity 1 or more of the panel's top-level elements,
    // the higher severity first, then the upper element, then the left one
    // (a stable order); kept by the canvas until the next collection.
    Halvorn::PWCore::MessageList& CollectMessages();

    // --- Refreshes the main window asks for; their content is still to come ----------
    virtual void RedrawSelection(int mode);
    virtual void UpdateCursor(int mouseState);
    virtual void UpdateOrderDataPane();
    // Points the property pane at the panel and rebuilds it.
    virtual void UpdatePropertyPane(bool selectErrorRows);
    virtual void UpdateStatusText();

protected:
    // The panel, drawn at the view's mapping onto the scrolled device
    // context.
    void OnDraw(wxDC& dc) override;

private:
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnDeferredFocus(wxCommandEvent& event);
    // The toolkit's non-forced close: asks to save, then the page goes.
    void OnCloseWindow(wxCloseEvent& event);
    // The panel's view mapping for the virtual size at the zoom factor.
    void ApplyViewScale();
    // The widened panel extent: the panel size in micrometres at the
    // screen's aspect.
    Halvorn::Point<long, 3u> RatioFixedPanelSize() const;
    double ComputeFitZoom(const wxSize& virtualSize) const;
    // Saves to the document's file; false on a reported failure.
    bool WriteDocumentFile();

    std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> view_;
    FnUpdateOnModif observer_;
    int tool_ = SelectionTool;
    int toolParameter_ = 0;
    int engravingShape_ = 0;
    int coordinateInput_ = MouseInput;
    int rememberedCoordinateInput_ = MouseInput;
    wxString toolName_;
    int productionHelperMode_ = 0;
    double zoom_ = 500.0;
    double screenAspect_ = 1.0;
    wxPoint lastOrigin_;
    Halvorn::Point<long, 3u> measured_[2];
    bool untitled_ = true;
    bool hasFocus_ = false;
    bool updatesSuppressed_ = false;
    wxString titlePrefix_;
    wxString orderReference_;
    std::int32_t orderNumber_ = -1;
    std::int32_t orderLine_ = -1;
    std::int32_t orderRevision_ = -1;
    std::int32_t orderTestLevel_ = 0;
    Halvorn::PWCore::MessageList messages_;
};

// The canvas that commands act on: the one made or focused last, or the
// notebook's selected page after each command state refresh; null when
// there is none.
extern hvnCanvasPlatte* CurrentCanvas;

// The panel a canvas shows (the accessor of OpenCanvasList's search).
const Halvorn::PWCore::Platte* PanelOfCanvas(const hvnCanvasPlatte& canvas);

// The element's dialog, modal: 0 refused, 1 changed and confirmed, 2
// cancelled. Until the element dialogs come it answers 1 without a dialog.
std::int32_t ShowElementDialog(Halvorn::PWCore::Element& element);
