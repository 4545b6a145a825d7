// The key under which profiles without a password are kept enciphered: 16
// random bytes in the desktop's protected credential store (the Secret
// Service), made on first use. Without the store such profiles keep their
// addresses only Base64-encoded and their bank details not at all.
#pragma once

#include "Basket/UserProfile.h"

#include <functional>
#include <optional>

// The key of the store; made and stored when there is none yet. No value
// when the store cannot be reached or refuses. The first answer holds for
// the rest of the run.
std::optional<UserProfile::Key> ProfileStoreKey();

// Forgets the first answer, so that the next call asks the store again
// (the tests, which change stores).
void ForgetProfileStoreKey();

// Whether the profile, stored now, would lose its bank details (IBAN, BIC,
// account number, bank code): it has some, has no password, and there is
// no key of the store.
bool ProfileLosesBankDetails(const UserProfile& profile);
