/*
 * Sends the order's files as one multipart form and turns the outcome into a text for the caller.
 * The form is filled first, then the handle gets the shared connection options and the form, and
 * one blocking call does the transfer. Success is judged by libcurl's result code alone; the
 * collected reply is not looked at. The form, the URL, the error buffer and the reply are locals
 * that live until that call has returned.
 */
#include "IO/Orders/OrderFileUpload.h"

#include "IO/Orders/CurlTransfer.h"
#include "IO/Orders/TransferErrorText.h"

#include <memory>

#include <wx/filename.h>
#include <wx/intl.h>

namespace {

// The largest part of a reply that is kept: enough for any message of the
// server, never the whole of an unexpected page.
constexpr std::size_t kReplyLimit = 64 * 1024;

void AddFile(curl_mime* form, const char* name, const wxString& path)
{
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name);
    // Only the path is noted here; libcurl reads the contents while the transfer runs, so the file
    // must still exist then.
    curl_mime_filedata(part, path.fn_str());
    // Has to follow curl_mime_filedata, which sets a file name of its own that this one replaces.
    curl_mime_filename(part, Utf8OrEmpty(wxFileName(path).GetFullName()).c_str());
    curl_mime_type(part, "application/octet-stream");
}

} // namespace

wxString UploadOrderFiles(const wxString& address, const ServiceSettingsRecord& services, const wxString& firstFile,
                          const wxString& orderName, const wxString& reason, const wxString& userName,
                          std::int32_t testLevel, const wxString& secondFile)
{
    InitCurl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    // No error buffer has been set up yet, so the text comes from the result code alone.
    if (!handle)
        return _(L"Konnte die Datei nicht hochladen:\n") + TransferErrorText(CURLE_FAILED_INIT);
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(handle.get()), &curl_mime_free);

    AddFormText(form.get(), "user_name", Utf8OrEmpty(userName), "text/plain;charset=UTF-8");
    AddFormText(form.get(), "reason", Utf8OrEmpty(reason), "text/plain;charset=UTF-8");
    AddFormText(form.get(), "plw_order_name", Utf8OrEmpty(orderName), "text/plain;charset=UTF-8");
    AddFormText(form.get(), "test", std::to_string(testLevel), "text/plain");
    AddFormText(form.get(), "MAX_FILE_SIZE", "2147483647", nullptr);
    AddFile(form.get(), "file1", firstFile);
    if (!secondFile.empty())
        AddFile(form.get(), "file2", secondFile);

    char errorBuffer[CURL_ERROR_SIZE];
    SetConnectionOptions(handle.get(), errorBuffer, services);
    ReplyBuffer reply;
    reply.limit = kReplyLimit;
    const std::string url = Utf8OrEmpty(address);
    curl_easy_setopt(handle.get(), CURLOPT_MIMEPOST, form.get());
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    // Without this an HTTP status such as 404 would still give CURLE_OK, and the upload would be
    // reported as "OK".
    curl_easy_setopt(handle.get(), CURLOPT_FAILONERROR, 1L);
    // Without a write function libcurl would print the reply to standard output.
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &CollectReply);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &reply);

    const CURLcode result = curl_easy_perform(handle.get());
    if (result == CURLE_OK)
        return "OK";
    return _(L"Konnte die Datei nicht hochladen:\n") + TransferErrorText(result, errorBuffer);
}
