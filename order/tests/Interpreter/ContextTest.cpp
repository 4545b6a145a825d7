/*
 * Checks the context's symbol table and its binding stacks through the host interface, partly by
 * running short scripts against the same state. Interning creates a symbol with empty cells,
 * global definitions fill those cells, and bindings pushed on a stack hide the global value until
 * they are popped. NIL and T are shared by the contexts of the process, so a test that alters one
 * of them must put it back.
 */
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <wx/string.h>

using TestSupport::Interpreter;

namespace {

TEST(ContextTest, InterningYieldsOneSymbolPerExactName)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Symbol* a = cx.Intern(u"Price");
    EXPECT_EQ(cx.Intern(u"Price"), a);
    // Host names are taken as they are, without folding case, so Price and PRICE are two symbols.
    EXPECT_NE(cx.Intern(u"PRICE"), a);
    EXPECT_EQ(cx.Lookup(u"Price"), a);
    // Null in a cell means unbound, which differs from holding NIL.
    EXPECT_EQ(a->value, nullptr);
    EXPECT_EQ(a->function, nullptr);
    EXPECT_EQ(a->redefinable, 1);
    EXPECT_EQ(cx.Intern(wxString("Price")), a);
}

// A failed lookup must leave no trace. The Lookup after each search would find the symbol if the
// search had created it.
TEST(ContextTest, FindValueDoesNotIntern)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    EXPECT_EQ(cx.FindValue(u"NEVER-NAMED"), nullptr);
    EXPECT_EQ(cx.Lookup(u"NEVER-NAMED"), nullptr);
    EXPECT_EQ(cx.FindFunction(u"NEVER-NAMED-EITHER"), nullptr);
    EXPECT_EQ(cx.Lookup(u"NEVER-NAMED-EITHER"), nullptr);
}

TEST(ContextTest, TheSymbolTableIsOrderedByCodeUnits)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    cx.Intern(u"AB");
    cx.Intern(u"A");
    cx.Intern(u"\u00C4");
    cx.Intern(u"B");
    std::vector<std::u16string> names;
    for (const auto& [name, symbol] : cx.Symbols()) {
        // The table also holds the symbols of the interpreter itself, so the loop picks out the
        // four names under test.
        if (name == u"A" || name == u"AB" || name == u"B" || name == u"\u00C4")
            names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::u16string>{u"A", u"AB", u"B", u"\u00C4"}));
}

TEST(ContextTest, ADynamicBindingHidesTheGlobalValueWhileItLasts)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Symbol* x = cx.Intern(u"X");
    cx.SetVariable(u"X", Expr::NewInteger(1));
    cx.PushBinding(x, Expr::NewInteger(2));
    // X now has three values: 1 in its global cell, then 2 and 3 on the stack. Evaluation sees 3,
    // and each pop uncovers the next older one, 2 and then 1.
    cx.PushBinding(x, Expr::NewInteger(3));
    EXPECT_EQ(lisp.Run("(symbol-value 'x)"), "3");
    // GlobalValueOf passes over the stack and reads 1, while FindBinding returns the newest entry,
    // 3.
    EXPECT_EQ(static_cast<Expr::Integer*>(cx.GlobalValueOf(x))->value, 1);
    EXPECT_EQ(static_cast<Expr::Integer*>(cx.FindBinding(x)->value)->value, 3);
    const Expr::Binding popped = cx.PopBinding();
    EXPECT_EQ(popped.symbol, x);
    EXPECT_EQ(lisp.Run("x"), "2");
    cx.PopBindings(1);
    EXPECT_EQ(lisp.Run("x"), "1");
    EXPECT_EQ(cx.FindBinding(x), nullptr);
    // A null symbol is accepted by both lookups and yields null instead of an error.
    EXPECT_EQ(cx.FindBinding(nullptr), nullptr);
    EXPECT_EQ(cx.SymbolValue(nullptr), nullptr);
}

TEST(ContextTest, PoppingAnEmptyStackIsAStackError)
{
    Interpreter lisp;
    EXPECT_THROW(lisp.Context().PopBinding(), Expr::Context::StackError);
    EXPECT_THROW(lisp.Context().PopFunctionBinding(), Expr::Context::StackError);
    // Popping zero entries is allowed on an empty stack; popping one is not.
    lisp.Context().PopBindings(0);
    EXPECT_TRUE(lisp.Context().VariableBindings().empty());
}

TEST(ContextTest, ConstantsRefuseDefinitionButNotSetVariable)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    try {
        cx.DefineVariable(u"NIL", Expr::NewInteger(1), 1);
        FAIL();
    } catch (const Expr::EvalError& e) {
        EXPECT_EQ(e.Message(), u"Can't redefine constant NIL.");
    }
    try {
        cx.AssignVariable(u"T", Expr::NIL);
        FAIL();
    } catch (const Expr::EvalError& e) {
        EXPECT_EQ(e.Message(), u"Can't redefine constant T.");
    }
    // The last argument is the redefinable flag, here 0. It belongs to the symbol and not to one
    // cell, so RATE afterwards refuses a function definition as well as an assignment.
    cx.DefineVariable(u"RATE", Expr::NewInteger(19), 0);
    EXPECT_THROW(cx.AssignVariable(u"RATE", Expr::NIL), Expr::EvalError);
    try {
        cx.DefineFunction(u"RATE", Expr::NewFunction(), 1);
        FAIL();
    } catch (const Expr::EvalError& e) {
        EXPECT_EQ(e.Message(), u"Function RATE can't be redefined.");
    }
    // SetVariable stores without the check.
    Expr::Object* old = Expr::NIL->value;
    cx.SetVariable(u"NIL", Expr::NewInteger(5));
    EXPECT_TRUE(Expr::Is(Expr::NIL->value, Expr::kIntegerType));
    // NIL outlives this context, so without this line later tests in the same process would
    // evaluate NIL to 5.
    Expr::NIL->value = old;
}

// The new function takes over the name of a built-in. With an empty lambda list and body it
// accepts a call without arguments and returns NIL.
TEST(ContextTest, DefiningAFunctionNamesItAndReplacesTheOldOne)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    Expr::Function* f = Expr::NewFunction();
    f->lambdaList = Expr::NIL;
    f->body = Expr::NIL;
    EXPECT_EQ(cx.DefineFunction(u"SYMBOL-VALUE", f, 1), f);
    EXPECT_EQ(f->name, cx.Intern(u"SYMBOL-VALUE"));
    EXPECT_EQ(lisp.Run("(symbol-value)"), "NIL");
    Expr::Symbol* assigned = cx.AssignVariable(u"FRESH", Expr::NewInteger(1));
    EXPECT_EQ(assigned->redefinable, 1);
}

TEST(ContextTest, SymbolBuiltins)
{
    Interpreter lisp;
    lisp.Context().SetVariable(u"GLOBAL", Expr::NewInteger(4));
    EXPECT_EQ(lisp.Run("(symbol-value 'global)"), "4");
    // SYMBOL-VALUE answers NIL for an unbound symbol, whereas evaluating such a symbol directly is
    // an error.
    EXPECT_EQ(lisp.Run("(symbol-value 'undefined-name)"), "NIL");
    EXPECT_EQ(lisp.Run("(symbol-function 'undefined-name)"), "NIL");
    EXPECT_EQ(lisp.Run("(symbol-value 5)"), "error: SYMBOL-VALUE expects a symbol as argument.");
    EXPECT_EQ(lisp.Run("(symbol-function \"eval\")"), "error: SYMBOL-FUNCTION expects a symbol as argument.");
    EXPECT_EQ(lisp.Run("(symbol-function 'eval)"), "#<Context (C++)-function>");
    // Compares the objects themselves, because other built-ins print the same text as EVAL.
    EXPECT_EQ(lisp.Context().eval(lisp.Context().ReadFromString(std::u16string_view(u"(symbol-function 'eval)"))),
              lisp.Context().FindFunction(u"EVAL"));
    EXPECT_EQ(lisp.Run("(symbolp nil)"), "T");
    EXPECT_EQ(lisp.Run("(symbolp t)"), "T");
    EXPECT_EQ(lisp.Run("(symbolp 'x)"), "T");
    EXPECT_EQ(lisp.Run("(symbolp 5)"), "NIL");
    EXPECT_EQ(lisp.Run("(symbolp \"x\")"), "NIL");
}

TEST(ContextTest, ASecondContextUsesTheSameNilAndT)
{
    Interpreter first;
    // The pointers are noted before the second interpreter exists, so the comparison would show if
    // its constructor had replaced them.
    Expr::Symbol* nil = Expr::NIL;
    Expr::Symbol* t = Expr::T;
    Interpreter second;
    EXPECT_EQ(Expr::NIL, nil);
    EXPECT_EQ(Expr::T, t);
    EXPECT_EQ(second.Context().Intern(u"NIL"), nil);
    EXPECT_EQ(second.Context().ReadFromString(std::u16string_view(u"t")), t);
    EXPECT_EQ(second.Run("(symbolp nil)"), "T");
}

TEST(ContextTest, TheConstructorDefinesTheSpecialSymbols)
{
    Interpreter lisp;
    Expr::Context& cx = lisp.Context();
    EXPECT_EQ(cx.DotSymbol(), cx.Intern(u"."));
    EXPECT_EQ(cx.RestSymbol(), cx.Intern(u"&REST"));
    EXPECT_EQ(cx.LambdaSymbol(), cx.Intern(u"LAMBDA"));
    // &REST has a symbol but no value, so it is unbound when evaluated. NIL and T have themselves
    // as values.
    EXPECT_EQ(cx.RestSymbol()->value, nullptr);
    EXPECT_EQ(Expr::NIL->value, Expr::NIL);
    EXPECT_EQ(Expr::T->value, Expr::T);
    EXPECT_EQ(Expr::NIL->redefinable, 0);
    // NIL acts as its own head and tail, so walking past the end of a list keeps yielding NIL.
    EXPECT_EQ(Expr::Cdr(Expr::NIL), Expr::NIL);
    EXPECT_EQ(Expr::Car(Expr::NIL), Expr::NIL);
    Expr::Object* list = cx.ReadFromString(std::u16string_view(u"(1 2)"));
    EXPECT_EQ(Expr::Cdr(Expr::Cdr(list)), Expr::NIL);
    // The tail field of the last cell holds the NIL symbol itself and not a null pointer.
    EXPECT_EQ(static_cast<Expr::Cons*>(Expr::Cdr(list))->cdr, Expr::NIL);
}

} // namespace
