// The vector built-ins: making, indexing, resizing, sorting, mapping and
// turning vectors into lists.
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

using TestSupport::Interpreter;

namespace {

// Checks the vector built-ins through rows of a script and its expected result, each run in its
// own interpreter. A vector's readable form shows only its length, so most rows turn it into a
// list to reveal the elements. A script that fails yields just its error text; the separate tests
// therefore use several runs of one interpreter to see what an error left in the vector. Much
// attention goes to callbacks that misbehave, by raising errors, giving inconsistent answers or
// resizing the vector being worked on.
struct VectorCase {
    const char* script;
    const char* result; // readable form of the last value, or "error: ..."
};

class VectorTest : public ::testing::TestWithParam<VectorCase> {};

TEST_P(VectorTest, Evaluates)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// MAKE-VECTOR puts the same object into every slot without copying it, so one SETCAR on x shows up
// three times. The length must be an integer: 2.0 is refused although it is whole. An empty vector
// converts to NIL, but NIL itself is not a vector.
INSTANTIATE_TEST_SUITE_P(
    Making, VectorTest,
    ::testing::Values(
        VectorCase{"(vector-to-list (make-vector 3 'x))", "(X X X)"},
        VectorCase{"(vector-length (make-vector 0 nil))", "0"},
        VectorCase{"(make-vector -1 nil)", "error: Can't make a vector of negative length -1."},
        VectorCase{"(make-vector 2.0 nil)", "error: MAKE-VECTOR expects an integer (vector length) as first argument."},
        VectorCase{"(defvar x (list 1)) (defvar v (make-vector 3 x)) (setcar x 9) (vector-to-list v)", "((9) (9) (9))"},
        VectorCase{"(vector-to-list (vector 1 'a \"s\"))", "(1 A \"s\")"}, VectorCase{"(vector-length (vector))", "0"},
        VectorCase{"(vector-to-list (vector))", "NIL"},
        VectorCase{"(vector-to-list 5)", "error: VECTOR-TO-LIST expects a vector as argument."},
        VectorCase{"(vectorp (vector))", "T"}, VectorCase{"(vectorp 5)", "NIL"}, VectorCase{"(vectorp nil)", "NIL"},
        VectorCase{"(vector-length '(1))", "error: VECTOR-LENGTH expects a vector as argument."},
        VectorCase{"(vector 1)", "#<Vector, length 1>"}));

// Valid indexes run from 0 to the length minus one, and the message quotes that range: 0..2 for
// three elements. For an empty vector VECTOR-REF has a message of its own, while VECTOR-SET prints
// the range as 0..-1. VECTOR-SET returns the stored object itself, as the EQ row shows.
INSTANTIATE_TEST_SUITE_P(
    Slots, VectorTest,
    ::testing::Values(
        VectorCase{"(vector-ref (vector 'a 'b 'c) 2)", "C"},
        VectorCase{"(vector-ref (vector 1 2 3) 3)", "error: VECTOR-REF: index out of range for vector (3 vs. 0..2)."},
        VectorCase{"(vector-ref (vector 1 2 3) -1)", "error: VECTOR-REF: index out of range for vector (-1 vs. 0..2)."},
        VectorCase{"(vector-ref (vector) 0)", "error: VECTOR-REF: can't reference elements of a vector of length 0."},
        VectorCase{"(vector-ref '(1) 0)", "error: VECTOR-REF expects a vector as first argument."},
        VectorCase{"(vector-ref (vector 1) 0.0)",
                   "error: VECTOR-REF expects an integer (vector index) as second argument."},
        VectorCase{"(vector-set (vector) 0 1)", "error: VECTOR-SET: index out of range (0 vs. 0..-1)."},
        VectorCase{"(vector-set (vector 1) 1 1)", "error: VECTOR-SET: index out of range (1 vs. 0..0)."},
        VectorCase{"(vector-set 1 0 1)", "error: VECTOR-SET expects a vector as first argument."},
        VectorCase{"(vector-set (vector 1) 'a 1)",
                   "error: VECTOR-SET expects an integer (vector index) as second argument."},
        VectorCase{
            "(defvar v (vector 1 2)) (defvar x (list 5)) (list (eq x (vector-set v 1 x)) (eq x (vector-ref v 1)))",
            "(T T)"}));

// The number is the new size, not an increment, so it may also shrink the vector. From three
// elements, 5 adds two NIL slots at the end and 1 keeps just the first. The change happens in
// place, which is why v shows it without being assigned again.
INSTANTIATE_TEST_SUITE_P(
    Resizing, VectorTest,
    ::testing::Values(VectorCase{"(defvar v (vector 1 2 3)) (vector-expand v 5) (vector-to-list v)", "(1 2 3 NIL NIL)"},
                      VectorCase{"(defvar v (vector 1 2 3)) (vector-expand v 1) (vector-to-list v)", "(1)"},
                      VectorCase{"(defvar v (vector 1 2 3)) (eq v (vector-expand v 3))", "T"},
                      VectorCase{"(defvar v (vector 1 2 3)) (vector-expand v 0) (vector-length v)", "0"},
                      VectorCase{"(vector-expand nil 1)", "error: VECTOR-EXPAND expects a vector as first argument."},
                      VectorCase{"(vector-expand (vector) 1.0)",
                                 "error: VECTOR-EXPAND expects an integer (new size)."}));

// Sorting is in place and returns the same vector; with fewer than two elements the predicate is
// never called. The rows with a constant predicate pin the exact order: always T reverses the
// elements, 4 2 3 1 5 becoming 5 1 3 2 4, and always NIL leaves them alone. Another sorting method
// could break these rows and still sort properly. The predicate must be a function object; the
// quoted symbol < is refused.
INSTANTIATE_TEST_SUITE_P(
    Sorting, VectorTest,
    ::testing::Values(
        VectorCase{"(defvar v (vector 3 1 2)) (list (eq v (sort-vector v (function <))) (vector-to-list v))",
                   "(T (1 2 3))"},
        VectorCase{"(vector-to-list (sort-vector (vector 5 3 9 1 1 7 0 2) (function <)))", "(0 1 1 2 3 5 7 9)"},
        VectorCase{"(vector-to-list (sort-vector (vector) (lambda (a b) (error \"called\"))))", "NIL"},
        VectorCase{"(vector-to-list (sort-vector (vector 1) (lambda (a b) (error \"called\"))))", "(1)"},
        // Stable: elements the predicate finds equal keep their order.
        VectorCase{"(vector-to-list (sort-vector (vector '(1 a) '(0 b) '(1 c) '(0 d))"
                   " (lambda (x y) (< (car x) (car y)))))",
                   "((0 B) (0 D) (1 A) (1 C))"},
        // A predicate that is no strict weak order keeps every element once.
        VectorCase{"(vector-to-list (sort-vector (vector 4 2 3 1 5) (lambda (a b) t)))", "(5 1 3 2 4)"},
        VectorCase{"(vector-to-list (sort-vector (vector 4 2 3 1 5) (lambda (a b) nil)))", "(4 2 3 1 5)"},
        VectorCase{"(sort-vector '(1) (function <))", "error: SORT-VECTOR expects a vector as first argument."},
        VectorCase{"(sort-vector (vector 2 1) '<)", "error: SORT-VECTOR expects a function as second argument."},
        VectorCase{"(sort-vector (vector 2 1) (lambda (a) t))",
                   "error: Argument list mismatch in calling function <anonymous function>."},
        VectorCase{"(defvar v (vector 3 2 1)) (sort-vector v (lambda (a b) (error \"stop\")))", "error: stop"},
        VectorCase{"(defvar v (vector 3 2 1)) (sort-vector v (lambda (a b) (vector-expand v 1) (< a b)))",
                   "error: SORT-VECTOR: vector changed while sorting."},
        // The argument cells are set up afresh for every comparison.
        VectorCase{"(vector-to-list (sort-vector (vector 3 1 2) (lambda (&rest r) (setcdr r nil) t)))", "(2 1 3)"}));

// The result is a new vector whose length is fixed before the first call. If F cuts V from four
// elements to two, the last two results stay NIL; if V grows to nine, still only two elements are
// mapped. Unlike sorting, mapping reuses one argument cell: the &REST row keeps that cell three
// times, so all three results show the last element, 3. The function is checked even when the
// vector is empty.
INSTANTIATE_TEST_SUITE_P(
    Mapping, VectorTest,
    ::testing::Values(
        VectorCase{"(vector-to-list (vector-map (lambda (x) (* x x)) (vector 1 2 3)))", "(1 4 9)"},
        VectorCase{"(defvar v (vector 1 2)) (eq v (vector-map (function identity) v))", "NIL"},
        VectorCase{"(vector-length (vector-map (lambda (x) (error \"called\")) (vector)))", "0"},
        VectorCase{"(vector-map 'car (vector))", "error: VECTOR-MAP expects a function as first argument."},
        VectorCase{"(vector-map (function car) '(1))", "error: VECTOR-MAP expects a vector as second argument."},
        VectorCase{"(vector-to-list (vector-map (lambda (&rest r) r) (vector 1 2 3)))", "((3) (3) (3))"},
        // F shrinks or grows V: never past the end of either vector.
        VectorCase{"(defvar v (vector 1 2 3 4)) (vector-to-list (vector-map (lambda (x) (vector-expand v 2) x) v))",
                   "(1 2 NIL NIL)"},
        VectorCase{"(defvar v (vector 1 2)) (vector-to-list (vector-map (lambda (x) (vector-expand v 9) x) v))",
                   "(1 2)"}));

TEST(VectorCheckTest, AFailedSetOrExpandLeavesTheVectorAlone)
{
    Interpreter lisp;
    // An error ends the script, so the checks on v need further runs in the same interpreter.
    EXPECT_EQ(lisp.Run("(defvar v (vector 1 2)) (vector-expand v -1)"),
              "error: VECTOR-EXPAND: can't give a vector the negative length -1.");
    EXPECT_EQ(lisp.Run("(vector-set v 2 9)"), "error: VECTOR-SET: index out of range (2 vs. 0..1).");
    // Neither the negative size nor index 2, one past the end, has touched the elements or the
    // length.
    EXPECT_EQ(lisp.Run("(vector-to-list v)"), "(1 2)");
}

TEST(VectorSortTest, AnAlwaysTruePredicateNeitherLosesNorDoublesElements)
{
    Interpreter lisp;
    // The vector grows by one slot before each store, because index i is out of range until then.
    // It holds 0 to 199, each once. After the always-true sort, a sort by < must put i into slot
    // i; a lost or doubled element would shift the values, and the loop would set ok to NIL.
    EXPECT_EQ(lisp.Run("(defvar v (make-vector 0 nil)) (defvar i 0)"
                       "(while (< i 200) (vector-expand v (+ i 1)) (vector-set v i i) (set i (+ i 1)))"
                       "(sort-vector v (lambda (a b) t))"
                       "(sort-vector v (function <))"
                       "(defvar ok t) (set i 0)"
                       "(while (< i 200) (if (= i (vector-ref v i)) nil (set ok nil)) (set i (+ i 1)))"
                       "ok"),
              "T");
}

TEST(VectorSortTest, APredicateErrorLeavesEverySlotAsItWas)
{
    Interpreter lisp;
    // The fourth comparison raises the error. Sorting five elements takes at least four
    // comparisons, so it is sure to be reached.
    EXPECT_EQ(lisp.Run("(defvar v (vector 5 4 3 2 1)) (defvar n 0)"
                       "(sort-vector v (lambda (a b) (set n (+ n 1)) (if (> n 3) (error \"stop\") (< a b))))"),
              "error: stop");
    // The order is untouched even though comparisons had already been made: the slots are written
    // only after the whole sort has succeeded.
    EXPECT_EQ(lisp.Run("(vector-to-list v)"), "(5 4 3 2 1)");
    // A change that keeps the length is overwritten by the sorted slots.
    EXPECT_EQ(lisp.Run("(defvar w (vector 2 1)) (sort-vector w (lambda (a b) (vector-set w 0 9) (< a b)))"
                       "(vector-to-list w)"),
              "(1 2)");
    // A change of the length is kept, and the sort fails.
    EXPECT_EQ(lisp.Run("(defvar u (vector 3 2 1)) (sort-vector u (lambda (a b) (vector-expand u 4) (< a b)))"),
              "error: SORT-VECTOR: vector changed while sorting.");
    // The three elements keep their old order and the fourth slot is the NIL added by the
    // predicate, so nothing was written back after the length changed.
    EXPECT_EQ(lisp.Run("(vector-to-list u)"), "(3 2 1 NIL)");
}

} // namespace
