/*
 * Compares two objects by first requiring one type number and then choosing a test for that type,
 * so the casts in each case are sound. Lists go back and forth between the two public functions:
 * eqv2 hands conses to ListEqual, which walks the cells and returns to eqv2 for elements that are
 * not conses. Kinds that bring their own test are reached through their TypeOperations entry, and
 * a type with no test ends in an EvalError.
 */
#include "Interpreter/Core/Equality.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/StackGuard.h"
#include "Interpreter/Core/TypeOperations.h"

namespace Expr {
namespace {

[[noreturn]] void ThrowUnimplemented(Object* a)
{
    throw EvalError(FormatToString(u"eqv2: comparison for type %s is unimplemented.", {TypeName(a)}));
}

bool EqualByKindTest(Object* a, Object* b)
{
    // Both the entry and its isEqual member may be missing; either case is reported as
    // unimplemented rather than as unequal.
    const TypeOperations* operations = FindTypeOperations(a);
    if (operations == nullptr || operations->isEqual == nullptr)
        ThrowUnimplemented(a);
    return operations->isEqual(a, b);
}

} // namespace

bool eqv2(Object* a, Object* b)
{
    // Null equals only null; past this line both objects can be asked for their type.
    if (a == nullptr || b == nullptr)
        return a == b;
    if (TypeOf(a) != TypeOf(b))
        return false;
    switch (TypeOf(a)) {
    case kFunctionType:
        return a == b;
    case kSymbolType:
        // Comparing names rather than addresses lets a symbol equal the uninterned duplicate that
        // Context::copy makes.
        return static_cast<Symbol*>(a)->name == static_cast<Symbol*>(b)->name;
    case kStringType:
        return static_cast<StringObject*>(a)->text == static_cast<StringObject*>(b)->text;
    case kConsType:
        return ListEqual(a, b);
    case kIntegerType:
        return static_cast<Integer*>(a)->value == static_cast<Integer*>(b)->value;
    case kFloatType:
        return static_cast<Float*>(a)->value == static_cast<Float*>(b)->value;
    case kCharType:
        return static_cast<Char*>(a)->value == static_cast<Char*>(b)->value;
    case kVectorType:
        return static_cast<Vector*>(a)->length == static_cast<Vector*>(b)->length;
    case kArticleType:
    case kUserProfileType:
        return EqualByKindTest(a, b);
    case kArticleDbMapType:
    case kArticleDbSqliteType:
        // This holds even for a database compared with itself.
        return false;
    default:
        ThrowUnimplemented(a);
    }
}

bool ListEqual(Object* a, Object* b)
{
    // Only nesting through car recurses and uses stack; the cdr direction is a loop, so a long
    // flat list costs one level.
    CheckStackDepth();
    while (IsCons(a) && IsCons(b)) {
        Object* x = static_cast<Cons*>(a)->car;
        Object* y = static_cast<Cons*>(b)->car;
        if (IsCons(x)) {
            if (!IsCons(y) || !ListEqual(x, y))
                return false;
        } else if (!eqv2(x, y)) {
            // When only y is a cons, the differing types make eqv2 return false.
            return false;
        }
        a = static_cast<Cons*>(a)->cdr;
        b = static_cast<Cons*>(b)->cdr;
    }
    // True when both ran out together: (1 2) against (1 2 3) leaves a cons in b alone, so the
    // result is false.
    return IsCons(a) == IsCons(b);
}

} // namespace Expr
