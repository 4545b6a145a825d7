// Secrets in the desktop's protected credential store (the Secret Service,
// through libsecret). An entry is named by a schema name and the value of
// its one attribute "program"; its secret is UTF-8 text.
#pragma once

#include <optional>
#include <string>

struct ProtectedEntry {
    const char* schema;  // e.g. "org.halvorn.Platewright.WebshopLogin"
    const char* program; // the value of the attribute "program"
    const char* label;   // what the desktop's keyring manager shows
};

// The secret of the entry; no value when there is none or the store cannot
// be reached.
std::optional<std::string> LookupProtectedSecret(const ProtectedEntry& entry);

// Stores the secret under the entry, replacing an earlier one; an empty
// secret removes the entry (removing an absent entry succeeds). False when
// the store cannot be reached or refuses; the message then says why.
bool StoreProtectedSecret(const ProtectedEntry& entry, const std::string& secret, std::string* message = nullptr);
