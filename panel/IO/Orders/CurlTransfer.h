// What every HTTP(S) transfer of the panel library shares: libcurl's set-up
// for the process, the connection options (certificate checks, time-outs of
// the program's network settings, the error buffer) and the texts of the forms.
#pragma once

#include <string>

#include <curl/curl.h>

#include <wx/string.h>

struct ServiceSettingsRecord;

// Sets libcurl up for the process at the first call and does nothing at
// later ones. Called on the user-interface thread before a transfer handle
// is made and before any worker thread of a transfer starts.
void InitCurl();

// Sets on the handle: the error buffer (CURL_ERROR_SIZE bytes, its first
// byte cleared), HTTP and HTTPS as the only protocols, peer and host
// verification, the certificate authorities of services.CAFile when it
// names one, the connect time-out services.ConnectTimeout, an abort when
// less than one byte a second moves for services.LowSpeedTime, and no
// signals (transfers run on workers). The handle keeps its own copies.
void SetConnectionOptions(CURL* handle, char* errorBuffer, const ServiceSettingsRecord& services);

// The text in UTF-8; empty when it cannot be converted.
std::string Utf8OrEmpty(const wxString& text);

// A reply body collected in memory, at most the given number of bytes; the
// rest of a longer body is received and dropped.
struct ReplyBuffer {
    std::string bytes;
    std::size_t limit = std::string::npos;
};

// The write function of a ReplyBuffer: appends the chunk up to the limit and
// accepts it whole.
std::size_t CollectReply(char* data, std::size_t size, std::size_t count, void* buffer);

// Adds a text part named name with the value's bytes to the form, with the
// content type when one is given (none otherwise).
void AddFormText(curl_mime* form, const char* name, const std::string& value, const char* type = nullptr);
