// The password protection of stored profiles: a Blowfish key made from the
// password, under which a profile's init expression and the key itself are
// enciphered in 64-bit cipher-feedback mode, each run starting from the
// profile's IV.
//
// The stored form leaks by its design: the key text and the init text are
// enciphered with the same key and IV, so their first 8 bytes share one
// keystream block, and the init text always begins "(USER-PR"; up to 8
// characters of the password can be read from the file. The protection
// keeps casual readers out, nothing more.
#pragma once

#include "Basket/UserProfile.h"

#include <wx/string.h>

// The 16 key bytes of a password: UTF-16 unit k mod length for byte k (an
// empty password counts as " "); a unit below 128 as it is, any other as its
// single byte in code page 1252, or "?" when it has none there (each unit of
// a surrogate pair, too).
UserProfile::Key ProfileKeyFromPassword(const wxString& password);
