// German IBANs from account number and bank code, and the built-in that
// offers them to the scripts.
#include "ui/validation/GermanIban.h"

#include "Interpreter/Core/Builtins.h"

#include "Support/Interpreter.h"

#include <gtest/gtest.h>

namespace {

// The IBAN's number (moved "DE" and check digits, letters as two digits)
// modulo 97.
int Mod97(const std::u16string& iban)
{
    const std::u16string moved = iban.substr(4) + iban.substr(0, 4);
    int remainder = 0;
    for (const char16_t c : moved)
        remainder = c <= u'9' ? (remainder * 10 + (c - u'0')) % 97 : (remainder * 100 + (c - u'A' + 10)) % 97;
    return remainder;
}

TEST(GermanIbanTest, BuildsTheIbanOrNothing)
{
    const struct {
        const char16_t* account;
        const char16_t* bank;
        const char16_t* iban;
    } cases[] = {
        {u"532013000", u"37040044", u"DE89370400440532013000"},
        {u"0532013000", u"37040044", u"DE89370400440532013000"},
        // Longer account numbers are taken whole.
        {u"12345678901", u"37040044", u"DE803704004412345678901"},
        // Letters are valued as two digits each.
        {u"1", u"ABCDEFGH", u"DE44ABCDEFGH0000000001"},
        {u"532 013000", u"37040044", u""},
        {u"532-013000", u"37040044", u""},
        {u"53201300a", u"37040044", u""},
        {u"1", u"3704004", u""},
        {u"1", u"370400440", u""},
        {u"1", u" 3704004", u""},
    };
    for (const auto& c : cases) {
        const std::u16string iban = MakeGermanIban(c.account, c.bank);
        EXPECT_EQ(iban, c.iban) << std::string(c.account, c.account + std::char_traits<char16_t>::length(c.account));
        if (!iban.empty()) {
            EXPECT_EQ(Mod97(iban), 1);
        }
    }
}

Expr::BuiltinTable& IbanHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        RegisterGermanIbanBuiltin(t);
        return t;
    }();
    return table;
}

TEST(GermanIbanTest, TheBuiltinWantsTwoStrings)
{
    TestSupport::Interpreter lisp(IbanHost());
    EXPECT_EQ(lisp.Run("(generate-de-iban \"532013000\" \"37040044\")"), "\"DE89370400440532013000\"");
    EXPECT_EQ(lisp.Run("(generate-de-iban \"1\" \"3704004\")"), "\"\"");
    EXPECT_EQ(lisp.Run("(generate-de-iban 1 \"37040044\")"), "error: GENERATE-DE-IBAN expects strings as arguments.");
    EXPECT_EQ(lisp.Run("(generate-de-iban \"1\" 37040044)"), "error: GENERATE-DE-IBAN expects strings as arguments.");
}

} // namespace
