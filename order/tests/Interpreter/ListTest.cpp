/*
 * Checks the list built-ins from two sides: tables of script text with the expected result text,
 * and direct calls of the Expr functions by host code. Every table row runs in an interpreter of
 * its own, so rows that modify a list cannot disturb others. Results are compared as text, which
 * hides whether cells are shared, so rows about sharing ask EQ and expect T or NIL. The host
 * functions differ from the script built-ins in not rejecting wrong arguments: where MEMBER raises
 * an error for a non-list, Expr::Member gives NIL.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/List.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using TestSupport::Interpreter;

namespace {

// A script may hold several forms, which lets a row define a variable, modify it and then look at
// it. Errors come back as text too, so one comparison serves both outcomes.
struct ListCase {
    const char* script;
    const char* result; // readable form of the last value, or "error: ..."
};

class ListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListTest, Evaluates)
{
    Interpreter lisp;
    // The script is added to the failure message because the generated test name only carries the
    // row's index.
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// CAR and CDR accept NIL, but SETCAR and SETCDR reject it, as there is no cell to write to. SETCDR
// returns the new tail, not the list. After (setcdr x 5) the list (1 2) has become (1 . 5), whose
// length is 1 because cells are counted and the tail is not.
INSTANTIATE_TEST_SUITE_P(
    Cells, ListTest,
    ::testing::Values(
        ListCase{"(car nil)", "NIL"}, ListCase{"(cdr nil)", "NIL"}, ListCase{"(car '(1 2))", "1"},
        ListCase{"(cdr '(1 2))", "(2)"}, ListCase{"(car 5)", "error: CAR expects a cons pair as argument."},
        ListCase{"(cdr \"x\")", "error: CDR expects a cons pair as argument."},
        ListCase{"(setcar nil 1)", "error: SETCAR expects a cons pair as first argument."},
        ListCase{"(setcdr nil 1)", "error: SETCDR expects a cons pair as first argument."},
        ListCase{"(defvar x (list 1 2)) (setcar x 9) x", "(9 2)"}, ListCase{"(defvar x (list 1 2)) (setcdr x 5)", "5"},
        ListCase{"(defvar x (list 1 2)) (setcdr x 5) (list x (length x))", "((1 . 5) 1)"},
        ListCase{"(cons 1 2)", "(1 . 2)"}, ListCase{"(list)", "NIL"}, ListCase{"(list 1 'a \"s\")", "(1 A \"s\")"}));

// A dotted tail survives only directly behind the first element: (a . b) is copied whole, while (a
// b . c) comes back as (A B). The EQ rows fix the depth of each copy. COPY-LIST shares the inner
// list (1 2), COPY-TREE makes a new one, and both leave the atoms shared, as the number inside is
// still the same object.
INSTANTIATE_TEST_SUITE_P(
    Copies, ListTest,
    ::testing::Values(ListCase{"(copy-list nil)", "NIL"}, ListCase{"(copy-list 5)", "error: Not a list: 5"},
                      ListCase{"(copy-tree \"t\")", "error: Not a list: \"t\""},
                      ListCase{"(copy-list '(1 (2) 3))", "(1 (2) 3)"}, ListCase{"(copy-list '(a . b))", "(A . B)"},
                      ListCase{"(copy-list '(a b . c))", "(A B)"},
                      ListCase{"(copy-tree '((1 2) (3 4)))", "((1 2) (3 4))"},
                      ListCase{"(defvar x '((1 2) 3)) (eq (car x) (car (copy-list x)))", "T"},
                      ListCase{"(defvar x '((1 2) 3)) (eq (car x) (car (copy-tree x)))", "NIL"},
                      ListCase{"(defvar x '((1 2) 3)) (eq (car (car x)) (car (car (copy-tree x))))", "T"}));

// MEMBER compares by value, so it finds the list (1 2), and it returns the tail of the original
// list rather than a copy. A dotted tail is not an element, so 4 is not found in (1 2 . 4).
// MEMBER-KEY applies the key to the elements but not to the item sought: CAR turns (b 2) into B,
// which matches the plain symbol. The key must be a function object; a quoted symbol is refused.
INSTANTIATE_TEST_SUITE_P(
    Searches, ListTest,
    ::testing::Values(
        ListCase{"(member 2 '(1 2 3))", "(2 3)"}, ListCase{"(defvar x '(1 2 3)) (eq (cdr x) (member 2 x))", "T"},
        ListCase{"(member '(1 2) '(0 (1 2)))", "((1 2))"}, ListCase{"(member 1 nil)", "NIL"},
        ListCase{"(member 4 '(1 2 . 4))", "NIL"},
        ListCase{"(member 1 5)", "error: MEMBER expects a list as second argument."},
        ListCase{"(member ##1.0000 '(##1.0000))", "error: eqv2: comparison for type FIXPOINT is unimplemented."},
        ListCase{"(member-key (function car) 'b '((a 1) (b 2) (c 3)))", "((B 2) (C 3))"},
        ListCase{"(member-key 'car 'b '((b 2)))", "error: MEMBER-KEY expects a function as first argument."},
        ListCase{"(member-key (function car) 'b 5)", "error: MEMBER-KEY expects a list as third argument."},
        ListCase{"(member-key (lambda (a b) a) 1 '(1))", "error: Argument list mismatch in calling function "
                                                         "<anonymous function>."}));

// APPEND copies its last argument as well, so the result can be modified without touching x.
// NREVERSE relinks the cells in place: x still points at the cell of 1, which is now the last, and
// prints as (1), so callers have to use the returned value. Both drop a dotted tail. REMOVE-NTH
// with an index outside the list, negative ones included, returns a full copy and not the list
// itself.
INSTANTIATE_TEST_SUITE_P(
    Building, ListTest,
    ::testing::Values(
        ListCase{"(append)", "NIL"}, ListCase{"(append nil '(1) nil '(2 3))", "(1 2 3)"},
        ListCase{"(append '(1 . 2) '(3))", "(1 3)"},
        ListCase{"(append '(1) 2)", "error: APPEND expects lists as arguments."},
        ListCase{"(defvar x '(2 3)) (eq (cdr (append '(1) x)) x)", "NIL"}, ListCase{"(nreverse nil)", "NIL"},
        ListCase{"(nreverse '(1 2 3))", "(3 2 1)"}, ListCase{"(defvar x (list 1 2 3)) (nreverse x) x", "(1)"},
        ListCase{"(nreverse (cons 1 (cons 2 3)))", "(2 1)"},
        ListCase{"(nreverse 5)", "error: NREVERSE expects a list as argument."},
        ListCase{"(remove-nth 0 '(a b c))", "(B C)"}, ListCase{"(remove-nth 5 '(a b))", "(A B)"},
        ListCase{"(remove-nth -1 '(a b))", "(A B)"}, ListCase{"(remove-nth 0 nil)", "NIL"},
        ListCase{"(defvar x '(a b)) (eq x (remove-nth 5 x))", "NIL"},
        ListCase{"(remove-nth 1.0 '(a))", "error: The first argument to REMOVE-NTH must be an integer, not 1.0."},
        ListCase{"(remove-nth 1 'a)", "error: The second argument to REMOVE-NTH must be a list, not A."}));

// The function argument is checked even when the list is empty, but its body then never runs, so
// the unbound variable does no harm. With &REST, r is the shared argument cell itself; after the
// last application it holds 3, and so all three results show (3). REDUCE folds from the left,
// starting with the second argument: 10 - 1 - 2 - 3 = 4.
INSTANTIATE_TEST_SUITE_P(
    Mapping, ListTest,
    ::testing::Values(ListCase{"(mapcar (lambda (x) (* x x)) '(1 2 3))", "(1 4 9)"},
                      ListCase{"(mapcar 'car nil)", "error: MAPCAR expects a function as first argument."},
                      ListCase{"(mapcar (lambda (x) undefined) nil)", "NIL"},
                      ListCase{"(mapcar (function car) 5)", "error: MAPCAR expects a list as second argument."},
                      ListCase{"(filter (lambda (x) (> x 1)) '(1 2 3))", "(2 3)"},
                      ListCase{"(filter (lambda (x) nil) '(1 2))", "NIL"},
                      ListCase{"(filter 'car nil)", "error: FILTER expects a function as first argument."},
                      ListCase{"(filter (function car) 5)", "error: FILTER expects a list as second argument."},
                      // One argument cell serves every application.
                      ListCase{"(mapcar (lambda (&rest r) r) '(1 2 3))", "((3) (3) (3))"},
                      ListCase{"(reduce (function -) 10 '(1 2 3))", "4"},
                      ListCase{"(reduce (function -) 10 nil)", "10"},
                      ListCase{"(reduce (function list) 0 '(1 2))", "((0 1) 2)"},
                      ListCase{"(reduce 'car 0 nil)", "error: REDUCE wants a function as first argument."},
                      ListCase{"(reduce (function +) 0 5)", "error: REDUCE wants a list as third argument."}));

// NTH gives NIL past the end and does not count a dotted tail as an element, so index 1 of (a . b)
// is NIL. The list is checked before the sign of the index: (nth -1 5) complains about the list,
// (nth -1 nil) about the index.
INSTANTIATE_TEST_SUITE_P(
    Counting, ListTest,
    ::testing::Values(ListCase{"(length nil)", "0"}, ListCase{"(length '(1 2 3))", "3"},
                      ListCase{"(length '(1 2 . 3))", "2"},
                      ListCase{"(length 5)", "error: LENGTH expects a list as first argument."},
                      ListCase{"(nth 0 '(a b))", "A"}, ListCase{"(nth 1 '(a b))", "B"},
                      ListCase{"(nth 5 '(a b))", "NIL"}, ListCase{"(nth 0 nil)", "NIL"}, ListCase{"(nth 3 nil)", "NIL"},
                      ListCase{"(nth 1 '(a . b))", "NIL"}, ListCase{"(nth 2 '(a . b))", "NIL"},
                      ListCase{"(nth -1 nil)", "error: The index to nth is negative: -1"},
                      ListCase{"(nth -2 '(a))", "error: The index to nth is negative: -2"},
                      ListCase{"(nth -1 5)", "error: NTH expects a list as second argument."},
                      ListCase{"(nth 1.0 '(a))", "error: NTH expects an integer (index) as first argument."}));

// Gives the readable form as UTF-8, so a whole list can be compared with one literal.
std::string Text(Expr::Object* o)
{
    return Expr::ToUtf8(Expr::WriteToString(o)->text);
}

TEST(ListHostTest, BuildsListsForScripts)
{
    Interpreter lisp;
    Expr::Object* a = Expr::NewInteger(1);
    Expr::Symbol* b = lisp.Context().Intern(u"B");
    // The leading count decides how many of the following arguments are used: with 1, the second
    // object is ignored, and zero or a negative count gives NIL. The count has to be kept in step
    // with the arguments by hand.
    EXPECT_EQ(Expr::MakeList(0), Expr::NIL);
    EXPECT_EQ(Expr::MakeList(-1, a), Expr::NIL);
    EXPECT_EQ(Text(Expr::MakeList(2, a, b)), "(1 B)");
    EXPECT_EQ(Text(Expr::MakeList(1, a, b)), "(1)");
    EXPECT_EQ(Expr::Car(Expr::MakeList(1, a)), a);

    // Sequences of different container and element types are accepted; the order is kept, and an
    // empty one becomes NIL.
    EXPECT_EQ(Text(Expr::ListFromSequence(std::list<Expr::Object*>{a, b})), "(1 B)");
    EXPECT_EQ(Expr::ListFromSequence(std::vector<Expr::Symbol*>{}), Expr::NIL);

    Expr::Object* built = Expr::NIL;
    // PushFront changes the variable it is given, so pushing 1 and then B leaves built at (B 1).
    Expr::PushFront(built, a);
    Expr::PushFront(built, b);
    EXPECT_EQ(Text(built), "(B 1)");
    // Only the returned pointer is the head of the reversed list; built still points at the cell
    // of B, now the last one.
    EXPECT_EQ(Text(Expr::NReverse(built)), "(1 B)");
    EXPECT_EQ(Expr::NReverse(Expr::NIL), Expr::NIL);
    // A non-list is answered with NIL here, where the script built-in raises an error.
    EXPECT_EQ(Expr::NReverse(a), Expr::NIL);
}

TEST(ListHostTest, SearchesWithoutChecks)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Object* list = cx.ReadFromString(std::u16string_view(u"((a 1) (b 2))"));
    EXPECT_EQ(Expr::Member(Expr::NewInteger(1), Expr::NewInteger(5)), Expr::NIL);
    // The sought list is read separately from the one searched, so a match proves comparison by
    // value.
    EXPECT_EQ(Text(Expr::Member(cx.ReadFromString(std::u16string_view(u"(b 2)")), list)), "((B 2))");
    Expr::Function* car = cx.FindFunction(u"CAR");
    // Compares pointers: the result has to be the second cell of the list itself.
    EXPECT_EQ(Expr::MemberKey(cx, car, cx.Intern(u"B"), list), Expr::Cdr(list));
    EXPECT_EQ(Expr::MemberKey(cx, car, cx.Intern(u"B"), Expr::NIL), Expr::NIL);
}

} // namespace
