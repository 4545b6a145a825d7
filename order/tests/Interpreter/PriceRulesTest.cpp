/*
 * Runs the price rules script through the interpreter and compares positions, subtotals and order
 * totals with amounts in fixpoint text. The fixture loads the script before each test, and the
 * tests then call its functions by building script text.
 */
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <string>

using TestSupport::Interpreter;

namespace {

// The price rules of a shop, loaded from a script file, against totals
// worked out by hand.
class PriceRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The load path has to be set first, because the load below names the script without a
        // directory. If the load fails, the assertion keeps the test body from running.
        lisp_.Run(std::string("(defvar load-path (list \"") + PW_TEST_DATA_DIR + "/lisp\"))");
        ASSERT_EQ(lisp_.Run("(load \"prices.lisp\")"), "T");
    }

    Interpreter lisp_;
};

TEST_F(PriceRulesTest, PositionsGetQuantityRebatesRoundedToCents)
{
    struct Case {
        const char* position;
        const char* total;
    };
    for (const Case& c : {
             Case{"(\"FP-ALU-2\" 3)", "##56.7000"}, // 3 x 18.90, no rebate
             Case{"(\"KN-10\" 12)", "##27.9300"},   // 29.40 - 5 % (1.47)
             Case{"(\"SC-M3\" 110)", "##30.3900"},  // 35.75 - 15 % (5.3625, rounded 5.36)
             Case{"(\"KN-10\" 30)", "##66.1500"},   // 73.50 - 10 % (7.35)
             Case{"(\"LED-3\" 10)", "##6.7900"},    // 7.15 - 5 % (0.3575, rounded 0.36)
             Case{"(\"SC-M3\" 3)", "##0.9800"},     // 0.975, rounded up
         }) {
        EXPECT_EQ(lisp_.Run(std::string("(position-total '") + c.position + ")"), c.total) << c.position;
    }
}

TEST_F(PriceRulesTest, AnOrderAddsSurchargeAndTax)
{
    // 56.70 + 27.93 + 30.39 + 66.15 + 6.79 = 187.96; tax 35.7124 -> 35.71.
    const char* large = "'((\"FP-ALU-2\" 3) (\"KN-10\" 12) (\"SC-M3\" 110) (\"KN-10\" 30) (\"LED-3\" 10))";
    EXPECT_EQ(lisp_.Run(std::string("(subtotal ") + large + ")"), "##187.9600");
    EXPECT_EQ(lisp_.Run(std::string("(order-total ") + large + ")"), "##223.6700");
    // 4.90 is below the limit: + 7.50 = 12.40; tax 2.356 -> 2.36.
    EXPECT_EQ(lisp_.Run("(order-total '((\"KN-10\" 2)))"), "##14.7600");
    // An empty order still pays the surcharge: 0 + 7.50 = 7.50, tax 1.425 -> 1.43, total 8.93.
    EXPECT_EQ(lisp_.Run("(order-total nil)"), "##8.9300");
    // An article the rules don't know yields NIL instead of a price, and the calculation stops
    // with an error rather than counting it as zero.
    EXPECT_EQ(lisp_.Run("(order-total '((\"XX-1\" 1)))"), "error: Number expected, not NIL.");
}

TEST_F(PriceRulesTest, TheRatesAreConstants)
{
    EXPECT_EQ(lisp_.Run("(defvar vat-rate ##0.0700)"), "error: Can't redefine constant VAT-RATE.");
}

} // namespace
