// The order value: what MakeOrder takes of the interpreter's state, the
// business rules called as the archive's description calls them, and the
// states of which no order can be written.
#include "Archive/Order.h"

#include "Archive/Orderfile.h"
#include "Articles/Article.h"
#include "Articles/ArticleFunctions.h"
#include "Articles/Paths.h"
#include "Basket/Basket.h"
#include "Basket/BasketBuiltins.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/List.h"

#include "Support/DatabaseHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Filled on the first call and shared by the fixtures of all tests, so the built-ins are
// registered once while each test still gets an interpreter of its own.
Expr::BuiltinTable& OrderHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t;
        TestSupport::AddDatabaseBuiltins(t);
        RegisterArticleFunctions(t);
        RegisterPathBuiltins(t);
        RegisterBasketBuiltins(t);
        return t;
    }();
    return table;
}

// A complete order situation: the constructor sets the variables, the profile, the Lisp rules, an
// empty basket and the form, and a test then changes what it is about. Google Test builds the
// fixture anew for each test, so changes do not carry over; within one test they do.
class MakeOrderTest : public ::testing::Test {
protected:
    MakeOrderTest()
    {
        // The certificate is found by its file: with a DISTRIB-PATH whose folder lacks upload.pub,
        // the order's uploadCertificate is empty.
        std::filesystem::create_directory(folder.File("distrib"));
        folder.Write("distrib/upload.pub", "certificate");
        Expr::Context& c = in.Context();
        c.DefineVariable(u"DISTRIB-PATH", Expr::MakeList(1, NewText(Path("distrib"))), 1);
        c.DefineVariable(u"SITE", c.Intern(u"KESWALD"), 1);
        c.DefineVariable(u"LANGUAGEUSER", c.Intern(u"FRANCAIS"), 1);
        c.DefineVariable(u"MANUFACTURING-DAYS", Expr::NewInteger(7), 1);
        c.DefineVariable(u"TAX-EXEMPT?", Expr::T, 1);
        c.DefineVariable(u"UPLOAD-URL", Expr::NewString(u"https://orders.example/upload"), 1);
        c.DefineVariable(u"PROMOTION-CODE", Expr::NewString(u"AB12"), 1);
        // A number as discount lets PROMOTION-CODE into the order. With a text in its place, as
        // ValuesOfAnotherKind sets it, the order's code is empty.
        c.DefineVariable(u"PROMOTION-DISCOUNT", Expr::NewFixpoint(-50000), 1);
        profile = NewUserProfile(c, "");
        profile->shippingAddr.firstname = "Ship";
        profile->shippingAddr.email = "ship@example.com";
        profile->billingAddr.firstname = "Bill";
        profile->billingAddr.email = "bill@example.com";
        profile->techAddr.firstname = "Tech";
        profile->shippingUseBillingAddr = false;
        // Says that the technical address is the shipping one, yet the technical address has a
        // name of its own: the order must carry both, the flag and the address as stored.
        profile->techUseShippingAddr = true;
        profile->shippingMethod = "FEDEX-2DAY";
        profile->shippingCustId = "AC-99";
        profile->shippingCustIdEnabled = true;
        profile->paymentType = c.Intern(u"CC");
        profile->CC_issuer = c.Intern(u"MASTER");
        profile->CC_cardNo = "5500";
        profile->CC_validityMonth = 11;
        profile->CC_validityYear = 2031;
        profile->CC_ccv = "737";
        profile->CC_holder = "C. Holder";
        profile->CC_Addr.city = "Card City";
        profile->DD_holder = "Dee";
        profile->DD_bic = "BICCODE";
        profile->DD_iban = "DE89";
        c.DefineVariable(u"CURRENT-PROFILE", profile, 1);
        // The unit price is asked for one piece and the rebate for the row's
        // quantity: a rule called with another count gives another number.
        in.Run("(defun article-price (a n) (* n (eval (article-price-expr a))))"
               "(defun article-rebate-% (a n) (* n (eval (article-rebate-expr a))))"
               "(defun get-card (issuer) (list issuer \"x\" (if (eq issuer 'master) \"Mastercard\" \"other\")))");
        ResetBasket(c);
        form.Remarks = "Remark";
        form.CustomerOrderNo = "K-17";
        form.ShippingPrice = 7.5;
        // Must not reach the order, whose code is that of PROMOTION-CODE.
        form.PromotionCode = "typed";
    }

    wxString Path(const std::string& name) { return wxString::FromUTF8(folder.File(name)); }

    void Add(const std::string& definition, std::int32_t quantity)
    {
        // BASKET must hold a list here, as ResetBasket leaves it. The entry goes into a local
        // ArticlesList, so the result is bound to BASKET again for MakeOrder to read.
        ArticlesList basket = *GetBasketList(in.Context());
        AddArticleEntry(in.Context(), basket, Expr::New<Article>(&in.Context(), wxString::FromUTF8(definition)),
                        quantity);
        in.Context().SetVariable(u"BASKET", basket.List());
    }

    TestSupport::Interpreter in{OrderHost()};
    TestSupport::TempFolder folder;
    // The object bound to CURRENT-PROFILE, kept so that a test can bind it again after setting the
    // variable to NIL.
    UserProfile* profile = nullptr;
    OrderFormData form;
};

TEST_F(MakeOrderTest, TakesTheOrderFromTheInterpreterOnce)
{
    // Four rows make two positions: the placeholder rows can give files to the order but are no
    // positions themselves. This row carries the frontpanel parameter and is expected as a panel.
    Add("(\"P1\" parameter (frontpanel value t) parameter (frontpanel-pathname value \"/panels/Front 1.plw\") "
        "parameter (plw-user-remark value \"matt\") parameter (attached-files value ((\"/docs/view.pdf\" \"View\" "
        "\"pdf\"))) price 10 rebate 0)",
        2);
    Add("(\"~~dummy-article~~\" parameter (attached-files value ((\"/docs/old.txt\" \"Old\" \"doc\"))) price 0 "
        "rebate 0)",
        1);
    Add("(\"A-100\" name-en \"Knob\" name-de \"Knopf\" parameter (colour value \"red\" export t) parameter (size "
        "value \"M\") parameter (count value 2.5 export t) price 12.345 rebate 1.5)",
        3);
    Add("(\"~~dummy-article~~\" parameter (attached-files value ((\"/docs/terms.txt\" \"Terms\" \"doc\") "
        "(\"/docs/short.txt\" \"Short\"))) price 0 rebate 0)",
        1);
    const Order order = MakeOrder(in.Context(), form);

    EXPECT_EQ(order.site, "KESWALD");
    EXPECT_EQ(order.languageCode, "FR");
    EXPECT_EQ(order.manufacturingDays, 7);
    EXPECT_TRUE(order.taxExempt);
    EXPECT_EQ(order.uploadUrl, wxString("https://orders.example/upload"));
    EXPECT_EQ(order.uploadCertificate, Path("distrib/upload.pub"));
    EXPECT_EQ(order.form.CustomerOrderNo, "K-17");
    EXPECT_EQ(order.form.Remarks, "Remark");
    EXPECT_EQ(order.form.ShippingPrice, 7.5);
    EXPECT_EQ(order.form.PromotionCode, "AB12");

    ASSERT_TRUE(order.customer);
    const OrderCustomer& customer = *order.customer;
    EXPECT_EQ(customer.shipping.firstname + customer.billing.firstname + customer.technical.firstname, "ShipBillTech");
    EXPECT_EQ(customer.shipping.email, "ship@example.com");
    EXPECT_EQ(customer.billing.email, "bill@example.com");
    EXPECT_FALSE(customer.billingSameAsShipping);
    EXPECT_TRUE(customer.technicalSameAsShipping);
    EXPECT_EQ(customer.shippingMethod, "FEDEX-2DAY");
    EXPECT_EQ(customer.shippingAccount, "AC-99");
    EXPECT_TRUE(customer.useShippingAccount);
    const OrderPayment& payment = customer.payment;
    EXPECT_EQ(payment.type, "CC");
    EXPECT_EQ(payment.cardType, "Mastercard");
    EXPECT_EQ(payment.cardNo + " " + payment.cardCcv + " " + payment.cardHolder + " " + payment.cardAddress.city,
              "5500 737 C. Holder Card City");
    EXPECT_EQ(payment.cardMonth, 11);
    EXPECT_EQ(payment.cardYear, 2031);
    EXPECT_EQ(payment.bankHolder + " " + payment.bankBic + " " + payment.bankIban, "Dee BICCODE DE89");

    ASSERT_TRUE(order.positions);
    ASSERT_EQ(order.positions->size(), 2u);
    const OrderPosition& panel = (*order.positions)[0];
    EXPECT_EQ(panel.articleId, "P1");
    EXPECT_TRUE(panel.isPanel);
    EXPECT_EQ(panel.panelPath, "/panels/Front 1.plw");
    EXPECT_EQ(panel.remark, "matt");
    EXPECT_EQ(panel.quantity, 2);
    // Prices are whole numbers of ten-thousandths: 10 gives 100000. Asking the rule for the row's
    // 2 pieces would give 200000.
    EXPECT_EQ(panel.unitPrice, 100000);
    ASSERT_EQ(panel.attachments.size(), 1u);
    EXPECT_EQ(panel.attachments[0].path + " " + panel.attachments[0].comment + " " + panel.attachments[0].type,
              "/docs/view.pdf View pdf");
    const OrderPosition& knob = (*order.positions)[1];
    EXPECT_EQ(knob.articleId, "A-100");
    EXPECT_FALSE(knob.isPanel);
    EXPECT_EQ(knob.nameEn + " " + knob.nameDe, "Knob Knopf");
    EXPECT_EQ(knob.quantity, 3);
    EXPECT_EQ(knob.unitPrice, 123450);
    // The rebate rule does get the quantity: 1.5 times 3 is 4.5, kept in thousandths as 4500. The
    // unit price above was asked for one piece, so it is 12.345 and not 37.035.
    EXPECT_EQ(knob.discount, 4500);
    // Three parameters were given, but size has no export t and is left out. The names come back
    // in upper case.
    ASSERT_EQ(knob.parameters.size(), 2u);
    EXPECT_EQ(knob.parameters[0].name + "=" + knob.parameters[0].text, "COLOUR=red");
    EXPECT_EQ(knob.parameters[1].name + "=" + knob.parameters[1].text, "COUNT=2.5");
    EXPECT_TRUE(knob.attachments.empty());
    // The order's own files are those of the last placeholder row.
    ASSERT_EQ(order.attachments.size(), 2u);
    EXPECT_EQ(order.attachments[0].path + " " + order.attachments[0].comment, "/docs/terms.txt Terms");
    // This file is listed with a path and a comment only; the missing type becomes an empty text,
    // hence the blank at the end.
    EXPECT_EQ(order.attachments[1].path + " " + order.attachments[1].type, "/docs/short.txt ");
}

// Values the order cannot take as they are: each part of the order says so
// in its own way.
TEST_F(MakeOrderTest, ValuesOfAnotherKind)
{
    Expr::Context& c = in.Context();
    // set changes the interpreter, and read takes one value out of the order that is made
    // afterwards.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<std::string(const Order&)> read;
        std::string expected;
    };
    // A language without a code leaves languageCode empty, while languageSetting keeps the value
    // as printed: a symbol comes bare, a string with its quotes.
    const auto language = [](const Order& o) { return (o.languageCode + "|" + o.languageSetting).utf8_string(); };
    const auto promotion = [](const Order& o) { return o.form.PromotionCode.utf8_string(); };
    // The cases run in this order in one interpreter, and nothing is put back between them. The
    // integer discount therefore also replaces the text set before it; with that text still there,
    // the case of the code that is no string would give an empty code for another reason. An
    // integer 0 counts as a discount too: the code stays.
    const std::vector<Case> cases = {
        {"language of no code", [&] { c.SetVariable(u"LANGUAGEUSER", c.Intern(u"KLINGON")); }, language, "|KLINGON"},
        {"language as a string", [&] { c.SetVariable(u"LANGUAGEUSER", Expr::NewString(u"DEUTSCH")); }, language,
         "|\"DEUTSCH\""},
        {"discount message", [&] { c.SetVariable(u"PROMOTION-DISCOUNT", Expr::NewString(u"abgelaufen")); }, promotion,
         ""},
        {"discount of an integer", [&] { c.SetVariable(u"PROMOTION-DISCOUNT", Expr::NewInteger(0)); }, promotion,
         "AB12"},
        {"code no string", [&] { c.SetVariable(u"PROMOTION-CODE", c.Intern(u"AB12")); }, promotion, ""},
        {"address no string", [&] { c.SetVariable(u"UPLOAD-URL", c.Intern(u"HTTPS")); },
         [](const Order& o) { return o.uploadUrl ? "an address" : "none"; }, "none"},
        {"no certificate", [&] { c.SetVariable(u"DISTRIB-PATH", Expr::MakeList(1, NewText(Path("")))); },
         [](const Order& o) { return o.uploadCertificate.utf8_string(); }, ""},
        {"card at the home site",
         [&] {
             // The rule set next raises an error when called. At DURNAT the order is made all the
             // same, with no card type, so the rule is not called there; at KESWALD the same error
             // passes, as ErrorsOfTheBusinessRulesPass shows.
             c.SetVariable(u"SITE", c.Intern(u"DURNAT"));
             in.Run("(defun get-card (issuer) (car 1))");
         },
         [](const Order& o) { return o.customer->payment.cardType.utf8_string(); }, ""},
    };
    for (const Case& k : cases) {
        k.set();
        EXPECT_EQ(k.read(MakeOrder(c, form)), k.expected) << k.name;
    }
}

// Without a profile or a basket no order is written: nothing of the basket
// is priced then.
TEST_F(MakeOrderTest, NoProfileOrNoBasketGivesAnOrderWithoutThem)
{
    Add("(\"A-1\" name-en \"Knob\" price 1 rebate 0)", 1);
    // Pricing the row now raises an error, and nothing here catches it: MakeOrder returning at all
    // is the proof that the rule was not called.
    in.Run("(defun article-price (a n) (car 1))");
    Expr::Context& c = in.Context();
    c.SetVariable(u"CURRENT-PROFILE", Expr::NIL);
    const Order withoutProfile = MakeOrder(c, form);
    EXPECT_FALSE(withoutProfile.customer);
    EXPECT_FALSE(withoutProfile.positions);
    // What the upload needs is there all the same.
    EXPECT_EQ(withoutProfile.languageCode, "FR");
    EXPECT_TRUE(withoutProfile.uploadUrl);

    // The profile comes back before the basket goes, so the second order lacks the basket alone.
    c.SetVariable(u"CURRENT-PROFILE", profile);
    c.SetVariable(u"BASKET", Expr::NIL);
    const Order withoutBasket = MakeOrder(c, form);
    EXPECT_TRUE(withoutBasket.customer);
    EXPECT_FALSE(withoutBasket.positions);
}

// A catalogue article at a site that sells none ends the order there: the
// rows after it are not priced, and the writer refuses the order naming the
// site, not a price rule's error.
TEST_F(MakeOrderTest, ACatalogueArticleAtAnotherSiteIsTheLastPosition)
{
    Add("(\"P1\" parameter (frontpanel value t) parameter (frontpanel-pathname value \"/p.plw\") price 1 rebate 0)", 1);
    Add("(\"A-1\" name-en \"Knob\" price 1 rebate 0)", 1);
    // Its price expression raises an error when evaluated, so a MakeOrder that returns has not
    // come to this row.
    Add("(\"A-2\" name-en \"Bolt\" price (car 1) rebate 0)", 1);
    // Set after the rows are added, since MakeOrder is what reads the site. The panel before the
    // catalogue article is still priced, 1 giving 10000.
    in.Context().SetVariable(u"SITE", in.Context().Intern(u"ELSEWHERE"));
    const Order order = MakeOrder(in.Context(), form);
    ASSERT_TRUE(order.positions);
    ASSERT_EQ(order.positions->size(), 2u);
    EXPECT_EQ((*order.positions)[0].unitPrice, 10000);
    EXPECT_EQ((*order.positions)[1].articleId, "A-1");

    // Has to exist before Write runs, or the message would be logged with no recorder to take it.
    PanelTest::LogRecorder log;
    Orderfile writer(Path("o.plx2"), order, false, true, {});
    EXPECT_FALSE(writer.Write());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Orderfile::WriteOrder(): unsupported site ELSEWHERE"});
}

TEST_F(MakeOrderTest, ErrorsOfTheBusinessRulesPass)
{
    Expr::Context& c = in.Context();
    // Each pair is a change that makes MakeOrder fail and the error text expected from it. The
    // string "3" is refused although it reads like a number, and the basket of two integers fails
    // because its elements are no article entries.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { in.Run("(defun get-card (issuer) (car 1))"); }, "CAR expects a cons pair as argument."},
        {[&] { c.SetVariable(u"MANUFACTURING-DAYS", Expr::NewString(u"3")); }, "Context::tolong: Not a number: \"3\""},
        {[&] { Add("(\"A-1\" name-en \"Knob\" price (car 1) rebate 0)", 1); }, "CAR expects a cons pair as argument."},
        {[&] { c.SetVariable(u"BASKET", Expr::MakeList(2, Expr::NewInteger(1), Expr::NewInteger(2))); },
         "Malformed basket article entry list."},
    };
    for (const auto& [set, message] : cases) {
        // Undoes what an earlier case changed, the card rule, the days and the basket, so that the
        // error comes from the current case alone.
        in.Run("(defun get-card (issuer) (list issuer \"x\" \"Mastercard\"))");
        c.SetVariable(u"MANUFACTURING-DAYS", Expr::NewInteger(7));
        ResetBasket(c);
        set();
        // Stays if MakeOrder throws nothing, so a missing error fails the comparison with a
        // readable word.
        std::string thrown = "nothing";
        try {
            MakeOrder(c, form);
        } catch (const Expr::Exn& error) {
            thrown = Expr::ToUtf8(error.Message());
        }
        EXPECT_EQ(thrown, message);
    }
}

} // namespace
