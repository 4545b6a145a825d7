#include "Other/ProtectedSecrets.h"

#include <libsecret/secret.h>

namespace {

SecretSchema SchemaOf(const ProtectedEntry& entry)
{
    SecretSchema schema = {};
    schema.name = entry.schema;
    schema.flags = SECRET_SCHEMA_NONE;
    schema.attributes[0] = {"program", SECRET_SCHEMA_ATTRIBUTE_STRING};
    schema.attributes[1] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
    return schema;
}

// Takes the error and gives its message.
std::string TakeMessage(GError* error)
{
    if (error == nullptr)
        return std::string();
    std::string message = error->message != nullptr ? error->message : "";
    g_error_free(error);
    return message;
}

} // namespace

std::optional<std::string> LookupProtectedSecret(const ProtectedEntry& entry)
{
    const SecretSchema schema = SchemaOf(entry);
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(&schema, nullptr, &error, "program", entry.program, nullptr);
    if (error != nullptr) {
        TakeMessage(error);
        return std::nullopt;
    }
    if (secret == nullptr)
        return std::nullopt;
    std::string text(secret);
    secret_password_free(secret);
    return text;
}

bool StoreProtectedSecret(const ProtectedEntry& entry, const std::string& secret, std::string* message)
{
    const SecretSchema schema = SchemaOf(entry);
    GError* error = nullptr;
    bool stored = true;
    if (secret.empty()) {
        secret_password_clear_sync(&schema, nullptr, &error, "program", entry.program, nullptr);
    } else {
        stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, entry.label, secret.c_str(), nullptr,
                                            &error, "program", entry.program, nullptr);
    }
    const bool ok = error == nullptr && stored;
    const std::string text = TakeMessage(error);
    if (!ok && message != nullptr)
        *message = text;
    return ok;
}
