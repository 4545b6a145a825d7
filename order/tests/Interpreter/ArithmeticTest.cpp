/*
 * Runs small Lisp scripts and compares the printed value or error text, which pins down the
 * arithmetic of the three number kinds: 32-bit INTEGER, FLOAT, and FIXPOINT, a 64-bit count of
 * ten-thousandths written with ##. The script tables share one parameterized test and are grouped
 * by topic, from mixed kinds and overflow to rounding and random numbers. Two plain tests follow
 * for what a single script line cannot show: the behaviour of random sequences, and the rounding
 * function called directly with raw units.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/Arithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using TestSupport::Interpreter;

namespace {

// The printed form reveals the kind as well as the value: 1, 1.0 and ##1.0000 are different
// results, so a case also fails when the number is right but its kind is not.
struct ArithmeticCase {
    const char* script;
    const char* result; // readable form of the value, or "error: ..."
};

class ArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(ArithmeticTest, Evaluates)
{
    // A new interpreter for every case keeps definitions and the random seed of one script away
    // from the others.
    Interpreter lisp;
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// The result takes the widest kind among the operands, FIXPOINT over FLOAT over INTEGER.
// Converting FLOAT to FIXPOINT rounds: 1.03125 is 10312.5 units and becomes ##1.0313. Products and
// quotients of FIXPOINT drop the rest towards zero: 3 * 5000 / 10000 is 1.5 units, so ##0.0001.
// INTEGER division turns to FLOAT when it leaves a remainder. With one operand, - negates and /
// takes the reciprocal. A zero divisor is an error except in FLOAT; 0.00004 is 0.4 units, which
// becomes zero beside a FIXPOINT.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ArithmeticTest,
    ::testing::Values(
        ArithmeticCase{"(+ 1 2 3)", "6"}, ArithmeticCase{"(+ 1 2.5)", "3.5"},
        ArithmeticCase{"(+ 1 2.5 ##0.2500)", "##3.7500"}, ArithmeticCase{"(+ ##0.2500 2.5)", "##2.7500"},
        ArithmeticCase{"(+ 1.03125 ##0.0000)", "##1.0313"}, ArithmeticCase{"(+ ##0.0000 1.03125)", "##1.0313"},
        ArithmeticCase{"(+ 1 2 0.5 3)", "6.5"}, ArithmeticCase{"(+ 5)", "5"},
        ArithmeticCase{"(* ##1.0000)", "##1.0000"}, ArithmeticCase{"(- 5)", "-5"}, ArithmeticCase{"(- 2.5)", "-2.5"},
        ArithmeticCase{"(- ##1.2500)", "##-1.2500"}, ArithmeticCase{"(- 10 1 2)", "7"},
        ArithmeticCase{"(- 10 ##0.2500)", "##9.7500"}, ArithmeticCase{"(- 10.0 2.5)", "7.5"},
        ArithmeticCase{"(- 1.5 0.25 0.25)", "1.0"}, ArithmeticCase{"(* 3 0.5)", "1.5"},
        ArithmeticCase{"(* ##1.5000 ##2.2500)", "##3.3750"}, ArithmeticCase{"(* 2.0 ##1.2500)", "##2.5000"},
        ArithmeticCase{"(* ##0.0003 ##0.5000)", "##0.0001"}, ArithmeticCase{"(* ##-0.0003 ##0.5000)", "##-0.0001"},
        ArithmeticCase{"(/ 6 3)", "2"}, ArithmeticCase{"(/ 8 2)", "4"}, ArithmeticCase{"(/ 7 2)", "3.5"},
        ArithmeticCase{"(/ -7 2)", "-3.5"}, ArithmeticCase{"(/ 12 2 4)", "1.5"}, ArithmeticCase{"(/ 2 4 0.5)", "1.0"},
        ArithmeticCase{"(/ 4)", "0.25"}, ArithmeticCase{"(/ 1)", "1"}, ArithmeticCase{"(/ -1)", "-1"},
        ArithmeticCase{"(/ 1 0.5)", "2.0"}, ArithmeticCase{"(/ ##4.0000)", "##0.2500"},
        ArithmeticCase{"(/ ##2.0000 ##3.0000)", "##0.6666"}, ArithmeticCase{"(/ ##-2.0000 ##3.0000)", "##-0.6666"},
        ArithmeticCase{"(/ 1.5 0)", "inf"}, ArithmeticCase{"(/ 0)", "error: Divide by zero."},
        ArithmeticCase{"(/ 1 0)", "error: Divide by zero."}, ArithmeticCase{"(/ ##1.0000 0)", "error: Divide by zero."},
        ArithmeticCase{"(/ ##1.0000 0.00004)", "error: Divide by zero."},
        ArithmeticCase{"(+ \"s\" 1)", "error: Number expected, not \"s\"."},
        ArithmeticCase{"(+ 1 \"s\")", "error: Number expected, not \"s\"."},
        ArithmeticCase{"(* 1 2 'a 'b)", "error: Number expected, not A."},
        ArithmeticCase{"(+)", "error: Number expected, not NIL."},
        ArithmeticCase{"(- \"s\")", "error: Number expected, not \"s\"."},
        ArithmeticCase{"(+ ##1.0000 100000000000000000000.0)",
                       "error: Cannot convert a value of type FLOAT to Fixpoint."}));

// 65536 * 65536 is 2^32, whose low 32 bits are zero. In FIXPOINT, ##1000000.0000 squared is 10^20
// units before the division by 10^4, too much for 64 bits, but the final 10^16 fits. A final
// result that does not fit keeps its low 64 bits: 1.8 * 10^19 less 2^64 gives the negative
// quotient below. Dividing the lowest value by -1 is undefined for plain C++ integers, so these
// results need care when the division is changed.
INSTANTIATE_TEST_SUITE_P(Ranges, ArithmeticTest,
                         ::testing::Values(
                             // INTEGER keeps the low 32 bits; the most negative value divided by -1 stays itself.
                             ArithmeticCase{"(+ 2147483647 1)", "-2147483648"},
                             ArithmeticCase{"(- -2147483648 1)", "2147483647"}, ArithmeticCase{"(* 65536 65536)", "0"},
                             ArithmeticCase{"(- -2147483648)", "-2147483648"},
                             ArithmeticCase{"(/ -2147483648 -1)", "-2147483648"},
                             ArithmeticCase{"(mod -2147483648 -1)", "0"},
                             // FIXPOINT products and quotients are formed in 128 bits.
                             ArithmeticCase{"(* ##1000000.0000 ##1000000.0000)", "##1000000000000.0000"},
                             ArithmeticCase{"(/ ##900000000000000.0000 ##0.5000)", "##-44674407370955.1616"},
                             ArithmeticCase{"(/ ##900000000000.0000 ##0.0010)", "##900000000000000.0000"},
                             ArithmeticCase{"(+ ##922337203685477.5807 ##0.0001)", "##-922337203685477.5808"},
                             ArithmeticCase{"(/ ##-922337203685477.5808 ##-0.0001)", "##0.0000"},
                             ArithmeticCase{"(mod ##-922337203685477.5808 ##-0.0001)", "##0.0000"}));

// The remainder takes the sign of the dividend: -7 is -2 * 3 - 1 and gives -1, while 7 with
// divisor -3 gives 1. The kinds mix as in the other operations. A string operand is refused with
// both arguments named, but a symbol, NIL included, fails in the conversion to the kind of the
// first number, hence Integer in one message and Float in the other.
INSTANTIATE_TEST_SUITE_P(
    Remainders, ArithmeticTest,
    ::testing::Values(ArithmeticCase{"(mod 7 3)", "1"}, ArithmeticCase{"(mod -7 3)", "-1"},
                      ArithmeticCase{"(mod 7 -3)", "1"}, ArithmeticCase{"(mod 7.5 2)", "1.5"},
                      ArithmeticCase{"(mod -7.5 2)", "-1.5"}, ArithmeticCase{"(mod ##7.5000 2)", "##1.5000"},
                      ArithmeticCase{"(mod 7.5 ##2.0000)", "##1.5000"},
                      ArithmeticCase{"(mod 5 0)", "error: Divide by zero."},
                      ArithmeticCase{"(mod ##1.0000 0)", "error: Divide by zero."},
                      ArithmeticCase{"(mod 5 \"s\")", "error: MOD expects two numbers as arguments, not 5 and \"s\"."},
                      ArithmeticCase{"(mod 5 'a)", "error: Cannot convert a value of type SYMBOL to Integer."},
                      ArithmeticCase{"(mod 5.0 nil)", "error: Cannot convert a value of type SYMBOL to Float."}));

INSTANTIATE_TEST_SUITE_P(
    Conversions, ArithmeticTest,
    ::testing::Values(ArithmeticCase{"(integer 2.5)", "3"}, ArithmeticCase{"(integer -2.5)", "-3"},
                      ArithmeticCase{"(integer ##2.9999)", "2"}, ArithmeticCase{"(integer ##-2.9999)", "-2"},
                      ArithmeticCase{"(float ##0.2500)", "0.25"}, ArithmeticCase{"(fixpoint 3)", "##3.0000"},
                      ArithmeticCase{"(fixpoint -1.03125)", "##-1.0313"},
                      ArithmeticCase{"(integer \"1\")", "error: INTEGER expects a number as argument, not \"1\"."},
                      ArithmeticCase{"(float #\\a)", "error: FLOAT expects a number as argument, not #\\a."},
                      ArithmeticCase{"(fixpoint nil)", "error: FIXPOINT expects a number as argument, not NIL."},
                      ArithmeticCase{"(numberp \"1\")", "NIL"}, ArithmeticCase{"(numberp #\\1)", "NIL"},
                      ArithmeticCase{"(numberp ##0.0000)", "T"}, ArithmeticCase{"(numberp 1.5)", "T"}));

// Money rounds commercially: halves away from zero, the same for rebates.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ArithmeticTest,
    ::testing::Values(
        ArithmeticCase{"(currency-round ##2.6750)", "##2.6800"},
        ArithmeticCase{"(currency-round ##2.6749)", "##2.6700"}, ArithmeticCase{"(currency-round 0.125)", "##0.1300"},
        ArithmeticCase{"(currency-round 3)", "##3.0000"}, ArithmeticCase{"(currency-round ##-0.0100)", "##-0.0100"},
        ArithmeticCase{"(currency-round ##-2.6750)", "##-2.6800"},
        ArithmeticCase{"(currency-round ##-2.6760)", "##-2.6800"},
        ArithmeticCase{"(currency-round ##-2.6850)", "##-2.6900"},
        ArithmeticCase{"(currency-round ##-2.6749)", "##-2.6700"},
        ArithmeticCase{"(currency-round ##-0.0049)", "##0.0000"},
        ArithmeticCase{"(currency-round ##-922337203685477.5808)", "##-922337203685477.5800"},
        ArithmeticCase{"(currency-round \"1\")", "error: CURRENCY-ROUND expects a number as argument, not \"1\"."},
        ArithmeticCase{"(round ##1.2345 0)", "##1.0000"}, ArithmeticCase{"(round ##1.5000 0)", "##2.0000"},
        ArithmeticCase{"(round ##-1.2000 0)", "##-1.0000"}, ArithmeticCase{"(round ##-1.5000 0)", "##-2.0000"},
        ArithmeticCase{"(round 2.25 1)", "##2.3000"}, ArithmeticCase{"(round -2.25 1)", "##-2.3000"},
        ArithmeticCase{"(round ##1.2345 2)", "##1.2300"}, ArithmeticCase{"(round ##1.2345 3)", "##1.2350"},
        ArithmeticCase{"(round ##1.2345 4)", "##1.2345"}, ArithmeticCase{"(round ##1.2345 -1)", "##1.2345"},
        ArithmeticCase{"(round 7 2)", "##7.0000"}, ArithmeticCase{"(round 2 5)", "##2.0000"},
        ArithmeticCase{"(round 2 2.0)", "error: ROUND expects an integer (precision) as second argument"},
        ArithmeticCase{"(round \"s\" 1.5)", "error: ROUND expects a number as first argument."}));

// The bound itself is excluded, so a bound of 1 leaves 0 as the one possible value, and a bound of
// 0 leaves none and is an error.
INSTANTIATE_TEST_SUITE_P(
    Random, ArithmeticTest,
    ::testing::Values(ArithmeticCase{"(random 1)", "0"}, ArithmeticCase{"(random 0)", "error: Divide by zero."},
                      ArithmeticCase{"(random 2.0)", "error: RANDOM expects an integer as argument."},
                      ArithmeticCase{"(srandom ##1.0000)", "error: SRANDOM expects an integer as argument."},
                      ArithmeticCase{"(srandom 42)", "NIL"}));

TEST(RandomTest, ASeedRepeatsItsSequenceAndValuesStayInRange)
{
    Interpreter lisp;
    // Builds a list of n random numbers by recursion. At n = 0 the IF has no else branch and
    // yields NIL, which ends the list.
    const char* draws = "(defun draws (n bound) (if (> n 0) (cons (random bound) (draws (- n 1) bound))))";
    lisp.Run(draws);
    // Seeding and drawing stand in one script, so nothing else can draw a number between them. The
    // definition of DRAWS persists because the same interpreter is used throughout.
    const std::string first = lisp.Run("(srandom 42) (draws 20 1000)");
    EXPECT_EQ(lisp.Run("(srandom 42) (draws 20 1000)"), first);
    EXPECT_NE(lisp.Run("(srandom 43) (draws 20 1000)"), first);
    struct Range {
        const char* bound;
        const char* largest;
    };
    // A negative bound works by its magnitude: -10 gives 0 to 9. The magnitude of -2147483648 does
    // not fit in 32 bits, which makes it the edge case here.
    for (const Range& range : {Range{"10", "9"}, Range{"-10", "9"}, Range{"-2147483648", "2147483647"}}) {
        // The filter keeps the values that lie outside the range, so NIL means that all 200 draws
        // were inside. For the lowest bound no INTEGER can exceed the largest value, and the check
        // for negative numbers does the work.
        const std::string script = std::string("(filter (lambda (r) (or (< r 0) (> r ") + range.largest +
                                   "))) (draws 200 " + range.bound + "))";
        EXPECT_EQ(lisp.Run(script), "NIL") << range.bound;
    }
}

TEST(RoundFixpointTest, RoundsTheMagnitudeAndKeepsTheSign)
{
    // Units are ten-thousandths and precision is the number of decimals kept. Precision 2
    // therefore rounds to steps of 100: 26750 becomes 26800, -49 becomes 0 and -50 becomes -100.
    // With four decimals stored, the precisions 5 and 7 have nothing to round and return the units
    // unchanged.
    struct Case {
        std::int64_t units;
        std::int32_t precision;
        std::int64_t rounded;
    };
    // The magnitude of this value does not fit in a signed 64-bit integer, so it cannot simply be
    // negated, rounded and negated back. Its last digits 5808 round to 5800, which is lowest + 8.
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    for (const Case& c : {Case{26750, 2, 26800}, Case{-26750, 2, -26800}, Case{-49, 2, 0}, Case{-50, 2, -100},
                          Case{-12000, 0, -10000}, Case{15, 3, 20}, Case{-15, 3, -20}, Case{-15, 7, -15},
                          Case{lowest, 2, lowest + 8}, Case{lowest, 5, lowest}}) {
        EXPECT_EQ(Expr::RoundFixpoint(c.units, c.precision), c.rounded) << c.units << " " << c.precision;
    }
}

} // namespace
