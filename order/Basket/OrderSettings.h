// The ordering program's own settings: the HTTP proxy of its transfers and
// the language of its user interface. The proxy keys lie in the group
// "/Order/" of the settings store shared with the design program, the
// language under "/GlobalOptions/Language" (the design program's key too);
// the proxy password lives in the protected credential store, never in the
// settings store.
#pragma once

#include <cstdint>

#include <wx/string.h>

namespace Expr {
class Context;
}
struct GlobalSettingsRecord;
class wxConfigBase;

struct OrderSettingsRecord {
    bool UseHttpProxy = false;
    wxString HttpProxy;            // host name or address
    wxString HttpProxyPort = "80"; // decimal
    wxString HttpProxyUser;        // empty: no credentials
    wxString HttpProxyPassword;
    std::int32_t OrderLanguageIndex = -1; // 0 German, 1 English, 2 French, 3 Spanish, 4 Mexican Spanish
    // The language of this run: the stored index as read at start. A new
    // choice is stored and waits for the next start, as the window's texts
    // do, so that the article names, the order and the shipping queries
    // keep the language the window shows.
    std::int32_t SessionLanguageIndex = -1;
    // The creditor that the SEPA direct-debit mandate names.
    wxString SepaCreditorId = "DE98ZZZ09999999999";
    wxString SepaCreditorName = "Halvorn AG";
    wxString SepaCreditorAddress = wxString::FromUTF8("Fräserweg 1, 78532 Tuttlingen");
};

// Reads the settings from the program's settings store into the record
// (absent keys, and every key without a store (null), give their defaults):
// UseHttpProxy is on unless its text is exactly "NIL"; the password comes
// from the protected store, else from the former key "HttpProxyPasswd"
// (plain), else from "HttpProxyPasswd2" (Base64 of UTF-8); the language is
// the index of the program's settings record; the SEPA creditor from
// "SepaCreditorId", "SepaCreditorName" and "SepaCreditorAddress". Then SetLanguageVariables.
// Always true.
bool LoadSettings(Expr::Context& context, const GlobalSettingsRecord& programSettings, wxConfigBase* store,
                  OrderSettingsRecord& settings);

// Writes the record's proxy keys ("T" or "NIL" for UseHttpProxy) and the language
// index into the program's settings store (none without one: null), and puts
// the password into the protected store. The former password
// keys are deleted once the protected store took the password, or when there
// is no password; when the store refuses a password they stay, a warning is
// logged and the password stays in memory. Always true.
bool SaveSettings(wxConfigBase* store, const OrderSettingsRecord& settings);

// Sets the global values of LANGUAGE and LANGUAGEUSER from the record's
// session language index: 0 DEUTSCH DEUTSCH, 1 ENGLISH ENGLISH, 2 FRANCAIS FRANCAIS, 3
// ENGLISH ESPANOL, 4 ENGLISH ESPANOLMX, any other NIL NIL.
void SetLanguageVariables(Expr::Context& context, const OrderSettingsRecord& settings);
