#include "Basket/ProfileStoreKey.h"

#include "Basket/Base64Array.h"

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

struct Answer {
    bool asked = false;
    std::optional<UserProfile::Key> key;
};

Answer& FirstAnswer()
{
    static Answer answer;
    return answer;
}

std::optional<UserProfile::Key> AskTheStore()
{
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

std::optional<UserProfile::Key> ProfileStoreKey()
{
    Answer& answer = FirstAnswer();
    if (!answer.asked) {
        answer.key = AskTheStore();
        answer.asked = true;
    }
    return answer.key;
}

void ForgetProfileStoreKey()
{
    FirstAnswer() = Answer{};
}

bool ProfileLosesBankDetails(const UserProfile& profile)
{
    if (profile.has_key)
        return false;
    const bool any = !profile.DD_iban.empty() || !profile.DD_bic.empty() || !profile.DD_accountNo.empty() ||
                     !profile.DD_bankCode.empty();
    return any && !ProfileStoreKey();
}
