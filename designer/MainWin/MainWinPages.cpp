// The main window's document pages: new documents, opened documents, pages
// made for a panel, closing one page or all of them, and the tab texts.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/NotebookEvtHandler.h"

#include "Panel/Elements/Border.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <wx/aui/auibook.h>
#include <wx/intl.h>

namespace {

// New documents of this run, never lowered: a closed document's number is
// not given again.
int untitledCount = 0;

// The canvas of a new page on a new view of the panel (a new panel of the
// view's own when it is empty) under the name.
hvnCanvasPlatte* NewCanvas(wxAuiNotebook* notebook, const std::shared_ptr<Halvorn::PWCore::Platte>& panel,
                           const wxString& name)
{
    return new hvnCanvasPlatte(notebook, wxDefaultPosition, wxDefaultSize,
                               Halvorn::PWCore::PanelDisplayManager::Create(panel, name));
}

} // namespace

int MainFrame::UntitledCount()
{
    return untitledCount;
}

wxString MainFrame::NextUntitledName()
{
    ++untitledCount;
    return wxString::Format(_("Unbenannt%d.plw"), untitledCount);
}

hvnCanvasPlatte* MainFrame::AddCanvasPage(const wxString& name, bool untitled,
                                          const std::shared_ptr<Halvorn::PWCore::Platte>& panel)
{
    if (!panel)
        throw Halvorn::Bug("Panel is not supposed to be null.", wxString());
    hvnCanvasPlatte* canvas = NewCanvas(notebook_, panel, name);
    canvas->SetUntitled(untitled);
    notebook_->AddPage(canvas, canvas->GetDisplayName(), true);
    canvas->SetFocus();
    canvas->Refresh(false);
    canvas->ZoomToPanel();
    canvas->ZoomToPanel();
    UpdateErrorPane(canvas);
    return canvas;
}

std::shared_ptr<Halvorn::PWCore::Platte> MainFrame::CreateNewPanel()
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>();
    panel->GetSettings() = presets_;
    auto outline = std::make_unique<Halvorn::PWCore::Border>(panel);
    outline->SetUnitSystem(presets_.Units);
    outline->SetDefaultSize();
    Halvorn::PWCore::Border& border = *outline;
    panel->InsertElement(outline.release(), false, false, false, true);
    if (ShowElementDialog(border) == 2)
        return nullptr;
    panel->UpdateExtents(false, false, Halvorn::Box());
    return panel;
}

hvnCanvasPlatte* MainFrame::AddEmptyPage(const wxString& tabText)
{
    hvnCanvasPlatte* canvas = NewCanvas(notebook_, nullptr, wxString());
    notebook_->AddPage(canvas, tabText, true);
    return canvas;
}

hvnCanvasPlatte* MainFrame::OpenDocument(const wxString& text, bool untitled)
{
    wxWindow* shownBefore = GetShownCanvas();
    hvnCanvasPlatte* canvas = NewCanvas(notebook_, nullptr, wxString());
    canvas->SetUntitled(untitled);
    notebook_->AddPage(canvas, text, true);
    if (!canvas->Load(text, hideLoadProgressBar_)) {
        ClosePage(canvas);
        // The page shown before comes back: a file that could not be read
        // moves the user nowhere.
        if (const int index = shownBefore != nullptr ? notebook_->GetPageIndex(shownBefore) : wxNOT_FOUND;
            index != wxNOT_FOUND && index != notebook_->GetSelection())
            notebook_->SetSelection(static_cast<std::size_t>(index));
        return nullptr;
    }
    canvas->SetFocus();
    UpdateErrorPane(canvas);
    return canvas;
}

hvnCanvasPlatte* MainFrame::GetShownCanvas() const
{
    const int selected = notebook_ != nullptr ? notebook_->GetSelection() : wxNOT_FOUND;
    return selected == wxNOT_FOUND
               ? nullptr
               : dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(static_cast<std::size_t>(selected)));
}

void MainFrame::ClosePage(wxWindow* page)
{
    const int index = notebook_->GetPageIndex(page);
    if (index == wxNOT_FOUND)
        return;
    CurrentCanvas = nullptr;
    if (selectedCanvas_ == page)
        selectedCanvas_ = nullptr;
    notebook_->DeletePage(static_cast<std::size_t>(index));
    wxAuiNotebookEvent closed(wxEVT_AUINOTEBOOK_PAGE_CLOSED, 0);
    notebookHandler_->OnPageClosed(closed);
}

bool MainFrame::CloseAllDocuments(hvnCanvasPlatte* keep)
{
    ApplyViewMode();
    bool allClosed = true;
    const std::size_t count = notebook_->GetPageCount();
    std::size_t index = 0;
    for (std::size_t walked = 0; walked < count && index < notebook_->GetPageCount(); ++walked) {
        auto* canvas = dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(index));
        if (canvas == nullptr || canvas == keep) {
            ++index;
            continue;
        }
        if (canvas->AskSaveChanges(hvnCanvasPlatte::ClosingFile)) {
            ClosePage(canvas);
        } else {
            allClosed = false;
            ++index;
        }
    }
    UpdateCommandStates();
    return allClosed;
}

void MainFrame::UpdatePageTitle(wxWindow* page)
{
    auto* canvas = dynamic_cast<hvnCanvasPlatte*>(page);
    if (canvas == nullptr)
        return;
    // The 3D windows that show the panel come with the 3D view.
    const int index = notebook_->GetPageIndex(canvas);
    if (index != wxNOT_FOUND)
        notebook_->SetPageText(static_cast<std::size_t>(index), canvas->GetDisplayName());
}
