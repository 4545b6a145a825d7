// The profiles file "profiles" of the user folder: the stored profiles in
// list order, each with its key, IV and (possibly enciphered) init text, and
// a mark on the entry of the current profile's name:
//
//   ; This file contains your front panel order program user profiles,
//   ; possibly encrypted. No user-servicable parts inside --
//   ; don't edit or otherwise change this file manually.
//   PLATEWRIGHT-ORDER-PROFILES-FILE-1
//   ("name" "salttext" "noncetext" "sealedtext" t 2 65536)
//   ("name" "keytext" "ivtext" "inittext" nil)
//
// A profile with a password is written in the sealed form (ProfileSeal.h):
// Base64 of its salt, of the nonce and of the sealed init text, then the
// form's number 2 and the key's work factor. Earlier versions wrote the
// Blowfish form, with the enciphered key and the IV in the first two texts
// and nothing after the mark; it is still read (ProfileProtection.h). A
// profile without a password has no key text, and then an IV text when its
// init text is enciphered under the key of the credential store
// (ProfileStoreKey.h), or none when it is only Base64 (the form of earlier
// versions, still read, and the form without the store).
//
// It is written for the user alone (0600) and replaced only once the new
// contents are complete.
#pragma once

#include "Interpreter/Core/Error.h"

#include <functional>

#include <wx/string.h>

namespace Expr {
class BuiltinTable;
class Context;
struct Object;
} // namespace Expr

class UserProfile;

// A profiles file that cannot be used.
class ProfileError : public Expr::Exn {
public:
    explicit ProfileError(const wxString& message);
};

// The packed profiles of the file (empty path: the user file "profiles") in
// file order, NIL for none; current becomes the position of the last entry
// marked t (0 for none). Throws Expr::StreamError "Couldn't create input
// stream for reading profiles from file %s." when it does not open,
// ProfileError "Datei ist keine Profildatei." when the first datum is not
// the file's symbol, "Defekte Profildatei (ist kein Profileintrag)." for an
// entry not of four strings and a symbol, "Defekte Profildatei (beim Lesen
// von Profil %s)." for an empty init text, in the Blowfish form for a key
// text of other than 16 bytes or an IV text of other than 8, in the sealed
// form for a salt text of other than 16 bytes, a nonce text of other than
// 12, a work factor that is no power of two from 2 to 2^20, or a form
// number other than 2, and the reader's errors. Elements after the fifth
// that do not begin with an integer are ignored.
Expr::Object* ReadProfilesFile(Expr::Context& context, int& current, const wxString& path = wxString());

// What LoadProfiles shows when the file cannot be read: a title and a text.
// The program's (BasketProgram.h); without one, the message box without
// parent window.
using ProfileLoadReporter = std::function<void(const wxString& title, const wxString& message)>;

// Start-up: STORED-PROFILES := the profiles of the user file, CURRENT-PROFILE
// := a new anonymous profile. The 1-based position of the entry marked
// current, the profile the program starts with; 0 for none.
// A file that cannot be read is set aside as "profiles.broken" (or
// "profiles.broken-2", "-3", ... where an earlier one lies: the file itself
// goes, so that the next start does not meet it, and no copy set aside
// before is replaced), reported ("Profilfehler", naming the file, why it
// could not be read and where it was set aside, through the reporter of the
// interpreter's program) and taken as empty;
// nothing is thrown for it.
int LoadProfiles(Expr::Context& context);

// Writes the file (empty path: the user file) from STORED-PROFILES, packing
// the unpacked ones first and enciphering those of the open form when the
// store's key is there, marking the entries of the current profile's name.
// A failure is logged and leaves the old file; then false.
bool WriteProfilesFile(Expr::Context& context, const wxString& path = wxString());

// Packs the profile and copies it into the first stored entry of its name,
// giving that entry's 0-based position; a new name is put first as a copy,
// CURRENT-PROFILE becomes a new anonymous profile and the result is 0.
int StoreProfile(Expr::Context& context, UserProfile& profile);

// "Profil 1", "Profil 2", ... (translated): the first that no stored profile
// bears; "Profil 1000" when all up to it are taken.
wxString NewProfileName(Expr::Context& context);

// Writes "diff_profiles(): <field> differs\n" to the standard output for each
// field in which the two differ, in declaration order; the key fields (key,
// key_enc, iv, salt and sealKey with " differs (binary comp)", workFactor,
// passwordForm) only when a has a key.
void diff_profiles(const UserProfile& a, const UserProfile& b);

// Enters ADD-PROFILE (n) and LOAD-RSA-KEYS, MAKE-CIPHER-BF and
// MAKE-CIPHER-RSA, which fail with "Not available in release version.".
void RegisterProfilesFileBuiltins(Expr::BuiltinTable& table);
