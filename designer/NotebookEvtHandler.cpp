#include "NotebookEvtHandler.h"

#include "CanvasPlatte.h"
#include "MainWin.h"

#include "dlgOther/ErrorListCtrl.h"
#include "dlgOther/OrderDataPane.h"
#include "dlgOther/PanelProperty.h"

#include <wx/aui/auibook.h>

NotebookEvtHandler::NotebookEvtHandler(MainFrame* frame, wxAuiNotebook* notebook) : frame_(frame), notebook_(notebook)
{
    Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &NotebookEvtHandler::OnPageChanged, this);
    Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSED, &NotebookEvtHandler::OnPageClosed, this);
}

void NotebookEvtHandler::OnPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    const int selected = notebook_->GetSelection();
    frame_->SetSelectedCanvas(selected == wxNOT_FOUND ? nullptr
                                                      : dynamic_cast<hvnCanvasPlatte*>(
                                                            notebook_->GetPage(static_cast<std::size_t>(selected))));
    frame_->UpdateCommandStates();
}

void NotebookEvtHandler::OnPageClosed(wxAuiNotebookEvent& event)
{
    event.Skip();
    frame_->UpdateCommandStates();
    if (notebook_->GetPageCount() > 0)
        return;
    frame_->SetSelectedCanvas(nullptr);
    frame_->SetFrameTitle(wxString());
    frame_->SetFocus();
    if (hvnPanelProperty* properties = frame_->GetPropertyPane()) {
        properties->Panel.reset();
        properties->UpdateProperties();
    }
    if (hvnAuftragsdaten* orderData = frame_->GetOrderDataPane())
        orderData->Clear();
    if (ErrorListCtrl* errors = frame_->GetErrorList())
        errors->Clear();
    frame_->UpdateErrorPane(nullptr);
}
