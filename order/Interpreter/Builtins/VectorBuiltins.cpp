// MAKE-VECTOR, VECTOR, VECTOR-REF, VECTOR-SET, VECTOR-LENGTH, VECTOR-EXPAND,
// VECTORP, SORT-VECTOR, VECTOR-TO-LIST and VECTOR-MAP. Indexes and lengths
// are INTEGERs only; every check comes before anything is changed.
#include "Interpreter/Builtins/VectorBuiltins.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/Vector.h"
#include "Interpreter/Text/Text.h"

#include <cstddef>
#include <new>
#include <vector>

namespace Expr {
namespace {

[[noreturn]] void Fail(const char16_t* message)
{
    throw EvalError(std::u16string(message));
}

// The vector argument, or the error with that message.
Vector* VectorArgument(Object* v, const char16_t* message)
{
    if (!Is(v, kVectorType))
        Fail(message);
    return static_cast<Vector*>(v);
}

// The 32-bit value of an INTEGER argument, or the error with that message.
std::int32_t IntegerArgument(Object* n, const char16_t* message)
{
    if (!Is(n, kIntegerType))
        Fail(message);
    return static_cast<Integer*>(n)->value;
}

Function* FunctionArgument(Object* f, const char16_t* message)
{
    if (!Is(f, kFunctionType))
        Fail(message);
    return static_cast<Function*>(f);
}

// "(index vs. 0..last)" of the range messages.
std::u16string RangeText(std::int32_t index, std::int32_t length)
{
    return u"(" + DecimalText(index) + u" vs. 0.." + DecimalText(static_cast<long long>(length) - 1) + u").";
}

Object* MakeVector(Context& context)
{
    const std::int32_t length =
        IntegerArgument(context.GetVar(u"L"), u"MAKE-VECTOR expects an integer (vector length) as first argument.");
    return NewVector(length, context.GetVar(u"IV"));
}

Object* VectorBuiltin(Context& context)
{
    Object* r = context.GetVar(u"R");
    std::int32_t count = 0;
    for (Object* rest = r; Is(rest, kConsType); rest = Cdr(rest))
        ++count;
    Vector* vector = NewVector(count);
    std::size_t i = 0;
    for (Object* rest = r; Is(rest, kConsType); rest = Cdr(rest))
        vector->slots[i++] = Car(rest);
    return vector;
}

Object* VectorRef(Context& context)
{
    Vector* v = VectorArgument(context.GetVar(u"V"), u"VECTOR-REF expects a vector as first argument.");
    const std::int32_t n =
        IntegerArgument(context.GetVar(u"N"), u"VECTOR-REF expects an integer (vector index) as second argument.");
    if (v->length == 0)
        Fail(u"VECTOR-REF: can't reference elements of a vector of length 0.");
    if (n < 0 || n >= v->length)
        throw EvalError(u"VECTOR-REF: index out of range for vector " + RangeText(n, v->length));
    return v->slots[static_cast<std::size_t>(n)];
}

Object* VectorSet(Context& context)
{
    Vector* v = VectorArgument(context.GetVar(u"V"), u"VECTOR-SET expects a vector as first argument.");
    const std::int32_t n =
        IntegerArgument(context.GetVar(u"N"), u"VECTOR-SET expects an integer (vector index) as second argument.");
    if (n < 0 || n >= v->length)
        throw EvalError(u"VECTOR-SET: index out of range " + RangeText(n, v->length));
    Object* value = context.GetVar(u"VAL");
    NoteStoreInto(v, value);
    v->slots[static_cast<std::size_t>(n)] = value;
    return value;
}

Object* VectorLength(Context& context)
{
    return NewInteger(VectorArgument(context.GetVar(u"V"), u"VECTOR-LENGTH expects a vector as argument.")->length);
}

Object* VectorExpand(Context& context)
{
    Vector* v = VectorArgument(context.GetVar(u"V"), u"VECTOR-EXPAND expects a vector as first argument.");
    const std::int32_t length =
        IntegerArgument(context.GetVar(u"NEW-LENGTH"), u"VECTOR-EXPAND expects an integer (new size).");
    if (length < 0)
        throw EvalError(u"VECTOR-EXPAND: can't give a vector the negative length " + DecimalText(length) + u".");
    try {
        v->slots.resize(static_cast<std::size_t>(length), NIL);
    } catch (const std::bad_alloc&) {
        throw EvalError(u"Not enough memory for a vector of length " + DecimalText(length) + u".");
    }
    v->length = length;
    return v;
}

Object* Vectorp(Context& context)
{
    return Truth(Is(context.GetVar(u"V"), kVectorType));
}

// A stable merge sort of object references by a script predicate. It reads
// and writes only inside its own two arrays, so a predicate that is no strict
// weak order, or one that throws, can neither reach past them nor lose or
// double an element.
class PredicateSort {
public:
    PredicateSort(Context& context, Function* predicate)
        : context_(context), predicate_(predicate), first_(NewCons(NIL, NIL)), second_(NewCons(NIL, NIL))
    {
    }

    void Sort(std::vector<Object*>& items)
    {
        scratch_.resize(items.size());
        SortRange(items, 0, items.size());
    }

private:
    // Whether the predicate puts a before b. The two argument cells serve
    // every comparison; they are set up afresh in case a predicate that
    // received them through &REST changed them.
    bool Before(Object* a, Object* b)
    {
        first_->car = a;
        first_->cdr = second_;
        second_->car = b;
        second_->cdr = NIL;
        return context_.ApplyFunction(predicate_, first_) != NIL;
    }

    void SortRange(std::vector<Object*>& items, std::size_t begin, std::size_t end)
    {
        if (end - begin < 2)
            return;
        const std::size_t middle = begin + (end - begin) / 2;
        SortRange(items, begin, middle);
        SortRange(items, middle, end);
        std::size_t left = begin;
        std::size_t right = middle;
        std::size_t out = begin;
        // An element of the right half goes first only when it is strictly
        // before the left one, which keeps equal elements in their order.
        while (left < middle && right < end)
            scratch_[out++] = Before(items[right], items[left]) ? items[right++] : items[left++];
        while (left < middle)
            scratch_[out++] = items[left++];
        while (right < end)
            scratch_[out++] = items[right++];
        for (std::size_t i = begin; i < end; ++i)
            items[i] = scratch_[i];
    }

    Context& context_;
    Function* predicate_;
    Cons* first_;
    Cons* second_;
    std::vector<Object*> scratch_;
};

// Sorts a private copy of the slots and writes it back only when the sort
// finished and the predicate left the vector's length as it was.
Object* SortVector(Context& context)
{
    Vector* v = VectorArgument(context.GetVar(u"V"), u"SORT-VECTOR expects a vector as first argument.");
    Function* predicate = FunctionArgument(context.GetVar(u"<"), u"SORT-VECTOR expects a function as second argument.");
    if (v->length < 2)
        return v;
    std::vector<Object*> items = v->slots;
    PredicateSort(context, predicate).Sort(items);
    if (static_cast<std::size_t>(v->length) != items.size() || v->slots.size() != items.size())
        Fail(u"SORT-VECTOR: vector changed while sorting.");
    v->slots = std::move(items);
    return v;
}

Object* VectorToList(Context& context)
{
    Vector* v = VectorArgument(context.GetVar(u"V"), u"VECTOR-TO-LIST expects a vector as argument.");
    ListBuilder list;
    for (Object* slot : v->slots)
        list.Add(slot);
    return list.List();
}

// F may change V while the mapping runs: the length is read afresh before
// each step, and neither vector is indexed past its end.
Object* VectorMap(Context& context)
{
    Function* f = FunctionArgument(context.GetVar(u"F"), u"VECTOR-MAP expects a function as first argument.");
    Vector* v = VectorArgument(context.GetVar(u"V"), u"VECTOR-MAP expects a vector as second argument.");
    Vector* result = NewVector(v->length);
    Cons* argument = NewCons(NIL, NIL);
    for (std::size_t i = 0; i < v->slots.size() && i < result->slots.size(); ++i) {
        argument->car = v->slots[i];
        Object* value = context.ApplyFunction(f, argument);
        if (i < result->slots.size())
            result->slots[i] = value;
    }
    return result;
}

} // namespace

void RegisterVectorBuiltins(BuiltinTable& table)
{
    table.AddNative(u"MAKE-VECTOR", u"(l iv)", MakeVector);
    table.AddNative(u"VECTOR", u"(&rest r)", VectorBuiltin);
    table.AddNative(u"VECTOR-REF", u"(v n)", VectorRef);
    table.AddNative(u"VECTOR-SET", u"(v n val)", VectorSet);
    table.AddNative(u"VECTOR-LENGTH", u"(v)", VectorLength);
    table.AddNative(u"VECTOR-EXPAND", u"(v new-length)", VectorExpand);
    table.AddNative(u"VECTORP", u"(v)", Vectorp);
    table.AddNative(u"SORT-VECTOR", u"(v <)", SortVector);
    table.AddNative(u"VECTOR-TO-LIST", u"(v)", VectorToList);
    table.AddNative(u"VECTOR-MAP", u"(f v)", VectorMap);
}

} // namespace Expr
