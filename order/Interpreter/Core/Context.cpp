/*
 * Builds an interpreter context and gives access to its symbols, binding stacks and text reader.
 * Construction enters the constants, then both built-in tables, then the stream variables, and
 * only then evaluates the source definitions. Symbols are found by name in one map; a symbol
 * carries its global value, its function and one redefinable flag, while dynamic bindings lie on
 * separate stacks that are searched before the global value. Stores into places that outlive a
 * scratch scope are announced through NoteStore first. The last part makes one-level copies,
 * choosing by type number.
 */
#include "Interpreter/Core/Context.h"

#include "Interpreter/Core/AutoloadTables.h"
#include "Interpreter/Core/Buffer.h"
#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/CipherHandle.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/ObjectArena.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Core/TypeOperations.h"
#include "Interpreter/Core/Vector.h"
#include "Interpreter/Text/Text.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include <wx/string.h>

namespace Expr {
namespace {

// The symbol made a constant: its value is itself and it cannot be
// redefined.
Symbol* MadeConstant(Symbol* symbol)
{
    symbol->value = symbol;
    symbol->redefinable = 0;
    return symbol;
}

} // namespace

Context::Context(Stream* input, Stream* output, Stream* error) : Context(input, output, error, BuiltinTable())
{
}

Context::Context(Stream* input, Stream* output, Stream* error, const BuiltinTable& hostBuiltins)
    : autoload_(std::make_unique<AutoloadTables>()), input_(input), output_(output), error_(error)
{
    // The marker is a member and not a heap object; it gets its type before any text is read
    // below.
    eof_.type = kEofType;

    // NIL and T exist once in the process: the first context made on any
    // thread makes them, exactly once; every context enters them as they are.
    static std::once_flag constantsMade;
    std::call_once(constantsMade, [this] {
        NIL = MadeConstant(Intern(u"NIL"));
        T = MadeConstant(Intern(u"T"));
    });
    // In the context that made the constants these entries exist already and emplace does nothing;
    // in every later one this is what makes the shared NIL and T findable by name.
    symbols_.emplace(NIL->name, NIL);
    symbols_.emplace(T->name, T);

    dot_ = DefineVariable(u".", nullptr, 1);
    rest_ = DefineVariable(u"&REST", nullptr, 1);
    lambda_ = DefineVariable(u"LAMBDA", nullptr, 1);
    quote_ = Intern(u"QUOTE");
    function_ = Intern(u"FUNCTION");

    BuiltinTable own;
    RegisterInterpreterBuiltins(own);
    // The interpreter's table goes first, so a host built-in of the same name replaces the earlier
    // function, or is refused with an error if that entry had flag 0.
    Register(own);
    Register(hostBuiltins);

    DefineVariable(u"STDIN", input_, 1);
    DefineVariable(u"STDOUT", output_, 1);
    DefineVariable(u"STDERR", error_, 1);

    // Evaluated only after both tables and the stream variables are in place, so a definition can
    // use any of them.
    EvaluateSources(own);
    EvaluateSources(hostBuiltins);
}

// Defined here because destroying the unique_ptr needs the complete AutoloadTables, which the
// class header only declares.
Context::~Context() = default;

void Context::Register(const BuiltinTable& table)
{
    for (const BuiltinTable::Entry& entry : table.Entries()) {
        Function* f = NewFunction();
        // The native pointer decides the kind of entry; a special operator gets no lambda list,
        // since it takes its arguments unevaluated.
        if (entry.native != nullptr) {
            f->lambdaList = ReadFromString(std::u16string_view(entry.lambdaList));
            f->native = entry.native;
        } else {
            f->special = entry.special;
        }
        f->keepsNothing = entry.keepsNothing ? 1 : 0;
        DefineFunction(entry.name, f, entry.flag);
    }
}

void Context::EvaluateSources(const BuiltinTable& table)
{
    // ReadFromString yields just the first datum, so each source text contributes one form.
    for (const std::u16string& text : table.Sources())
        eval(ReadFromString(std::u16string_view(text)));
}

// Changes the members only; the variables STDIN, STDOUT and STDERR keep the stream objects they
// hold.
void Context::SetStandardStreams(Stream* input, Stream* output, Stream* error)
{
    if (input != nullptr)
        input_ = input;
    if (output != nullptr)
        output_ = output;
    if (error != nullptr)
        error_ = error;
}

// --- Symbols and values ----------------------------------------------------

Symbol* Context::Intern(std::u16string_view name)
{
    // The map's transparent comparison lets the view be looked up without building a string first.
    const auto found = symbols_.find(name);
    if (found != symbols_.end())
        return found->second;
    // The symbol table holds its symbols for good, and host code keeps them.
    KeepScratch();
    Symbol* symbol = New<Symbol>();
    symbol->type = kSymbolType;
    symbol->name = std::u16string(name);
    symbols_.emplace(symbol->name, symbol);
    return symbol;
}

Symbol* Context::Intern(const wxString& name)
{
    return Intern(std::u16string_view(ToUtf16(name)));
}

Symbol* Context::Lookup(std::u16string_view name) const
{
    const auto found = symbols_.find(name);
    return found != symbols_.end() ? found->second : nullptr;
}

Object* Context::SymbolValue(Symbol* symbol)
{
    if (symbol == nullptr)
        return nullptr;
    // The binding itself decides, not its value: a symbol bound to null gives null here, and
    // neither the global value nor an autoload file is consulted.
    if (const Binding* binding = FindBinding(symbol))
        return binding->value;
    return GlobalValueOf(symbol);
}

Object* Context::GlobalValueOf(Symbol* symbol)
{
    // Loading is expected to fill the cell as a side effect, so the cell is read again afterwards;
    // it may still be null.
    if (symbol->value == nullptr)
        Autoload(symbol, false);
    return symbol->value;
}

Object* Context::GlobalValueOf(std::u16string_view name)
{
    // Makes the symbol if the name is new, whereas FindValue leaves the symbol table as it is.
    return GlobalValueOf(Intern(name));
}

Object* Context::FindValue(std::u16string_view name)
{
    // Lookup may return null, which SymbolValue accepts and passes on as null.
    return SymbolValue(Lookup(name));
}

Object* Context::SetGlobalValue(Symbol* symbol, Object* value)
{
    // A global cell outlives a scratch scope, so the value is announced before it is stored, for
    // the same reason as in AssignBinding.
    NoteStore(value);
    symbol->value = value;
    return value;
}

Object* Context::SetVariable(std::u16string_view name, Object* value)
{
    return SetGlobalValue(Intern(name), value);
}

Function* Context::FunctionOf(Symbol* symbol)
{
    // The same pattern as in GlobalValueOf, with true selecting the function's autoload file
    // instead of the variable's.
    if (symbol->function == nullptr)
        Autoload(symbol, true);
    return symbol->function;
}

Function* Context::FunctionOf(std::u16string_view name)
{
    return FunctionOf(Intern(name));
}

Function* Context::FindFunction(std::u16string_view name)
{
    Symbol* symbol = Lookup(name);
    return symbol != nullptr ? FunctionOf(symbol) : nullptr;
}

Symbol* Context::DefineVariable(std::u16string_view name, Object* value, int flag)
{
    return DefineVariable(Intern(name), value, flag);
}

Symbol* Context::DefineVariable(Symbol* symbol, Object* value, int flag)
{
    // The flag belongs to the symbol and not to one cell: a function defined with flag 0 also
    // blocks later variable definitions of that name, and the reverse.
    if (symbol->redefinable == 0)
        throw EvalError(FormatToString(u"Can't redefine constant %s.", {symbol}));
    symbol->redefinable = flag != 0 ? 1 : 0;
    NoteStore(value);
    symbol->value = value;
    return symbol;
}

Symbol* Context::AssignVariable(std::u16string_view name, Object* value)
{
    return AssignVariable(Intern(name), value);
}

Symbol* Context::AssignVariable(Symbol* symbol, Object* value)
{
    if (symbol->redefinable == 0)
        throw EvalError(FormatToString(u"Can't redefine constant %s.", {symbol}));
    NoteStore(value);
    symbol->value = value;
    return symbol;
}

Function* Context::DefineFunction(std::u16string_view name, Function* function, int flag)
{
    return DefineFunction(Intern(name), function, flag);
}

Function* Context::DefineFunction(Symbol* symbol, Function* function, int flag)
{
    NoteStoreInto(function, symbol);
    // A function object carries a single name, so defining it under a second symbol renames it for
    // the first as well.
    function->name = symbol;
    if (symbol->redefinable == 0)
        throw EvalError(FormatToString(u"Function %s can't be redefined.", {symbol}));
    symbol->redefinable = flag != 0 ? 1 : 0;
    NoteStore(function);
    symbol->function = function;
    return function;
}

// --- Binding stacks ----------------------------------------------------------

void Context::PushBinding(Symbol* symbol, Object* value)
{
    variableBindings_.push_back(Binding{symbol, value});
}

void Context::PopBindings(std::size_t n)
{
    // The count is limited to the stack's size, since the unsigned subtraction would otherwise
    // wrap to a huge size: removing 5 of 3 bindings leaves an empty stack.
    variableBindings_.resize(variableBindings_.size() - std::min(n, variableBindings_.size()));
}

Binding Context::PopBinding()
{
    if (variableBindings_.empty())
        throw StackError{};
    // Copied out before the pop, which destroys the element.
    const Binding newest = variableBindings_.back();
    variableBindings_.pop_back();
    return newest;
}

const Binding* Context::FindBinding(const Symbol* symbol) const
{
    if (symbol == nullptr)
        return nullptr;
    // Runs from the newest end, so with X bound to 1 and then to 2 the result is the binding to 2.
    // The pointer refers into the vector, and a later push may move the elements and leave it
    // dangling.
    for (auto it = variableBindings_.rbegin(); it != variableBindings_.rend(); ++it) {
        if (it->symbol == symbol)
            return &*it;
    }
    return nullptr;
}

Binding* Context::FindBinding(const Symbol* symbol)
{
    // as_const selects the const overload; without it this method would call itself without end.
    // Casting const away is allowed because the context itself is not const here.
    return const_cast<Binding*>(std::as_const(*this).FindBinding(symbol));
}

void Context::AssignBinding(Binding& binding, Object* value)
{
    // The position on the stack tells the arena whether the binding is older than its scope. The
    // subtraction is valid only for an element of variableBindings_, so a Binding held elsewhere
    // must not be passed.
    const auto index = static_cast<std::size_t>(&binding - variableBindings_.data());
    if (ObjectArena::ThisThread().BindingOutlivesScope(*this, index))
        NoteStore(value);
    binding.value = value;
}

void Context::PushFunctionBinding(Symbol* symbol, Function* function)
{
    functionBindings_.push_back(Binding{symbol, function});
}

void Context::PopFunctionBindings(std::size_t n)
{
    // Limited in the same way as PopBindings, so too large a count empties the stack.
    functionBindings_.resize(functionBindings_.size() - std::min(n, functionBindings_.size()));
}

Binding Context::PopFunctionBinding()
{
    // Unlike the counted removal above, taking a single binding from an empty stack throws.
    if (functionBindings_.empty())
        throw StackError{};
    const Binding newest = functionBindings_.back();
    functionBindings_.pop_back();
    return newest;
}

// --- Reader entry points ---------------------------------------------------------

Object* Context::ReadFromString(const wxString& text)
{
    return ReadFromString(std::u16string_view(ToUtf16(text)));
}

Object* Context::ReadFromString(std::u16string_view text)
{
    // Declared before the stream so that it is destroyed after it. The stream ends with this call,
    // and whatever follows the first datum goes with it.
    std::u16string copy(text);
    Stream stream(copy, Stream::kInput);
    return Read(stream);
}

// --- Copies ------------------------------------------------------------------

// Context::copy: the one-level copy of an object behind the COPY built-in.
namespace {

[[noreturn]] void ThrowUnhandled(std::uint32_t type)
{
    throw EvalError(u"Context::copy(): Unhandled type id " + DecimalText(type));
}

// A copy of a plain record: every field as it is, the type number included.
template <class Kind>
Object* Duplicate(Object* o)
{
    // The cast is unchecked: Kind has to match the object's type number, which the switch in copy
    // ensures.
    return New<Kind>(*static_cast<Kind*>(o));
}

// Both handles end up with one slot: destroying the cipher through either
// leaves the other empty as well.
Object* CopyCipherHandle(Object* o)
{
    const auto* handle = static_cast<CipherHandle*>(o);
    auto* copy = New<CipherHandle>();
    copy->type = handle->type;
    copy->algorithm = handle->algorithm;
    copy->cipher = handle->cipher;
    return copy;
}

} // namespace

Object* Context::copy(Object* o)
{
    // Must precede the switch: both are symbols and would be duplicated there, but code recognises
    // them by address, so a copy of NIL would no longer count as NIL.
    if (o == NIL || o == T)
        return o;
    const std::uint32_t type = TypeOf(o);
    switch (type) {
    case kFunctionType:
        return Duplicate<Function>(o);
    case kSymbolType:
        // The same name and cells; the copy is not interned.
        return Duplicate<Symbol>(o);
    case kConsType:
        return Duplicate<Cons>(o);
    case kIntegerType:
        return Duplicate<Integer>(o);
    case kFloatType:
        return Duplicate<Float>(o);
    case kFixpointType:
        return Duplicate<Fixpoint>(o);
    case kCharType:
        return Duplicate<Char>(o);
    case kStringType:
        return Duplicate<StringObject>(o);
    case kStreamType:
        // Same kind, mode, channel and position; the copy owns nothing.
        return New<Stream>(*static_cast<Stream*>(o));
    case kVectorType:
        return CopyVector(static_cast<Vector*>(o));
    case kBufferType:
        return CopyBuffer(static_cast<Buffer*>(o));
    case kArticleType:
    case kArticleDbMapType:
    case kArticleDbSqliteType:
    case kUserProfileType: {
        // These kinds are copied through operations looked up at run time; if none are found, or
        // they include no copy routine, the kind is reported as unhandled.
        const TypeOperations* operations = FindTypeOperations(o);
        if (operations == nullptr || operations->copy == nullptr)
            ThrowUnhandled(type);
        return operations->copy(o);
    }
    case kCipherHandleType:
        return CopyCipherHandle(o);
    default:
        ThrowUnhandled(type);
    }
}

} // namespace Expr
