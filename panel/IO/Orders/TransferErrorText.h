// What a failed HTTP(S) transfer tells the user: the reason in the user's
// language, then libcurl's own English words after it, for whoever the
// user hands the message on to. Both programs give their transfer errors
// through it.
#pragma once

#include <curl/curl.h>

#include <wx/string.h>

// The reason of the code in the user's language (the catalogue's text of a
// German sentence: "Der Server wurde nicht gefunden." for a name that does
// not resolve, "Keine Verbindung zum Server." for a refused or unreachable
// connection, and so on; "Die Übertragung ist fehlgeschlagen." for a code
// without a sentence of its own), then in brackets libcurl's text of the
// code and, when the detail (libcurl's error buffer) is not empty and says
// more, ": " and the detail: "Keine Verbindung zum Server. (Couldn't connect
// to server: Failed to connect to 127.0.0.1 port 9: Connection refused)".
// Empty for CURLE_OK.
wxString TransferErrorText(CURLcode code, const char* detail = nullptr);
