// The HTTP proxy of the order settings as the ordering program's transfers
// (the order upload, the shipping queries) apply it.
#pragma once

#include <curl/curl.h>

#include <wx/string.h>

struct OrderSettingsRecord;

// Whether the text is an unsigned decimal number below 65536; the number
// in port.
bool ParseProxyPort(const wxString& text, long& port);

// Passes the proxy user name and password to the transfer, each
// percent-escaped so that a ":" in either arrives intact.
void SetProxyCredentials(CURL* transfer, const wxString& user, const wxString& password);

// The settings' proxy on the transfer. With UseHttpProxy on: HttpProxy as an HTTP proxy, the port when
// HttpProxyPort is not empty, the credentials when HttpProxyUser is not
// empty. With it off: no proxy, not even one of the environment. The port
// text must have been checked with ParseProxyPort.
void ApplyProxySettings(const OrderSettingsRecord& settings, CURL* transfer, long port);
