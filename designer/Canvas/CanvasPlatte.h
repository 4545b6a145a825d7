// The canvas of one panel document: a scrolled window on a panel view (the
// panel, its file name and the displays that show it). It keeps the tool
// the user works with, the coordinate-input mode, the zoom and the
// document's order identity, loads and saves the panel file, asks before
// changes are lost and tells the main window when the panel changed. The
// commands of the main window reach it while it is the current canvas.
// The canvas is the window: the events arrive here and go to its parts,
// each a class owning its state (the tool and its input mode, the drags,
// the snap catch, the zoom, the pictures, ...), which share the document
// only through the canvas; the mouse events go on to the current tool, a
// command object (MouseTool.h) owning what only it uses.
#pragma once

#include "Canvas/CandidateChoice.h"
#include "Canvas/CanvasTool.h"
#include "Canvas/DocumentIdentity.h"
#include "Canvas/ElementDialogDispatch.h"
#include "Canvas/HighlightFrame.h"
#include "Canvas/InsertingTool.h"
#include "Canvas/MeasuringTool.h"
#include "Canvas/ModifierKeys.h"
#include "Canvas/MousePosition.h"
#include "Canvas/MouseTool.h"
#include "Canvas/MoveDrag.h"
#include "Canvas/MoveOutlines.h"
#include "Canvas/OrderDataFilter.h"
#include "Canvas/OriginSettingTool.h"
#include "Canvas/PanelPicture.h"
#include "Canvas/Panning.h"
#include "Canvas/RubberBand.h"
#include "Canvas/SelectingTool.h"
#include "Canvas/SelectionFrame.h"
#include "Canvas/SnapCatch.h"
#include "Canvas/ViewZoom.h"
#include "Canvas/ZoomingTool.h"

#include "Geometry/Point.h"
#include "Macro/MacroPlacementCanvas.h"
#include "Panel/Closure.h"
#include "Panel/Model/ElementMessage.h"
#include "Scripting/ScriptHost.h"
#include "dlgOther/Common/CandidateChooser.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include <wx/arrstr.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

class DialogHost;
struct GlobalSettingsRecord;

class CanvasHost;
class GripList;
class TDrawAreaCTX;
class hvnCanvasPlatte;

namespace Halvorn {
class Display2D;
class ElementPictures;
class WebshopAccess;
} // namespace Halvorn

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

class hvnCanvasPlatte : public wxScrolledWindow,
                        public ScriptHost,
                        public MacroPlacementCanvas,
                        public CandidateChooser {
public:
    // Why the document is closed: the caption of the save question.
    enum CloseReason {
        ClosingFile = 0,   // "Datei schließen"
        EndingProgram = 1, // "Platewright beenden"
    };
    // What a click on the canvas does: SelectionTool, InsertionTool (an
    // element of the tool parameter's type), ZoomTool, OriginTool,
    // MeasureTool.
    using enum CanvasTool::Tool;
    // The shape of a rubber band: LineBox, RectangleBox, EllipseBox.
    using enum RubberBand::BoxShape;
    // How a point is entered while a tool needs one: MouseInput,
    // ManualInput, SnapPointInput, RelativeToSnapPointInput.
    using enum CanvasTool::CoordinateInput;

    // The canvas of the view's panel, named "panel", white, scrolled in
    // steps of 5 pixels, reporting to the host (the window that made it;
    // none for a canvas on its own, which does without). It becomes its
    // host's active canvas and joins the open canvases (it leaves both when
    // destroyed), installs the element dialog as the panel's edit hook and
    // observes the panel's modified flag. It starts with the selection tool,
    // mouse input, zoom 500 micrometres per pixel and the untitled flag set.
    // The dialogs it opens, its panel's included, are handed the dialogs'
    // host (which must outlive it).
    hvnCanvasPlatte(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                    std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> view, DialogHost& dialogs,
                    CanvasHost* host = nullptr);
    ~hvnCanvasPlatte() override;

    // The window the canvas reports to, which its parts and tools ask for
    // the status bar, the panes and the pages; null for none.
    CanvasHost* Host() const { return host_; }
    // The host goes before the canvas (a window destroying its pages): the
    // canvas does without from now on.
    void ForgetHost() { host_ = nullptr; }

    // --- The document -------------------------------------------------------------
    const std::shared_ptr<Halvorn::PWCore::PanelDisplayManager>& GetView() const { return view_; }
    // The dialogs' host the canvas was made with, which it hands its dialogs.
    DialogHost& Dialogs() const { return dialogs_; }
    // The canvas's 2D display, registered with the view while the canvas
    // lives; its engraving colour filter is the canvas's to set.
    Halvorn::Display2D& GetDisplay2D() const { return *display2D_; }
    // The view's panel; never empty.
    std::shared_ptr<Halvorn::PWCore::Platte> GetPanel() const;
    // The settings record of the program the view's panel was made for; the
    // canvas reads its display options and the administrator mode there.
    const GlobalSettingsRecord& ProgramSettings() const;
    // The full path of the document's file; empty for none.
    wxString GetFileName() const override;
    // While set, the first save asks for a file name.
    bool IsUntitled() const { return identity_.IsUntitled(); }
    void SetUntitled(bool untitled) { identity_.SetUntitled(untitled); }
    // The order reference the document was loaded from (empty for a plain
    // file), its order number, line and revision (-1 where absent) and its
    // title prefix ("%06d_%03d" of number and line, empty for a plain file).
    const wxString& GetOrderReference() const { return identity_.GetOrderReference(); }
    std::int32_t GetOrderNumber() const { return identity_.GetOrderNumber(); }
    std::int32_t GetOrderLine() const { return identity_.GetOrderLine(); }
    std::int32_t GetOrderRevision() const { return identity_.GetOrderRevision(); }
    const wxString& GetTitlePrefix() const { return identity_.GetTitlePrefix(); }
    std::int32_t GetOrderTestLevel() const { return identity_.GetOrderTestLevel(); }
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

    // Reads the panel file, or the file of an order reference ("PLW:4711/2"
    // the line's "filename_win" from the order server, with its
    // "externaldir_win"; "#3" the revision's file "<name>#03"; "@<file>"
    // that file without asking the server), into the panel (with the
    // progress display unless quiet); true on success, after which the
    // titles show the document (an order's with its prefix "004711_002"),
    // the panel counts as saved, the view shows the whole panel and the
    // warnings and hints of the file follow. A file that cannot be read is
    // reported to the user ("Kann die Datei '%s' nicht finden." and the
    // others of ProcessTLoadError; an order line that the server does not
    // give is not found) and gives false, as does a file without elements
    // or without outline ("Die Datei '%s' ist defekt!").
    virtual bool Load(const wxString& name, bool quiet);
    // Logs the load error as an error, with the file name where its text
    // has one.
    static void ProcessTLoadError(const Halvorn::PWCore::TLoadError& error, const wxString& fileName);
    // Asks "Änderungen speichern in '<file name>'?" (yes, no, cancel) with
    // the reason's caption when the panel is modified, and saves on yes.
    // Whether closing may go on: false when the user cancels or the save
    // fails or is refused. Closing clears the modified mark.
    virtual bool AskSaveChanges(int reason);
    // Asks as AskSaveChanges does, but "No" leaves the modified mark, so
    // that the page may still stay open (another page's question cancelled
    // later); whether closing may go on.
    bool AskSaveKeepingMark(int reason);
    // Saves the panel to its file: written to "<name>.$$$", the old file
    // kept as the backup ".bak" (a second name of it, so that the document
    // never leaves its place; a backup that cannot be replaced only warns),
    // then the temporary file renamed onto the document in one step (a
    // failure there keeps the temporary file and names it). An order
    // document goes to its order (SaveOrder); an untitled document asks for
    // a file name first. Unless skipCheck, faulty elements refuse the save
    // (outside administrator mode) or ask first. Whether it was saved;
    // failures are reported and leave the panel modified. Throws
    // Halvorn::Failure for a panel without outline.
    virtual bool Save(bool skipCheck);
    // Asks for a file name ("Frontplatten (*.plw)|*.plw|Alle Dateien
    // (*.*)|*") and saves under it; false when cancelled or failed, with the
    // former name back.
    virtual bool SaveAs();
    // The file a save under a new name goes to; empty when the user
    // cancels. The default asks with the save dialog.
    virtual wxString AskSaveFileName();
    // Saves an order document back to its order: refused for a revision
    // ("Ältere Versionen einer Auftragsdatei können nicht gespeichert
    // werden!"); after the reason was asked for, the panel file (and the
    // archive of its external graphics files) goes to the order server
    // under the order reference and the login name. True when the server
    // answered "OK"; otherwise "Fehler beim Speichern: " and the reply, and
    // the panel stays modified. The document stays an order document.
    virtual bool SaveOrder();
    // The reason of a save to the order: the save-order dialog (10241,
    // "Auftragsdatei speichern") with the display name; false unless OK.
    virtual bool AskSaveReason(wxString& reason);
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
    int GetTool() const { return tool_.GetTool(); }
    int GetToolParameter() const { return inserting_.GetInsertion().GetElementType(); }
    int GetEngravingShape() const { return inserting_.GetInsertion().GetEngravingShape(); }
    int GetCoordinateInputMode() const { return tool_.GetInputMode(); }
    int GetRememberedCoordinateInputMode() const { return tool_.GetRememberedInputMode(); }
    const wxString& GetToolName() const { return inserting_.GetInsertion().GetName(); }
    // 0 engraving colours, 1 threaded bolts; from the program-wide setting.
    int GetProductionHelperMode() const { return orderData_.GetMode(); }
    // A change repaints the panel (the bolt frames come and go).
    void SetProductionHelperMode(int mode);
    // The order-data pane's selection: in bolt mode a bolt id, "#" and a
    // length frame (cyan) every bolt of that id and length, also inside
    // groups; without "#" nothing is framed. Setting it repaints the panel.
    const wxString& GetOrderDataSelection() const { return orderData_.GetSelection(); }
    void SetOrderDataSelection(const wxString& selection);
    // The order-data pane's values (one per row of its filter list) and
    // its selected row.
    wxArrayString& GetOrderDataLines() { return orderData_.Values(); }
    int GetSelectedOrderLine() const { return orderData_.GetPickedRow(); }
    void SetSelectedOrderLine(int line) { orderData_.SetPickedRow(line); }
    // The colour filter list (CanvasOrderData.cpp): "Alle Farben" (-9999);
    // "Druck" (-9998) when a top-level element that is no help element is
    // printed; then each engraving colour number of the top-level elements,
    // ascending, by its name in the engraving colour template or as
    // "Unbekannte Farbe: %d".
    void FillColourList(wxArrayString& labels, wxArrayString& values) const;
    // The bolt filter list: "Keine" (empty value), then one row per bolt
    // key ("<id>#<length>") of the panel's bolts, groups included, ascending
    // by key text, labelled "type (SY) / bolt / x 12.5mm" from the bolt
    // catalogue; a bolt the catalogue lacks by its key.
    void FillBoltList(wxArrayString& labels, wxArrayString& values) const;
    // The row the user picked in the pane: remembered; in colour mode the
    // 2D display's colour filter becomes the value's leading integer (0
    // without one), in bolt mode the order-data selection the value; then
    // the whole canvas repaints.
    void SelectOrderDataRow(const wxString& value, int row);
    // The last measured pair of points (micrometres).
    const Halvorn::Point<long, 3u>& GetMeasuredFirst() const { return measuring_.GetMeasurement().GetFirst(); }
    const Halvorn::Point<long, 3u>& GetMeasuredSecond() const { return measuring_.GetMeasurement().GetSecond(); }
    // Moves the panel's origin to the point (micrometres): the origin
    // marker is repainted at its old and new place, the whole canvas when
    // the shown grid moves by other than whole grid steps; the property
    // pane follows and the outline rebuilds its surfaces.
    void SetOrigin(const Halvorn::Point<long, 3u>& origin) override;
    // Whether the canvas has the keyboard focus.
    bool HasFocus() const override { return hasFocus_; }

    // --- The view ------------------------------------------------------------------
    // Zooms so that the rectangle between the corners (micrometres) fits
    // into the client area less the margin (pixels) on each side, centred,
    // at no more than 5 micrometres per pixel, and sets the scroll bars.
    virtual void ZoomTo(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                        const Halvorn::Point<long, 3u>& margin);
    // ZoomTo the panel's extents with a margin of 20 pixels.
    void ZoomToPanel() override;
    // ZoomTo the rectangle between the two virtual pixels, without margin.
    void ZoomToPixelRect(const wxPoint& first, const wxPoint& second);
    // Zooms in by the factor (above 1) or out (below 1) about the virtual
    // pixel, which stays under the mouse (up to the scroll steps).
    void ZoomAt(int x, int y, double factor, bool keepMousePoint);
    // Shows the panel at the zoom (micrometres per pixel), centred. A zoom
    // of 0 or below or one that is not finite changes nothing.
    void SetZoomFactor(double zoom);
    // The zoom at which one panel millimetre is one millimetre on the
    // screen; nothing for a screen whose size in millimetres is unknown.
    void ZoomOriginalSize();
    // Micrometres of the panel per pixel.
    double GetZoomFactor() const { return zoom_.GetFactor(); }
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
    void RequestDeferredFocus() override;

    // --- Dialogs of the selection and the panel's files (ElementDialogDispatch.cpp) -----
    // The macro element dialog for the selection (id 10091, "Eigenschaften
    // des Macroelements", 118 x 69, resizable); nothing without selection.
    virtual void CreateMacroElementDialog();
    // The dialog of the panel's HPGL files, or with dxf of its DXF files
    // (id 10198, "HPGL-Dateien einlesen/löschen", 266 x 184, resizable).
    // Neither calls PanelChanged.
    virtual void EditFileCollection(bool dxf);

    // --- The clipboard (CanvasClipboard.cpp) -----------------------------------------------
    // Puts the selection, or the whole panel without one, on the clipboard
    // in the format "Platewright Datei-Format": exactly the bytes of the
    // panel's memory form (GetSaveSize of them); then the command states. A
    // form too large for memory gives "Die Objekte sind für die
    // Zwischenablage zu groß" and leaves the clipboard as it was.
    virtual void ClipboardCopy();
    // Copies the selection and deletes it (also when the copy was refused);
    // nothing without selection.
    virtual void ClipboardCut();
    // Pastes the clipboard's panel data as new, selected elements (moved by
    // 10 mm on both axes while they lie on equal ones): refused elements
    // give hint 10003, pasted help elements show the help elements (hint
    // 10002), regular ones pasted while only help elements show show all
    // (hint 10004). "Unknown clipboard data format" for other content;
    // damaged data the load error of its code with an empty name.
    virtual void ClipboardPaste();

    // --- Editing the selection and the panel (CanvasEditing.cpp) -------------------------
    // Each change is one undo step of the panel and ends with PanelChanged.
    // The commands that need a selection do nothing without one.
    // The coordinate dialog at the selection's reference point, the copy
    // check box of the last move; the selection moved (or copied) there.
    virtual void MoveSelectionDialog();
    // The coordinate dialog at the reference point with the last angle and
    // copy flag (remembered for the program's run, on every canvas); turned
    // about the typed centre. OK with 0 degrees and without copy changes
    // nothing.
    virtual void RotateSelectionDialog();
    // The mirror dialog (10097, "Auswahl spiegeln"); nothing when an element
    // cannot be mirrored.
    virtual void MirrorSelectionDialog();
    // The align and distribute dialog (10102): alignment only for one
    // element, alignment and distribution for more; the codes remembered
    // (alignment 0, 0, 0, distribution 0, 0, reference 4 at first).
    virtual void AlignDistributeDialog();
    // The size dialog (10092, "Größe ändern") on the selection box,
    // proportional when an element cannot be scaled freely; refused changes
    // listed in the element error dialog.
    virtual void ResizeSelectionDialog();
    // The size dialog on the outline's size; a free-contour outline is
    // refused ("Das Ändern der Größe von Freikontur-basierten Frontplatten
    // ist leider nicht möglich"), a size the outline refuses reported with
    // the first blocking message.
    virtual void ResizeBorder();
    // The type dialog (10319), one for the program's run with its choices;
    // on OK the elements of the chosen types become the selection.
    virtual void SelectByTypeDialog();
    virtual void AlignSelectionToGrid();
    virtual void CombineSelection(int mode);
    virtual void DeleteSelection();
    virtual void GroupSelection();
    virtual void UngroupAll();
    virtual void UngroupSelection();
    // The last insertion, move or rotation once more.
    virtual void RepeatLastAction();
    // The outline's dialog, then the error pane and a full repaint.
    virtual void EditPanelProperties();
    // The dialog of the one selected element, or of the outline without
    // selection; nothing for two or more.
    virtual void EditSelection();
    // Moves the selection by whole grid steps; quiet (no status hint, no
    // command states).
    virtual void NudgeSelection(int stepsX, int stepsY);

    // --- Exports and the exchange file (CanvasExports.cpp) -------------------------------
    // What an export asks the user besides the file.
    struct ExportChoices {
        bool referencePoints = false;  // DXF, SVG, PDF: the reference points drawn
        std::int32_t resolution = 300; // PDF, TIFF: dots per inch
        bool rasterise = false;        // PDF: graphics rasterised
        bool viewFile = false;         // TIFF: a view file rather than a print file
    };
    // The kinds of Export by the index of the file dialog's filter.
    enum ExportKind {
        ExportDxf = 0,
        ExportSvg = 1,
        ExportPdf = 2,
        ExportStep = 3,
        ExportGlb = 4,
        ExportTiff = 5
    };
    // The file dialog's filter: DXF, SVG, PDF, STEP, GLB, and in
    // administrator mode the raw TIFF raster (translated).
    static wxString ExportFilter(bool administrator);
    // The file the export of the kind writes: the chosen path with the
    // kind's extension "dxf", "svg", "pdf", "stp", "glb" or "rawtiff" in
    // place of any other or added to a name without one; kept as chosen
    // when it is the kind's own in any case ("front.PDF", "front.step").
    static wxString ExportFileName(const wxString& chosen, int kind);
    // The kind a typed name asks for: the kind whose extension the name has
    // ("dxf", "svg", "pdf", "stp" or "step", "glb", and "rawtiff" in
    // administrator mode; in any case), else the chosen kind.
    static int ExportKindOfName(const wxString& typed, int chosenKind, bool administrator);
    // The files the export of the kind to the path writes: the path, and for
    // TIFF the image beside it.
    static std::vector<wxString> ExportWrittenFiles(const wxString& path, int kind);
    // Asks for the file ("Export"), offering the page's name with the
    // extension of the chosen type; a typed extension of another type
    // chooses that type. Any file the export would replace is named in a
    // question first ("No" exports nothing). Then asks for the options of
    // its kind and exports; STEP and GLB run in their own window. Always
    // true.
    virtual bool Export();
    // Writes the panel as a drawing (DXF, SVG, PDF) or a raw TIFF raster
    // with a TIFF image beside it (the raw file's name with the extension
    // "tif") to the path, unchanged. Whether it was written; a failure is
    // logged as an error naming the path.
    virtual bool ExportTo(const wxString& path, int kind, const ExportChoices& choices);
    // Asks for the file ("Als XML exportieren") and writes the panel as an
    // exchange file; false when cancelled or failed.
    virtual bool ExportXml();
    // Writes the panel as an exchange file to the path; a failure is logged
    // as an error naming the path, and gives false.
    virtual bool ExportXmlTo(const wxString& path);
    // Asks for the file ("XML laden") and reads it; false when cancelled or
    // failed.
    virtual bool ImportXml();
    // Reads the exchange file: its first panel becomes this canvas's
    // (untitled and modified), each further one opens on a new page of the
    // main window. A failure is logged as an error (the reader's text) and
    // gives false, the canvas keeping its panel; the reader's warnings are
    // logged as a warning.
    virtual bool ImportXmlFrom(const wxString& path);
    // The coordinate entry of the current mode: PlaceAtManualPosition
    // without a point.
    virtual void ManualCoordinateEntry();

    // --- Editing, ordering and the natural size -----------------------------------------
    // The panel's undo and redo (the selection cleared), then the canvas
    // repainted whole and told of the change.
    virtual void Undo();
    virtual void Redo();
    // False: ordering may not go on.
    bool SaveBeforeOrder() override;
    // False: nothing was handed on.
    virtual bool PassToOrdering(Halvorn::WebshopAccess& webshop);
    // The panel in its real size on the screen (ZoomOriginalSize).
    virtual void ZoomToNaturalSize();

    // The messages of severity 1 or more of the panel's top-level elements
    // and the panel's holes too close to its edge (Halvorn::PWCore::PanelMessages),
    // the higher severity first, then the upper element, then the left one
    // (a stable order); kept by the canvas until the next collection.
    Halvorn::PWCore::MessageList& CollectMessages();

    // --- Refreshes the main window asks for ---------------------------------------------
    virtual void RedrawSelection(int mode);
    void UpdateCursor(int mouseState) override;
    // Fills the main window's order-data pane from the panel (nothing
    // without an outline or a pane): the outline's remark, "Nicht
    // auslegen!" when the panel has no engraved element, the text of the
    // revision before the one the document was loaded from ("Original
    // Kundendatei" for revision 1), and the filter list of the mode with
    // the row picked last.
    virtual void UpdateOrderDataPane();
    // Points the property pane at the panel and rebuilds it (with the flag
    // also selects the selection's rows of the error list); nothing when
    // the host shows another page.
    virtual void UpdatePropertyPane(bool selectErrorRows);
    // The hint of the current state into the status bar, and the cursor.
    virtual void UpdateStatusText();

    // --- The picture ------------------------------------------------------------------
    // The whole paint onto the device context (prepared for the scroll
    // position): nothing while updates are suppressed, for a client area
    // without width or height or for a zoom below 0.01. The panel picture
    // (white surroundings, the panel, the grid marks, the origin marker) is
    // rebuilt only when the panel or the view changed; the overlay (the
    // selection frame with its grips, the rubber band, the crosshair) is
    // combined with it pixel by pixel by exclusive-or.
    virtual void DrawPanel(wxDC& dc);
    // The colour of the grid marks as the panel hands it to its displays.
    virtual wxColour GetMarkColour() const { return wxColour(0, 8, 0, 255); }
    // Recomputes the selection frame, the second selection box (the parent
    // groups of nested selected elements taken in), the grips and the grip
    // frame from the panel's selection; unless noDraw the old and the new
    // frame are repainted. Without a selection no grips are left.
    void UpdateSelectionFrame(bool noDraw);
    bool IsSelectionFrameDrawn() const { return selection_.IsDrawn(); }
    // The selection frame and the second selection box in virtual pixels
    // (top-left corner and size; sizes may be negative).
    const wxRect& GetSelectionFrame() const { return selection_.GetFrame(); }
    const wxRect& GetSecondSelectionBox() const { return selection_.GetSecondBox(); }
    // The grips of the selection; null without.
    const GripList* GetGrips() const { return selection_.GetGrips(); }
    // The highlighted hit candidate (an index into the panel's hit list; -1
    // for none): its frame (cyan) shows while it is highlighted.
    void SetHighlightedElement(int index) override;
    int GetHighlightedElement() const { return choice_.GetHighlighted(); }
    // Recomputes the highlight frame from the highlighted candidate's
    // bounds; unless noDraw the old and the new frame are repainted.
    void UpdateHighlight(bool noDraw);
    bool IsHighlightDrawn() const { return highlight_.IsDrawn(); }
    // Marks the panel picture as outdated; the next paint rebuilds it.
    void InvalidatePanelPicture() { picture_.Invalidate(); }
    // The pictures of large elements that the canvas's drawing area keeps
    // from one picture to the next.
    const Halvorn::ElementPictures& GetElementPictures() const;
    // The crosshair at the virtual pixel (drawn by the next paint while the
    // panel's crosshair setting is on); a position of (-1, -1) hides it.
    void SetCrosshair(const wxPoint& virtualPixel);

    // Adds the engraving colour numbers the element uses: a text
    // engraving's and an engraved shape's colour, each used pen's of an
    // HPGL engraving with a file, a group's members' in order; help
    // elements (not groups) and other types add nothing.
    static void CollectEngravingColours(std::set<int>& colours, const Halvorn::PWCore::Element& element);
    // Whether some element of the panel is a help element or a group that
    // holds one.
    bool ContainsHelpElement() const;
    // Records the mouse's client position (the anchor of ZoomAt), its
    // virtual pixel, the panel point under it and that point moved to the
    // nearest grid point while the panel's grid snapping is on (the same
    // point while it is off); the crosshair follows the unsnapped mouse.
    void UpdateMousePosition(int x, int y);
    const wxPoint& GetMouseVirtualPosition() const { return mouse_.GetVirtual(); }
    const Halvorn::Point<long, 3u>& GetMousePanelPosition() const { return mouse_.GetPanelPoint(); }
    const Halvorn::Point<long, 3u>& GetGridSnappedPosition() const { return mouse_.GetSnapped(); }

    // The canvas's mouse events (CanvasMouse.cpp), each left to the toolkit
    // too and ignored while updates are suppressed: the mouse position
    // (status field 0 "X(x), Y(y)" relative to the origin), the wheel, the
    // snap search while the capture is active, a running move drag (which a
    // release drops), a candidate choice (left accepts, right cycles), the
    // release after a choice ignored, the rubber band, panning with the
    // middle button; then a left press to the current tool's Press (no snap
    // point while the insertion or origin tool needs one: "Konnte keine
    // gültige Position fangen!"), every other event to its Handle.
    void OnMouseEvent(wxMouseEvent& event) override;
    // For a press of a tool that needs a point: while the capture is active
    // and found no snap point the refusal "Konnte keine gültige Position
    // fangen!" and true; false otherwise.
    bool RefuseMissingSnapPoint() const;
    // Whether a press opens the coordinate entry from the caught snap point:
    // the capture is active, found one and the input mode is relative to it.
    bool TypesFromSnapPoint() const;
    // The found snap point while the capture is active and found one, else
    // the fallback.
    Halvorn::Point<long, 3u> CaughtSnapPointOr(const Halvorn::Point<long, 3u>& fallback) const
    {
        return snap_.CaughtOr(fallback);
    }
    // Whether the mouse lies in the selection's box or on one of its grips.
    bool IsMouseOnSelection() const;

    // --- Choosing among overlapping elements ----------------------------------------
    // After a hit test: no candidate clears the selection (unless Shift was
    // held), one is selected at once, several open the candidate popup near
    // the mouse with the first highlighted.
    void BeginCandidateChoice();
    // Records a hit test's count of candidates and whether Shift was held.
    void RecordCandidates(int count, bool shift) { choice_.Record(count, shift); }
    bool WasShiftHeldAtHit() const { return choice_.WasShiftHeld(); }
    bool IsCandidateChoiceActive() const { return choice_.IsActive(); }
    int GetCandidateCount() const { return choice_.GetCount(); }
    // The type names of the panel's hit list.
    wxArrayString CandidateNames() const override;
    // Ends the choice (nothing without one): the popup hides, the frame
    // goes, the next left release is ignored; unless cancelled the
    // highlighted candidate becomes the selection (with Shift at the click
    // it is toggled in it instead).
    void EndHighlight(bool cancel) override;
    // The right button's step: the next candidate, after the last the first.
    void HighlightNextCandidate();

    // --- Typed positions ---------------------------------------------------------------
    // The current tool's coordinate entry (MouseTool::PlaceAt). Inserting:
    // the coordinate dialog from the point (else the last typed position)
    // and the tool's element there, not selected; setting the origin: the
    // dialog from the point (else the origin) and the origin there, then the
    // selection tool. Other modes: nothing.
    void PlaceAtManualPosition(const Halvorn::Point<long, 3u>* point);
    // The coordinate dialog (10092, "Bezugspunkt festlegen", 266 x 184) in
    // the mode with the position relative to the origin in the display
    // unit, the copy check box and the angle field where given; on OK the
    // typed position (absolute again), the flag and the angle, and true.
    virtual bool AskPosition(int mode, Halvorn::Point<long, 3u>& position, bool* copy, int* angle);
    const Halvorn::Point<long, 3u>& GetLastManualPosition() const
    {
        return inserting_.GetInsertion().GetLastTypedPosition();
    }

    // --- The keyboard (CanvasKeyboard.cpp) ----------------------------------------------
    // Key down, left to the toolkit too unless consumed: Ctrl+Tab the next
    // (with Shift the previous) page, consumed; "M" the move dialog in the
    // selection mode, else the typed position; Shift, Alt and Ctrl their
    // flags (a move drag's cursor and feedback follow); the arrows nudge the
    // selection by a grid step (five with Shift) unless Ctrl is held or
    // nothing is selected, consumed; keypad 1 to 9 in the origin mode the
    // origin at that point of the outline's size box (1 lower left, 5 the
    // centre, 9 upper right), then the selection tool; F5 repaints. In
    // administrator mode: other keypad digits open the order positions (0
    // as 10), keypad "+" the highest free revision of the document's order
    // position, keypad "-" posts "Schließen" and Backspace "Alle
    // schließen" (with Ctrl leaving this document open), both consumed.
    void OnKeyDown(wxKeyEvent& event);
    // Key up: the modifier flags cleared; "M" taken.
    void OnKeyUp(wxKeyEvent& event);
    // Characters: Enter (without modifiers) edits the selection, Esc
    // cancels a candidate choice, "<" and ">" zoom in and out by 2 about the
    // last mouse position, "$" in administrator mode drops the DXF contour
    // files' milled previews and repaints.
    void OnChar(wxKeyEvent& event);
    // The origin of keypad digit 1 to 9 in a box of the size: (0, 0) ...
    // (width, height), halves rounded; (0, 0) for another digit.
    static Halvorn::Point<long, 3u> KeypadOrigin(int digit, long width, long height);
    // Opens the highest revision of the document's order position that no
    // open document shows and that is not above the position's "max_rev";
    // nothing when it would be 0 or below or the order is not held.
    void OpenNextFreeRevision();

    // --- Modifier keys -----------------------------------------------------------------
    bool IsCtrlHeld() const { return keys_.IsCtrlHeld(); }
    bool IsShiftHeld() const { return keys_.IsShiftHeld(); }
    bool IsAltHeld() const { return keys_.IsAltHeld(); }
    // Ctrl and Shift as the mouse event had them (a move drag's copy
    // cursor follows).
    void FollowModifierKeys(bool ctrl, bool shift) { keys_.Follow(ctrl, shift); }
    bool IsMeasuring() const { return measuring_.GetMeasurement().IsRunning(); }
    // The wheel: the factor 1.5 (up) or 1/1.5 (down) about the mouse when
    // the program-wide wheel mode is 0 without Ctrl or 1 with Ctrl; with
    // Shift a horizontal scroll, otherwise a scroll by rotation / delta
    // times 5 scroll units (a fine-grained wheel step scrolls nothing).
    void HandleWheel(const wxMouseEvent& event);
    // Panning with the middle button: a press starts it, any button release
    // or leaving the window ends it, other events scroll so that the panel
    // follows the mouse. Whether the event was taken by panning.
    bool HandlePanning(const wxMouseEvent& event);
    bool IsPanning() const { return panning_.IsRunning(); }

    // --- Snapping to element points ------------------------------------------------------
    // The name the toolbar's snap buttons use: SetCoordinateInputMode.
    void SetSnapMode(int mode) { SetCoordinateInputMode(mode); }
    // Whether mouse positions are caught by snap points: while a tool needs
    // a point (insertion, origin, measuring) and the input mode is snap
    // point or relative to it. Recomputed by every tool and mode change.
    bool IsCaptureActive() const { return snap_.IsActive(); }
    void UpdateCapture();
    // Searches the panel's snap points within 20 pixels of the panel point
    // (a reference point counts with a quarter of its distance), keeps the
    // result and updates the marker. Whether one was found.
    bool RunSnapSearch(const Halvorn::Point<long, 3u>& target);
    // The last search's result: whether a point was found, the point, its
    // kind, the side of its label (1 above, 2 right, 3 below, 4 left) and
    // the bounds of its element.
    bool IsSnapPointFound() const { return snap_.IsFound(); }
    const Halvorn::Point<long, 3u>& GetSnapPoint() const { return snap_.GetPoint(); }
    int GetSnapKind() const { return snap_.GetKind(); }
    // Shows the marker of the found point while the capture is active,
    // hides it otherwise (repainting the old and the new marker's area).
    void UpdateSnapMarker();
    bool IsSnapMarkerDrawn() const { return snap_.IsMarkerDrawn(); }
    // The label letter of a snap kind: "R", "1" to "4", "M", "E"; empty for
    // none.
    static wxString SnapKindLetter(int kind);

    // --- Box drags -------------------------------------------------------------------
    // Starts a rubber band of the shape at the panel point and the virtual
    // pixel; constrain keeps the sides equal (a drill hole).
    void BeginBox(int shape, const Halvorn::Point<long, 3u>& start, const wxPoint& startPixel, bool constrain);
    // Moves the rubber band's end to the panel point at the virtual pixel:
    // with constrain (or Ctrl) a line turns to the nearest 15 degrees and a
    // box gets equal sides, with centred the start becomes the box's centre.
    // The band shows once the mouse is more than 4 pixels from the start;
    // the drag size goes to status field 2.
    void DoBox(const Halvorn::Point<long, 3u>& end, const wxPoint& pixel, bool centred, bool constrain);
    // Ends the rubber band: whether it was moved (a drag, not a click),
    // and the corners it spanned.
    bool FinishBox(Halvorn::Point<long, 3u>& first, Halvorn::Point<long, 3u>& second);
    // What a resize grip drag works on.
    using ResizeDrag = ::ResizeDrag;

    // --- Move drags ----------------------------------------------------------------
    // SelectionMove (the selection moves by the offset, copied with Ctrl at
    // the drop), GripResize (the selection is rescaled to the grip's resize
    // rectangle), PlaceMacro (a macro element from the side bar), NodeMove.
    using enum MoveDrag::MoveKind;
    // Starts a move drag at the mouse (nothing while one runs): on a grip
    // of the selection (within 4 pixels) a resize by that grip, or a node
    // move for a grip on an element point; else a move of the selection.
    void BeginMoveDrag();
    // Starts moving the selection from the panel point (pixel: the panel
    // point's).
    void BeginMoveDrag(const Halvorn::Point<long, 3u>& start);
    // Starts a resize grip's drag (the grip's index) over the grip box.
    void BeginGripDrag(const ResizeDrag& drag, int gripIndex);
    // The offset of the running move drag from its start to the mouse's
    // grid-snapped position; a resize drag's rectangle follows. Moved, and
    // its feedback shown, once the mouse is more than 4 pixels from the
    // press: the dotted box of the moved selection or placed macro with the
    // outlines of its elements (graphic items left out), the resize
    // rectangle, or the dragged node's line.
    void UpdateDragFeedback();
    // The same after recording the mouse at the panel point's pixel.
    void UpdateDragFeedback(const Halvorn::Point<long, 3u>& position);
    bool IsMoveDragActive() const { return move_.IsActive(); }
    bool IsDragFeedbackDrawn() const { return move_.IsDrawn(); }
    int GetMoveKind() const { return move_.GetKind(); }
    int GetDraggedGrip() const { return move_.GetGrip(); }
    const Halvorn::Point<long, 3u>& GetMoveOffset() const { return move_.GetOffset(); }
    // The resize rectangle's corners (micrometres); for a node move the
    // first is the node's target.
    const Halvorn::Point<long, 3u>& GetResizeFirst() const { return move_.GetResizeFirst(); }
    const Halvorn::Point<long, 3u>& GetResizeSecond() const { return move_.GetResizeSecond(); }
    bool IsMacroPlacementActive() const override { return move_.IsActive() && move_.GetKind() == PlaceMacro; }
    void BeginMacroPlacement(Halvorn::PWCore::Element* element) override;
    void EndMacroPlacement() override;
    // Ends the move drag; unless it never moved: a placement inserts the
    // macro at the grid-snapped mouse position, a selection move moves (Ctrl
    // held: copies) the selection by the offset, a resize rescales the
    // selection and lists refused elements in the element error dialog.
    void DropMacro() override;
    // Inserts the macro chosen in the side bar at the point and selects it
    // (a free contour or group split into single contours first); without a
    // chosen macro "Bitte wählen Sie das Makroelement das Sie einfügen
    // möchten in der Makro-Seitenleiste aus." and nothing else.
    virtual void InsertSelectedMacro(const Halvorn::Point<long, 3u>& point);
    wxSize GetPlacementClientSize() const override { return GetClientSize(); }
    wxPoint PlacementScreenToClient(const wxPoint& screen) const override { return ScreenToClient(screen); }

    // What a box drag is for: NoBox, SelectBox (selects what it encloses,
    // left to right, or touches), ZoomBox (zooms to the box, a click zooms
    // in by 2), PlaceElement (the tool's element spanning the box, or at a
    // click), MeasureLine.
    using enum RubberBand::BoxKind;
    // BeginBox for the purpose.
    void BeginBoxDrag(int kind, int shape, const Halvorn::Point<long, 3u>& start, const wxPoint& startPixel,
                      bool constrain);
    // A box drag for the purpose from the mouse: a selection or zoom box
    // from its panel point, an element's from the grid-snapped one; a
    // measuring line from the snap point found there (else the panel
    // point), or on from where it is while a measurement runs.
    void BeginDrag(int kind, int shape, bool constrain);
    // Moves the box's end to the mouse: the panel point for a selection or
    // zoom box, the grid-snapped one for an element's; a measuring line
    // ends at the snap point found there (else the panel point) and
    // refreshes the hint when its end moved.
    void DoBox(bool centred, bool constrain);
    int GetBoxKind() const { return band_.IsActive() ? band_.GetKind() : NoBox; }
    bool IsBoxDragActive() const { return band_.IsActive(); }
    // Ends the box drag (nothing without one) after a last update with
    // Shift (centred) and Ctrl (constrained): a moved drag selects in the box
    // (Alt leaves help elements out), zooms to it or creates the tool's
    // element spanning it; a click (at the snap point while one is caught)
    // leaves the selection, zooms in by 2 about the point or creates the
    // tool's element there. A created element becomes the selection.
    void FinishDrag(bool shift, bool ctrl, bool alt);
    bool IsBoxDrawn() const { return band_.IsDrawn(); }
    // Writes "DX(dx), DY(dy)" in the panel's display unit, without the
    // unit's name, into status field 2.
    void ShowDragSize(const Halvorn::Point<long, 3u>& size);

    // --- Geometry of the view and the drags (no window needed) -------------------------
    // The extent widened to the ratio, the larger extent kept: (width, 0)
    // for a height below epsilon; Halvorn::Error "FixRatio: Division by
    // zero" for a ratio below epsilon when the width is the larger side.
    static Halvorn::Point<long, 3u> FixRatio(long width, long height, double ratio, double epsilon);
    // The step of the grid marks in micrometres: the smallest whole
    // multiple of the grid spacing above the distance (the minimum mark
    // distance in micrometres), the distance itself for a spacing of 0. A
    // spacing below 1 counts as 0.
    static Halvorn::Point<long, 3u> GridMarkStep(const Halvorn::Point<long, 3u>& spacing,
                                                 const Halvorn::Point<long, 3u>& distance);
    // The rubber band's end under the constraint: a line turned to the
    // nearest multiple of 15 degrees and kept within the box the mouse
    // spans; a rectangle or ellipse with equal sides (the longer extent
    // becomes the negated shorter one).
    static Halvorn::Point<long, 3u> ConstrainBoxEnd(int shape, const Halvorn::Point<long, 3u>& start,
                                                    const Halvorn::Point<long, 3u>& end);
    // The resize rectangle's corners (lower-left, upper-right) for the grip
    // drag. A grip box without height or width keeps its ratio uncorrected;
    // about the reference point, a side stays where the reference point
    // lies on it.
    static void ComputeResizeRect(const ResizeDrag& drag, Halvorn::Point<long, 3u>& first,
                                  Halvorn::Point<long, 3u>& second);
    // The angle of the vector from start to end in degrees, 0 to below 360
    // (y pointing up).
    static double MeasureAngle(const Halvorn::Point<long, 3u>& start, const Halvorn::Point<long, 3u>& end);
    // The hint of a measurement in the unit: "Abstand: %s   Winkel: %.1f°"
    // with the snapping's hint for the input mode (relative to the snap
    // point or mouse input), empty for another mode.
    static wxString MeasureHint(int unit, const Halvorn::Point<long, 3u>& start, const Halvorn::Point<long, 3u>& end,
                                int inputMode);
    // The hint of the current state and its colour (red only for the
    // warning about elements that are not produced).
    wxString StatusHintText(wxColour& colour) const;
    // After an element was created: a help element while help elements are
    // hidden shows them (hint 10002), a regular one while only help
    // elements show shows all again (hint 10004); the canvas repaints.
    void ApplyHelpElementRule(const Halvorn::PWCore::Element& created);
    // The index of the cursor in the main window's table of 39 for the
    // state; -1 where the state has none.
    static int CursorIndex(int tool, int toolType, int toolParameter, bool wire, bool copying);

protected:
    // The panel, drawn at the view's mapping onto the scrolled device
    // context; a library error is logged with its texts.
    void OnDraw(wxDC& dc) override;

private:
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnDeferredFocus(wxCommandEvent& event);
    void OnDeferredPanelChanged(wxCommandEvent& event);
    // Tiles of a printed graphic are ready: the whole window repaints.
    void OnTilesReady(wxCommandEvent& event);
    // The element context menu at the mouse, in the selection mode while no
    // element is highlighted.
    void OnContextMenu(wxContextMenuEvent& event);
    // The toolkit's non-forced close: asks to save, then the page goes.
    void OnCloseWindow(wxCloseEvent& event);
    // The panel's view mapping for the virtual size at the zoom factor.
    void ApplyViewScale();
    // The widened panel extent: the panel size in micrometres at the
    // screen's aspect.
    Halvorn::Point<long, 3u> RatioFixedPanelSize() const;
    double ComputeFitZoom(const wxSize& virtualSize) const;
    // The scroll bars for the virtual extents and the position, then the
    // repaint of the new view.
    void ApplyScroll(int virtualWidth, int virtualHeight, bool scrollsX, bool scrollsY, int x, int y, int times);
    // The panel picture of the visible area: white, the panel, the grid
    // marks and the origin marker.
    void BuildPanelPicture(const wxRect& visible);
    void DrawGridMarks(wxImage& image, const wxRect& visible) const;
    // Exclusive-or of the overlay onto a copy of the picture.
    void CombineOverlay(wxImage& image, const wxRect& visible) const;
    // Repaints the rectangle (virtual pixels) without erasing.
    void RefreshVirtual(const wxRect& box);
    // Repaints the 21 x 21 pixels of the origin marker.
    void RefreshOriginMarker();
    // The area the snap marker covers (virtual pixels), its label included.
    wxRect SnapMarkerArea() const;
    // Exclusive-or of the snap marker onto the picture.
    void CombineSnapMarker(wxImage& image, const wxRect& visible) const;
    // Exclusive-or of the frames of the order-data selection's bolts.
    void CombineOrderDataMarks(wxImage& image, const wxRect& visible) const;
    // Exclusive-or of the drag feedback onto the picture.
    void CombineDragFeedback(wxImage& image, const wxRect& visible) const;
    // The area the drag feedback covers (virtual pixels).
    wxRect DragFeedbackArea() const;
    // Saves to the document's file; false on a reported failure.
    bool WriteDocumentFile();
    // Makes the panel the view's: the edit hook and the modified-state
    // observer move from the old panel to it, the selection and overlay
    // are dropped and the whole panel is shown.
    void AdoptPanel(const std::shared_ptr<Halvorn::PWCore::Platte>& panel);
    // The tool the canvas's tool choice names becomes the current one.
    void TakeChosenTool();

    // The document: the panel view the parts share, reached through the
    // canvas.
    std::shared_ptr<Halvorn::PWCore::PanelDisplayManager> view_;
    DialogHost& dialogs_;
    // The window the canvas reports to; null for none.
    CanvasHost* host_;
    // The screen drawing area and the 2D display on it, which the panel
    // picture is drawn through.
    std::unique_ptr<TDrawAreaCTX> screenArea_;
    std::unique_ptr<Halvorn::Display2D> display2D_;
    FnUpdateOnModif observer_;
    DocumentIdentity identity_;
    // The messages of the last collection, which the error pane lists.
    Halvorn::PWCore::MessageList messages_;
    // The tool chosen and its input mode; the tools, each owning its state,
    // and the current one, which the mouse events go to.
    CanvasTool tool_;
    SelectingTool selecting_;
    InsertingTool inserting_;
    ZoomingTool zooming_;
    MeasuringTool measuring_;
    OriginSettingTool originSetting_;
    MouseTool* current_ = &selecting_;
    // The view and its picture.
    ViewZoom zoom_;
    // The panel origin's pixel at the last full repaint: a change that moves
    // it repaints everything.
    wxPoint lastOrigin_;
    PanelPicture picture_;
    OrderDataFilter orderData_;
    // The overlay: the selection frame, the highlighted candidate's frame
    // and the crosshair.
    SelectionFrame selection_;
    HighlightFrame highlight_;
    // The mouse and the keys, and what they drive.
    MousePosition mouse_;
    ModifierKeys keys_;
    Panning panning_;
    SnapCatch snap_;
    CandidateChoice choice_;
    RubberBand band_;
    MoveDrag move_;
    mutable MoveOutlines outlines_;
    // The window's own state: whether it has the keyboard focus, and
    // whether painting and mouse handling wait (while a load or a zoom
    // runs).
    bool hasFocus_ = false;
    bool updatesSuppressed_ = false;
};
