/*
 * Evaluates forms and applies functions. For a list, eval resolves the operator through
 * ToFunction, then either hands the unevaluated rest to a special operator or evaluates the
 * arguments into a new list for ApplyFunction, which binds the parameters and runs native code or
 * a body that leads back to eval. Scope is dynamic: parameters live on the context's binding
 * stack, visible to whatever runs during the call. Pops go by count, not by name, so each push
 * needs its matching pop on the normal path and on the error path.
 */
#include "Interpreter/Core/Context.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/StackGuard.h"
#include "Interpreter/Text/Text.h"

namespace Expr {
namespace {

// Bit n set for every self-evaluating type number n.
constexpr std::uint64_t kSelfEvaluatingMask = 0x1554555050ull;

// Whether the object is NIL or a proper list of symbols.
bool IsSymbolList(Object* list)
{
    // A dotted list such as (A . B) fails at B, which is not a cons. &REST passes as a symbol like
    // the others; its position is checked when the function is called.
    for (; list != NIL; list = static_cast<Cons*>(list)->cdr) {
        if (!Is(list, kConsType) || !Is(static_cast<Cons*>(list)->car, kSymbolType))
            return false;
    }
    return true;
}

} // namespace

Object* Context::eval(Object* form)
{
    if (form == nullptr)
        throw EvalError(std::u16string(u"eval: null expression"));
    const std::uint32_t type = TypeOf(form);
    // The range test must come first, since shifting a 64-bit value by 64 or more is undefined.
    // For type number 4, the mask shifted right by 4 ends in a 1 bit, so the object is returned as
    // its own value.
    if (type <= kLastTypeId && ((kSelfEvaluatingMask >> type) & 1u) != 0)
        return form;
    if (type == kConsType) {
        CheckStackDepth();
        Cons* call = static_cast<Cons*>(form);
        // The operator is resolved before any argument is evaluated, so an unknown function is
        // reported without side effects from the arguments.
        Function* f = ToFunction(call->car);
        // Special operators get the raw argument forms and decide themselves which to evaluate;
        // IF, for example, leaves one branch alone. They also get no entry in the call trace.
        if (f->special != nullptr) {
            if (f->keepsNothing == 0)
                KeepScratch();
            return f->special(*this, call->cdr);
        }
        ListBuilder arguments;
        for (Object* rest = call->cdr; Is(rest, kConsType); rest = static_cast<Cons*>(rest)->cdr)
            arguments.Add(eval(static_cast<Cons*>(rest)->car));
        return ApplyFunction(f, arguments.List());
    }
    if (type == kSymbolType) {
        // A null result means unbound; a symbol whose value is NIL returns NIL normally.
        if (Object* value = SymbolValue(static_cast<Symbol*>(form)))
            return value;
        throw EvalError(FormatToString(u"%s is unbound.", {form}));
    }
    throw EvalError(u"Eval: Invalid type " + DecimalText(type));
}

// Accepts a symbol, a function object or a list starting with LAMBDA. Function bindings are
// searched before the symbol's own function, so FLET can hide a global definition for as long as
// it runs.
Function* Context::ToFunction(Object* op)
{
    switch (TypeOf(op)) {
    case kSymbolType: {
        Symbol* symbol = static_cast<Symbol*>(op);
        // Among the function bindings the oldest one holding the symbol wins.
        for (const Binding& binding : functionBindings_) {
            if (binding.symbol == symbol)
                return static_cast<Function*>(binding.value);
        }
        if (Function* f = FunctionOf(symbol))
            return f;
        throw EvalError(FormatToString(u"%s is not bound to a function.", {op}));
    }
    case kFunctionType:
        return static_cast<Function*>(op);
    case kConsType: {
        Cons* expression = static_cast<Cons*>(op);
        Object* rest = expression->cdr;
        if (expression->car == lambda_ && (rest == NIL || Is(rest, kConsType))) {
            // The new function keeps the parameter list and body but no environment. Free
            // variables in the body are looked up at call time, among the bindings then in force.
            Function* f = NewFunction();
            if (rest == NIL) {
                f->lambdaList = NIL;
                f->body = NIL;
                return f;
            }
            Object* lambdaList = static_cast<Cons*>(rest)->car;
            if (IsSymbolList(lambdaList)) {
                f->lambdaList = lambdaList;
                f->body = static_cast<Cons*>(rest)->cdr;
                return f;
            }
        }
        // A LAMBDA list whose parameter list is not made of symbols, such as (LAMBDA (X 1) X),
        // ends up here too and gets the coercion error below.
        break;
    }
    default:
        break;
    }
    throw EvalError(FormatToString(u"Can't coerce %S to function.", {op}));
}

Symbol* Context::FunctionName(Function* function)
{
    if (function->name != nullptr)
        return function->name;
    // Interned on first need and kept, so all unnamed functions share one symbol.
    if (anonymous_ == nullptr)
        anonymous_ = Intern(u"<anonymous function>");
    return anonymous_;
}

Object* Context::EvalBody(Object* body)
{
    Object* result = NIL;
    for (; Is(body, kConsType); body = static_cast<Cons*>(body)->cdr)
        result = eval(static_cast<Cons*>(body)->car);
    return result;
}

Object* Context::ApplyFunction(Function* function, Object* arguments)
{
    // Checked here as well as in eval, because built-ins such as FUNCALL call this method directly
    // and recursion can run through them.
    CheckStackDepth();
    // A special operator has no lambda list: it works only on unevaluated forms.
    if (function->special != nullptr)
        throw EvalError(
            FormatToString(u"Special operator %S can't be applied as a function.", {FunctionName(function)}));

    callTrace_.push_back(CallFrame{function, arguments});
    // Counts the bindings made so far, so that each exit removes exactly those. For parameters (A
    // B) and arguments (1), A is bound, B finds nothing left, and one binding is popped.
    std::size_t pushed = 0;
    Object* parameters = function->lambdaList != nullptr ? function->lambdaList : NIL;
    Object* rest = arguments;
    bool mismatch = false;
    bool malformedRest = false;
    while (Is(parameters, kConsType)) {
        Object* parameter = static_cast<Cons*>(parameters)->car;
        if (parameter == rest_) {
            // &REST must be followed by exactly one symbol (other than NIL).
            Object* after = static_cast<Cons*>(parameters)->cdr;
            Object* name = Car(after);
            if (!Is(after, kConsType) || name == NIL || Car(Cdr(after)) != NIL) {
                malformedRest = true;
            } else {
                // The &REST symbol takes whatever is left, possibly NIL. For (F &REST R) and
                // arguments (G 1 2), F gets G and R gets (1 2); rest is then cleared so that the
                // leftover test below passes.
                PushBinding(static_cast<Symbol*>(name), rest);
                ++pushed;
                rest = NIL;
            }
            break;
        }
        if (!Is(rest, kConsType)) {
            mismatch = true;
            break;
        }
        PushBinding(static_cast<Symbol*>(parameter), static_cast<Cons*>(rest)->car);
        ++pushed;
        parameters = static_cast<Cons*>(parameters)->cdr;
        rest = static_cast<Cons*>(rest)->cdr;
    }
    // Arguments remain after the last parameter, as when (A) is called with (1 2).
    if (!mismatch && !malformedRest && rest != NIL)
        mismatch = true;
    // These errors are thrown outside the try block below, with this call already off the trace. A
    // snapshot taken by an enclosing call therefore ends at the caller.
    if (mismatch || malformedRest) {
        PopBindings(pushed);
        callTrace_.pop_back();
        if (malformedRest)
            throw EvalError(
                FormatToString(u"When calling function %S: &rest must be followed by exactly one symbol in list %s.",
                               {FunctionName(function), function->lambdaList}));
        throw EvalError(FormatToString(u"Argument list mismatch in calling function %S.", {FunctionName(function)}));
    }

    Object* result;
    try {
        if (function->native != nullptr) {
            if (function->keepsNothing == 0)
                KeepScratch();
            result = function->native(*this);
        } else
            result = function->body != nullptr ? EvalBody(function->body) : NIL;
    } catch (Exn& error) {
        // The parameters go before TakeSnapshot and the trace entry after it, so at that moment
        // the context still lists this call but no longer its parameters.
        PopBindings(pushed);
        // The innermost call that the error leaves records where it happened.
        if (!error.HasSnapshot())
            error.TakeSnapshot(*this);
        callTrace_.pop_back();
        // Handlers outside a function call must catch Exn: once an error has crossed a call, its
        // more specific type is gone.
        throw Exn(error); // deliberately only the root kind from here on
    } catch (...) {
        PopBindings(pushed);
        callTrace_.pop_back();
        throw;
    }
    PopBindings(pushed);
    callTrace_.pop_back();
    return result;
}

// Asks FunctionOf directly and skips the search of the function bindings that ToFunction makes.
// CallSymbol does the same.
Object* Context::ApplySymbol(Symbol* symbol, Object* arguments)
{
    Function* f = FunctionOf(symbol);
    if (f == nullptr)
        throw EvalError(FormatToString(u"APPLY: symbol %S not bound to a function.", {symbol}));
    return ApplyFunction(f, arguments);
}

Object* Context::CallSymbol(Symbol* symbol, std::initializer_list<Object*> arguments)
{
    Function* f = FunctionOf(symbol);
    if (f == nullptr)
        throw EvalError(FormatToString(u"APPLY: symbol %S not bound to a function.", {symbol}));
    ListBuilder list;
    for (Object* argument : arguments)
        list.Add(argument);
    return ApplyFunction(f, list.List());
}

// The arguments are values already and are not evaluated again; they are just gathered into the
// list ApplyFunction expects.
Object* Context::CallFunction(Function* function, std::initializer_list<Object*> arguments)
{
    ListBuilder list;
    for (Object* argument : arguments)
        list.Add(argument);
    return ApplyFunction(function, list.List());
}

// Bindings are pushed in the order given and stay in force while the form is evaluated, then are
// removed by count whether it succeeds or throws.
Object* Context::EvalWithBindings(Object* form, std::initializer_list<Binding> bindings)
{
    for (const Binding& binding : bindings)
        PushBinding(binding.symbol, binding.value);
    Object* result;
    try {
        result = eval(form);
    } catch (...) {
        PopBindings(bindings.size());
        throw;
    }
    PopBindings(bindings.size());
    return result;
}

} // namespace Expr
