/*
 * Turns the proxy fields of the order settings into options on a curl transfer; the port text is
 * parsed beforehand, and the resulting number is handed in next to the settings.
 */
#include "Basket/ProxySettings.h"

#include "Basket/OrderSettings.h"

#include "IO/Orders/CurlTransfer.h"

#include <string>

bool ParseProxyPort(const wxString& text, long& port)
{
    // Five digits reach 99999 at most, which fits a long of any width. "000080" is refused for its
    // length alone.
    if (text.empty() || text.length() > 5)
        return false;
    for (const wxUniChar c : text)
        if (c < '0' || c > '9')
            return false;
    // For "70000" port already holds 70000 when false comes back, so the result must be looked at
    // first.
    return text.ToLong(&port) && port < 65536;
}

void SetProxyCredentials(CURL* transfer, const wxString& user, const wxString& password)
{
    const std::string userBytes = Utf8OrEmpty(user);
    const std::string passwordBytes = Utf8OrEmpty(password);
    char* escapedUser = curl_easy_escape(transfer, userBytes.data(), static_cast<int>(userBytes.size()));
    char* escapedPassword = curl_easy_escape(transfer, passwordBytes.data(), static_cast<int>(passwordBytes.size()));
    if (escapedUser != nullptr && escapedPassword != nullptr) {
        const std::string joined = std::string(escapedUser) + ":" + escapedPassword;
        // libcurl keeps its own copy of a string option, so the joined text may end with this
        // block.
        curl_easy_setopt(transfer, CURLOPT_PROXYUSERPWD, joined.c_str());
    }
    curl_free(escapedUser);
    curl_free(escapedPassword);
}

void ApplyProxySettings(const OrderSettingsRecord& settings, CURL* transfer, long port)
{
    if (!settings.UseHttpProxy) {
        curl_easy_setopt(transfer, CURLOPT_PROXY, "");
        return;
    }
    curl_easy_setopt(transfer, CURLOPT_PROXY, Utf8OrEmpty(settings.HttpProxy).c_str());
    curl_easy_setopt(transfer, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    if (!settings.HttpProxyPort.empty())
        curl_easy_setopt(transfer, CURLOPT_PROXYPORT, port);
    if (!settings.HttpProxyUser.empty())
        SetProxyCredentials(transfer, settings.HttpProxyUser, settings.HttpProxyPassword);
}
