/*
 * Turns a libcurl result code into one line for the user. ReasonOf picks the sentence, still as an
 * untranslated catalogue key; TransferErrorText looks it up in the current language and appends
 * libcurl's own wording.
 */
#include "IO/Orders/TransferErrorText.h"

#include <cstring>

#include <wx/intl.h>

namespace {

// The catalogue key of the reason; a code without one of its own falls to
// the general failure.
const wchar_t* ReasonOf(CURLcode code)
{
    // wxTRANSLATE only marks a literal for the catalogue and leaves it unchanged, so each text
    // must match its catalogue key to the letter; without a match wxGetTranslation hands back the
    // German sentence.
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return wxTRANSLATE(L"Der Server wurde nicht gefunden. Besteht eine Verbindung zum Internet?");
    case CURLE_COULDNT_CONNECT:
        return wxTRANSLATE(L"Keine Verbindung zum Server.");
    case CURLE_OPERATION_TIMEDOUT:
        return wxTRANSLATE(L"Der Server hat nicht rechtzeitig geantwortet.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return wxTRANSLATE(L"Die sichere Verbindung zum Server kam nicht zustande.");
    case CURLE_HTTP_RETURNED_ERROR:
        return wxTRANSLATE(L"Der Server hat die Anfrage abgelehnt.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return wxTRANSLATE(L"Die Verbindung zum Server brach ab.");
    case CURLE_ABORTED_BY_CALLBACK:
        return wxTRANSLATE(L"Die Übertragung wurde abgebrochen.");
    default:
        return wxTRANSLATE(L"Die Übertragung ist fehlgeschlagen.");
    }
}

} // namespace

wxString TransferErrorText(CURLcode code, const char* detail)
{
    if (code == CURLE_OK)
        return wxString();
    const char* codeText = curl_easy_strerror(code);
    wxString original = wxString::FromUTF8(codeText);
    // Without the comparison a detail that equals the code's text would appear twice, as in
    // "Timeout was reached: Timeout was reached".
    if (detail != nullptr && detail[0] != '\0' && std::strcmp(detail, codeText) != 0)
        original += ": " + wxString::FromUTF8(detail);
    return wxGetTranslation(ReasonOf(code)) + " (" + original + ")";
}
