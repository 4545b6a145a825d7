// One interpreter: the symbol table, the variable- and function-binding
// stacks, the call trace, the autoload tables and the three standard
// streams, with the operations through which the evaluator, the built-ins and
// host code read and set variables, find functions, evaluate, call and read.
// Variables are dynamically scoped: a binding is seen by everything that runs
// while it is in place.
#pragma once

#include "Interpreter/Core/Binding.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class wxFileName;
class wxString;

namespace Expr {

class BuiltinTable;
class Host;
class Stream;

class Context {
public:
    // Popping an empty binding stack. Not an interpreter error: the
    // interpreter's handlers do not catch it.
    struct StackError {};

    // A complete interpreter over the three streams, which it keeps and never
    // frees, with the interpreter's own built-ins only.
    Context(Stream* input, Stream* output, Stream* error);
    // The same with the host built-ins of the table as well, which its host
    // hands it; the table is read here and not kept.
    Context(Stream* input, Stream* output, Stream* error, const BuiltinTable& hostBuiltins);
    // Releases the context's own tables and stacks; no interpreter object.
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // --- Symbols and values ------------------------------------------------

    // The symbol with that exact name, made (no value, no function,
    // redefinable) when there is none; never null.
    Symbol* Intern(std::u16string_view name);
    Symbol* Intern(const wxString& name);
    // The symbol with that name, or null; never makes one.
    Symbol* Lookup(std::u16string_view name) const;
    // The value in force: the newest dynamic binding, else the global value;
    // null when there is none or the symbol is null.
    Object* SymbolValue(Symbol* symbol);
    // The global value cell (null: no global value). An empty cell of a
    // symbol with an autoload file has the file loaded first.
    Object* GlobalValueOf(Symbol* symbol);
    Object* GlobalValueOf(std::u16string_view name);
    // SymbolValue of the symbol of that name; null when no symbol has the
    // name or it has no value. Does not intern.
    Object* FindValue(std::u16string_view name);
    // How a native built-in reads its parameters: the same as FindValue.
    Object* GetVar(std::u16string_view name) { return FindValue(name); }
    // Stores into the global value cell without any check; returns the value.
    Object* SetGlobalValue(Symbol* symbol, Object* value);
    // Interns the name and stores into its global value cell without the
    // constant check; returns the value.
    Object* SetVariable(std::u16string_view name, Object* value);
    // The global function cell (null: none). An empty cell of a symbol with
    // an autoload file has the file loaded first.
    Function* FunctionOf(Symbol* symbol);
    Function* FunctionOf(std::u16string_view name);
    // FunctionOf the symbol of that name; null when no symbol has the name.
    Function* FindFunction(std::u16string_view name);

    // Sets the global value and the redefinable flag (1 variable, 0
    // constant); throws "Can't redefine constant %s." for a constant.
    Symbol* DefineVariable(std::u16string_view name, Object* value, int flag);
    Symbol* DefineVariable(Symbol* symbol, Object* value, int flag);
    // Stores the global value, refusing a constant; the flag is unchanged.
    Symbol* AssignVariable(std::u16string_view name, Object* value);
    Symbol* AssignVariable(Symbol* symbol, Object* value);
    // Names the function after the symbol and makes it the global function;
    // throws "Function %s can't be redefined." for a constant.
    Function* DefineFunction(std::u16string_view name, Function* function, int flag);
    Function* DefineFunction(Symbol* symbol, Function* function, int flag);

    // --- Binding stacks (stored oldest first, searched from the newest) -----

    void PushBinding(Symbol* symbol, Object* value);
    // Removes the n newest variable bindings.
    void PopBindings(std::size_t n);
    // Removes and returns the newest variable binding; StackError when empty.
    Binding PopBinding();
    // The newest variable binding of the symbol, or null.
    const Binding* FindBinding(const Symbol* symbol) const;
    // The same, for changing its value through AssignBinding.
    Binding* FindBinding(const Symbol* symbol);
    // Stores the value into the binding, which must be one of the stack's.
    // A binding in place before the scratch scope open on the thread, and
    // every binding while the scope is one over another context, outlives
    // it, so a value made in the scope makes the scope keep what it made.
    void AssignBinding(Binding& binding, Object* value);
    void PushFunctionBinding(Symbol* symbol, Function* function);
    void PopFunctionBindings(std::size_t n);
    Binding PopFunctionBinding();

    const std::vector<Binding>& VariableBindings() const { return variableBindings_; }
    const std::vector<Binding>& FunctionBindings() const { return functionBindings_; }
    // The calls in progress, oldest first; its size is the call depth.
    const std::vector<CallFrame>& CallTrace() const { return callTrace_; }

    // --- Evaluation and calls ----------------------------------------------

    // The value of a form.
    Object* eval(Object* form);
    // The FUNCTION object that an operator stands for; never null.
    Function* ToFunction(Object* op);
    // Calls a function with an evaluated argument list (NIL or a list).
    Object* ApplyFunction(Function* function, Object* arguments);
    // The function's name, or the symbol "<anonymous function>".
    Symbol* FunctionName(Function* function);
    // Calls the global function of the symbol; "APPLY: symbol %S not bound
    // to a function." when it has none.
    Object* ApplySymbol(Symbol* symbol, Object* arguments);
    // The same with the arguments given one by one (a fresh list).
    Object* CallSymbol(Symbol* symbol, std::initializer_list<Object*> arguments);
    Object* CallFunction(Function* function, std::initializer_list<Object*> arguments);
    // Evaluates the form with the pairs bound dynamically (the last one
    // newest) and removes them again, also when an error passes.
    Object* EvalWithBindings(Object* form, std::initializer_list<Binding> bindings);

    // --- Reader ------------------------------------------------------------

    // The next datum of the stream, or the end-of-file marker.
    Object* Read(Stream& stream);
    // The first datum of the text; the rest is ignored.
    Object* ReadFromString(const wxString& text);
    Object* ReadFromString(std::u16string_view text);

    // --- Loading and autoload ----------------------------------------------

    // Loads a script file form by form. A name with a folder is opened as it
    // stands; a bare name is searched along the variable LOAD-PATH, a list of
    // folders and tar archives (whose top-level entries count). The value of
    // the last form, NIL for a file without forms; null when the file is
    // found nowhere or does not open, or a form yields nothing. An unbound
    // LOAD-PATH, or one that holds something else than strings, is reported
    // on the error stream. An error while reading or evaluating passes on
    // after the file is closed; the forms before it keep their effects.
    Object* load(const wxFileName& file);
    // The read-evaluate loop of load over an open stream, which stays open.
    Object* LoadStream(Stream& stream);
    // Enters the file that defines the symbol's function, or its global
    // value, when first needed; replaces an earlier entry.
    void SetAutoloadFunction(Symbol* symbol, const wxFileName& file);
    void SetAutoloadVariable(Symbol* symbol, const wxFileName& file);

    // --- Numbers -----------------------------------------------------------

    // An INTEGER, FLOAT or FIXPOINT as a double; "Context::todouble: Not a
    // number: %S" otherwise.
    double todouble(Object* o);
    // An INTEGER, FLOAT (rounded half away from zero) or FIXPOINT (truncated)
    // as a 32-bit integer; "Context::tolong: Not a number: %S" otherwise.
    std::int32_t tolong(Object* o);

    // --- Copies --------------------------------------------------------------

    // The one-level copy behind COPY: NIL and T themselves; otherwise a new
    // object of the same kind and type number that shares what O refers to
    // (the rest of a list, a vector's elements, a stream's channel, a cipher
    // handle's cipher slot) and copies only O's own content (a string's text
    // and flag, a buffer's bytes, a symbol's cells, without interning it).
    // Articles, article databases and profiles are copied by the operations
    // of their type. Throws "Context::copy(): Unhandled type id %d" for any
    // other kind, the end-of-file marker included.
    static Object* copy(Object* o);

    // --- Parts ---------------------------------------------------------------

    Stream* InputStream() const { return input_; }
    Stream* OutputStream() const { return output_; }
    Stream* ErrorStream() const { return error_; }
    // Replaces the three standard streams (the console loop); null keeps one.
    void SetStandardStreams(Stream* input, Stream* output, Stream* error);
    // The context's own end-of-file marker.
    Object* EofObject() { return &eof_; }
    Symbol* DotSymbol() const { return dot_; }
    Symbol* RestSymbol() const { return rest_; }
    Symbol* LambdaSymbol() const { return lambda_; }
    Symbol* QuoteSymbol() const { return quote_; }
    Symbol* FunctionSymbol() const { return function_; }
    // The symbol table, ordered by name (code unit by code unit).
    const std::map<std::u16string, Symbol*, std::less<>>& Symbols() const { return symbols_; }
    // The program that runs the interpreter (not owned), which its host
    // built-ins reach; null until SetHost gives one and after it is cleared.
    Host* GetHost() const { return host_; }
    // Makes the program the interpreter's host; null clears it.
    void SetHost(Host* host) { host_ = host; }

private:
    struct AutoloadTables;

    void Register(const BuiltinTable& table);
    void EvaluateSources(const BuiltinTable& table);
    Object* EvalBody(Object* body);
    // Loads the autoload file of the symbol's function or variable, if it has
    // one and that file is not being loaded for it already.
    void Autoload(Symbol* symbol, bool function);
    Object* LoadFromLoadPath(const wxFileName& file);

    std::map<std::u16string, Symbol*, std::less<>> symbols_;
    std::vector<Binding> variableBindings_;
    std::vector<Binding> functionBindings_;
    std::vector<CallFrame> callTrace_;
    std::unique_ptr<AutoloadTables> autoload_;
    Stream* input_;
    Stream* output_;
    Stream* error_;
    Eof eof_{};
    Symbol* dot_ = nullptr;
    Symbol* rest_ = nullptr;
    Symbol* lambda_ = nullptr;
    Symbol* quote_ = nullptr;
    Symbol* function_ = nullptr;
    Symbol* anonymous_ = nullptr;
    Host* host_ = nullptr;
};

} // namespace Expr
