/*
 * Provides the steps that the order transfers have in common. A transfer calls InitCurl before it
 * makes its handle, then SetConnectionOptions before it performs the request. The form helper and
 * the reply collector plug into the same handle, and the caller owns the buffers they work on.
 */
#include "IO/Orders/CurlTransfer.h"

#include "Other/ServiceSettings.h"

#include <mutex>

void InitCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void SetConnectionOptions(CURL* handle, char* errorBuffer, const ServiceSettingsRecord& services)
{
    // libcurl may fail without writing a description, so an empty first byte tells the caller that
    // there is none.
    errorBuffer[0] = '\0';
    // libcurl keeps the pointer, not a copy, so the buffer must stay alive while the handle
    // performs.
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string caFile = services.CAFile.utf8_string();
    if (!caFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(services.ConnectTimeout));
    // Only a stalled transfer is ended by this pair; a slow one that keeps moving may take as long
    // as it needs.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(services.LowSpeedTime));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
}

std::string Utf8OrEmpty(const wxString& text)
{
    // A failed conversion gives a null pointer, from which a std::string must not be built.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return utf8.data() == nullptr ? std::string() : std::string(utf8.data(), utf8.length());
}

std::size_t CollectReply(char* data, std::size_t size, std::size_t count, void* buffer)
{
    auto* reply = static_cast<ReplyBuffer*>(buffer);
    const std::size_t bytes = size * count;
    // The test keeps the unsigned subtraction from wrapping. With a limit of 65536, 65000 bytes
    // held and a chunk of 1000, 536 bytes are appended.
    if (reply->bytes.size() < reply->limit)
        reply->bytes.append(data, std::min(bytes, reply->limit - reply->bytes.size()));
    // A smaller count than was received would make libcurl end the transfer with a write error.
    return bytes;
}

void AddFormText(curl_mime* form, const char* name, const std::string& value, const char* type)
{
    curl_mimepart* part = curl_mime_addpart(form);
    curl_mime_name(part, name);
    // libcurl copies the bytes, so callers may pass temporaries.
    curl_mime_data(part, value.data(), value.size());
    if (type != nullptr)
        curl_mime_type(part, type);
}
