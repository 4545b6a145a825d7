#include "Other/ShopCredentials.h"

#include "Other/GlobalSettings.h"
#include "Support/EncipheredText.h"
#include "Support/Goof.h"
#include "Support/TextConversion.h"

#include <string>

#include <wx/config.h>

#include <libsecret/secret.h>

namespace {

// The program's one schema: the entry is found by the program's name; its
// secret is the e-mail, a line feed and the password, in UTF-8.
const SecretSchema& LoginSchema()
{
    static const SecretSchema schema = {
        "org.halvorn.Platewright.WebshopLogin",
        SECRET_SCHEMA_NONE,
        {{"program", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return schema;
}

constexpr const char* kProgram = "Platewright";

// Takes the error and gives its message.
wxString TakeMessage(GError* error)
{
    const wxString message = error != nullptr ? wxString::FromUTF8(error->message) : wxString();
    if (error != nullptr)
        g_error_free(error);
    return message;
}

} // namespace

std::optional<ShopLogin> LookupProtectedShopLogin()
{
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(&LoginSchema(), nullptr, &error, "program", kProgram, nullptr);
    if (error != nullptr) {
        TakeMessage(error);
        return std::nullopt;
    }
    if (secret == nullptr)
        return std::nullopt;
    const std::string text(secret);
    secret_password_free(secret);

    const std::size_t split = text.find('\n');
    ShopLogin login;
    login.email = wxString::FromUTF8(text.substr(0, split));
    if (split != std::string::npos)
        login.password = wxString::FromUTF8(text.substr(split + 1));
    return login;
}

ShopLogin ReadShopCredentials()
{
    ShopLogin login;
    if (std::optional<ShopLogin> stored = LookupProtectedShopLogin()) {
        login = std::move(*stored);
    } else {
        login.email = GlobalSettings.ShopUser;
        if (GlobalSettings.ShopPass.empty())
            throw Halvorn::ValueError("No web-shop password is stored.");
        if (Halvorn::Utf16Length(login.email) > MaxShopEmailLength)
            throw Halvorn::ValueError("The web-shop e-mail is too long.");
        try {
            login.password = Halvorn::DecipherText(login.email, GlobalSettings.ShopPass);
        } catch (const Halvorn::Goof&) {
            throw Halvorn::ValueError("The stored web-shop password cannot be read.");
        }
    }
    if (login.password.empty())
        throw Halvorn::ValueError("No web-shop password is stored.");
    if (Halvorn::Utf16Length(login.email) > MaxShopEmailLength)
        throw Halvorn::ValueError("The web-shop e-mail is too long.");
    return login;
}

void StoreShopCredentials(const wxString& email, const wxString& password)
{
    if (Halvorn::Utf16Length(email) > MaxShopEmailLength)
        throw Halvorn::ValueError("The web-shop e-mail is too long.");
    if (email.find_first_of("\r\n") != wxString::npos)
        throw Halvorn::ValueError("The web-shop e-mail has a line break.");

    GError* error = nullptr;
    bool stored = true;
    if (email.empty() && password.empty()) {
        // Removing an entry that is not there is no failure.
        secret_password_clear_sync(&LoginSchema(), nullptr, &error, "program", kProgram, nullptr);
    } else {
        const std::string secret = (email + "\n" + password).utf8_string();
        stored = secret_password_store_sync(&LoginSchema(), SECRET_COLLECTION_DEFAULT, "Platewright web-shop login",
                                            secret.c_str(), nullptr, &error, "program", kProgram, nullptr);
    }
    if (error != nullptr || !stored)
        throw Halvorn::NotAvailableError("The protected credential store is not available: " + TakeMessage(error));

    GlobalSettings.ShopUser = email;
    GlobalSettings.ShopPass = password;
    if (SettingsStore != nullptr) {
        SettingsStore->DeleteEntry(SettingsRoot + "/GlobalOptions/ShopUser", false);
        SettingsStore->DeleteEntry(SettingsRoot + "/GlobalOptions/ShopPass", false);
        SettingsStore->Flush();
    }
}
