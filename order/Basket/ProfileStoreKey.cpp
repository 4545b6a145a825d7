/*
 * Obtains the key for profiles without a password from the credential store and remembers the
 * outcome. AskTheStore looks the key up, or makes a random one, stores it as Base64 and reads it
 * back; ProfileStoreAnswer keeps what came of it, and ProfileStoreKey goes through the program's
 * answer where the context has a program.
 */
#include "Basket/ProfileStoreKey.h"

#include "Basket/Base64Array.h"
#include "Basket/BasketProgram.h"

#include "Other/ProtectedSecrets.h"
#include "PWOrder/Crypto.h"

#include <string>
#include <vector>

#include <openssl/rand.h>

namespace {

const ProtectedEntry kProfileKeyEntry = {"org.halvorn.Platewright.OrderProfiles", "Platewright-Order",
                                         "Platewright-Order: key of the customer profiles"};

// The key as its Base64 text holds it; no value for any other text.
std::optional<UserProfile::Key> KeyOfText(const std::string& text)
{
    UserProfile::Key key{};
    if (!Base64ToArray(wxString::FromUTF8(text), key))
        return std::nullopt;
    return key;
}

std::optional<UserProfile::Key> AskTheStore()
{
    // A stored text decides even when it does not decode: a new key put in its place would make
    // the profiles enciphered under the old one unreadable.
    if (const std::optional<std::string> stored = LookupProtectedSecret(kProfileKeyEntry))
        return KeyOfText(*stored);
    UserProfile::Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
        return std::nullopt;
    const std::string text = Base64FromBytes(key.data(), static_cast<unsigned>(key.size())).utf8_string();
    if (!StoreProtectedSecret(kProfileKeyEntry, text))
        return std::nullopt;
    // Another run may have stored its key in the meantime: the stored one
    // counts.
    const std::optional<std::string> kept = LookupProtectedSecret(kProfileKeyEntry);
    return kept ? KeyOfText(*kept) : std::nullopt;
}

} // namespace

std::optional<UserProfile::Key> ProfileStoreAnswer::Key()
{
    // The flag is separate from key_ because an empty key_ is an answer too; without it a refusal
    // would be asked for again.
    if (!asked_) {
        key_ = AskTheStore();
        asked_ = true;
    }
    return key_;
}

void ProfileStoreAnswer::Forget()
{
    asked_ = false;
    key_.reset();
}

std::optional<UserProfile::Key> ProfileStoreKey(const Expr::Context& context)
{
    BasketProgram* program = BasketProgramOf(context);
    return program != nullptr ? program->profileStoreKey.Key() : AskTheStore();
}

bool ProfileLosesBankDetails(const Expr::Context& context, const UserProfile& profile)
{
    if (profile.has_key)
        return false;
    const bool any = !profile.DD_iban.empty() || !profile.DD_bic.empty() || !profile.DD_accountNo.empty() ||
                     !profile.DD_bankCode.empty();
    // The store comes last, so a profile without bank details causes no keyring prompt.
    return any && !ProfileStoreKey(context);
}
