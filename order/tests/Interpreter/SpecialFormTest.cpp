/*
 * Runs short scripts through the special forms and compares the readable form of the last value,
 * or the error text, with a table. Each table case gets an interpreter of its own, so a definition
 * made by one cannot reach the next. The tests after the tables keep one interpreter over several
 * steps, to look at the binding stacks, the printed output or an earlier definition once a script
 * has failed.
 */
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <csignal>

using TestSupport::Interpreter;

namespace {

struct FormCase {
    const char* script;
    const char* result; // readable form of the last value, or "error: ..."
};

class SpecialFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(SpecialFormTest, Evaluates)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// Only NIL counts as false, so (if 0 1 2) gives 1. In CASE a bare t is the default clause, while t
// inside a key list is an ordinary key: (case 'x ((t) 'a)) finds nothing. Strings match by
// content, but the integer 1 does not match 1.0. WHILE returns the last value of its body: with n
// going 3, 2, 1 the sum goes 3, 5, 6. The word undefined stands where a form must not be
// evaluated, since evaluating it would raise an error.
INSTANTIATE_TEST_SUITE_P(
    Conditionals, SpecialFormTest,
    ::testing::Values(
        FormCase{"(if nil 1)", "NIL"}, FormCase{"(if 0 1 2)", "1"}, FormCase{"(if nil 1 2 undefined)", "2"},
        FormCase{"(if t)", "error: IF wants at least two arguments."}, FormCase{"(cond)", "NIL"},
        FormCase{"(cond (nil 1) (2))", "2"}, FormCase{"(cond (nil 1) () (t 3))", "3"},
        FormCase{"(cond (t 1 undefined))", "1"}, FormCase{"(cond (nil 1))", "NIL"},
        FormCase{"(cond 5)", "error: COND clause should be a list, not: 5"},
        FormCase{"(case 2 ((1 2) 'a) (t 'b))", "A"}, FormCase{"(case 7 ((1 2) 'a) (t 'b))", "B"},
        FormCase{"(case 3 ((1 2) 'a))", "NIL"}, FormCase{"(case nil (nil 'a))", "A"},
        FormCase{"(case 'x ((t) 'a))", "NIL"}, FormCase{"(case 'x (x 1 2))", "2"}, FormCase{"(case 'x (x))", "NIL"},
        FormCase{"(case 1 (1.0 'a))", "NIL"}, FormCase{"(case \"b\" ((\"a\" \"b\") 'found))", "FOUND"},
        FormCase{"(case 1 5)", "error: Invalid CASE list."},
        FormCase{"(case ##1.0000 (##1.0000 'a))", "error: eqv2: comparison for type FIXPOINT is unimplemented."},
        FormCase{"(while nil undefined)", "NIL"},
        FormCase{"(defvar n 3) (defvar sum 0) (while (> n 0) (defvar sum (+ sum n)) (defvar n (- n 1)) sum)", "6"}));

// PROG1 and PROG2 need the argument whose value they return, and raise an error without it. PROG2
// quotes the list it got, which is NIL when there were no arguments.
INSTANTIATE_TEST_SUITE_P(
    Sequencing, SpecialFormTest,
    ::testing::Values(FormCase{"(progn)", "NIL"}, FormCase{"(progn 1 2 3)", "3"}, FormCase{"(prog1 1 2 3)", "1"},
                      FormCase{"(prog2 1 2 3)", "2"},
                      FormCase{"(prog1)", "error: PROG1 expects at least one argument."},
                      FormCase{"(prog2 1)", "error: PROG2 expects at least two arguments but got (1)."},
                      FormCase{"(prog2)", "error: PROG2 expects at least two arguments but got NIL."}));

// LET evaluates its values before binding any name, so y takes the outer x and gives 1; LET* binds
// one after the other and gives 2. A name bound twice in one LET has the later value. Values after
// the first are ignored, as in (x 1 2). In the nested FLET case the call reaches the outer
// function and gives 1, unlike a nested LET, where the inner value is seen.
INSTANTIATE_TEST_SUITE_P(
    Binding, SpecialFormTest,
    ::testing::Values(
        FormCase{"(let ((x 1)) (let ((x 2) (y x)) y))", "1"}, FormCase{"(let* ((x 1)) (let* ((x 2) (y x)) y))", "2"},
        FormCase{"(let (x) x)", "NIL"}, FormCase{"(let ((x)) x)", "NIL"}, FormCase{"(let ((x 1 2)) x)", "1"},
        FormCase{"(let ())", "NIL"}, FormCase{"(let ((x 1) (x 2)) x)", "2"}, FormCase{"(let* ((x 1) (x 2)) x)", "2"},
        FormCase{"(let ((nil 1)) nil)", "1"}, FormCase{"(let 5 1)", "error: Malformed LET-bindings: (5 1)"},
        FormCase{"(let (5) 1)", "error: Malformed LET-bindings: ((5) 1)"},
        FormCase{"(let ((1 2)) 1)", "error: Malformed LET-bindings: (((1 2)) 1)"},
        FormCase{"(let ((x 1) . 5) x)", "error: Malformed LET-bindings: (((X 1) . 5) X)"},
        FormCase{"(let* 5 1)", "error: Malformed LET*-bindings: (5 1)"},
        FormCase{"(flet ((g () 1)) (flet ((g () 2)) (g)))", "1"}, FormCase{"(flet ((g (a b) (+ a b))) (g 1 2))", "3"},
        FormCase{"(flet () 5)", "5"}, FormCase{"(flet ((g)) (g))", "NIL"},
        FormCase{"(flet ((g () 1)) (fboundp 'g))", "T"}, FormCase{"(flet 5 1)", "error: Malformed FLET bindings: 5)"},
        FormCase{"(flet ((5 () 1)) 1)", "error: Malformed FLET bindings: ((5 NIL 1)))"},
        FormCase{"(flet ((g (1) 1)) 1)", "error: Can't coerce (LAMBDA (1) 1) to function."},
        // No closures: a function sees the binding in force when it is called.
        FormCase{"(defun show () free) (let ((free 'outer)) (let ((free 'inner)) (show)))", "INNER"}));

// DEFVAR assigns each time, so a second one replaces the value. A missing name counts as NIL,
// which is why (defun) and (defvar) fail with the message about redefining NIL. A constant can't
// be defined again, even with the same value, nor take a function definition, but LET may still
// bind its name. DEFCONST reports a malformed form with DEFVAR's wording.
INSTANTIATE_TEST_SUITE_P(
    Definitions, SpecialFormTest,
    ::testing::Values(FormCase{"(defun f (a) a)", "F"}, FormCase{"(defun f (a) a) (f 4)", "4"},
                      FormCase{"(defun f () \"doc\" 1) (f)", "1"}, FormCase{"(defun f) (f)", "NIL"},
                      FormCase{"(defun 5 () 1)", "error: Invalid DEFUN form, arguments: (5 NIL 1)"},
                      FormCase{"(defun f 5 1)", "error: Invalid DEFUN form, arguments: (F 5 1)"},
                      FormCase{"(defun f () . 1)", "error: Invalid DEFUN form, arguments: (F NIL . 1)"},
                      FormCase{"(defun f (1) 1)", "error: Can't coerce (LAMBDA (1) 1) to function."},
                      FormCase{"(defun nil () 1)", "error: Function NIL can't be redefined."},
                      FormCase{"(defun t () 1)", "error: Function T can't be redefined."},
                      FormCase{"(defun)", "error: Function NIL can't be redefined."},
                      FormCase{"(defvar)", "error: Can't redefine constant NIL."}, FormCase{"(defvar x)", "X"},
                      FormCase{"(defvar x) x", "NIL"}, FormCase{"(defvar x 1) (defvar x 2) x", "2"},
                      FormCase{"(defvar x 1 2)", "error: Invalid DEFVAR form, arguments: (X 1 2)"},
                      FormCase{"(defvar 5 1)", "error: Invalid DEFVAR form, arguments: (5 1)"},
                      FormCase{"(defconst k 1 2)", "error: Invalid DEFVAR form, arguments: (K 1 2)"},
                      FormCase{"(defconst k 1) k", "1"},
                      FormCase{"(defconst k 1) (defvar k 2)", "error: Can't redefine constant K."},
                      FormCase{"(defconst k 1) (defconst k 1)", "error: Can't redefine constant K."},
                      FormCase{"(defconst k 1) (defun k () 1)", "error: Function K can't be redefined."},
                      FormCase{"(defconst k 1) (let ((k 2)) k)", "2"},
                      // A binding in force keeps hiding the new global value.
                      FormCase{"(defvar x 1) (let ((x 2)) (defvar x 3) x)", "2"},
                      FormCase{"(defvar x 1) (let ((x 2)) (defvar x 3)) x", "3"}));

// A variable whose value is NIL is still bound, and a LET binding counts as much as a global
// value. The argument is evaluated, so names are quoted; anything but a symbol is an error.
INSTANTIATE_TEST_SUITE_P(
    Predicates, SpecialFormTest,
    ::testing::Values(FormCase{"(fboundp 'car)", "T"}, FormCase{"(fboundp 'no-such-function)", "NIL"},
                      FormCase{"(boundp 'nil)", "T"}, FormCase{"(boundp 'never-set)", "NIL"},
                      FormCase{"(defvar x nil) (boundp 'x)", "T"}, FormCase{"(let ((y 1)) (boundp 'y))", "T"},
                      FormCase{"(boundp 5)", "error: BOUNDP expects a symbol as argument, not 5."},
                      FormCase{"(fboundp \"car\")", "error: FBOUNDP expects a symbol as argument, not \"car\"."}));

TEST(SpecialFormStackTest, AnErrorInsideABindingFormLeavesTheStacksAsTheyWere)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    // The scripts fail at different moments: in the body with all bindings made, in a value form
    // after an earlier LET* binding, at a malformed entry after a good one, and in a FLET inside a
    // LET.
    for (const char* script : {"(let ((a 1) (b 2)) (undefined))", "(let* ((a 1) (b (undefined))) a)",
                               "(let* ((a 1) 5) a)", "(flet ((f () 1) (g () 2)) (undefined))",
                               "(flet ((f () 1) (g 5)) 1)", "(let ((a 1)) (flet ((f () 1)) (car 5)))"}) {
        // A search with rfind limited to position 0 matches only at the start, so this checks the
        // prefix.
        EXPECT_NE(lisp.Run(script).rfind("error: ", 0), std::string::npos) << script;
        // The interpreter is shared by all the scripts, so a binding left behind by one would
        // still be there for those that follow.
        EXPECT_TRUE(cx.VariableBindings().empty()) << script;
        EXPECT_TRUE(cx.FunctionBindings().empty()) << script;
    }
}

TEST(SpecialFormStackTest, DefvarEvaluatesItsFormBeforeTheConstantCheck)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Run("(defconst k 0) (defvar k (print 1))"), "error: Can't redefine constant K.");
    // The printed 1 proves that the value form ran although the definition was then refused.
    EXPECT_EQ(lisp.TakeOutput(), "1");
}

TEST(SpecialFormStackTest, AFailedDefinitionChangesNothing)
{
    Interpreter lisp;
    // K gets its function before it becomes a constant, because DEFUN refuses the name afterwards.
    EXPECT_EQ(lisp.Run("(defun k () 'old) (defconst k 1) (defun k () 'new)"), "error: Function K can't be redefined.");
    // The first function still answers, so the refused DEFUN did not touch it.
    EXPECT_EQ(lisp.Run("(k)"), "OLD");
}

TEST(SpecialFormStackTest, BreakReturnsNilWhenTheProcessContinues)
{
    // With the interrupt signal ignored, the process goes on after BREAK.
    const auto previous = std::signal(SIGINT, SIG_IGN);
    Interpreter lisp;
    EXPECT_EQ(lisp.Run("(break)"), "NIL");
    // Signal handling belongs to the whole process, so the former handler is put back for the
    // tests that run later.
    std::signal(SIGINT, previous);
}

} // namespace
