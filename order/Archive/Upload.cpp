/*
 * Posts an order archive as a multipart form from a worker thread and reports back by queued
 * events. StartUpload checks the order and builds the whole request on the caller's thread, then
 * passes it to an UploadThread, whose Entry runs it; libcurl calls both callbacks on that worker.
 * The abort request and the progress cross threads in UploadState under its lock. The reply text
 * has no lock: the worker fills it just before queuing the done event, and it must not be touched
 * earlier.
 */
#include "Archive/Upload.h"

#include "Basket/OrderSettings.h"
#include "Basket/ProxySettings.h"

#include "IO/Orders/CurlTransfer.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

// Can be called from the worker: wxQueueEvent hands the heap event over to the handler's own
// thread and takes ownership of it. A null handler means that nobody wants the event.
void QueueCommand(wxEvtHandler* handler, int id, const wxString& text = wxString(), void* data = nullptr, int sent = 0)
{
    if (handler == nullptr)
        return;
    auto* event = new wxCommandEvent(wxEVT_MENU, id);
    event->SetString(text);
    event->SetInt(sent);
    event->SetClientData(data);
    wxQueueEvent(handler, event);
}

} // namespace

bool InitUpload()
{
    return curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
}

void CleanupUpload()
{
    curl_global_cleanup();
}

void UploadState::Abort()
{
    const std::lock_guard<std::mutex> lock(lock_);
    // Only sets the flag; the transfer goes on until libcurl next calls UploadProgressCallback.
    abortRequested_ = true;
}

UploadProgressPair UploadState::Progress() const
{
    const std::lock_guard<std::mutex> lock(lock_);
    return progress_;
}

int UploadProgressCallback(void* data, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploadNow)
{
    auto* thread = static_cast<UploadThread*>(data);
    // The largest figures seen are kept, so a later report with smaller ones, such as zeros,
    // cannot undo what RequestSent relies on.
    thread->bodyTotal_ = std::max(thread->bodyTotal_, uploadTotal);
    thread->bodySent_ = std::max(thread->bodySent_, uploadNow);
    UploadState& state = *thread->state_;
    const std::lock_guard<std::mutex> lock(state.lock_);
    // A result other than zero makes libcurl end the transfer with an error, which Entry reports
    // as kUploadFailed.
    if (state.abortRequested_)
        return 1;
    state.progress_.sent = static_cast<double>(uploadNow);
    state.progress_.total = static_cast<double>(uploadTotal);
    // The event carries a pointer into the shared state, not a copy, so the receiver must keep the
    // state alive. The next report overwrites the pair; Progress reads it under the lock.
    QueueCommand(thread->progressHandler_, kUploadProgress, wxString(), &state.progress_);
    return 0;
}

std::size_t UploadWriteCallback(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* thread = static_cast<UploadThread*>(user);
    thread->replyBytes_.append(data, size * count);
    // libcurl takes any other count as a write error and ends the transfer.
    return size * count;
}

// Takes over transfer, headers and form, which Free releases, but only refers to reply. Being
// joinable, the thread does not delete itself.
UploadThread::UploadThread(CURL* transfer, curl_slist* headers, curl_mime* form, wxEvtHandler* progressHandler,
                           wxEvtHandler* outcomeHandler, wxString& reply, std::shared_ptr<UploadState> state)
    : wxThread(wxTHREAD_JOINABLE), transfer_(transfer), headers_(headers), form_(form),
      progressHandler_(progressHandler), outcomeHandler_(outcomeHandler), reply_(reply), state_(std::move(state))
{
}

UploadThread::~UploadThread()
{
    Free();
}

// Runs at the end of the transfer and again in the destructor; the null pointers make the second
// run do nothing. The transfer goes first because it still refers to the header list and the form.
void UploadThread::Free()
{
    if (transfer_ != nullptr)
        curl_easy_cleanup(transfer_);
    curl_slist_free_all(headers_);
    curl_mime_free(form_);
    transfer_ = nullptr;
    headers_ = nullptr;
    form_ = nullptr;
}

bool UploadThread::RequestSent() const
{
    // 5000 of 5000 bytes is true and 3000 of 5000 false. The first test keeps 0 of 0, a transfer
    // that never got going, from counting as sent.
    return bodySent_ > 0 && bodySent_ >= bodyTotal_;
}

wxThread::ExitCode UploadThread::Entry()
{
    const CURLcode result = curl_easy_perform(transfer_);
    long status = 0;
    curl_easy_getinfo(transfer_, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t uploaded = 0;
    // Adds bytes that went out after the last progress report. Like the status, this must be asked
    // before Free destroys the transfer.
    if (curl_easy_getinfo(transfer_, CURLINFO_SIZE_UPLOAD_T, &uploaded) == CURLE_OK)
        bodySent_ = std::max(bodySent_, uploaded);
    Free();
    // A time-out while waiting for the answer to a fully sent body gives kUploadRequestSent; a
    // connection lost halfway gives 0.
    const int sent = RequestSent() ? kUploadRequestSent : 0;
    if (result == CURLE_OK && status >= 500 && status <= 599) {
        // The server took the request and failed on it: whether the order
        // was kept is not known.
        QueueCommand(outcomeHandler_, kUploadServerError, wxString::Format("HTTP %ld", status), nullptr,
                     kUploadRequestSent);
        return nullptr;
    }
    if (result == CURLE_OK) {
        // The reply is read as a whole, so a character cut between two
        // chunks arrives whole; bytes that are not UTF-8 give no reply.
        reply_ += wxString::FromUTF8(replyBytes_.data(), replyBytes_.size());
        // Queued only after reply_ is filled, so the handler finds the text complete.
        QueueCommand(outcomeHandler_, kUploadDone);
        return nullptr;
    }
    const int id = result == CURLE_COULDNT_RESOLVE_HOST ? kUploadHostUnknown
                   : result == CURLE_COULDNT_CONNECT    ? kUploadNoConnection
                                                        : kUploadFailed;
    QueueCommand(outcomeHandler_, id, wxString::FromUTF8(curl_easy_strerror(result)), nullptr, sent);
    return nullptr;
}

UploadThread* StartUpload(const OrderSettingsRecord& settings, const ServiceSettingsRecord& services,
                          const wxString& archivePath, const Order& order, wxEvtHandler* progressHandler,
                          wxString& reply, const std::shared_ptr<UploadState>& state, bool isOrder,
                          wxEvtHandler* outcomeHandler)
{
    // The checks stand before anything is allocated, so their early returns have nothing to
    // release.
    if (order.languageCode.empty()) {
        wxLogError("In UploadOrderFile(): Invalid language setting \"%s\"", order.languageSetting);
        return nullptr;
    }
    if (!order.customer || !order.uploadUrl) {
        wxLogError("In UploadOrderFile(): CURRENT-PROFILE must hold a user profile and UPLOAD-URL a string.");
        return nullptr;
    }
    // Stays 0 when no proxy is used or its port is left empty; neither case is an error.
    long port = 0;
    if (settings.UseHttpProxy && !settings.HttpProxyPort.empty() && !ParseProxyPort(settings.HttpProxyPort, port)) {
        wxLogError("%s", wxGetTranslation(L"Ungültige Portnummer für HTTP-Proxy"));
        return nullptr;
    }

    InitCurl();
    CURL* transfer = curl_easy_init();
    if (transfer == nullptr) {
        wxLogError("%s", wxGetTranslation(L"Die Übertragung konnte nicht gestartet werden."));
        return nullptr;
    }
    curl_mime* form = curl_mime_init(transfer);
    AddFormText(form, "MAX_FILE_SIZE", "2147483647");
    AddFormText(form, "EMAIL", Utf8OrEmpty(order.customer->shipping.email));
    AddFormText(form, "EMAIL2", Utf8OrEmpty(order.customer->billing.email));
    AddFormText(form, "Language", Utf8OrEmpty(order.languageCode));
    AddFormText(form, "Version", "6.6.2");
    curl_mimepart* file = curl_mime_addpart(form);
    curl_mime_name(file, "file1");
    // libcurl copies the path but reads the file during the transfer, so the archive must be
    // finished by now and stay in place until the upload has ended.
    curl_mime_filedata(file, Utf8OrEmpty(archivePath).c_str());
    // Must follow curl_mime_filedata, which sets the sent name to that of the local file; this
    // replaces it with a fixed one.
    curl_mime_filename(file, "file1.plx2");
    AddFormText(form, "quotation", isOrder ? "0" : "1");
    // A header name without a value removes the header, so libcurl does not wait for a go-ahead
    // from the server before sending the body.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");

    // Held until the thread runs: its first progress report waits for the
    // set-up to be complete.
    std::unique_lock<std::mutex> lock(state->lock_);
    state->abortRequested_ = false;
    state->progress_ = UploadProgressPair();
    // From here on the thread owns transfer, headers and form, so a failure is cleaned up by
    // deleting the thread alone.
    auto* thread = new UploadThread(transfer, headers, form, progressHandler,
                                    outcomeHandler != nullptr ? outcomeHandler : wxTheApp, reply, state);
    // The [Network] settings: certificate checks and authorities, the
    // connect time-out and the abort of a stalled transfer.
    SetConnectionOptions(transfer, thread->ErrorBuffer(), services);
    curl_easy_setopt(transfer, CURLOPT_XFERINFOFUNCTION, UploadProgressCallback);
    curl_easy_setopt(transfer, CURLOPT_XFERINFODATA, thread);
    // Progress reports are off by default; without this line the callback would not run and an
    // abort request would go unnoticed.
    curl_easy_setopt(transfer, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, UploadWriteCallback);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, thread);
    curl_easy_setopt(transfer, CURLOPT_MIMEPOST, form);
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers);
    // The temporary text may go at once because libcurl copies string options; the form and the
    // header list are not copied and must last as long as the transfer.
    curl_easy_setopt(transfer, CURLOPT_URL, Utf8OrEmpty(*order.uploadUrl).c_str());
    ApplyProxySettings(settings, transfer, port);
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        wxLogError("%s", wxGetTranslation(L"Die Übertragung konnte nicht gestartet werden."));
        delete thread; // frees the header list, the transfer and the form
        return nullptr;
    }
    return thread;
}
