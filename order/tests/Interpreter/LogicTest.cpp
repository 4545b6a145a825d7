/*
 * Checks identity, equality by value, the logical operators and the numeric comparisons through
 * tables of scripts, each row in a fresh interpreter. Many rows place an unbound variable or an
 * unsuitable value behind the point where evaluation should stop: if the built-in went on, the row
 * would give an error text instead of its result. Two further tests call the equality functions
 * directly from host code, with null pointers and hand-built vectors.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/Equality.h"
#include "Interpreter/Core/Heap.h"

#include <gtest/gtest.h>

using TestSupport::Interpreter;

namespace {

struct LogicCase {
    const char* script;
    const char* result; // readable form of the value, or "error: ..."
};

class LogicTest : public ::testing::TestWithParam<LogicCase> {};

TEST_P(LogicTest, Evaluates)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// EQ compares objects, not values: the two literals in (eq 1 1) are separate objects, while one
// variable used three times, or one interned symbol, is the same object.
INSTANTIATE_TEST_SUITE_P(
    Identity, LogicTest,
    ::testing::Values(LogicCase{"(eq 'a 'a)", "T"}, LogicCase{"(eq 1 1)", "NIL"},
                      LogicCase{"(let ((x 1)) (eq x x x))", "T"}, LogicCase{"(eq 'a 'a 'b)", "NIL"},
                      LogicCase{"(eq nil nil)", "T"},
                      LogicCase{"(eq 5)", "error: EQ wants at least two arguments to compare, I only got (5)."},
                      LogicCase{"(eq)", "error: EQ wants at least two arguments to compare, I only got NIL."}));

// Numbers of different kinds are unequal, so 1 does not match 1.0. EQV* ignores case in strings
// and characters given directly, but not inside lists: ("ab") and ("AB") differ. Lists are
// compared element by element, and a dotted tail is ignored, so (1 . 2) equals (1 . 3). Functions
// are equal only when they are the same object.
INSTANTIATE_TEST_SUITE_P(
    ByValue, LogicTest,
    ::testing::Values(LogicCase{"(eqv)", "error: EQV wants at least two objects to compare, I only got NIL."},
                      LogicCase{"(eqv* 1)", "error: EQV* wants at least two objects to compare, I only got (1)."},
                      LogicCase{"(eqv 1 1)", "T"}, LogicCase{"(eqv 1 1.0)", "NIL"}, LogicCase{"(eqv 0.0 -0.0)", "T"},
                      LogicCase{"(eqv \"ab\" \"ab\")", "T"}, LogicCase{"(eqv \"ab\" \"AB\")", "NIL"},
                      LogicCase{"(eqv* \"ab\" \"AB\" \"aB\")", "T"}, LogicCase{"(eqv* \"ab\" \"abc\")", "NIL"},
                      LogicCase{"(eqv #\\a #\\A)", "NIL"}, LogicCase{"(eqv* #\\a #\\A)", "T"},
                      LogicCase{"(eqv* 1 1.0)", "NIL"}, LogicCase{"(eqv nil nil)", "T"},
                      LogicCase{"(eqv 'a nil)", "NIL"}, LogicCase{"(eqv 1 1 2)", "NIL"}, LogicCase{"(eqv 1 1 1)", "T"},
                      // The walk stops at the first unequal argument, before the FIXPOINT.
                      LogicCase{"(eqv 1 2 ##1.0000)", "NIL"},
                      LogicCase{"(eqv ##1.0000 ##1.0000)",
                                "error: eqv2: comparison for type FIXPOINT is unimplemented."},
                      LogicCase{"(eqv stdout stdout)", "error: eqv2: comparison for type STREAM is unimplemented."},
                      LogicCase{"(eqv (function car) (function car))", "T"},
                      LogicCase{"(eqv (lambda ()) (lambda ()))", "NIL"}, LogicCase{"(eqv '(1 2) '(1 2))", "T"},
                      LogicCase{"(eqv '(1) '(1 2))", "NIL"}, LogicCase{"(eqv '(1 2) '(1))", "NIL"},
                      LogicCase{"(eqv '((1 2) 3) '((1 2) 3))", "T"}, LogicCase{"(eqv '((1) 3) '(1 3))", "NIL"},
                      LogicCase{"(eqv '(1 . 2) '(1 . 3))", "T"}, LogicCase{"(eqv* '(\"ab\") '(\"AB\"))", "NIL"}));

// AND and OR return the deciding value itself and leave the rest unevaluated, or the unbound
// variable would raise an error. Without arguments both give NIL. Zero counts as true.
INSTANTIATE_TEST_SUITE_P(Logic, LogicTest,
                         ::testing::Values(LogicCase{"(and)", "NIL"}, LogicCase{"(or)", "NIL"},
                                           LogicCase{"(and 1 2)", "2"}, LogicCase{"(and 1 nil undefined)", "NIL"},
                                           LogicCase{"(or nil 3 undefined)", "3"}, LogicCase{"(or nil nil)", "NIL"},
                                           LogicCase{"(and 1 undefined)", "error: UNDEFINED is unbound."},
                                           LogicCase{"(not nil)", "T"}, LogicCase{"(not 0)", "NIL"}));

// Only neighbours are compared, so (/= 1 2 1) is T although 1 occurs twice. Next to a FIXPOINT, a
// FLOAT is rounded to four decimals: 0.00004 becomes 0.0000 and 0.00005 becomes 0.0001. The
// position of the FIXPOINT therefore matters. In (= ##1.0000 1.00004 1) the FLOAT is rounded to
// 1.0000 and all match; in (= 1.00004 1 ##1.0000) the first pair is compared as FLOAT and already
// differs.
INSTANTIATE_TEST_SUITE_P(
    Comparison, LogicTest,
    ::testing::Values(
        LogicCase{"(< 1 2 3)", "T"}, LogicCase{"(< 1 3 2)", "NIL"}, LogicCase{"(< 5)", "T"},
        LogicCase{"(<)", "error: Numerical comparison expects only numbers."},
        LogicCase{"(< 'a 1)", "error: Numerical comparison expects only numbers."},
        // The first failing pair ends the walk before a non-number is seen.
        LogicCase{"(< 2 1 'a)", "NIL"}, LogicCase{"(< 1 2 'a)", "error: Numerical comparison expects only numbers."},
        LogicCase{"(apply '< '(2 1 . 3))", "NIL"},
        LogicCase{"(apply '< '(1 2 . 3))", "error: Numerical comparison expects only numbers."},
        LogicCase{"(= 1 1.0 ##1.0000)", "T"}, LogicCase{"(= 0.00004 ##0.0000)", "T"}, LogicCase{"(< 1 1.5 2)", "T"},
        LogicCase{"(/= 1 2 1)", "T"}, LogicCase{"(/= 1 1)", "NIL"}, LogicCase{"(<= 1 1 2)", "T"},
        LogicCase{"(<= 2 1)", "NIL"}, LogicCase{"(>= 3 3 1)", "T"}, LogicCase{"(> 3 2 2)", "NIL"},
        LogicCase{"(= ##0.0001 0.00005)", "T"}, LogicCase{"(< ##-0.0001 -0.00004)", "T"},
        // Once FIXPOINT is reached, the FLOAT is rounded to units and the kind stays.
        LogicCase{"(= ##1.0000 1.00004 1)", "T"}, LogicCase{"(= 1.00004 1 ##1.0000)", "NIL"},
        // A FLOAT outside the FIXPOINT range is compared by its value.
        LogicCase{"(< ##922337203685477.0000 100000000000000000000.0)", "T"},
        LogicCase{"(> ##-922337203685477.0000 -100000000000000000000.0)", "T"},
        LogicCase{"(= ##0.0000 100000000000000000000.0)", "NIL"}, LogicCase{"(< (/ 1.0 0) ##1.0000)", "NIL"},
        // A NaN passes the orderings, fails = and passes /=, in FLOAT and FIXPOINT.
        LogicCase{"(< (/ 0.0 0) 1)", "T"}, LogicCase{"(> (/ 0.0 0) 1)", "T"}, LogicCase{"(= (/ 0.0 0) 1)", "NIL"},
        LogicCase{"(/= (/ 0.0 0) 1)", "T"}, LogicCase{"(<= ##1.0000 (/ 0.0 0))", "T"},
        LogicCase{"(= ##1.0000 (/ 0.0 0))", "NIL"}));

// Null pointers count as the empty list too. Lists of different length are tried both ways round,
// so that running out of cells on either side is covered.
TEST(ListEqualTest, TreatsEveryNonConsAsTheEmptyListInEitherOrder)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Object* one = cx.ReadFromString(std::u16string_view(u"(1)"));
    Expr::Object* oneTwo = cx.ReadFromString(std::u16string_view(u"(1 2)"));
    EXPECT_TRUE(Expr::ListEqual(Expr::NIL, Expr::NIL));
    EXPECT_TRUE(Expr::ListEqual(nullptr, Expr::NIL));
    EXPECT_FALSE(Expr::ListEqual(Expr::NIL, one));
    EXPECT_FALSE(Expr::ListEqual(one, nullptr));
    EXPECT_FALSE(Expr::ListEqual(one, oneTwo));
    EXPECT_FALSE(Expr::ListEqual(oneTwo, one));
    // Read anew, so the two lists share no cells and must be equal by value.
    EXPECT_TRUE(Expr::ListEqual(oneTwo, cx.ReadFromString(std::u16string_view(u"(1 2)"))));
}

TEST(ListEqualTest, VectorsCompareByLengthAlone)
{
    // Fills a vector by hand; length and the number of slots are separate fields and have to
    // agree.
    auto vector = [](std::int32_t length, Expr::Object* slot) {
        Expr::Vector* v = Expr::New<Expr::Vector>();
        v->type = Expr::kVectorType;
        v->length = length;
        v->slots.assign(static_cast<std::size_t>(length), slot);
        return v;
    };
    Interpreter lisp;
    // The slots hold a number in one vector and a string in the other, yet the vectors are equal
    // because both have two slots. The next check has like contents but lengths 2 and 3.
    EXPECT_TRUE(Expr::eqv2(vector(2, Expr::NewInteger(1)), vector(2, Expr::NewString(u"x"))));
    EXPECT_FALSE(Expr::eqv2(vector(2, Expr::NIL), vector(3, Expr::NIL)));
}

} // namespace
