// The ordering commands of the main window in both modes, and the web-shop
// client's news: the progress lines of an upload batch, the end of each
// request, the reset after changed shop settings, the refused files and the
// cart in the browser.
#include "MainWin/MainWin.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/WebshopEvents.h"

#include "dlgOther/Common/AddressOpener.h"
#include "dlgOther/Common/CommandIds.h"

#include "IO/Orders/ShopAddress.h"
#include "IO/Orders/Webshop.h"
#include "Other/GlobalSettings.h"
#include "Other/Hooks.h"
#include "Support/Goof.h"

#include <cmath>
#include <vector>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

// Whole kilobytes of a byte count: truncated first, then divided.
int Kilobytes(double bytes)
{
    return static_cast<int>(static_cast<long long>(bytes) / 1024);
}

wxString DisplayedName(const wxFileName& file)
{
    return file.GetFullName();
}

wxString BatchLine(int index, int count, const wxString& name)
{
    return wxString::Format(_("Datei %i/%i - Dateiupload (%s)"), index, count, name);
}

// Queued on the top window, the main window; safe from any thread.
void Forward(const wxCommandEvent& event)
{
    if (wxTheApp == nullptr)
        return;
    if (wxWindow* top = wxTheApp->GetTopWindow())
        top->GetEventHandler()->AddPendingEvent(event);
}

std::vector<hvnCanvasPlatte*> CanvasPages(wxAuiNotebook* notebook)
{
    std::vector<hvnCanvasPlatte*> canvases;
    if (notebook == nullptr)
        return canvases;
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        if (auto* canvas = dynamic_cast<hvnCanvasPlatte*>(notebook->GetPage(i)))
            canvases.push_back(canvas);
    }
    return canvases;
}

} // namespace

wxString WebshopProgressText(const Halvorn::WebshopAccess& webshop, double sent, double total, long* hundredths)
{
    const auto& queue = webshop.Queue();
    const std::int32_t index = webshop.CurrentEntry();
    if (queue.empty() || index < 0 || index >= static_cast<std::int32_t>(queue.size()))
        return wxString();
    const wxString name = DisplayedName(queue[static_cast<std::size_t>(index)].file);
    const int count = webshop.FileCount();
    wxString text;
    if (sent != total)
        text = wxString::Format(_("Datei %i/%i - Upload: %iKB/%iKB (%s)"), index + 1, count, Kilobytes(sent),
                                Kilobytes(total), name);
    else
        text = wxString::Format(_(wxString::FromUTF8("Datei %i/%i - Upload: %iKB (Prüfe %s auf Server)")), index + 1,
                                count, Kilobytes(sent), name);
    if (hundredths != nullptr) {
        const double percent = total > 0 ? 100.0 * sent / total : 0.0;
        *hundredths = static_cast<long>(percent * 100.0);
    }
    return text;
}

wxString WebshopBatchErrors(const Halvorn::WebshopAccess& webshop, bool* uploaded)
{
    wxString errors;
    bool any = false;
    for (const Halvorn::UploadEntry& entry : webshop.Queue()) {
        if (entry.status == Halvorn::UploadEntry::Failed)
            errors << wxString::Format(_("Fehler bei Datei %s\n"), DisplayedName(entry.file)) << entry.message << "\n";
        if (entry.status == Halvorn::UploadEntry::Uploaded)
            any = true;
    }
    if (uploaded != nullptr)
        *uploaded = any;
    return errors;
}

bool WebshopEventProcess(std::int32_t code, boost::any user, boost::any payload)
{
    MainFrame* frame = boost::any_cast<MainFrame*>(user);
    wxCommandEvent event(wxEVT_MENU, code);
    event.SetExtraLong(0);
    switch (code) {
    case Halvorn::WebshopTransferDone:
        Forward(event);
        return false;
    case Halvorn::WebshopProgress: {
        const auto progress = boost::any_cast<Halvorn::WebshopAccess::UploadProgress>(payload);
        long hundredths = 0;
        const wxString text = WebshopProgressText(frame->GetWebshop(), progress.sent, progress.total, &hundredths);
        if (text.empty())
            return false;
        event.SetString(text);
        event.SetExtraLong(hundredths);
        Forward(event);
        return false;
    }
    case Halvorn::WebshopQueueDone: {
        bool uploaded = false;
        const wxString errors = WebshopBatchErrors(frame->GetWebshop(), &uploaded);
        if (!errors.empty())
            wxLogError("%s", errors);
        if (uploaded)
            AddressOpener()(ShopAddress(GlobalSettings.ShopURL, frame->GetWebshop().Token()));
        return true;
    }
    case Halvorn::WebshopStatus:
        wxLogError("%s", frame->GetWebshop().StatusText());
        return true;
    default:
        return true;
    }
}

void MainFrame::OnWebshopProgress(wxCommandEvent& event)
{
    ProgressUpdate(1, static_cast<int>(event.GetExtraLong() / 100), event.GetString());
}

void MainFrame::OnWebshopCleanup(wxCommandEvent&)
{
    if (webshop_.GetTransferStatus() == Halvorn::WebshopAccess::TransferFailed) {
        const std::string error = webshop_.TransferError();
        if (!error.empty()) {
            wxLogError(_("Webshop Fehler: %s"), wxString::FromUTF8(error));
            ProgressEnd();
        }
    }
    webshop_.Cleanup();
    webshop_.Advance();
    switch (webshop_.GetState()) {
    case Halvorn::WebshopAccess::NewShopUser:
    case Halvorn::WebshopAccess::UploadNext:
    case Halvorn::WebshopAccess::Stopped:
        ProgressEnd();
        break;
    case Halvorn::WebshopAccess::UploadReply: {
        const std::int32_t index = webshop_.CurrentEntry();
        const std::int32_t count = webshop_.FileCount();
        const auto& queue = webshop_.Queue();
        const wxString name = index >= 0 && index < static_cast<std::int32_t>(queue.size())
                                  ? DisplayedName(queue[static_cast<std::size_t>(index)].file)
                                  : wxString();
        // A batch not started here (a script's) has no count: 0 %.
        const int percent = count > 0 ? static_cast<int>(static_cast<double>(index) / count * 100.0) : 0;
        ProgressUpdate(0, percent, BatchLine(index, count, name));
        break;
    }
    default:
        break;
    }
}

void MainFrame::OnWebshopReset(wxCommandEvent&)
{
    webshop_.Queue().clear();
    try {
        webshop_.ResetToken();
        webshop_.Advance();
    } catch (const Halvorn::Error&) {
        wxLogError("%s", _("Fehler beim Webshop-Zugriff"));
    }
}

void MainFrame::OnStartOrdering(wxCommandEvent&)
{
    if (GlobalSettings.UseWebshop) {
        AddressOpener()(ShopAddress(GlobalSettings.ShopURL, webshop_.Token()));
        return;
    }
    if (!GlobalSettings.OrderProgram.empty())
        wxExecute(GlobalSettings.OrderProgram, wxEXEC_ASYNC);
}

void MainFrame::OnOrderCurrentPanel(wxCommandEvent&)
{
    hvnCanvasPlatte* canvas = CurrentCanvas;
    if (canvas == nullptr)
        return;
    const bool shop = GlobalSettings.UseWebshop;
    if (shop) {
        webshop_.SetCurrentEntry(0);
        webshop_.SetFileCount(1);
        if (!canvas->SaveBeforeOrder())
            return;
    }
    webshop_.Queue().clear();
    canvas->PassToOrdering(webshop_);
    if (shop) {
        ProgressBegin(wxString(), 1, 1, &webshop_);
        ProgressUpdate(0, 0, BatchLine(0, 1, wxFileName(canvas->GetFileName()).GetFullName()));
        webshop_.Advance();
    }
}

void MainFrame::OnOrderAllPanels(wxCommandEvent&)
{
    const std::vector<hvnCanvasPlatte*> canvases = CanvasPages(notebook_);
    for (hvnCanvasPlatte* canvas : canvases)
        canvas->SaveBeforeOrder();
    webshop_.Queue().clear();
    for (hvnCanvasPlatte* canvas : canvases)
        canvas->PassToOrdering(webshop_);
    if (!GlobalSettings.UseWebshop)
        return;
    ProgressBegin(wxString(), 1, 1, &webshop_);
    const int count = notebook_ != nullptr ? static_cast<int>(notebook_->GetPageCount()) : 0;
    webshop_.SetFileCount(count);
    webshop_.SetCurrentEntry(0);
    const wxString first = canvases.empty() ? wxString() : wxFileName(canvases.front()->GetFileName()).GetFullName();
    ProgressUpdate(0, 0, BatchLine(0, count, first));
    webshop_.Advance();
}
