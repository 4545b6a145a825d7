// The two workers of a web-shop request: the preparation, which waits for
// the previous transfer to be cleaned up, builds the form and starts the
// transfer, and the transfer itself.
#pragma once

#include "IO/Orders/Webshop.h"
#include "Other/ServiceSettings.h"

#include <atomic>
#include <string>

#include <curl/curl.h>

#include <wx/thread.h>

namespace Halvorn {

// What a new shop user is registered with, copied from the settings when a
// request starts: the shop's code of the sales organisation and the
// language's locale name ("de_DE", ...; empty for no known language), both
// UTF-8; and the network settings of the transfer.
struct WebshopClientValues {
    std::string location;
    std::string language;
    ServiceSettingsRecord services;
};

// The values for the settings: the location of their Services for the
// country "US" or "CN", else the other one, the locale name of the language
// index (0 "de_DE", 1 "en_US", 2 "fr_FR", 3 "es_ES", 4 "es_MX", 5 "zh_CN"),
// and a copy of their Services that shares no text with the record.
WebshopClientValues ClientValuesOf(const GlobalSettingsRecord& settings);

class WebshopCurlPrepare : public wxThread {
public:
    // The values are the worker's own copy, taken on the user-interface
    // thread.
    WebshopCurlPrepare(WebshopAccess* client, WebshopForm form, const wxString& address, std::int32_t action,
                       WebshopClientValues values);
    ~WebshopCurlPrepare() override = default;

protected:
    ExitCode Entry() override;

private:
    WebshopAccess* client_;
    WebshopForm form_;
    wxString address_;
    std::int32_t action_;
    WebshopClientValues values_;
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
