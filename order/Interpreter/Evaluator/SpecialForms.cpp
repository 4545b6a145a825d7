// The definition forms DEFUN, DEFVAR and DEFCONST, the conditionals IF, COND
// and CASE, the loop WHILE, the sequencing built-ins PROG1, PROG2 and PROGN,
// the dynamic binding forms LET, LET* and FLET, BOUNDP, FBOUNDP and BREAK.
#include "Interpreter/Evaluator/SpecialForms.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Equality.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/List.h"

#include <csignal>
#include <vector>

namespace Expr {
namespace {

// Whether the object is NIL or a list that ends in NIL.
bool IsProperList(Object* o)
{
    while (IsCons(o))
        o = AsCons(o)->cdr;
    return o == NIL;
}

// Evaluates the forms in order; the last value, NIL for none.
Object* EvalForms(Context& context, Object* forms)
{
    // A dotted tail is ignored, not reported: the loop ends at the first object that is not a
    // cons.
    Object* value = NIL;
    for (; IsCons(forms); forms = AsCons(forms)->cdr)
        value = context.eval(AsCons(forms)->car);
    return value;
}

// --- Conditionals and loops ---------------------------------------------------

Object* If(Context& context, Object* arguments)
{
    // Checked before the condition is evaluated, so a malformed IF has no side effects.
    if (!IsCons(arguments) || !IsCons(AsCons(arguments)->cdr))
        throw EvalError(std::u16string(u"IF wants at least two arguments."));
    Cons* branches = AsCons(AsCons(arguments)->cdr);
    if (context.eval(AsCons(arguments)->car) != NIL)
        return context.eval(branches->car);
    // Without an else form the result is NIL. Forms after the else form are not evaluated: (IF NIL
    // 1 2 3) gives 2.
    if (IsCons(branches->cdr))
        return context.eval(AsCons(branches->cdr)->car);
    return NIL;
}

Object* Cond(Context& context, Object* arguments)
{
    // Clauses are examined one at a time, so a malformed clause is reported only if no earlier
    // clause was chosen. NIL clauses are skipped.
    for (; IsCons(arguments); arguments = AsCons(arguments)->cdr) {
        Object* clause = AsCons(arguments)->car;
        if (clause == NIL)
            continue;
        if (!IsCons(clause))
            throw EvalError(FormatToString(u"COND clause should be a list, not: %S", {clause}));
        Object* test = context.eval(AsCons(clause)->car);
        if (test == NIL)
            continue;
        Object* rest = AsCons(clause)->cdr;
        // A clause yields the form right after its test, or the test's own value if there is none:
        // (COND (NIL 1) (5)) gives 5.
        return IsCons(rest) ? context.eval(AsCons(rest)->car) : test;
    }
    return NIL;
}

// Whether a CASE clause with these keys matches the key value.
bool CaseMatches(Object* key, Object* keys)
{
    // The key is first compared with the whole key part, which lets a clause name a single key
    // without a list. For key 2 and the clause keys (1 2), this comparison and the one with T
    // fail, and Member finds the 2.
    if (eqv2(key, keys))
        return true;
    if (keys == T)
        return true;
    return IsCons(keys) && Member(key, keys) != NIL;
}

Object* Case(Context& context, Object* arguments)
{
    // The key form is evaluated once; the keys in the clauses are compared as written and never
    // evaluated.
    Object* key = context.eval(Car(arguments));
    for (Object* clauses = Cdr(arguments); IsCons(clauses); clauses = AsCons(clauses)->cdr) {
        Object* clause = AsCons(clauses)->car;
        // A NIL clause keeps these defaults, so it matches a key of NIL and returns NIL.
        Object* keys = NIL;
        Object* forms = NIL;
        if (clause != NIL) {
            if (!IsCons(clause))
                throw EvalError(std::u16string(u"Invalid CASE list."));
            keys = AsCons(clause)->car;
            forms = AsCons(clause)->cdr;
        }
        // The first match ends the search, so a clause with T hides the clauses after it.
        if (CaseMatches(key, keys))
            return EvalForms(context, forms);
    }
    return NIL;
}

Object* While(Context& context, Object* arguments)
{
    Object* test = Car(arguments);
    Object* body = Cdr(arguments);
    // Stays NIL when the test fails at once or the body is empty; otherwise the result is the last
    // body form's value from the final pass, not the value of the test.
    Object* value = NIL;
    while (context.eval(test) != NIL) {
        for (Object* forms = body; IsCons(forms); forms = AsCons(forms)->cdr)
            value = context.eval(AsCons(forms)->car);
    }
    return value;
}

// --- Sequencing ------------------------------------------------------------------

Object* Prog1(Context& context)
{
    Object* r = context.GetVar(u"R");
    if (!IsCons(r))
        throw EvalError(std::u16string(u"PROG1 expects at least one argument."));
    return AsCons(r)->car;
}

Object* Prog2(Context& context)
{
    Object* r = context.GetVar(u"R");
    if (!IsCons(r) || !IsCons(AsCons(r)->cdr))
        throw EvalError(FormatToString(u"PROG2 expects at least two arguments but got %S.", {r}));
    return AsCons(AsCons(r)->cdr)->car;
}

// All the values are in R by now; the walk finds the last one. (PROGN) returns NIL.
Object* Progn(Context& context)
{
    Object* value = NIL;
    for (Object* r = context.GetVar(u"R"); IsCons(r); r = AsCons(r)->cdr)
        value = AsCons(r)->car;
    return value;
}

// --- Dynamic binding ----------------------------------------------------------------

// LET and LET*: all init forms evaluated before the first binding is pushed
// (parallel), or each binding pushed as soon as its value is known
// (sequential). The pushed bindings are removed when the form ends, also
// when an error passes.
Object* BindAndEvaluate(Context& context, Object* arguments, bool sequential)
{
    // The message shows the whole argument list, body included, not just the faulty binding.
    const auto malformed = [&] {
        return EvalError(
            FormatToString(sequential ? u"Malformed LET*-bindings: %S" : u"Malformed LET-bindings: %S", {arguments}));
    };
    Object* bindings = Car(arguments);
    if (bindings != NIL && !IsCons(bindings))
        throw malformed();

    // Holds the LET bindings until all values are known; LET* leaves it empty. With no outer
    // binding of X, (LET* ((X 2) (Y X)) Y) gives 2, while in LET the X for Y is looked up before
    // either push and is unbound.
    std::vector<Binding> pending;
    // Counts actual pushes, since an init form can throw midway. If the third of three inits
    // fails, LET* has two bindings to remove and LET none.
    std::size_t pushed = 0;
    try {
        Object* rest = bindings;
        for (; IsCons(rest); rest = AsCons(rest)->cdr) {
            Object* binding = AsCons(rest)->car;
            Binding made;
            // A bare symbol X and the list (X) both bind X to NIL. In (X 1 2) just the 1 is
            // evaluated.
            if (Is(binding, kSymbolType)) {
                made = Binding{static_cast<Symbol*>(binding), NIL};
            } else if (IsCons(binding) && Is(AsCons(binding)->car, kSymbolType)) {
                Object* init = AsCons(binding)->cdr;
                made = Binding{static_cast<Symbol*>(AsCons(binding)->car),
                               IsCons(init) ? context.eval(AsCons(init)->car) : NIL};
            } else {
                throw malformed();
            }
            if (sequential) {
                context.PushBinding(made.symbol, made.value);
                ++pushed;
            } else {
                pending.push_back(made);
            }
        }
        // The binding list ended in something other than NIL. Thrown inside the try block, so that
        // bindings LET* has already pushed are removed.
        if (rest != NIL)
            throw malformed();
        for (const Binding& binding : pending) {
            context.PushBinding(binding.symbol, binding.value);
            ++pushed;
        }
        // The body must leave the binding stack as deep as it found it, because the pop below
        // removes the topmost entries by number.
        Object* value = EvalForms(context, Cdr(arguments));
        context.PopBindings(pushed);
        return value;
    } catch (...) {
        context.PopBindings(pushed);
        throw;
    }
}

Object* Let(Context& context, Object* arguments)
{
    return BindAndEvaluate(context, arguments, false);
}

Object* LetStar(Context& context, Object* arguments)
{
    return BindAndEvaluate(context, arguments, true);
}

// Binds functions on their own stack, separate from the variables. No form is evaluated while the
// bindings are made. As functions store no environment and operators are resolved at call time,
// the bound functions can call themselves and each other, whatever their order in the list.
Object* Flet(Context& context, Object* arguments)
{
    Object* bindings = Car(arguments);
    const auto malformed = [&] { return EvalError(FormatToString(u"Malformed FLET bindings: %S)", {bindings})); };
    if (bindings != NIL && !IsCons(bindings))
        throw malformed();

    std::size_t pushed = 0;
    try {
        Object* rest = bindings;
        for (; IsCons(rest); rest = AsCons(rest)->cdr) {
            Object* binding = AsCons(rest)->car;
            if (!IsCons(binding) || !Is(AsCons(binding)->car, kSymbolType))
                throw malformed();
            // For (FLET ((F (X) X)) (F 1)) the rest of the binding is ((X) X), which becomes
            // (LAMBDA (X) X); the body then returns 1.
            Function* function = context.ToFunction(NewCons(context.LambdaSymbol(), AsCons(binding)->cdr));
            context.PushFunctionBinding(static_cast<Symbol*>(AsCons(binding)->car), function);
            ++pushed;
        }
        if (rest != NIL)
            throw malformed();
        Object* value = EvalForms(context, Cdr(arguments));
        context.PopFunctionBindings(pushed);
        return value;
    } catch (...) {
        // Also reached when ToFunction rejects a later definition, so functions bound before it
        // don't stay in force.
        context.PopFunctionBindings(pushed);
        throw;
    }
}

// --- Definitions --------------------------------------------------------------------

Object* Defun(Context& context, Object* arguments)
{
    const auto invalid = [&] { return EvalError(FormatToString(u"Invalid DEFUN form, arguments: %S", {arguments})); };
    // Done first so that Car, Cdr and the checks below work on a list known to end in NIL.
    if (!IsProperList(arguments))
        throw invalid();
    Object* name = Car(arguments);
    Object* rest = Cdr(arguments);
    if (!Is(name, kSymbolType))
        throw invalid();
    // A name alone is accepted and defines a function without parameters that returns NIL. Here
    // the parameter list need only be a list; ToFunction checks that it holds symbols and raises
    // its own error.
    if (IsCons(rest)) {
        Object* lambdaList = AsCons(rest)->car;
        if (lambdaList != NIL && !IsCons(lambdaList))
            throw invalid();
    }
    Function* function = context.ToFunction(NewCons(context.LambdaSymbol(), rest));
    Symbol* symbol = static_cast<Symbol*>(name);
    // Passes the symbol's present flag along, so the definition asks for no change in whether the
    // symbol may be redefined.
    context.DefineFunction(symbol, function, symbol->redefinable);
    return symbol;
}

// DEFVAR and DEFCONST: the form is evaluated before the constant check.
Object* DefineGlobal(Context& context, Object* arguments, bool constant)
{
    const auto invalid = [&] { return EvalError(FormatToString(u"Invalid DEFVAR form, arguments: %S", {arguments})); };
    if (!IsProperList(arguments))
        throw invalid();
    Object* name = Car(arguments);
    Object* rest = Cdr(arguments);
    // At most one value form is allowed. Without one, as in (DEFVAR X), the value is NIL.
    if (!Is(name, kSymbolType) || (IsCons(rest) && AsCons(rest)->cdr != NIL))
        throw invalid();
    // Side effects of the form therefore happen even if the definition is then refused.
    Object* value = IsCons(rest) ? context.eval(AsCons(rest)->car) : NIL;
    Symbol* symbol = static_cast<Symbol*>(name);
    // DEFVAR makes no test for an existing value: it evaluates its form and assigns each time it
    // runs.
    if (constant)
        context.DefineVariable(symbol, value, 0);
    else
        context.AssignVariable(symbol, value);
    return symbol;
}

Object* Defvar(Context& context, Object* arguments)
{
    return DefineGlobal(context, arguments, false);
}

Object* Defconst(Context& context, Object* arguments)
{
    return DefineGlobal(context, arguments, true);
}

// --- Predicates and BREAK -----------------------------------------------------------

Object* Boundp(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!Is(s, kSymbolType))
        throw EvalError(FormatToString(u"BOUNDP expects a symbol as argument, not %S.", {s}));
    // SymbolValue gives null for an unbound symbol, so one whose value is NIL counts as bound.
    return Truth(context.SymbolValue(static_cast<Symbol*>(s)) != nullptr);
}

Object* Fboundp(Context& context)
{
    Object* s = context.GetVar(u"S");
    if (!Is(s, kSymbolType))
        throw EvalError(FormatToString(u"FBOUNDP expects a symbol as argument, not %S.", {s}));
    // Looks in the same two places as ToFunction, in the same order, so a name bound by FLET
    // counts even without a global function.
    for (const Binding& binding : context.FunctionBindings()) {
        if (binding.symbol == s)
            return T;
    }
    return Truth(context.FunctionOf(static_cast<Symbol*>(s)) != nullptr);
}

// Raises the interrupt signal for a debugger; without one, the signal's
// default action ends the process.
Object* Break(Context&)
{
    // If a debugger or handler lets execution go on, BREAK returns NIL and evaluation continues.
    std::raise(SIGINT);
    return NIL;
}

} // namespace

void RegisterSpecialForms(BuiltinTable& table)
{
    // Forms that must leave some arguments unevaluated, or read them as names and binding lists,
    // are entered as special operators. The PROG family, BREAK and the predicates want plain
    // values and are natives, so they can also be passed to APPLY and FUNCALL, which reject
    // special operators.
    table.AddSpecial(u"IF", If);
    table.AddSpecial(u"COND", Cond);
    table.AddSpecial(u"LET", Let);
    table.AddSpecial(u"LET*", LetStar);
    table.AddSpecial(u"FLET", Flet);
    table.AddNative(u"PROG1", u"(&rest r)", Prog1);
    table.AddNative(u"PROG2", u"(&rest r)", Prog2);
    table.AddNative(u"PROGN", u"(&rest r)", Progn);
    table.AddSpecial(u"DEFUN", Defun);
    table.AddSpecial(u"DEFVAR", Defvar);
    table.AddSpecial(u"DEFCONST", Defconst);
    table.AddSpecial(u"CASE", Case);
    table.AddSpecial(u"WHILE", While);
    table.AddNative(u"BREAK", u"()", Break);
    table.AddNative(u"BOUNDP", u"(s)", Boundp);
    table.AddNative(u"FBOUNDP", u"(s)", Fboundp);
}

} // namespace Expr
