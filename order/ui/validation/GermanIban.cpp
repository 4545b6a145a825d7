/*
 * Builds a German IBAN by computing the check digits over the bank code and the padded account
 * number, and offers this to the interpreter as a native function. The native function checks the
 * argument types, then passes the texts on unchanged.
 */
#include "ui/validation/GermanIban.h"
#include "ui/validation/IbanRemainder.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"

namespace {

Expr::Object* GenerateGermanIban(Expr::Context& context)
{
    Expr::Object* account = context.GetVar(u"ACCOUNT");
    Expr::Object* bank = context.GetVar(u"BANKNO");
    const auto isString = [](const Expr::Object* o) { return o != nullptr && Expr::Is(o, Expr::kStringType); };
    // The static casts below rely on this test. Unusable text is no error here: the script then
    // receives an empty string.
    if (!isString(account) || !isString(bank))
        throw Expr::EvalError(u"GENERATE-DE-IBAN expects strings as arguments.");
    return Expr::NewString(
        MakeGermanIban(static_cast<Expr::StringObject*>(account)->text, static_cast<Expr::StringObject*>(bank)->text));
}

} // namespace

std::u16string MakeGermanIban(const std::u16string& account, const std::u16string& bankCode)
{
    if (bankCode.size() != 8)
        return {};
    std::u16string bban = bankCode;
    // The guard keeps the unsigned subtraction from wrapping. "1234567" gets three zeros in front.
    if (account.size() < 10)
        bban.append(10 - account.size(), u'0');
    bban += account;

    // The remainder of the bank account number followed by "DE00", read as
    // one number with each letter as two digits.
    const int remainder = IbanRemainder(bban + u"DE00");
    if (remainder < 0)
        return {};
    // The remainder lies between 0 and 96, so the check number lies between 2 and 98 and fits two
    // digits: 93 gives 5, written "05".
    const unsigned check = 98 - static_cast<unsigned>(remainder);
    std::u16string iban = u"DE";
    iban += static_cast<char16_t>(u'0' + check / 10);
    iban += static_cast<char16_t>(u'0' + check % 10);
    return iban + bban;
}

void RegisterGermanIbanBuiltin(Expr::BuiltinTable& table)
{
    table.AddNative(u"GENERATE-DE-IBAN", u"(account bankno)", GenerateGermanIban);
}
