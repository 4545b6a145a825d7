// The upload of an order archive to the order server: a multipart form
// (MAX_FILE_SIZE, EMAIL, EMAIL2, Language, Version, file1, quotation) posted
// with libcurl on a worker thread. The worker queues menu-command events:
// progress to the progress handler, the outcome to the outcome handler.
// The server's reply (the order's reference number) is collected into the
// caller's text, complete when the done event arrives.
#pragma once

#include "Archive/Order.h"
#include "Basket/ProxySettings.h"

#include <memory>
#include <mutex>
#include <string>

#include <curl/curl.h>

#include <wx/string.h>
#include <wx/thread.h>

struct ServiceSettingsRecord;

class wxEvtHandler;
struct OrderSettingsRecord;

// Event ids of the upload's menu-command events. The failure events carry
// the transfer library's text as their string, and as their int whether the
// whole request had gone out before the transfer ended (kUploadRequestSent):
// only without it is the order known not to have arrived.
enum UploadEventId {
    kUploadProgress = 20000,     // client data: the progress pair
    kUploadDone = 20001,         // the transfer ended without error
    kUploadFailed = 20002,       // any other failure, an abort included
    kUploadHostUnknown = 20003,  // the host name could not be resolved
    kUploadNoConnection = 20004, // no connection to the server or proxy
    kUploadServerError = 20005,  // the server answered with a 5xx status
};

// The int of a failure event whose request had gone out whole.
constexpr int kUploadRequestSent = 1;

// Bytes sent so far and bytes to send in total.
struct UploadProgressPair {
    double sent = 0.0;
    double total = 0.0;
};

// Sets libcurl up for the process; true on success.
bool InitUpload();
// Releases libcurl at the end of the process.
void CleanupUpload();

class UploadThread;

// What one upload shares with its worker under one lock: the abort request
// and the progress. Whoever starts the upload makes one for it and keeps it
// while it follows the upload; the worker holds it too.
class UploadState {
public:
    // Asks the upload to stop at its next progress report (under the lock);
    // the upload then ends with kUploadFailed.
    void Abort();
    // The progress pair as the worker last wrote it, read under the lock.
    UploadProgressPair Progress() const;

private:
    friend int UploadProgressCallback(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    friend UploadThread* StartUpload(const OrderSettingsRecord&, const ServiceSettingsRecord&, const wxString&,
                                     const Order&, wxEvtHandler*, wxString&, const std::shared_ptr<UploadState>&, bool,
                                     wxEvtHandler*);

    mutable std::mutex lock_;
    bool abortRequested_ = false;
    UploadProgressPair progress_;
};

class UploadThread : public wxThread {
public:
    UploadThread(CURL* transfer, curl_slist* headers, curl_mime* form, wxEvtHandler* progressHandler,
                 wxEvtHandler* outcomeHandler, wxString& reply, std::shared_ptr<UploadState> state);
    ~UploadThread() override;

    UploadThread(const UploadThread&) = delete;
    UploadThread& operator=(const UploadThread&) = delete;

    // The transfer's error buffer.
    char* ErrorBuffer() { return errorBuffer_; }
    // Whether the request had gone out whole: every byte of the body, as
    // far as the transfer counted them.
    bool RequestSent() const;

protected:
    // Runs the transfer, stores the reply, queues the outcome event (a 5xx
    // status as kUploadServerError with "HTTP <status>") and frees the
    // transfer.
    ExitCode Entry() override;

private:
    friend int UploadProgressCallback(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    friend std::size_t UploadWriteCallback(char*, std::size_t, std::size_t, void*);

    void Free();

    CURL* transfer_;
    curl_slist* headers_;
    curl_mime* form_;
    wxEvtHandler* progressHandler_;
    wxEvtHandler* outcomeHandler_;
    wxString& reply_;
    // Shared with the one who started the upload.
    std::shared_ptr<UploadState> state_;
    std::string replyBytes_;
    // The body's size and the bytes of it sent, as the progress reports
    // counted them (written on the worker only).
    curl_off_t bodyTotal_ = 0;
    curl_off_t bodySent_ = 0;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

// Starts the upload of the archive at archivePath to the order's upload
// address, as an order (quotation "0") or a request for quotation ("1"),
// with the customer's e-mail addresses, the order's language and the proxy
// of the settings; the [Network] time-outs and certificate
// authorities of services (the program's record's Services) apply. The request is made here of the order value alone; the
// worker only sends it, and neither reads the interpreter. Events go to the
// handlers (the outcome to the application when outcomeHandler is null),
// which with reply must live until the outcome was handled; the caller then
// waits for the thread and deletes it. The state (a fresh one for each
// upload, which the worker shares) takes the abort request and gives the
// progress. Null, with the reason logged and
// nothing sent, for a language that is none of the five, a proxy port that
// is no number below 65536, an order without customer or upload address,
// and a thread that does not start.
UploadThread* StartUpload(const OrderSettingsRecord& settings, const ServiceSettingsRecord& services,
                          const wxString& archivePath, const Order& order, wxEvtHandler* progressHandler,
                          wxString& reply, const std::shared_ptr<UploadState>& state, bool isOrder,
                          wxEvtHandler* outcomeHandler = nullptr);
