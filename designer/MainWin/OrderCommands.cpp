#include "MainWin/OrderCommands.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/Actions/ActionBindings.h"
#include "MainWin/MainWin.h"
#include "MainWin/WebshopEvents.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/DialogHost.h"

#include "IO/Orders/ShopAddress.h"
#include "IO/Orders/Webshop.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"
#include "Support/Goof.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

std::vector<hvnCanvasPlatte*> CanvasPages(wxAuiNotebook* notebook)
{
    std::vector<hvnCanvasPlatte*> canvases;
    if (notebook == nullptr)
        return canvases;
    for (std::size_t i = 0; i < notebook->GetPageCount(); ++i) {
        if (auto* canvas = dynamic_cast<hvnCanvasPlatte*>(notebook->GetPage(i)))
            canvases.push_back(canvas);
    }
    return canvases;
}

} // namespace

void OrderCommands::BindActions(ActionBindings& bindings)
{
    bindings.Bind(Cmd::StartOrdering, *this, &OrderCommands::OnStartOrdering);
    bindings.Bind(Cmd::OrderCurrentPanel, *this, &OrderCommands::OnOrderCurrentPanel);
    bindings.Bind(Cmd::OrderAllPanels, *this, &OrderCommands::OnOrderAllPanels);
    bindings.BindRange(Cmd::WebshopProgress, Cmd::WebshopProgress,
                       [this](wxCommandEvent& event) { OnWebshopProgress(event); });
    bindings.BindRange(Cmd::WebshopRequestEnded, Cmd::WebshopRequestEnded,
                       [this](wxCommandEvent& event) { OnWebshopCleanup(event); });
    bindings.BindRange(Cmd::WebshopReset, Cmd::WebshopReset, [this](wxCommandEvent& event) { OnWebshopReset(event); });
}

void OrderCommands::OnWebshopProgress(wxCommandEvent& event)
{
    ProgressUpdate(frame_.Settings(), 1, static_cast<int>(event.GetExtraLong() / 100), event.GetString());
}

void OrderCommands::OnWebshopCleanup(wxCommandEvent&)
{
    Halvorn::WebshopAccess& webshop = frame_.GetWebshop();
    if (webshop.GetTransferStatus() == Halvorn::WebshopAccess::TransferFailed) {
        const wxString error = webshop.TransferError();
        if (!error.empty()) {
            wxLogError(_("Webshop Fehler: %s"), error);
            ProgressEnd(frame_.Settings());
        }
    }
    webshop.Cleanup();
    webshop.Advance();
    switch (webshop.GetState()) {
    case Halvorn::WebshopAccess::NewShopUser:
    case Halvorn::WebshopAccess::UploadNext:
    case Halvorn::WebshopAccess::Stopped:
        ProgressEnd(frame_.Settings());
        break;
    case Halvorn::WebshopAccess::UploadReply: {
        const std::int32_t index = webshop.CurrentEntry();
        const std::int32_t count = webshop.FileCount();
        const auto& queue = webshop.Queue();
        const wxString name = index >= 0 && index < static_cast<std::int32_t>(queue.size())
                                  ? queue[static_cast<std::size_t>(index)].file.GetFullName()
                                  : wxString();
        // A batch not started here (a script's) has no count: 0 %.
        const int percent = count > 0 ? static_cast<int>(static_cast<double>(index) / count * 100.0) : 0;
        ProgressUpdate(frame_.Settings(), 0, percent, WebshopBatchLine(index, count, name));
        break;
    }
    default:
        break;
    }
}

void OrderCommands::OnWebshopReset(wxCommandEvent&)
{
    Halvorn::WebshopAccess& webshop = frame_.GetWebshop();
    webshop.Queue().clear();
    try {
        webshop.ResetToken();
        webshop.Advance();
    } catch (const Halvorn::Error&) {
        wxLogError("%s", _("Fehler beim Webshop-Zugriff"));
    }
}

void OrderCommands::OnStartOrdering(wxCommandEvent&)
{
    if (frame_.Settings().UseWebshop) {
        frame_.Dialogs().OpenAddress(ShopAddress(frame_.Settings().ShopURL, frame_.GetWebshop().Token()));
        return;
    }
    if (!frame_.Settings().OrderProgram.empty())
        wxExecute(frame_.Settings().OrderProgram, wxEXEC_ASYNC);
}

void OrderCommands::OnOrderCurrentPanel(wxCommandEvent&)
{
    hvnCanvasPlatte* canvas = frame_.ActiveCanvas();
    if (canvas == nullptr)
        return;
    Halvorn::WebshopAccess& webshop = frame_.GetWebshop();
    const bool shop = frame_.Settings().UseWebshop;
    if (shop) {
        webshop.SetCurrentEntry(0);
        webshop.SetFileCount(1);
        if (!canvas->SaveBeforeOrder())
            return;
    }
    webshop.Queue().clear();
    canvas->PassToOrdering(webshop);
    if (shop) {
        ProgressBegin(frame_.Settings(), wxString(), 1, 1, &webshop);
        ProgressUpdate(frame_.Settings(), 0, 0,
                       WebshopBatchLine(0, 1, wxFileName(canvas->GetFileName()).GetFullName()));
        webshop.Advance();
    }
}

void OrderCommands::OnOrderAllPanels(wxCommandEvent&)
{
    wxAuiNotebook* notebook = frame_.GetNotebook();
    Halvorn::WebshopAccess& webshop = frame_.GetWebshop();
    const std::vector<hvnCanvasPlatte*> canvases = CanvasPages(notebook);
    for (hvnCanvasPlatte* canvas : canvases)
        canvas->SaveBeforeOrder();
    webshop.Queue().clear();
    for (hvnCanvasPlatte* canvas : canvases)
        canvas->PassToOrdering(webshop);
    if (!frame_.Settings().UseWebshop)
        return;
    ProgressBegin(frame_.Settings(), wxString(), 1, 1, &webshop);
    const int count = notebook != nullptr ? static_cast<int>(notebook->GetPageCount()) : 0;
    webshop.SetFileCount(count);
    webshop.SetCurrentEntry(0);
    const wxString first = canvases.empty() ? wxString() : wxFileName(canvases.front()->GetFileName()).GetFullName();
    ProgressUpdate(frame_.Settings(), 0, 0, WebshopBatchLine(0, count, first));
    webshop.Advance();
}
