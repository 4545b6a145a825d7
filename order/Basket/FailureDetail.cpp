/*
 * Searches a failure text for phrases the libraries are known to use and puts the program's own
 * wording in front of it. The phrases come from curl's error strings and three fixed reader
 * messages, gathered in one table on the first call. Each lookup scans that table in order and
 * stops at the first phrase the text contains.
 */
#include "Basket/FailureDetail.h"

#include <utility>
#include <vector>

#include <curl/curl.h>

#include <wx/intl.h>

namespace {

// A failure the program knows, by the words the library gives it and the
// program's own (German, the message catalogues' key).
struct KnownFailure {
    wxString original;
    const char* own;
};

// The transfer library's words are those of its own error texts, so that
// they are found whatever version of it is installed.
const std::vector<KnownFailure>& KnownFailures()
{
    // Built once, on the first call. wxTRANSLATE only marks the German keys for extraction; they
    // are translated at lookup, so a catalogue loaded later still takes effect.
    static const std::vector<KnownFailure> known = [] {
        const std::pair<CURLcode, const char*> transfer[] = {
            {CURLE_COULDNT_RESOLVE_HOST, wxTRANSLATE("Der Name des Servers konnte nicht aufgelöst werden")},
            {CURLE_COULDNT_RESOLVE_PROXY, wxTRANSLATE("Der Name des Proxys konnte nicht aufgelöst werden")},
            {CURLE_COULDNT_CONNECT, wxTRANSLATE("Keine Verbindung zum Server")},
            {CURLE_OPERATION_TIMEDOUT, wxTRANSLATE("Zeitüberschreitung")},
            {CURLE_SSL_CONNECT_ERROR, wxTRANSLATE("Die sichere Verbindung kam nicht zustande")},
            {CURLE_PEER_FAILED_VERIFICATION, wxTRANSLATE("Das Zertifikat des Servers ist nicht gültig")},
            {CURLE_SEND_ERROR, wxTRANSLATE("Fehler beim Senden der Daten")},
            {CURLE_RECV_ERROR, wxTRANSLATE("Fehler beim Empfangen der Daten")},
            {CURLE_GOT_NOTHING, wxTRANSLATE("Der Server hat nichts geantwortet")},
            {CURLE_HTTP_RETURNED_ERROR, wxTRANSLATE("Der Server hat einen HTTP-Fehler gemeldet")},
            {CURLE_ABORTED_BY_CALLBACK, wxTRANSLATE("Die Übertragung wurde abgebrochen")},
            {CURLE_FAILED_INIT, wxTRANSLATE("Die Übertragung konnte nicht beginnen")},
            {CURLE_URL_MALFORMAT, wxTRANSLATE("Die Adresse des Servers ist ungültig")},
            {CURLE_UNSUPPORTED_PROTOCOL, wxTRANSLATE("Das Protokoll der Adresse wird nicht unterstützt")},
            {CURLE_WRITE_ERROR, wxTRANSLATE("Fehler beim Schreiben der empfangenen Daten")},
            {CURLE_READ_ERROR, wxTRANSLATE("Fehler beim Lesen der zu sendenden Daten")},
            {CURLE_OUT_OF_MEMORY, wxTRANSLATE("Nicht genug Speicher")},
            {CURLE_TOO_MANY_REDIRECTS, wxTRANSLATE("Zu viele Weiterleitungen")},
        };
        std::vector<KnownFailure> list;
        for (const auto& [code, own] : transfer)
            list.push_back({wxString::FromUTF8(curl_easy_strerror(code)), own});
        // The interpreter reader's.
        list.push_back({"Unterminated string.", wxTRANSLATE("Ein Text ist nicht abgeschlossen.")});
        list.push_back({"Unterminated list.", wxTRANSLATE("Eine Liste ist nicht abgeschlossen.")});
        list.push_back({"Stream error", wxTRANSLATE("Fehler beim Lesen")});
        return list;
    }();
    return known;
}

} // namespace

wxString FailureDetail(const wxString& original)
{
    for (const KnownFailure& failure : KnownFailures()) {
        // An empty phrase is contained in every text and would claim every failure, so it is
        // skipped. The match is case-sensitive and may lie anywhere in the text.
        if (failure.original.empty() || !original.Contains(failure.original))
            continue;
        const wxString own = wxGetTranslation(wxString::FromUTF8(failure.own));
        // Avoids showing the same words twice, as in "X (X)". Where they differ, "Unterminated
        // list." becomes "Eine Liste ist nicht abgeschlossen. (Unterminated list.)" when no
        // catalogue replaces the German key.
        if (own.CmpNoCase(failure.original) == 0 || own.CmpNoCase(original) == 0)
            return original;
        return own + " (" + original + ")";
    }
    return original;
}
