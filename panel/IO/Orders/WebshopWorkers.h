// The two workers of a web-shop request: the preparation, which waits for
// the previous transfer to be cleaned up, builds the form and starts the
// transfer, and the transfer itself.
#pragma once

#include "IO/Orders/Webshop.h"

#include <atomic>
#include <string>

#include <curl/curl.h>

#include <wx/thread.h>

namespace Halvorn {

class WebshopCurlPrepare : public wxThread {
public:
    WebshopCurlPrepare(WebshopAccess* client, WebshopForm form, const wxString& address, std::int32_t action);
    ~WebshopCurlPrepare() override = default;

protected:
    ExitCode Entry() override;

private:
    WebshopAccess* client_;
    WebshopForm form_;
    wxString address_;
    std::int32_t action_;
};

class WebshopCurlThread : public wxThread {
public:
    // Takes over the handle, its form and its header list.
    WebshopCurlThread(CURL* handle, curl_mime* form, curl_slist* headers, std::int32_t action, WebshopAccess* client);
    ~WebshopCurlThread() override;

    std::atomic<bool> cancel{false};
    // The transfer library's code of a failed transfer that was not
    // cancelled, with its error buffer's words; CURLE_OK otherwise.
    CURLcode failure = CURLE_OK;
    std::string failureDetail;
    // Whether the transfer ended because it was cancelled.
    bool WasCancelled() const { return result_ == CURLE_ABORTED_BY_CALLBACK; }
    std::int32_t Action() const { return action_; }
    char* ErrorBuffer() { return errorBuffer_; }

protected:
    ExitCode Entry() override;

private:
    static int OnProgress(void* worker, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded);
    void Release();

    CURL* handle_;
    CURLcode result_ = CURLE_OK;
    curl_slist* headers_;
    curl_mime* form_;
    std::int32_t action_;
    WebshopAccess* client_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};

    friend class WebshopCurlPrepare;
};

} // namespace Halvorn
