/*
 * Carries out one request with two joinable threads. The preparation holds the client's mutex_,
 * waits until Cleanup has removed the previous transfer, builds the form and passes handle, form
 * and headers to a WebshopCurlThread. That thread runs the transfer without the mutex, gathers the
 * reply in the client's buffers, sets the transfer status and notifies the owner as its last act.
 * The reply buffers therefore belong to the transfer from its start to that notification.
 */
#include "IO/Orders/WebshopWorkers.h"

#include "IO/Orders/CurlTransfer.h"
#include "Other/GlobalSettings.h"
#include "Other/ServiceSettings.h"
#include "Other/SystemInformation.h"

#include <chrono>

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn {
namespace {

// How long a preparation waits for the previous transfer to be cleaned up.
constexpr std::chrono::seconds kHandOverWait(20);

const char* ActionName(std::int32_t action)
{
    switch (action) {
    case WebshopAccess::UploadAction:
        return "plwUpload";
    case WebshopAccess::CreateUserAction:
        return "createWebshopuser";
    case WebshopAccess::LoginAction:
        return "login";
    case WebshopAccess::CheckTokenAction:
        return "checkToken";
    case WebshopAccess::AddToCartAction:
        return "addFile2Cart";
    default:
        return "";
    }
}

const char* LanguageCode(std::int32_t language)
{
    static const char* const codes[] = {"de_DE", "en_US", "fr_FR", "es_ES", "es_MX", "zh_CN"};
    // An index outside 0 to 5, such as -1 or 6, gives an empty text. The bound must grow with the
    // table.
    return language >= 0 && language < 6 ? codes[language] : "";
}

void AddClientSystem(curl_mime* form)
{
    // Runs on the preparation worker and relies on the description that the client's constructor
    // has already computed.
    const SystemDescription& system = GetOsDescription();
    AddFormText(form, "cpuCore", Utf8OrEmpty(system.cpuCore));
    AddFormText(form, "graPpi", Utf8OrEmpty(system.graPpi));
    AddFormText(form, "graResX", Utf8OrEmpty(system.graResX));
    AddFormText(form, "graResY", Utf8OrEmpty(system.graResY));
    AddFormText(form, "os", Utf8OrEmpty(system.os));
    AddFormText(form, "osPlattform", Utf8OrEmpty(system.osPlattform));
    AddFormText(form, "osVersion", Utf8OrEmpty(system.osVersion));
    AddFormText(form, "cpuName", "");
    AddFormText(form, "cpuSpeed", "-1");
    AddFormText(form, "cpuVendor", "");
    AddFormText(form, "graColorBits", "-1");
    AddFormText(form, "ram", "-1");
}

// libcurl calls this once per chunk and fails the transfer when the returned count differs from
// the bytes offered. The chunks are kept as raw bytes, since a UTF-8 character may be split
// between two of them.
std::size_t ReceiveReply(char* data, std::size_t size, std::size_t count, void* bytes)
{
    static_cast<std::string*>(bytes)->append(data, size * count);
    return size * count;
}

} // namespace

WebshopClientValues ClientValuesOf(const GlobalSettingsRecord& settings)
{
    WebshopClientValues values;
    // The shop's code of the sales organisation of the production site.
    if (settings.Country == "US")
        values.location = Utf8OrEmpty(settings.Services.LocationUS);
    else if (settings.Country == "CN")
        values.location = Utf8OrEmpty(settings.Services.LocationCN);
    else
        values.location = Utf8OrEmpty(settings.Services.LocationOther);
    values.language = LanguageCode(settings.Language);
    values.services = DetachedCopy(settings.Services);
    return values;
}

WebshopCurlPrepare::WebshopCurlPrepare(WebshopAccess* client, WebshopForm form, const wxString& address,
                                       std::int32_t action, WebshopClientValues values)
    : wxThread(wxTHREAD_JOINABLE), client_(client), form_(std::move(form)), address_(address), action_(action),
      values_(std::move(values))
{
}

wxThread::ExitCode WebshopCurlPrepare::Entry()
{
    WebshopAccess& client = *client_;
    std::unique_lock<std::mutex> lock(client.mutex_);
    // The wait releases the mutex, so Cleanup can take it and clear the pointer. It yields false
    // only if after 20 seconds the old transfer is still there and the client is not closing; the
    // request is then dropped.
    if (client.transferWorker_ != nullptr && !client.handOver_.wait_for(lock, kHandOverWait, [&] {
            return client.transferWorker_ == nullptr || client.closing_;
        })) {
        wxLogError(_(L"Unerwarteter Fehler bei der Kommunikation mit dem Webshop."));
        return nullptr;
    }
    // The wait also ends when the client is being destroyed, so this is tested before anything is
    // allocated or started.
    if (client.closing_)
        return nullptr;

    CURL* handle = curl_easy_init();
    if (handle == nullptr)
        return nullptr;
    // Cleared only now that the previous transfer has been joined; until then its thread may still
    // write to both.
    client.responseBytes_.clear();
    client.responseText_.clear();
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);

    curl_mime* form = curl_mime_init(handle);
    for (const WebshopFormPart& given : form_) {
        curl_mimepart* part = curl_mime_addpart(form);
        curl_mime_name(part, given.name.c_str());
        if (given.file.empty()) {
            curl_mime_data(part, given.data.data(), given.data.size());
        } else {
            // Only the path is stored here; libcurl reads the file during the transfer, so it must
            // still exist then. The next call replaces the name that libcurl would derive from the
            // path.
            curl_mime_filedata(part, given.file.fn_str());
            curl_mime_filename(part, given.fileName.c_str());
        }
    }
    switch (action_) {
    case WebshopAccess::UploadAction:
        AddFormText(form, "MAX_FILE_SIZE", "2147483647");
        break;
    case WebshopAccess::CreateUserAction:
        AddFormText(form, "location", values_.location);
        AddFormText(form, "language", values_.language);
        AddClientSystem(form);
        break;
    case WebshopAccess::LoginAction:
        AddClientSystem(form);
        break;
    default:
        break;
    }
    // Creating a user is the request that obtains a token, so it sends none. The token is read
    // from the client at this point, not copied when the request was started.
    if (action_ != WebshopAccess::CreateUserAction)
        AddFormText(form, "token", Utf8OrEmpty(client.token_));
    AddFormText(form, "cmd", ActionName(action_));

    // An empty "Expect:" removes the header that libcurl adds to larger posts, so the body is sent
    // without waiting for an interim answer from the server.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    // From here on the worker owns handle, form and headers; they are freed through it alone, also
    // when it fails to start.
    auto* worker = new WebshopCurlThread(handle, form, headers, action_, &client);
    client.transferWorker_ = worker;
    // Set before Run, so that it cannot overwrite the TransferRunning which the new thread sets
    // itself.
    client.transferStatus_ = WebshopAccess::TransferStarted;

    // The error buffer is a member of the worker, which also owns the handle, so it stays valid as
    // long as libcurl may write to it.
    SetConnectionOptions(handle, worker->ErrorBuffer(), values_.services);
    // The progress function watches the cancel flag of every transfer;
    // only an upload reports its progress.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &WebshopCurlThread::OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, worker);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &ReceiveReply);
    // The reply goes straight into the client, which must therefore outlive the transfer; its
    // destructor ensures this by joining through Cleanup.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &client.responseBytes_);
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, form);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    const std::string url = Utf8OrEmpty(address_);
    // libcurl copies the address, so the local string may end with this function.
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());

    if (worker->Run() != wxTHREAD_NO_ERROR) {
        client.transferWorker_ = nullptr;
        client.transferStatus_ = WebshopAccess::TransferIdle;
        delete worker;
        // Unlocked first, so that the owner's callback does not run while mutex_ is held.
        lock.unlock();
        client.SetStatusText(_(L"Upload Thread konnte nicht gestartet werden"), true);
    }
    return nullptr;
}

WebshopCurlThread::WebshopCurlThread(CURL* handle, curl_mime* form, curl_slist* headers, std::int32_t action,
                                     WebshopAccess* client)
    : wxThread(wxTHREAD_JOINABLE), handle_(handle), headers_(headers), form_(form), action_(action), client_(client)
{
}

WebshopCurlThread::~WebshopCurlThread()
{
    Release();
}

void WebshopCurlThread::Release()
{
    // The handle refers to the form and the headers and so goes first. The pointers are set to
    // null because Entry releases them after the transfer and the destructor calls this again;
    // libcurl's free functions for both accept null.
    if (handle_ != nullptr)
        curl_easy_cleanup(handle_);
    handle_ = nullptr;
    curl_mime_free(form_);
    form_ = nullptr;
    curl_slist_free_all(headers_);
    headers_ = nullptr;
}

wxThread::ExitCode WebshopCurlThread::Entry()
{
    WebshopAccess& client = *client_;
    client.transferStatus_ = WebshopAccess::TransferRunning;
    result_ = curl_easy_perform(handle_);
    Release();
    // The reply is decoded once it is complete, so that a character split
    // between two chunks arrives whole.
    client.responseText_ = wxString::FromUTF8(client.responseBytes_.data(), client.responseBytes_.size());
    if (result_ != CURLE_OK) {
        if (!WasCancelled()) {
            failure = result_;
            failureDetail = errorBuffer_;
        }
        // A cancelled transfer ends with this status too; WasCancelled tells it apart from a real
        // failure.
        client.transferStatus_ = WebshopAccess::TransferFailed;
    } else {
        client.transferStatus_ = WebshopAccess::TransferFinished;
    }
    // Comes last, when reply, failure and status are all in place. The thread is still running
    // here, so the callback must not call Cleanup itself: it would wait for its own thread.
    client.Notify(WebshopTransferDone);
    return nullptr;
}

int WebshopCurlThread::OnProgress(void* worker, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded)
{
    auto* self = static_cast<WebshopCurlThread*>(worker);
    // A non-zero result makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, the code
    // WasCancelled tests. libcurl also calls this while no data moves, so a stalled transfer can
    // be cancelled as well.
    if (self->cancel)
        return 1;
    if (self->action_ == WebshopAccess::UploadAction && self->client_->callback_ != nullptr) {
        WebshopAccess::UploadProgress progress;
        progress.sent = static_cast<double>(uploaded);
        // The total is 0 while libcurl does not know it yet, so a receiver that computes a
        // percentage has to allow for that.
        progress.total = static_cast<double>(uploadTotal);
        self->client_->Notify(WebshopProgress, progress);
    }
    return 0;
}

} // namespace Halvorn
