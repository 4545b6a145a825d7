// The main window's document pages in its notebook: new documents, opened
// documents, pages made for a panel, closing all of them, the tab texts and
// moving between pages; with the view options every new panel starts from
// and the list of the window's open canvases.
#pragma once

#include "Canvas/OpenCanvasList.h"

#include "Panel/Model/PanelSettings.h"

#include <memory>

class ContourDrawingReader;
class MainFrame;
class hvnCanvasPlatte;
class wxString;
class wxWindow;

namespace Halvorn::PWCore {
class Platte;
}

class DocumentPages {
public:
    // The pages of the frame's notebook, whose panels read the contour
    // drawings the user adds with the DXF import.
    explicit DocumentPages(MainFrame& frame);

    // Reads the hidden option "HideLoadProgressBar" (off without a store).
    void ReadHiddenOptions();
    // A new page for the panel under the name, selected and focused, zoomed
    // to the whole panel; the canvas. Throws Halvorn::Bug "Panel is not
    // supposed to be null." for an empty panel.
    hvnCanvasPlatte* AddCanvasPage(const wxString& name, bool untitled,
                                   const std::shared_ptr<Halvorn::PWCore::Platte>& panel);
    // A new panel from the presets with its outline, after the outline's
    // dialog; empty when the dialog was cancelled.
    std::shared_ptr<Halvorn::PWCore::Platte> CreateNewPanel();
    // A new selected page whose canvas has a panel view without a panel yet,
    // under the tab text; the canvas.
    hvnCanvasPlatte* AddEmptyPage(const wxString& tabText);
    // A new page that loads the panel file or order reference; the canvas,
    // or null when the load failed: the page is closed again and the page
    // shown before is shown again.
    hvnCanvasPlatte* Open(const wxString& text, bool untitled);
    // Returns to the notebook, then offers every page but the one to keep
    // for closing (each modified one asks whether to save) and closes those
    // that agree; whether every page asked agreed.
    bool CloseAll(hvnCanvasPlatte* keep);
    // Gives the page (a canvas) its display name as tab text; nothing for
    // null or a window that is no page.
    void UpdatePageTitle(wxWindow* page);
    // Selects the page of the last canvas that shows the panel; nothing when
    // none does.
    void SelectPanelPage(const Halvorn::PWCore::Platte* panel);
    // The next page (the first after the last), the previous page (the last
    // before the first); nothing without pages.
    void SelectNextPage();
    void SelectPreviousPage();
    // The revision, lowered while an open document shows that revision of
    // the order position; may be 0 or below.
    int FindFreeRevision(int orderNumber, int position, int revision) const;

    // The window's open canvases in the order of their creation, which each
    // canvas the window hosts enters when it is made and leaves when it goes.
    OpenCanvasList& Canvases() { return canvases_; }

    // The view options every new panel starts from.
    Halvorn::PWCore::PanelSettings& NewPanelPresets() { return presets_; }
    bool HidesLoadProgressBar() const { return hideLoadProgressBar_; }

    // The number the next "Unbenannt%d.plw" of the window is made from,
    // less one.
    int UntitledCount() const { return untitledCount_; }
    // The name of the window's next new document, "Unbenannt%d.plw"
    // (translated), each call with the next number.
    wxString NextUntitledName();

private:
    MainFrame& frame_;
    Halvorn::PWCore::PanelSettings presets_{};
    bool hideLoadProgressBar_ = false;
    // The window's new documents, never lowered: a closed document's number
    // is not given again.
    int untitledCount_ = 0;
    std::shared_ptr<const ContourDrawingReader> contourDrawings_;
    OpenCanvasList canvases_;
};
