#include "MainWin/NotebookEvtHandler.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/MainWin.h"

#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/Panes/OrderDataPane.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/Platte.h"

#include <wx/aui/auibook.h>

NotebookEvtHandler::NotebookEvtHandler(MainFrame* frame, wxAuiNotebook* notebook) : frame_(frame), notebook_(notebook)
{
}

void NotebookEvtHandler::OnPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    const int selected = notebook_->GetSelection();
    auto* canvas = selected == wxNOT_FOUND
                       ? nullptr
                       : dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(static_cast<std::size_t>(selected)));
    frame_->SetSelectedCanvas(canvas);
    if (canvas == nullptr) {
        frame_->UpdateCommandStates();
        return;
    }
    canvas->RequestDeferredFocus();
    frame_->UpdateCommandStates();
    canvas->UpdateStatusText();
    canvas->UpdateOrderDataPane();
    frame_->UpdateErrorPane(canvas);
    canvas->UpdatePropertyPane(true);
    frame_->SetFrameTitle(canvas->GetDisplayName());
    if (hvnAuftragsdaten* orderData = frame_->GetOrderDataPane())
        orderData->SelectLine(canvas->GetOrderNumber(), canvas->GetOrderLine());
    frame_->UpdateMeasureValues(canvas->GetMeasuredFirst(), canvas->GetMeasuredSecond(),
                                canvas->GetPanel()->GetSettings().Units);
}

void NotebookEvtHandler::OnPageClose(wxAuiNotebookEvent& event)
{
    const int index = event.GetSelection();
    auto* canvas =
        index < 0 ? nullptr : dynamic_cast<hvnCanvasPlatte*>(notebook_->GetPage(static_cast<std::size_t>(index)));
    if (canvas != nullptr && !canvas->AskSaveChanges(hvnCanvasPlatte::ClosingFile))
        event.Veto();
    else
        event.Allow();
}

void NotebookEvtHandler::OnPageClosed(wxAuiNotebookEvent& event)
{
    event.Skip();
    frame_->UpdateCommandStates();
    if (notebook_->GetPageCount() > 0) {
        // The page now shown takes the property pane, whether or not the
        // notebook told of the change.
        if (hvnCanvasPlatte* shown = frame_->GetShownCanvas();
            shown != nullptr && frame_->PropertyPaneCanvas() != shown)
            shown->UpdatePropertyPane(true);
        return;
    }
    frame_->SetSelectedCanvas(nullptr);
    frame_->SetFrameTitle(wxString());
    frame_->SetFocus();
    if (hvnPanelProperty* properties = frame_->GetPropertyPane()) {
        properties->Panel.reset();
        properties->UpdateProperties();
    }
    if (hvnAuftragsdaten* orderData = frame_->GetOrderDataPane())
        orderData->ClearOrder();
    if (ErrorListCtrl* errors = frame_->GetErrorList())
        errors->Clear();
    frame_->UpdateErrorPane(nullptr);
}

// clang-format off
wxBEGIN_EVENT_TABLE(NotebookEvtHandler, wxEvtHandler)
    EVT_AUINOTEBOOK_PAGE_CHANGED(wxID_ANY, NotebookEvtHandler::OnPageChanged)
    EVT_AUINOTEBOOK_PAGE_CLOSE(wxID_ANY, NotebookEvtHandler::OnPageClose)
    EVT_AUINOTEBOOK_PAGE_CLOSED(wxID_ANY, NotebookEvtHandler::OnPageClosed)
wxEND_EVENT_TABLE()
// clang-format on
