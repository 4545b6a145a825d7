/*
 * Checks how a host program adds its own functions to the interpreter. A table collects native
 * functions, special forms and Lisp source, and the context takes them in while it is being
 * constructed, so mistakes in a registration surface there. The tests call the functions from
 * scripts and then look at the function objects and symbols behind them.
 */
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

using TestSupport::Interpreter;

namespace {

// A native function gets no argument list: the interpreter binds the parameters first and the
// function looks them up by name. The name is in upper case because the reader turns the (n) of
// the lambda list into N.
Expr::Object* Twice(Expr::Context& context)
{
    Expr::Object* n = context.GetVar(u"N");
    return Expr::NewInteger(context.tolong(n) * 2);
}

// A special form receives its argument list as written. Returning the first item unchanged lets
// the test see that nothing was evaluated.
Expr::Object* FirstUnevaluated(Expr::Context&, Expr::Object* arguments)
{
    return Expr::Car(arguments);
}

Expr::Object* Old(Expr::Context&)
{
    return Expr::NewString(u"old");
}

Expr::Object* New(Expr::Context&)
{
    return Expr::NewString(u"new");
}

TEST(BuiltinTableTest, HostBuiltinsAreRegisteredWithTheirLambdaLists)
{
    Expr::BuiltinTable host;
    host.AddNative(u"TWICE", u"(n)", Twice);
    host.AddNative(u"GATHER", u"(a &rest more)", [](Expr::Context& cx) { return cx.GetVar(u"MORE"); });
    host.AddSpecial(u"WITH-ARTICLE-BINDINGS", FirstUnevaluated, 0);
    // Registering a name twice is allowed and the later entry wins, which the differing results of
    // Old and New make visible.
    host.AddNative(u"REPLACED", u"()", Old);
    host.AddNative(u"REPLACED", u"()", New);
    host.AddSource(u"(symbol-value 'stdout)");
    Interpreter lisp(host);
    EXPECT_EQ(lisp.Run("(twice 21)"), "42");
    EXPECT_EQ(lisp.Run("(twice)"), "error: Argument list mismatch in calling function TWICE.");
    EXPECT_EQ(lisp.Run("(gather 1 2 3)"), "(2 3)");
    EXPECT_EQ(lisp.Run("(with-article-bindings (not evaluated))"), "(NOT EVALUATED)");
    EXPECT_EQ(lisp.Run("(replaced)"), "\"new\"");

    Expr::Context& cx = lisp.Context();
    Expr::Function* twice = cx.FindFunction(u"TWICE");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->name, cx.Intern(u"TWICE"));
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(twice->lambdaList)->text), "(N)");
    // A native function has no Lisp body, and a special form has no lambda list either, so code
    // that walks function objects must expect null in both places.
    EXPECT_EQ(twice->body, nullptr);
    EXPECT_EQ(cx.FindFunction(u"WITH-ARTICLE-BINDINGS")->lambdaList, nullptr);
    // Flag 0 makes the name a constant.
    EXPECT_EQ(cx.Intern(u"WITH-ARTICLE-BINDINGS")->redefinable, 0);
    try {
        cx.DefineFunction(u"WITH-ARTICLE-BINDINGS", Expr::NewFunction(), 1);
        FAIL();
    } catch (const Expr::EvalError& e) {
        EXPECT_EQ(e.Message(), u"Function WITH-ARTICLE-BINDINGS can't be redefined.");
    }
    // The constant flag belongs to the symbol, so it blocks a variable of that name as well as a
    // function.
    EXPECT_THROW(cx.DefineVariable(u"WITH-ARTICLE-BINDINGS", Expr::NIL, 1), Expr::EvalError);
}

// Two interpreters in one process: each carries the built-ins its host
// handed it and none of the other's; one made without a table has only the
// interpreter's own.
TEST(BuiltinTableTest, EachInterpreterCarriesTheBuiltinsOfItsHost)
{
    Expr::BuiltinTable first;
    first.AddNative(u"FIRST-ONLY", u"()", Old);
    Expr::BuiltinTable second;
    second.AddNative(u"SECOND-ONLY", u"()", New);
    Interpreter one(first);
    Interpreter two(second);
    EXPECT_EQ(one.Run("(first-only)"), "\"old\"");
    EXPECT_EQ(one.Run("(second-only)"), "error: SECOND-ONLY is not bound to a function.");
    EXPECT_EQ(two.Run("(second-only)"), "\"new\"");
    EXPECT_EQ(two.Run("(first-only)"), "error: FIRST-ONLY is not bound to a function.");

    // The strings and streams are declared before the context that uses them and are therefore
    // destroyed after it.
    std::u16string in, out, err;
    Expr::Stream input(in, Expr::Stream::kInput), output(out, Expr::Stream::kOutput), error(err, Expr::Stream::kOutput);
    Expr::Context bare(&input, &output, &error);
    EXPECT_EQ(bare.FindFunction(u"FIRST-ONLY"), nullptr);
    EXPECT_EQ(bare.FindFunction(u"SECOND-ONLY"), nullptr);
    EXPECT_NE(bare.FindFunction(u"FORMAT"), nullptr);
}

TEST(BuiltinTableTest, AFaultyRegistrationFailsTheConstruction)
{
    Expr::BuiltinTable host;
    // The lambda list lacks its closing parenthesis. AddNative accepts it, as the text is not read
    // until a context is constructed from the table.
    host.AddNative(u"BROKEN", u"(a", Old);
    std::u16string in, out, err;
    Expr::Stream input(in, Expr::Stream::kInput), output(out, Expr::Stream::kOutput), error(err, Expr::Stream::kOutput);
    EXPECT_THROW(Expr::Context(&input, &output, &error, host), Expr::EvalError);
}

TEST(BuiltinTableTest, TheInterpretersOwnBuiltinsAreAllThere)
{
    Interpreter lisp;
    for (const char16_t* name : {u"QUOTE", u"FUNCTION", u"LAMBDA", u"EVAL", u"APPLY", u"FUNCALL", u"READ", u"READS",
                                 u"PRINT", u"WRITE", u"FORMAT", u"SYMBOL-VALUE", u"SYMBOL-FUNCTION", u"SYMBOLP"}) {
        Expr::Function* f = lisp.Context().FindFunction(name);
        ASSERT_NE(f, nullptr) << Expr::ToUtf8(name);
        EXPECT_EQ(f->name->redefinable, 1);
    }
    // WRITE returns its argument besides printing it, so the same text is expected once as the
    // value and once in the output.
    EXPECT_EQ(lisp.Run("(funcall 'write \"w\" stdout)"), "\"w\"");
    EXPECT_EQ(lisp.TakeOutput(), "\"w\"");
}

} // namespace
