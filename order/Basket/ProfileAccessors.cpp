/*
 * Gives scripts read access to the current user profile through small native functions, each
 * registered under a name without arguments. Each call looks the profile up afresh through
 * Current, takes one field and converts it to an interpreter object. The address and text readers
 * are templates on member pointers, so registration alone decides which field a name reads.
 * Nothing here changes the profile.
 */
#include "Basket/ProfileAccessors.h"

#include "Basket/UserProfile.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Text/Text.h"

#include <cstdio>

namespace {

using Expr::Object;

const UserProfile& Current(Expr::Context& context)
{
    Object* value = context.SymbolValue(context.Intern(u"CURRENT-PROFILE"));
    UserProfile* profile = AsUserProfile(value);
    if (profile == nullptr) {
        // A null value is replaced by NIL, so that the message has an object to print.
        throw Expr::EvalError(Expr::FormatToString(u"CURRENT-PROFILE does not hold a user profile: %S.",
                                                   {value != nullptr ? value : Expr::NIL}));
    }
    return *profile;
}

Object* Text(const wxString& text)
{
    return Expr::NewString(Expr::ToUtf16(text));
}

// The address and the index into ProfileAddress::kFields are template arguments rather than
// parameters, so each pair becomes a function of the context alone, the same shape as the other
// readers given to AddNative.
template <ProfileAddress UserProfile::*Address, std::size_t Field>
Object* AddressField(Expr::Context& context)
{
    return Text(Current(context).*Address.*ProfileAddress::kFields[Field]);
}

template <wxString UserProfile::*Field>
Object* TextField(Expr::Context& context)
{
    return Text(Current(context).*Field);
}

template <wxString UserProfile::*Field>
Object* MaskedField(Expr::Context& context)
{
    return Expr::NewString(MaskedNumber(Expr::ToUtf16(Current(context).*Field)));
}

Object* SeparateShipping(Expr::Context& context)
{
    // The profile stores the opposite fact, that the billing address is used for shipping, hence
    // the negation.
    return Expr::Truth(!Current(context).shippingUseBillingAddr);
}

Object* SeparateTech(Expr::Context& context)
{
    return Expr::Truth(!Current(context).techUseShippingAddr);
}

Object* UseBicIban(Expr::Context& context)
{
    return Expr::Truth(Current(context).DD_useBicIbanInstead);
}

Object* PaymentType(Expr::Context& context)
{
    Expr::Symbol* type = Current(context).paymentType;
    // A profile without a payment type holds null, which scripts see as NIL.
    return type != nullptr ? static_cast<Object*>(type) : Expr::NIL;
}

Object* Validity(Expr::Context& context)
{
    const UserProfile& profile = Current(context);
    char text[32];
    // Month 3 and year 7 give "03/07". The two digits are a minimum width, so a year stored as
    // 2027 would give "03/2027".
    std::snprintf(text, sizeof text, "%02d/%02d", static_cast<int>(profile.CC_validityMonth),
                  static_cast<int>(profile.CC_validityYear));
    return Expr::NewString(Expr::FromUtf8(text));
}

template <ProfileAddress UserProfile::*Address, std::size_t... Fields>
void AddAddress(Expr::BuiltinTable& table, const std::u16string& prefix, std::index_sequence<Fields...>)
{
    // The order must match ProfileAddress::kFields, because one index picks both the name and the
    // field: index 5 registers the ending POSTCODE for kFields[5].
    static const char16_t* const kEndings[] = {u"FIRSTNAME", u"LASTNAME", u"COMPANY", u"DEPT",   u"STREET",
                                               u"POSTCODE",  u"CITY",     u"COUNTRY", u"REGION", u"EMAIL",
                                               u"PHONE",     u"FAX",      u"MOBILE",  u"WWW",    u"TAXID"};
    (table.AddNative(prefix + kEndings[Fields], u"()", AddressField<Address, Fields>), ...);
}

} // namespace

std::u16string MaskedNumber(const std::u16string& text)
{
    // Besides leaving short texts readable, this keeps size() - 4 from wrapping around below. A
    // text of eight units, "12345678", becomes "****5678".
    if (text.size() <= 4)
        return text;
    return std::u16string(text.size() - 4, u'*') + text.substr(text.size() - 4);
}

void RegisterProfileAccessors(Expr::BuiltinTable& table)
{
    // Must equal the number of entries in kEndings: a larger count would index past the array, a
    // smaller one would leave the last endings unregistered.
    const auto fields = std::make_index_sequence<15>();
    AddAddress<&UserProfile::billingAddr>(table, u"BILLING-ADDR-", fields);
    AddAddress<&UserProfile::shippingAddr>(table, u"SHIPPING-ADDR-", fields);
    AddAddress<&UserProfile::techAddr>(table, u"TECH-ADDR-", fields);
    table.AddNative(u"SEPARATE-SHIPPING-ADDR", u"()", SeparateShipping);
    table.AddNative(u"SEPARATE-TECH-ADDR", u"()", SeparateTech);
    table.AddNative(u"PAYMENT-TYPE", u"()", PaymentType);
    table.AddNative(u"CC-HOLDER", u"()", TextField<&UserProfile::CC_holder>);
    table.AddNative(u"CC-NUMBER-EXED", u"()", MaskedField<&UserProfile::CC_cardNo>);
    table.AddNative(u"CC-VALIDITY", u"()", Validity);
    table.AddNative(u"BANK-ACCOUNTNO-EXED", u"()", MaskedField<&UserProfile::DD_accountNo>);
    table.AddNative(u"BANK-BANKNO", u"()", TextField<&UserProfile::DD_bankCode>);
    table.AddNative(u"BANK-HOLDER", u"()", TextField<&UserProfile::DD_holder>);
    table.AddNative(u"BANK-BANKNAME", u"()", TextField<&UserProfile::DD_institute>);
    table.AddNative(u"USE-BIC-IBAN-INSTEAD", u"()", UseBicIban);
    table.AddNative(u"BANK-BIC", u"()", TextField<&UserProfile::DD_bic>);
    table.AddNative(u"BANK-IBAN", u"()", TextField<&UserProfile::DD_iban>);
}
