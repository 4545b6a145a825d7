/*
 * Exercises evaluation from reading a form to its value or error: self-evaluating objects, special
 * operators, lambda lists, calls and the host entry points. Most tests define small functions with
 * Define, run a script and compare the readable result. Others evaluate directly in order to catch
 * the exception and inspect its snapshot of calls and bindings. Several finish by checking that
 * the context's stacks are empty again, since calls and bindings must be undone on failure as well
 * as on success.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/Heap.h"

#include <gtest/gtest.h>

#include <pthread.h>

using TestSupport::Interpreter;

namespace {

struct EvalCase {
    const char* script;
    const char* result; // readable form of the value, or "error: ..."
};

// Defines a function from a lambda expression, as DEFUN would.
void Define(Interpreter& lisp, const char16_t* name, const char16_t* lambda)
{
    // The name ends up in the symbol's function cell; its value cell stays empty, which is why
    // evaluating the bare symbol two is an error.
    Expr::Context& cx = lisp.Context();
    cx.DefineFunction(name, cx.ToFunction(cx.ReadFromString(std::u16string_view(lambda))), 1);
}

class EvalTest : public ::testing::TestWithParam<EvalCase> {};

// Each case gets a fresh interpreter with the same four functions, so no script depends on what
// another one defined.
TEST_P(EvalTest, Evaluates)
{
    Interpreter lisp;
    Define(lisp, u"TWO", u"(lambda (a b) (quote two))");
    // R collects the arguments after the first: (rest 1 2 3) gives (2 3), and (rest 1) gives NIL.
    Define(lisp, u"REST", u"(lambda (a &rest r) r)");
    // A lambda list without a symbol after &REST can still be defined. The error is raised when
    // the function is called.
    Define(lisp, u"BAD-REST", u"(lambda (a &rest) a)");
    // A NIL after the rest symbol is tolerated and does not count as a parameter.
    Define(lisp, u"IGNORED-REST", u"(lambda (a &rest r nil) r)");
    lisp.Context().SetVariable(u"ONLY-VALUE", Expr::NewInteger(1));
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// Missing arguments to QUOTE and FUNCTION count as NIL, which is why (function) complains about
// NIL. In (eval ''(1 2)) the call evaluates its argument once to (quote (1 2)), and EVAL evaluates
// that again to (1 2). In the last case the parameter Y of SYMBOL-VALUE is bound to the symbol Y
// while the built-in runs, so the lookup finds Y itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvalTest,
    ::testing::Values(
        // Self-evaluating kinds and variables.
        EvalCase{"5", "5"}, EvalCase{"\"s\"", "\"s\""}, EvalCase{"#\\c", "#\\c"}, EvalCase{"##1.5", "##1.5000"},
        EvalCase{"nil", "NIL"}, EvalCase{"t", "T"}, EvalCase{"unknown-variable", "error: UNKNOWN-VARIABLE is unbound."},
        EvalCase{"two", "error: TWO is unbound."},
        EvalCase{"(only-value)", "error: ONLY-VALUE is not bound to a function."},
        EvalCase{"&rest", "error: &REST is unbound."}, EvalCase{"lambda", "error: LAMBDA is unbound."},
        // QUOTE and FUNCTION.
        EvalCase{"(quote)", "NIL"}, EvalCase{"(quote a)", "A"},
        EvalCase{"(quote a b)", "error: QUOTE expects exactly one argument."},
        EvalCase{"(function a b)", "error: FUNCTION expects exactly one argument."},
        EvalCase{"(function)", "error: NIL is not bound to a function."},
        EvalCase{"(funcall (function symbolp) 'z)", "T"},
        // Lambda expressions.
        EvalCase{"((lambda (x) x) 2)", "2"}, EvalCase{"((lambda))", "NIL"}, EvalCase{"((lambda (x)) 1)", "NIL"},
        EvalCase{"((lambda (1) 1) 2)", "error: Can't coerce (LAMBDA (1) 1) to function."},
        EvalCase{"((lambda x x) 2)", "error: Can't coerce (LAMBDA X X) to function."},
        EvalCase{"((lambda . 5) 2)", "error: Can't coerce (LAMBDA . 5) to function."},
        EvalCase{"((foo (x) x) 2)", "error: Can't coerce (FOO (X) X) to function."},
        EvalCase{"(\"f\" 2)", "error: Can't coerce \"f\" to function."}, EvalCase{"(funcall (lambda (x) x) 3)", "3"},
        // Calls and lambda lists.
        EvalCase{"(two 1)", "error: Argument list mismatch in calling function TWO."},
        EvalCase{"(two 1 2 3)", "error: Argument list mismatch in calling function TWO."}, EvalCase{"(two 1 2)", "TWO"},
        EvalCase{"((lambda (a b) a) 1)", "error: Argument list mismatch in calling function <anonymous function>."},
        EvalCase{"(rest 1)", "NIL"}, EvalCase{"(rest 1 2 3)", "(2 3)"},
        EvalCase{"(rest)", "error: Argument list mismatch in calling function REST."},
        EvalCase{"(ignored-rest 1 2)", "(2)"},
        EvalCase{
            "(bad-rest 1)",
            "error: When calling function BAD-REST: &rest must be followed by exactly one symbol in list (A &REST)."},
        EvalCase{"(symbol-value 'a)", "NIL"},
        // EVAL, APPLY and FUNCALL.
        EvalCase{"(eval '(quote x))", "X"}, EvalCase{"(eval 'e)", "E"}, EvalCase{"(eval ''(1 2))", "(1 2)"},
        EvalCase{"(funcall 'symbolp 'q)", "T"}, EvalCase{"(apply 'rest '(1 2 3))", "(2 3)"},
        EvalCase{"(apply 'rest nil)", "error: Argument list mismatch in calling function REST."},
        EvalCase{"(apply 'rest 5)", "error: APPLY expects a list as second argument for function REST."},
        EvalCase{"(apply (lambda (x) x) 5)",
                 "error: APPLY expects a list as second argument for function <anonymous function>."},
        EvalCase{"(apply 'no-function '(1))", "error: NO-FUNCTION is not bound to a function."},
        EvalCase{"(funcall 'quote 1)", "error: Special operator QUOTE can't be applied as a function."},
        EvalCase{"(eval 1 2)", "error: Argument list mismatch in calling function EVAL."},
        // Built-ins see their own parameters as variables.
        EvalCase{"(symbol-value 'y)", "Y"}));

TEST(EvalTest, SymbolsAndStreamsEvaluateAsExpected)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    EXPECT_EQ(cx.eval(cx.Intern(u"STDIN")), cx.InputStream());
    EXPECT_EQ(cx.eval(cx.Intern(u"STDOUT")), cx.OutputStream());
    EXPECT_EQ(cx.eval(cx.Intern(u"STDERR")), cx.ErrorStream());
    // FUNCALL's own parameter F is in force while the function that it calls runs.
    Define(lisp, u"SHOW-F", u"(lambda () (symbol-value 'f))");
    // SHOW-F has no parameter F, so the dynamic lookup reaches the binding made by its caller
    // FUNCALL, whose F holds the symbol SHOW-F.
    EXPECT_EQ(lisp.Run("(funcall 'show-f)"), "SHOW-F");
}

TEST(EvalTest, EveryEvaluationOfALambdaMakesANewFunction)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    // The form is read once and evaluated twice, so a difference between the results comes from
    // evaluation and not from reading.
    Expr::Object* form = cx.ReadFromString(std::u16string_view(u"(lambda (x) x)"));
    Expr::Object* first = cx.eval(form);
    Expr::Object* second = cx.eval(form);
    ASSERT_TRUE(Expr::Is(first, Expr::kFunctionType));
    EXPECT_NE(first, second);
    EXPECT_EQ(static_cast<Expr::Function*>(first)->name, nullptr);
    // The name field of such a function stays null; FunctionName supplies a placeholder symbol for
    // messages.
    EXPECT_EQ(cx.FunctionName(static_cast<Expr::Function*>(first))->name, u"<anonymous function>");
}

// The new function has neither field filled in. It accepts an empty argument list, but a list
// holding a single NIL is still one argument and is a mismatch.
TEST(EvalTest, AFunctionWithoutLambdaListOrBodyYieldsNil)
{
    Interpreter lisp;
    EXPECT_EQ(lisp.Context().ApplyFunction(Expr::NewFunction(), Expr::NIL), Expr::NIL);
    EXPECT_THROW(lisp.Context().ApplyFunction(Expr::NewFunction(), Expr::NewCons(Expr::NIL, Expr::NIL)),
                 Expr::EvalError);
}

TEST(EvalTest, VectorsAndUnknownKindsDoNotEvaluate)
{
    Interpreter lisp;
    Expr::Vector* vector = Expr::New<Expr::Vector>();
    vector->type = Expr::kVectorType;
    try {
        lisp.Context().eval(vector);
        ADD_FAILURE();
    } catch (const Expr::EvalError& e) {
        // The type number of a vector, 24, appears in the message. Vectors do not evaluate to
        // themselves as numbers and strings do.
        EXPECT_EQ(e.Message(), u"Eval: Invalid type 24");
    }
    Expr::Object* odd = Expr::New<Expr::Object>();
    // The message for 39 names 38, because the evaluator leaves out the low bit when it determines
    // the kind.
    odd->type = 39;
    try {
        lisp.Context().eval(odd);
        ADD_FAILURE();
    } catch (const Expr::EvalError& e) {
        EXPECT_EQ(e.Message(), u"Eval: Invalid type 38");
    }
    // A null pointer is reported as an evaluation error and not followed.
    EXPECT_THROW(lisp.Context().eval(nullptr), Expr::EvalError);
}

// The order is the reverse of that for variables, where the newest binding wins. OUTER was pushed
// first and is therefore found, although INNER lies above it.
TEST(EvalTest, FunctionBindingsAreSearchedOldestFirstAndBeforeTheGlobalFunction)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Symbol* g = cx.Intern(u"G");
    Define(lisp, u"G", u"(lambda () 'global)");
    cx.PushFunctionBinding(g, cx.ToFunction(cx.ReadFromString(std::u16string_view(u"(lambda () 'outer)"))));
    cx.PushFunctionBinding(g, cx.ToFunction(cx.ReadFromString(std::u16string_view(u"(lambda () 'inner)"))));
    EXPECT_EQ(lisp.Run("(g)"), "OUTER");
    // SYMBOL-FUNCTION and host calls by symbol take the global function.
    EXPECT_EQ(cx.SymbolValue(g), nullptr);
    EXPECT_EQ(lisp.Run("(funcall (symbol-function 'g))"), "GLOBAL");
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(cx.CallSymbol(g, {}))->text), "GLOBAL");
    // With both bindings gone, the call falls through to the function cell.
    cx.PopFunctionBindings(2);
    EXPECT_EQ(lisp.Run("(g)"), "GLOBAL");
}

TEST(EvalTest, AnErrorThreeCallsDeepCarriesTheCallTraceInnermostFirst)
{
    Interpreter lisp;
    Define(lisp, u"F1", u"(lambda (a) (f2 (quote two)))");
    Define(lisp, u"F2", u"(lambda (b) (f3 b 3))");
    Define(lisp, u"F3", u"(lambda (c d) undefined-variable)");
    Expr::Context& cx = lisp.Context();
    // Evaluation runs F1 with A = 1, then F2 with B = TWO, then F3 with C = TWO and D = 3, where
    // the unbound variable raises the error.
    Expr::Object* form = cx.ReadFromString(std::u16string_view(u"(f1 1)"));
    try {
        cx.eval(form);
        FAIL() << "no error";
    } catch (const Expr::EvalError&) {
        // This clause stands first because EvalError derives from Exn; after the base class it
        // could never be reached. An error that passes through a call is expected to arrive as a
        // plain Exn.
        FAIL() << "the error left a call, so only its root kind remains";
    } catch (const Expr::Exn& e) {
        EXPECT_EQ(e.Message(), u"UNDEFINED-VARIABLE is unbound.");
        ASSERT_TRUE(e.HasSnapshot());
        const Expr::Snapshot& s = *e.GetSnapshot();
        EXPECT_EQ(s.context, &cx);
        ASSERT_EQ(s.callTrace.size(), 3u);
        EXPECT_EQ(s.callTrace[0].function, cx.FindFunction(u"F3"));
        // The trace keeps argument values and not the forms of the call, so B shows up as TWO.
        EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(s.callTrace[0].arguments)->text), "(TWO 3)");
        EXPECT_EQ(s.callTrace[1].function, cx.FindFunction(u"F2"));
        EXPECT_EQ(s.callTrace[2].function, cx.FindFunction(u"F1"));
        // The innermost call's parameters are gone, the outer ones remain, newest first.
        ASSERT_EQ(s.variableBindings.size(), 2u);
        // C and D were removed before the snapshot was taken, which leaves B from F2 and then A
        // from F1.
        EXPECT_EQ(s.variableBindings[0].symbol, cx.Intern(u"B"));
        EXPECT_EQ(s.variableBindings[1].symbol, cx.Intern(u"A"));
    }
    // The snapshot is a record of its own: it still lists the frames while the context's stacks
    // are already unwound.
    EXPECT_TRUE(cx.CallTrace().empty());
    EXPECT_TRUE(cx.VariableBindings().empty());
}

// The trace has two frames, SYMBOL-VALUE above OUTER, so a built-in appears in it just like a
// function written in Lisp.
TEST(EvalTest, AFailingBuiltinAddsAFrameOfItsOwn)
{
    Interpreter lisp;
    Define(lisp, u"OUTER", u"(lambda () (symbol-value 5))");
    try {
        lisp.Context().eval(lisp.Context().ReadFromString(std::u16string_view(u"(outer)")));
        FAIL();
    } catch (const Expr::Exn& e) {
        ASSERT_TRUE(e.HasSnapshot());
        ASSERT_EQ(e.GetSnapshot()->callTrace.size(), 2u);
        EXPECT_EQ(e.GetSnapshot()->callTrace[0].function, lisp.Context().FindFunction(u"SYMBOL-VALUE"));
    }
}

// The arguments are counted before NEEDS-TWO gets a frame, so the message names it but the trace
// does not. The single frame is that of CALLER, whose own X is already unbound when the snapshot
// is taken.
TEST(EvalTest, AMismatchTakesTheSnapshotInTheEnclosingCall)
{
    Interpreter lisp;
    Define(lisp, u"NEEDS-TWO", u"(lambda (a b) a)");
    Define(lisp, u"CALLER", u"(lambda (x) (needs-two x))");
    try {
        lisp.Context().eval(lisp.Context().ReadFromString(std::u16string_view(u"(caller 1)")));
        FAIL();
    } catch (const Expr::Exn& e) {
        EXPECT_EQ(e.Message(), u"Argument list mismatch in calling function NEEDS-TWO.");
        ASSERT_TRUE(e.HasSnapshot());
        ASSERT_EQ(e.GetSnapshot()->callTrace.size(), 1u);
        EXPECT_EQ(e.GetSnapshot()->callTrace[0].function, lisp.Context().FindFunction(u"CALLER"));
        EXPECT_TRUE(e.GetSnapshot()->variableBindings.empty());
    }
}

// No call is in progress when the symbol is evaluated, so nothing attaches a snapshot or reduces
// the error to its root kind.
TEST(EvalTest, ATopLevelErrorKeepsItsKindAndHasNoSnapshot)
{
    Interpreter lisp;
    try {
        lisp.Context().eval(lisp.Context().Intern(u"NOWHERE"));
        FAIL();
    } catch (const Expr::EvalError& e) {
        EXPECT_FALSE(e.HasSnapshot());
    }
}

TEST(EvalTest, AfterAnErrorTheVariablesHaveTheirPreviousValues)
{
    Interpreter lisp;
    Define(lisp, u"SHADOW", u"(lambda (x) (no-such-function))");
    lisp.Context().SetVariable(u"X", Expr::NewInteger(10));
    // SHADOW binds X to 1 and then fails. The binding must be removed on the way out, or the next
    // line would see 1 instead of the global 10.
    EXPECT_EQ(lisp.Run("(shadow 1)"), "error: NO-SUCH-FUNCTION is not bound to a function.");
    EXPECT_EQ(lisp.Run("x"), "10");
    Define(lisp, u"SEE", u"(lambda (x) (symbol-value 'x))");
    EXPECT_EQ(lisp.Run("(see 2)"), "2");
    EXPECT_EQ(lisp.Run("x"), "10");
}

TEST(EvalTest, HostEntryPointsCallAndBind)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Define(lisp, u"PAIR", u"(lambda (a b) (funcall 'rest-of a b))");
    Define(lisp, u"REST-OF", u"(lambda (&rest r) r)");
    // PAIR passes its two arguments on through FUNCALL, so the values given by the host travel
    // through two calls before they come back as a list.
    EXPECT_EQ(
        Expr::ToUtf8(
            Expr::WriteToString(cx.CallSymbol(cx.Intern(u"PAIR"), {Expr::NewInteger(1), Expr::NewInteger(2)}))->text),
        "(1 2)");
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(cx.ApplySymbol(cx.Intern(u"REST-OF"), Expr::NIL))->text), "NIL");
    try {
        cx.CallSymbol(cx.Intern(u"MISSING"), {});
        FAIL();
    } catch (const Expr::EvalError& e) {
        // A host call words this error differently from a call in a script, which says that the
        // symbol is not bound to a function.
        EXPECT_EQ(e.Message(), u"APPLY: symbol MISSING not bound to a function.");
    }

    Expr::Symbol* value = cx.Intern(u"VALUE");
    Expr::Object* form = cx.ReadFromString(std::u16string_view(u"(rest-of value value)"));
    // The bindings are pushed in the order given. VALUE occurs twice, so the later one hides the
    // earlier, and both arguments evaluate to 2.
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(
                               cx.EvalWithBindings(form, {{value, Expr::NewInteger(1)}, {value, Expr::NewInteger(2)}}))
                               ->text),
              "(2 2)");
    EXPECT_TRUE(cx.VariableBindings().empty());
    Expr::Object* failing = cx.ReadFromString(std::u16string_view(u"(no-such-function)"));
    // The bindings must also be removed when the form fails, which the empty stack below confirms.
    EXPECT_THROW(cx.EvalWithBindings(failing, {{value, Expr::NIL}}), Expr::EvalError);
    EXPECT_TRUE(cx.VariableBindings().empty());
}

// Runs the work on a thread with a stack of 1 MiB, so that exhausting it is quick.
void OnSmallStack(void (*work)())
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // The size has to be set before the thread is created, because the attributes are read at that
    // moment.
    pthread_attr_setstacksize(&attributes, 1024 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void* w) -> void* {
                      // The work travels through the thread's void pointer argument and is cast
                      // back here. This limits it to a plain function or a lambda without
                      // captures.
                      reinterpret_cast<void (*)()>(w)();
                      return nullptr;
                  },
                  reinterpret_cast<void*>(work)),
              0);
    // Waits for the work to finish, so its expectations have been checked before the test returns.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(EvalTest, RunawayRecursionFailsInsteadOfExhaustingTheStack)
{
    OnSmallStack([] {
        // The interpreter is created on the small thread itself, so construction and evaluation
        // both use that stack.
        Interpreter lisp;
        Define(lisp, u"LOOP-FOREVER", u"(lambda (n) (loop-forever n))");
        // The recursion has no end condition. It must stop with an ordinary interpreter error
        // while there is still enough stack left to unwind and report it.
        EXPECT_EQ(lisp.Run("(loop-forever 1)"), "error: Stack overflow: nesting or recursion is too deep.");
        // Even after that many nested calls, each frame and each binding of N has to be gone.
        EXPECT_TRUE(lisp.Context().CallTrace().empty());
        EXPECT_TRUE(lisp.Context().VariableBindings().empty());
    });
}

} // namespace
