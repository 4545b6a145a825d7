// What a document canvas asks of the window around it: the status bar, the
// panes it refreshes, the command states, the pages and the order position
// commands, the window's list of open canvases, the canvas of its property
// pane and the cursors of the tools. The main window implements it and hands
// itself to each canvas it makes; a canvas made without one (on its own, as
// in the tests) does without.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>
#include <memory>

#include <wx/string.h>

class DesignerScriptSession;
class ErrorListCtrl;
class ExportDialogList;
class hvnAuftragsdaten;
class hvnCanvasPlatte;
class OpenCanvasList;
class ToolCursors;
class wxAuiManager;
class wxColour;
class wxMenu;
class wxWindow;

namespace Halvorn::PWCore {
class Platte;
}

class OrderInfo;

class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    // The window itself: the parent of the canvas's exports, the receiver of
    // the commands the canvas queues, and whether it is being destroyed.
    virtual wxWindow* HostWindow() = 0;
    // The list the canvas's 3D exports enter: it keeps the program open while
    // one runs, outlives the window and is joined at the program's exit.
    virtual ExportDialogList& ExportDialogs() = 0;

    // --- Status bar and panes -------------------------------------------------
    // The text in the status bar's field; nothing without that field.
    virtual void ShowStatusText(const wxString& text, int field) = 0;
    // The text in the status bar's hint field in the colour; an "&" shows as
    // itself. Nothing without a status bar.
    virtual void ShowStatusHint(const wxString& text, const wxColour& colour) = 0;
    // Refreshes the message pane for the canvas (see the main window).
    virtual void UpdateErrorPane(hvnCanvasPlatte* canvas) = 0;
    // The message list of the message pane, or null.
    virtual ErrorListCtrl* GetErrorList() const = 0;
    // The order-data pane, or null.
    virtual hvnAuftragsdaten* GetOrderDataPane() const = 0;
    // The measured pair of points (micrometres) in the measure-values pane.
    virtual void UpdateMeasureValues(const Halvorn::Point<long, 3u>& first, const Halvorn::Point<long, 3u>& second,
                                     std::int32_t units) = 0;
    // The docking manager of the panes (the measure values, the macro side
    // bar).
    virtual wxAuiManager& GetAuiManager() = 0;
    // The element context menu the window made, or null.
    virtual wxMenu* GetElementContextMenu() const = 0;

    // --- Command states and keys ---------------------------------------------
    // Sets every command's state from the selected page.
    virtual void UpdateCommandStates() = 0;
    // A canvas got the keyboard focus (true).
    virtual void SetAcceleratorsWanted(bool wanted) = 0;
    // The labels of the plain-key items with or without their keys.
    virtual void SetAcceleratorLabels(bool withKeys, bool refresh) = 0;
    // A key pressed on the canvas without Ctrl and Alt (flags wxACCEL_SHIFT
    // or 0): runs the command of the menu item that shows this key as its
    // accelerator, as choosing the item does, and gives true; false when no
    // item shows it or the item is disabled.
    virtual bool RunPlainKeyShortcut(int keyCode, int flags) = 0;

    // --- Pages and titles -----------------------------------------------------
    // The window's title for the document name.
    virtual void SetFrameTitle(const wxString& documentName) = 0;
    // The page's tab text from its canvas's display name.
    virtual void UpdatePageTitle(wxWindow* page) = 0;
    // Puts the path at the front of the recent files.
    virtual void AddRecentFile(const wxString& path) = 0;
    // A new selected page for the panel under the name; the canvas.
    virtual hvnCanvasPlatte* AddCanvasPage(const wxString& name, bool untitled,
                                           const std::shared_ptr<Halvorn::PWCore::Platte>& panel) = 0;
    // Closes the page without asking.
    virtual void ClosePage(wxWindow* page) = 0;
    // The canvas of the page the notebook shows now, or null while it shows
    // none (or no canvas).
    virtual hvnCanvasPlatte* GetShownCanvas() const = 0;
    // The canvas of the selected page, or null; and its setting.
    virtual hvnCanvasPlatte* GetSelectedCanvas() const = 0;
    virtual void SetSelectedCanvas(hvnCanvasPlatte* canvas) = 0;
    // The canvas that commands act on: the one made or focused last, or the
    // shown page's after each command state refresh; null when there is
    // none. A canvas reports itself when it is made or gets the focus, and
    // null when it goes while it is the one.
    virtual hvnCanvasPlatte* ActiveCanvas() const = 0;
    virtual void SetActiveCanvas(hvnCanvasPlatte* canvas) = 0;
    // The next and the previous page.
    virtual void SelectNextPage() = 0;
    virtual void SelectPreviousPage() = 0;
    // The window's open canvases in the order of their creation: a canvas
    // adds itself when it is made and removes itself when it goes.
    virtual OpenCanvasList& OpenCanvases() = 0;
    // The canvas whose panel the window's property pane shows; null for
    // none. A canvas sets itself when it fills the pane, and null when it
    // goes while it is the one.
    virtual hvnCanvasPlatte* PropertyPaneCanvas() const = 0;
    virtual void SetPropertyPaneCanvas(hvnCanvasPlatte* canvas) = 0;
    // The cursors of the tools the window loaded; null while it has none, and
    // the canvases show the toolkit's standard cursors.
    virtual const ToolCursors* Cursors() const = 0;

    // --- Orders and imports ---------------------------------------------------
    // The revision of the order position that no open document shows.
    virtual int FindFreeRevision(int orderNumber, int position, int revision) const = 0;
    // Opens the line of the held order.
    virtual void OpenOrderPosition(int line, int testLevel, int revision) = 0;
    // The position keys 1 to 10 of the held order.
    virtual void OpenPositionByKey(int n) = 0;
    // The lines of the window's current order, which its canvases load
    // order positions from; null for none.
    virtual OrderInfo* OrderLines() { return nullptr; }
    // The DXF import of a free contour into the current panel at the point
    // (micrometres).
    virtual void ImportFreeContour(const Halvorn::Point<long, 3u>& point) = 0;

    // --- Scripts ----------------------------------------------------------------
    // The script session whose current script panel the canvas's panel
    // becomes when the canvas is made, focused or loaded; null for none.
    virtual std::shared_ptr<DesignerScriptSession> GetScriptSession() const { return nullptr; }
};
