/*
 * Keeps the web-shop login as a single text in the protected store and splits it again when it is
 * read. Reading tries that entry first and falls back to the settings record, whose password has
 * to be deciphered with the e-mail; both routes end in the same checks. Storing writes the
 * protected entry before it touches the record or the old keys, so a refused write leaves those as
 * they were.
 */
#include "Other/ShopCredentials.h"

#include "Other/GlobalSettings.h"
#include "Other/ProtectedSecrets.h"
#include "Support/EncipheredText.h"
#include "Support/Goof.h"
#include "Support/TextConversion.h"

#include <string>

#include <wx/config.h>

namespace {

// The program's one login entry; its secret is the e-mail, a line feed and
// the password.
const ProtectedEntry kLoginEntry = {"org.halvorn.Platewright.WebshopLogin", "Platewright",
                                    "Platewright web-shop login"};

} // namespace

std::optional<ShopLogin> LookupProtectedShopLogin()
{
    const std::optional<std::string> secret = LookupProtectedSecret(kLoginEntry);
    if (!secret)
        return std::nullopt;
    const std::string& text = *secret;

    // The first line feed is the split, so a password may hold further ones but an e-mail may not.
    // Without a line feed the whole text becomes the e-mail, and the empty password makes
    // ReadShopCredentials throw.
    const std::size_t split = text.find('\n');
    ShopLogin login;
    login.email = wxString::FromUTF8(text.substr(0, split));
    if (split != std::string::npos)
        login.password = wxString::FromUTF8(text.substr(split + 1));
    return login;
}

ShopLogin ReadShopCredentials(const GlobalSettingsRecord& settings)
{
    ShopLogin login;
    // An unreachable store looks the same as an empty one here, so both lead to the settings
    // record.
    if (std::optional<ShopLogin> stored = LookupProtectedShopLogin()) {
        login = std::move(*stored);
    } else {
        login.email = settings.ShopUser;
        if (settings.ShopPass.empty())
            throw Halvorn::ValueError("No web-shop password is stored.");
        if (Halvorn::Utf16Length(login.email) > MaxShopEmailLength)
            throw Halvorn::ValueError("The web-shop e-mail is too long.");
        try {
            login.password = Halvorn::DecipherText(login.email, settings.ShopPass);
        } catch (const Halvorn::Goof&) {
            throw Halvorn::ValueError("The stored web-shop password cannot be read.");
        }
    }
    // These checks serve the protected entry, which has not been checked yet, and an old text that
    // deciphers to nothing.
    if (login.password.empty())
        throw Halvorn::ValueError("No web-shop password is stored.");
    if (Halvorn::Utf16Length(login.email) > MaxShopEmailLength)
        throw Halvorn::ValueError("The web-shop e-mail is too long.");
    return login;
}

void StoreShopCredentials(GlobalSettingsRecord& settings, wxConfigBase* store, const wxString& email,
                          const wxString& password)
{
    if (Halvorn::Utf16Length(email) > MaxShopEmailLength)
        throw Halvorn::ValueError("The web-shop e-mail is too long.");
    if (email.find_first_of("\r\n") != wxString::npos)
        throw Halvorn::ValueError("The web-shop e-mail has a line break.");

    // Removing an entry that is not there is no failure.
    const std::string secret =
        email.empty() && password.empty() ? std::string() : (email + "\n" + password).utf8_string();
    std::string message;
    if (!StoreProtectedSecret(kLoginEntry, secret, &message))
        throw Halvorn::NotAvailableError("The protected credential store is not available: " +
                                         wxString::FromUTF8(message));

    settings.ShopUser = email;
    settings.ShopPass = password;
    if (store != nullptr) {
        // False keeps the group in place even when its last entry goes.
        store->DeleteEntry(SettingsRoot + "/GlobalOptions/ShopUser", false);
        store->DeleteEntry(SettingsRoot + "/GlobalOptions/ShopPass", false);
        store->Flush();
    }
}
