// The key under which profiles without a password are kept enciphered: 16
// random bytes in the desktop's protected credential store (the Secret
// Service), made on first use. Without the store such profiles keep their
// addresses only Base64-encoded and their bank details not at all.
#pragma once

#include "Basket/UserProfile.h"

#include <optional>

namespace Expr {
class Context;
}

// The store's answer as one program keeps it (BasketProgram.h), so that the
// keyring prompts once in its run.
class ProfileStoreAnswer {
public:
    // The key of the store; made and stored when there is none yet. No value
    // when the store cannot be reached or refuses. The first answer holds
    // for the life of this answer.
    std::optional<UserProfile::Key> Key();
    // Forgets the first answer, so that the next call asks the store again
    // (the tests, which change stores).
    void Forget();

private:
    bool asked_ = false;
    std::optional<UserProfile::Key> key_;
};

// The key of the store as the interpreter's program keeps it (asked once per
// program); without a program the store is asked at each call.
std::optional<UserProfile::Key> ProfileStoreKey(const Expr::Context& context);

// Whether the profile, stored now, would lose its bank details (IBAN, BIC,
// account number, bank code): it has some, has no password, and there is
// no key of the store (ProfileStoreKey of the interpreter).
bool ProfileLosesBankDetails(const Expr::Context& context, const UserProfile& profile);
