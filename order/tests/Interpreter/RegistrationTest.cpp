/*
 * Checks how built-in functions and special operators are registered in a context and which of
 * them a script may redefine. The table-driven cases add one operator through a host table, run a
 * script and compare its readable result or error. The other tests look into the function objects
 * themselves, to tell native functions, special operators and functions defined in the language
 * apart by their fields, and check the type symbols that TYPE-OF interns.
 */
#include "Support/Interpreter.h"

#include "Interpreter/Core/Heap.h"

#include <gtest/gtest.h>

using TestSupport::Interpreter;

namespace {

struct RegistrationCase {
    const char* script;
    const char* result; // readable form of the last value, or "error: ..."
};

class RegistrationTest : public ::testing::TestWithParam<RegistrationCase> {};

// Stands for the article catalogue's operator: gives back its unevaluated arguments.
Expr::Object* Unevaluated(Expr::Context&, Expr::Object* arguments)
{
    // Handing the list back as it came makes it visible that nothing was evaluated: (a b) and c
    // are unbound in the script, yet they appear as ((A B) C).
    return arguments;
}

TEST_P(RegistrationTest, Evaluates)
{
    Expr::BuiltinTable host;
    // The operator is entered before the interpreter is created from the table. The last argument,
    // 0, goes with the "can't be redefined" results below.
    host.AddSpecial(u"WITH-ARTICLE-BINDINGS", Unevaluated, 0);
    Interpreter lisp(host);
    EXPECT_EQ(lisp.Run(GetParam().script), GetParam().result) << GetParam().script;
}

// An ordinary built-in such as CAR may be replaced with DEFUN, but not after DEFCONST has made its
// symbol constant. The value and the function of a symbol are separate: after (defconst car 1) the
// call (car '(2)) still reaches the function and gives 2. The operator from the host table behaves
// like a constant from the start, so DEFUN, DEFVAR and DEFCONST all refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistrationTest,
    ::testing::Values(
        RegistrationCase{"(nullp nil)", "T"}, RegistrationCase{"(nullp ())", "T"}, RegistrationCase{"(nullp 0)", "NIL"},
        RegistrationCase{"(consp '(1))", "T"}, RegistrationCase{"(consp nil)", "NIL"},
        RegistrationCase{"(listp nil)", "T"}, RegistrationCase{"(listp '(1 2))", "T"},
        RegistrationCase{"(listp 5)", "NIL"}, RegistrationCase{"(type-of nil)", "SYMBOL"},
        RegistrationCase{"(type-of '(1))", "CONS"}, RegistrationCase{"(type-of ##1.0000)", "FIXPOINT"},
        RegistrationCase{"(eq (type-of 1) 'integer)", "T"}, RegistrationCase{"(type-of (function car))", "FUNCTION"},
        RegistrationCase{"(type-of stdout)", "STREAM"},
        RegistrationCase{"(with-article-bindings (a b) c)", "((A B) C)"},
        RegistrationCase{"(defun with-article-bindings () 1)",
                         "error: Function WITH-ARTICLE-BINDINGS can't be redefined."},
        RegistrationCase{"(defvar with-article-bindings 1)", "error: Can't redefine constant WITH-ARTICLE-BINDINGS."},
        RegistrationCase{"(defconst with-article-bindings 1)", "error: Can't redefine constant WITH-ARTICLE-BINDINGS."},
        RegistrationCase{"(defun car (o) 'mine) (car '(1))", "MINE"},
        RegistrationCase{"(defconst car 1) (defun car (o) 'mine)", "error: Function CAR can't be redefined."},
        RegistrationCase{"(defconst car 1) (car '(2))", "2"},
        RegistrationCase{"(car 1 2)", "error: Argument list mismatch in calling function CAR."},
        RegistrationCase{"(car)", "error: Argument list mismatch in calling function CAR."},
        RegistrationCase{"(eq stdout (symbol-value 'stdout))", "T"}));

TEST(RegistrationKindsTest, TheArticleCatalogueRegistersItsOperatorAsAConstantThroughTheHostTable)
{
    Expr::BuiltinTable host;
    host.AddSpecial(u"WITH-ARTICLE-BINDINGS", Unevaluated, 0);
    std::u16string in, out, err;
    Expr::Stream input(in, Expr::Stream::kInput), output(out, Expr::Stream::kOutput), error(err, Expr::Stream::kOutput);
    Expr::Context cx(&input, &output, &error, host);
    // The flag sits on the symbol, which is why it blocks a new value as well as a new function.
    EXPECT_EQ(cx.Intern(u"WITH-ARTICLE-BINDINGS")->redefinable, 0);
    Expr::Object* form = cx.ReadFromString(std::u16string_view(u"(defun with-article-bindings () 1)"));
    try {
        cx.eval(form);
        // Reached only if the definition went through without an error, which has to count as a
        // failure.
        FAIL();
    } catch (const Expr::EvalError& e) {
        EXPECT_EQ(e.Message(), u"Function WITH-ARTICLE-BINDINGS can't be redefined.");
    }
    // The refused definition must leave the old operator in place, so the function still points to
    // the same C++ code.
    EXPECT_EQ(cx.FindFunction(u"WITH-ARTICLE-BINDINGS")->special, &Unevaluated);
}

TEST(RegistrationKindsTest, NativeBuiltinsHaveLambdaListsAndSpecialOperatorsNone)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Function* round = cx.FindFunction(u"ROUND");
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(round->lambdaList)->text), "(N M)");
    // NIL is an empty parameter list: BREAK takes no arguments. A null pointer, as for LET below,
    // means that there is no parameter list to check against.
    EXPECT_EQ(cx.FindFunction(u"BREAK")->lambdaList, Expr::NIL);
    Expr::Function* let = cx.FindFunction(u"LET");
    ASSERT_NE(let, nullptr);
    EXPECT_EQ(let->lambdaList, nullptr);
    EXPECT_NE(let->special, nullptr);
    // The predicates are ordinary functions of the language.
    Expr::Function* listp = cx.FindFunction(u"LISTP");
    ASSERT_NE(listp, nullptr);
    // LISTP has a body and no native code, so it runs through the evaluator like a function from a
    // script.
    EXPECT_EQ(listp->native, nullptr);
    EXPECT_NE(listp->body, nullptr);
    EXPECT_EQ(listp->name, cx.Intern(u"LISTP"));
}

TEST(RegistrationKindsTest, TypeOfAnUnnamedKindInternsItsInvalidIdName)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Vector* vector = Expr::New<Expr::Vector>();
    vector->type = Expr::kVectorType;
    // The name must be unknown before the call, otherwise the check below would not prove that
    // TYPE-OF interned it.
    EXPECT_EQ(cx.Lookup(u"<Invalid id 24>"), nullptr);
    Expr::Object* type = cx.CallSymbol(cx.Intern(u"TYPE-OF"), {vector});
    // Lookup finds a symbol without creating one, so equal pointers show that TYPE-OF returned the
    // interned symbol and not a loose copy.
    EXPECT_EQ(type, cx.Lookup(u"<Invalid id 24>"));
    Expr::Object* eofType = cx.CallSymbol(cx.Intern(u"TYPE-OF"), {cx.EofObject()});
    EXPECT_EQ(eofType, cx.Lookup(u"<Invalid id 4>"));
}

} // namespace
