// The password protection of stored profiles.
//
// A password profile is kept in the sealed form (ProfileSeal.h): its entry
// holds the salt and work factor of the key, the nonce of its last sealing
// and the sealed init text, which is bound to the profile's name; nothing
// else derived from the password is stored. A wrong password and a changed
// entry are told apart from nothing: both leave the profile closed.
//
// Earlier versions wrote the Blowfish form, which is still read: a Blowfish
// key made from the password alone (ProfileKeyFromPassword), under which the
// init text and the key itself are enciphered in 64-bit cipher-feedback
// mode, each run starting from the profile's IV. That form leaks (the two
// runs share their first keystream block and the init text always begins
// "(USER-PR", so up to 8 characters of the password can be read off the
// file) and authenticates nothing. A profile of that form that is opened
// gets a key of the sealed form from the same password and is written in
// the sealed form at its next packing.
#pragma once

#include "Basket/UserProfile.h"

#include <wx/string.h>

// The 16 Blowfish key bytes of a password of the Blowfish form: UTF-16 unit
// k mod length for byte k (an empty password counts as " "); a unit below
// 128 as it is, any other as its single byte in code page 1252, or "?" when
// it has none there (each unit of a surrogate pair, too).
UserProfile::Key ProfileKeyFromPassword(const wxString& password);
