// The web-shop login in the desktop's protected credential store (the Secret
// Service, through libsecret): one entry of the program holds the e-mail and
// the password. Nothing here ever writes them to the settings store; the old
// settings keys "/GlobalOptions/ShopUser" and "/GlobalOptions/ShopPass" of
// earlier versions are still read, and cleared once the protected entry holds
// the login.
#pragma once

#include <optional>

#include <wx/string.h>

struct GlobalSettingsRecord;
class wxConfigBase;

struct ShopLogin {
    wxString email;
    wxString password;
};

// The longest e-mail the web shop takes, in UTF-16 units.
inline constexpr std::size_t MaxShopEmailLength = 48;

// The entry of the protected store; no value when it holds none or cannot be
// reached.
std::optional<ShopLogin> LookupProtectedShopLogin();

// The login for the web shop: the protected entry, or, when there is none,
// the record's ShopUser with the password read back from the stored text in
// its ShopPass (as LoadGlobalOptions took both from the old keys). The record
// is the program's settings or a copy of them, such as the options dialog
// edits. Throws Halvorn::ValueError when no password is stored, the e-mail is
// longer than MaxShopEmailLength or the old stored text cannot be read back.
ShopLogin ReadShopCredentials(const GlobalSettingsRecord& settings);

// Replaces the protected entry by the e-mail and password (an empty e-mail
// and password remove it), sets ShopUser and ShopPass of the program's
// settings, and removes the old keys from the program's settings store when
// there is one (not null). Throws
// Halvorn::ValueError for an e-mail longer than MaxShopEmailLength or with a
// line break, and Halvorn::NotAvailableError when the protected store cannot
// be reached or refuses the entry; then nothing is stored or changed.
void StoreShopCredentials(GlobalSettingsRecord& settings, wxConfigBase* store, const wxString& email,
                          const wxString& password);
