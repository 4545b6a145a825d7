/*
 * Makes, loads, closes and walks the notebook's pages, each a canvas on a view of its own. A page
 * starts on a given panel, empty, or empty and then filled by loading a text; a failed load takes
 * its page away again. New pages are added as the selected page, and all share one reader for
 * contour drawings. The notebook is fetched from the frame at each call, so it has to exist before
 * pages are added, closed or selected.
 */
#include "MainWin/DocumentPages.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/ElementDialogDispatch.h"
#include "Canvas/OpenCanvasList.h"
#include "MainWin/MainWin.h"

#include "Import/ContourDrawingReading.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <wx/aui/auibook.h>
#include <wx/config.h>
#include <wx/intl.h>

namespace {

// The canvas of a new page on a new view of the panel (a new panel of the
// view's own on the program's settings record when it is empty) under the
// name, reporting to the window and handing its dialogs the window's
// dialogs' host; the panel's contour drawings read with the reader.
hvnCanvasPlatte* NewCanvas(MainFrame& frame, const std::shared_ptr<Halvorn::PWCore::Platte>& panel,
                           const wxString& name, const std::shared_ptr<const ContourDrawingReader>& contourDrawings)
{
    using Halvorn::PWCore::PanelDisplayManager;
    auto view = panel ? PanelDisplayManager::Create(panel, name) : PanelDisplayManager::Create(frame.Settings(), name);
    view->panel->GetContourFiles().SetDrawingReader(contourDrawings);
    // The notebook is the parent window and so owns the canvas; callers hold a plain pointer that
    // dies with the page.
    return new hvnCanvasPlatte(frame.GetNotebook(), wxDefaultPosition, wxDefaultSize, std::move(view), frame.Dialogs(),
                               &frame);
}

} // namespace

DocumentPages::DocumentPages(MainFrame& frame)
    : frame_(frame), contourDrawings_(std::make_shared<const Halvorn::DxfContourDrawingReader>())
{
}

wxString DocumentPages::NextUntitledName()
{
    // Counted up for each request and never back, so a number is not used again after its page is
    // closed: Unbenannt1.plw, then Unbenannt2.plw.
    ++untitledCount_;
    return wxString::Format(_("Unbenannt%d.plw"), untitledCount_);
}

void DocumentPages::ReadHiddenOptions()
{
    // Reset first, so that a missing store leaves false and not the value of an earlier read.
    hideLoadProgressBar_ = false;
    if (wxConfigBase* store = frame_.GetSettingsStore())
        store->Read(SettingsRoot + "/HiddenOptions/HideLoadProgressBar", &hideLoadProgressBar_, false);
}

hvnCanvasPlatte* DocumentPages::AddCanvasPage(const wxString& name, bool untitled,
                                              const std::shared_ptr<Halvorn::PWCore::Platte>& panel)
{
    // CreateNewPanel can return null; its result has to be tested before it comes here.
    if (!panel)
        throw Halvorn::Bug("Panel is not supposed to be null.", wxString());
    wxAuiNotebook* notebook = frame_.GetNotebook();
    hvnCanvasPlatte* canvas = NewCanvas(frame_, panel, name, contourDrawings_);
    canvas->SetUntitled(untitled);
    notebook->AddPage(canvas, canvas->GetDisplayName(), true);
    canvas->SetFocus();
    canvas->Refresh(false);
    canvas->ZoomToPanel();
    canvas->ZoomToPanel();
    frame_.UpdateErrorPane(canvas);
    return canvas;
}

std::shared_ptr<Halvorn::PWCore::Platte> DocumentPages::CreateNewPanel()
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(frame_.Settings());
    panel->GetSettings() = presets_;
    auto outline = std::make_unique<Halvorn::PWCore::Border>(panel);
    outline->SetUnitSystem(presets_.Units);
    outline->SetDefaultSize();
    // Taken before release() hands the outline to the panel, as the dialog below still needs it.
    Halvorn::PWCore::Border& border = *outline;
    panel->InsertElement(outline.release(), false, false, false, true);
    // On result 2 the new panel is dropped together with its border, and the caller gets null.
    if (ShowElementDialog(frame_.Dialogs(), border) == 2)
        return nullptr;
    // Comes after the dialog, which may have changed the border.
    panel->UpdateExtents(false, false, Halvorn::Box());
    return panel;
}

hvnCanvasPlatte* DocumentPages::AddEmptyPage(const wxString& tabText)
{
    wxAuiNotebook* notebook = frame_.GetNotebook();
    hvnCanvasPlatte* canvas = NewCanvas(frame_, nullptr, wxString(), contourDrawings_);
    notebook->AddPage(canvas, tabText, true);
    return canvas;
}

hvnCanvasPlatte* DocumentPages::Open(const wxString& text, bool untitled)
{
    wxAuiNotebook* notebook = frame_.GetNotebook();
    // Read before AddPage selects the new page and changes the answer.
    wxWindow* shownBefore = frame_.GetShownCanvas();
    hvnCanvasPlatte* canvas = NewCanvas(frame_, nullptr, wxString(), contourDrawings_);
    canvas->SetUntitled(untitled);
    notebook->AddPage(canvas, text, true);
    if (!canvas->Load(text, hideLoadProgressBar_)) {
        frame_.ClosePage(canvas);
        // The page shown before comes back: a file that could not be read
        // moves the user nowhere.
        if (const int index = shownBefore != nullptr ? notebook->GetPageIndex(shownBefore) : wxNOT_FOUND;
            index != wxNOT_FOUND && index != notebook->GetSelection())
            notebook->SetSelection(static_cast<std::size_t>(index));
        return nullptr;
    }
    canvas->SetFocus();
    frame_.UpdateErrorPane(canvas);
    return canvas;
}

bool DocumentPages::CloseAll(hvnCanvasPlatte* keep)
{
    frame_.ApplyViewMode();
    wxAuiNotebook* notebook = frame_.GetNotebook();
    bool allClosed = true;
    const std::size_t count = notebook->GetPageCount();
    std::size_t index = 0;
    // The index moves on only past a page that stays, because closing one shifts the next into its
    // place. With pages A, B, C and B kept, A closes at 0, B is passed at 0, and C closes at 1.
    // The count taken at the start limits the walk to three steps, so pages added meanwhile do not
    // lengthen it.
    for (std::size_t walked = 0; walked < count && index < notebook->GetPageCount(); ++walked) {
        auto* canvas = dynamic_cast<hvnCanvasPlatte*>(notebook->GetPage(index));
        if (canvas == nullptr || canvas == keep) {
            ++index;
            continue;
        }
        if (canvas->AskSaveChanges(hvnCanvasPlatte::ClosingFile)) {
            frame_.ClosePage(canvas);
        } else {
            // A refusal keeps this page but does not end the walk; the later pages are still
            // asked.
            allClosed = false;
            ++index;
        }
    }
    frame_.UpdateCommandStates();
    return allClosed;
}

void DocumentPages::UpdatePageTitle(wxWindow* page)
{
    auto* canvas = dynamic_cast<hvnCanvasPlatte*>(page);
    if (canvas == nullptr)
        return;
    // The 3D windows that show the panel come with the 3D view.
    wxAuiNotebook* notebook = frame_.GetNotebook();
    const int index = notebook->GetPageIndex(canvas);
    if (index != wxNOT_FOUND)
        notebook->SetPageText(static_cast<std::size_t>(index), canvas->GetDisplayName());
}

void DocumentPages::SelectPanelPage(const Halvorn::PWCore::Platte* panel)
{
    hvnCanvasPlatte* found = nullptr;
    for (hvnCanvasPlatte* canvas : canvases_.Canvases()) {
        // No break here: when several canvases show the panel, the last in the list wins.
        if (canvas->GetPanel().get() == panel)
            found = canvas;
    }
    if (found == nullptr)
        return;
    wxAuiNotebook* notebook = frame_.GetNotebook();
    const int index = notebook->GetPageIndex(found);
    if (index != wxNOT_FOUND)
        notebook->SetSelection(static_cast<std::size_t>(index));
}

void DocumentPages::SelectNextPage()
{
    wxAuiNotebook* notebook = frame_.GetNotebook();
    const int count = static_cast<int>(notebook->GetPageCount());
    if (count == 0)
        return;
    const int selected = notebook->GetSelection();
    // With three pages, 0 leads to 1 and 2 wraps to 0.
    const int next = selected == wxNOT_FOUND || selected + 1 >= count ? 0 : selected + 1;
    notebook->SetSelection(static_cast<std::size_t>(next));
}

void DocumentPages::SelectPreviousPage()
{
    wxAuiNotebook* notebook = frame_.GetNotebook();
    const int count = static_cast<int>(notebook->GetPageCount());
    if (count == 0)
        return;
    // With three pages, 0 gives -1 and so page 2; no selection (wxNOT_FOUND, -1) gives -2 and ends
    // there too.
    const int previous = notebook->GetSelection() - 1;
    notebook->SetSelection(static_cast<std::size_t>(previous < 0 ? count - 1 : previous));
}

int DocumentPages::FindFreeRevision(int orderNumber, int position, int revision) const
{
    const std::list<hvnCanvasPlatte*>& canvases = canvases_.Canvases();
    // Each hit starts the search again, as a canvas passed earlier may hold the lower number. With
    // revisions 3 and 2 of the position open, asking for 3 gives 1. Nothing bounds the result
    // below, so it can become negative.
    for (bool taken = true; taken;) {
        taken = false;
        for (const hvnCanvasPlatte* canvas : canvases) {
            if (canvas->GetOrderNumber() == orderNumber && canvas->GetOrderLine() == position &&
                canvas->GetOrderRevision() == revision) {
                --revision;
                taken = true;
                break;
            }
        }
    }
    return revision;
}
