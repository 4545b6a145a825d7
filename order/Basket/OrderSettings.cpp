/*
 * Moves the ordering settings between the settings store, the protected password store and an
 * in-memory record, and hands the language to the interpreter. Loading fills the record first and
 * sets the interpreter's language globals last, since those are derived from the record. Saving
 * writes back the proxy fields, the password and the language; the SEPA creditor is read but not
 * written. A null settings store is accepted both ways, and the protected store is used even then.
 */
#include "Basket/OrderSettings.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"

#include "Other/GlobalSettings.h"
#include "Other/ProtectedSecrets.h"
#include "PWOrder/Crypto.h"

#include <optional>
#include <string>

#include <wx/config.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace {

const ProtectedEntry kProxyEntry = {"org.halvorn.Platewright.OrderProxy", "Platewright-Order",
                                    "Platewright-Order HTTP proxy password"};

wxString Key(const char* name)
{
    return SettingsRoot + "/Order/" + name;
}

wxString ReadText(const wxConfigBase* store, const char* name, const wxString& defaultValue)
{
    if (store == nullptr)
        return defaultValue;
    return store->Read(Key(name), defaultValue);
}

} // namespace

bool LoadSettings(Expr::Context& context, const GlobalSettingsRecord& programSettings, wxConfigBase* store,
                  OrderSettingsRecord& settings)
{
    // The comparison is exact, so a stored "nil" in lower case switches the proxy on; a missing
    // key reads as "NIL" and leaves it off.
    settings.UseHttpProxy = ReadText(store, "UseHttpProxy", "NIL") != "NIL";
    settings.HttpProxy = ReadText(store, "HttpProxy", "");
    settings.HttpProxyPort = ReadText(store, "HttpProxyPort", "80");
    settings.HttpProxyUser = ReadText(store, "HttpProxyUser", "");
    // The test is for the entry's presence, not its content: a protected entry holding an empty
    // password still keeps the former keys from being read.
    if (const std::optional<std::string> secret = LookupProtectedSecret(kProxyEntry)) {
        settings.HttpProxyPassword = wxString::FromUTF8(*secret);
    } else {
        settings.HttpProxyPassword = ReadText(store, "HttpProxyPasswd", "");
        if (settings.HttpProxyPassword.empty())
            settings.HttpProxyPassword = Base64ToText(ReadText(store, "HttpProxyPasswd2", ""));
    }
    // A fresh record supplies the defaults, so whatever the caller's record held before has no
    // influence.
    const OrderSettingsRecord defaults;
    settings.SepaCreditorId = ReadText(store, "SepaCreditorId", defaults.SepaCreditorId);
    settings.SepaCreditorName = ReadText(store, "SepaCreditorName", defaults.SepaCreditorName);
    settings.SepaCreditorAddress = ReadText(store, "SepaCreditorAddress", defaults.SepaCreditorAddress);
    settings.OrderLanguageIndex = programSettings.Language;
    settings.SessionLanguageIndex = programSettings.Language;
    SetLanguageVariables(context, settings);
    return true;
}

bool SaveSettings(wxConfigBase* store, const OrderSettingsRecord& settings)
{
    std::string message;
    const std::string password = settings.HttpProxyPassword.utf8_string();
    // Runs before the null check below, so the password is kept even when there is no settings
    // store.
    const bool protectedStored = StoreProtectedSecret(kProxyEntry, password, &message);
    // Without a password there is nothing that could be kept in the clear.
    if (!protectedStored && !password.empty()) {
        // The store's own words follow as a detail.
        wxLogWarning("%s", wxGetTranslation(L"Das Proxy-Passwort konnte nicht im geschützten Passwortspeicher "
                                            L"abgelegt werden; es gilt nur für diese Sitzung.") +
                               "\n\n" + wxGetTranslation(L"Einzelheiten:") + " " + wxString::FromUTF8(message));
    }
    if (store == nullptr)
        return true;
    store->Write(Key("UseHttpProxy"), wxString(settings.UseHttpProxy ? "T" : "NIL"));
    store->Write(Key("HttpProxy"), settings.HttpProxy);
    store->Write(Key("HttpProxyPort"), settings.HttpProxyPort);
    store->Write(Key("HttpProxyUser"), settings.HttpProxyUser);
    if (protectedStored || password.empty()) {
        // The false argument keeps the group itself even if this removes its last entry.
        store->DeleteEntry(Key("HttpProxyPasswd"), false);
        store->DeleteEntry(Key("HttpProxyPasswd2"), false);
    }
    store->Write(SettingsRoot + "/GlobalOptions/Language", static_cast<long>(settings.OrderLanguageIndex));
    store->Flush();
    return true;
}

void SetLanguageVariables(Expr::Context& context, const OrderSettingsRecord& settings)
{
    // The row number is the language index, so the order is fixed, and the bound 5 in the test
    // below must follow the number of rows.
    static const char16_t* const kRows[][2] = {
        {u"DEUTSCH", u"DEUTSCH"}, {u"ENGLISH", u"ENGLISH"},   {u"FRANCAIS", u"FRANCAIS"},
        {u"ENGLISH", u"ESPANOL"}, {u"ENGLISH", u"ESPANOLMX"},
    };
    const std::int32_t index = settings.SessionLanguageIndex;
    Expr::Object* language = Expr::NIL;
    Expr::Object* user = Expr::NIL;
    if (index >= 0 && index < 5) {
        language = context.Intern(kRows[index][0]);
        user = context.Intern(kRows[index][1]);
    }
    // Set for an unknown index too, so that NIL replaces the values of an earlier call.
    context.SetGlobalValue(context.Intern(u"LANGUAGE"), language);
    context.SetGlobalValue(context.Intern(u"LANGUAGEUSER"), user);
}
