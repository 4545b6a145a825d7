// Customer profiles: the USER-PROFILE reader with its errors in order, the
// init expression, printing, comparison and copies, the stored-profile
// list operations and the accessors of the current profile.
#include "Basket/ProfileAccessors.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include "Support/BasketHost.h"
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <wx/datetime.h>

namespace {

// A new profile's card validity starts in the current year, so the expected text has to be
// computed when the test runs.
std::string Year()
{
    return std::to_string(wxDateTime::GetCurrentYear());
}

// GoogleTest builds a new fixture object for every test, so a script variable changed in one test,
// such as AVAILABLE-PAYMENTS, does not reach the next.
class UserProfileTest : public ::testing::Test {
protected:
    TestSupport::Interpreter in{TestSupport::BasketHost()};

    UserProfileTest()
    {
        // The reader checks payment methods and card issuers against the first element of the
        // entries in these lists. CC and VISA, the first entries, are also what the tests expect
        // in a profile that names neither.
        in.Run("(defvar available-payments '((cc \"Kreditkarte\") (be \"Bankeinzug\")))"
               "(defvar available-credit-cards '((visa) (mastercard)))"
               "(defvar site 'durnat)");
    }

    std::string Write(Expr::Object* o) { return Expr::ToUtf8(Expr::WriteToString(o)->text); }

    // Binds the very object it returns, so a test can change fields through the pointer and
    // scripts see the change through CURRENT-PROFILE without another definition.
    UserProfile* Current(const wxString& name = wxString())
    {
        UserProfile* profile = NewUserProfile(in.Context(), name);
        in.Context().DefineVariable(u"CURRENT-PROFILE", profile, 1);
        return profile;
    }
};

TEST_F(UserProfileTest, ReaderErrorsInTheirOrder)
{
    // A complete address has fifteen strings: the fourteen fields and the country that the
    // accessor test walks through. With fourteen, the missing last item is read as NIL, which
    // gives the "string value expected" error.
    const std::string fifteen = "'(\"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\")";
    const std::string fourteen = "'(\"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\" \"\")";
    // The cases aim at one fault at a time. The AMEX case therefore brings a complete address,
    // because a list without one, like '(visa), fails on the address. substr(1) drops the quote
    // mark there, as the address already stands inside a quoted list. The direct debit message
    // prints the arguments after evaluation, hence without their quotes.
    const struct {
        std::string arguments;
        std::string error;
    } cases[] = {
        {"", "USER-PROFILE expects the profile's name (string) as first argument."},
        {"'x", "USER-PROFILE expects the profile's name (string) as first argument."},
        {"\"x\" \"y\"", "USER-PROFILE expects a keyword (symbol), not \"y\"."},
        {"\"x\" 'payment-method 'paypal", "USER-PROFILE: Unrecognized payment method PAYPAL."},
        {"\"x\" 'bogus 1", "USER-PROFILE: unrecognized keyword BOGUS."},
        {"\"x\" 'shipping-address 5", "USER-PROFILE: (address) list expected, not 5."},
        {"\"x\" 'shipping-address " + fourteen, "USER-PROFILE: string value expected, not NIL."},
        {"\"x\" 'shipping-method 5", "USER-PROFILE: value of keyword SHIPPING-METHOD must be a string, not 5."},
        {"\"x\" 'credit-card-data nil", "USER-PROFILE: value of keyword CREDIT-CARD-DATA must be a list, not NIL."},
        {"\"x\" 'credit-card-data '(visa)", "USER-PROFILE: (address) list expected, not NIL."},
        {"\"x\" 'credit-card-data '(amex t " + fifteen.substr(1) + ")",
         "USER-PROFILE: In CREDIT-CARD-DATA: unknown CC issuer: AMEX"},
        {"\"x\" 'direct-debit-data '(\"a\" \"b\" \"c\" \"d\" 5 \"e\" \"f\")",
         "USER-PROFILE: type mismatch in profile expression at 5, initexpr = (\"x\" DIRECT-DEBIT-DATA (\"a\" \"b\" "
         "\"c\" \"d\" 5 \"e\" \"f\"))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(in.Run("(user-profile " + c.arguments + ")"), "error: " + c.error) << c.arguments;
    EXPECT_EQ(in.Run("(user-profile-to-list 5)"), "error: USER-PROFILE-TO-LIST expects a user profile as argument.");
    // A key of another kind in the scripts' list is no payment method.
    in.Run("(set available-payments '((\"CC\") (cc)))");
    EXPECT_EQ(in.Run("(user-profile \"x\" 'payment-method \"CC\")"),
              "error: USER-PROFILE: Unrecognized payment method \"CC\".");
}

TEST_F(UserProfileTest, ReadingSetsTheFields)
{
    // Evaluates through the context instead of Run, because the test needs the profile object
    // itself and not its printed form.
    UserProfile* named =
        AsUserProfile(in.Context().eval(in.Context().ReadFromString(wxString("(user-profile \"x\")"))));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->profileName, "x");
    // Symbols are compared by pointer: interning the same name in the same context yields the same
    // object.
    EXPECT_EQ(named->paymentType, in.Context().Intern(u"CC"));
    EXPECT_EQ(named->CC_issuer, in.Context().Intern(u"VISA"));
    // A profile read from an expression without an address has an empty country, whereas one made
    // by NewUserProfile starts with "DE", as the tests below show.
    EXPECT_EQ(named->billingAddr.country, "");
    EXPECT_TRUE(named->shippingUseBillingAddr && named->techUseShippingAddr && named->DD_useBicIbanInstead);
    EXPECT_EQ(named->CC_validityMonth, 1);
    EXPECT_EQ(std::to_string(named->CC_validityYear), Year());

    UserProfile* read = AsUserProfile(in.Context().eval(in.Context().ReadFromString(
        wxString("(user-profile \"y\" 'payment-method 'be 'direct-debit-data '(\"Bank\" \"Holder\" \"123\" \"456\")"
                 " 'shipping-customer-id-enabled t 'use-billing-address)"))));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->paymentType, in.Context().Intern(u"BE"));
    EXPECT_EQ(read->DD_accountNo, "123");
    // The fifth item of DIRECT-DEBIT-DATA carries this flag, written as USE-BIC-IBAN in the init
    // expression. The list above ends after four strings, so the flag is switched off although it
    // is on by default.
    EXPECT_FALSE(read->DD_useBicIbanInstead);
    EXPECT_TRUE(read->shippingCustIdEnabled);
    // A keyword without its value at the end counts as NIL.
    EXPECT_FALSE(read->shippingUseBillingAddr);
}

TEST_F(UserProfileTest, InitExpressionReadsBackAsTheSameProfile)
{
    UserProfile* fresh = Current();
    const std::string text = Write(fresh->ToInitExpr(in.Context()));
    // rfind with position 0 can match at the very start only, so this is a prefix test. The
    // country is the eighth item of the address. Keywords and lists come out wrapped in QUOTE,
    // because the expression is meant to be evaluated again.
    EXPECT_EQ(
        text.rfind("(USER-PROFILE \"\" (QUOTE SHIPPING-ADDRESS) (QUOTE (\"\" \"\" \"\" \"\" \"\" \"\" \"\" \"DE\" ", 0),
        0u)
        << text;
    EXPECT_NE(text.find("(QUOTE DIRECT-DEBIT-DATA) (QUOTE (\"\" \"\" \"\" \"\" USE-BIC-IBAN \"\" \"\")))"),
              std::string::npos)
        << text;

    // These fields are moved away from their initial values, since a field lost on the way would
    // otherwise come back with its default and still compare equal.
    fresh->billingAddr.city = "Durnat \"Mitte\"";
    fresh->shippingUseBillingAddr = false;
    fresh->paymentType = in.Context().Intern(u"BE");
    fresh->CC_issuer = in.Context().Intern(u"MASTERCARD");
    fresh->CC_useBillingAddr = false;
    fresh->DD_iban = "DE00";
    fresh->shippingMethod = "UPS";
    // EVAL receives the list itself, so this round trip does not pass through printed text.
    EXPECT_EQ(in.Run("(eqv current-profile (eval (user-profile-to-list current-profile)))"), "T");
    // The card's own data is not in the expression.
    fresh->CC_cardNo = "4111";
    // The card number does take part in EQV, so the profile read back, which has none, now
    // differs.
    EXPECT_EQ(in.Run("(eqv current-profile (eval (user-profile-to-list current-profile)))"), "NIL");
}

TEST_F(UserProfileTest, PrintingComparisonAndCopies)
{
    UserProfile* fresh = Current();
    // Having a key and having it decrypted are two separate flags: a new profile has no key and
    // yet counts as decrypted.
    EXPECT_EQ(Write(fresh), "#<User-profile \"\", no key, key decrypted>");
    fresh->profileName = "a\"b";
    fresh->has_key = true;
    fresh->key_decrypted = false;
    fresh->dirty = true;
    EXPECT_EQ(Write(fresh), "#<User-profile \"a\\\"b\", with key, key encrypted, dirty>");

    // Run returns the value of the last form. EQ tests for the same object and EQV compares
    // contents, so a copy fails the first and passes the second.
    EXPECT_EQ(in.Run("(defvar c (copy current-profile)) (eq c current-profile)"), "NIL");
    EXPECT_EQ(in.Run("(eqv c current-profile)"), "T");
    // The key state takes no part in the comparison; packed profiles compare
    // by their stored texts.
    UserProfile other(*fresh);
    other.has_key = false;
    other.key.fill(7);
    EXPECT_TRUE(other == *fresh);
    other.CC_useBillingAddr = !fresh->CC_useBillingAddr;
    EXPECT_TRUE(other != *fresh);
    other.initstring = "text";
    UserProfile packed(other);
    // The copy shares the stored text "text" with its source, so the changed city makes no
    // difference to the comparison.
    packed.billingAddr.city = "elsewhere";
    EXPECT_TRUE(packed == other);
}

TEST_F(UserProfileTest, StoredProfileListOperations)
{
    Expr::Context& context = in.Context();
    // The current profile is a separate object from the two named "a" in the list, so the deletion
    // below has to match by name and not by identity.
    UserProfile* current = Current("a");
    context.DefineVariable(
        u"STORED-PROFILES",
        Expr::MakeList(3, NewUserProfile(context, "a"), NewUserProfile(context, "b"), NewUserProfile(context, "a")), 1);
    // Positions count from zero: 1 is "b", while 3 and -1 lie just outside the three entries and
    // yield NIL instead of an error.
    EXPECT_EQ(AsUserProfile(GetStoredProfile(context, 1))->profileName, "b");
    EXPECT_EQ(GetStoredProfile(context, 3), Expr::NIL);
    EXPECT_EQ(GetStoredProfile(context, -1), Expr::NIL);

    // A name that matches nothing leaves both the list and the current profile as they were.
    DeleteStoredProfile(context, "nobody");
    EXPECT_EQ(in.Run("(length stored-profiles)"), "3");
    EXPECT_EQ(context.FindValue(u"CURRENT-PROFILE"), current);
    // Both entries named "a" go, not just the first. As the current profile has that name too, it
    // is replaced by a new one with an empty name.
    DeleteStoredProfile(context, "a");
    EXPECT_EQ(in.Run("stored-profiles"), "(#<User-profile \"b\", no key, key decrypted>)");
    EXPECT_NE(context.FindValue(u"CURRENT-PROFILE"), current);
    EXPECT_EQ(AsUserProfile(context.FindValue(u"CURRENT-PROFILE"))->profileName, "");
}

TEST_F(UserProfileTest, AccessorsOfAFreshProfile)
{
    Current();
    // The accessor names are put together from family and field, for example (tech-addr-taxid).
    // Country is checked apart because it is the one address field that does not start empty.
    for (const char* family : {"billing-addr-", "shipping-addr-", "tech-addr-"}) {
        for (const char* field : {"firstname", "lastname", "company", "dept", "street", "postcode", "city", "region",
                                  "email", "phone", "fax", "mobile", "www", "taxid"})
            EXPECT_EQ(in.Run(std::string("(") + family + field + ")"), "\"\"") << family << field;
        EXPECT_EQ(in.Run(std::string("(") + family + "country)"), "\"DE\"") << family;
    }
    EXPECT_EQ(in.Run("(list (separate-shipping-addr) (separate-tech-addr) (use-bic-iban-instead) (payment-type))"),
              "(NIL NIL T CC)");
    EXPECT_EQ(in.Run("(cc-validity)"), "\"01/" + Year() + "\"");
    // Two calls return two different string objects, so a script cannot rely on EQ for these
    // texts.
    EXPECT_EQ(in.Run("(eq (cc-holder) (cc-holder))"), "NIL");
}

TEST_F(UserProfileTest, AccessorsReadTheirFieldsAndMaskNumbers)
{
    UserProfile* profile = Current();
    profile->shippingUseBillingAddr = true;
    profile->billingAddr.city = "Durnat";
    profile->techAddr.url = "https://example.test";
    profile->CC_validityMonth = 3;
    profile->CC_validityYear = 2027;
    profile->DD_iban = "DE02";
    // The last four characters stay readable and those before them become asterisks. Blanks count
    // as characters: "12 34 5" has seven, so three are masked and "34 5" remains. Numbers of four
    // characters or fewer are returned unchanged.
    const struct {
        const char* number;
        const char* masked;
    } cards[] = {{"4111111111111111", "************1111"},
                 {"12345", "*2345"},
                 {"1234", "1234"},
                 {"12 34 5", "***34 5"},
                 {"", ""}};
    for (const auto& c : cards) {
        profile->CC_cardNo = c.number;
        profile->DD_accountNo = c.number;
        EXPECT_EQ(in.Run("(cc-number-exed)"), std::string("\"") + c.masked + "\"");
        EXPECT_EQ(in.Run("(bank-accountno-exed)"), std::string("\"") + c.masked + "\"");
    }
    // Masking counts UTF-16 units: the emoji is a surrogate pair and therefore gives two
    // asterisks.
    EXPECT_EQ(MaskedNumber(u"\U0001F600abcd"), u"**abcd");
    // The shipping city stays empty although shippingUseBillingAddr is set and the billing city is
    // "Durnat": the accessor reads its own address and does not follow the flag.
    EXPECT_EQ(in.Run("(list (shipping-addr-city) (billing-addr-city) (tech-addr-www) (bank-iban) (cc-validity))"),
              "(\"\" \"Durnat\" \"https://example.test\" \"DE02\" \"03/2027\")");
    // A binding of CURRENT-PROFILE is read inside it.
    EXPECT_EQ(in.Run("(let ((current-profile (user-profile \"z\" 'payment-method 'be))) (payment-type))"), "BE");
    // The accessors check the variable when they are called, so a value of another type gives an
    // error naming that value.
    EXPECT_EQ(in.Run("(let ((current-profile 5)) (bank-bic))"),
              "error: CURRENT-PROFILE does not hold a user profile: 5.");
}

} // namespace
