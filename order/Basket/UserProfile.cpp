/*
 * Converts customer profiles between objects and the keyword lists that the interpreter evaluates,
 * and maintains the interpreter variables that hold them. A call of USER-PROFILE arrives here with
 * its arguments evaluated; defaults are set first, and the keyword reader then lays the given
 * values over them. The writer produces the same keywords, quoted so that evaluating the list
 * leads back to the reader. Reader and writer must therefore agree on every keyword and on the
 * position of each element in the nested lists. Payment methods and card issuers are checked
 * against lists which scripts keep in interpreter variables, so these must be set before a profile
 * that names one is read.
 */
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Core/TypeOperations.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include <wx/datetime.h>

namespace {

using Expr::Object;

Expr::StringObject* NewText(const wxString& text)
{
    return Expr::NewString(Expr::ToUtf16(text));
}

bool IsString(Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kStringType);
}

bool IsSymbol(Object* o)
{
    return o != nullptr && Expr::Is(o, Expr::kSymbolType);
}

// Casts without a test, so callers make sure with IsString first.
wxString TextOf(Object* o)
{
    return Expr::ToWxString(static_cast<Expr::StringObject*>(o)->text);
}

// Each %S of the format takes the next value. As this never returns, the code after a refused test
// may rely on the test having held.
[[noreturn]] void Refuse(const char16_t* format, std::initializer_list<Object*> values)
{
    throw Expr::EvalError(Expr::FormatToString(format, values));
}

// The key of the first entry of the list variable; NIL when it is unbound,
// no list or empty.
Expr::Symbol* FirstKey(Expr::Context& context, const char16_t* name)
{
    // An entry is itself a list with its key in front: for ((A ...) (B ...)) the result is A. A
    // key that is no symbol counts as none.
    Object* entries = context.FindValue(name);
    if (!Expr::IsCons(entries))
        return Expr::NIL;
    Object* key = Expr::Car(Expr::Car(entries));
    return IsSymbol(key) ? static_cast<Expr::Symbol*>(key) : Expr::NIL;
}

// Whether the value is the key of an entry of the list variable.
bool IsKeyOf(Expr::Context& context, Object* value, const char16_t* name)
{
    Object* entries = context.FindValue(name);
    if (entries == nullptr)
        return false;
    // CAR is handed over as the key function, so the value is compared with the first elements of
    // the entries and not with the entries themselves.
    return Expr::MemberKey(context, context.FunctionOf(u"CAR"), value, entries) != Expr::NIL;
}

// Symbols and lists in an init expression need this, because evaluation would otherwise look up
// the symbol or call the list. Strings, T and NIL stand for themselves.
Object* Quote(Expr::Context& context, Object* o)
{
    return Expr::MakeList(2, context.QuoteSymbol(), o);
}

// The list's element at the 0-based position; NIL past its end.
Object* Nth(Object* list, int n)
{
    for (; n > 0; --n)
        list = Expr::Cdr(list);
    return Expr::Car(list);
}

// Tells an element that is NIL from one that is missing, which Nth cannot: position 1 exists in (A
// NIL) but not in (A).
bool HasNth(Object* list, int n)
{
    for (; n > 0; --n)
        list = Expr::Cdr(list);
    return Expr::IsCons(list);
}

void PrintProfile(Expr::Stream& stream, Object* o)
{
    // The cast is unchecked here and in the two functions below; they are reached through the
    // operations table that UserProfile's own constructors pass to the base class.
    PrintUserProfile(stream, *static_cast<UserProfile*>(o));
}

Object* CopyProfile(Object* o)
{
    // The texts are copied, while the payment and issuer pointers go on naming the same
    // interpreter symbols.
    return Expr::New<UserProfile>(*static_cast<UserProfile*>(o));
}

bool EqualProfiles(const Object* a, const Object* b)
{
    return *static_cast<const UserProfile*>(a) == *static_cast<const UserProfile*>(b);
}

// How every profile prints, copies and compares.
constexpr Expr::TypeOperations ProfileOperations{PrintProfile, CopyProfile, EqualProfiles};

Object* UserProfileBuiltin(Expr::Context& context)
{
    Object* arguments = context.GetVar(u"R");
    // A missing argument list is read as an empty one, which FromExpr then refuses for want of a
    // name.
    return Expr::New<UserProfile>(context, arguments != nullptr ? arguments : Expr::NIL);
}

Object* ToListBuiltin(Expr::Context& context)
{
    UserProfile* profile = AsUserProfile(context.GetVar(u"P"));
    if (profile == nullptr)
        throw Expr::EvalError(u"USER-PROFILE-TO-LIST expects a user profile as argument.");
    return profile->ToInitExpr(context);
}

} // namespace

// The reader and the writer of addresses both walk this table, so its order is the order of the
// stored lists. A field moved here would receive another field's text from profiles already saved.
wxString ProfileAddress::*const ProfileAddress::kFields[15] = {
    &ProfileAddress::firstname, &ProfileAddress::lastname, &ProfileAddress::company, &ProfileAddress::dept,
    &ProfileAddress::street,    &ProfileAddress::postcode, &ProfileAddress::city,    &ProfileAddress::country,
    &ProfileAddress::region,    &ProfileAddress::email,    &ProfileAddress::phone,   &ProfileAddress::fax,
    &ProfileAddress::mobile,    &ProfileAddress::url,      &ProfileAddress::taxno};

// Runs parallel to kFields, index by index; a change to one table needs the same change in the
// other.
const char* const ProfileAddress::kFieldNames[15] = {"firstname", "lastname", "company", "dept",   "street",
                                                     "postcode",  "city",     "country", "region", "email",
                                                     "phone",     "fax",      "mobile",  "url",    "taxno"};

void ProfileAddress::FromExpr(Expr::Object* list)
{
    if (!Expr::IsCons(list))
        Refuse(u"USER-PROFILE: (address) list expected, not %S.", {list});
    Object* cell = list;
    // There is no separate length check: past the end the element is NIL, which fails the string
    // test. A list of 14 strings is thus refused at taxno, after the other 14 fields have been
    // set.
    for (wxString ProfileAddress::*field : kFields) {
        Object* element = Expr::Car(cell);
        if (!IsString(element))
            Refuse(u"USER-PROFILE: string value expected, not %S.", {element});
        this->*field = TextOf(element);
        cell = Expr::Cdr(cell);
    }
}

Expr::Object* ProfileAddress::ToExpr() const
{
    Expr::ListBuilder list;
    for (wxString ProfileAddress::*field : kFields)
        list.Add(NewText(this->*field));
    return list.List();
}

UserProfile::UserProfile(Expr::Context& context, const wxString& name)
    : HostObject(Expr::kUserProfileType, ProfileOperations)
{
    SetDefaults(context);
    profileName = name;
    // Symbols are interned, so comparing pointers compares names. With SITE unbound or any other
    // symbol the country stays empty.
    Object* site = context.FindValue(u"SITE");
    wxString country;
    if (site == context.Intern(u"DURNAT"))
        country = "DE";
    else if (site == context.Intern(u"KESWALD"))
        country = "US";
    for (ProfileAddress* address : {&shippingAddr, &billingAddr, &techAddr, &CC_Addr})
        address->country = country;
}

UserProfile::UserProfile(Expr::Context& context, Expr::Object* arguments)
    : HostObject(Expr::kUserProfileType, ProfileOperations)
{
    // The defaults must come before the reader, since the list may leave out the payment method
    // and the card data, and the card's expiry has no keyword at all. If the reader throws, the
    // construction fails and no half-filled profile results.
    SetDefaults(context);
    FromExpr(context, arguments);
}

// Sets what depends on the interpreter's lists or on today's date; the remaining fields keep the
// initialisers of the class.
void UserProfile::SetDefaults(Expr::Context& context)
{
    paymentType = FirstKey(context, u"AVAILABLE-PAYMENTS");
    CC_issuer = FirstKey(context, u"AVAILABLE-CREDIT-CARDS");
    CC_validityMonth = 1;
    CC_validityYear = wxDateTime::GetCurrentYear();
}

void UserProfile::FromExpr(Expr::Context& context, Expr::Object* arguments)
{
    // These flags are reset even on a profile that was filled before, so a list that omits their
    // keywords means on. shippingCustIdEnabled is not among them and keeps its former value.
    CC_useBillingAddr = true;
    shippingUseBillingAddr = true;
    techUseShippingAddr = true;
    DD_useBicIbanInstead = true;

    Object* name = Expr::Car(arguments);
    if (!IsString(name))
        throw Expr::EvalError(u"USER-PROFILE expects the profile's name (string) as first argument.");
    profileName = TextOf(name);

    // For a wrong element inside a nested list; the message shows that element and the whole
    // argument list, since the element alone would not tell where it stood.
    auto mismatch = [&](Object* element) {
        Refuse(u"USER-PROFILE: type mismatch in profile expression at %S, initexpr = %S", {element, arguments});
    };
    auto is = [&](Object* keyword, const char16_t* name) { return keyword == context.Intern(name); };

    // Each pass takes two elements: the keyword from cell and its value from rest. For ("n"
    // SHIPPING-METHOD "x") the loop runs once.
    Object* cell = Expr::Cdr(arguments);
    while (Expr::IsCons(cell)) {
        Object* keyword = Expr::Car(cell);
        Object* rest = Expr::Cdr(cell);
        // NIL when the keyword is the last element. A flag is then switched off, while a keyword
        // that wants a string, an address or a data list is refused.
        Object* value = Expr::Car(rest);
        if (!IsSymbol(keyword))
            Refuse(u"USER-PROFILE expects a keyword (symbol), not %S.", {keyword});
        if (is(keyword, u"SHIPPING-ADDRESS")) {
            shippingAddr.FromExpr(value);
        } else if (is(keyword, u"BILLING-ADDRESS")) {
            billingAddr.FromExpr(value);
        } else if (is(keyword, u"TECHNICAL-CONTACT-ADDRESS")) {
            techAddr.FromExpr(value);
        } else if (is(keyword, u"USE-BILLING-ADDRESS")) {
            // Any value other than NIL counts as on, not just T; the other flag keywords work
            // alike.
            shippingUseBillingAddr = value != Expr::NIL;
        } else if (is(keyword, u"USE-SHIPPING-ADDRESS-FOR-TECHNICAL-CONTACT")) {
            techUseShippingAddr = value != Expr::NIL;
        } else if (is(keyword, u"PAYMENT-METHOD")) {
            // A method is a symbol, even where the scripts' list has other keys.
            if (!IsSymbol(value) || !IsKeyOf(context, value, u"AVAILABLE-PAYMENTS"))
                Refuse(u"USER-PROFILE: Unrecognized payment method %S.", {value});
            paymentType = static_cast<Expr::Symbol*>(value);
        } else if (is(keyword, u"SHIPPING-METHOD")) {
            if (!IsString(value))
                Refuse(u"USER-PROFILE: value of keyword SHIPPING-METHOD must be a string, not %S.", {value});
            shippingMethod = TextOf(value);
        } else if (is(keyword, u"SHIPPING-CUSTOMER-ID")) {
            if (!IsString(value))
                Refuse(u"USER-PROFILE: value of keyword SHIPPING-CUSTOMER-ID must be a string, not %S.", {value});
            shippingCustId = TextOf(value);
        } else if (is(keyword, u"SHIPPING-CUSTOMER-ID-ENABLED")) {
            shippingCustIdEnabled = value != Expr::NIL;
        } else if (is(keyword, u"CREDIT-CARD-DATA")) {
            if (!Expr::IsCons(value))
                Refuse(u"USER-PROFILE: value of keyword CREDIT-CARD-DATA must be a list, not %S.", {value});
            Object* issuer = Nth(value, 0);
            if (!IsSymbol(issuer))
                mismatch(issuer);
            CC_issuer = static_cast<Expr::Symbol*>(issuer);
            if (!IsKeyOf(context, issuer, u"AVAILABLE-CREDIT-CARDS"))
                Refuse(u"USER-PROFILE: In CREDIT-CARD-DATA: unknown CC issuer: %S", {issuer});
            // A missing flag and an explicit NIL both mean off, but a flag that is present must be
            // a symbol.
            if (HasNth(value, 1)) {
                Object* flag = Nth(value, 1);
                if (!IsSymbol(flag))
                    mismatch(flag);
                CC_useBillingAddr = flag != Expr::NIL;
            } else {
                CC_useBillingAddr = false;
            }
            // The address is required even when the flag says that the billing address is used: a
            // list of only issuer and flag ends here with the address error.
            CC_Addr.FromExpr(Nth(value, 2));
        } else if (is(keyword, u"DIRECT-DEBIT-DATA")) {
            if (!Expr::IsCons(value))
                Refuse(u"USER-PROFILE: value of keyword DIRECT-DEBIT-DATA must be a list, not %S.", {value});
            // In the order of the list's first four elements, all of which must be strings.
            wxString* const texts[] = {&DD_institute, &DD_holder, &DD_accountNo, &DD_bankCode};
            for (int i = 0; i < 4; ++i) {
                Object* element = Nth(value, i);
                if (!IsString(element))
                    mismatch(element);
                *texts[i] = TextOf(element);
            }
            Object* choice = Nth(value, 4);
            // A list of four elements, or one with NIL in fifth place, carries no BIC and IBAN:
            // their use is switched off and both texts stay as they were.
            if (HasNth(value, 4) && choice != Expr::NIL) {
                if (!IsSymbol(choice))
                    mismatch(choice);
                // Both elements are tested before either is stored, so a wrong IBAN does not leave
                // a new BIC behind.
                for (int i = 5; i < 7; ++i) {
                    if (!IsString(Nth(value, i)))
                        mismatch(Nth(value, i));
                }
                DD_bic = TextOf(Nth(value, 5));
                DD_iban = TextOf(Nth(value, 6));
                // Any other symbol, such as DONT-USE-BIC-IBAN, gives false, yet the two texts are
                // still taken over.
                DD_useBicIbanInstead = choice == context.Intern(u"USE-BIC-IBAN");
            } else {
                DD_useBicIbanInstead = false;
            }
        } else {
            Refuse(u"USER-PROFILE: unrecognized keyword %S.", {keyword});
        }
        // The keyword had no value after it, so it was the last one.
        if (!Expr::IsCons(rest))
            break;
        cell = Expr::Cdr(rest);
    }
}

Expr::Object* UserProfile::ToInitExpr(Expr::Context& context) const
{
    // Keywords are quoted because USER-PROFILE receives its arguments evaluated and the reader
    // expects the symbols themselves.
    auto keyword = [&](const char16_t* name) { return Quote(context, context.Intern(name)); };
    Expr::ListBuilder list;
    list.Add(context.Intern(u"USER-PROFILE"));
    list.Add(NewText(profileName));
    list.Add(keyword(u"SHIPPING-ADDRESS"));
    list.Add(Quote(context, shippingAddr.ToExpr()));
    list.Add(keyword(u"BILLING-ADDRESS"));
    list.Add(Quote(context, billingAddr.ToExpr()));
    list.Add(keyword(u"USE-BILLING-ADDRESS"));
    list.Add(Expr::Truth(shippingUseBillingAddr));
    list.Add(keyword(u"TECHNICAL-CONTACT-ADDRESS"));
    list.Add(Quote(context, techAddr.ToExpr()));
    list.Add(keyword(u"USE-SHIPPING-ADDRESS-FOR-TECHNICAL-CONTACT"));
    list.Add(Expr::Truth(techUseShippingAddr));
    list.Add(keyword(u"PAYMENT-METHOD"));
    // A null pointer cannot stand in a list, so NIL takes its place; the same goes for the issuer
    // below.
    list.Add(Quote(context, paymentType != nullptr ? paymentType : Expr::NIL));
    list.Add(keyword(u"SHIPPING-METHOD"));
    list.Add(NewText(shippingMethod));
    list.Add(keyword(u"SHIPPING-CUSTOMER-ID"));
    list.Add(NewText(shippingCustId));
    list.Add(keyword(u"SHIPPING-CUSTOMER-ID-ENABLED"));
    list.Add(Expr::Truth(shippingCustIdEnabled));
    list.Add(keyword(u"CREDIT-CARD-DATA"));
    // One quote covers the whole list, so the flag and the address inside it are plain data and
    // need none of their own.
    list.Add(Quote(context, Expr::MakeList(3, CC_issuer != nullptr ? CC_issuer : Expr::NIL,
                                           Expr::Truth(CC_useBillingAddr), CC_Addr.ToExpr())));
    list.Add(keyword(u"DIRECT-DEBIT-DATA"));
    // The choice is written as one of two symbols and never as NIL, so the reader goes on to the
    // last two elements. BIC and IBAN thereby survive even while their use is switched off.
    list.Add(
        Quote(context,
              Expr::MakeList(7, NewText(DD_institute), NewText(DD_holder), NewText(DD_accountNo), NewText(DD_bankCode),
                             context.Intern(DD_useBicIbanInstead ? u"USE-BIC-IBAN" : u"DONT-USE-BIC-IBAN"),
                             NewText(DD_bic), NewText(DD_iban))));
    return list.List();
}

bool UserProfile::operator==(const UserProfile& other) const
{
    // A filled initstring marks a packed profile, whose fields are not consulted. Since packing
    // uses fresh random values, two profiles with the same data that were packed separately can
    // differ here.
    if (!initstring.empty())
        return initstring == other.initstring && keystring == other.keystring && ivstring == other.ivstring;
    // This one is open and the other packed: unequal, whatever data they hold.
    if (!other.initstring.empty())
        return false;
    return profileName == other.profileName && shippingAddr == other.shippingAddr && billingAddr == other.billingAddr &&
           techAddr == other.techAddr && shippingUseBillingAddr == other.shippingUseBillingAddr &&
           techUseShippingAddr == other.techUseShippingAddr && shippingMethod == other.shippingMethod &&
           shippingCustId == other.shippingCustId && shippingCustIdEnabled == other.shippingCustIdEnabled &&
           paymentType == other.paymentType && CC_issuer == other.CC_issuer && CC_holder == other.CC_holder &&
           CC_cardNo == other.CC_cardNo && CC_ccv == other.CC_ccv && CC_validityMonth == other.CC_validityMonth &&
           CC_validityYear == other.CC_validityYear && CC_useBillingAddr == other.CC_useBillingAddr &&
           CC_Addr == other.CC_Addr && DD_institute == other.DD_institute && DD_holder == other.DD_holder &&
           DD_accountNo == other.DD_accountNo && DD_bankCode == other.DD_bankCode &&
           DD_useBicIbanInstead == other.DD_useBicIbanInstead && DD_bic == other.DD_bic && DD_iban == other.DD_iban;
}

UserProfile* AsUserProfile(Expr::Object* o)
{
    // Null gives null, so the result of a variable lookup can be passed in directly.
    return o != nullptr && Expr::Is(o, Expr::kUserProfileType) ? static_cast<UserProfile*>(o) : nullptr;
}

UserProfile* NewUserProfile(Expr::Context& context, const wxString& name)
{
    return Expr::New<UserProfile>(context, name);
}

void PrintUserProfile(Expr::Stream& stream, const UserProfile& profile)
{
    stream.PutString(u"#<User-profile ");
    // The interpreter's writer supplies the quotation marks around the name.
    stream.PutString(Expr::WriteToString(NewText(profile.profileName))->text);
    stream.PutString(profile.has_key ? u", with key" : u", no key");
    stream.PutString(profile.key_decrypted ? u", key decrypted" : u", key encrypted");
    if (profile.dirty)
        stream.PutString(u", dirty");
    stream.PutString(u">");
}

Expr::Object* GetStoredProfile(Expr::Context& context, int index)
{
    if (index < 0)
        return Expr::NIL;
    Object* list = context.FindValue(u"STORED-PROFILES");
    // Index 2 takes two steps and ends on the third element. The loop also stops at the end of the
    // list, so a large index does no harm.
    for (; index > 0 && Expr::IsCons(list); --index)
        list = Expr::Cdr(list);
    return Expr::IsCons(list) ? Expr::Car(list) : Expr::NIL;
}

void DeleteStoredProfile(Expr::Context& context, const wxString& name)
{
    // Builds a new list instead of unlinking cells, so whoever still holds the old list sees it
    // unchanged. The kept elements stay in their order.
    Expr::ListBuilder kept;
    Object* stored = context.FindValue(u"STORED-PROFILES");
    for (Object* cell = stored; Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
        UserProfile* profile = AsUserProfile(Expr::Car(cell));
        // Elements that are no profiles are kept too.
        if (profile == nullptr || profile->profileName != name)
            kept.Add(Expr::Car(cell));
    }
    context.SetGlobalValue(context.Intern(u"STORED-PROFILES"), kept.List());
    // The current profile is an object of its own and not one from the list, so it has to be
    // matched by name separately.
    UserProfile* current = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    if (current != nullptr && current->profileName == name)
        context.SetGlobalValue(context.Intern(u"CURRENT-PROFILE"), NewUserProfile(context, wxString()));
}

void RegisterUserProfileBuiltins(Expr::BuiltinTable& table)
{
    // The parameter names here are those the functions fetch with GetVar, there in upper case;
    // both places must change together.
    table.AddNative(u"USER-PROFILE", u"(&rest r)", UserProfileBuiltin);
    table.AddNative(u"USER-PROFILE-TO-LIST", u"(p)", ToListBuiltin);
}
