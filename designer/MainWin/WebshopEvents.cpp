#include "MainWin/WebshopEvents.h"

#include "MainWin/MainWin.h"

#include "dlgOther/Common/DialogHost.h"

#include "IO/Orders/ShopAddress.h"
#include "IO/Orders/Webshop.h"
#include "Other/GlobalSettings.h"

#include <cstddef>
#include <cstdint>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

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

// Queued on the top window, the main window; safe from any thread.
void Forward(const wxCommandEvent& event)
{
    if (wxTheApp == nullptr)
        return;
    if (wxWindow* top = wxTheApp->GetTopWindow())
        top->GetEventHandler()->AddPendingEvent(event);
}

} // namespace

wxString WebshopBatchLine(int index, int count, const wxString& name)
{
    return wxString::Format(_("Datei %i/%i - Dateiupload (%s)"), index, count, name);
}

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
            frame->Dialogs().OpenAddress(ShopAddress(frame->Settings().ShopURL, frame->GetWebshop().Token()));
        return true;
    }
    case Halvorn::WebshopStatus:
        wxLogError("%s", frame->GetWebshop().StatusText());
        return true;
    default:
        return true;
    }
}
