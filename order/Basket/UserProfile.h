// The customer profile (interpreter type USER-PROFILE): shipping, billing
// and technical addresses, shipping method and account, and the payment
// data, with the key state of its stored form. A profile is kept as its init
// expression, a list that reads like a call of USER-PROFILE:
//
//   (USER-PROFILE "name" (QUOTE SHIPPING-ADDRESS) (QUOTE ("first" ...)) ...)
//
// STORED-PROFILES holds the saved profiles, CURRENT-PROFILE the one the
// order form edits (never one of the list's objects).
#pragma once

#include "Basket/ProfileSeal.h"

#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/TypeOperations.h"

#include <array>
#include <cstdint>

#include <wx/string.h>

namespace Expr {
class BuiltinTable;
class Context;
class Stream;
} // namespace Expr

struct ProfileAddress {
    wxString firstname, lastname, company, dept, street, postcode, city, country, region, email, phone, fax, mobile,
        url, taxno;

    // The 15 fields in the order of the address list.
    static wxString ProfileAddress::*const kFields[15];
    // Their names, as diagnostics write them.
    static const char* const kFieldNames[15];

    // Sets the fields from a list of at least 15 STRINGs (further elements
    // ignored). Throws "USER-PROFILE: (address) list expected, not %S." for a
    // non-list and "USER-PROFILE: string value expected, not %S." for an
    // element that is no string (NIL past the end); earlier fields keep their
    // new values.
    void FromExpr(Expr::Object* list);
    // A new list of 15 new STRINGs.
    Expr::Object* ToExpr() const;

    bool operator==(const ProfileAddress& other) const = default;
};

class UserProfile : public Expr::HostObject {
public:
    using Key = std::array<std::uint8_t, 16>;
    using IV = std::array<std::uint8_t, 8>;

    // A new profile of that name: empty addresses whose country is "DE" when
    // SITE is DURNAT and "US" when it is KESWALD, both use-address flags and
    // BIC/IBAN on, the first keys of AVAILABLE-PAYMENTS and
    // AVAILABLE-CREDIT-CARDS (NIL when unbound, no list or empty), expiry
    // month 1 of the current year, no key.
    UserProfile(Expr::Context& context, const wxString& name);
    // A profile read from the argument list of USER-PROFILE (FromExpr after
    // the defaults above, but with no country set). Throws FromExpr's errors.
    UserProfile(Expr::Context& context, Expr::Object* arguments);
    UserProfile(const UserProfile&) = default;
    UserProfile& operator=(const UserProfile&) = default;

    // Fills the profile from the evaluated list (name keyword value ...);
    // the use-address flags and BIC/IBAN are set on first, every other field
    // keeps its value unless a keyword sets it. Throws Expr::EvalError with
    // the texts of the reader ("USER-PROFILE expects the profile's name
    // (string) as first argument.", "USER-PROFILE expects a keyword (symbol),
    // not %S.", "USER-PROFILE: Unrecognized payment method %S.", ...).
    void FromExpr(Expr::Context& context, Expr::Object* arguments);
    // The init expression: a new list of fresh objects. Key state, card
    // holder, number, verification code and expiry are not in it.
    Expr::Object* ToInitExpr(Expr::Context& context) const;

    // Packed profiles compare by their stored texts; otherwise every data
    // field counts (the key state does not), the card-address flag
    // included, since the order form edits it.
    bool operator==(const UserProfile& other) const;
    bool operator!=(const UserProfile& other) const { return !(*this == other); }

    // The stored form (Basket/ProfileProtection.cpp). Pack fills initstring
    // (Base64 of the printed init expression: sealed under the key of the
    // password when there is one, ProfileSeal.h, with a fresh nonce in
    // ivstring and the salt in keystring; else enciphered with the credential
    // store's key and a fresh IV; else open and without the bank details) and
    // keystring and ivstring; an open key is dropped (closed) by it, a
    // closed one leaves everything as it is.
    void Pack(Expr::Context& context);
    // Fills the fields from initstring and empties the three texts; true at
    // once when initstring is empty. False, with nothing changed, for a
    // password that does not open the profile: a wrong one or, in the sealed
    // form, stored texts that were changed. A profile of the Blowfish form
    // that opens is given a key of the sealed form from the same password,
    // so that its next Pack writes that form; passwordForm still says
    // kBlowfishForm until then. The stored expression is taken as data,
    // never evaluated: (QUOTE x) gives x, strings, numbers, T and NIL stand
    // for themselves; anything else, and a text that is no (USER-PROFILE
    // ...) list, throws Expr::EvalError "UserProfile::Unpack(): not an init
    // expression: %S"; one enciphered under the credential store's key when
    // the store cannot be reached throws Expr::EvalError naming the profile,
    // and so does a key that cannot be derived. The keyword reader's errors
    // pass on.
    bool Unpack(Expr::Context& context, const wxString& password);
    // Whether the password is the profile's password (open or closed key);
    // true without a key.
    bool CheckPassword(const wxString& password) const;
    // A non-empty password gives a new key of the sealed form from it with a
    // fresh random salt and the work factor of the interpreter's program
    // (ProfileWorkFactorOf) (open); an empty one removes the protection. The
    // stored texts stay until the next Pack. Throws CipherError before
    // InitCrypto.
    void SetPassword(const Expr::Context& context, const wxString& password);

    // The forms of a password profile's stored texts.
    static constexpr std::int32_t kBlowfishForm = 1; // earlier versions, read only
    static constexpr std::int32_t kSealedForm = 2;

    wxString profileName;
    bool has_key = false;
    // The Blowfish form, as read: the enciphered key (the plain one once
    // opened); iv is also the IV of the credential store's form.
    Key key{};
    Key key_enc{};
    IV iv{};
    // The sealed form: the salt and work factor of the key and, while the
    // key is open, the key.
    ProfileSalt salt{};
    std::uint32_t workFactor = 0;
    ProfileSealKey sealKey{};
    // The form the profile's password texts were last read in or packed to.
    std::int32_t passwordForm = kSealedForm;
    bool key_decrypted = true;
    bool dirty = false;
    wxString initstring;
    wxString keystring;
    wxString ivstring;
    ProfileAddress shippingAddr;
    ProfileAddress billingAddr;
    ProfileAddress techAddr;
    bool shippingUseBillingAddr = true;
    bool techUseShippingAddr = true;
    wxString shippingMethod;
    wxString shippingCustId;
    bool shippingCustIdEnabled = false;
    Expr::Symbol* paymentType = nullptr;
    Expr::Symbol* CC_issuer = nullptr;
    wxString CC_holder;
    wxString CC_cardNo;
    wxString CC_ccv;
    std::int32_t CC_validityMonth = 1;
    std::int32_t CC_validityYear = 0;
    bool CC_useBillingAddr = true;
    ProfileAddress CC_Addr;
    wxString DD_institute;
    wxString DD_holder;
    wxString DD_accountNo;
    wxString DD_bankCode;
    bool DD_useBicIbanInstead = true;
    wxString DD_bic;
    wxString DD_iban;

private:
    void SetDefaults(Expr::Context& context);
};

// The object as a profile, or null when it is none.
UserProfile* AsUserProfile(Expr::Object* o);
// A new profile object of that name in the interpreter's store.
UserProfile* NewUserProfile(Expr::Context& context, const wxString& name);

// Writes "#<User-profile "name", no key, key decrypted>" (", with key",
// ", key encrypted", ", dirty" as they apply).
void PrintUserProfile(Expr::Stream& stream, const UserProfile& profile);

// The element of STORED-PROFILES at the 0-based index; NIL past its end,
// for a negative index and when it is no list.
Expr::Object* GetStoredProfile(Expr::Context& context, int index);
// Drops every stored profile of the name (STORED-PROFILES becomes a new
// list) and replaces CURRENT-PROFILE by a new anonymous profile when it bears
// the name. Writes nothing to the profiles file.
void DeleteStoredProfile(Expr::Context& context, const wxString& name);

// Enters USER-PROFILE (&rest r) and USER-PROFILE-TO-LIST (p).
void RegisterUserProfileBuiltins(Expr::BuiltinTable& table);
