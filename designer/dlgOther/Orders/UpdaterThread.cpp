#include "dlgOther/Orders/UpdaterThread.h"

#include "dlgOther/Common/ProgramVersion.h"

#include "IO/Orders/CurlTransfer.h"
#include "Other/GlobalSettings.h"

#include <curl/curl.h>

#include <string>
#include <utility>

#include <wx/config.h>
#include <wx/convauto.h>

wxDEFINE_EVENT(EVT_UPDATE_CHECK_RESULT, wxCommandEvent);

namespace {

// Aborts the transfer once a stop is asked for.
int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

} // namespace

hvnUpdaterData ReadUpdateLines(const wxString& body, const wxString& site)
{
    hvnUpdaterData record;
    wxString text = body;
    text.Replace("\r\n", "\n");
    text.Replace("\r", "\n");
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        wxArrayString fields = wxSplit(line, ';', '\0');
        if (!fields.empty() && fields.back().empty())
            fields.pop_back();
        if (fields.size() < 4 || fields[0] != site)
            continue;
        long version = 0;
        if (!fields[1].ToLong(&version) || version < INT32_MIN || version > INT32_MAX)
            continue;
        if (const wxDateTime date = ParseSettingsDate(fields[2]); date.IsValid())
            record.priceDate = date;
        if (version > ProgramVersionNumber) {
            record.newerVersion = true;
            record.version = static_cast<std::int32_t>(version);
            record.downloadAddress = fields[3];
            record.infoAddress = fields.size() > 4 ? fields[4] : wxString();
        }
    }
    return record;
}

void ApplyUpdatePriceDate(GlobalSettingsRecord& settings, wxConfigBase* store, const wxDateTime& date)
{
    if (!date.IsValid())
        return;
    if (settings.PriceDate.IsValid())
        settings.PricesOutdated = settings.PriceDate.IsEarlierThan(date);
    if (settings.ActualPriceDate.IsValid() && settings.ActualPriceDate.IsSameDate(date))
        return;
    settings.ActualPriceDate = date;
    if (store != nullptr) {
        store->Write("/GlobalOptions/ActualPriceDate", date.Format("%Y-%m-%d"));
        store->Flush();
    }
}

wxString BuildUserAgent(const wxString& site, const wxString& languageCode)
{
    return wxString::Format("User-Agent: Platewright/%s Location/%s [%s] (%s)", ShortProgramVersion, site,
                            languageCode.Lower(), "Linux");
}

wxString UpdateRequestAddress(const wxString& address)
{
    return address.Contains("://") ? address : "https://" + address;
}

hvnUpdaterThread::hvnUpdaterThread(wxEvtHandler* receiver, const GlobalSettingsRecord& settings,
                                   std::chrono::milliseconds startDelay)
    : wxThread(wxTHREAD_JOINABLE), receiver_(receiver), startDelay_(startDelay), site_(settings.Site.Clone()),
      address_(settings.InfoURL.Clone()), languageCode_(settings.LanguageCode.Clone()),
      services_(DetachedCopy(settings.Services))
{
    InitCurl();
}

void hvnUpdaterThread::StopAndDelete(hvnUpdaterThread* thread)
{
    if (thread == nullptr)
        return;
    thread->stop_ = true;
    // A joinable thread: Delete asks it to stop and waits for its end;
    // the object stays ours to delete.
    if (thread->IsAlive())
        thread->Delete(nullptr, wxTHREAD_WAIT_BLOCK);
    else
        thread->Wait(wxTHREAD_WAIT_BLOCK);
    delete thread;
}

std::string hvnUpdaterThread::Fetch()
{
    ReplyBuffer body;
    CURL* handle = curl_easy_init();
    if (handle == nullptr)
        return std::string();
    char errors[CURL_ERROR_SIZE] = {};
    SetConnectionOptions(handle, errors, services_);
    const std::string address = UpdateRequestAddress(address_).utf8_string();
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, CollectReply);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stop_);
    const std::string agent = BuildUserAgent(site_, languageCode_).utf8_string();
    curl_slist* headers = curl_slist_append(nullptr, agent.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // A failed or refused transfer gives nothing: a reply cut off in a line
    // could name a wrong version or address.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
    return code == CURLE_OK ? std::move(body.bytes) : std::string();
}

wxThread::ExitCode hvnUpdaterThread::Entry()
{
    for (std::chrono::milliseconds waited{0}; waited < startDelay_; waited += std::chrono::milliseconds(50)) {
        if (stop_ || TestDestroy())
            return nullptr;
        Sleep(50);
    }
    const std::string body = Fetch();
    if (stop_ || TestDestroy())
        return nullptr;
    auto* record = new hvnUpdaterData(
        ReadUpdateLines(wxString(body.data(), wxConvAuto(wxFONTENCODING_ISO8859_1), body.size()), site_));
    auto* event = new wxCommandEvent(EVT_UPDATE_CHECK_RESULT, 0);
    event->SetClientObject(record);
    wxQueueEvent(receiver_, event);
    return nullptr;
}
